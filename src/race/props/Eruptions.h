#pragma once

#include "race/effects/Pool.h"
#include "race/props/TruckTrigger.h"

namespace rivet {

/// Erupts beside its parent whenever a truck touches it.
class VulcanoBang : public Component, public ContactListener {
private:
  void onContactBegin(const Contact& contact) override;
};

/// Switches an effect on whenever any truck comes.
class Explosion : public TruckTrigger {
public:
  Explosion();

  Handle<Object> ParticleObj;

protected:
  void onTruckEnter() override { ParticleObj->setActive(true); }

private:
  void onStart() override { ParticleObj->setActive(false); }
};

/// The same for several effects, and by default for the first truck only.
class StartBurner : public Explosion {
public:
  std::vector<Handle<Object>> ParticlesObj;
  bool Once = true;
  bool played = false;

private:
  void onTruckEnter() override;
};

/// Shows an effect and plays a sound where its object hits anything. It shatters on all but the ground.
class ImpactEffect : public Component, public ContactListener {
public:
  ImpactEffect(Pool::Explosion effect, std::string sound) : effect_(effect), sound_(std::move(sound)) {}

private:
  void onContactBegin(const Contact& contact) override;

  Pool::Explosion effect_;
  std::string sound_;
};

} // namespace rivet
