#pragma once

#include <string>

namespace rivet {

/// The coin or the fuel videos, wherever they are offered: so many in a row, then a rest that counts from the last.
/// It is a view of the settings record, so make one where it is needed.
class VideoAllowance {
public:
  static VideoAllowance coins();
  static VideoAllowance fuel();

  /// Begins a new series when the rest is over.
  bool available();
  /// The minutes and seconds that are left of the rest, while there is one.
  std::string countdown() const;
  int videosLeft() const;
  /// The caller pays the reward and saves.
  void noteWatched();

private:
  VideoAllowance(int& watched, std::string& lastWatched, int limit, int restSeconds)
      : watched_(watched), lastWatched_(lastWatched), limit_(limit), restSeconds_(restSeconds) {}

  int& watched_;
  std::string& lastWatched_;
  int limit_;
  int restSeconds_;
};

} // namespace rivet
