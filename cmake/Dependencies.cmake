# Every library comes from Debian 12 packages (scripts/setup.sh installs them).
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

find_package(nlohmann_json 3 CONFIG REQUIRED)
find_package(glm CONFIG REQUIRED)
find_package(SDL2 CONFIG REQUIRED)
find_package(SDL2_mixer CONFIG REQUIRED)
find_package(pugixml CONFIG REQUIRED)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
# Desktop notifications on the session bus; GIO (which it stands on) also serves the tests' stand-in
# notification service.
pkg_check_modules(LIBNOTIFY REQUIRED IMPORTED_TARGET libnotify)
pkg_check_modules(GIO REQUIRED IMPORTED_TARGET gio-2.0)

# Debian's BulletConfig.cmake is broken; pkg-config gives the right flags.
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)

# Recast/Detour ship no CMake or pkg-config files.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
foreach(component Recast Detour DetourCrowd DetourTileCache)
  find_library(${component}_LIBRARY NAMES ${component} REQUIRED)
endforeach()
add_library(recastnavigation INTERFACE)
target_include_directories(recastnavigation SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(recastnavigation INTERFACE
  ${DetourTileCache_LIBRARY} ${DetourCrowd_LIBRARY} ${Detour_LIBRARY} ${Recast_LIBRARY})

find_path(TWEENY_INCLUDE_DIR tweeny/tweeny.h REQUIRED)
add_library(tweeny INTERFACE)
target_include_directories(tweeny SYSTEM INTERFACE ${TWEENY_INCLUDE_DIR})

if(BLADEISLE_BUILD_TESTS)
  find_package(GTest REQUIRED)
endif()
if(BLADEISLE_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()

# JSON errors name the offending value's path (for example "/_offset/1"), which is what a broken
# configuration asset or save file needs in its message. Must be the same in every translation unit.
add_library(bladeisle_json INTERFACE)
target_link_libraries(bladeisle_json INTERFACE nlohmann_json::nlohmann_json)
target_compile_definitions(bladeisle_json INTERFACE JSON_DIAGNOSTICS=1)
