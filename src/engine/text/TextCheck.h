#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rivet {

/// What is wrong with one language's tables under `root`: keys that are missing, unknown or given twice, lost
/// placeholders, wrong plural forms and characters that no font has. A variety of English need only hold what differs.
std::vector<std::string> textProblems(std::string_view root, std::string_view language);

} // namespace rivet
