#pragma once

#include "engine/core/Component.h"

namespace rivet {

/// Decides which requests for an advert go to the studio's own promotions.
class PluginAndoidCrossPromo final : public Component {
public:
  static PluginAndoidCrossPromo& Instance();
  /// The name under which a phone finds the plugin.
  static std::string pluginName();

  Action CloseCross;
  Action RewardSuccess;
  /// Requests since the last promotion's turn. It starts high, so that the first request is one.
  int currentshowRate = 10000;

  /// With the addresses of the two documents; empty ones leave the plugin not ready.
  void Init(const std::string& IDVideo, const std::string& IDPercent);
  /// With those of the configuration service.
  void Init();

  int ShowRate() const;
  bool IsReady() const;
  void Show();

  // True when a promotion is now showing.
  bool ShowInterForce() { return force(true); }
  bool ShowRewardForce() { return force(false); }
  bool ShowInterShowRate() { return takeTurn() && ShowInterForce(); }
  bool ShowRewardShowRate() { return takeTurn() && ShowRewardForce(); }

  // The plugin's reports.
  void InvokeCloseCross(const std::string& ignored = {});
  void InvokeRewardSuccess(const std::string& ignored = {});

private:
  void onCreate() override;
  bool force(bool interstitial);
  bool takeTurn();
  static Routine DelayLoadNewVideo();
};

} // namespace rivet
