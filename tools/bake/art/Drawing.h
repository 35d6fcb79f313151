#pragma once

#include "bake/Error.h"
#include "bake/art/Image.h"

#include <map>

namespace rivet::bake {

/// A rectangle in SVG units.
struct Area {
  double x = 0, y = 0, width = 0, height = 0;
};

/// What to show of a drawing, and how large.
struct View {
  Area area;
  std::vector<std::string> layers;
  std::map<std::string, std::string> colours;
  int width = 0;
  int height = 0;
};

/// An SVG file whose top-level groups with an id are its layers. Safe to render from several threads.
class Drawing {
public:
  explicit Drawing(fs::path file);

  const Area& viewBox() const { return viewBox_; }
  const std::vector<std::string>& layers() const { return layers_; }

  /// Changes whenever `render(view)` would.
  std::string key(const View& view) const;
  Image render(const View& view) const;

private:
  std::string textFor(const View& view) const;

  fs::path file_;
  std::string text_;
  std::string digest_;
  Area viewBox_;
  std::vector<std::string> layers_;
};

} // namespace rivet::bake
