#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace pack {

/// One file for the font bundle.
struct FontEntry {
    std::string entry;
    std::vector<std::uint8_t> bytes;
};

/// The fonts the game loads by name from "ui/font.ab". Each content/fonts/<name>.font describes
/// one font (its faces and the families behind them, as the game reads it); the face files it
/// names are copied into the bundle from the font packages of the machine that packs, found as
/// the engine finds them. A description that names an unknown family or a file that is nowhere
/// stops the pack with its file and reason.
class FontPacker {
public:
    static constexpr const char* kFontBundle = "ui/font.ab";

    /// The descriptions and the face files they name, each file once; every file read goes into `inputs`.
    static std::vector<FontEntry> Pack(const std::string& contentDir, std::set<std::string>& inputs);
};

} // namespace pack
