#pragma once

#include "engine/core/Component.h"
#include "engine/physics/Contact.h"

namespace rivet {

/// Counts the flips of the truck that it is added to.
class CarObserver final : public Component, public ContactListener {
public:
  using OnFlipDelegate = Event<int>;

  /// The turbo that a flip earns, in per cent.
  static constexpr int NitroForBackFlip = 40;
  static constexpr int NitroForFrontFlip = 75;

  /// Raised at every flip, with `FlipCountWithDir`.
  OnFlipDelegate OnFlipevent;
  bool CheckFlip = false;

  /// Flips in a row since the body last touched something: negative backwards, positive forwards.
  int FlipCountWithDir() const { return _flipCountWithDir; }
  void SetFlipCountWithDir(int count);

  void Contact(const rivet::Contact& colis, bool isWheel);

private:
  void onEnable() override;
  void onStart() override;
  void onContactBegin(const rivet::Contact& contact) override { Contact(contact, false); }

  Routine FlipCheck();
  void countFlip(int direction);

  std::int8_t _flipCountWithDir = 0;
  /// Degrees turned clockwise since the last flip or landing.
  float rotAccum = 0;
};

} // namespace rivet
