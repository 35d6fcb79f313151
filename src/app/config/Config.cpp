#include "app/config/Config.h"

#include "app/config/ConfigSettings.h"
#include "engine/core/Content.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/XML.h"

namespace rivet {

using namespace SerializableClasses;

template <class T> T Config::Load(std::string_view name) {
  return ConfigSettings::instance().useCache ? LoadCached<T>(name) : LoadRelease<T>(name);
}

template <class T> T Config::LoadCached(std::string_view name) {
  const std::filesystem::path file = cachedFile(name);
  if (const auto text = readFile(file)) {
    try {
      return XML::Deserialize<T>(*text);
    } catch (const XmlError& error) {
      logWarning("{}:{}; the built-in document is used", file.string(), error.what());
    }
  }
  return LoadRelease<T>(name);
}

template <class T> T Config::LoadRelease(std::string_view name) {
  const std::string file = fmt::format("config/{}.xml", name);
  try {
    return XML::Deserialize<T>(readContent(file));
  } catch (const XmlError& error) {
    throw ContentError(fmt::format("{}:{}", file, error.what()));
  }
}

std::string_view Config::removeFolderNames(std::string_view path) { return path.substr(path.rfind('/') + 1); }

std::filesystem::path Config::cachedFile(std::string_view name) {
  return world().options.dataDir / fmt::format("{}.xml", removeFolderNames(name));
}

LevelData Config::level(int location, int level) { return Load<GameData>("LevelData").level(location, level); }
ShopData Config::shopPrices(int truck) { return Load<ShopData>(fmt::format("ShopPricesCar{}", truck)); }
CarData Config::carSettings(int truck) { return Load<CarData>(fmt::format("CarSettings{}", truck)); }

CarsValues::StartData Config::carStartValues(int truck) {
  return Load<CarsValues::StartData>(fmt::format("CarStartValue_{}", truck));
}

template GameData Config::Load(std::string_view);
template GameData Config::LoadCached(std::string_view);
template GameData Config::LoadRelease(std::string_view);
template ShopData Config::Load(std::string_view);
template ShopData Config::LoadCached(std::string_view);
template ShopData Config::LoadRelease(std::string_view);
template CarData Config::Load(std::string_view);
template CarData Config::LoadCached(std::string_view);
template CarData Config::LoadRelease(std::string_view);
template CarsValues::StartData Config::Load(std::string_view);
template CarsValues::StartData Config::LoadCached(std::string_view);
template CarsValues::StartData Config::LoadRelease(std::string_view);

} // namespace rivet
