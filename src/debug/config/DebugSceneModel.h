#pragma once

#include "engine/core/Component.h"

namespace rivet {

class DebugSceneInterface {
public:
  virtual bool isUse() const = 0;
  virtual void SetIsUse(bool use) = 0;
  virtual bool hasNewVersion() const = 0;
  virtual const std::string& currentVersion() const = 0;
  virtual void UpdateNode(std::function<void(bool)> done) = 0;

protected:
  ~DebugSceneInterface() = default;
};

/// A pretended version check, for trying a screen out without a server.
class DebugSceneModel final : public Component, public DebugSceneInterface {
public:
  bool isUse() const override { return true; }
  void SetIsUse(bool use) override;
  bool hasNewVersion() const override { return _hasNewVersion; }
  const std::string& currentVersion() const override { return _currentVersion; }
  /// Answers false after a moment.
  void UpdateNode(std::function<void(bool)> done) override;

  /// Counts physics steps.
  static Routine RunAfterTime(float seconds, Action action);

private:
  bool _isUse = true;
  bool _hasNewVersion = true;
  std::string _currentVersion = "11.02.15";
};

} // namespace rivet
