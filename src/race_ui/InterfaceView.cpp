/*
 * Runs what the player sees over a race: counters and mission icon, control layout, start
 * countdown and short bonus messages. Icons, layouts and countdown digits are each handled by
 * comparing a group of objects with the wanted one, so at most one of a group stays on. The
 * countdown and the messages are routines that run over many frames, and the countdown ends by
 * moving the game into the race state. Text messages borrow labels from the pool that onStart sets
 * up, so that has to happen first. Goals, pause and result windows are passed on to CanvasWindows.
 */
#include "race_ui/InterfaceView.h"

#include "app/Audio.h"
#include "app/GameManager.h"
#include "app/ProgressManager.h"
#include "app/language/interfacesLocalizator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/input/Input.h"
#include "engine/ui/Label.h"
#include "race/camera/CarFollow.h"
#include "race_ui/windows/CanvasWindows.h"

namespace rivet {
namespace {

using Mission = SerializableClasses::LevelData::Mission;

constexpr double kDigitSeconds = 0.85;
constexpr double kGoSeconds = 1.2;
constexpr float kRaceZoom = 14;

constexpr int kMessageLabels = 40;
constexpr double kMessageSeconds = 1.1;
/// How long a message gives way to those on the screen.
constexpr double kMessageDelay = 1;
constexpr double kKillPictureSeconds = 5.5;
constexpr double kFlipPictureSeconds = 3.5;
constexpr Vec2 kPictureMessagePosition{0, -230};

constexpr Vec2 kChallengeCounterCentre{150, -30};
constexpr Vec2 kChallengeCounterSize{260, 48};

// Matches anywhere in the language code, so "ko" and "ko-KR" both count, while Japanese needs the
// full "ja-JP".
bool prefersPictures(std::string_view language) {
  return language.find("ko") != std::string_view::npos || language.find("ja-JP") != std::string_view::npos;
}

// The label must have a parent. Hiding or moving this plate takes along everything on it, the icon
// included.
Object& plateOf(const ui::Label& label) { return *label.object().parent(); }

} // namespace

void InterfaceView::onStart() {
  LabelPool::Init(kMessageLabels).setParent(&object(), Keep::LocalPose);
  GoSprite->setText(localize->GetWord(interfacesLocalizator::Go123));
  btnPause->setActive(!isTutorialRace());
}

/// For taking pictures of the track.
void InterfaceView::onUpdate() {
  if (input().released(Key::P))
    showOverlays(false);
  if (input().released(Key::O))
    showOverlays(true);
}

// Switches the parent that the control layouts share, not the layouts themselves, so the one
// picked by SetControlls is still the one in use when the overlays return.
void InterfaceView::showOverlays(bool shown) {
  for (Object* overlay : {InterfacePanel.get(), LeftHandControlls->parent(), massagesParent.get(), FORNUMBER.get()})
    overlay->setActive(shown);
}

void InterfaceView::SetCoin(int count) {
  // During a challenge this label is the challenge's counter, which a coin update must not
  // overwrite.
  if (!progress().settings().chalengesStart)
    Coin->setNumber(count);
}

void InterfaceView::SetMissionLabelText(std::string text) { MissionProgressLabel->setText(std::move(text)); }

// Null hides every icon. The wanted object has to be a direct child of the parent that the icons
// share, since only those children are compared.
void InterfaceView::showIcon(const Object* wanted) {
  for (const auto& icon : MissionProgressIcon.Coins->parent()->children())
    icon->setActive(icon.get() == wanted);
}

void InterfaceView::SetMissionIcon(Mission mission) {
  const RaceMissionImages& icons = MissionProgressIcon;
  // In the order of the missions.
  const std::array<Handle<Object>, 9> byMission{icons.Coins, icons.Kills, icons.Flips, icons.Time,     icons.Kills,
                                                nullptr,     icons.Place, icons.Ram,   icons.Obstacles};
  // The mission's numeric value is the index: value 4 reuses the kills icon and value 5 shows
  // none. A value above 8 makes at() throw, so a new mission needs an entry in the table.
  showIcon(byMission.at(std::size_t(mission)));
}

void InterfaceView::showChallenge() {
  const RaceMissionImages& icons = MissionProgressIcon;
  const std::array byType{icons.Coins, icons.Flips, icons.WinRaces, icons.Kills};
  const auto type = progress().settings().runningChallengeType();
  // The type is optional: without one, null is passed on and no icon stays lit.
  showIcon(type ? byType.at(std::size_t(*type)).get() : nullptr);

  Object& counter = plateOf(*Coin);
  counter.get<ui::Box>()->place = ui::at({0, 1}, kChallengeCounterCentre, kChallengeCounterSize);
  counter.child("icon")->setActive(false);
  // The whole icon group moves to the counter's plate, because the mission label's plate, where it
  // stood, is hidden below and would hide the icons too.
  icons.Coins->parent()->setParent(&counter, Keep::LocalPose);
  plateOf(*positionLable).setActive(false);
  plateOf(*MissionProgressLabel).setActive(false);
}

void InterfaceView::CheckControlls() {
  const ProgressManager::Settings& settings = progress().settings();
  SetControlls(settings.isTilt, settings.isLeftHanded, settings.isExtraControlls);
}

// The flags may overlap, and the first that is set wins in the order tilt, left, extra. With tilt
// and left both true only the tilt layout is on; with none set it is the right-hand one.
void InterfaceView::SetControlls(bool _tilt, bool _left, bool _extra) {
  const Object* chosen = _tilt    ? TiltControlls
                         : _left  ? LeftHandControlls
                         : _extra ? ExtraControlls
                                  : RightHandControlls;
  for (Object* layout : {LeftHandControlls, RightHandControlls, ExtraControlls, TiltControlls})
    layout->setActive(layout == chosen);
}

// Takes either a digit or the object of GoSprite. That one is a label and not in CountSprite, so
// it is compared on its own. The panel's clip is started afresh for each step.
void InterfaceView::showCount(const Object* wanted) {
  for (Object* digit : CountSprite)
    digit->setActive(digit == wanted);
  GoSprite->object().setActive(&GoSprite->object() == wanted);
  StartCountPanel->get<ClipPlayer>()->play();
}

// With three digits the count takes 3 × 0.85 + 1.2 = 3.75 seconds, plus any pause that is still on
// at the end. The panel goes off before the state changes, so the race never starts behind it.
Routine InterfaceView::StartCounting() {
  StartCountPanel->setActive(true);
  for (const Handle<Object>& digit : CountSprite) {
    showCount(digit);
    Audio::Play("game_start");
    co_await waitSeconds(kDigitSeconds);
  }
  showCount(&GoSprite->object());
  Audio::Play("game_start2");
  co_await waitSeconds(kGoSeconds);
  // A pause can fall in the very frame in which the wait ends.
  while (GameManager::instance().currentState == GameManager::gameState::Pause)
    co_await nextFrame();

  StartCountPanel->setActive(false);
  GameManager::instance().OnStateChange(GameManager::gameState::Race);
  if (CarFollow* camera = CarFollow::instance())
    camera->zoom.ZoomOnSpeed = kRaceZoom;
}

// Picture languages ignore the text and go by the style alone. For the others, a message is
// dropped when the pool has no label to give.
void InterfaceView::SetBonusMessage(const std::string& bonusText, AnimStyle style) {
  if (prefersPictures(translations().language()))
    showPictureMessage(style);
  else if (const LabelPool::LabelObject* message = LabelPool::GetLabelObject())
    start(showMessage(*message, translate(bonusText)));
}

// BonusMessageAnim2 gets the kill picture for 5.5 seconds; every other style gets the flip picture
// for 3.5. The delayed action keeps its own copy of the handle, as it runs long after this method
// has returned.
void InterfaceView::showPictureMessage(AnimStyle style) {
  const bool kill = style == AnimStyle::BonusMessageAnim2;
  const Handle picture((kill ? MessagesKill : MessagesFlip)->copy(*massagesParent));
  picture->setLocalPosition(kPictureMessagePosition);
  picture->setActive(true);
  after(waitSeconds(kill ? kKillPictureSeconds : kFlipPictureSeconds), [picture] { picture->setActive(false); });
}

// Both parameters are taken by value because the routine outlives the call that started it, and a
// reference to the translated text would dangle after the first wait. A message that gives way is
// done after 1 + 1.1 = 2.1 seconds, otherwise after 1.1.
Routine InterfaceView::showMessage(LabelPool::LabelObject message, std::string text) {
  // Has to be asked before this message's own label is switched on under the same parent, or it
  // would find itself and wait every time.
  const bool givesWay = std::ranges::any_of(massagesParent->children(), &Object::active);
  // Switched on, blank, before the wait: otherwise the pool would hand the same label to the next message.
  message.label->setText({});
  message.transform->setParent(massagesParent, Keep::LocalPose);
  message.transform->setLocalPosition({});
  message.transform->setActive(true);
  if (givesWay)
    co_await waitSeconds(kMessageDelay);

  message.label->setText(text);
  Audio::PlayAsync("game_shutter");
  message.animation->play();
  co_await waitSeconds(kMessageSeconds);
  message.transform->setActive(false);
}

void InterfaceView::InitToDoList() { CanvasWindows::instance().ShowToDo(); }
void InterfaceView::HideToDoList() { CanvasWindows::instance().HideWindows(); }
void InterfaceView::AddCoinsForVideo(int count) { CanvasWindows::instance().AddCoinsForVideo(count); }

// Changes only what is on the screen: the panel makes room for the window, and Resume undoes both.
// Neither sets the game state here.
void InterfaceView::Pause() {
  HideRaceInterface();
  CanvasWindows::instance().ShowPause();
}

void InterfaceView::Resume() {
  ShowInterfaceBtns();
  CanvasWindows::instance().HideWindows();
}

void InterfaceView::ShowResultView(const RaceResult& result) {
  HideRaceInterface();
  CanvasWindows::instance().ShowResutl(result);
}

} // namespace rivet
