#include "playtest/Screen.h"

#include "app/GameManager.h"

#include <fmt/core.h>

namespace rivet::playtest {
namespace {

/// The last name of `path` is the object's own, and those before it are of ancestors, however far up.
bool isAt(const Object& object, std::string_view path) {
  const std::size_t slash = path.rfind('/');
  if (object.name != path.substr(slash + 1))
    return false;
  for (const Object* above = object.parent(); above && slash != path.npos; above = above->parent())
    if (isAt(*above, path.substr(0, slash)))
      return true;
  return slash == path.npos;
}

bool matches(const ui::VisibleWidget& widget, const Word& target) {
  if (target.quoted)
    return widget.text == target.text;
  return isAt(*widget.object, target.text);
}

/// A press on a label or an icon counts when it goes to the control that holds it, and one on a group when it goes
/// to a control inside.
bool takesPress(const ui::VisibleWidget& widget, const std::vector<ui::VisibleWidget>& all) {
  const Object* taker = ui::pressTarget(widget.pixels.centre());
  const auto control = std::ranges::find(all, taker, &ui::VisibleWidget::object);
  if (control == all.end() || !control->takesPresses)
    return false;
  return widget.isControl ? taker == widget.object : widget.object->isWithin(*taker) || taker->isWithin(*widget.object);
}

} // namespace

std::vector<ui::VisibleWidget> findVisible(const Word& target) {
  auto widgets = ui::visibleWidgets();
  std::erase_if(widgets, [&](const auto& widget) { return !matches(widget, target); });
  std::ranges::reverse(widgets);
  return widgets;
}

std::optional<Vec2> findPressPoint(const Word& target) {
  const auto all = ui::visibleWidgets();
  for (const auto& widget : all)
    if (matches(widget, target) && takesPress(widget, all))
      return widget.pixels.centre();
  return std::nullopt;
}

void tapTarget(Session& session, const Word& target) {
  if (const auto point = findPressPoint(target))
    return session.tap(*point);
  const auto visible = findVisible(target);
  if (visible.empty())
    throw Failure(target.text + " is not visible");
  const Object* taker = ui::pressTarget(visible.front().pixels.centre());
  throw Failure(taker && !visible.front().object->isWithin(*taker) ? taker->path() + " would take the press"
                                                                   : target.text + " takes no press now");
}

std::vector<std::string> textsOf(const Word& target) {
  const auto holders = findVisible(target);
  std::vector<std::string> texts;
  for (const auto& widget : ui::visibleWidgets())
    if (!widget.text.empty() &&
        std::ranges::any_of(holders, [&](const auto& holder) { return widget.object->isWithin(*holder.object); }))
      texts.push_back(widget.text);
  return texts;
}

std::vector<ui::VisibleWidget> pressableControls() {
  auto widgets = ui::visibleWidgets();
  std::erase_if(widgets, [](const auto& widget) {
    return !widget.takesPresses || ui::pressTarget(widget.pixels.centre()) != widget.object;
  });
  return widgets;
}

std::string describeScreen() {
  std::string lines;
  for (const auto& widget : ui::visibleWidgets()) {
    if (!widget.isControl && widget.text.empty())
      continue;
    const Rect& box = widget.pixels;
    lines += fmt::format("{} [{:.0f},{:.0f} {:.0f}x{:.0f}]", widget.object->path(), box.min.x, box.min.y, box.size().x,
                         box.size().y);
    if (widget.isControl)
      lines += !widget.takesPresses                             ? " (disabled)"
               : ui::pressTarget(box.centre()) != widget.object ? " (covered)"
                                                                : " (control)";
    lines += widget.text.empty() ? "\n" : fmt::format(" \"{}\"\n", widget.text);
  }
  return lines;
}

std::string gameStateName() { return std::string(stateName(GameManager::instance().currentState)); }

} // namespace rivet::playtest
