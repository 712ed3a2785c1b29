/*
 * Gathers key-and-text tables per language from text files, checks them and turns them into JSON
 * bytes. Read fills the tables, the word list and the set of inputs, which the other methods work
 * from, so it has to run first; CheckGlossaries later adds the glossaries it opens to the same
 * inputs. The checks throw at the first fault and alter no text. Both sets of language files are
 * built from one merge, which lays English down first and the language's own texts over it.
 */
#include "language_packer.h"

#include "glossary.h"

#include "engine/assets/content_error.h"
#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/utf16.h"
#include "engine/base/value_list.h"
#include "game/ui/pages/i18n/key_word_filter.h"
#include "game/ui/pages/i18n/language_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace pack {
namespace {

namespace fs = std::filesystem;

constexpr const char* kReference = "English";
// The blanks belong to the separator, and its first occurrence splits the line: "A = b = c" is the
// key "A" with the text "b = c", while "A=b" has no separator at all.
constexpr const char* kSeparator = " = ";
constexpr const char* kFilterWordsFile = "FilterWords.txt";
constexpr const char* kGlossaryExtension = ".glossary";

// The carriage return counts as a blank because the sources are opened in binary mode, where a
// line ending in CR LF still carries its CR after getline.
std::string Trim(std::string text) {
    const auto first = text.find_first_not_of(" \t\r");
    // A text of blanks alone has to leave here: substr throws when it is given npos as its start.
    if (first == std::string::npos)
        return "";
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// Copies the UTF-8 bytes as they are, without a terminating zero.
std::vector<std::uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

engine::Value DictOf(const std::map<std::string, std::string>& texts) {
    auto dict = std::make_shared<engine::ValueDict>();
    for (const auto& [key, text] : texts)
        dict->Set(key, text);
    return engine::Value(dict);
}

} // namespace

// Walks the tree first and reads the files afterwards, so a misplaced folder is reported before
// any fault inside a file. The comparison with English comes last, once every table is complete.
void LanguagePacker::Read(const std::string& langDir, const std::string& codeDir) {
    // Without the folder all tables stay empty, and the asset methods then return no files.
    if (!fs::is_directory(langDir))
        return;
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(langDir)) {
        if (entry.is_regular_file() && entry.path().extension() == ".txt")
            files.push_back(entry.path());
        if (entry.is_directory() && !codeDir.empty()) {
            const fs::path folder = fs::relative(entry.path(), langDir);
            if (!fs::is_directory(fs::path(codeDir) / folder))
                throw engine::ContentError(entry.path().string(), 0,
                                           "the text folder '" + folder.generic_string() +
                                               "' names no folder of the code");
        }
    }
    // Directory iteration has no specified order; sorting makes the first fault reported, and
    // which of two equal keys counts as the second, the same on every run.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        _inputs.insert(file.string());
        // Only the list directly in langDir is the word list. A file of that name further down
        // goes on to the language check below.
        if (file.filename() == kFilterWordsFile && file.parent_path() == fs::path(langDir)) {
            std::ifstream in(file, std::ios::binary);
            std::string line;
            while (std::getline(in, line)) {
                line = Trim(line);
                if (!line.empty() && !line.starts_with('#'))
                    _filterWords.push_back(line);
            }
            // Set even when the file holds only comments, so an empty list still produces an
            // asset, unlike a list that does not exist.
            _hasFilterWords = true;
            continue;
        }
        // The folder plays no part in the table's name: "shop/English.txt" and
        // "battle/English.txt" fill the same table, so a key must be unique across all features.
        const std::string language = file.stem().string();
        // Checked before the index below, which would create a table for whatever name it is
        // given.
        if (!Zarn::LanguageManager::Parse(language))
            throw engine::ContentError(file.string(), 0, "'" + language + "' names no language");
        ReadFile(file.string(), _languages[language]);
    }
    // Indexing creates an empty English table when no file supplied one, so a translation without
    // English fails at its first key. It also means that the tables are no longer empty from here
    // on.
    const Table& english = _languages[kReference];
    // This cannot be done while reading, since "ChineseSimplified.txt" sorts ahead of
    // "English.txt" in the same folder.
    for (const auto& [language, table] : _languages) {
        for (const auto& [key, text] : table) {
            if (!english.contains(key))
                throw engine::ContentError(text.file, text.line, "no English text for the key '" + key + "'");
        }
    }
}

void LanguagePacker::ReadFile(const std::string& path, Table& table) {
    std::ifstream in(path, std::ios::binary);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Counted before blank lines and comments are skipped, so that faults give the line an
        // editor shows, starting at 1.
        ++number;
        const std::string trimmed = Trim(line);
        if (trimmed.empty() || trimmed.starts_with('#'))
            continue;
        const std::size_t separator = trimmed.find(kSeparator);
        // Trimming has already removed a blank after the equals sign, so "Key = " with nothing
        // behind it ends up here too. An empty text is written as two double quotes.
        if (separator == std::string::npos || separator == 0)
            throw engine::ContentError(path, number, "a text line reads 'Key = text'");
        const std::string key = Trim(trimmed.substr(0, separator));
        std::string text = Trim(trimmed.substr(separator + std::string_view(kSeparator).size()));
        // A text in double quotes keeps the blanks at its ends, as the language's colon needs.
        if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
            text = text.substr(1, text.size() - 2);
        // A line break is written as backslash and n; the packed text holds the break itself, so
        // that raw lookups show it as well as formatted ones.
        for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
            text.replace(at, 2, "\n");
        // The table may already hold texts from other files, hence the message names the file and
        // line of the earlier one.
        if (const auto found = table.find(key); found != table.end())
            throw engine::ContentError(path, number,
                                       "the key '" + key + "' has a text already (" + found->second.file + ":" +
                                           std::to_string(found->second.line) + ")");
        table.emplace(key, Text{text, path, number});
    }
}

void LanguagePacker::CheckGlossaries(const std::string& langDir) {
    const fs::path reference = fs::path(langDir) / (std::string(kReference) + kGlossaryExtension);
    if (!fs::exists(reference))
        return;
    _inputs.insert(reference.string());
    const Glossary english = Glossary::Read(reference.string());
    for (const auto& [language, name] : Zarn::LanguageManager::SupportedLanguages()) {
        const std::string member = Zarn::LanguageManager::NameOf(language);
        const fs::path path = fs::path(langDir) / (member + kGlossaryExtension);
        if (!fs::exists(path))
            throw engine::ContentError(path.string(), 0, "every language needs a glossary beside English's");
        _inputs.insert(path.string());
        // English was read above for the comparison, so its turn in the loop reuses that glossary.
        const Glossary glossary = member == kReference ? english : Glossary::Read(path.string());
        // The same terms in every language, so that each is written everywhere.
        std::set<std::string> own;
        for (const Glossary::Term& term : glossary.Terms()) {
            own.insert(term.id);
            const bool known = std::any_of(english.Terms().begin(), english.Terms().end(),
                                           [&](const Glossary::Term& other) { return other.id == term.id; });
            if (!known)
                throw engine::ContentError(path.string(), term.line,
                                           "the term '" + term.id + "' is not in the English glossary");
        }
        for (const Glossary::Term& term : english.Terms()) {
            if (!own.contains(term.id))
                throw engine::ContentError(path.string(), 0,
                                           "the term '" + term.id + "' of the English glossary is missing");
        }
        const auto table = _languages.find(member);
        // A language may have a glossary before it has any texts; then only its terms are
        // compared.
        if (table == _languages.end())
            continue;
        // The texts are checked as stored, with outer quotes removed and line breaks already real
        // characters.
        for (const auto& [key, text] : table->second)
            glossary.CheckText(key, text.text, text.file, text.line);
    }
}

void LanguagePacker::CheckGlyphs(const engine::Font& font) const {
    for (const auto& [language, table] : _languages) {
        for (const auto& [key, text] : table) {
            const std::u16string units = engine::Utf16::FromUtf8(text.text);
            for (std::size_t i = 0; i < units.size(); ++i) {
                char32_t character = units[i];
                // Characters beyond U+FFFF take two UTF-16 units, joined here so the font is asked
                // once for the whole character. D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
                // U+1F600. The increment inside the sum consumes the second unit, and the bound
                // keeps it from reading past the end.
                if (character >= 0xD800 && character <= 0xDBFF && i + 1 < units.size())
                    character = 0x10000 + ((character - 0xD800) << 10) + (units[++i] - 0xDC00);
                // Line breaks are never drawn themselves.
                if (character < 0x20 || font.HasCharacter(character))
                    continue;
                throw engine::ContentError(text.file, text.line,
                                           fmt::format("no face of the font {} draws U+{:04X} of the key '{}'",
                                                       font.Name(), static_cast<unsigned>(character), key));
            }
        }
    }
}

void LanguagePacker::CheckTemplate(const engine::SceneTemplate& source) const {
    CheckObject(source, source.root);
}

// Looks at the object's own fields before descending into its children, so a parent's fault is
// reported ahead of a child's.
void LanguagePacker::CheckObject(const engine::SceneTemplate& source, const engine::ObjectSpec& object) const {
    const auto english = _languages.find(kReference);
    for (const engine::ComponentSpec& component : object.components) {
        for (const engine::FieldSpec& field : component.fields) {
            // Keys stand between two "$"; "$$" is a "$" of the text itself.
            const std::string& text = field.text;
            for (std::size_t start = text.find('$'); start != std::string::npos;) {
                const std::size_t end = text.find('$', start + 1);
                // A single "$" without a partner is ordinary text.
                if (end == std::string::npos)
                    break;
                const std::string key = text.substr(start + 1, end - start - 1);
                // With no English table every key fails, whereas the empty key of "$$" passes.
                if (!key.empty() && (english == _languages.end() || !english->second.contains(key)))
                    throw engine::ContentError(source.file, field.line, "there is no text key '" + key + "'");
                // The search resumes behind the closing "$", which would otherwise open the next
                // pair. In "$A$ x $B$" the pairs are A and B, and " x " is never taken for a key.
                start = text.find('$', end + 1);
            }
        }
    }
    for (const engine::ObjectSpec& child : object.children)
        CheckObject(source, child);
}

std::map<std::string, std::string> LanguagePacker::Merged(const std::string& language) const {
    std::map<std::string, std::string> texts;
    // The order matters: later texts overwrite earlier ones. With A and B in English and only B
    // translated, the result is the English A and the translated B. A language without a table
    // comes out as plain English, and English itself is simply laid down twice.
    for (const std::string& name : {std::string(kReference), language}) {
        const auto table = _languages.find(name);
        if (table == _languages.end())
            continue;
        for (const auto& [key, text] : table->second)
            texts[key] = text.text;
    }
    return texts;
}

std::size_t LanguagePacker::KeyCount() const {
    const auto english = _languages.find(kReference);
    return english == _languages.end() ? 0 : english->second.size();
}

std::map<std::string, int> LanguagePacker::Gaps() const {
    std::map<std::string, int> gaps;
    const auto english = _languages.find(kReference);
    if (english == _languages.end())
        return gaps;
    for (const auto& [language, name] : Zarn::LanguageManager::SupportedLanguages()) {
        const std::string member = Zarn::LanguageManager::NameOf(language);
        if (member == kReference)
            continue;
        const auto own = _languages.find(member);
        int missing = 0;
        // Counts what is written, not whether it differs: a translation identical to the English
        // text is no gap.
        for (const auto& [key, text] : english->second)
            missing += own == _languages.end() || !own->second.contains(key) ? 1 : 0;
        // Fully written languages get no entry, so an empty map means there are no gaps.
        if (missing > 0)
            gaps.emplace(member, missing);
    }
    return gaps;
}

std::map<std::string, std::vector<std::uint8_t>> LanguagePacker::LanguageAssets() const {
    std::map<std::string, std::vector<std::uint8_t>> assets;
    if (_languages.empty())
        return assets;
    for (const auto& [language, name] : Zarn::LanguageManager::SupportedLanguages()) {
        const std::string member = Zarn::LanguageManager::NameOf(language);
        auto record = std::make_shared<engine::ValueDict>();
        // The texts sit under "Dict" beside a version number here, while BuiltInFiles writes the
        // same texts as the root object itself.
        record->Set("VersionCode", 1);
        record->Set("Dict", DictOf(Merged(member)));
        assets.emplace(member + ".json", Bytes(engine::Json::Write(engine::Value(record), true)));
    }
    return assets;
}

std::map<std::string, std::vector<std::uint8_t>> LanguagePacker::BuiltInFiles() const {
    std::map<std::string, std::vector<std::uint8_t>> files;
    if (_languages.empty())
        return files;
    for (const auto& [language, name] : Zarn::LanguageManager::SupportedLanguages()) {
        const std::string member = Zarn::LanguageManager::NameOf(language);
        files.emplace(member + ".json", Bytes(engine::Json::Write(DictOf(Merged(member)), true)));
    }
    return files;
}

std::vector<std::uint8_t> LanguagePacker::FilterWordsAsset() const {
    if (!_hasFilterWords)
        return {};
    // The game builds its tree from the list as it is, so it is prepared here: normalised,
    // doubles dropped (the first kept) and sorted shortest first, stably.
    std::vector<std::u16string> words;
    // Prepare works on UTF-16 strings, so the words are converted for it and turned back into
    // UTF-8 for the JSON.
    for (const std::string& word : _filterWords)
        words.push_back(engine::Utf16::FromUtf8(word));
    words = Zarn::KeyWordFilter::Prepare(words);
    auto list = std::make_shared<engine::ValueList>();
    for (const std::u16string& word : words)
        list->Add(engine::Value(engine::Utf16::ToUtf8(word)));
    auto record = std::make_shared<engine::ValueDict>();
    record->Set("VersionCode", 1);
    record->Set("Words", engine::Value(list));
    return Bytes(engine::Json::Write(engine::Value(record), true));
}

} // namespace pack
