#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Fwd.h"
#include "race_ui/RaceResult.h"

namespace rivet {

class Animator;
class interfacesLocalizator;

/// The window that ends every race. It counts up coins that are credited already. CanvasWindows binds its Next and
/// restart buttons.
class NewResultsController final : public Component {
public:
  /// Set on a trophy that this race has won for the first time.
  static constexpr const char* kFirstFlag = "is_FIRST";

  Handle<Animator> _animCoinMission, _animMission;
  Handle<ui::Label> _txtCoinMission;
  Handle<Animator> _animCoinFirstPlace, _animFirstPlace;
  Handle<ui::Label> _txtCoinFirstPlace;
  Handle<Object> ResultWindow;
  /// Each sits in a socket, on a card of its own.
  Handle<Object> StarObj, CupObj;
  /// Takes the place of those cards in a challenge race.
  Handle<Object> Chalendg;
  Handle<ui::Label> TextCHALENDG;
  /// The challenge's prize. They share one parent.
  Handle<Object> coin, spin, fuel;
  Handle<ui::Label> Levels, CollectedCount, KilledCound, totalCount;
  Handle<ui::Button> ResultRestart, ResultRestartADS, ResultResume, ResultResumeChallengs, ResultVideoAd;
  /// The place of `ResultVideoAd` in the row of buttons.
  Handle<Object> VideoAdBack;
  std::vector<Handle<ui::Label>> ResultVideoTextReward;
  Handle<interfacesLocalizator> Localizator;
  Handle<Animator> Anim;
  Handle<ui::Label> Caption;
  /// The player's place in this race: a medal and its words, beside the level's caption.
  Handle<Object> PlaceBadge;
  Handle<ui::Image> PlaceMedal;
  Handle<ui::Label> PlaceText;

  void ShowResutl(const RaceResult& result, int _currentLocation);
  void SetCaption(bool win);
  void VideoAdClicked();
  void hideOffer();
  /// Adds to the total once the count-up is over.
  Routine ICoinsAddVideo(int countToAdd);
  /// In real time.
  static Routine LerpText(Handle<ui::Label> text, float time, int finCount, int startCount);

private:
  /// The cup or the star, with what it pays.
  struct Trophy {
    Handle<Object> picture;
    Handle<Animator> shine, bonusAnimator;
    Handle<ui::Label> bonusText;
    bool won = false;
    int bonus = 0;
  };

  void showPlace(const RaceResult& result);
  void showButtons(int location);
  void showOffer(bool offered);
  Routine Video_ad_Switch();
  /// Shows the challenge's progress, and its prize once that is earned.
  void CHEACK();

  Routine ResultsAnimation(RaceResult result);
  Routine countUp(Handle<ui::Label> text, int amount);
  Routine addToTotal(int amount);
  Routine presentInTurn(Trophy trophy);
  Routine presentTogether(Trophy cup, Trophy star);
  void celebrate(const Trophy& trophy);

  /// What `totalCount` shows, or is counting to.
  int total = 0;
  RunningRoutine counting_;
};

} // namespace rivet
