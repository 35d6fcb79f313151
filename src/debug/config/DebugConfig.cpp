/*
 * Keeps two lists of configuration documents, one for this device and one from the file server,
 * and fetches single documents into the data folder. `Init` fills the local list at once and then
 * asks for the server's; `GetAvailableConfigs` compares the two, so it needs both filled. Lists
 * and documents alike arrive through `download`, which ends in `done(true)` with the last error
 * cleared, or in `fail`. A document counts as cached when its file is in the data folder, and that
 * file's write time then stands in for the listed date.
 */
#include "debug/config/DebugConfig.h"

#include "app/config/ConfigSettings.h"
#include "app/config/SerializableClasses.h"
#include "engine/core/Content.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/net/Web.h"
#include "engine/storage/Files.h"

namespace rivet {
namespace {

namespace fs = std::filesystem;

constexpr const char* kServerVersions = "DebugVersions.txt";
/// In the data folder, beside the documents fetched: the game's own folder may be read-only, and is shared.
constexpr const char* kLocalVersions = "config/DebugVersions.txt";
/// A line for each of a dozen documents.
constexpr std::uintmax_t kLargestVersions = 1 << 20;
constexpr std::chrono::hours kStudioTimeZone(2);

struct DocumentKind {
  std::string_view prefix;
  /// Throws XmlError.
  void (*check)(std::string_view text);
};

template <class T> void checkAs(std::string_view text) { XML::Deserialize<T>(text); }

constexpr DocumentKind kKinds[] = {
    {"LevelData", checkAs<SerializableClasses::GameData>},
    {"ShopPricesCar", checkAs<SerializableClasses::ShopData>},
    {"CarSettings", checkAs<SerializableClasses::CarData>},
    {"CarStartValue_", checkAs<SerializableClasses::CarsValues::StartData>},
};

/// Null unless the name is a kind's prefix, a number at most, and ".xml". So no name can lead out of a folder.
const DocumentKind* kindOf(std::string_view fileName) {
  // `LevelData12.xml` passes, since the search skips `12` and leaves `.xml`; `LevelData/1.xml`
  // does not, since the search stops at the slash. The suffix is tested before `substr`: a name of
  // prefix and digits alone would give it `npos`, and it would throw.
  for (const DocumentKind& kind : kKinds)
    if (fileName.starts_with(kind.prefix) && fileName.ends_with(".xml") &&
        fileName.substr(fileName.find_first_not_of("0123456789", kind.prefix.size())) == ".xml")
      return &kind;
  return nullptr;
}

std::vector<std::string> builtInDocuments() {
  std::vector<std::string> names;
  for (const std::string& stem : listContent("config", ".xml"))
    if (kindOf(stem + ".xml"))
      names.push_back(stem + ".xml");
  return names;
}

// Joins without a check, so callers pass only names that `kindOf` has accepted.
fs::path cachedFile(const std::string& fileName) { return world().options.dataDir / fileName; }

template <class SystemTime> DateTime asDate(SystemTime time) {
  return DateTime(std::chrono::floor<std::chrono::seconds>(time.time_since_epoch()));
}

// A missing file gives the earliest date, which `HasLocalVersion` takes as not cached.
DateTime lastWritten(const fs::path& file) {
  std::error_code error;
  const fs::file_time_type time = fs::last_write_time(file, error);
  return error ? kEarliestDate : asDate(std::chrono::file_clock::to_sys(time));
}

} // namespace

std::string DebugConfig::Config::ToString() const { return formatDate(lastModified + kStudioTimeZone, "dd.MM HH:mm"); }

void DebugConfig::Config::fields(XmlFields& field) {
  field("fileName", fileName);
  field("lastModified", lastModified);
  field("cached", cached);
}

void DebugConfig::Init(Completion done) {
  GetLocalConfigs();
  GetServerConfigs(std::move(done));
}

bool DebugConfig::GetLocalConfigs() {
  const auto text = readFileUpTo(world().options.dataDir / kLocalVersions, kLargestVersions);
  localConfigs = text ? Deserialize<AllConfigs>(*text) : CreateDebugVersions();
  markCached();
  return true;
}

void DebugConfig::markCached() {
  // The copy's write time replaces the listed date. After an update that is the moment of the
  // download, normally later than the server's date, so the document no longer counts as newer
  // there.
  for (Config& entry : localConfigs.allConfigs)
    if (HasLocalVersion(entry.fileName)) {
      entry.cached = true;
      entry.lastModified = LastModifiedLocal(entry.fileName);
    }
}

void DebugConfig::GetServerConfigs(Completion done) {
  // Emptied first, so that a failed request leaves no entries from an earlier one.
  serverConfigs = {};
  download(
      kServerVersions, [this](const std::string& text) { serverConfigs = Deserialize<AllConfigs>(text); },
      std::move(done));
}

std::vector<DebugConfig::ConfigPair> DebugConfig::GetAvailableConfigs() const {
  std::vector<ConfigPair> pairs;
  // Say the server has 12:00 for a document: a local date of 10:00 lists it, and 12:00 lists it
  // only if cached. A document that the local list lacks is passed over, and a name that the
  // server repeats gives one pair.
  for (const Config& server : serverConfigs.allConfigs) {
    const auto local = std::ranges::find(localConfigs.allConfigs, server.fileName, &Config::fileName);
    const bool listed = std::ranges::count(pairs, server.fileName, &ConfigPair::name) > 0;
    if (!listed && local != localConfigs.allConfigs.end() &&
        (local->cached || server.lastModified > local->lastModified))
      pairs.push_back({server.fileName, server, *local});
  }
  return pairs;
}

void DebugConfig::UpdateFile(const std::string& fileName, Completion done) {
  const DocumentKind* kind = kindOf(fileName);
  if (!kind)
    return fail(fileName, "It is not the name of a document", done);
  // The check comes before the write, so a document that will not parse leaves the old copy in
  // place.
  const auto keep = [this, kind, fileName](const std::string& text) {
    kind->check(text);
    if (!writeFileWhole(cachedFile(fileName), text))
      throw StorageError("The data folder cannot be written");
    markCached();
  };
  download(fileName, keep, std::move(done));
}

void DebugConfig::download(const std::string& fileName, std::function<void(const std::string&)> use, Completion done) {
  const WebRequest request = ConfigSettings::instance().CreateRequest(ConfigSettings::Method::Download, fileName);
  // With no address, `done(false)` runs before this method returns, so callers must be ready for
  // the answer before they ask.
  if (request.url.empty())
    return fail("No file server is set", "Network is not reachable", done);
  sendRequest(*this, request, [=, this](const WebReply& reply) {
    if (!reply.ok())
      return fail(fileName, reply.error, done);
    try {
      use(reply.body);
    } catch (const std::runtime_error& error) {
      return fail(fileName, error.what(), done);
    }
    // Outside the `try`, so an exception from `done` is not reported as a bad document.
    lastError_.clear();
    done(true);
  });
}

void DebugConfig::fail(const std::string& subject, std::string_view reason, const Completion& done) {
  lastError_ = fmt::format("{}: {}", subject, reason);
  logWarning("{}", lastError_);
  done(false);
}

bool DebugConfig::HasLocalVersion(const std::string& fileName) { return LastModifiedLocal(fileName) != kEarliestDate; }

DateTime DebugConfig::LastModifiedLocal(const std::string& fileName) {
  return kindOf(fileName) ? lastWritten(cachedFile(fileName)) : kEarliestDate;
}

void DebugConfig::LastModifiedOnServer(const std::string& fileName,
                                       std::function<void(std::optional<DateTime>)> onAnswer) {
  const WebRequest request = ConfigSettings::instance().CreateRequest(ConfigSettings::Method::ModifiedTime, fileName);
  sendRequest(*this, request, [onAnswer](const WebReply& reply) {
    onAnswer(reply.modified ? std::optional(asDate(*reply.modified)) : std::nullopt);
  });
}

void DebugConfig::HasNewVersion(const std::string& fileName, std::function<void(bool, DateTime, DateTime)> onAnswer) {
  LastModifiedOnServer(fileName, [=](std::optional<DateTime> answer) {
    // The local date is read when the answer comes, not when the question was put. A server that
    // gives no date counts as the earliest one, and so as not newer.
    const DateTime local = LastModifiedLocal(fileName);
    const DateTime server = answer.value_or(kEarliestDate);
    onAnswer(server > local, local, server);
  });
}

void DebugConfig::ClearCache() {
  // An absent file is no error: `remove` then returns false and leaves `error` clear. The kept
  // list of versions is not among these names and stays.
  for (const std::string& fileName : builtInDocuments())
    if (std::error_code error; !fs::remove(cachedFile(fileName), error) && error)
      logWarning("{} cannot be deleted: {}", fileName, error.message());
}

DebugConfig::AllConfigs DebugConfig::CreateDebugVersions() {
  AllConfigs versions;
  for (const std::string& fileName : builtInDocuments())
    versions.allConfigs.push_back({fileName, lastWritten(contentPath("config/" + fileName))});
  if (!writeFileWhole(world().options.dataDir / kLocalVersions, Serialize(versions)))
    logInfo("The list of documents is not kept: their folder cannot be written");
  return versions;
}

} // namespace rivet
