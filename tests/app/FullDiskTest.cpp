#include "app/ProgressManager.h"
#include "engine/storage/Preferences.h"
#include "garage/rules/Goods.h"
#include "support/PlayTest.h"

#include <fmt/core.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace rivet {
namespace {

namespace fs = std::filesystem;

constexpr int kPack = 1000;
constexpr int kPurchases = 200;

/// A small file system of its own over the game's data folder, seen by this process alone.
class SmallDisk {
public:
  /// Empty, or why there can be none here.
  std::string mount(const fs::path& folder) {
    if (unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("tmpfs", folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=4m") != 0)
      return fmt::format("a small file system cannot be mounted here ({}): it needs root", std::strerror(errno));
    folder_ = folder;
    return {};
  }
  ~SmallDisk() {
    if (!folder_.empty())
      umount2(folder_.c_str(), MNT_DETACH);
  }

  /// Fills the disk up to `free` bytes, or as near as its blocks allow.
  void leave(std::uintmax_t free) {
    release();
    struct statvfs disk {};
    ASSERT_EQ(statvfs(folder_.c_str(), &disk), 0);
    const auto available = std::uintmax_t(disk.f_bavail) * disk.f_frsize;
    ASSERT_GT(available, free);
    const int filler = ::open((folder_ / "filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    ASSERT_GE(filler, 0);
    EXPECT_EQ(posix_fallocate(filler, 0, off_t(available - free)), 0);
    ::close(filler);
  }
  void release() const { fs::remove(folder_ / "filler"); }

private:
  fs::path folder_;
};

class FullDiskTest : public PlayTest {
protected:
  void SetUp() override {
    if (const std::string refusal = disk.mount(session.dataDir()); !refusal.empty())
      GTEST_SKIP() << refusal;
  }

  int coins() const { return progress().game().currency; }

  /// As the coin shop hands a pack over; the counter shows it at once.
  static void buyCoinPacks(int count) {
    for (int i = 0; i < count; ++i) {
      progress().game().currency += kPack;
      settlePurchase();
      reportPurchase("coins_pack1");
    }
  }

  SmallDisk disk;
};

TEST_F(FullDiskTest, PurchasesOnANearlyFullDiskOutlastAKill) {
  const auto expectAllKept = [this](int purchases, std::uintmax_t free, const char* when) {
    const int before = coins();
    buyCoinPacks(purchases);
    play("wait 0.2");
    EXPECT_TRUE(playtest::findVisible({"pane_save_trouble"}).empty()) << "saving never failed " << when;
    play("kill\nstart Shop");
    const int kept = (coins() - before) / kPack;
    std::printf("%ju KiB free %s: %d coin packs bought, %d kept after a kill\n", free >> 10, when, purchases, kept);
    EXPECT_EQ(kept, purchases) << free << " bytes free " << when;
  };
  // Before the game first writes, so that its file has had no chance to grow in advance.
  disk.leave(200u << 10);
  play("given veteran\nstart Shop");
  expectAllKept(14, 200u << 10, "from the first start");
  disk.release();
  play("restart\nstart Shop");
  for (const std::uintmax_t free : {200u << 10, 1u << 20}) {
    disk.leave(free);
    expectAllKept(kPurchases, free, "after a start with room");
    disk.release();
  }
}

TEST_F(FullDiskTest, WithNoRoomThePlayerIsToldOnceAndAQuitWithRoomKeepsAll) {
  play("given veteran\nstart Shop\nwait 0.5");
  const int before = coins();
  disk.leave(0);
  // Larger than any log that the game keeps, so no commit can fit.
  preferences().setText("ghost", std::string(2 << 20, 'g'));
  buyCoinPacks(1);
  play("until visible pane_save_trouble/btnOk\nexpect text pane_save_trouble/message \"The disk is full, so your "
       "progress cannot be saved. Free some space and it will be saved at the next chance.\"\n"
       "press pane_save_trouble/btnOk\nwait 1");
  buyCoinPacks(kPurchases - 1);
  play("wait 0.5\nexpect hidden pane_save_trouble/btnOk");

  disk.release();
  play("restart\nstart Shop");
  EXPECT_EQ(coins() - before, kPurchases * kPack) << "a clean quit on a disk with room keeps every purchase";
  EXPECT_EQ(preferences().text("ghost").size(), 2u << 20);
}

} // namespace
} // namespace rivet
