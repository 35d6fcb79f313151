#pragma once

#include "engine/core/Object.h"

namespace rivet::platform {

/// Something that a phone would show over the game: an advert, the store, the game service. While one is open, game
/// time stands still and it has all the input. The back key closes it, and so does the end of the scene below it,
/// which takes along whoever asked for it.
class SystemScreen final : public Component {
public:
  /// `completed` is true for a video watched to its end or a purchase confirmed.
  using OnClosed = std::function<void(bool completed)>;

  /// One at a time: false, with no call to `onClosed`, while another is open.
  static bool open(std::string name, std::function<void(SystemScreen&)> build, OnClosed onClosed = {});
  /// Null while none is open.
  static SystemScreen* showing();

  /// The game runs again before the one call to `onClosed`.
  void close(bool completed);

private:
  void onCreate() override;
  void onUpdate() override;

  OnClosed onClosed_;
};

} // namespace rivet::platform
