#pragma once

#include "engine/core/DataNode.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fmt/core.h>

namespace rivet {

/// A baked content file with its first `from` replaced by `to`, as an author's slip would leave it.
struct EditedContent {
  DataNode file;
  /// "file:line" of the change.
  std::string where;

  EditedContent(std::string_view relative, std::string_view from, std::string_view to) {
    std::string text = readContent(relative);
    const auto at = text.find(from);
    if (at == std::string::npos)
      throw std::logic_error(fmt::format("{} has no \"{}\"", relative, from));
    text.replace(at, from.size(), to);
    where = fmt::format("{}:{}", relative, 1 + std::count(text.begin(), text.begin() + std::ptrdiff_t(at), '\n'));
    file = DataNode::parse(text, std::string(relative));
  }
};

/// Matches a ContentError that begins with `where` and holds `reason`.
inline auto contentErrorAt(const std::string& where, const std::string& reason) {
  return testing::ThrowsMessage<ContentError>(
      testing::AllOf(testing::StartsWith(where + ": "), testing::HasSubstr(reason)));
}

} // namespace rivet
