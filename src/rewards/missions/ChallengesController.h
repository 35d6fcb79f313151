#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace rivet {

class ChallengesItem;

/// The challenges screen: three daily challenges, a weekly and a monthly one, over the missions window's records.
class ChallengesController final : public Component {
public:
  Handle<ChallengesItem> Day1, Day2, Day3, Week1, Month1;
  /// Marks the start buttons that ask for a video.
  Color ColorForVideo;

private:
  void onEnable() override;
  void renewDaily();
  void showRows();
};

} // namespace rivet
