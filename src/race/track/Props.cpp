#include "race/track/Props.h"

#include "engine/core/Catalogue.h"
#include "engine/terrain/GroundLine.h"

#include <map>

namespace rivet {
namespace {

/// Filled once a process, with the rest of the catalogue.
std::map<std::string, Prop, std::less<>>& props() {
  static std::map<std::string, Prop, std::less<>> all;
  return all;
}

} // namespace

float PropSite::groundAt(float dx) const { return ground_.heightAt(position_.x + dx) - position_.y; }

void registerProp(std::string name, Stance stance, std::function<void(Object&, const PropSite&)> build) {
  if (!props().emplace(name, Prop{stance, std::move(build)}).second)
    throw std::logic_error("the prop '" + name + "' is registered twice");
}

const Prop* findProp(std::string_view name) {
  findTemplate(name); // Runs the registrations, if nothing has yet.
  const auto found = props().find(name);
  return found == props().end() ? nullptr : &found->second;
}

} // namespace rivet
