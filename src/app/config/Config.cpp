#include "app/config/Config.h"

#include "app/config/ConfigSettings.h"
#include "engine/core/Content.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/Files.h"
#include "engine/storage/XML.h"

namespace rivet {

using namespace SerializableClasses;

namespace {

/// A fetched copy of a document is read only up to this, many times the largest built-in one.
constexpr std::uintmax_t kLargestDocument = 4 << 20;

/// The names of a record's elements, in order: two records of a type that match here have lists of the same lengths.
std::string shapeOf(const XmlElement& element) {
  std::string shape = element.name + '(';
  for (const XmlElement& child : element.children)
    shape += shapeOf(child);
  return shape + ')';
}

template <class T> std::string shapeOf(const T& record) { return shapeOf(XmlElement::parse(XML::Serialize(record))); }

} // namespace

template <class T> T Config::Load(std::string_view name) {
  return ConfigSettings::instance().useCache ? LoadCached<T>(name) : LoadRelease<T>(name);
}

template <class T> T Config::LoadCached(std::string_view name) {
  const std::filesystem::path file = cachedFile(name);
  if (const auto text = readFileUpTo(file, kLargestDocument)) {
    try {
      // The game indexes the lists by level and truck, so a copy is taken only if they are as long as the built-in's.
      T cached = XML::Deserialize<T>(*text);
      T builtIn = LoadRelease<T>(name);
      if (shapeOf(cached) == shapeOf(builtIn))
        return cached;
      logWarning("{} lacks entries or has more; the built-in document is used", file.string());
      return builtIn;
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
