/*
 * Draws the developers' items, each in the same order of steps. An item is first placed with Page,
 * which opens the frame if it is the first and moves the cursor to the item's corner, so no ImGui
 * call may come before that. ImGui then tracks presses and typing under an id, while captions and
 * plates go straight into the window's draw list. Nothing about an item is kept here between
 * frames; the caller passes its place and text each time.
 */
#include "engine/immediate/Immediate.h"

#include "engine/core/World.h"
#include "engine/immediate/Page.h"
#include "engine/ui/Theme.h"

#include <fmt/core.h>
#include <imgui/imgui.h>

namespace rivet::immediate {
namespace {

constexpr Vec2 kPadding{6, 2};
constexpr std::size_t kLongestEntry = 32;

ImVec2 native(Vec2 v) { return {v.x, v.y}; }
ImU32 native(Color c) { return ImGui::ColorConvertFloat4ToU32({c.r, c.g, c.b, c.a}); }

// ImGui does not show what follows "##", so this serves as an id alone. Two items of the same kind
// at one corner would share it.
std::string idAt(const Rect& pixels) { return fmt::format("##{},{}", pixels.min.x, pixels.min.y); }

// Looks for a gap from the middle onwards, and before it only if there is none. "Next level" has
// its middle at 5 and its one gap at 4, so it becomes "Next " and "level". Text without a gap
// comes back unchanged.
std::string brokenNearMiddle(std::string text) {
  const std::size_t middle = text.size() / 2;
  std::size_t gap = text.find_first_of(" _", middle);
  if (gap == text.npos)
    gap = text.find_last_of(" _", middle);
  return gap == text.npos ? text : text.insert(gap + 1, "\n");
}

void drawCentred(const Rect& pixels, std::string text, float fontSize, Color color) {
  // The padding is taken off once in all, so text that fits keeps at least 3 pixels free at either
  // side and 1 above and below.
  const Vec2 room = pixels.size() - kPadding;
  const Page& page = service<Page>();
  const std::string twoLines = brokenNearMiddle(text);
  // Two lines are used only if they allow a larger font than one line does.
  if (page.fontFor(twoLines, fontSize, room)->FontSize > page.fontFor(text, fontSize, room)->FontSize)
    text = twoLines;
  const ImFont* font = page.fontFor(text, fontSize, room);
  // Half the height of all lines above the centre: two lines at size 20 start 20 pixels above it.
  float y = pixels.centre().y - font->FontSize * float(std::ranges::count(text, '\n') + 1) / 2;
  for (std::size_t begin = 0; begin <= text.size(); y += font->FontSize) {
    // On the last line find gives npos, and the huge length that results makes substr take the
    // rest. The step below then goes one past the end, which stops the loop.
    const std::string line = text.substr(begin, text.find('\n', begin) - begin);
    const float width = font->CalcTextSizeA(font->FontSize, FLT_MAX, 0, line.c_str()).x;
    ImGui::GetWindowDrawList()->AddText(font, font->FontSize, {pixels.centre().x - width / 2, y}, native(color),
                                        line.c_str());
    begin += line.size() + 1;
  }
}

void drawPlate(const Rect& pixels, Color edge) {
  ImDrawList& list = *ImGui::GetWindowDrawList();
  const float rounding = ImGui::GetStyle().FrameRounding;
  list.AddRectFilled(native(pixels.min), native(pixels.max), native(ui::kDim.withAlpha(0.85f)), rounding);
  list.AddRect(native(pixels.min), native(pixels.max), native(edge), rounding);
}

} // namespace

ButtonStyle& buttonStyle() { return service<ButtonStyle>(); }

// ImGui gets only the id, and the caption is drawn over the button, because ImGui would set it in
// the current font without fitting it. A fixed size changes the face, and with it the area that
// takes presses, but not the top left corner.
bool button(const Rect& pixels, const std::string& caption) {
  const Rect face{pixels.min, pixels.min + buttonStyle().fixedSize.value_or(pixels.size())};
  service<Page>().place(face, caption, Page::Kind::Control);
  const bool clicked = ImGui::Button(idAt(face).c_str(), native(face.size()));
  drawCentred(face, caption, buttonStyle().fontSize, kWhite);
  return clicked;
}

bool repeatButton(const Rect& pixels, const std::string& caption) {
  button(pixels, caption);
  // Refers to the last item submitted, which is still the button: its caption went to the draw
  // list and made no item.
  return ImGui::IsItemActive();
}

void label(const Rect& pixels, const std::string& text, float fontSize, Color color) {
  service<Page>().place(pixels, text, Page::Kind::Text);
  drawCentred(pixels, text, fontSize, color);
}

void box(const Rect& pixels) {
  service<Page>().place(pixels, {}, Page::Kind::Control);
  drawPlate(pixels, ui::kPale.withAlpha(0.4f));
}

// The id is a number and not the corner, since the corner changes during a drag and ImGui would
// lose hold of the item. The caller must pass the returned rectangle in again next frame, or the
// plate springs back. The size is raised to at least 1 because ImGui refuses an empty button.
Rect window(int id, const Rect& pixels, Color tint, bool draggable) {
  service<Page>().place(pixels, {}, Page::Kind::Control);
  ImGui::InvisibleButton(fmt::format("window {}", id).c_str(), native(glm::max(pixels.size(), 1.0f)));
  Vec2 corner = pixels.min;
  if (draggable && ImGui::IsItemActive())
    corner += Vec2{ImGui::GetIO().MouseDelta.x, ImGui::GetIO().MouseDelta.y};
  // A plate 300 wide on a screen of 1280 gets no further right than 980. The limit of 0 is applied
  // last, so one larger than the screen stays at the top left.
  corner = glm::max(glm::min(corner, Vec2(world().screenSize) - pixels.size()), 0.0f);
  const Rect moved{corner, corner + pixels.size()};
  drawPlate(moved, tint);
  return moved;
}

void field(const Rect& pixels, std::string& text) {
  service<Page>().place(pixels, text, Page::Kind::Control);
  // One byte more than the longest entry, all zero, so the copied text is always terminated. Only
  // the first 32 bytes can be edited, and `text` is written only when ImGui reports a change.
  std::array<char, kLongestEntry + 1> entry{};
  text.copy(entry.data(), kLongestEntry);
  ImGui::PushFont(service<Page>().fontFor(text, pixels.size().y - 2 * kPadding.y, pixels.size()));
  ImGui::SetNextItemWidth(pixels.size().x);
  if (ImGui::InputText(idAt(pixels).c_str(), entry.data(), entry.size(), ImGuiInputTextFlags_AutoSelectAll))
    text = entry.data();
  ImGui::PopFont();
}

} // namespace rivet::immediate
