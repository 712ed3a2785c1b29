# Generated reflection: cw_reflect(target DIR [PATCHABLE] [EXCEPT subfolders...] [PATCHABLE_EXCEPT subfolders...]
#                                 [INCLUDE folders...])
# gives every folder under DIR that holds headers one generated source in the build folder, made by
# tools/reflect from those headers and compiled into `target` without access control, so that the
# tables reach private members. Folders are found by globbing: a new folder is reflected as it is.
# With PATCHABLE, the classes get patch sites, except in the PATCHABLE_EXCEPT folders (and their
# subfolders), where only classes tagged @patchable do. INCLUDE names further roots that the
# headers' includes are read from (an example feature folder's own root). The tables are thin calls into the real
# methods, so they are built without optimisation or debug data: a third of the compile time.
function(cw_reflect target dir)
    cmake_parse_arguments(R "PATCHABLE" "" "EXCEPT;PATCHABLE_EXCEPT;INCLUDE" ${ARGN})
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS "${dir}/*.h")
    list(FILTER headers EXCLUDE REGEX "/pch\\.h$")
    set(folders)
    foreach(header IN LISTS headers)
        get_filename_component(folder "${header}" DIRECTORY)
        list(APPEND folders "${folder}")
    endforeach()
    list(REMOVE_DUPLICATES folders)

    set(include_args "-I${CMAKE_SOURCE_DIR}" "-I${CMAKE_SOURCE_DIR}/tests")
    foreach(root IN LISTS R_INCLUDE)
        list(APPEND include_args "-I${root}")
    endforeach()
    foreach(folder IN LISTS folders)
        file(RELATIVE_PATH rel "${CMAKE_SOURCE_DIR}" "${folder}")
        set(skip FALSE)
        foreach(except IN LISTS R_EXCEPT)
            if(rel STREQUAL except OR rel MATCHES "^${except}/")
                set(skip TRUE)
            endif()
        endforeach()
        if(skip)
            continue()
        endif()
        set(patchable)
        if(R_PATCHABLE)
            set(patchable --patchable)
            foreach(except IN LISTS R_PATCHABLE_EXCEPT)
                if(rel STREQUAL except OR rel MATCHES "^${except}/")
                    set(patchable)
                endif()
            endforeach()
        endif()
        file(GLOB folder_headers CONFIGURE_DEPENDS "${folder}/*.h")
        list(FILTER folder_headers EXCLUDE REGEX "/pch\\.h$")
        list(SORT folder_headers)
        string(MAKE_C_IDENTIFIER "${rel}" id)
        set(out "${CMAKE_BINARY_DIR}/reflect/${rel}/reflection.cpp")
        add_custom_command(
            OUTPUT "${out}"
            COMMAND cw_reflect --out "${out}" --root "${CMAKE_SOURCE_DIR}" --anchor "cw_reflect_${id}"
                    --prelude engine/pch.h ${patchable} ${folder_headers} -- ${include_args}
            DEPENDS ${folder_headers} cw_reflect
            COMMENT "Reflecting ${rel}"
            VERBATIM)
        target_sources(${target} PRIVATE "${out}")
        set_source_files_properties("${out}" TARGET_DIRECTORY ${target} PROPERTIES
            COMPILE_OPTIONS "-fno-access-control;-O0;-g0" SKIP_PRECOMPILE_HEADERS ON)
        # Nothing calls into the tables, so the linker is asked for them by name.
        get_target_property(type ${target} TYPE)
        if(type STREQUAL "STATIC_LIBRARY")
            target_link_options(${target} INTERFACE "LINKER:--undefined=cw_reflect_${id}")
        endif()
    endforeach()
endfunction()
