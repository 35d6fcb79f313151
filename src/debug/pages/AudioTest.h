#pragma once

#include "engine/core/Component.h"

namespace rivet {

/// Buttons that play, pause and stop effects and music.
class AudioPage : public Component {
public:
  std::vector<std::string> fileNames;
  /// The effect that the first button started; empty for none.
  std::string id;

protected:
  /// Needs at least one name.
  void showButtons();
  const std::string& randomName() const;

private:
  virtual const std::string& musicName() const = 0;
};

/// Put the names to try in place of these, or set them in the scene.
class AudioTest final : public AudioPage {
public:
  std::string backGroundName;

private:
  void onStart() override;
  void onUpdate() override { showButtons(); }
  const std::string& musicName() const override { return backGroundName; }
};

} // namespace rivet
