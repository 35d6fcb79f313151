#pragma once

#include <string>

namespace rivet {

// The map's controller and its views live in different scenes, and know each other by these.

class ILevelsController {
public:
  virtual void OnBackClick() = 0;
  virtual void OnLevelClick(int pack, int level) = 0;
  virtual void OnPurchaseClick() = 0;

protected:
  ~ILevelsController() = default;
};

class ILevelsView {
public:
  /// The controller must outlive the view.
  virtual void Init(ILevelsController& cont) = 0;
  /// Marks a level as waiting to be won.
  virtual void SetActiveLevel(int pack, int level) = 0;
  /// `mission` is the cup.
  virtual void SetLevelState(int pack, int level, bool isLocked, bool isComplete, bool star, bool mission) = 0;
  virtual void OnLevelClick(int pack, int level) = 0;
  virtual void AutoScroll(int pack, int level) = 0;

protected:
  ~ILevelsView() = default;
};

class ILevelsWindowsView {
public:
  virtual void Init(ILevelsController& cont) = 0;
  virtual void SetCupsStar(std::string cupsText, std::string starsText) = 0;
  virtual void ShowBuyPack(std::string price) = 0;
  virtual void ShowNoCups(int neededCups, std::string price) = 0;
  virtual void ShowCongrats() = 0;
  virtual void ShowTurnireOpened() = 0;

protected:
  ~ILevelsWindowsView() = default;
};

} // namespace rivet
