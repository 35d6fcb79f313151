/*
 * Plays a short advert made of sprites moved along curves, under a close button and a progress
 * bar. The builder in `showVideoAd` lays out a stage, and the `add...` helpers put their objects
 * on it and their tracks into one shared `Clip`, so that the scenes keep to one clock. That clip
 * then goes to a `ClipPlayer` on the screen's object and is started once the screen is open. Its
 * end closes the screen as completed, while the close button closes it as not completed.
 */
#include "engine/animation/ClipPlayer.h"
#include "platform/desktop/layout/ScreenKit.h"

namespace rivet::platform {
namespace {

using namespace ui;

// The film is one clip: a flip, a rocket into an opponent, and the game's name. Times are in seconds.
constexpr float kJump = 0.35f;
constexpr float kLanding = 1.4f;
constexpr float kLaunch = 1.75f;
constexpr float kHit = 2.1f;
constexpr float kEndCard = 2.9f;
// The bands, the wheels and the progress bar have their last key here, so another length also
// changes their speeds.
constexpr float kLength = 4;

constexpr float kRoadY = -190;
constexpr float kTruckY = kRoadY + 150;
constexpr Vec2 kTruckSize{440, 330};

void setAlpha(Group& group, float alpha) { group.alpha = alpha; }

// The key at 0 hides the object from the start of the film. The step keys then switch it at once,
// without a fade.
void showBetween(Clip& film, Object& object, float from, float until) {
  film.track(object.add<Group>(), Curve<float>{{0, 0}, {from, 1, Ease::Step}, {until, 0, Ease::Step}}, setAlpha);
}

/// A band of copies of the sprite, side by side, that slides left by `travel`.
void addBand(Clip& film, Object& stage, const char* sprite, float bottom, Vec2 size, float travel) {
  Object& band = box(stage, sprite);
  // The row is longer than the stage by `travel`, so that it still reaches the right edge at the
  // end of the slide. The extra unit of width makes neighbours overlap, which hides the seams.
  for (float x = 0; x < kDesignSize.x + travel; x += size.x)
    image(band, "tile", bottomLeft({x, bottom}, size + Vec2{1, 0}), sprite).mode = Image::Mode::Stretch;
  film.position(band, {{0, {0, 0}}, {kLength, {-travel, 0}, Ease::Linear}});
}

void addLandscape(Clip& film, Object& stage) {
  image(stage, "sky", stretch(), {}, Color::hex(0x4fb0ec));
  image(stage, "haze", centre({200, 60}, {2600, 760}), "ui_glow", Color::hex(0xfff4e2)).mode = Image::Mode::Stretch;
  image(stage, "sun", centre({400, 230}, {300, 300}), "w1_sun");
  // The farther a layer, the less it travels in the same 4 seconds, which gives depth: 140, 380
  // and 900 units are 35, 95 and 225 a second, against 900 a second for the road.
  addBand(film, stage, "world_1_3", 250, {1536, 350}, 140);
  addBand(film, stage, "world_1_2", 190, {1536, 230}, 380);
  addBand(film, stage, "world_1_1", 140, {1536, 240}, 900);
  // Bands are placed from the bottom of the stage but `kRoadY` counts from its centre, so half the
  // height is added.
  const float road = kDesignSize.y / 2 + kRoadY;
  addBand(film, stage, "w1_fill", road - 400, {400, 400}, 3600);
  addBand(film, stage, "w1_crust", road - 70, {400, 80}, 3600);
}

void addOpponent(Clip& film, Object& stage) {
  Object& enemy = image(stage, "opponent", centre({0, kTruckY}, kTruckSize), "portrait_boss_1").object();
  film.position(enemy, {{1, {900, 0}}, {kHit, {340, 0}, Ease::Out}, {kEndCard, {760, 640}, Ease::Out}});
  film.angle(enemy, {{kHit, 0}, {kEndCard, -300, Ease::Linear}});

  Object& rocket = image(stage, "rocket", centre({0, kTruckY + 50}, {150, 70}), "game_rocket3").object();
  // The shot leaves from about where the hero is: 1.75 s is halfway between its keys at 1.4 s and
  // 2.1 s, which are -230 and -280. It ends at 280, inside the opponent, whose centre has then
  // reached 340.
  film.position(rocket, {{kLaunch, {-260, 30}}, {kHit, {280, -20}, Ease::In}});
  showBetween(film, rocket, kLaunch, kHit);

  constexpr int kBlastFrames = 8;
  constexpr float kBlastFrameSeconds = 0.08f;
  // Each picture vanishes as the next appears. Eight of 0.08 s run from 2.1 s to 2.74 s, so the
  // blast is over before the end card comes at 2.9 s.
  for (int frame = 0; frame < kBlastFrames; ++frame) {
    Image& blast =
        image(stage, "blast", centre({320, kTruckY + 20}, {520, 470}), "fx_explosion_" + std::to_string(frame));
    const float from = kHit + kBlastFrameSeconds * float(frame);
    showBetween(film, blast.object(), from, from + kBlastFrameSeconds);
  }
}

void addHero(Clip& film, Object& stage) {
  Object& hero = box(stage, "hero", centre({0, kTruckY}, kTruckSize));
  film.position(hero, {{0, {-520, 0}},
                       {kJump, {-420, 0}, Ease::Linear},
                       {(kJump + kLanding) / 2, {-300, 170}, Ease::Out},
                       {kLanding, {-230, 0}, Ease::In},
                       {kHit, {-280, 0}},
                       {kEndCard + 0.3f, {160, 0}, Ease::In}});
  // One whole turn between take-off and landing, so the truck comes down upright. The top of the
  // jump is midway, at 0.875 s.
  film.angle(hero, {{kJump, 0}, {kLanding, 360}});
  Object& truck = image(hero, "truck", stretch(), "portrait_truck_0").object();
  // The sway has a looping clip of its own and acts on the inner object, because the film already
  // sets the angle of `hero`. Its first and last keys are equal, so it repeats without a jerk.
  animate(truck, Clip().angle(truck, {{0, -1}, {0.11f, 1.5f}, {0.22f, -1}}).looping());
  // Laid over the portrait's own wheels, so that they can turn.
  for (const float x : {-103.0f, 103.0f}) {
    Object& wheel = image(truck, "wheel", centre({x, -97}, {140, 140}), "monstro_wheel0.0").object();
    // Keeps the wheels in step with the road: 3000 degrees are 8.33 turns of a wheel about 440
    // units round, or some 3670 units, against the 3600 that the crust slides.
    film.angle(wheel, {{0, 0}, {kLength, -3000, Ease::Linear}});
  }
}

void addSlogan(Clip& film, Object& stage, const Words& words, float shift, float from, float until) {
  Object& slogan = label(stage, "slogan", top({shift, 70}, {700, 110}), words, kBanner.sized(84)).object();
  film.scale(slogan, {{from, 0.3f}, {from + 0.25f, 1, Ease::OutBack}});
  showBetween(film, slogan, from, until);
}

void addEndCard(Clip& film, Object& stage, const Words& words) {
  Object& card = box(stage, "endCard");
  image(card, "backdrop", stretch(), "title_backdrop").mode = Image::Mode::Cover;
  Object& logo = image(card, "logo", top({0, 30}, {600, 220}), "title_logo").object();
  label(card, "slogan", bottom({0, 90}, {1100, 64}), words, kBanner.sized(52));
  // The card is opaque at 3.1 s, so the hero's drive, which lasts until 3.2 s, ends out of sight
  // behind it.
  film.track(card.add<Group>(), Curve<float>{{kEndCard, 0}, {kEndCard + 0.2f, 1}}, setAlpha);
  film.scale(logo, {{kEndCard, 2}, {kEndCard + 0.4f, 1, Ease::OutBounce}});
}

// These go on the screen's root and not on the stage, so that neither the stage's mask nor the end
// card affects them.
void addControls(Clip& film, SystemScreen& screen) {
  Object& root = screen.object();
  Object& tag = image(root, "tag", topLeft({24, 24}, {170, 48}), "hud_plate").object();
  label(tag, "text", stretch(8), "advert_tag", kHeading.sized(24));
  closesScreen(iconButton(root, "btnClose", topRight({20, 16}, {76, 76}), Tone::Red, "icon_close"), screen);

  Object& strip = image(root, "strip", bottom({0, 14}, {820, 78}), "hud_plate").object();
  label(strip, "hint", stretch(24, 6, 90, 40), "advert_watch", kBody.sized(24));
  image(strip, "gift", right({16, 0}, {60, 60}), "icon_gift");
  film.track(progressBar(strip, "progress", stretch(24, 42, 90, 10), kGold),
             Curve<float>{{0, 0}, {kLength, 1, Ease::Linear}}, [](Image& bar, float part) { bar.fillAmount = part; });
}

} // namespace

bool showVideoAd(const std::string& headline, SystemScreen::OnClosed onClosed, Action onClick) {
  const auto build = [headline, onClick = std::move(onClick)](SystemScreen& screen) {
    Object& root = screen.object();
    root.add<Canvas>(kSystemOrder);
    Button& background = imageButton(root, "background", stretch());
    background.object().add<Image>().color = Color::hex(0x080b14);
    background.action = onClick;

    Object& stage = box(root, "stage", sized(kDesignSize));
    stage.add<Mask>();
    Clip film;
    addLandscape(film, stage);
    addOpponent(film, stage);
    addHero(film, stage);
    addSlogan(film, stage, "advert_slogan_1", 230, 0.1f, kLanding);
    addSlogan(film, stage, "advert_slogan_2", -60, kLanding + 0.1f, kEndCard);
    addEndCard(film, stage, headline.empty() ? "advert_slogan_3" : verbatim(headline));
    addControls(film, screen);
    // Sets everything to its state at time 0 now, so that nothing shows at its plain layout place
    // before the player starts.
    film.apply(0);
    root.add<ClipPlayer>().addClip("film", std::move(film));
  };
  if (!SystemScreen::open("video_ad", build, std::move(onClosed)))
    return false;
  SystemScreen& screen = *SystemScreen::showing();
  // Needs the builder to have run, since that is what adds the player.
  screen.object().get<ClipPlayer>()->play({}, Direction::Forwards, [&screen] { screen.close(true); });
  return true;
}

} // namespace rivet::platform
