/*
 * Simulates a pool's surface as a row of springs and draws it. SpawnWater must run first: it fits
 * the columns between the walls and makes the meshes and one trigger for each segment. A
 * WaterDetector on such a trigger calls Splash, which gives the nearest column a velocity and
 * clears calm_. From then on onStep moves the columns, spreads the waves and redraws, until every
 * column is nearly at rest.
 */
#include "race/props/Water.h"

#include "app/Layers.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Particles.h"

namespace rivet {
namespace {

constexpr int kSpreadPasses = 8;
/// A pool whose every column is this near to rest costs nothing.
constexpr float kStill = 1e-3f;
constexpr float kSprayDepth = 0.35f;
/// The spray leans towards a point this high above the middle of the pool.
constexpr float kSprayAimHeight = 8;
constexpr float kSprayLinger = 0.3f;

/// A truck's markers are triggers, and must not count as more truck.
PhysicsBody* solidBodyOf(const Collider& collider) { return collider.isTrigger() ? nullptr : collider.body(); }

} // namespace

float Water::wallFrom(Vec2 point, float way) const {
  // Each ray covers half the width at most, so the two searches meet in the middle: by default the
  // left one runs from -10 to 0. With no wall in reach, the pool keeps its own edge.
  const auto hit = castRay(point, {way, 0}, _Width / 2, ~LayerMask(layers::kDefault));
  return hit ? hit->point.x : point.x;
}

float Water::GroundHeight(Vec2 point) const {
  const auto hit = castRay(point, {0, -1}, _Top + std::abs(_Bottom), layers::kGround);
  return hit ? hit->point.y : object().position().y + _Bottom;
}

void Water::SpawnWater() {
  const Vec2 origin = object().position();
  const float left = LeftPoint(origin + Vec2{_Left, _Top});
  const float right = RightPoint(origin + Vec2{_Left + _Width, _Top});
  SpawnWater(left, std::abs(right - left), origin.y + _Top, origin.y + _Bottom);
  Inited = true;
}

void Water::SpawnWater(float Left, float Width, float Top, float Bottom) {
  // The members are offsets from the object, while the parameters are places in the world. This
  // box, which slows bodies, covers the full rectangle even where the walls make the surface
  // narrower.
  object().add<BoxCollider>(Vec2{_Width, _Top - _Bottom}, Vec2{_Left + _Width / 2, (_Top + _Bottom) / 2}).setTrigger();
  Body = object().add<LineRenderer>();
  Body->inWorld = true;
  Body->color = mat;
  Body->sortingLayer = SortingLayer;
  Body->order = SortingOrder + 1;

  // A width of 20 at 5 segments to a unit gives 100 segments and 101 columns. The minimum of one
  // keeps the divisions below from dividing by zero.
  const float segments = std::max(std::nearbyint(Detalization * Width), 1.0f);
  baseheight = Top;
  bottom = Bottom;
  for (float i = 0; i <= segments; ++i) {
    xpositions.push_back(Left + Width * i / segments);
    bed_.push_back(GroundHeight({xpositions.back(), Top}));
  }
  ypositions.assign(xpositions.size(), Top);
  velocities.assign(xpositions.size(), 0);
  for (float i = 0; i < segments; ++i)
    addSegment(Left + (i + 0.5f) * Width / segments, Width / segments);
  UpdateMeshes();
}

void Water::addSegment(float centreX, float width) {
  Object& quad = watermesh->copy(object());
  // UpdateMeshes writes its points in world coordinates, so the copy has to lie at the origin.
  quad.setPosition({});
  quad.setActive(true);
  MeshRenderer& mesh = *quad.get<MeshRenderer>();
  mesh.sortingLayer = SortingLayer;
  mesh.order = SortingOrder;
  meshes.push_back(mesh);

  // This must be a direct child of the pool, since WaterDetector finds the water through its
  // parent.
  Object& trigger = object().addChild("Trigger");
  trigger.layer = object().layer;
  trigger.setPosition({centreX, object().position().y + (_Top + _Bottom) / 2});
  trigger.add<BoxCollider>(Vec2{width, _Top + std::abs(_Bottom)}).setTrigger();
  trigger.add<WaterDetector>().Density = Density;
}

void Water::onStep() {
  if (!Inited || calm_)
    return;
  calm_ = true;
  for (std::size_t i = 0; i < ypositions.size(); ++i) {
    const float rise = ypositions[i] - baseheight;
    calm_ = calm_ && std::abs(rise) + std::abs(velocities[i]) < kStill;
    // A column at rest that is given velocity 1 rises by 1 and keeps 0.96; in the next step the
    // spring pulls too, and leaves 0.9016, before any spreading.
    ypositions[i] += velocities[i];
    velocities[i] -= springconstant * rise + damping * velocities[i];
  }
  spreadWaves();
  UpdateMeshes();
}

void Water::spreadWaves() {
  for (int pass = 0; pass < kSpreadPasses; ++pass) {
    // Every flow of a pass is measured between the heights that the pass began with.
    float before = ypositions.front();
    for (std::size_t i = 1; i < ypositions.size(); ++i) {
      // Heights of 0, 1, 0 become 0.05, 0.9, 0.05 after one pass. What one column gains its
      // neighbour loses, so the total height is kept.
      const float flow = spread * (ypositions[i] - std::exchange(before, ypositions[i]));
      ypositions[i - 1] += flow;
      velocities[i - 1] += flow;
      ypositions[i] -= flow;
      velocities[i] -= flow;
    }
  }
}

void Water::UpdateMeshes() {
  const std::size_t last = meshes.size();
  const auto point = [this](std::size_t column, float y) {
    const float depth = inverseLerp(baseheight, bottom, y);
    return Mesh::Point{{xpositions[column], y}, {0.5f, 1 - depth}, lerpClamped(surfaceColor, deepColor, depth)};
  };
  // The body tapers to the surface at both ends.
  const auto floor = [&](std::size_t column) {
    // Elsewhere the bed is the lower edge. Where it rises above the water, the line and the quad's
    // top follow the bed, so no quad turns inside out.
    return column == 0 || column == last ? ypositions[column] : bed_[column];
  };

  Body->points.clear();
  for (std::size_t i = 0; i <= last; ++i)
    Body->points.emplace_back(xpositions[i], std::max(ypositions[i], floor(i)));
  for (std::size_t i = 0; i < last; ++i) {
    Mesh& quad = meshes[i]->editMesh();
    quad.clear();
    quad.addQuad(point(i, Body->points[i].y), point(i + 1, Body->points[i + 1].y), point(i + 1, floor(i + 1)),
                 point(i, floor(i)));
  }
}

void Water::Splash(float xpos, float velocity) {
  if (xpositions.empty() || xpos < xpositions.front() || xpos > xpositions.back())
    return;
  const float along = inverseLerp(xpositions.front(), xpositions.back(), xpos);
  // With 100 segments from -10 to 10, an x of 0.13 lies 0.5065 along and goes to column 51, at
  // 0.2.
  const auto column = std::size_t(std::nearbyint(along * float(meshes.size())));
  velocities[column] += velocity;
  calm_ = false;
  if (splash && world().time.now() >= nextSpray_)
    spray(column, velocity);
}

void Water::spray(std::size_t column, float velocity) {
  nextSpray_ = world().time.now() + sprayGap;
  // A velocity of 4 either way gives a lifetime of 0.78 seconds and a top speed of 21.
  const float lifetime = 0.5f + 0.07f * std::abs(velocity);
  const Vec2 from{xpositions[column], ypositions[column] - kSprayDepth};
  const Vec2 towards{xpositions[xpositions.size() / 2], baseheight + kSprayAimHeight};

  Object& copy = splash->copy(object());
  ParticleSettings& drops = copy.get<Particles>()->settings;
  drops.speed.high = 17 + 2 * std::sqrt(std::abs(velocity));
  drops.lifetime = {lifetime};
  copy.setPosition(from);
  // An angle is measured from the x axis but the drops fly along y, hence the 90 degrees less.
  copy.setAngle(angleOf(towards - from) - 90);
  copy.setActive(true);
  after(waitSeconds(lifetime + kSprayLinger), [spent = Handle<Object>(copy)] { spent->destroy(); });
}

void Water::onTriggerStay(Collider& other) {
  // Multiplying by the mass makes the slowing the same for light and heavy bodies; a body at rest
  // gets no force.
  if (PhysicsBody* body = solidBodyOf(other))
    body->addForce(-normalizedOrZero(body->velocity()) * body->mass() * Frequency);
}

void WaterDetector::onTriggerBegin(Collider& other) {
  // A falling body has a negative velocity, so it pushes the column down at first.
  if (const PhysicsBody* body = solidBodyOf(other))
    water().Splash(object().position().x, body->velocity().y / body->mass() / Density);
}

} // namespace rivet
