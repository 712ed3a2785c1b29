/*
 * Gathers the entries of the font bundle. Each description is read once, and the same bytes are
 * parsed and then packed unchanged, after the face files it brought in. Face names are remembered
 * across all descriptions, so a face that two fonts share is packed with the first of them.
 * Standard exceptions raised while a description is worked through leave as a content error, so
 * that the message can point at a file.
 */
#include "font_packer.h"

#include "engine/assets/content_error.h"
#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value_list.h"
#include "engine/text/font_files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace pack {
namespace {

namespace fs = std::filesystem;

constexpr const char* kExtension = ".font";

// A file that cannot be opened gives an empty vector here, not an exception.
std::vector<std::uint8_t> ReadBytes(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// A missing field reads as an empty string, which lets a face leave out "regular" or "bold".
std::string Text(const engine::Value* value) {
    return value != nullptr ? value->Get<std::string>() : std::string();
}

} // namespace

std::vector<FontEntry> FontPacker::Pack(const std::string& contentDir, std::set<std::string>& inputs) {
    const fs::path folder = fs::path(contentDir) / "fonts";
    std::vector<fs::path> descriptions;
    if (fs::is_directory(folder)) {
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
            if (entry.is_regular_file() && entry.path().extension() == kExtension)
                descriptions.push_back(entry.path());
        }
    }
    // A directory is listed in no fixed order. Sorting gives the same entries in the same order on
    // each run, and settles which description brings a shared face.
    std::sort(descriptions.begin(), descriptions.end());
    std::vector<FontEntry> entries;
    std::set<std::string> files;
    for (const fs::path& description : descriptions) {
        inputs.insert(description.string());
        std::vector<std::uint8_t> bytes = ReadBytes(description);
        const std::string file = description.string();
        try {
            const engine::Value font =
                engine::Json::Parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
            const auto fields = font.AsDict();
            const engine::Value* listed = fields ? fields->Find("faces") : nullptr;
            const auto faces = listed ? listed->AsList() : nullptr;
            // Also catches a description whose top level is not an object. From here on `fields`
            // is known to be set, which the "behind" lookup below relies on.
            if (!faces || faces->Count() == 0)
                throw engine::ContentError(file, 1, "a font lists its faces under \"faces\"");
            for (std::size_t i = 0; i < faces->Count(); ++i) {
                const auto face = (*faces)[i].AsDict();
                const std::string name = face ? Text(face->Find("name")) : std::string();
                const engine::FontFamily* family = engine::FontFiles::Named(name);
                if (family == nullptr)
                    throw engine::ContentError(file, 1, "there is no font family '" + name + "'");
                for (const char* key : {"regular", "bold"}) {
                    const std::string entry = Text(face->Find(key));
                    // The insert both tests and records the name, so a face that names one file as
                    // regular and bold packs it once.
                    if (entry.empty() || !files.insert(entry).second)
                        continue;
                    const std::string path = engine::FontFiles::Find(*family, entry);
                    inputs.insert(path);
                    // The entry keeps the name the description uses, not the path on this machine,
                    // which may differ elsewhere.
                    entries.push_back({entry, ReadBytes(path)});
                }
            }
            // The families behind are only checked to be known; this loop copies none of their
            // files.
            if (const engine::Value* behind = fields->Find("behind")) {
                const auto names = behind->AsList();
                for (std::size_t i = 0; names && i < names->Count(); ++i) {
                    if (engine::FontFiles::Named((*names)[i].Get<std::string>()) == nullptr)
                        throw engine::ContentError(file, 1,
                                                   "there is no font family '" + (*names)[i].Get<std::string>() + "'");
                }
            }
        } catch (const engine::ContentError&) {
            // Already carries its file and reason, so it passes unchanged. The handler below gives
            // a file to errors that have none, such as those of the parser.
            throw;
        } catch (const std::exception& error) {
            throw engine::ContentError(file, 1, error.what());
        }
        // The parser was handed a view into these bytes, so they are moved away only after the
        // parsed value has gone out of scope.
        entries.push_back({description.filename().string(), std::move(bytes)});
    }
    return entries;
}

} // namespace pack
