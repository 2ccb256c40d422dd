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

# A program of every object of the named layers, linked with nothing but the layers that they may use. It fails to
# link when one of them calls into a layer above it, which a program of the whole app would not notice.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/Unused.cpp CONTENT "int main() {}\n")
function(orivale_layers_link)
    list(JOIN ARGN _ name)
    add_executable(${name}_links ${CMAKE_BINARY_DIR}/Unused.cpp)
    foreach(layer IN LISTS ARGN)
        target_link_options(${name}_links PRIVATE
            LINKER:--whole-archive $<TARGET_FILE:orivale_${layer}> LINKER:--no-whole-archive)
        target_link_libraries(${name}_links PRIVATE orivale_${layer})
    endforeach()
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
