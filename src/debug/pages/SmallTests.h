#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Fwd.h"

namespace rivet {

class DataNode;

/// Makes its object's line wave like a banner that is held at its first point.
class Orlentz_banerWave_test final : public Component {
public:
  float speed = 5;
  float amplitude = 0.2f;
  float frequency = 0.8f;
  float pointOffset = 0.5f;

private:
  void onUpdate() override;
};

/// Stores the next language each time its scene is loaded.
class TestLocalization final : public Component {
public:
  Handle<ui::Label> t;

  void OnNext();

private:
  void onCreate() override;
};

/// The languages to try.
struct TestLocalizationScript {
  static constexpr std::string_view kAssetName = "TestLocalizationScript";

  struct Language {
    std::string Code;
    bool isActive = false;
  };

  std::vector<Language> Languages;

  void read(const DataNode& file);
};

/// Chooses a truck without saving, so that a scene can be tried with any.
class TestCarNumber final : public Component {
public:
  int NumberCar = 0;

private:
  void onEnable() override;
};

/// What test pages share.
class TestScript : public Component {
public:
  /// The `index`th of a column of wide buttons. Call it in every frame; true when it is pressed.
  static bool Button(const std::string& label, int index);
  static void Assert(bool condition, const std::string& message, const Component* context = nullptr);
};

} // namespace rivet
