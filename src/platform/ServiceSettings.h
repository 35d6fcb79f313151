#pragma once

#include "engine/net/Web.h"

namespace rivet::platform {

/// The entries of "config/services.toml", where they are explained, under those of the data folder's own copy.
struct ServiceSettings {
  ServiceSettings();

  struct {
    std::string bundle, publisherPrefix, studioPrefix;
  } identity;
  struct {
    std::string configuration, offerWall, geolocation, socialGraph;
  } addresses;
  struct {
    std::string studio, consent, videoChannel, socialPage, photoPage, storePage, supportMail;
  } links;
  /// Never log one, nor an address that holds one.
  struct {
    std::string analytics, mediation, switchToken, offerWall;
  } keys;
  struct {
    double timeLimit = 0;
    std::string authority;
  } network;
  struct {
    bool videos = false, interstitials = false;
  } adverts;
  struct {
    std::string folder;
  } cloud;
};

ServiceSettings& serviceSettings();

/// `path` below `address`; empty while the address is not set.
std::string addressOf(std::string_view address, std::string_view path);

/// A GET under the network settings.
WebRequest serviceRequest(std::string url);

} // namespace rivet::platform
