# This compiler warns of std::experimental's coroutines, although its library has no others.
add_compile_options(-fexceptions -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions -sALLOW_MEMORY_GROWTH -sENVIRONMENT=web -sDYNAMIC_EXECUTION=0)

# What the game reads is built into the program, but for the fonts of languages other than English.
file(GLOB built_in_data CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}
     assets/*.json assets/fonts/fonts_en.* assets/shaders/* assets/sounds/* assets/sprites/sprites.*
     assets/strings/* assets/textures/* premade_levels/*)
file(GLOB fetched_data CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} assets/fonts/*)
list(REMOVE_ITEM fetched_data ${built_in_data})

# In the program an empty file stands for each one that must be fetched.
set(program_data ${PROJECT_BINARY_DIR}/data)
file(REMOVE_RECURSE ${program_data})
foreach(name IN LISTS fetched_data)
    file(WRITE ${program_data}/${name} "")
endforeach()
foreach(name IN LISTS built_in_data)
    cmake_path(GET name PARENT_PATH folder)
    file(MAKE_DIRECTORY ${program_data}/${folder})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${name} ${program_data}/${name} SYMBOLIC)
endforeach()
set(data_sources ${built_in_data} ${fetched_data})
list(TRANSFORM data_sources PREPEND ${PROJECT_SOURCE_DIR}/)

# quorvel_site(<name> FOLDER <folder> SOURCES <file>... USES <library>...)
# Fills the folder with all that a file server needs to host the program.
function(quorvel_site name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" FOLDER "SOURCES;USES")
    add_executable(${name}_program ${arg_SOURCES})
    target_link_libraries(${name}_program PRIVATE ${arg_USES})
    target_link_options(${name}_program PRIVATE -sMODULARIZE -sEXPORT_ES6
                        "SHELL:--embed-file \"${program_data}@/data\"")
    set_target_properties(${name}_program PROPERTIES OUTPUT_NAME quorvel RUNTIME_OUTPUT_DIRECTORY ${name}_program
                                                     LINK_DEPENDS "${data_sources}")
    add_custom_target(${name} ALL COMMENT "Assembling ${arg_FOLDER}" VERBATIM
        COMMAND ${CMAKE_COMMAND} -D source=${PROJECT_SOURCE_DIR} -D program=$<TARGET_FILE_DIR:${name}_program>
                -D site=${arg_FOLDER} -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/assemble_site.cmake)
    add_dependencies(${name} ${name}_program)
endfunction()
