# One precompiled header of library headers, built once and shared by every target.
set(ORIVALE_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory>
    <numeric> <optional> <random> <ranges> <set> <span> <string> <string_view> <unordered_map> <unordered_set>
    <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/matrix_transform.hpp> <glm/gtc/quaternion.hpp>)
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp") # lets ccache reuse it
    add_compile_options(-Wno-deprecated-declarations) # raised inside libstdc++ 12 by std::stable_sort
endif()
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/Empty.cpp CONTENT "")

function(orivale_precompiled name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "HEADERS;LINK")
    add_library(${name} OBJECT ${CMAKE_BINARY_DIR}/Empty.cpp)
    target_link_libraries(${name} PRIVATE common_libraries ${arg_LINK})
    target_precompile_headers(${name} PRIVATE ${ORIVALE_COMMON_HEADERS} ${arg_HEADERS})
endfunction()
orivale_precompiled(common_headers)

function(orivale_sources variable folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# The library orivale_<name> from src/<name>/, which may use the layers named by ABOVE, and from its .cpp files those
# named by PEERS. A peer's users inherit only what lies below the peers; the linker sees the peers as one group.
function(orivale_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "ABOVE;PEERS;PRIVATE")
    orivale_sources(sources src/${name})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    list(TRANSFORM arg_ABOVE PREPEND orivale_)
    list(TRANSFORM arg_PEERS PREPEND orivale_)
    add_library(orivale_${name} STATIC ${sources} ${CMAKE_BINARY_DIR}/Empty.cpp)
    target_link_libraries(orivale_${name} PUBLIC common_libraries ${arg_ABOVE} PRIVATE ${arg_PEERS} ${arg_PRIVATE})
    target_precompile_headers(orivale_${name} REUSE_FROM common_headers)
endfunction()

# A program of every object of the named layers (one layer, or a group of peers), linked with nothing but what they
# may use: the libraries named by BELOW and their own private ones. It fails to link when one of them calls into a
# layer above it, which a program of the whole app would not notice. It reuses the layers' objects, so it costs a link.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/Unused.cpp CONTENT "int main() {}\n")
function(orivale_layer_probe name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LAYERS;BELOW")
    add_executable(${name} ${CMAKE_BINARY_DIR}/Unused.cpp)
    list(TRANSFORM arg_BELOW PREPEND orivale_)
    target_link_libraries(${name} PRIVATE common_libraries ${arg_BELOW})
    foreach(layer IN LISTS arg_LAYERS)
        target_sources(${name} PRIVATE $<TARGET_OBJECTS:orivale_${layer}>)
        target_link_libraries(${name} PRIVATE ${orivale_${layer}_private})
    endforeach()
endfunction()

# Every layer of the file (see cmake/layers.txt), each a library over the layer below it, and a probe of each but the
# highest. What a layer alone links is orivale_<name>_private. Sets ORIVALE_LAYERS, lowest first, and
# ORIVALE_LAYER_PROBES, which the program depends on so that a call up fails the default build.
function(orivale_layers file)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
    file(STRINGS ${file} lines REGEX "^[a-z]")
    list(REVERSE lines)
    set(below "")
    set(layers "")
    set(probes "")
    foreach(line IN LISTS lines)
        string(REGEX MATCHALL "[^ \t]+" group "${line}")
        if(below)
            list(JOIN below _ probe)
            orivale_layer_probe(${probe}_links LAYERS ${below} BELOW ${below_below})
            list(APPEND probes ${probe}_links)
        endif()
        foreach(name IN LISTS group)
            set(others ${group})
            list(REMOVE_ITEM others ${name})
            orivale_layer(${name} ABOVE ${below} PEERS ${others} PRIVATE ${orivale_${name}_private})
        endforeach()
        set(below_below ${below})
        set(below ${group})
        list(APPEND layers ${group})
    endforeach()

    file(GLOB folders LIST_DIRECTORIES true RELATIVE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/src/*)
    set(unlisted ${folders})
    list(REMOVE_ITEM unlisted ${layers})
    set(missing ${layers})
    list(REMOVE_ITEM missing ${folders})
    if(unlisted OR missing)
        message(FATAL_ERROR "src/ holds ${folders}, but ${file} lists ${layers}")
    endif()
    set(ORIVALE_LAYERS ${layers} PARENT_SCOPE)
    set(ORIVALE_LAYER_PROBES ${probes} PARENT_SCOPE)
endfunction()

function(orivale_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "HEADERS" "SOURCES;LINK")
    if(NOT arg_HEADERS)
        set(arg_HEADERS common_headers)
    endif()
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_LINK})
    target_precompile_headers(${name} REUSE_FROM ${arg_HEADERS})
endfunction()

# Programs look for their files beside themselves, so they start from any working directory.
function(orivale_link_beside_programs folder)
    file(RELATIVE_PATH target ${CMAKE_BINARY_DIR} ${PROJECT_SOURCE_DIR}/${folder})
    cmake_path(GET folder FILENAME name)
    file(CREATE_LINK ${target} ${CMAKE_BINARY_DIR}/${name} SYMBOLIC)
endfunction()
