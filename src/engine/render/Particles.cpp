/*
 * Simulates and draws short-lived sprites. Playing only sets the state; each step then moves and
 * ages the particles in flight, removes the dead, and gives off new ones until the duration is
 * over. Positions are in the object's coordinates when attached and in the world's otherwise, and
 * emitting, bounds and drawing must agree on which.
 */
#include "engine/render/Particles.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"

namespace rivet {
namespace {

// One source, begun from the world's seed, hands each component the seed of its own stream.
struct ParticleSeeds {
  Random source{world().options.seed};
};

Color colorAt(const std::vector<Color>& colors, float life) {
  if (colors.empty())
    return kWhite;
  // With three colours, a life of 0.25 gives place 0.5, half way from the first to the second. At
  // the last colour the next index is held back to stay in the list.
  const float place = life * float(colors.size() - 1);
  const auto from = std::size_t(place);
  return lerpClamped(colors[from], colors[std::min(from + 1, colors.size() - 1)], place - float(from));
}

} // namespace

Particles::Particles(ParticleSettings particleSettings) : settings(std::move(particleSettings)) {
  sortingLayer = SortingLayer::Particles;
}

void Particles::onCreate() {
  random_ = Random(service<ParticleSeeds>().source.next());
  findSprites();
}

void Particles::onEnable() {
  // The base class puts the renderer on the stage, and its counterpart in onDisable takes it off.
  Renderer::onEnable();
  if (playOnEnable)
    play();
}

void Particles::onDisable() {
  Renderer::onDisable();
  stop();
  clear();
}

void Particles::onUpdate() { advance(playbackSpeed * (realTime ? kFrameSeconds : world().time.delta())); }

void Particles::findSprites() {
  sprites_.clear();
  for (const std::string& name : settings.sprites)
    if (const Sprite* sprite = spriteNamed(name))
      sprites_.push_back(sprite);
}

void Particles::play() {
  findSprites();
  playing_ = true;
  // The burst waits for the next step, since an effect is often switched on first and put in its place after.
  burstDue_ = true;
  played_ = owed_ = 0;
}

void Particles::emit(int count) {
  // Attached particles start from a plain pose because bounds and draw apply the object's pose
  // later; applying it here too would count it twice.
  const Pose origin = settings.attached ? Pose{} : object().pose();
  for (int i = 0; i < count; ++i) {
    const Vec2 offset{pick({-0.5f, 0.5f}), pick({-0.5f, 0.5f})};
    // Only the sign of the scale is used, so a mirrored object mirrors the heading without
    // changing the speed.
    const Vec2 heading = direction(pick(settings.direction)) * glm::sign(origin.scale);
    particles_.push_back({.position = origin.toWorld(offset * settings.box),
                          .velocity = rotated(heading, origin.right) * pick(settings.speed),
                          .age = 0,
                          .lifetime = pick(settings.lifetime),
                          .size = pick(settings.size),
                          .angle = pick(settings.angle),
                          .spin = pick(settings.spin),
                          .sprite = random_.integer(0, int(sprites_.size()))});
  }
}

void Particles::advance(float seconds) {
  if (seconds <= 0 || !alive())
    return;
  for (Particle& particle : particles_) {
    particle.age += seconds;
    // Dividing, rather than subtracting a share, keeps a long step from turning the motion round:
    // without gravity, a drag of 1 over 0.5 seconds slows 3 to 2.
    particle.velocity = (particle.velocity + settings.gravity * seconds) / (1 + settings.drag * seconds);
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
  if (!playing_)
    return;

  // Comes after the movement above, so new particles are first drawn where they were given off.
  // The burst goes out even when the duration is 0, as playing ends only below.
  if (std::exchange(burstDue_, false))
    emit(settings.burst);
  // Carries the fraction to the next step: 10 a second in steps of 0.25 owes 2.5, gives off 2,
  // then 3. The clamp counts only what is left of the duration in the last step.
  owed_ += settings.rate * (settings.loop ? seconds : std::clamp(settings.duration - played_, 0.0f, seconds));
  emit(int(owed_));
  owed_ -= std::floor(owed_);
  played_ += seconds;
  playing_ = settings.loop || played_ < settings.duration;
}

Rect Particles::bounds() const {
  if (particles_.empty())
    return Rect::around(object().position(), {});
  Rect box = Rect::around(particles_.front().position, {});
  // A particle that shrinks is largest at its start, so a growth below 1 does not reduce the box.
  for (const Particle& particle : particles_)
    box = box.united(Rect::around(particle.position, Vec2(2 * particle.size * std::max(settings.growth, 1.0f))));
  return settings.attached ? toWorld(box) : box;
}

void Particles::draw(Batcher& batcher, const View& view) const {
  if (sprites_.empty())
    return;
  const View plane{view.area, settings.attached ? view.place(object().pose()) : view.toPixels};
  for (const Particle& particle : particles_) {
    const float life = particle.lifetime > 0 ? particle.age / particle.lifetime : 0;
    // With four sprites, a life of 0.6 shows index 2. The limit below also covers an index picked
    // before play looked up a shorter list.
    const std::size_t index = settings.animated ? std::size_t(life * float(sprites_.size())) : particle.sprite;
    const Sprite& sprite = *sprites_[std::min(index, sprites_.size() - 1)];
    // Dividing by the sprite's width makes the particle's size its width in units; the height
    // follows in proportion.
    const float scale = particle.size * std::lerp(1.0f, settings.growth, life) / sprite.size().x;
    const float angle = settings.alignToMotion ? angleOf(particle.velocity) : particle.angle;
    batcher.sprite(sprite, sprite.area(), plane.place({particle.position, angle, Vec2(scale), direction(angle)}),
                   colorAt(settings.colors, life) * color);
  }
}

} // namespace rivet
