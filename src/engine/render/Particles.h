#pragma once

#include "engine/core/Random.h"
#include "engine/render/Renderer.h"

namespace rivet {

struct Sprite;

/// A value picked anew for each particle.
struct Spread {
  float low = 0;
  float high = low;
};

struct ParticleSettings {
  /// Each particle takes one of these; with `animated` it shows them all in turn.
  std::vector<std::string> sprites;
  bool animated = false;

  /// Given off at once, and then each second for `duration` seconds, or for ever when it loops.
  int burst = 0;
  float rate = 0;
  float duration = 0;
  bool loop = false;

  /// They start within this box round the object, heading for `direction` (degrees, turned with the object).
  Vec2 box{};
  Spread direction{0, 360};
  Spread speed{};
  Spread lifetime{1};
  /// The width, in units.
  Spread size{1};
  Spread angle{};
  Spread spin{};
  /// Points each along its way, in place of `angle` and `spin`.
  bool alignToMotion = false;

  Vec2 gravity{};
  /// The share of its speed that a particle loses each second.
  float drag = 0;
  /// Its size at the end, over that at the start.
  float growth = 1;
  /// Passed through at even steps over its life.
  std::vector<Color> colors{kWhite, kWhite, kClear};
  /// Whether they move with the object, or stay behind in the world.
  bool attached = false;
};

/// Gives off sprites. It has a random stream of its own, so effects never change the course of a race.
class Particles : public Renderer {
public:
  /// Changes apply to the particles given off from then on; the sprites are looked up by `play`.
  ParticleSettings settings;
  /// Plays from the start each time it is switched on.
  bool playOnEnable = true;
  /// Moves on under a pause too.
  bool realTime = false;
  float playbackSpeed = 1;

  explicit Particles(ParticleSettings particleSettings = {});

  /// Begins giving off from the start. Those in flight stay.
  void play();
  /// Gives off no more. Those in flight live out their time.
  void stop() { playing_ = false; }
  void clear() { particles_.clear(); }
  void emit(int count);
  /// Moves it on by hand, besides the frame's own step.
  void advance(float seconds);

  bool playing() const { return playing_; }
  /// Playing, or with particles in flight.
  bool alive() const { return playing_ || !particles_.empty(); }
  std::size_t count() const { return particles_.size(); }

  Rect bounds() const override;
  void draw(Batcher& batcher, const View& view) const override;

private:
  struct Particle {
    Vec2 position, velocity;
    float age, lifetime, size, angle, spin;
    int sprite;
  };

  void onCreate() override;
  void onEnable() override;
  void onDisable() override;
  void onUpdate() override;
  void findSprites();
  float pick(Spread spread) { return random_.between(spread.low, spread.high); }

  std::vector<Particle> particles_;
  std::vector<const Sprite*> sprites_;
  Random random_{0};
  bool playing_ = false;
  bool burstDue_ = false;
  float played_ = 0;
  float owed_ = 0;
};

} // namespace rivet
