find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(stb REQUIRED IMPORTED_TARGET stb)
# Only its headers: the few decoders that are needed are compiled in, and no others.
set_property(TARGET PkgConfig::stb PROPERTY INTERFACE_LINK_LIBRARIES "")
