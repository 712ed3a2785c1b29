// Paths of this build, defined by the one source the build generates for each program that
// reads them (cmake/BuildPaths.cmake). A program uses only those its build names.
#pragma once

extern const char* const cw_source_dir;
extern const char* const cw_build_content_dir;
extern const char* const cw_shots_dir;
extern const char* const cw_pack_exe;
extern const char* const cw_terrain_exe;
extern const char* const cw_sound_exe;
extern const char* const cw_reflect_exe;

#define CW_SOURCE_DIR cw_source_dir
#define CW_BUILD_CONTENT_DIR cw_build_content_dir
#define CW_SHOTS_DIR cw_shots_dir
#define CW_PACK_EXE cw_pack_exe
#define CW_TERRAIN_EXE cw_terrain_exe
#define CW_SOUND_EXE cw_sound_exe
#define CW_REFLECT_EXE cw_reflect_exe
