/*
 * Writes small translation tables into the test's data folder and checks the problems reported for
 * them, then checks which plural form a count selects. The en-US table is the reference for the
 * others, so it has to be written before the cases run.
 */
#include "engine/text/TextCheck.h"

#include "engine/text/CountedText.h"
#include "engine/text/Translations.h"
#include "support/WorldTest.h"

#include <fstream>

namespace rivet {
namespace {

class TextTablesTest : public WorldTest {
protected:
  std::string root() const { return world().options.dataDir; }

  void write(const std::string& language, std::string_view table) const {
    const std::filesystem::path folder = world().options.dataDir / language;
    std::filesystem::create_directories(folder);
    // The temporary stream truncates the old file and closes at the end of the statement, so a
    // later case for the same language replaces the earlier table before it is checked.
    std::ofstream(folder / "texts.toml") << table;
  }
};

TEST_F(TextTablesTest, TheCheckNamesEachKindOfFault) {
  std::ofstream(world().options.dataDir / "kept-in-english.toml") << "languages = ['ja-JP']\nnames = ['OK']";
  write("en-US", "place = '*, level **'\nflips = 'A flip|* flips'\nok = 'OK'");
  // One star and two stars are different placeholders: '** in *' may swap them, but '*, *' has
  // lost one. An en-GB table may leave keys out, while a de-DE table may not.
  const struct {
    std::string language, table, problem;
  } cases[] = {
      {"de-DE", "place = '** in *'\nflips = 'Ein Salto|* Saltos'\nok = 'OK'", ""},
      {"ja-JP", "place = '* **'\nflips = '*回'\nok = 'OK'", ""},
      {"ja-JP", "place = '*, level **'\nflips = '*回'\nok = 'OK'",
       "\"place\" is the English text; translate it, or list it in kept-in-english.toml if it is a name"},
      {"en-GB", "place = '*, stage **'", ""},
      {"de-DE", "place = '*, **'\nok = 'OK'", "\"flips\" is missing"},
      {"de-DE", "place = '*, *'\nflips = '*'\nok = 'OK'",
       "\"place\" does not have the placeholders of the English text"},
      {"de-DE", "place = '*, **'\nflips = '*|Saltos'\nok = 'OK'",
       "\"flips\" does not have the placeholders of the English text"},
      {"ru-RU", "place = '*, **'\nflips = '*|*'\nok = 'OK'", "\"flips\" has the wrong number of plural forms"},
      {"en-GB", "\nflops = '*'", "en-GB/texts.toml:2: flops: no such English key; did you mean flips?"},
      {"en-GB", "flips = '* 🚚'", "\"flips\" has U+1F69A, which no font has"},
  };
  for (const auto& [language, table, problem] : cases) {
    write(language, table);
    if (problem.empty())
      EXPECT_THAT(textProblems(root(), language), testing::IsEmpty()) << table;
    else
      EXPECT_THAT(textProblems(root(), language), testing::ElementsAre(testing::EndsWith(problem))) << table;
  }
}

TEST_F(TextTablesTest, ACountTakesTheFormThatItsLanguageGivesIt) {
  // The last digit alone does not decide. Russian 21 takes the singular form but 112 takes the
  // "many" form, as 11 to 14 do; Polish 21 takes "many" while 22 takes "few".
  const struct {
    std::string language;
    int count;
    std::string text;
  } cases[] = {{"en-US", 1, "Win a race"},          {"en-US", 21, "Win 21 races"},
               {"ru-RU", 21, "Выиграй 21 гонку"},   {"ru-RU", 3, "Выиграй 3 гонки"},
               {"ru-RU", 112, "Выиграй 112 гонок"}, {"pl-PL", 21, "Wygraj 21 wyścigów"},
               {"pl-PL", 22, "Wygraj 22 wyścigi"},  {"tr-TR", 5, "5 yarış kazan"}};
  for (const auto& [language, count, text] : cases) {
    translations().setLanguage(language);
    EXPECT_EQ(translateCount("WIN THE RACE * TIMES", count), text);
  }
}

} // namespace
} // namespace rivet
