# A layer is one library whose sources are globbed from its folders, so that a new feature
# folder needs no edit here.
function(cw_glob_sources out)
    set(result)
    foreach(dir IN LISTS ARGN)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS "${dir}/*.cpp")
        list(APPEND result ${found})
    endforeach()
    set(${out} ${result} PARENT_SCOPE)
endfunction()

# A test program per layer; each test case is registered with CTest on its own.
function(cw_add_tests name)
    cmake_parse_arguments(T "" "" "DIRS;LIBS" ${ARGN})
    cw_glob_sources(sources ${T_DIRS})
    if(NOT sources)
        return()
    endif()
    # Every test program keeps what the game stores in a fresh folder of its own.
    add_executable(${name} ${sources} "${CMAKE_SOURCE_DIR}/tests/support/isolated_data_folder.cpp"
                           "${CMAKE_SOURCE_DIR}/tests/support/leak_suppressions.cpp")
    target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
    target_include_directories(${name} PRIVATE "${CMAKE_SOURCE_DIR}" "${CMAKE_SOURCE_DIR}/tests")
    # The time limit catches a hang; the sanitizers make the longest simulations (whole fights
    # over every terrain) several times slower, so they get more of it. Tests that draw do so
    # headless, through SDL's offscreen driver.
    if(CW_SANITIZE)
        set(timeout 360)
    else()
        set(timeout 120)
    endif()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT ${timeout}
                         ENVIRONMENT SDL_VIDEODRIVER=offscreen)
endfunction()
