#pragma once

#include "engine/core/Component.h"

#include <array>
#include <vector>

namespace rivet {

/// The running components that have each per-frame hook, so that a frame costs nothing for those switched off.
class HookLists {
public:
  std::uint64_t nextSerial() { return ++lastSerial_; }
  void enlist(Component& component);

  void step() { run(lists_[1]); }
  void update() { run(lists_[2]); }
  void lateUpdate() { run(lists_[3]); }

  /// Forgets the components that are not running. Must be called before any is deleted.
  void purge();

private:
  struct List {
    Component::Hook hook;
    void (Component::*method)();
    std::vector<Component*> members{};
    std::vector<Component*> newcomers{};
  };

  void startNewcomers();
  void run(List& list);
  static void admit(List& list);
  static void prune(List& list);

  std::array<List, 4> lists_{{{Component::Start, &Component::onStart},
                              {Component::Step, &Component::onStep},
                              {Component::Update, &Component::onUpdate},
                              {Component::LateUpdate, &Component::onLateUpdate}}};
  std::uint64_t lastSerial_ = 0;
};

} // namespace rivet
