/*
 * Bakes one small drawing in different ways and checks the pixels that come out. The fixture
 * writes the drawing, describe() writes the sprite descriptions beside it, bake() fills the data
 * folder, and sprite() reads an index row and its page back, so a test that checks baked pixels
 * calls them in that order. The checks use coordinates of the untrimmed sprite, which at() turns
 * into places on the page. The outline and page packing tests call their functions directly,
 * without a bake.
 */
#include "bake/BakeTest.h"
#include "bake/art/Outline.h"

#include <cmath>
#include <random>

namespace rivet::bake {
namespace {

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};

// The two rectangles differ in kind: onPage is the trimmed part as it lies on the page, while
// inSprite has the corner of that part within the sprite but the width and height of the whole
// sprite.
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
    // With unit 100 and density 10, the 200 x 200 drawing becomes 20 x 20 pixels. Dot covers
    // pixels 5 to 8 across and 8 to 9 down, and echo_1 is the same dot ten pixels further right.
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
    s.page = unpackImage(readFile(data / "art" / s.pageName));
    return s;
  }
};

TEST_F(ArtTest, LayersAndColoursGiveSeveralSpritesFromOneDrawing) {
  // Both colours must change in one step: replaced one after the other, the halves would end up
  // alike. The left half is written #FF0000, so the match also has to ignore case.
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
  // Dot spans 50 to 90 across and 80 to 100 down. Less the area's corner at 20, that is pixels 3
  // to 6 by 8 to 9, and one clear pixel on each side makes a 6 x 4 part at (2, 7).
  EXPECT_EQ(std::tuple(dot.inSprite.x, dot.inSprite.y, dot.onPage.width, dot.onPage.height), std::tuple(2, 7, 6, 4));
  EXPECT_EQ(std::tuple(dot.inSprite.width, dot.pivotX, dot.pivotY), std::tuple(10, 5, 10));
  EXPECT_EQ(dot.at(3, 8), kRed);
  // The clear border carries the colour of its neighbour, so that blending at the edge does not
  // darken it.
  EXPECT_EQ(dot.at(2, 7), (Pixel{255, 0, 0, 0}));
  EXPECT_EQ(sprite("sliced").onPage.width, 20);
  EXPECT_EQ(sprite("plain").at(-2, -2), kRed);
  // The padding of a tile wraps round to the opposite side, hence blue here, where the plain
  // sprite repeats its own red edge.
  EXPECT_EQ(sprite("tile").at(-2, -2), kBlue);
}

TEST_F(ArtTest, SpillsOntoMorePagesEachWithItsWhiteBlock) {
  describe(R"(sprite = [{ name = "big{n}", file = "d.svg", each = { n = [0, 1] }, density = 520 }])");
  bake();
  EXPECT_NE(sprite("big0").pageName, sprite("big1").pageName);
  const BakedSprite white = sprite("white@a_1.page");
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
  fs::remove(data / "art/a_0.page");
  bake();
  EXPECT_EQ(sprite("s").at(0, 0), kBlue);

  fs::remove_all(content / "art/a");
  bake();
  EXPECT_FALSE(fs::exists(data / "art/a_0.page"));
}

TEST_F(ArtTest, AFailedBakeLeavesNothingThatALaterOneTrusts) {
  put("tracks/one.toml", "good");
  bake();
  put("tracks/one.toml", "experiment");
  describe("broken");
  // The failed bake may already have written "experiment". The content then returns to what the
  // last good bake saw, so a comparison with that bake alone would leave the wrong file in place.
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
      {"file = 'd.svg'\npivto = [0, 0]", "a.toml:6: pivto: no such key; did you mean pivot?"},
      {"file = 'd.svg'\npivot = [0]", "a.toml:6: pivot: expected a list of 2 numbers"},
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

TEST_F(ArtTest, ASpriteCanHaveAPageToItself) {
  describe(R"(sprite = [{ name = "shared{n}", file = "d.svg", each = { n = [0, 1] } },
                        { name = "alone", file = "d.svg", layers = ["right"], own_page = true }])");
  bake();
  EXPECT_EQ(sprite("shared0").pageName, sprite("shared1").pageName);
  EXPECT_NE(sprite("alone").pageName, sprite("shared0").pageName);
  EXPECT_EQ(sprite("alone").at(19, 0), kBlue);
}

/// The hills are solid from their skyline down, but for a pane of glass low in one of them.
TEST_F(ArtTest, AnOutlineHoldsEveryVisiblePixelLeavesOutTheSkyAndKnowsWhereItIsSolid) {
  constexpr int kPadding = 2, kWidth = 250, kHeight = 100, kGlassX = 200, kGlassY = 90;
  Image hills(kWidth + 2 * kPadding, kHeight + 2 * kPadding);
  const auto skyline = [](int x) { return x == 130 ? 3 : 60 + x % 17; };
  for (int x = 0; x < kWidth + 2 * kPadding; ++x)
    for (int y = skyline(std::clamp(x - kPadding, 0, kWidth - 1)) + kPadding; y < kHeight + 2 * kPadding; ++y)
      hills.at(x, y) = kRed;
  hills.at(kGlassX + kPadding, kGlassY + kPadding).a = 254;

  const std::vector<Rib> ribs = outlineOf(hills, kPadding);
  ASSERT_GT(ribs.size(), 2u);
  EXPECT_GT(ribs.front().top, 50);
  for (int x = 0; x < kWidth; ++x) {
    // Ribs stand at even distances, so a pixel's centre falls between two of them: with 6 ribs,
    // column 130 gives 130.5 / 250 * 5 = 2.61, which is 61% of the way from rib 2 to rib 3.
    const double across = (x + 0.5) / kWidth * double(ribs.size() - 1);
    const Rib left = ribs[size_t(across)], right = ribs[size_t(across) + 1];
    const double share = across - int(across);
    EXPECT_LT(std::lerp(left.top, right.top, share), skyline(x)) << x;
    EXPECT_EQ(left.bottom, kHeight);
    const double solid = std::lerp(left.solid, right.solid, share);
    EXPECT_GT(solid, std::abs(x - kGlassX) < 2 ? kGlassY + 1 : skyline(x)) << x;
    // The skyline is nowhere lower than row 76, so away from the glass the solid part must start
    // above row 80: one pane may not spoil the whole width.
    EXPECT_LT(solid, std::abs(x - kGlassX) < 60 ? kHeight : 80) << x;
  }
  EXPECT_TRUE(outlineOf(Image(200, 200, kRed), kPadding).empty());
}

TEST_F(ArtTest, PagesKeepEveryPixelAndACutOneIsRefused) {
  std::mt19937 random(1);
  Image image(200, 101);
  for (Pixel& pixel : image.pixels)
    pixel = random() % 3 ? kRed : Pixel{uint8_t(random()), 1, 2, uint8_t(random())};
  const std::string packed = packImage(image);
  EXPECT_TRUE(unpackImage(packed).pixels == image.pixels);
  for (const std::size_t kept : {std::size_t(3), packed.size() / 2, packed.size() - 1})
    EXPECT_THROW(unpackImage(packed.substr(0, kept)), std::runtime_error);
}

} // namespace
} // namespace rivet::bake
