#include "debug/dialogs/ModalWindow.h"
#include "debug/panel/DebugConsole.h"
#include "engine/core/Catalogue.h"
#include "engine/ui/Kit.h"

namespace rivet::Velbrin::DebugModule {
namespace {

using namespace ui;

/// Just below the dialogs.
constexpr int kConsoleOrder = 990;
constexpr TextStyle kLogText{
    .size = 20, .outline = 0, .shadow = 0, .align = Align::Left, .verticalAlign = VerticalAlign::Top};
constexpr Vec2 kButtonSize{340, 44};
constexpr float kMargin = 28;
constexpr float kQuestionHeight = 40;

void buildConsole(Object& root) {
  root.add<Canvas>(kConsoleOrder);
  Image& sheet = image(root, "sheet", bottomBand(0, 320), {}, kDim.withAlpha(0.95f));
  sheet.blocksInput = true;
  image(sheet.object(), "edge", topBand(0, 3), {}, kAmber);
  const ScrollView& view = scrollArea(sheet.object(), "lines", stretch(16, 10, 16, 6), Axis::Vertical, 0);
  root.add<Console::DebugConsole>().text = view.content->add<Label>(kLogText);
}

/// Keeps the dialog's frame round its buttons, however many they are.
class FitToButtons final : public Component {
  // From the first frame it shows, before a press can land on it.
  void onEnable() override { onLateUpdate(); }
  void onLateUpdate() override {
    const Vec2 buttons = object().child("ButtonPanel")->get<Layout>()->measure({});
    object().get<Box>()->place = centre({0, -26}, buttons + Vec2{2 * kMargin, 2 * kMargin + kQuestionHeight});
  }
};

void buildDialog(Object& root) {
  root.add<Box>();
  root.add<FitToButtons>();
  // A press on the frame, its text or its margins belongs to the dialog, not to the background behind it.
  panel(root, "frame", stretch()).add<Control>();
  label(root, "QuestionText", topBand(kMargin - 6, kQuestionHeight), {}, kHeading.coloured(kGold));
  grid(root, "ButtonPanel", stretch(kMargin, kMargin + kQuestionHeight, kMargin, kMargin), 1, {10, 3});
}

void buildDialogButton(Object& root) {
  root.add<Box>(sized(kButtonSize));
  Label& caption = *button(root, "button", sized(kButtonSize), Tone::Blue, verbatim(" ")).label;
  caption.object().name = "Text";
  caption.style = kBody.sized(21);
}

const Registration registration([] {
  registerTemplate(Console::DebugConsole::kTemplate, buildConsole);
  registerTemplate(DebugWindows::ModalWindow::QuestionDialogPrefab, buildDialog);
  registerTemplate(DebugWindows::ModalWindow::ButtonPrefab, buildDialogButton);
});

} // namespace
} // namespace rivet::Velbrin::DebugModule
