#pragma once

#include "engine/core/Handle.h"

#include <span>
#include <string_view>
#include <vector>

namespace rivet {
class Object;
class SpriteRenderer;
enum class SortingLayer;
} // namespace rivet

/// The parts that the skins share. Each does nothing where its template gave it no sprite.
namespace rivet::skin {

constexpr int kNoColor = -1;

struct Wheels {
  std::vector<Handle<SpriteRenderer>> WheelsSprites;
  void SetSprite(int type);
};

struct Turbo {
  Handle<SpriteRenderer> TurboSprite;
  void SetSprite(int level);
};

struct Absorses {
  Handle<SpriteRenderer> AbsorsesSprites;
  void SetSprite(int type);
};

struct EngineSkin {
  /// One for each level; only that of the level is drawn.
  std::vector<Handle<SpriteRenderer>> EngineSprites;
  void SetSprite(int level);
};

struct Tuning {
  /// One for each ram slot.
  std::vector<Handle<SpriteRenderer>> TuningSprites;
  /// A slot whose value is below 0 is empty.
  void SetSprite(std::span<const int> values);
  void CheckBodyDetail(std::size_t slot, int value);
};

struct Rocket {
  /// Gives a fired rocket its picture.
  static void SetSprite(std::string_view name, SpriteRenderer* rocket);
};

/// What is done to a whole truck.
struct Rendering {
  /// Makes it a half-transparent picture, behind the other trucks, that nothing touches and only code moves.
  static void GhostAlpha(Object* root);
  /// Shows the wheel's blur stage, if that is drawn.
  static void ChangeDefoultSprite(SpriteRenderer* wheel, int blur);
  static void SetSortingLayer(Object& root, SortingLayer layer);
  static void SetLayerDepth(Object& root, int offset);
};

/// A player truck's ghost is placed by its record alone, so it also loses its own body.
struct PlayerRendering : Rendering {
  static void GhostAlpha(Object* root);
};

void enableCollider(Object& part);

} // namespace rivet::skin
