/*
 * Bakes sounds described in TOML and checks the decoded samples, the index and the error messages.
 * The tests put descriptions and scores into the content folder and bake; they then decode a baked
 * file with heard(), compare its bytes with those of another bake, or look for a message in
 * bakeError().
 */
#include "bake/BakeTest.h"
#include "bake/sound/Studio.h"

namespace rivet::bake {
namespace {

using testing::HasSubstr;

class SoundTest : public BakeTest {
protected:
  Samples heard(const std::string& file, size_t channels = 1) const {
    return Studio(channels).decode(readFile(data / file), fs::path(file).extension());
  }
};

TEST_F(SoundTest, AnEffectIsLevelledFadedAndListed) {
  put("sound/s.toml", "sound.beep = { loudness = -20, overlap = 0.1, layers = [{ synth = '4 sine 997 0 25' }] }\n"
                      "sound.din = { loudness = 0, layers = [{ synth = '1 whitenoise' }] }");
  bake();
  const Samples beep = heard("sound/beep.wav");
  // By the loudness standard, this tone on two speakers measures its own peak level.
  EXPECT_NEAR(beep.peak(), fromDecibels(-20), 0.002);
  EXPECT_EQ(beep.values.front(), 0);
  EXPECT_EQ(beep.values.back(), 0);
  // Full loudness is asked of noise here, yet its peaks must stay below full scale.
  EXPECT_LT(heard("sound/din.wav").peak(), 0.9);

  std::string file;
  double seconds = 0;
  indexed("sound/index.tsv", "beep") >> file >> seconds;
  // Four seconds of tone less the overlap of 0.1.
  EXPECT_NEAR(seconds, 3.9, 0.001);
  EXPECT_THAT(readFile(data / "config/audio.xml"),
              testing::ContainsRegex("<fileName>beep</fileName>\\s*<fullPath>sound/</fullPath>"));
}

TEST_F(SoundTest, ALoopHasItsExactLengthAndItsTailAtItsStart) {
  // At 120 beats a minute a bar lasts 2 seconds. The note starts at 1.5 and is tied over the bar
  // line to 2.5, so a loop of 2 seconds has to bring its last half second round to the start,
  // which is otherwise a rest.
  put("music/m.abc", "X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n%%MIDI program 19\nz3 C- | C z3 |\n");
  put("music/m.toml", "sound.tune = { loop = 2, layers = [{ score = 'm.abc' }] }");
  bake();
  Samples tune = heard("music/tune.ogg", 2);
  EXPECT_EQ(tune.frames(), 2u * kSampleRate);
  tune.values.resize(1000);
  EXPECT_GT(tune.peak(), 0.02);
}

TEST_F(SoundTest, IsRepeatableAndFollowsAChangedPart) {
  put("sound/s.toml", "sound.rain.layers = [{ part = 'drop', scatter = { count = 5, seconds = 1, octaves = 1 } }]");
  put("sound/p.toml", "part.drop.layers = [{ synth = '0.1 pinknoise' }]");
  bake();
  const std::string first = readFile(data / "sound/rain.wav");
  // A data folder and cache of its own make this bake start from nothing, so equal bytes mean that
  // the scatter is not left to chance.
  bakeAll(content, data / "again", Cache(data / "other cache"));
  EXPECT_TRUE(readFile(data / "again/sound/rain.wav") == first);

  put("sound/p.toml", "part.drop.layers = [{ synth = '0.1 brownnoise' }]");
  bake();
  EXPECT_FALSE(readFile(data / "sound/rain.wav") == first);
}

TEST_F(SoundTest, FaultsNameTheirFileAndLine) {
  put("sound/short.abc", "X:1\nM:4/4\nL:1/4\nK:C\nCDEF | CDE | CDEF |\n");
  const std::string echo = "part.echo.layers = [{ part = 'echo' }]";
  const struct {
    std::string parts, layer, message;
  } cases[] = {
      {"", "part = 'gong'", "s.toml:3: unknown part 'gong'"},
      {echo, "part = 'echo'", "p.toml:1: the part 'echo' contains itself"},
      // A part that no sound uses is read all the same.
      {echo, "synth = '1 sine'", "p.toml:1: the part 'echo' contains itself"},
      {"part.idle.layers = [{ synth = '1 sine', gian = 1 }]", "synth = '1 sine'",
       "p.toml:1: gian: no such key; did you mean gain?"},
      {"", "gain = 1", "s.toml:3: a layer needs exactly one of"},
      {"", "synth = '1 sine', effects = 'wobble'", "s.toml:3: sox failed"},
      {"", "synth = '1 sine', effects = 'vol 0'", "s.toml:3: this layer is silent"},
      {"", "synth = '1 sine', speed = [0]", "s.toml:3: a speed must be above 0"},
      {"", "score = 'short.abc'", "s.toml:3: abc2midi"},
      {"", "synth = '1 sine', decya = 2", "s.toml:3: decya: no such key; did you mean decay?"},
      {"", "synth = '1 sine', scatter = { cuont = 2 }", "s.toml:3: cuont: no such key; did you mean count?"},
  };
  for (const auto& [parts, layer, message] : cases) {
    // Written for each case, even when empty, so that no part is left from the case before.
    put("sound/p.toml", parts);
    put("sound/s.toml", "[sound.s]\nlayers = [\n{ " + layer + " }]");
    EXPECT_THAT(bakeError(), HasSubstr(message)) << layer;
  }
}

} // namespace
} // namespace rivet::bake
