find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
pkg_check_modules(HttpLib REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(Assimp REQUIRED IMPORTED_TARGET assimp)
include(GoogleTest)

orivale_precompiled(test_headers HEADERS <gmock/gmock.h> <gtest/gtest.h> LINK GTest::gmock)
orivale_link_beside_programs(tests/fixtures)

# The harness that the engine's tests drive the engine alone with.
orivale_sources(sources tests/support/engine)
add_library(engine_test_support STATIC ${sources} ${CMAKE_BINARY_DIR}/Empty.cpp)
target_include_directories(engine_test_support PUBLIC tests)
target_link_libraries(engine_test_support PUBLIC orivale_engine GTest::gmock PRIVATE platform_libraries)
target_precompile_headers(engine_test_support REUSE_FROM test_headers)

# The harness that the other tests, benchmarks and tools drive the real app with.
file(GLOB sources CONFIGURE_DEPENDS tests/support/*.cpp)
add_library(test_support STATIC ${sources} ${CMAKE_BINARY_DIR}/Empty.cpp)
target_link_libraries(test_support PUBLIC engine_test_support orivale_app PkgConfig::HttpLib PRIVATE platform_libraries)
target_precompile_headers(test_support REUSE_FROM test_headers)

# <layer>_tests from tests/<layer>/. Each test runs as a process of its own.
foreach(layer IN LISTS ORIVALE_LAYERS)
    orivale_sources(sources tests/${layer})
    if(sources)
        set(support test_support)
        if(layer STREQUAL engine)
            set(support engine_test_support)
        endif()
        orivale_program(${layer}_tests SOURCES ${sources} HEADERS test_headers
            LINK ${support} GTest::gmock_main $<$<STREQUAL:${layer},designfiles>:PkgConfig::Assimp>)
        gtest_discover_tests(${layer}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
            PROPERTIES TIMEOUT 600)
    endif()
endforeach()

# The includes of src/ keep the layers of cmake/layers.txt, which docs/architecture.md draws, and the include check and
# the layers' link probes catch faults planted against them.
add_test(NAME Layers.IncludesPointDown COMMAND ${PROJECT_SOURCE_DIR}/scripts/check-layers ${PROJECT_SOURCE_DIR})
add_test(NAME Layers.CheckCatchesPlantedFaults COMMAND ${PROJECT_SOURCE_DIR}/tests/scripts/check-layers)

orivale_sources(sources bench)
if(sources)
    orivale_program(orivale_bench SOURCES ${sources} HEADERS test_headers
        LINK test_support benchmark::benchmark_main platform_libraries)
endif()

# One program from each folder of tools/.
file(GLOB tools CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/tools tools/*)
foreach(tool IN LISTS tools)
    orivale_sources(sources tools/${tool})
    if(sources)
        orivale_program(${tool} SOURCES ${sources} HEADERS test_headers LINK test_support)
    endif()
endforeach()

if(CMAKE_CXX_FLAGS_DEBUG MATCHES "-fsanitize=address")
    add_subdirectory(fuzz)
endif()
