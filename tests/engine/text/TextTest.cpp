/*
 * Lays out text in boxes of known size and checks where lines break, when text shrinks and where
 * glyphs stand. It also covers the text handling around layout: merging language files, decoding
 * UTF-8 and capitalising. Pen positions are measured from the centre of the box.
 */
#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Translations.h"
#include "engine/text/Unicode.h"
#include "support/WorldTest.h"

#include <fstream>

namespace rivet {
namespace {

using TextTest = WorldTest;

constexpr TextStyle kPlain{.size = 20, .outline = 0};

/// The glyphs with a bar between lines. Spaces have no glyph.
std::u32string linesOf(const TextLayout& layout) {
  std::u32string lines;
  for (std::size_t i = 0; i < layout.glyphs.size(); ++i) {
    // A new line shows as a change in pen height between neighbours, so an empty line adds no
    // second bar: the case with a blank line before d gives a|bc|d.
    if (i > 0 && layout.glyphs[i].pen.y != layout.glyphs[i - 1].pen.y)
      lines += '|';
    lines += layout.glyphs[i].character;
  }
  return lines;
}

TEST_F(TextTest, LinesBreakWhereTheScriptAllows) {
  // Chinese and hiragana may break between characters, but a full stop or small kana must not
  // start a line, an opening bracket must not end one, a katakana run stays whole, and Korean
  // breaks at its space.
  const std::pair<const char*, std::u32string> cases[] = {
      {"win the big race", U"winthe|bigrace"}, {"a\nb c\n\nd", U"a|bc|d"},
      {"赢得比赛赢得", U"赢得比|赛赢得"},      {"赢得比赛。赢", U"赢得比|赛。赢"},
      {"경주에 우승하세", U"경주에|우승하세"}, {"スタートする", U"スタート|する"},
      {"あいうきょう", U"あいう|きょう"},      {"あいう「えお」", U"あいう|「えお」"},
      {"ゲームです", U"ゲーム|です"},
  };
  for (const auto& [text, lines] : cases) {
    const TextLayout layout = layOutText(text, kPlain, {85, 200});
    EXPECT_EQ(linesOf(layout), lines) << text;
    EXPECT_EQ(layout.size, kPlain.size) << text;
    EXPECT_FALSE(layout.breaksWord) << text;
  }
}

TEST_F(TextTest, AKatakanaWordShrinksRatherThanBreaks) {
  const TextLayout layout = layOutText("スタート", kPlain, {60, 200});
  EXPECT_EQ(layout.lines, 1);
  EXPECT_LT(layout.size, kPlain.size);
  EXPECT_TRUE(layOutText("スタ\nート", kPlain, {200, 200}).breaksWord);
  EXPECT_FALSE(layOutText("START\nNOW", kPlain, {200, 200}).breaksWord);
}

TEST_F(TextTest, LinesShareTheWordsEvenlyRatherThanLeaveOneAlone) {
  // The box is just wide enough for three words, so filling lines greedily would leave b by
  // itself; the expected break is two and two.
  const float threeWords = layOutText("aaaa aaaa aaaa", kPlain, {1000, 200}).extent.x;
  const TextLayout layout = layOutText("aaaa aaaa aaaa b", kPlain, {threeWords + 1, 200});
  EXPECT_EQ(linesOf(layout), U"aaaaaaaa|aaaab");
  EXPECT_EQ(layout.size, kPlain.size);
}

TEST_F(TextTest, ALongWordShrinksRatherThanBreaksAndAtLastOverflows) {
  const TextLayout shrunk = layOutText("Einstellungen", kPlain, {100, 200});
  EXPECT_EQ(shrunk.lines, 1);
  EXPECT_TRUE(shrunk.fits);
  // The lower bound catches shrinking further than needed: the word must still fill more than 94
  // of the 100 units.
  EXPECT_THAT(shrunk.extent.x, testing::AllOf(testing::Gt(94), testing::Le(100.1f)));
  EXPECT_FALSE(layOutText("Einstellungen", kPlain, {20, 200}).fits);
  EXPECT_FALSE(layOutText("Einstellungen", kPlain, {-5, 0}).fits);
}

TEST_F(TextTest, AlignsToTheEdgesOfItsBox) {
  const Vec2 topLeft = layOutText("H", kPlain.left().top(), {200, 100}).glyphs.at(0).pen;
  const Vec2 bottomRight = layOutText("H", kPlain.right().bottom(), {200, 100}).glyphs.at(0).pen;
  EXPECT_NEAR(topLeft.x, -100, 0.01f);
  EXPECT_NEAR(bottomRight.x + service<Font>().advance('H') * kPlain.size, 100, 0.01f);
  EXPECT_NEAR(topLeft.y - bottomRight.y, 100 - kPlain.size, 0.01f);
}

TEST_F(TextTest, GlyphsStandOnTheBaselineWhateverTheirAccents) {
  for (const char32_t letter : std::u32string_view(U"HÉÅİЇЙ")) {
    const GlyphShape shape = service<Font>().rasterise(letter, 100, 0);
    EXPECT_NEAR(shape.offset.y + shape.size.y, 0, 1) << std::uint32_t(letter);
  }
  EXPECT_NEAR(service<Font>().rasterise('H', 100, 0).size.y, 100 * Font::kCapitalHeight, 1.5);
}

TEST_F(TextTest, ALanguageMergesItsFilesOverEnglish) {
  const std::filesystem::path root = world().options.dataDir;
  for (const auto& [file, text] : {std::pair{"en-US/map.toml", R"("Go. Now!" = "Go")"},
                                   {"en-US/shop.toml", R"(BUY = "Buy")"},
                                   {"de-DE/all.toml", R"(BUY = "Kaufen")"}}) {
    std::filesystem::create_directories((root / file).parent_path());
    std::ofstream(root / file) << text;
  }
  Translations texts(root);
  // The reference is kept across setLanguage to show that the English table still reads Buy after
  // German has been merged over it.
  const TextTable& english = texts.table();
  texts.setLanguage("de-DE");
  EXPECT_EQ(texts.table(), (TextTable{{"BUY", "Kaufen"}, {"Go. Now!", "Go"}}));
  EXPECT_EQ(english.at("BUY"), "Buy");
  EXPECT_EQ(texts.find("SELL"), nullptr);
}

TEST_F(TextTest, DecodesAndCapitalises) {
  // The cut-off sequence E2 88 becomes one replacement character and the z after it survives; the
  // lone 80 becomes another.
  EXPECT_EQ(decodeUtf8("aж∞\xE2\x88z\x80"), U"aж∞\uFFFDz\uFFFD");
  // One ß grows into two letters, and ÷ must stay as it is although it sits among the lower-case
  // letters of Latin-1. Passing true selects the Turkish rule, where i becomes İ.
  EXPECT_EQ(toCapitals(U"größe żółć їжґ ÷ ışık i", false), U"GRÖSSE ŻÓŁĆ ЇЖҐ ÷ IŞIK I");
  EXPECT_EQ(toCapitals(U"bitiş", true), U"BİTİŞ");
}

} // namespace
} // namespace rivet
