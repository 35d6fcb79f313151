#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace rivet {

/// Missing or malformed content. The message reads "file:line: reason".
class ContentError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

/// The folder that holds the running program.
const std::filesystem::path& programDir();

/// A baked file, such as "config/LevelData.xml". They lie in "data" beside the program.
std::filesystem::path contentPath(std::string_view relative);

/// The names, without the extension and sorted, of a baked folder's files that have it.
std::vector<std::string> listContent(std::string_view folder, std::string_view extension);

/// Nothing when it cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& file);

/// Throws ContentError when it cannot be read.
std::string readContent(std::string_view relative);

} // namespace rivet
