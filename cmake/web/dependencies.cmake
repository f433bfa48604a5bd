# The desktop's libraries, under the same names, for the browser.

# The system's headers serve as they are. Each library's folder is linked into the build tree, because the
# folder above it also holds the headers of the system's C library.
set(borrowed ${PROJECT_BINARY_DIR}/include)
file(MAKE_DIRECTORY ${borrowed})
foreach(header fmt/core.h glm/glm.hpp nlohmann/json.hpp stb/stb_image.h)
    cmake_path(GET header PARENT_PATH library)
    find_path(${library}_headers ${header} PATHS /usr/local/include /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
    file(CREATE_LINK ${${library}_headers}/${library} ${borrowed}/${library} SYMBOLIC)
endforeach()
include_directories(SYSTEM ${borrowed} ${borrowed}/stb)

foreach(library fmt::fmt glm::glm nlohmann_json::nlohmann_json PkgConfig::stb PkgConfig::gles PkgConfig::openal)
    add_library(${library} INTERFACE IMPORTED)
endforeach()
target_compile_definitions(fmt::fmt INTERFACE FMT_HEADER_ONLY)

# Emscripten brings these two, on top of WebGL and Web Audio.
target_link_libraries(PkgConfig::gles INTERFACE GL)
target_link_libraries(PkgConfig::openal INTERFACE openal)
