#pragma once

#include "garage/InAppSettings.h"

#include <string>

// What the shops hand over. Each grant saves the whole store, so that no kill can part goods from their price.

namespace rivet {

/// The truck of the start pack and of the weekly prize.
inline constexpr int kRhinoTruck = 5;

bool ownsTruck(int truck);
/// What the Alien or the Dragon is sold as, with the wheel's discount or without.
InAppSettings::Purchases premiumTruckKind(int truck, bool discount);
/// The same for the discount as it stands now.
InAppSettings::Purchases premiumTruckKind(int truck);

/// Ends every real-money grant.
void settlePurchase();
/// Tells analytics what was bought, and how far the player has come.
void reportPurchase(const std::string& good);

void grantPremiumTruck(int truck, bool discount);
/// Returns the coins that came with the two trucks.
int grantMegaPack();
void grantStartPack();
void grantUnlimitedFuel();
/// False, with nothing taken, when the coins are short.
bool buyFuel(int amount, int price);

/// The later locations pay more for a coin video. Those beyond `lastLocation` do not count.
int coinVideoMultiplier(int lastLocation);
/// These pay for a watched video and count it against its allowance.
void rewardCoinVideo(int coins);
void rewardFuelVideo(int fuel);

/// The decals of the later trucks were once numbered differently. Call this before any can be bought or shown.
void dropOldDecalsOnce();

} // namespace rivet
