find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
foreach(module bullet egl freetype2 glesv2 openal sdl2 SDL2_image)
    pkg_check_modules(${module} REQUIRED IMPORTED_TARGET ${module})
endforeach()

add_library(recast INTERFACE)
find_path(RECAST_INCLUDE Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
target_include_directories(recast SYSTEM INTERFACE ${RECAST_INCLUDE})
target_link_libraries(recast INTERFACE Recast Detour DetourCrowd)

# What every folder may use.
add_library(common INTERFACE)
target_include_directories(common INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(common INTERFACE GLM_FORCE_CTOR_INIT GLM_FORCE_XYZW_ONLY GLM_FORCE_LEFT_HANDED)
target_link_libraries(common INTERFACE glm::glm fmt::fmt)

# What only the sources of one folder may use.
set(engine_libraries
    nlohmann_json::nlohmann_json recast PkgConfig::bullet PkgConfig::freetype2 PkgConfig::sdl2 PkgConfig::SDL2_image)
set(platform_libraries
    nlohmann_json::nlohmann_json PkgConfig::egl PkgConfig::glesv2 PkgConfig::openal PkgConfig::sdl2
    PkgConfig::SDL2_image)
