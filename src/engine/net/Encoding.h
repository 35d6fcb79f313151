#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace rivet {

/// As a form's value: a blank becomes '+', and all but letters, digits and "-._~" becomes "%XX".
std::string escapeUrl(std::string_view text);

/// "file://" and the absolute path, with all but letters, digits, "-._~" and the slashes as "%XX".
std::string fileUrl(const std::filesystem::path& file);

/// 32 lower-case hexadecimal digits. For peers that ask for it; it protects nothing.
std::string md5Hex(std::string_view bytes);

} // namespace rivet
