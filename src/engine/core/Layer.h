#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace rivet {

/// A named group of objects, for choosing what collides and what a ray or a camera sees. There can be 32.
class Layer {
public:
  /// The layer "Default".
  Layer() = default;
  explicit Layer(std::string_view name);

  int index() const { return index_; }
  std::string_view name() const;
  bool operator==(const Layer&) const = default;

private:
  std::uint8_t index_ = 0;
};

class LayerMask {
public:
  LayerMask() = default;
  LayerMask(Layer layer) : bits_(1u << layer.index()) {}
  LayerMask(std::initializer_list<Layer> layers) {
    for (Layer layer : layers)
      bits_ |= 1u << layer.index();
  }

  static LayerMask all() { return ~LayerMask(); }
  bool has(Layer layer) const { return bits_ >> layer.index() & 1; }
  LayerMask operator~() const {
    LayerMask others;
    others.bits_ = ~bits_;
    return others;
  }

private:
  std::uint32_t bits_ = 0;
};

} // namespace rivet
