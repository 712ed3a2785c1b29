#pragma once

#include <string>
#include <string_view>

namespace engine {

/// One typeface as files on disk: a regular file, an optional bold one, and, for a collection
/// (.ttc), the family name of the face to take from it.
struct FontFamily {
    std::string_view name;
    std::string_view regularFile;
    std::string_view boldFile;
    std::string_view debianFolder;
    std::string_view debianPackage;
    /// Within a collection, the face whose family name this is; empty for a single-face file.
    std::string_view collectionFace;
};

/// Where font files are found: a font folder that the game or a test may set, searched first,
/// then the fixed folders of Debian's font packages. No font configuration service is asked,
/// so that every machine lays text out alike.
class FontFiles {
public:
    /// The interface's type.
    static const FontFamily kPlay;
    /// Chinese and Japanese, behind Play.
    static const FontFamily kNotoSansCjk;
    /// The interface's icons, reached by their private-use code points.
    static const FontFamily kMaterialIcons;

    /// The family of that name ("Play", "Noto Sans CJK", "Material Icons"), or null.
    static const FontFamily* Named(std::string_view name);

    /// Searched before Debian's folders; empty switches it off.
    static void SetFontFolder(std::string folder);

    /// The path of a file of the family; throws engine::Error naming the folders searched and
    /// the package to install when it is nowhere.
    static std::string Find(const FontFamily& family, std::string_view file);
};

} // namespace engine
