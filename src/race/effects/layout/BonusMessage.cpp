/*
 * Registers the BonusMessage template, a box with a label and a clip that animates the root's
 * scale, angle and position along with the label's colour.
 */
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Catalogue.h"
#include "engine/ui/Label.h"

namespace rivet {
namespace {

constexpr Color kGold = Color::hex(0xffd83c);
constexpr TextStyle kStyle{.size = 68, .capitals = true};

/// Slams in, holds, and floats away, in the 1.1 seconds for which the display shows a message.
Clip messageClip(Object& root, ui::Label& label) {
  // The key times match those of the scale below: gold is reached as the slam ends at 0.25, and
  // the fade runs with the shrinking from 0.85 to 1.1.
  const Curve<Color> color{{0, kWhite}, {0.25f, kGold}, {0.85f, kGold}, {1.1f, kGold.withAlpha(0)}};
  Clip clip;
  clip.scale(root, {{0, 0.2f}, {0.25f, 1, Ease::OutBack}, {0.85f, 1.06f, Ease::Linear}, {1.1f, 0.7f, Ease::In}});
  clip.angle(root, {{0, -16}, {0.25f, 4, Ease::OutBack}});
  clip.position(root, {{0.8f, {0, 0}}, {1.1f, {0, 60}, Ease::In}});
  clip.track(label, color, &ui::Label::setColor);
  return clip;
}

void buildBonusMessage(Object& root) {
  root.add<ui::Box>(ui::sized({760, 100}));
  auto& label = root.add<ui::Label>(kStyle);
  root.add<ClipPlayer>(Clock::Game).addClip("BonusMessageAnim", messageClip(root, label));
}

const Registration registration([] { registerTemplate("BonusMessage", buildBonusMessage); });

} // namespace
} // namespace rivet
