/*
 * Builds small scenes for trying out parts of the game and registers them under the names they are
 * loaded by. A builder receives the scene, calls addPage for the camera, canvas and footer, then
 * attaches the component that does the testing and fills in its public fields. Those fields are
 * set after the component is added, so the builders count on the engine's start-up hooks running
 * later. Pages that need no fields go through registerPage instead. What a page logs comes back to
 * the screen through the footer.
 */
#include "app/LevelNames.h"
#include "app/ProgressManager.h"
#include "app/config/Config.h"
#include "app/config/SettingsAsset.h"
#include "app/language/LocalizationManagerQRX.h"
#include "debug/examples/AudioManagerExample.h"
#include "debug/examples/DownloadManager.h"
#include "debug/examples/GAMEexample.h"
#include "debug/meters/FPSMetter.h"
#include "debug/pages/SmallTests.h"
#include "debug/pages/mockLogicShop.h"
#include "debug/pages/testFBScores.h"
#include "debug/pages/testImages.h"
#include "debug/pages/test_pool.h"
#include "engine/core/Catalogue.h"
#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "engine/immediate/Immediate.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Kit.h"
#include "engine/ui/RawImage.h"
#include "platform/ServiceSettings.h"
#include "race/effects/ParticlePoolExample.h"

namespace rivet {
namespace {

using namespace ui;

/// Most pages answer only in the log, so each shows the last line.
class LastLogLine final : public Component {
  // Listens to the log with this component as the subscription's owner and writes into the Label
  // on the same object, so it has to sit beside one. A line of 250 characters is cut to its first
  // 200, while a shorter one is shown whole, since substr stops at the end.
  void onCreate() override {
    logMessages().add(this, [this](const LogMessage& line) {
      constexpr std::size_t kLongest = 200;
      object().get<Label>()->setText(line.text.substr(0, kLongest));
    });
  }
};

/// Returns the canvas. Its footer names the page.
Object& addPage(Object& scene, const std::string& title) {
  auto& camera = scene.addChild("Main Camera").add<Camera>();
  camera.size = 9;
  camera.clearColor = Color::hex(0x22304a);
  Object& page = canvas(scene, "Page", -1);
  Object& footer = image(page, "footer", bottomBand(0, 72), {}, kDim).object();
  label(footer, "title", left({24, 0}, {400, 48}), verbatim(title), kHeading.coloured(kGold).left());
  label(footer, "log", stretch(440, 8, 24, 8), {}, kNote.right()).object().add<LastLogLine>();
  return page;
}

// The point belongs to the scene rather than to the page's canvas, because the effects are played
// in the world. The page uses it both as an object to attach to and as a plain position.
void buildPoolTest(Object& scene) {
  addPage(scene, "Effects pool").add<test_pool>().dynamicPoint = scene.addChild("dynamicPoint", Vec2{2, 0});
}

// Draws its buttons anew in each update, and a press acts in the same call that draws the button.
// The pool gets its Init from onStart.
class ParticlePoolButtons final : public Component {
  void onStart() override { ParticlePoolExample::Init(); }
  void onUpdate() override {
    if (immediate::button(immediate::area(10, 10, 150, 75), "Animate"))
      ParticlePoolExample::Animate(ParticlePoolExample::Explosion::exp1, {});
    if (immediate::button(immediate::area(170, 10, 150, 75), "Scrup"))
      ParticlePoolExample::Scrup(ParticlePoolExample::Scrups::scrup1, {}, 10, 4, 2, true, 0.1f);
  }
};

/// A square from the middle of a sprite.
Bitmap cutOut(const Sprite& sprite, int side) {
  // The square spans 72% of the sprite's height around its centre, whatever side is asked for.
  // With a height of 400 and a side of 288, step is 0.72 * 400 / 288 = 1, so offsets run from -144
  // to 143 texels. One texel is read for each pixel, without blending. The width is not checked,
  // so the sprite must be at least about 72% as wide as it is high.
  Bitmap square({side, side});
  const float step = 0.72f * sprite.source.size().y / float(side);
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      const IVec2 texel(sprite.source.centre() + Vec2(x - side / 2, y - side / 2) * step);
      square.at(x, y) = sprite.texture().bitmap().at(texel.x, texel.y);
    }
  return square;
}

// The pictures are cut to one size because the wipe copies pixels between them by the same
// coordinates. The frame is 496 wide and the inset takes 32 from each side, which leaves 432 for a
// picture of 288, a scale of 1.5.
void buildWipeTest(Object& scene) {
  Object& frame = panel(addPage(scene, "Picture wipe"), "frame", centre({0, 36}, {496, 496}));
  auto& test = frame.add<testImages>();
  test.image = box(frame, "image", stretch(32)).add<RawImage>();
  for (const char* name : {"location_1", "location_2", "location_3"})
    test.textures.push_back(cutOut(*spriteNamed(name), 288));
}

// Three stripes hang from one pole. The postfix decrement puts them at heights 3.8, 2.8 and 1.8,
// and a width of 1.04 at a spacing of 1 lets neighbours overlap by 0.04, so that no gap shows
// between them.
void buildBannerTest(Object& scene) {
  addPage(scene, "Banner wave");
  auto& pole = scene.addChild("pole", Vec2{-6, 0}).add<LineRenderer>();
  pole.points = {{0, -7.2f}, {0, 4.6f}};
  pole.width = 0.4f;
  pole.color = kPale;
  pole.order = 1;
  float height = 3.8f;
  for (const Color stripe : {kAmber, kGold, kAmber}) {
    Object& banner = scene.addChild("banner", Vec2{-6, height--});
    auto& line = banner.add<LineRenderer>();
    // The wave component moves the points it finds and adds none, so their number is fixed here.
    // At its default spacing of 0.5 the last of 24 points lies 23 * 0.5 = 11.5 from the pole.
    line.points.resize(24);
    line.width = 1.04f;
    line.color = stripe;
    banner.add<Orlentz_banerWave_test>();
  }
}

void buildScoresTest(Object& scene) {
  using Test = testFBScores;
  // The handlers share one signature, so a button is a name and a member pointer. A new one needs
  // only another row here; the nine present fill three rows of the three-column grid.
  const std::pair<const char*, void (Test::*)()> actions[] = {
      {"Init", &Test::Init},
      {"LogIn", &Test::LogIn},
      {"LoadUserScores", &Test::LoadUserScores},
      {"LoadAppScores", &Test::LoadAppScores},
      {"SubmitScore", &Test::SubmitScore},
      {"DeleteScore", &Test::DeleteScore},
      {"LoadImage", &Test::LoadImage},
      {"Post", &Test::Post},
      {"Share", &Test::Share},
  };
  Object& page = addPage(scene, "Social scores");
  auto& test = page.add<Test>();
  Object& portrait = panel(page, "portrait", centre({0, 210}, {160, 160}), "ui_panel_inset");
  image(portrait, "nobody", stretch(32), "icon_player");
  test.rawImage = box(portrait, "rawImage", stretch(12)).add<RawImage>();
  Object& buttons = grid(page, "buttons", centre({0, -50}, {1100, 300}), 3);
  for (const auto& [name, action] : actions) {
    Button& control = button(buttons, name, sized({340, 76}), Tone::Blue, verbatim(name));
    // Keeps the caption spelt like the method it calls.
    control.label->style.capitals = false;
    control.onClick.add(&test, action);
  }
}

// The label is handed to the component after the component was added, yet its onCreate writes to
// that label. This holds as long as onCreate waits until the scene is built.
void buildLanguageTest(Object& scene) {
  Object& page = addPage(scene, "Languages");
  auto& test = page.add<TestLocalization>();
  test.t = label(page, "t", centre({0, 160}, {500, 100}), {}, kBanner);
  label(page, "yes", centre({-150, 50}, {280, 60}), "YES", kTitle);
  label(page, "no", centre({150, 50}, {280, 60}), "NO", kTitle);
  button(page, "OnNext", centre({0, -70}, {280, 84}), Tone::Green, verbatim("Next"))
      .onClick.add(&test, &TestLocalization::OnNext);
  Object& shortcuts = row(page, "shortcuts", centre({0, -190}, {1100, 64}));
  // Inactive languages get no button. The code is copied into the action, which runs long after
  // this loop has ended, whereas the component is captured by reference and lives on the page
  // itself. A press stores the code first and then loads the main scene, so that scene starts with
  // the language already chosen.
  for (const auto& language : settingsAsset<TestLocalizationScript>().Languages)
    if (const std::string code = language.Code; language.isActive)
      button(shortcuts, code, sized({170, 64}), Tone::Steel, verbatim(code)).action = [&test, code] {
        LocalizationManagerQRX::instance().SaveLanguageCode(code);
        test.OnNext();
      };
}

/// Chooses a truck and races the active level with it.
class TruckButtons final : public TestScript {
  // Buttons start at index 1, which leaves the top slot of the column free.
  void onUpdate() override {
    for (int truck = 0; truck < kTruckCount; ++truck)
      if (Button(fmt::format("Truck {}", truck), truck + 1)) {
        auto& test = *object().get<TestCarNumber>();
        // The number must be set before the component is enabled, because its onEnable copies the
        // number into the game's state. The race is loaded last and so finds the chosen truck.
        test.NumberCar = truck;
        test.setEnabled(true);
        const auto& levels = progress().levels();
        // The scene is named after the level's baseLevel, not its own number, so several levels
        // can share one scene.
        scenes().load(
            raceSceneName(levels.active_pack, Config::level(levels.active_pack, levels.active_level).baseLevel));
      }
  }
};

void buildTruckTest(Object& scene) {
  Object& page = addPage(scene, "Race any truck");
  // Starts switched off, so that a truck is put in place by a press rather than by opening the
  // page.
  page.add<TestCarNumber>().setEnabled(false);
  page.add<TruckButtons>();
}

void buildAudioTest(Object& scene) {
  auto& test = addPage(scene, "Audio").add<AudioTest>();
  // Names set here are kept: the component's onStart puts in placeholders only where it finds
  // nothing.
  test.fileNames = {"car_explosion", "game_finish_intro"};
  test.backGroundName = "music_gameplay";
}

void buildDownloadExample(Object& scene) {
  // The address comes from the service settings and the path is fixed, so the example follows a
  // change of those settings.
  addPage(scene, "Download").add<DownloadManagerExample>().url = platform::addressOf(
      platform::serviceSettings().addresses.configuration, "/admin/project/getconfig/11/46/settings.json");
}

class MeterSwitch final : public Component {
  // The meter lives outside this scene, and nothing here hides it again, so it stays on the screen
  // when the page is left.
  void onStart() override { Velbrin::DebugModule::FPS::FPSMetter::Show(true); }
};

// For pages that work with their default fields. The lambda keeps the title's pointer, not its
// text, so pass a string literal or something else that lives as long as the registration.
template <class Page> void registerPage(const char* name, const char* title) {
  registerScene(name, [title](Object& scene) { addPage(scene, title).add<Page>(); });
}

const Registration registration([] {
  registerScene("TestPool", buildPoolTest);
  registerScene("TestImages", buildWipeTest);
  registerScene("TestBanner", buildBannerTest);
  registerScene("TestFBScores", buildScoresTest);
  registerScene("TestLocalization", buildLanguageTest);
  registerScene("TestCarNumber", buildTruckTest);
  registerScene("TestAudio", buildAudioTest);
  registerScene("DownloadManagerExample", buildDownloadExample);
  registerPage<mockLogicShop>("TestShop", "Coins and fuel");
  registerPage<MeterSwitch>("TestFPSMetter", "Frame rate");
  registerPage<ParticlePoolButtons>("ParticlePoolExample", "Example pool");
  registerPage<AudioManagerExample>("AudioManagerExample", "Audio player");
  registerPage<GameManagerExample>("GameManagerExample", "Game manager");
  // The same component under a second scene name; just the title in the footer differs.
  registerPage<GameManagerExample>("Level", "Example level");
});

} // namespace
} // namespace rivet
