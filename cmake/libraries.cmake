# The system libraries. `backends` are those that only the engine may include.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
pkg_check_modules(BACKENDS REQUIRED IMPORTED_TARGET sdl2 glesv2 egl bullet openal freetype2 libcurl stb)

add_library(backends INTERFACE)
target_link_libraries(backends INTERFACE PkgConfig::BACKENDS Recast Detour Threads::Threads)

add_library(glm_headers INTERFACE)
target_compile_definitions(glm_headers INTERFACE GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED GLM_FORCE_XYZW_ONLY)
