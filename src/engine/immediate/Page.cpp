/*
 * Joins Dear ImGui to the engine. The first item placed in a frame opens the library's frame with
 * the pointer and keys as they then stand; the DebugPages system closes it, copies its triangles
 * for the overlay to draw, and lays an engine control over each item. Those controls hand presses
 * back through `follow`. A press therefore meets the controls laid out at the latest close, so an
 * item can be pressed only once it has been shown.
 */
#include "engine/immediate/Page.h"

#include "engine/core/Content.h"
#include "engine/core/Scenes.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Caption.h"
#include "engine/ui/Theme.h"

#include <imgui/imgui.h>

#include <bit>
#include <cstring>

namespace rivet::immediate {
namespace {

constexpr int kOrder = 10000;
// Must stay in rising order: `fontFor` keeps the last size that fits and falls back on the first.
constexpr float kFontSizes[] = {12, 14, 16, 18, 20, 24, 28, 32, 40, 48};
/// The keys from 1 onwards lie in this order.
constexpr std::string_view kDigits = "1234567890";
// Counting on from here, '1' is key 30 and '0', the tenth digit, is key 39.
constexpr int kKeyOne = 30;
constexpr int kKeyBackspace = 42;

// A drag counts as down just as a press does, so the page keeps getting the finger's new position
// until it is let go.
class StandIn final : public ui::Control {
  void pressed(const ui::Pointer& pointer) override { service<Page>().follow(pointer, true); }
  void dragged(const ui::Pointer& pointer) override { service<Page>().follow(pointer, true); }
  void released(const ui::Pointer& pointer) override { service<Page>().follow(pointer, false); }
};

// `showStandIns` uses all three parts without checking that they are there.
void buildStandIn(Object& object) {
  object.add<ui::Box>();
  object.add<ui::Caption>();
  object.add<StandIn>();
}

void applyTheme(ImGuiStyle& style) {
  const auto paint = [&style](ImGuiCol part, Color c) { style.Colors[part] = {c.r, c.g, c.b, c.a}; };
  paint(ImGuiCol_Button, Color::hex(0x35496e));
  paint(ImGuiCol_ButtonHovered, Color::hex(0x35496e));
  paint(ImGuiCol_ButtonActive, Color::hex(0x2b86c8));
  paint(ImGuiCol_FrameBg, ui::kInk);
  paint(ImGuiCol_Border, ui::kPale.withAlpha(0.6f));
  style.FrameRounding = 5;
  style.FrameBorderSize = 1;
  style.FramePadding = {3, 2};
  style.WindowPadding = {0, 0};
  style.WindowBorderSize = 0;
  style.AntiAliasedLinesUseTex = false;
}

// Must run before NewFrame, which reads these fields. Digits are sent once, in the frame in which
// the key goes down; backspace is given as held, and ImGui works out the press and its repeats
// itself.
void passKeys(ImGuiIO& io) {
  for (std::size_t i = 0; i < kDigits.size(); ++i)
    if (input().pressed(Key(kKeyOne + i)))
      io.AddInputCharacter(kDigits[i]);
  io.KeysDown[kKeyBackspace] = input().held(Key(kKeyBackspace));
}

} // namespace

Page::Page() : context_(ImGui::CreateContext()) {
  ImGuiIO& io = ImGui::GetIO();
  // Without a file name ImGui neither reads nor writes a settings file.
  io.IniFilename = nullptr;
  io.DeltaTime = kFrameSeconds;
  io.KeyMap[ImGuiKey_Backspace] = kKeyBackspace;
  applyTheme(ImGui::GetStyle());
  // The fonts have to be built before the first NewFrame, and the overlay below needs the texture
  // made here.
  loadFonts();
  standIns_ = scenes().lasting().addChild("_page").add<ui::Canvas>(kOrder).object();
  world().system(System::DebugPages).add(this, &Page::close);
  addOverlay(this, kOrder, [this](Batcher& batcher) {
    if (!indices_.empty())
      batcher.triangles(&*glyphs_, vertices_, indices_);
  });
}

Page::~Page() { ImGui::DestroyContext(context_); }

void Page::loadFonts() {
  ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
  std::string file = readContent("fonts/main.ttf");
  ImFontConfig config;
  // All sizes read the same bytes, which belong to `file`, so the atlas must not free them. They
  // are gone when this method returns, so the atlas must be built before then and not built again
  // later.
  config.FontDataOwnedByAtlas = false;
  config.OversampleH = 1;
  config.PixelSnapH = true;
  for (const float size : kFontSizes)
    atlas.AddFontFromMemoryTTF(file.data(), int(file.size()), size, &config);

  unsigned char* texels = nullptr;
  IVec2 size;
  // This call builds the atlas. The texels stay the atlas's own, so they are copied before
  // ClearTexData frees them.
  atlas.GetTexDataAsRGBA32(&texels, &size.x, &size.y);
  Bitmap bitmap(size);
  std::memcpy(static_cast<void*>(bitmap.pixels.data()), texels, bitmap.pixels.size() * sizeof(Pixel));
  glyphs_.emplace(std::move(bitmap));
  atlas.ClearTexData();
}

ImFont* Page::fontFor(const std::string& text, float size, Vec2 room) const {
  const auto& fonts = ImGui::GetIO().Fonts->Fonts;
  ImFont* best = fonts.front();
  for (ImFont* font : fonts) {
    const ImVec2 extent = font->CalcTextSizeA(font->FontSize, FLT_MAX, 0, text.c_str());
    // The height counts every line of the text. With a `size` of 20, the fonts from 24 up are
    // ruled out even if there is room for them.
    if (font->FontSize <= size && extent.x <= room.x && extent.y <= room.y)
      best = font;
  }
  return best;
}

// While no finger is followed, any may start; after that, others are ignored until it is let go. A
// cancelled pointer loses its position, so ImGui sees the button released away from every item and
// reports no click.
void Page::follow(const ui::Pointer& pointer, bool down) {
  if (finger_.value_or(pointer.id) != pointer.id)
    return;
  finger_ = down ? std::optional(pointer.id) : std::nullopt;
  pointer_ = pointer.cancelled ? std::nullopt : std::optional(ui::toPixel(pointer.position));
}

void Page::place(const Rect& pixels, const std::string& caption, Kind kind) {
  // An empty list also means that ImGui's frame is not open yet, so this check has to come before
  // the item is added.
  if (items_.empty())
    open();
  items_.push_back({pixels, caption, kind});
  ImGui::SetCursorScreenPos({std::floor(pixels.min.x), std::floor(pixels.min.y)});
}

void Page::open() {
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = {float(world().screenSize.x), float(world().screenSize.y)};
  // ImGui takes -FLT_MAX as no mouse at all, so nothing is hovered while there is no pointer.
  io.MousePos = pointer_ ? ImVec2(pointer_->x, pointer_->y) : ImVec2(-FLT_MAX, -FLT_MAX);
  io.MouseDown[ImGuiMouseButton_Left] = finger_.has_value();
  passKeys(io);
  ImGui::NewFrame();
  ImGui::SetNextWindowPos({0, 0});
  ImGui::SetNextWindowSize(io.DisplaySize);
  ImGui::Begin("page", nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove);
}

void Page::close() {
  vertices_.clear();
  indices_.clear();
  if (!items_.empty()) {
    ImGui::End();
    ImGui::Render();
    keepTriangles();
  }
  showStandIns();
  items_.clear();
  // The position outlasts the finger until here, because ImGui counts a click only if the release
  // is seen over the item.
  if (!finger_)
    pointer_.reset();
}

// Each list counts its indices from its own first corner, so they are moved up by the corners
// already kept: with 100 kept, index 3 becomes 103. The indices must be added before the list's
// corners, which change that count.
void Page::keepTriangles() {
  const ImDrawData& data = *ImGui::GetDrawData();
  for (const ImDrawList* list : std::span(data.CmdLists, std::size_t(data.CmdListsCount))) {
    for (const ImDrawIdx index : list->IdxBuffer)
      indices_.push_back(int(vertices_.size()) + index);
    for (const ImDrawVert& corner : list->VtxBuffer)
      vertices_.push_back({{corner.pos.x, corner.pos.y}, std::bit_cast<Pixel>(corner.col), {corner.uv.x, corner.uv.y}});
  }
}

void Page::showStandIns() {
  while (standIns_->children().size() < items_.size())
    standIns_->addChild("item", buildStandIn);
  for (std::size_t i = 0; i < standIns_->children().size(); ++i) {
    Object& standIn = *standIns_->children()[i];
    standIn.setActive(i < items_.size());
    if (!standIn.active())
      continue;
    const Item& item = items_[i];
    standIn.get<ui::Box>()->place =
        ui::centre(ui::fromPixel(item.pixels.centre()), item.pixels.size() / ui::pixelsPerUnit());
    standIn.name = item.caption.empty() ? "item" : item.caption;
    standIn.get<ui::Caption>()->text = item.caption;
    standIn.get<StandIn>()->setEnabled(item.kind == Kind::Control);
  }
}

} // namespace rivet::immediate
