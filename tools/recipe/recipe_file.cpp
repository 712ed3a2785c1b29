/*
 * Turns line-based recipe text into checked values and writes finished output bytes to disk.
 * ReadRecipe makes the lines, each with its path and number, and the pair table and converters
 * then take values out of them. A fault in a line goes through Fail, which throws, so a converter
 * that returns has accepted the whole word. WriteIfChanged shares no state with the parsing.
 */
#include "recipe_file.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace recipe {

namespace fs = std::filesystem;

RecipeError::RecipeError(const std::string& file, int line, const std::string& reason)
    : std::runtime_error(file + ":" + std::to_string(line) + ": " + reason) {}

void RecipeLine::Fail(const std::string& reason) const {
    throw RecipeError(file, line, reason);
}

// Walks the words two at a time, key then value. With the words "width 4 height", the second round
// finds the key "height" at index 2 and no index 3, so the line fails.
std::map<std::string, std::string> RecipeLine::Pairs(std::initializer_list<std::string_view> keys) const {
    std::map<std::string, std::string> pairs;
    for (std::size_t i = 0; i < words.size(); i += 2) {
        const std::string& key = words[i];
        bool known = false;
        for (std::string_view allowed : keys)
            known = known || allowed == key;
        if (!known)
            Fail("'" + command + "' takes no '" + key + "'");
        if (i + 1 >= words.size())
            Fail("'" + key + "' has no value");
        // emplace leaves an existing entry alone and reports false, which is how a repeated key is
        // caught instead of one value silently winning.
        if (!pairs.emplace(key, words[i + 1]).second)
            Fail("'" + key + "' is given twice");
    }
    return pairs;
}

float RecipeLine::Number(const std::string& text) const {
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both tests are needed: from_chars stops at the first character it cannot use without an
    // error, so "12px" gives 12 with the end pointer short of the text's end.
    if (error != std::errc() || end != text.data() + text.size())
        Fail("'" + text + "' is not a number");
    return value;
}

int RecipeLine::Integer(const std::string& text) const {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        Fail("'" + text + "' is not a whole number");
    return value;
}

Rgb RecipeLine::Colour(const std::string& text) const {
    if (text.size() != 7 || text[0] != '#')
        Fail("'" + text + "' is not a colour (#RRGGBB)");
    float channels[3];
    for (int i = 0; i < 3; ++i) {
        int value = 0;
        const char* begin = text.data() + 1 + i * 2;
        const auto [end, error] = std::from_chars(begin, begin + 2, value, 16);
        if (error != std::errc() || end != begin + 2)
            Fail("'" + text + "' is not a colour (#RRGGBB)");
        // Two hex digits give 0 to 255, so "#FF8000" becomes 1, about 0.502 and 0.
        channels[i] = static_cast<float>(value) / 255.0f;
    }
    return {channels[0], channels[1], channels[2]};
}

std::vector<RecipeLine> ReadRecipe(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw RecipeError(path, 0, "cannot be read");
    std::vector<RecipeLine> lines;
    std::string text;
    int number = 0;
    while (std::getline(in, text)) {
        // Counted before anything is dropped, so blank and comment lines keep the numbers in
        // messages equal to those in an editor.
        ++number;
        // A comment starts with '#' at the start of a line or before a space; a colour never does.
        for (std::size_t at = text.find('#'); at != std::string::npos; at = text.find('#', at + 1)) {
            const bool first = text.find_first_not_of(" \t") == at;
            if (first || at + 1 == text.size() || text[at + 1] == ' ' || text[at + 1] == '\t') {
                text.erase(at);
                break;
            }
        }
        // The file is opened in binary mode, so CRLF endings leave a carriage return that getline
        // does not remove.
        if (!text.empty() && text.back() == '\r')
            text.pop_back();
        RecipeLine line{.file = path, .line = number};
        line.indent = static_cast<int>(text.find_first_not_of(" \t"));
        std::istringstream words(text);
        std::string word;
        while (words >> word) {
            if (line.command.empty())
                line.command = word;
            else
                line.words.push_back(word);
        }
        if (!line.command.empty())
            lines.push_back(std::move(line));
    }
    return lines;
}

float NumberOr(const RecipeLine& line, const std::map<std::string, std::string>& pairs, const std::string& key,
               float fallback) {
    // Only an absent key gives the fallback; a key that is present but malformed still fails the
    // line.
    const auto found = pairs.find(key);
    return found == pairs.end() ? fallback : line.Number(found->second);
}

float RequireNumber(const RecipeLine& line, const std::map<std::string, std::string>& pairs, const std::string& key) {
    const auto found = pairs.find(key);
    if (found == pairs.end())
        line.Fail("'" + line.command + "' needs '" + key + "'");
    return line.Number(found->second);
}

void WriteIfChanged(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    // The size comparison is cheap and avoids reading the old file when the contents cannot be
    // equal.
    if (fs::exists(path) && fs::file_size(path) == bytes.size()) {
        std::ifstream in(path, std::ios::binary);
        const std::vector<std::uint8_t> old{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (old == bytes) {
            // Unchanged output is marked fresh, so that the step is not run again next time.
            fs::last_write_time(path, fs::file_time_type::clock::now());
            return;
        }
    }
    if (fs::path(path).has_parent_path())
        fs::create_directories(fs::path(path).parent_path());
    // The bytes go to a neighbouring file first, so a failed write leaves the previous output in
    // place.
    const std::string partial = path + ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out)
            throw std::runtime_error(path + " cannot be written");
    }
    // The inner block has closed the stream by now, so the buffered data is flushed before the
    // file takes its final name.
    fs::rename(partial, path);
}

} // namespace recipe
