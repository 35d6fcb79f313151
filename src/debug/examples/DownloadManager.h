#pragma once

#include "engine/core/Component.h"

namespace rivet {

/// Downloads one text and then removes itself. When nothing arrives it logs why, calls nothing and stays.
class DownloadManager final : public Component {
public:
  using Callback = std::function<void(const std::string& text)>;

  /// On a new object.
  static DownloadManager& InitWithUrl(std::string url, Callback callback);
  void GetUrl(std::string url, Callback callback);
};

class DownloadManagerExample final : public Component {
public:
  std::string url;

private:
  void onUpdate() override;
};

} // namespace rivet
