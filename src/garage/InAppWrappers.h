#pragma once

#include "engine/core/World.h"

namespace rivet {

/// A direct line to one phone's store. There is none here: purchases go through InAppManager.
template <class Wrapper> class AbsentStoreWrapper {
public:
  static Wrapper& instance() { return service<Wrapper>(); }

  void Init(const std::vector<std::string>& /*productIds*/) const {}
  void Purchase(const std::string& /*productId*/, const Action& /*grant*/) const {}
  std::string GetPrice(const std::string& /*productId*/) const { return {}; }
};

class InAppWrapperAndroid : public AbsentStoreWrapper<InAppWrapperAndroid> {
public:
  bool isInited() const { return false; }
};

class InAppWrapperiOS : public AbsentStoreWrapper<InAppWrapperiOS> {};

} // namespace rivet
