#pragma once

#include "engine/core/Component.h"

namespace rivet {

/// The story, told a page at a time before the first race.
class ComixView final : public Component {
public:
  /// The pages. Each is inactive until its turn, and has an Animator with the trigger "Hide".
  std::vector<Handle<Object>> images;
  /// Between the last page and the loading of the race.
  float WaitTime = 0.4f;

  void OnBtnNextClick();
  void OnBtnPushAudio();

private:
  void onStart() override;
  void loadFirstRace();

  /// The next page to show.
  std::size_t currentFrame = 0;
};

} // namespace rivet
