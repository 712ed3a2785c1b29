/*
 * Holds the constant descriptions of three font families and turns a family plus a file name into
 * a path on disk. One process-wide folder setting, empty at first, is tried before the family's
 * own Debian folder. Each search reads that setting afresh, so a change affects only later
 * searches.
 */
#include "engine/text/font_files.h"

#include "engine/base/errors.h"

#include <filesystem>

#include <fmt/format.h>

namespace engine {

const FontFamily FontFiles::kPlay{
    .name = "Play",
    .regularFile = "Play-Regular.ttf",
    .boldFile = "Play-Bold.ttf",
    .debianFolder = "/usr/share/fonts/truetype/play",
    .debianPackage = "fonts-play",
    .collectionFace = {},
};

const FontFamily FontFiles::kNotoSansCjk{
    .name = "Noto Sans CJK",
    .regularFile = "NotoSansCJK-Regular.ttc",
    .boldFile = "NotoSansCJK-Bold.ttc",
    .debianFolder = "/usr/share/fonts/opentype/noto",
    .debianPackage = "fonts-noto-cjk",
    // Simplified Chinese is the second language the game ships complete; Japanese kana are in
    // every face of the collection.
    .collectionFace = "Noto Sans CJK SC",
};

const FontFamily FontFiles::kMaterialIcons{
    .name = "Material Icons",
    .regularFile = "MaterialIcons-Regular.ttf",
    .boldFile = {},
    .debianFolder = "/usr/share/fonts/truetype/material-design-icons-iconfont",
    .debianPackage = "fonts-material-design-icons-iconfont",
    .collectionFace = {},
};

namespace {

// A function-local static is built on the first call, so the setting can be used even while other
// files' globals are being initialised.
std::string& Folder() {
    static std::string folder;
    return folder;
}

} // namespace

// Matching is exact and case-sensitive; the pointer refers to a static constant, so callers must
// not free it.
const FontFamily* FontFiles::Named(std::string_view name) {
    for (const FontFamily* family : {&kPlay, &kNotoSansCjk, &kMaterialIcons}) {
        if (family->name == name)
            return family;
    }
    return nullptr;
}

void FontFiles::SetFontFolder(std::string folder) {
    Folder() = std::move(folder);
}

std::string FontFiles::Find(const FontFamily& family, std::string_view file) {
    namespace fs = std::filesystem;
    std::error_code error;
    std::string searched;
    for (const std::string_view folder : {std::string_view(Folder()), family.debianFolder}) {
        if (folder.empty())
            continue;
        const fs::path path = fs::path(folder) / file;
        // The error_code overload makes a folder that cannot be read count as a miss instead of
        // throwing, so the search goes on to the next one.
        if (fs::is_regular_file(path, error))
            return path.string();
        searched += searched.empty() ? "" : ", ";
        searched += folder;
    }
    throw Error(fmt::format("font file {} of {} not found in {} (install the Debian package {})", file, family.name,
                            searched, family.debianPackage));
}

} // namespace engine
