#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace recipe {

/// A fault in a recipe, already worded as "file:line: reason".
class RecipeError : public std::runtime_error {
public:
    RecipeError(const std::string& file, int line, const std::string& reason);
};

/// An RGB colour of a recipe, 0 to 1 per channel.
struct Rgb {
    float r = 0, g = 0, b = 0;
};

/// One line of a recipe: a command word, then words that are either plain arguments or
/// "key value" pairs. A line knows where it came from, so every complaint names file and line.
class RecipeLine {
public:
    std::string file;
    int line = 0;
    /// Leading spaces, so that indented lines belong to the block above them.
    int indent = 0;
    std::string command;
    std::vector<std::string> words;

    [[noreturn]] void Fail(const std::string& reason) const;

    /// Reads the words after the command as key/value pairs; an unlisted key or a key without
    /// a value fails the line.
    std::map<std::string, std::string> Pairs(std::initializer_list<std::string_view> keys) const;

    float Number(const std::string& text) const;
    int Integer(const std::string& text) const;
    Rgb Colour(const std::string& text) const;
};

/// A parsed recipe file: its lines without comments ('#' to the end) and blank lines.
std::vector<RecipeLine> ReadRecipe(const std::string& path);

/// A key's value from a pair table, read as a number, or the default when it is absent.
float NumberOr(const RecipeLine& line, const std::map<std::string, std::string>& pairs, const std::string& key,
               float fallback);
/// The same, failing the line when the key is absent.
float RequireNumber(const RecipeLine& line, const std::map<std::string, std::string>& pairs, const std::string& key);

/// Writes bytes only when they differ from the file's, through a partial file.
void WriteIfChanged(const std::string& path, const std::vector<std::uint8_t>& bytes);

} // namespace recipe
