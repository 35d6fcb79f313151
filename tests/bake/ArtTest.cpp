#include "bake/BakeTest.h"
#include "bake/art/Image.h"

#include <SDL_image.h>

#include <random>

namespace rivet::bake {
namespace {

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};

/// With the game's decoder, not with bake's own.
Image loadAsTheGameDoes(const fs::path& file) {
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(IMG_Load(file.c_str()), SDL_FreeSurface);
  if (!surface)
    throw std::runtime_error(IMG_GetError());
  Image image(surface->w, surface->h);
  std::copy_n(static_cast<const Pixel*>(surface->pixels), image.pixels.size(), image.pixels.begin());
  return image;
}

struct BakedSprite {
  std::string pageName;
  Rect onPage;
  Rect inSprite;
  double pivotX = 0, pivotY = 0;
  Image page;

  /// In the untrimmed sprite; the padding lies just outside.
  Pixel at(int x, int y) const { return page.at(onPage.x + x - inSprite.x, onPage.y + y - inSprite.y); }
};

class ArtTest : public BakeTest {
protected:
  ArtTest() {
    put("art/a/d.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 200">
      <g id="left"><rect width="100" height="200" fill="#FF0000"/></g>
      <g id="right"><rect x="100" width="100" height="200" fill="#0000ff"/></g>
      <g id="dot"><rect x="50" y="80" width="40" height="20" fill="#ff0000"/></g>
      <g id="echo_1"><use href="#dot" x="100"/></g></svg>)");
  }

  void describe(const std::string& sprites) { put("art/a/a.toml", "unit = 100\ndensity = 10\n" + sprites); }

  BakedSprite sprite(const std::string& name) const {
    BakedSprite s;
    indexed("art/index.tsv", name) >> s.pageName >> s.onPage.x >> s.onPage.y >> s.onPage.width >> s.onPage.height >>
        s.inSprite.x >> s.inSprite.y >> s.inSprite.width >> s.inSprite.height >> s.pivotX >> s.pivotY;
    s.page = loadAsTheGameDoes(data / "art" / s.pageName);
    return s;
  }
};

TEST_F(ArtTest, LayersAndColoursGiveSeveralSpritesFromOneDrawing) {
  describe(R"(sprite = [
    { name = "swapped", file = "d.svg", colours = { "#ff0000" = "#0000ff", "#0000ff" = "#ff0000" } },
    { name = "stage{n}", file = "d.svg", each = { n = [0, 1] }, layers = ["echo_{n}?"] }]
    sheet = [{ file = "d.svg", prefix = "only_" }])");
  bake();
  EXPECT_EQ(sprite("swapped").at(0, 0), kBlue);
  EXPECT_EQ(sprite("swapped").at(19, 0), kRed);
  EXPECT_EQ(sprite("stage0").onPage.width, 0);
  EXPECT_EQ(sprite("stage1").at(15, 8), kRed) << "a hidden layer can still be used";
  EXPECT_EQ(sprite("only_right").inSprite.x, 9);
}

TEST_F(ArtTest, TrimsAndPadsSoThatFilteringShowsNoFringe) {
  describe(R"(sprite = [
    { name = "dot", file = "d.svg", layers = ["dot"], area = [20, 0, 100, 200], pivot = [70, 100] },
    { name = "sliced", file = "d.svg", layers = ["dot"], border = [10, 10, 10, 10] },
    { name = "plain", file = "d.svg" },
    { name = "tile", file = "d.svg", tile = true }])");
  bake();
  const BakedSprite dot = sprite("dot");
  EXPECT_EQ(std::tuple(dot.inSprite.x, dot.inSprite.y, dot.onPage.width, dot.onPage.height), std::tuple(2, 7, 6, 4));
  EXPECT_EQ(std::tuple(dot.inSprite.width, dot.pivotX, dot.pivotY), std::tuple(10, 5, 10));
  EXPECT_EQ(dot.at(3, 8), kRed);
  EXPECT_EQ(dot.at(2, 7), (Pixel{255, 0, 0, 0}));
  EXPECT_EQ(sprite("sliced").onPage.width, 20);
  EXPECT_EQ(sprite("plain").at(-2, -2), kRed);
  EXPECT_EQ(sprite("tile").at(-2, -2), kBlue);
}

TEST_F(ArtTest, SpillsOntoMorePagesEachWithItsWhiteBlock) {
  describe(R"(sprite = [{ name = "big{n}", file = "d.svg", each = { n = [0, 1] }, density = 520 }])");
  bake();
  EXPECT_NE(sprite("big0").pageName, sprite("big1").pageName);
  const BakedSprite white = sprite("white@a_1.qoi");
  EXPECT_EQ(white.at(3, 3), (Pixel{255, 255, 255, 255}));
  EXPECT_LT(white.page.width * white.page.height, 1100 * 1100);
}

TEST_F(ArtTest, RedoesOnlyWhatChangedAndRemovesWhatIsGone) {
  describe(R"(sprite = [{ name = "s", file = "d.svg" }])");
  put("tracks/one.toml", "a = 1");
  bake();
  EXPECT_EQ(bake(), 0);

  put("tracks/one.toml", "a = 2");
  EXPECT_EQ(bake(), 1);
  EXPECT_EQ(readFile(data / "tracks/one.toml"), "a = 2");

  put("art/a/d.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 200">
                        <rect width="200" height="200" fill="blue"/></svg>)");
  bake();
  fs::remove(data / "art/a_0.qoi");
  bake();
  EXPECT_EQ(sprite("s").at(0, 0), kBlue);

  fs::remove_all(content / "art/a");
  bake();
  EXPECT_FALSE(fs::exists(data / "art/a_0.qoi"));
}

TEST_F(ArtTest, AFailedBakeLeavesNothingThatALaterOneTrusts) {
  put("tracks/one.toml", "good");
  bake();
  put("tracks/one.toml", "experiment");
  describe("broken");
  EXPECT_NE(bakeError(), "");

  put("tracks/one.toml", "good");
  describe("");
  bake();
  EXPECT_EQ(readFile(data / "tracks/one.toml"), "good");
}

TEST_F(ArtTest, FaultsNameTheirFileAndLine) {
  put("art/a/torn.svg", "<svg>\n<g>\n</svg>");
  const std::pair<std::string, std::string> cases[] = {
      {"file = 'd.svg'\nlayers = ['wheel']", "a.toml:6: unknown layer 'wheel'"},
      {"file = 'd.svg'\npivto = [0, 0]", "a.toml:6: unknown key 'pivto'"},
      {"file = 'd.svg'\npivot = [0]", "a.toml:6: 'pivot' must be a list of 2 numbers"},
      {"file = 'd.svg'\neach = { n = [1, 2] }", "a.toml:3: the sprite 's' is already named"},
      {"file = 'd.svg'\ndensity = 1030", "a.toml:3: 's' is 2060 x 2060 pixels"},
      {"file = 'gone.svg'", "a.toml:5: there is no file"},
      {"file = 'torn.svg'", "torn.svg:3: "},
      {"file = ", "a.toml:5: "},
  };
  for (const auto& [entry, message] : cases) {
    describe("[[sprite]]\nname = 's'\n" + entry);
    EXPECT_THAT(bakeError(), testing::HasSubstr(message));
  }
}

TEST_F(ArtTest, PagesKeepEveryPixel) {
  // Runs, small steps, jumps and repeats, which are each coded differently.
  std::mt19937 random(1);
  Image image(200, 100);
  Pixel pixel;
  for (Pixel& next : image.pixels) {
    if (random() % 3 == 0)
      pixel.g += uint8_t(random() % 80 - 40);
    if (random() % 3 == 0)
      pixel.r = pixel.b = uint8_t(pixel.g + random() % 20);
    if (random() % 50 == 0)
      pixel = random() % 2 ? kRed : Pixel{};
    next = pixel;
  }
  image.paste(Image(200, 1, kBlue), 0, 50);
  writeFile(data / "noise.qoi", encodeQoi(image));
  EXPECT_TRUE(loadAsTheGameDoes(data / "noise.qoi").pixels == image.pixels);
  EXPECT_TRUE(decodeQoi(encodeQoi(image)).pixels == image.pixels);
}

} // namespace
} // namespace rivet::bake
