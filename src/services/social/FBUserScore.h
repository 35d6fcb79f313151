#pragma once

#include "engine/core/Component.h"

namespace rivet {

class Json;
struct Bitmap;

/// One player's row in the social network's score table. Rows are shared, so make them with `std::make_shared`.
struct FBUserScore : std::enable_shared_from_this<FBUserScore> {
  static constexpr int imgWidth = 100;
  static constexpr int imgHeight = 100;

  using Picture = std::shared_ptr<const Bitmap>;

  /// Downloads one picture, then destroys its object. A failure calls nothing.
  class WWWTextureDownload final : public Component {
  public:
    void LoadImage(const std::string& address, std::function<void(Picture)> onLoaded);
  };

  FBUserScore() = default;
  /// From a row of the network's answer.
  explicit FBUserScore(const Json& row);

  std::string UserID;
  std::string UserName;
  int Score = 0;
  std::string AppID;
  std::string AppName;
  /// Null until it is loaded.
  Picture image;

  bool isMe() const;
  std::string ToString() const;
  /// Empty while the network's address is not set.
  std::string GetProfileUrl() const;
  /// Raises `FBManager::OnUserImageLoaded` when the picture has arrived.
  void LoadImage();
};

} // namespace rivet
