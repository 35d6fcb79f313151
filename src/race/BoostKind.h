#pragma once

namespace rivet {

/// What a pickup gives. Also known as `Boosts::enBoost`.
enum class BoostKind { Coin, Health, Nitro, Rocket };

} // namespace rivet
