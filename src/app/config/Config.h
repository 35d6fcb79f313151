#pragma once

#include "app/config/SerializableClasses.h"

#include <filesystem>

namespace rivet {

/// Reads the XML documents under "config". Every call parses the file again, so keep the result.
/// `T` is GameData, ShopData, CarData or StartData. A missing or unreadable built-in document throws ContentError.
class Config {
public:
  template <class T> static T Load(std::string_view name);
  /// The copy in the data folder, if there is one that can be read; otherwise the built-in document.
  template <class T> static T LoadCached(std::string_view name);
  template <class T> static T LoadRelease(std::string_view name);

  static std::string_view removeFolderNames(std::string_view path);
  static std::filesystem::path cachedFile(std::string_view name);

  /// Both are numbered from 1.
  static SerializableClasses::LevelData level(int location, int level);
  static SerializableClasses::ShopData shopPrices(int truck);
  static SerializableClasses::CarData carSettings(int truck);
  static SerializableClasses::CarsValues::StartData carStartValues(int truck);
};

} // namespace rivet
