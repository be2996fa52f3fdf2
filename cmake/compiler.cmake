set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

set(MOSAIQ_SANITIZERS "" CACHE STRING "Comma-separated sanitizers, as -fsanitize takes them")

# Designated initialisers leave fields out on purpose. g++ 12 sees overlapping and oversized copies in
# std::string that are not there.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-restrict -Wno-stringop-overflow)
add_compile_definitions(GLM_FORCE_CTOR_INIT)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options($<$<CXX_COMPILER_ID:GNU>:-fpch-preprocess>)
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# What the game, its tools and its tests are compiled with. The bake does without: it only makes data.
add_library(mosaiq_options INTERFACE)
target_include_directories(mosaiq_options INTERFACE ${PROJECT_SOURCE_DIR}/src)
if(MOSAIQ_SANITIZERS)
    target_compile_options(mosaiq_options INTERFACE
        -fsanitize=${MOSAIQ_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(mosaiq_options INTERFACE -fsanitize=${MOSAIQ_SANITIZERS})
endif()

# Parsed once for each library instead of once for each file.
set(MOSAIQ_COMMON_HEADERS
    <algorithm> <array> <atomic> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map>
    <memory> <mutex> <optional> <ranges> <set> <span> <string> <unordered_map> <variant> <vector>
    <fmt/format.h> <glm/common.hpp> <glm/geometric.hpp> <glm/vec2.hpp>)
