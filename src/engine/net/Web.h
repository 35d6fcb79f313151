#pragma once

#include "engine/core/Routine.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace rivet {

struct FormField {
  std::string name;
  std::string value;
};

/// A transfer over HTTPS, HTTP or FTP. Any other kind of address fails. Certificates are always verified.
struct WebRequest {
  std::string url;
  /// With fields it is a POST, which sends them in this order.
  std::vector<FormField> form;
  /// The account on an FTP server.
  std::string user;
  std::string password;
  /// Asks for `WebReply::modified` alone.
  bool timeOnly = false;
  /// For the whole transfer, in seconds of the machine's clock.
  double timeLimit = 15;
  std::size_t sizeLimit = 1 << 20;
  /// A PEM file to trust beside the system's authorities.
  std::filesystem::path authority;
};

struct WebReply {
  /// Empty on success. It never holds the address, so it is safe to log. An HTTP status from 400 up is an error.
  std::string error;
  /// Empty after an error.
  std::string body;
  std::optional<std::chrono::sys_seconds> modified;

  bool ok() const { return error.empty(); }
};

/// Never blocks: `onReply` runs once, at the start of a later frame. When `owner` is destroyed first, the transfer
/// is abandoned and it does not run. An empty `url` fails without touching the network.
void sendRequest(const Tracked& owner, WebRequest request, std::function<void(const WebReply&)> onReply);

/// The same inside a routine, with both arguments as its own named variables: `co_await fetch(request, reply);`
Routine fetch(const WebRequest& request, WebReply& reply);

/// How many requests have not been answered yet.
std::size_t pendingRequests();

} // namespace rivet
