# Everything here comes from the Debian packages in packages.txt.
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_mixer)
pkg_check_modules(TEXT REQUIRED IMPORTED_TARGET freetype2 harfbuzz raqm)
pkg_check_modules(NETTLE REQUIRED IMPORTED_TARGET nettle)

find_package(Threads REQUIRED)
find_package(PNG REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(CURL REQUIRED)
find_package(pugixml REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(CLI11 REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

# These only repeat feature macros that C++ builds have anyway, and would invalidate the precompiled header.
set_target_properties(PkgConfig::SDL PkgConfig::TEXT PROPERTIES INTERFACE_COMPILE_OPTIONS "")
