/*
 * Drives a slider joint up and down by reversing its motor. onActivate starts a rise, and onUpdate
 * compares the joint's travel with its limits to find the end of a stroke. With loop off the spike
 * stays up and isFly stays true, so onActivate does nothing more.
 */
#include "race/props/SpikeController.h"

#include "app/Audio.h"
#include "app/GameManager.h"
#include "engine/physics/Joint.h"
#include "race/props/Damager.h"

namespace rivet {
namespace {

/// A joint may come to rest a little short of its limit.
constexpr float kSlack = 0.02f;

} // namespace

void SpikeController::MoveUp() {
  isFly = moveUp = true;
  slider->setMotor(JointMotor{-float(speed), float(force)});
  SetSound(SoundType);
}

void SpikeController::MoveDown() {
  moveUp = false;
  slider->setMotor(JointMotor{float(speed), float(force)});
}

void SpikeController::SetSound(enSound sound) {
  if (sound != enSound::none && GameManager::instance().currentState != GameManager::gameState::ToDoList)
    Audio::PlayAsync(sound == enSound::game_gate ? "game_gate" : "exp_volcano");
}

void SpikeController::onActivate() {
  if (!isFly)
    MoveUp();
}

void SpikeController::onUpper() {
  if (loop)
    MoveDown();
}

void SpikeController::onUpdate() {
  const JointLimits ends = slider->limits().value();
  if (moveUp && slider->travel() <= ends.lower + kSlack)
    onUpper();
  else if (!moveUp && slider->travel() >= ends.upper - kSlack)
    onLower();
}

void SpikeController::onContactBegin(const Contact& contact) {
  // The hit is tested before loop, as a spike that does not loop must still do its damage.
  if (moveUp && Damager::hurtPlayer(contact, damage) && loop)
    MoveDown();
}

} // namespace rivet
