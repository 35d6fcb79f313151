#pragma once

#include "engine/core/Scenes.h"
#include "engine/core/World.h"

namespace rivet {

// `T`'s own `onCreate` and `onEnable` must not ask for the instance: it is not known yet.

/// The current `T`, made on first use on a lasting object of that name.
template <class T> T& lastingInstance(const char* objectName) {
  if (!current<T>())
    current<T>() = addLasting<T>(objectName);
  return *current<T>();
}

/// The same on an object of the main scene, so that each scene gets a new one.
template <class T> T& sceneInstance(const char* objectName) {
  if (!current<T>())
    current<T>() = scenes().main().addChild(objectName).add<T>();
  return *current<T>();
}

} // namespace rivet
