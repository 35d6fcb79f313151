/*
 * Loads an SVG file, notes its viewBox and layers, and renders chosen views of it. A rendering
 * rewrites the SVG text for the view, with its area, size, visible layers and colours, and lets
 * librsvg draw the result on a Canvas. The rewriting works on a freshly parsed document each time,
 * so the members stay unchanged after construction. The key is made from the same inputs without
 * drawing anything.
 */
#include "bake/art/Drawing.h"

#include "bake/Files.h"
#include "bake/art/Canvas.h"

#include <fmt/ranges.h>
#include <librsvg/rsvg.h>
#include <pugixml.hpp>

#include <algorithm>
#include <sstream>

namespace rivet::bake {
namespace {

/// Raise this when the same sources should give other pixels, so that no cache answers with the old ones.
constexpr int kRendererVersion = 2;

// Takes direct children of <svg> only; nested groups are not layers. The handles are collected
// first, so that a caller can move the nodes while it loops over them.
std::vector<pugi::xml_node> layersOf(pugi::xml_node svg) {
  std::vector<pugi::xml_node> layers;
  for (const auto group : svg.children("g"))
    if (group.attribute("id"))
      layers.push_back(group);
  return layers;
}

// Appending alone would leave two attributes of the same name if the file already had one.
void setAttribute(pugi::xml_node node, const char* name, const std::string& value) {
  node.remove_attribute(name);
  node.append_attribute(name) = value.c_str();
}

/// Replaces in one pass, so that two colours may swap.
std::string recoloured(std::string text, const std::map<std::string, std::string>& colours) {
  for (size_t at = text.find('#'); at != std::string::npos; at = text.find('#', at + 1))
    for (const auto& [from, to] : colours)
      if (g_ascii_strncasecmp(&text[at], from.c_str(), from.size()) == 0 && !g_ascii_isalnum(text[at + from.size()])) {
        text.replace(at, from.size(), to);
        break;
      }
  return text;
}

} // namespace

Drawing::Drawing(fs::path file) : file_(std::move(file)), text_(readFile(file_)), digest_(digest(text_)) {
  pugi::xml_document document;
  if (const auto parsed = document.load_string(text_.c_str()); !parsed) {
    // The parser reports an offset; the line breaks before it, plus one, give the line.
    const auto breaks = std::ranges::count(text_.substr(0, parsed.offset), '\n');
    throw Error({file_, static_cast<int>(breaks) + 1}, parsed.description());
  }
  const auto svg = document.child("svg");
  std::string box = svg.attribute("viewBox").value();
  // SVG allows commas between the four numbers, but the stream reads only blanks as separators.
  std::ranges::replace(box, ',', ' ');
  if (!(std::istringstream(box) >> viewBox_.x >> viewBox_.y >> viewBox_.width >> viewBox_.height))
    throw Error({file_}, "the <svg> element needs a viewBox");
  for (const auto layer : layersOf(svg))
    layers_.emplace_back(layer.attribute("id").value());
}

// Uses the digest of the file's text and not its path, so an edit changes the key and a renamed
// file keeps it. Any new field of View that affects the pixels must be added here.
std::string Drawing::key(const View& view) const {
  const Area& area = view.area;
  return digest(fmt::format("{} {} {} {} {} {} {} {} {} {}", kRendererVersion, digest_, area.x, area.y, area.width,
                            area.height, view.width, view.height, view.layers, view.colours));
}

std::string Drawing::textFor(const View& view) const {
  pugi::xml_document document;
  // The constructor has already parsed this text successfully, so the result is not checked again.
  document.load_string(text_.c_str());
  auto svg = document.child("svg");
  const Area& area = view.area;
  setAttribute(svg, "viewBox", fmt::format("{} {} {} {}", area.x, area.y, area.width, area.height));
  setAttribute(svg, "width", std::to_string(view.width));
  setAttribute(svg, "height", std::to_string(view.height));
  // The area then fills the whole pixel size, even where rounding has changed its proportions a
  // little.
  setAttribute(svg, "preserveAspectRatio", "none");

  // Hidden layers become definitions, where a <use> still finds them.
  auto hidden = svg.append_child("defs");
  for (auto layer : layersOf(svg)) {
    // A layer that the file itself hides by this attribute still shows when the view names it.
    layer.remove_attribute("display");
    if (std::ranges::count(view.layers, layer.attribute("id").value()) == 0)
      hidden.append_move(layer);
  }
  std::ostringstream text;
  document.save(text, "", pugi::format_raw);
  // Works on the finished text, so it reaches colours in attributes and in style rules alike.
  return recoloured(std::move(text).str(), view.colours);
}

Image Drawing::render(const View& view) const {
  const std::string text = textFor(view);
  const Canvas canvas(view.width, view.height);
  const RsvgRectangle viewport{0, 0, static_cast<double>(view.width), static_cast<double>(view.height)};

  g_autoptr(GError) error = nullptr;
  const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> svg(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error), g_object_unref);
  // Either call sets `error` when it fails, so the message below exists in both cases.
  if (!svg || !rsvg_handle_render_document(svg.get(), canvas.context(), &viewport, &error))
    throw Error({file_}, error->message);
  return canvas.toImage();
}

} // namespace rivet::bake
