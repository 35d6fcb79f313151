/*
 * Text changes take effect at once, but the measuring waits for the late update, which resizes the
 * content only when the text was marked as changed or the screen's width differs from last time.
 */
#include "debug/panel/DebugConsole.h"

#include "engine/ui/Kit.h"

namespace rivet::Velbrin::DebugModule::Console {
namespace {

constexpr float kUnlimitedHeight = 1e6f;

} // namespace

void DebugConsole::AddText(const std::string& more) {
  text->setText('\n' + text->text() + more);
  UpdateSize();
}

void DebugConsole::ClearText() {
  text->setText({});
  UpdateSize();
}

void DebugConsole::Toggle() { object().setActive(!object().active()); }

void DebugConsole::onStart() { object().makeLasting(); }

void DebugConsole::onLateUpdate() {
  if (resized_ && _fixedSizeX == ui::screenSize().x)
    return;
  resized_ = true;
  _fixedSizeX = ui::screenSize().x;
  auto& view = *text->object().findInParents<ui::ScrollView>();
  // Decided before the content gets its new height, because that moves the end of the range. The 1
  // is slack for an offset that is almost at the end.
  const bool atNewest = view.offset() >= view.range() - 1;
  const float width = ui::spotOf(text->object()).size.x;
  const float height = layOutText(text->text(), text->style, {width, kUnlimitedHeight}).extent.y;
  text->object().get<ui::Box>()->place = ui::topBand(0, std::ceil(height + text->style.size));
  if (atNewest)
    view.setOffset(view.range());
}

} // namespace rivet::Velbrin::DebugModule::Console
