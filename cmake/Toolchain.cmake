# Compiler settings shared by every target: exact float rules, warnings as errors,
# the compiler cache and the fast linker when they are present.

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
    set(CMAKE_C_COMPILER_LAUNCHER "${CCACHE_PROGRAM}")
    set(CMAKE_CXX_COMPILER_LAUNCHER "${CCACHE_PROGRAM}")
endif()

option(CW_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

find_program(MOLD_PROGRAM mold)
if(MOLD_PROGRAM)
    add_link_options(-fuse-ld=mold)
    # Every program links the whole game library; with its debug sections compressed and the
    # libraries kept as thin archives, a build folder takes a third of the room. zstd packs
    # them smaller than zlib in a fraction of the time (the relink after an edit is mostly
    # this), but the sanitizers' reports are read by the system's older symbolizer, which
    # reads zlib only.
    if(CW_SANITIZE OR CMAKE_CXX_FLAGS_RELWITHDEBINFO MATCHES "-fsanitize")
        add_link_options(-Wl,--compress-debug-sections=zlib)
    else()
        add_link_options(-Wl,--compress-debug-sections=zstd)
    endif()
endif()
add_compile_options(-gz=zlib)

# Links run in a pool of their own, as many at once as memory allows. Every program links the
# whole game library, and a whole build links about twenty programs that become ready at the same
# moment: a sanitizer link takes about 4 GB, and unbounded, one job per core ran the machine out of
# memory. The development build keeps its debug information beside each object (split DWARF), so
# its links copy little of it and take under 1 GB each (eight at once: 7 GB); the release build
# has none. The rest of the memory is left to the compiles beside them.
cmake_host_system_information(RESULT cw_memory_mb QUERY TOTAL_PHYSICAL_MEMORY)
if(CW_SANITIZE OR CMAKE_CXX_FLAGS_RELWITHDEBINFO MATCHES "-fsanitize")
    set(cw_link_mb 5000)
else()
    set(cw_link_mb 1200)
endif()
math(EXPR cw_links "(${cw_memory_mb} - 4000) / ${cw_link_mb}")
if(cw_links LESS 1)
    set(cw_links 1)
endif()
set(CW_LINK_JOBS ${cw_links} CACHE STRING "How many programs link at once")
set_property(GLOBAL APPEND PROPERTY JOB_POOLS cw_link=${CW_LINK_JOBS})
set(CMAKE_JOB_POOL_LINK cw_link)
set(CMAKE_C_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_C_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")

# The rules are exact 32-bit float arithmetic with IEEE infinities: no contraction, no fast-math.
add_compile_options(-ffp-contract=off -fno-fast-math)
add_compile_options(-Wall -Wextra -Werror -Wno-unused-parameter -Wno-missing-field-initializers)

if(CW_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()

# The fuzz preset: libFuzzer's coverage in every library, with the sanitizers above; the fuzz
# programs themselves link the fuzzer's driver (fuzz/).
option(CW_FUZZ "Build the fuzz targets as libFuzzer programs" OFF)
if(CW_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# Code whose methods Lua may patch: each function entry keeps room for a jump, and calls
# between functions of one file are not folded past that entry.
set(CW_PATCHABLE_FLAGS -fpatchable-function-entry=5 -fPIC -fsemantic-interposition)
