/*
 * Keeps the components of each hook sorted by serial and calls the hook on them. New ones wait
 * among the newcomers until their list is next admitted, so a hook can enlist components without
 * disturbing the loop over the members.
 */
#include "engine/core/HookLists.h"

#include <algorithm>

namespace rivet {

void HookLists::enlist(Component& component) {
  for (List& list : lists_)
    if (component.wanted_ & ~component.listed_ & list.hook) {
      // The bit keeps a component from entering the same list twice; `prune` clears it so that it
      // can be enlisted again.
      component.listed_ |= list.hook;
      list.newcomers.push_back(&component);
    }
}

void HookLists::purge() {
  for (List& list : lists_) {
    // Starts stay newcomers until they are run.
    admit(list);
    prune(list);
    if (list.hook == Component::Start)
      list.members.swap(list.newcomers);
  }
}

void HookLists::startNewcomers() {
  List& starts = lists_[0];
  while (!starts.newcomers.empty()) {
    admit(starts);
    for (Component* component : starts.members) {
      component->listed_ &= ~Component::Start;
      if (component->running_) {
        component->wanted_ &= ~Component::Start;
        component->call(starts.method);
      }
    }
    starts.members.clear();
  }
}

void HookLists::run(List& list) {
  // Repeats until no start is waiting, so components enlisted by another's onStart are started
  // before this hook runs.
  startNewcomers();
  admit(list);
  for (Component* component : list.members)
    if (component->running_ && !(component->wanted_ & Component::Start))
      component->call(list.method);
  prune(list);
}

void HookLists::admit(List& list) {
  if (list.newcomers.empty())
    return;
  std::ranges::sort(list.newcomers, {}, &Component::serial_);
  const auto firstNew = list.members.insert(list.members.end(), list.newcomers.begin(), list.newcomers.end());
  // Both parts are sorted already: members 2, 7 and newcomers 3, 5 become 2, 3, 5, 7.
  std::ranges::inplace_merge(list.members, firstNew, {}, &Component::serial_);
  list.newcomers.clear();
}

void HookLists::prune(List& list) {
  std::erase_if(list.members, [&list](Component* component) {
    if (component->running_ && component->wanted_ & list.hook)
      return false;
    component->listed_ &= ~list.hook;
    return true;
  });
}

} // namespace rivet
