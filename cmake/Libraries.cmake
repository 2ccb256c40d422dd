# Everything comes from Debian's packages, listed in scripts/packages.txt.
find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(OpenSSL REQUIRED COMPONENTS Crypto)
pkg_check_modules(Uuid REQUIRED IMPORTED_TARGET uuid)
pkg_check_modules(Platform REQUIRED IMPORTED_TARGET
    sdl2 egl glesv2 freetype2 harfbuzz fontconfig libjpeg libpng libcurl)
find_library(TINYEXR_LIBRARY tinyexr REQUIRED)

# What only the engine may include.
add_library(platform_libraries INTERFACE)
target_link_libraries(platform_libraries INTERFACE PkgConfig::Platform ${TINYEXR_LIBRARY})

# What any layer may include.
add_library(common_libraries INTERFACE)
target_include_directories(common_libraries INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(common_libraries INTERFACE fmt::fmt glm::glm nlohmann_json::nlohmann_json)
target_compile_definitions(common_libraries INTERFACE GLM_FORCE_CTOR_INIT _REENTRANT)
