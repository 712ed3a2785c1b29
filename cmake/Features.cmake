# Example features: each folder of tests/features/ holds the files that one feature adds to the
# tree, in the folders they would take at the tree's root (game/<feature>/, services/game/<feature>/,
# content/config|ui|lang/<feature>/, tests/...). They take the real road of a feature: their
# classes are reflected and linked into the packer, the test programs and the walk driver, their
# content is packed with the game's, their tests run in the layer's test program and their walks
# are played. They are never linked into the shipped game or server, and a build configured with
# CW_EXAMPLE_FEATURES=OFF (the release preset) neither builds nor packs them. A new folder there
# needs no edit here or anywhere else.
option(CW_EXAMPLE_FEATURES "Build, pack and test the example features of tests/features/" ON)

set(CW_FEATURE_ROOTS)
if(CW_EXAMPLE_FEATURES)
    file(GLOB found LIST_DIRECTORIES true CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/tests/features/*")
    foreach(root IN LISTS found)
        if(IS_DIRECTORY "${root}")
            list(APPEND CW_FEATURE_ROOTS "${root}")
        endif()
    endforeach()
endif()

# The example features' client side (their game/ folders), as one object library: its plug files
# and reflection tables are linked whole into whatever takes it, like the game's own plug files.
function(cw_add_feature_game)
    set(sources)
    foreach(root IN LISTS CW_FEATURE_ROOTS)
        cw_glob_sources(found "${root}/game")
        list(APPEND sources ${found})
    endforeach()
    if(NOT sources)
        return()
    endif()
    add_library(cw_feature_game OBJECT ${sources})
    target_compile_options(cw_feature_game PRIVATE ${CW_PATCHABLE_FLAGS})
    target_link_libraries(cw_feature_game PUBLIC cw_game)
    foreach(root IN LISTS CW_FEATURE_ROOTS)
        # A feature's sources include each other by the paths they would have at the tree's root.
        target_include_directories(cw_feature_game PUBLIC "${root}")
        if(IS_DIRECTORY "${root}/game")
            cw_reflect(cw_feature_game "${root}/game" PATCHABLE INCLUDE "${root}")
        endif()
    endforeach()
endfunction()

# Their server side (their services/ folders), linked beside cw_services.
function(cw_add_feature_services)
    set(sources)
    foreach(root IN LISTS CW_FEATURE_ROOTS)
        cw_glob_sources(found "${root}/services")
        list(APPEND sources ${found})
    endforeach()
    if(NOT sources OR NOT TARGET cw_services)
        return()
    endif()
    add_library(cw_feature_services OBJECT ${sources})
    target_link_libraries(cw_feature_services PUBLIC cw_services)
    if(TARGET cw_feature_game)
        target_link_libraries(cw_feature_services PUBLIC cw_feature_game)
    endif()
endfunction()

# cw_use_features(target [SERVICES]): links the example features' client side, and with SERVICES
# their server side, into a program that already links the game (and the server).
function(cw_use_features target)
    cmake_parse_arguments(U "SERVICES" "" "" ${ARGN})
    if(TARGET cw_feature_game)
        target_link_libraries(${target} PRIVATE cw_feature_game)
    endif()
    if(U_SERVICES AND TARGET cw_feature_services)
        target_link_libraries(${target} PRIVATE cw_feature_services)
    endif()
endfunction()

# cw_add_feature_tests(target LAYER): the example features' tests of one layer (tests/game,
# tests/services) join that layer's test program.
function(cw_add_feature_tests target layer)
    foreach(root IN LISTS CW_FEATURE_ROOTS)
        cw_glob_sources(found "${root}/tests/${layer}")
        if(found)
            target_sources(${target} PRIVATE ${found})
        endif()
    endforeach()
endfunction()

# The packer's arguments that add the example features' content to the game's.
set(CW_FEATURE_PACK_ARGS)
foreach(root IN LISTS CW_FEATURE_ROOTS)
    list(APPEND CW_FEATURE_PACK_ARGS --feature "${root}")
endforeach()
