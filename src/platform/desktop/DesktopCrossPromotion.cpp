/*
 * Shows promotions under titles fetched from a configuration service. initialise requests two
 * documents that may arrive in either order, and ready stays false until there is a title and a
 * rate. Each show uses up the loaded state, which load restores.
 */
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/net/Json.h"
#include "platform/CrossPromotion.h"
#include "platform/ServiceSettings.h"
#include "platform/desktop/Screens.h"

namespace rivet::platform {
namespace {

constexpr std::size_t kLongestHeadline = 200;

/// The first document reads {"videos": [{"title": "..."}]} and the second {"showRate": 3}. The promotions are shown
/// in turn, each as the stand-in's advert under its title.
class DesktopCrossPromotion final : public CrossPromotion, public Tracked {
public:
  void initialise(const std::string& videoDocument, const std::string& rateDocument) override {
    download(videoDocument, [this](const Json& document) {
      // Cleared only once a document has been parsed, so a failed download keeps the earlier
      // titles. Entries without a text title, or with one over 200 bytes, are skipped.
      titles_.clear();
      for (const Json& video : document["videos"].items())
        if (const auto title = video["title"].text(); title && title->size() <= kLongestHeadline)
          titles_.push_back(*title);
    });
    download(rateDocument, [this](const Json& document) { showRate_ = document["showRate"].integer(); });
  }

  // Reads 0 until the rate has arrived; ready tells a missing rate from a real 0.
  int showRate() const override { return showRate_.value_or(0); }
  bool ready() const override { return loaded_ && showRate_ && !titles_.empty() && !SystemScreen::showing(); }
  void setInterstitial(bool interstitial) override { interstitial_ = interstitial; }
  void load() override { loaded_ = true; }

  void show() override {
    if (!ready())
      return;
    // Cleared before the screen opens, so a load made from the closing events is not undone.
    loaded_ = false;
    // The count runs on and the remainder picks the title: with three titles the order is 0, 1, 2,
    // 0. ready has ruled out an empty list, which would divide by zero.
    const std::string& title = titles_[shown_++ % titles_.size()];
    const auto onClosed = [this](bool watched) {
      if (watched)
        rewarded();
      closed();
    };
    if (interstitial_)
      showInterstitialAd(title, onClosed);
    else
      showVideoAd(title, onClosed);
  }

private:
  void download(const std::string& address, std::function<void(const Json&)> read) {
    if (address.empty())
      return;
    sendRequest(*this, serviceRequest(address), [read = std::move(read)](const WebReply& reply) {
      if (const auto document = Json::parse(reply.body))
        read(*document);
      else
        logWarning("No cross-promotion: {}", reply.ok() ? "The reply is not JSON" : reply.error);
    });
  }

  std::vector<std::string> titles_;
  std::optional<int> showRate_;
  std::size_t shown_ = 0;
  // Starts true, so the first promotion needs no load.
  bool loaded_ = true;
  bool interstitial_ = false;
};

} // namespace

CrossPromotion& crossPromotion() { return service<DesktopCrossPromotion>(); }

} // namespace rivet::platform
