/*
 * Answers questions about the interface by walking the same shown objects, spots and hit tests
 * that input uses. Screen pixels are converted at the edges of these functions, and the work
 * between is done in canvas units. Nothing is stored between calls, so each answer holds for the
 * moment it was asked.
 */
#include "engine/ui/Inspection.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Caption.h"
#include "engine/ui/Label.h"

#include <fmt/core.h>

namespace rivet::ui {
namespace {

// A label styled at 30 is reported once its text is laid out below 20.
constexpr float kLeastLegibleScale = 2.0f / 3;

/// Empty when there is none.
std::string problemOf(const Label& label, Vec2 size) {
  // The first match wins, so a label with several problems gives one line, with a missing
  // character ahead of any trouble with size.
  const TextLayout& layout = label.layoutIn(size);
  if (layout.missing != 0)
    return fmt::format("has U+{:04X}, which no font has", std::uint32_t(layout.missing));
  if (!layout.fits)
    return fmt::format("overflows its box of {:.0f} x {:.0f}", size.x, size.y);
  if (layout.breaksWord)
    return fmt::format("breaks a word over two lines in its box of {:.0f} x {:.0f}", size.x, size.y);
  if (layout.size < label.style.size * kLeastLegibleScale)
    return fmt::format("shrinks from {:.0f} to {:.0f} in its box of {:.0f} x {:.0f}", label.style.size, layout.size,
                       size.x, size.y);
  return {};
}

std::string textOn(const Object& object) {
  // A label that is not running is passed over, and the text then comes from a caption, if the
  // object has one.
  if (const Label* label = object.get<Label>(); label && label->running())
    return label->text();
  const Caption* caption = object.get<Caption>();
  return caption ? caption->text : "";
}

} // namespace

std::vector<VisibleWidget> visibleWidgets() {
  std::vector<VisibleWidget> widgets;
  forEachShown([&widgets](Object& object, const Spot& spot) {
    // What is scrolled out of its clip has no width or height left here, and is skipped.
    const Rect shown = spot.bounds().intersected(spot.clip);
    if (shown.size().x <= 0 || shown.size().y <= 0)
      return;
    const Control* control = object.get<Control>();
    widgets.push_back({.object = &object,
                       .text = textOn(object),
                       .pixels = toPixels(shown),
                       .takesPresses = control && control->running() && control->interactable() && spot.takesInput,
                       .isControl = control != nullptr});
  });
  return widgets;
}

Object* pressTarget(Vec2 pixel) {
  const Widget* widget = widgetAt(fromPixel(pixel));
  if (!widget)
    return nullptr;
  // The front widget may be just a picture inside a button, so the search climbs to the control
  // that would hear the press.
  const Control* control = controlAtOrAbove(&widget->object());
  return control ? &control->object() : &widget->object();
}

std::vector<std::string> labelProblems() {
  std::vector<std::string> problems;
  forEachShownWidget([&problems](const Widget& widget, const Spot& spot) {
    if (const auto* label = dynamic_cast<const Label*>(&widget))
      if (const std::string problem = problemOf(*label, spot.size); !problem.empty())
        problems.push_back(fmt::format("{}: \"{}\" {}", label->object().path(), label->text(), problem));
  });
  return problems;
}

} // namespace rivet::ui
