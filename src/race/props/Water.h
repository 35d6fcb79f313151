#pragma once

#include "engine/core/Object.h"
#include "engine/physics/Contact.h"
#include "engine/render/Renderer.h"

namespace rivet {

class LineRenderer;
class MeshRenderer;

/// A pool: a row of columns that move as damped springs and pass waves on. Whatever enters a column makes it
/// splash, and whatever is in the pool is slowed.
class Water : public Component, public ContactListener {
public:
  static constexpr float springconstant = 0.02f;
  static constexpr float damping = 0.04f;
  static constexpr float spread = 0.05f;

  // Both are copied, so they must have been made by builders, and be switched off.
  /// Particles that fly along their object's y axis.
  Handle<Object> splash;
  /// Carries a MeshRenderer.
  Handle<Object> watermesh;
  /// Of the surface line.
  Color mat;
  Color surfaceColor;
  Color deepColor;
  /// Segments to a unit.
  float Detalization = 5;
  rivet::SortingLayer SortingLayer = rivet::SortingLayer::Forward;
  int SortingOrder = 10;
  // The rectangle that it may fill, from its object.
  float _Left = -10;
  float _Width = 20;
  float _Top = 0;
  float _Bottom = -3;
  /// The deceleration of a body, for each of its colliders in the water.
  float Frequency = 10;
  /// The larger, the smaller the waves.
  float Density = 100;
  /// The least seconds between two sprays. A truck enters hundreds of columns a second.
  float sprayGap = 0;

  // By column, in the world.
  std::vector<float> xpositions;
  std::vector<float> ypositions;
  std::vector<float> velocities;
  float baseheight = 0;
  bool Inited = false;

  /// Fits the surface between the basin's walls.
  void SpawnWater();
  void SpawnWater(float Left, float Width, float Top, float Bottom);
  void Splash(float xpos, float velocity);
  void UpdateMeshes();

  // The first wall to the right and to the left of a point, and the bed below it.
  float LeftPoint(Vec2 point) const { return wallFrom(point, 1); }
  float RightPoint(Vec2 point) const { return wallFrom(point, -1); }
  float GroundHeight(Vec2 point) const;

private:
  void onStart() override { SpawnWater(); }
  void onStep() override;
  void onTriggerStay(Collider& other) override;
  float wallFrom(Vec2 point, float way) const;
  void addSegment(float centreX, float width);
  void spreadWaves();
  void spray(std::size_t column, float velocity);

  Handle<LineRenderer> Body;
  std::vector<Handle<MeshRenderer>> meshes;
  /// The ground under each column, which never moves.
  std::vector<float> bed_;
  float bottom = 0;
  bool calm_ = true;
  double nextSpray_ = 0;
};

/// On the trigger of each of a pool's segments.
class WaterDetector : public Component, public ContactListener {
public:
  float Density = 100;

  Water& water() const { return *object().parent()->get<Water>(); }

private:
  void onTriggerBegin(Collider& other) override;
};

} // namespace rivet
