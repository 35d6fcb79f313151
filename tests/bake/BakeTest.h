#pragma once

#include "bake/Bake.h"
#include "bake/Cache.h"
#include "bake/Files.h"
#include "engine/core/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

namespace rivet::bake {

/// An empty content folder with a data folder and a cache of its own.
class BakeTest : public testing::Test {
protected:
  void put(const std::string& name, std::string_view text) { writeFile(content / name, text); }

  /// Returns the number of files written.
  int bake() { return bakeAll(content, data, Cache(folder_.path() / "cache")); }

  /// Empty when the bake succeeds.
  std::string bakeError() {
    try {
      bake();
      return {};
    } catch (const ContentError& error) {
      return error.what();
    }
  }

  /// The columns that follow the name in a baked index.
  std::istringstream indexed(const std::string& index, const std::string& name) const {
    std::istringstream lines(readFile(data / index));
    for (std::string line; std::getline(lines, line);)
      if (line.starts_with(name + '\t'))
        return std::istringstream(line.substr(name.size()));
    throw std::runtime_error(name + " is not in " + index);
  }

private:
  TemporaryFolder folder_;

protected:
  const fs::path content = folder_.path() / "content";
  const fs::path data = folder_.path() / "data";
};

} // namespace rivet::bake
