# tovik_library(NAME SOURCES ... DEPENDS ...) — a static library rooted at the repository root.
function(tovik_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
endfunction()

# tovik_tests(NAME SOURCES ... DEPENDS ...) — one GoogleTest executable registered with ctest. Its
# sources know where the repository (TOVIK_SOURCE_DIR) and its content tree (TOVIK_CONTENT_DIR)
# are.
function(tovik_tests name)
    if(NOT TOVIK_BUILD_TESTS)
        return()
    endif()
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} GTest::gtest GTest::gtest_main GTest::gmock)
    target_compile_definitions(${name} PRIVATE
        TOVIK_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
        TOVIK_CONTENT_DIR="${PROJECT_SOURCE_DIR}/content")
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
endfunction()

# tovik_game(NAME SOURCES ... DEPENDS ...) — a game's library; the scenes link every game so
# declared, so the games table is the only place that names it.
function(tovik_game name)
    tovik_library(${name} ${ARGN})
    set_property(GLOBAL APPEND PROPERTY TOVIK_GAME_LIBRARIES ${name})
endfunction()
