#pragma once

#include "engine/assets/scene_template.h"
#include "engine/text/font.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace pack {

/// The language texts and the forbidden-word list. Texts are written by feature under
/// content/lang/<feature>/, one file per language named after it ("English.txt",
/// "ChineseSimplified.txt"), a "Key = text" a line, with "#" comments. English is the reference:
/// every language the game offers gets a file of all English keys, with its own texts where it
/// has them. A key written twice, a text line of another form, or a translated key that English
/// lacks stops the pack with file, line and reason, and so does a `$Key$` in a template that no
/// English source defines. content/lang/FilterWords.txt, a word a line, becomes the filter's list,
/// normalised, without doubles and shortest first. Given the client's code folder, a text folder
/// that names no folder of the code stops the pack too: texts follow the code's folders.
class LanguagePacker {
public:
    static constexpr const char* kLanguageBundle = "languages.ab";
    static constexpr const char* kFilterBundle = "filterwords.ab";

    /// Reads every source under `langDir`; throws `engine::ContentError` for the first fault.
    /// `codeDir`, when not empty, is the folder whose layout the text folders follow.
    void Read(const std::string& langDir, const std::string& codeDir = "");

    /// Once `langDir` holds English.glossary, every offered language needs its own glossary with
    /// the same terms, and each language's texts are checked against it; throws for the first
    /// fault, a text's with its file, line, key and the banned variant.
    void CheckGlossaries(const std::string& langDir);

    /// Throws for the first character of any language's texts that no face of `font` draws.
    void CheckGlyphs(const engine::Font& font) const;

    /// Throws for the first `$Key$` in the template's fields that English lacks.
    void CheckTemplate(const engine::SceneTemplate& source) const;

    /// Each offered language's texts as the bundle holds them, by entry name.
    std::map<std::string, std::vector<std::uint8_t>> LanguageAssets() const;
    /// Each offered language's texts as the built-in resource, by resource file name.
    std::map<std::string, std::vector<std::uint8_t>> BuiltInFiles() const;
    /// For each offered language other than English whose texts are not all written, how many
    /// English keys it has no text for (all of them when it has no file): the packed language
    /// shows English there.
    std::map<std::string, int> Gaps() const;
    /// How many keys English defines.
    std::size_t KeyCount() const;
    /// The forbidden-word asset; empty when there is no word list.
    std::vector<std::uint8_t> FilterWordsAsset() const;

    const std::set<std::string>& Inputs() const { return _inputs; }

private:
    struct Text {
        std::string text;
        std::string file;
        int line = 0;
    };
    using Table = std::map<std::string, Text>;

    void ReadFile(const std::string& path, Table& table);
    void CheckObject(const engine::SceneTemplate& source, const engine::ObjectSpec& object) const;
    /// The English texts overlaid with the language's own.
    std::map<std::string, std::string> Merged(const std::string& language) const;

    std::map<std::string, Table> _languages;
    std::vector<std::string> _filterWords;
    bool _hasFilterWords = false;
    std::set<std::string> _inputs;
};

} // namespace pack
