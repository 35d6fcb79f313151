#pragma once

#include <string>
#include <string_view>

namespace rivet {

class DataNode;

/// The text keys of the rating prompt, and the store pages.
struct RateUsSettings {
  static constexpr std::string_view kAssetName = "RateUsSettings";

  std::string title, message, rate, later, no;
  std::string url_android, url_ios;

  static RateUsSettings& instance();
  void read(const DataNode& file);
};

/// Asks for a rating after a good moment, until the player has given an answer other than "later".
class RateUs {
public:
  /// A prompt is due. It lasts for this run only.
  static bool previousSuccessLevelAndFirstWin();
  static void SetPreviousSuccessLevelAndFirstWin(bool due);

  /// Shows the prompt if one is due and the player has not settled the question.
  static void RateApp(int everyCount = 0);
  static void recordAnswer(bool settled);

  static std::string r_title();
  static std::string r_message();
  static std::string r_rate();
  static std::string r_later();
  static std::string r_no();
  static std::string r_url();

  /// This platform has no toasts.
  static void ShowToastNotification(const std::string& /*message*/) {}
};

} // namespace rivet
