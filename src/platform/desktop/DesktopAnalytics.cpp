/*
 * Writes sessions, events and errors as lines of JSON to a local file of limited size. Sessions
 * are recorded from the start, but events and errors only after configure, and errors only if the
 * options ask for them. Everything goes through append, which drops the older half of the file
 * when a line would not fit.
 */
#include "engine/core/World.h"
#include "engine/net/Json.h"
#include "engine/storage/Dates.h"
#include "engine/storage/Files.h"
#include "platform/Analytics.h"

#include <fstream>
#include <utility>

namespace rivet::platform {
namespace {

constexpr std::size_t kLargestFile = 256 * 1024;
constexpr std::size_t kLongestError = 1000;

/// A JSON object a line, in a file of the data folder. Nothing leaves the machine, so the key is not used.
class DesktopAnalytics final : public Analytics, public Tracked {
public:
  DesktopAnalytics() {
    world().quitting.add(this, &DesktopAnalytics::endSession);
    logMessages().add(this, &DesktopAnalytics::noteError);
  }

  void startSession() override {
    // The exchange tells whether the state really changed, so repeated starts write one line.
    // endSession does the same, which matters because quitting calls it too.
    if (!std::exchange(inSession_, true))
      append(R"("session":"start")");
  }

  void endSession() override {
    if (std::exchange(inSession_, false))
      append(R"("session":"end")");
  }

  void configure(const AnalyticsOptions& options) override { options_ = options; }

  void logEvent(const std::string& name, const std::map<std::string, std::string>& parameters) override {
    if (!options_)
      return;
    std::string members;
    // Builds the inside of a JSON object without its braces: level 3 and pack 1 become
    // "level":"3","pack":"1". Values are always written as strings.
    for (const auto& [key, value] : parameters)
      members += (members.empty() ? "" : ",") + Json::quote(key) + ':' + Json::quote(value);
    append(fmt::format(R"("event":{},"parameters":{{{}}})", Json::quote(name), members));
    if (options_->logLevel == LogLevel::Info)
      logInfo("Analytics: {} {{{}}}", name, members);
  }

private:
  void noteError(const LogMessage& message) {
    if (message.level == LogLevel::Error && options_ && options_->reportsCrashes)
      append(R"("error":)" + Json::quote(message.text.substr(0, kLongestError)));
  }

  void append(const std::string& members) const {
    const std::string line = fmt::format("{{\"time\":\"{}\",{}}}\n", formatGeneralDate(world().now()), members);
    std::error_code missing;
    const auto size = std::filesystem::file_size(file_, missing);
    // A missing file is tested first, because its size is then meaningless; the stream creates it.
    // If the file is full and cannot be shortened, the line is lost and the limit holds.
    if (missing || size + line.size() <= kLargestFile || dropOlderHalf())
      std::ofstream(file_, std::ios::app) << line;
  }

  /// A file far beyond the size that this keeps is not ours to read, and is dropped whole.
  bool dropOlderHalf() const {
    const std::string all = readFileUpTo(file_, 2 * kLargestFile).value_or("");
    // Searches from 128 KiB before the end for a line break and keeps what follows it, so the file
    // never begins with half a line. Without a break nothing is kept.
    const std::size_t cut = all.find('\n', all.size() - std::min(all.size(), kLargestFile / 2));
    return writeFileWhole(file_, cut == std::string::npos ? "" : all.substr(cut + 1));
  }

  const std::filesystem::path file_ = world().options.dataDir / "analytics.jsonl";
  std::optional<AnalyticsOptions> options_;
  bool inSession_ = false;
};

} // namespace

Analytics& analytics() { return service<DesktopAnalytics>(); }

} // namespace rivet::platform
