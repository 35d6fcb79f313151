#pragma once

#include "race/props/TruckTrigger.h"

namespace rivet {

class SliderJoint;

/// A spike that a motor shoots up and draws back. The slider's axis points down, with its lower limit at the top.
class SpikeController : public Component, public ContactListener {
public:
  enum class enSound { none, game_gate, exp_volcano };

  int speed = 100;
  int force = 10000;
  int damage = 10;
  Handle<SliderJoint> slider;
  /// It comes down again after a hit or at the top.
  bool loop = true;
  enSound SoundType = enSound::none;
  /// It is anywhere but at rest at the bottom.
  bool isFly = false;
  bool moveUp = false;

  void MoveUp();
  void MoveDown();
  static void SetSound(enSound sound);

  /// Raises it, unless it is up or on its way.
  void onActivate();
  void onUpper();
  void onLower() { isFly = false; }

private:
  void onUpdate() override;
  void onContactBegin(const Contact& contact) override;
};

/// Raises a spike when the player's truck comes.
class SpikeTrigger : public TruckTrigger {
public:
  Handle<SpikeController> spike;

private:
  void onTruckEnter() override { spike->onActivate(); }
};

} // namespace rivet
