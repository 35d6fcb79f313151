#pragma once

#include "engine/core/Object.h"
#include "engine/core/World.h"

#include <vector>

namespace rivet {

/// The objects or components of one kind that code needs every frame, listed as they are made, so that nothing
/// searches the scene for them: a search walks every object of every scene, and costs more the longer the track.
/// A member drops out once it is destroyed. Members that are switched off stay, and `forEachLive` passes over them.
template <class T> class Roster {
public:
  /// Once for each member: a second time lists it twice.
  void add(T& member) { members_.emplace_back(member); }

  /// In the order they were added. `visit` may add members, which it then visits too, and walk the roster again.
  template <class Visit> void forEach(Visit visit) {
    const Walk walk(*this);
    for (std::size_t i = 0; i < members_.size(); ++i)
      if (T* member = members_[i].get())
        visit(*member);
  }
  /// Those whose object is live, as a search would find them.
  template <class Visit> void forEachLive(Visit visit) {
    forEach([&visit](T& member) {
      if (objectOf(member).live())
        visit(member);
    });
  }

private:
  /// Drops the destroyed members once the outermost walk is over, also when a visit throws.
  struct Walk {
    explicit Walk(Roster& roster) : roster(roster) { ++roster.walking_; }
    ~Walk() {
      if (--roster.walking_ == 0)
        std::erase_if(roster.members_, [](const Handle<T>& member) { return !member; });
    }
    Roster& roster;
  };

  static Object& objectOf(T& member) {
    if constexpr (std::derived_from<T, Object>)
      return member;
    else
      return member.object();
  }

  std::vector<Handle<T>> members_;
  int walking_ = 0;
};

/// The roster of a component kind in this run. A kind that needs one lists itself, as it is created. A list that
/// means more than a type, such as the objects that carry one tag, is a class of its own derived from `Roster`, and
/// is asked for as a service: `service<Marked>()`.
template <class T> Roster<T>& roster() { return service<Roster<T>>(); }

} // namespace rivet
