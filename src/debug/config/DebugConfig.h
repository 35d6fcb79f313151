#pragma once

#include "engine/core/Event.h"
#include "engine/storage/Dates.h"
#include "engine/storage/XML.h"

#include <filesystem>

namespace rivet {

/// Compares the configuration documents on this device with those on the team's file server, and keeps the cached
/// copies that `rivet::Config` can prefer. All dates are UTC.
///
/// Whatever asks the server answers in a later frame, and not at all once this is destroyed.
class DebugConfig final : public Tracked {
public:
  /// With whether it succeeded; `lastError` says why not.
  using Completion = std::function<void(bool)>;

  struct Config {
    static constexpr std::string_view kXmlName = "Config";

    std::string fileName;
    DateTime lastModified = kEarliestDate;
    bool cached = false;

    /// The date, by the studio's clock.
    std::string ToString() const;
    void fields(XmlFields& field);
  };

  /// A versions file.
  struct AllConfigs {
    static constexpr std::string_view kXmlName = "AllConfigs";

    std::vector<Config> allConfigs;

    void fields(XmlFields& field) { field("allConfigs", allConfigs); }
  };

  struct ConfigPair {
    std::string name;
    Config server;
    Config local;
  };

  AllConfigs localConfigs;
  AllConfigs serverConfigs;

  void Init(Completion done);
  bool GetLocalConfigs();
  void GetServerConfigs(Completion done);
  /// The documents that are cached or newer on the server, in the server's order.
  std::vector<ConfigPair> GetAvailableConfigs() const;
  /// The cached copy is replaced only by a whole document that the game can read.
  void UpdateFile(const std::string& fileName, Completion done);
  /// Fit to show: it holds neither the address nor the account.
  const std::string& lastError() const { return lastError_; }

  static bool HasLocalVersion(const std::string& fileName);
  /// The earliest date for a document that is not cached.
  static DateTime LastModifiedLocal(const std::string& fileName);
  /// Nothing when the server does not say.
  void LastModifiedOnServer(const std::string& fileName, std::function<void(std::optional<DateTime>)> onAnswer);
  void HasNewVersion(const std::string& fileName, std::function<void(bool isNewer, DateTime local, DateTime server)>);

  /// Leaves all other files of the data folder alone.
  static void ClearCache();
  /// Lists the built-in documents, and keeps the list beside them if their folder can be written.
  static AllConfigs CreateDebugVersions();

  template <class T> static std::string Serialize(const T& record) { return XML::Serialize(record); }
  template <class T> static T Deserialize(std::string_view text) { return XML::Deserialize<T>(text); }

private:
  /// `use` gets the file's bytes and throws when they will not do.
  void download(const std::string& fileName, std::function<void(const std::string&)> use, Completion done);
  void fail(const std::string& subject, std::string_view reason, const Completion& done);
  void markCached();

  std::string lastError_;
};

} // namespace rivet
