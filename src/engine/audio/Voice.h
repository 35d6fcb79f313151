#pragma once

#include <cstdint>

namespace rivet {

/// One sounding of a clip on the Speaker. It is harmless to use after its channel has gone to another sound.
struct Voice {
  int channel = 0;
  std::uint64_t serial = 0;

  explicit operator bool() const { return serial != 0; }
};

} // namespace rivet
