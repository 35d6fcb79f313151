/*
 * Ties each kind of effect or debris to its spelling in the enumeration and to the template it is
 * copied from. Both tables share one row type, so one pair of searches serves them both. Code goes
 * from kind to template through name, and content goes from spelling to kind through
 * explosionNamed and scrapNamed. The two directions fail differently: a kind without a row is
 * logged and gives an empty name, while an unknown spelling quietly gives no value.
 */
#include "engine/core/Log.h"
#include "race/effects/Pool.h"

namespace rivet {
namespace {

// The views point at string literals, so the names handed out stay valid for the whole run.
template <class Kind> struct Naming {
  Kind kind;
  std::string_view member;
  std::string_view templateName;
};

// Rows are found by their kind and not by position, so their order is free. Every kind but `none`
// has a row; a new one needs its own, or Animate will show nothing for it.
constexpr Naming<Pool::Explosion> kExplosions[] = {
    {Pool::Explosion::exp1, "exp1", "CarExplodion"},          {Pool::Explosion::exp2, "exp2", "TurboParticle"},
    {Pool::Explosion::exp3, "exp3", "HealthParticle"},        {Pool::Explosion::exp4, "exp4", "RocketParticle"},
    {Pool::Explosion::smoke_03, "smoke_03", "Smoke_03"},      {Pool::Explosion::skull, "skull", "Skull"},
    {Pool::Explosion::vulcano, "vulcano", "GroundExplosion"}, {Pool::Explosion::expl1, "expl1", "Explosion_01"},
    {Pool::Explosion::expl2, "expl2", "Explosion_02"},        {Pool::Explosion::expl3, "expl3", "Explosion_03"},
    {Pool::Explosion::expl4, "expl4", "Explosion_04"},        {Pool::Explosion::expl5, "expl5", "Explosion_05"},
    {Pool::Explosion::expl6, "expl6", "Explosion_06"},        {Pool::Explosion::expl7, "expl7", "Explosion_07"},
    {Pool::Explosion::exp8, "exp8", "Explosion_08"},          {Pool::Explosion::exp9, "exp9", "Explosion_09"},
};

// The enumeration's numbers have gaps, such as w1_wheel at 104 and w2_box1 at 201, so they cannot
// serve as indices here. Other code relies on two of these rows: ScrapDirt throws scrap1, and the
// rockets' smoke is made of scrap4.
constexpr Naming<Pool::Scraps> kScraps[] = {
    {Pool::Scraps::w1_brick, "w1_brick", "world1_scrap_brick"},
    {Pool::Scraps::w1_vase1, "w1_vase1", "world1_scrap_vase1"},
    {Pool::Scraps::w1_vase2, "w1_vase2", "world1_scrap_vase2"},
    {Pool::Scraps::w1_wheel, "w1_wheel", "world1_scrap_wheel"},
    {Pool::Scraps::w2_box1, "w2_box1", "world2_scrap_box1"},
    {Pool::Scraps::w2_box2, "w2_box2", "world2_scrap_box2"},
    {Pool::Scraps::w2_stone, "w2_stone", "world2_scrap_stone"},
    {Pool::Scraps::w3_barrel_blue, "w3_barrel_blue", "world3_scrap_barrel_blue"},
    {Pool::Scraps::w3_barrel_green, "w3_barrel_green", "world3_scrap_barrel_green"},
    {Pool::Scraps::w3_barrel_brown, "w3_barrel_brown", "world3_scrap_barrel_brown"},
    {Pool::Scraps::w3_icicle, "w3_icicle", "world3_scrap_icicle"},
    {Pool::Scraps::w3_snow, "w3_snow", "world3_scrap_snow"},
    {Pool::Scraps::w4_coffin1, "w4_coffin1", "world4_scrap_coffin1"},
    {Pool::Scraps::w4_coffin2, "w4_coffin2", "world4_scrap_coffin2"},
    {Pool::Scraps::w4_coffin3, "w4_coffin3", "world4_scrap_coffin3"},
    {Pool::Scraps::w4_stone, "w4_stone", "world4_scrap_stone"},
    {Pool::Scraps::w4_egg, "w4_egg", "world4_scrap_egg"},
    {Pool::Scraps::w6_mill, "w6_mill", "world6_scrap_mill"},
    {Pool::Scraps::scrap1, "scrap1", "dirt_01"},
    {Pool::Scraps::scrap2, "scrap2", "effect1_4"},
    {Pool::Scraps::scrap3, "scrap3", "Spark"},
    {Pool::Scraps::scrap4, "scrap4", "effect3_2"},
    {Pool::Scraps::scrap5, "scrap5", "Sprite0"},
    {Pool::Scraps::scrap6, "scrap6", "playrturbo"},
    {Pool::Scraps::scrap7, "scrap7", "enemyturbo"},
    {Pool::Scraps::scrap8, "scrap8", "dragonturbo"},
    {Pool::Scraps::scrap9, "scrap9", "world2_scrap_box3"},
    {Pool::Scraps::scrap10, "scrap10", "world2_scrap_box4"},
    {Pool::Scraps::body, "body", "world4_scrap_body"},
    {Pool::Scraps::xu3, "xu3", "world2_scrap_box5"},
    {Pool::Scraps::xu4, "xu4", "world2_scrap_box6"},
    {Pool::Scraps::gas_leak, "gas_leak", "GasLeak"},
    {Pool::Scraps::enemyTurbo1, "enemyTurbo1", "enemyturbo_loc_1_enemy"},
    {Pool::Scraps::enemyTurbo1Boss, "enemyTurbo1Boss", "enemyturbo_loc_1_enemy_boss"},
    {Pool::Scraps::enemyTurbo2, "enemyTurbo2", "enemyturbo_loc_2_enemy"},
    {Pool::Scraps::enemyTurbo2Boss, "enemyTurbo2Boss", "enemyturbo_loc_2_enemy_boss"},
    {Pool::Scraps::enemyTurbo3, "enemyTurbo3", "enemyturbo_loc_3_enemy"},
    {Pool::Scraps::enemyTurbo3Boss, "enemyTurbo3Boss", "enemyturbo_loc_3_enemy_boss"},
    {Pool::Scraps::enemyTurbo4, "enemyTurbo4", "enemyturbo_loc_4_enemy"},
    {Pool::Scraps::enemyTurbo4Boss, "enemyTurbo4Boss", "enemyturbo_loc_4_enemy_boss"},
    {Pool::Scraps::enemyTurbo5, "enemyTurbo5", "enemyturbo_loc_5_enemy"},
};

// The size is deduced from the table, so a longer table needs no other change. If a kind had two
// rows, the first would win.
template <class Kind, std::size_t N> std::string_view templateOf(const Naming<Kind> (&table)[N], Kind kind) {
  if (const auto row = std::ranges::find(table, kind, &Naming<Kind>::kind); row != std::end(table))
    return row->templateName;
  // Asking for `none` ends here too, so callers that often have nothing to show fill the log
  // unless they test for it first.
  logInfo("invalid name!");
  return {};
}

// The match is exact and minds the case: "w2_box1" gives the kind numbered 201, while "W2_box1"
// gives nothing. The spelling "none" gives nothing either, as it has no row.
template <class Kind, std::size_t N>
std::optional<Kind> kindOf(const Naming<Kind> (&table)[N], std::string_view member) {
  const auto row = std::ranges::find(table, member, &Naming<Kind>::member);
  return row == std::end(table) ? std::nullopt : std::optional(row->kind);
}

} // namespace

std::string_view Pool::name(Explosion kind) { return templateOf(kExplosions, kind); }
std::string_view Pool::name(Scraps kind) { return templateOf(kScraps, kind); }
std::optional<Pool::Explosion> Pool::explosionNamed(std::string_view member) { return kindOf(kExplosions, member); }
std::optional<Pool::Scraps> Pool::scrapNamed(std::string_view member) { return kindOf(kScraps, member); }

} // namespace rivet
