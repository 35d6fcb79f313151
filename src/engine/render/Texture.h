#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/PackedPicture.h"

#include <memory>
#include <string>

namespace rivet {

/// A picture that can be drawn. It needs no display: a window takes its own copy when it first draws it.
/// It must outlive the picture that it is drawn in, and texels already drawn in that picture must not change.
class Texture {
public:
  explicit Texture(Bitmap bitmap) : size_(bitmap.size), bitmap_(std::move(bitmap)) {}
  /// A PackedPicture in the content folder. A window draws it without our keeping its pixels as well.
  explicit Texture(std::string bakedFile);
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  IVec2 size() const { return size_; }
  /// The first call unpacks a baked picture.
  const Bitmap& bitmap() const;
  /// The texels of `area` (clear outside the picture). A baked picture is read through without being kept.
  Bitmap part(IVec2 topLeft, IVec2 size) const;
  void update(const Bitmap& part, IVec2 topLeft);

  /// A place (0..1) where it is plain white, if it has one. Plain colour then batches with it.
  std::optional<Vec2> whiteSpot;

private:
  friend class WindowTarget;

  bool isOnDiskOnly() const { return !bakedFile_.empty() && bitmap_.pixels.empty(); }
  /// Reads the baked file again. A damaged one throws std::runtime_error naming it.
  void unpack(const PackedPicture::BandReader& read) const;

  std::string bakedFile_;
  IVec2 size_;
  mutable Bitmap bitmap_;
  mutable std::shared_ptr<void> uploaded_;
  /// The texels changed since the upload.
  mutable std::optional<Rect> stale_;
};

} // namespace rivet
