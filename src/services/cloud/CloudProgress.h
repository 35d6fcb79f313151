#pragma once

#include "app/progress/Records.h"

namespace rivet {

class ProgressManager;

/// What the cloud copy holds of the progress.
struct CloudProgress {
  static constexpr std::string_view kXmlName = "CloudProgress";

  CloudProgress() = default;
  explicit CloudProgress(ProgressManager& store);

  /// Checked and brought into range as a local save is. Nothing for a damaged text or one that lacks a record.
  static std::optional<CloudProgress> parse(std::string_view text);

  records::Game game;
  std::vector<records::CarUpgrades> cars;
  records::Levels levels;
  records::Review review;
  records::Settings settings;
  records::Notifications notifications;

  void fields(XmlFields& field);
};

} // namespace rivet
