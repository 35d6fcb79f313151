find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(box2d REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(GTest REQUIRED)
pkg_check_modules(ENGINE_LIBRARIES REQUIRED IMPORTED_TARGET
  sdl2 SDL2_image SDL2_ttf SDL2_mixer sqlite3 pugixml tomlplusplus libcurl libmd)
find_library(LZ4_LIBRARY lz4 REQUIRED)
find_library(PNG_LIBRARY png REQUIRED)
find_library(IMGUI_LIBRARY imgui REQUIRED)
find_library(STB_LIBRARY stb REQUIRED)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)

# One precompiled header serves every target. A target that uses it must not add compiler flags of its own.
add_library(common OBJECT cmake/precompiled.cpp)
target_include_directories(common PUBLIC src tools tests)
target_link_libraries(common PUBLIC fmt::fmt glm::glm box2d::box2d nlohmann_json::nlohmann_json
  PkgConfig::ENGINE_LIBRARIES ${LZ4_LIBRARY} ${PNG_LIBRARY} ${IMGUI_LIBRARY} ${STB_LIBRARY})
target_precompile_headers(common PRIVATE <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional>
  <map> <memory> <numbers> <optional> <span> <string> <unordered_map> <utility> <variant> <vector> <fmt/core.h>
  <glm/common.hpp> <glm/geometric.hpp> <glm/vec2.hpp>)

# An object library, because nothing refers to the files that only register scenes and an archive would drop them.
function(add_layer name)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} OBJECT ${sources} ${CMAKE_SOURCE_DIR}/cmake/precompiled.cpp)
  target_link_libraries(${name} PUBLIC common)
  target_precompile_headers(${name} REUSE_FROM common)
endfunction()
