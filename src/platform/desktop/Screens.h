#pragma once

#include "platform/AdMediation.h"
#include "platform/desktop/SystemScreen.h"

#include <span>

// What the stand-ins show; the builders are in layout/. A title or a description is a key of the text tables.
namespace rivet::platform {

/// `headline` is shown as it stands; when it is empty the promotion has words of its own.
bool showVideoAd(const std::string& headline, SystemScreen::OnClosed onClosed, Action onClick = {});
bool showInterstitialAd(const std::string& headline, SystemScreen::OnClosed onClosed);
Object& addBannerAd(BannerPosition position);

/// A product as the store lists it.
struct StoreListing {
  std::string title;
  std::string picture;
  std::string price;
  bool oneTime = false;
};

bool showStoreSheet(const StoreListing& listing, SystemScreen::OnClosed onClosed);

/// An achievement with its progress in per cent, or a leaderboard with the best score.
struct Award {
  std::string title;
  std::string description;
  std::string picture;
  int value = 0;
};

inline constexpr int kAchieved = 100;

void showAchievementsScreen(std::span<const Award> achievements);
void showLeaderboardsScreen(std::span<const Award> leaderboards);

/// A line that comes and goes by itself and takes no input. It replaces the one before it. A "*" in the key's text
/// stands for `name`.
void showNotice(const std::string& key, std::string_view name = {});

} // namespace rivet::platform
