/*
 * Parses property files into a sorted map and comma-separated text into rows of fields.
 * ParseProperty reads a file line by line and throws at the first malformed line, whereas ParseCSV
 * walks text already in memory one character at a time and does not report malformed input.
 */
#include "game/core/io/file_parser.h"

#include "engine/base/errors.h"

#include <fstream>
#include <sstream>

namespace Zarn {

namespace {

std::string Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n\f\v";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(kBlanks);
    return std::string(text.substr(first, last - first + 1));
}

} // namespace

std::map<std::string, std::string> FileParser::ParseProperty(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw engine::FormatError("Cannot read the property file " + path);
    std::map<std::string, std::string> properties;
    std::string line;
    while (std::getline(file, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line.starts_with('#'))
            continue;
        // The first "=" splits the line, so a value may hold more of them: "a = b=c" gives "a" and
        // "b=c".
        const auto equals = line.find('=');
        if (equals == std::string::npos)
            throw engine::FormatError("A property line has no '=': " + line);
        std::string key = Trim(std::string_view(line).substr(0, equals));
        // emplace leaves an existing entry alone and returns false in second, which is how a
        // repeated key is noticed.
        if (!properties.emplace(key, Trim(std::string_view(line).substr(equals + 1))).second)
            throw engine::FormatError("The property " + key + " is given twice in " + path);
    }
    return properties;
}

std::vector<std::vector<std::string>> FileParser::ParseCSV(std::string_view content) {
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row;
    std::string field;
    bool quoted = false;
    // Set once a character outside quotes has been seen since the last field ended, so that a last
    // row without a line feed is still stored, even when its one field is an empty pair of quotes.
    bool pending = false;
    const auto endField = [&] {
        row.push_back(std::move(field));
        // A moved-from string has unspecified content, so it is cleared before the next field uses
        // it.
        field.clear();
        pending = false;
    };
    const auto endRow = [&] {
        endField();
        rows.push_back(std::move(row));
        row.clear();
    };
    for (std::size_t i = 0; i < content.size(); ++i) {
        const char c = content[i];
        if (c == '\r')
            continue;
        if (quoted) {
            // A doubled quote inside quotes stands for one, and the extra step of i skips its
            // second half. The size test keeps the look-ahead inside the text.
            if (c == '"' && i + 1 < content.size() && content[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
            continue;
        }
        pending = true;
        if (c == '"')
            quoted = true;
        else if (c == ',' && i + 1 == content.size())
            endRow();
        else if (c == ',')
            endField();
        else if (c == '\n')
            endRow();
        else
            field += c;
    }
    // A field still in quotes at the end was cut short: it and its row are dropped.
    if (!quoted && (pending || !row.empty()))
        endRow();
    return rows;
}

} // namespace Zarn
