# Library headers that nearly every file needs; compiling them once halves a cold build.
set(COMMON_HEADERS <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory>
    <optional> <set> <span> <string> <string_view> <unordered_map> <variant> <vector> <fmt/format.h>
    <glm/vec2.hpp> <glm/vec3.hpp> <glm/common.hpp> <glm/geometric.hpp>)

# GCC never writes the same precompiled header twice, so ccache is told what went into it instead.
function(precompile_headers target)
  target_precompile_headers(${target} PRIVATE ${ARGN})
  file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${target}.dir/cmake_pch.hxx.gch.sum
    CONTENT "${CMAKE_CXX_COMPILER_VERSION} ${fmt_VERSION} ${glm_VERSION} ${GTest_VERSION} ${ARGN}")
endfunction()

# add_layer(NAME FOLDERS <under src/> SEES <targets that its headers show> USES <targets that stay inside>)
#
# src/ itself is on no include path. Each layer exports a folder that links to its own sources alone, so
# including a header of a layer that is not seen fails the build.
function(add_layer name)
  cmake_parse_arguments(LAYER "" "" "FOLDERS;SEES;USES" ${ARGN})
  set(exports ${PROJECT_BINARY_DIR}/layers/${name})
  file(MAKE_DIRECTORY ${exports})
  file(CONFIGURE OUTPUT ${exports}/empty.cpp CONTENT "")
  add_library(${name} STATIC ${exports}/empty.cpp)

  foreach(folder IN LISTS LAYER_FOLDERS)
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${exports}/${folder} SYMBOLIC)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS src/${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    target_sources(${name} PRIVATE ${sources})
  endforeach()

  target_include_directories(${name} PUBLIC ${exports})
  target_link_libraries(${name} PUBLIC ${LAYER_SEES} PRIVATE ${LAYER_USES})
  if(name STREQUAL "engine")
    precompile_headers(engine ${COMMON_HEADERS})
  else()
    target_precompile_headers(${name} REUSE_FROM engine)
  endif()
endfunction()
