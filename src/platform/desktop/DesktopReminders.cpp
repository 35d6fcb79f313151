#include "engine/core/Content.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/Dates.h"
#include "engine/storage/Files.h"
#include "platform/Reminders.h"
#include "platform/desktop/PendingReminder.h"
#include "platform/desktop/Processes.h"

namespace rivet::platform {
namespace {

/// A reminder is a line of a few hundred bytes, and the game keeps a handful.
constexpr std::uintmax_t kLargestFile = 1 << 20;

/// Keeps them in a file. The game shows those that fall due while it runs, and leaves the rest to a helper
/// program, which ends as soon as the file is written again or removed.
class DesktopReminders final : public Reminders, public Tracked {
public:
  /// It shows what falls due in any frame and hands the rest over at the quit, so every run makes it as it starts.
  static constexpr StartService kMadeAtStart = StartService::Reminders;

  DesktopReminders() : pending_(parseReminders(readFileUpTo(file_, kLargestFile).value_or(""))) {
    // The helper has shown these already.
    takeDue(pending_, world().now());
    save();
    world().system(System::Reminders).add(this, &DesktopReminders::showDue);
    world().quitting.add(this, &DesktopReminders::handOver);
  }

  void schedule(const Reminder& reminder) override {
    forget(reminder.id);
    pending_.push_back({reminder.id, addSeconds(world().now(), reminder.delaySeconds), reminder.sound, reminder.title,
                        reminder.message});
    save();
  }

  void cancel(int id) override {
    if (forget(id))
      save();
  }

  void cancelAll() override {
    pending_.clear();
    save();
  }

private:
  bool forget(int id) {
    return std::erase_if(pending_, [id](const PendingReminder& reminder) { return reminder.id == id; }) > 0;
  }

  void save() const {
    std::error_code ignored;
    if (pending_.empty())
      std::filesystem::remove(file_, ignored);
    else if (!writeFileWhole(file_, formatReminders(pending_)))
      logWarning("The reminders could not be saved");
  }

  void showDue() {
    if (pending_.empty())
      return;
    const auto due = takeDue(pending_, world().now());
    for (const PendingReminder& reminder : due)
      run(reminder.command());
    if (!due.empty())
      save();
  }

  void handOver() {
    if (!pending_.empty())
      run({programDir() / "rivetmaw-reminder", file_});
  }

  void run(const std::vector<std::string>& command) {
    if (!world().options.interactive)
      return;
    const std::string program = command.front();
    const auto ended = [this, program](bool well) {
      if (!well)
        warnOnce(program + " failed");
    };
    if (!processes_.start(command, ended))
      warnOnce(program + " did not start");
  }

  /// A missing or broken helper fails every reminder alike, and one line says all there is to say.
  void warnOnce(const std::string& what) {
    if (!warned_)
      logWarning("Reminders cannot be shown: {}", what);
    warned_ = true;
  }

  const std::filesystem::path file_ = world().options.dataDir / "reminders.txt";
  std::vector<PendingReminder> pending_;
  FrameProcesses processes_;
  bool warned_ = false;
};

const StartServiceMaker<DesktopReminders> maker;

} // namespace

Reminders& reminders() { return service<DesktopReminders>(); }

} // namespace rivet::platform
