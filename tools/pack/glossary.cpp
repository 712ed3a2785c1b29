/*
 * Reads a glossary of terms with their banned variants, and stops with an error at a text that
 * uses one. Reading parses all lines first, then compiles one pattern for each term that bans
 * something and one that joins them all, and last checks the terms against each other. The match
 * and case settings therefore hold for the whole file, wherever they stand in it. A text is tried
 * against the joined pattern first, and term by term only after a hit. `_terms` and `_compiled`
 * are parallel: the same index means the same term in both.
 */
#include "glossary.h"

#include "engine/assets/content_error.h"

// Must stand before the include. With 8 the library works on bytes, so a `std::string` of UTF-8
// passes as it is and offsets count bytes.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <fstream>
#include <map>
#include <optional>
#include <stdexcept>

namespace pack {
namespace {

// A letter or digit of any script. Unlike \w it leaves out the underscore, so a word beside one
// still counts as whole.
constexpr std::string_view kWordCharacter = "[\\p{L}\\p{N}]";

std::string Trim(std::string_view text) {
    // The carriage return is there for files with Windows line ends, since `getline` takes away
    // only the newline.
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return "";
    return std::string(text.substr(first, text.find_last_not_of(" \t\r") - first + 1));
}

// Empty items are dropped, so "a; ;b" gives "a" and "b", and callers can rely on each item having
// a first and last character. A semicolon separates inside a /pattern/ as well, so a pattern
// cannot contain one.
std::vector<std::string> Split(std::string_view list) {
    std::vector<std::string> items;
    for (std::size_t start = 0; start <= list.size();) {
        const std::size_t end = std::min(list.find(';', start), list.size());
        if (std::string item = Trim(list.substr(start, end - start)); !item.empty())
            items.push_back(std::move(item));
        // At the end of the list `end` is its size, so this goes one past it and ends the loop.
        start = end + 1;
    }
    return items;
}

bool IsWordByte(unsigned char c) {
    // Bytes of a multi-byte character count as a letter: accented Latin and Cyrillic are.
    return c >= 0x80 || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Makes a plain variant match literally: "a.b" becomes "a\.b". A backslash before punctuation
// always means the character itself in PCRE2, so escaping more than is strictly needed changes
// nothing.
std::string Escaped(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        if (std::string_view("\\^$.|?*+()[]{}/-#").find(c) != std::string_view::npos)
            escaped += '\\';
        escaped += c;
    }
    return escaped;
}

// Something must stand between the slashes, so "//" is an ordinary variant.
bool IsPattern(std::string_view variant) {
    return variant.size() > 2 && variant.front() == '/' && variant.back() == '/';
}

/// The text as a reader sees it: rich-text tags are markup, not words.
std::string Readable(const std::string& text) {
    if (text.find('<') == std::string::npos)
        return text;
    std::string readable;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '<') {
            const std::size_t end = text.find('>', at);
            // A bracket opens a tag only if it closes before another opens. In "1 < 2 <b>x</b>"
            // the first one is kept as text and the result is "1 < 2 x". A tag leaves no space
            // behind, so "ca<b>t</b>" reads "cat".
            if (end != std::string::npos && text.find('<', at + 1) > end) {
                // The loop's own increment then steps past the closing bracket.
                at = end;
                continue;
            }
        }
        readable += text[at];
    }
    return readable;
}

} // namespace

// Owns one compiled PCRE2 pattern and the buffer its matches are written to. Copying is barred
// because two owners would free the same memory, so glossaries share patterns through shared
// pointers. `Find` is const but writes to that buffer, so two threads must not search with one
// pattern at the same time.
class Glossary::Pattern {
public:
    Pattern(const std::string& pattern, bool anyCase) {
        // With the second flag a text containing broken UTF-8 is still searched around the bad
        // bytes; without it the match call would return an error, which `Find` reports as no
        // match.
        std::uint32_t flags = PCRE2_UTF | PCRE2_MATCH_INVALID_UTF;
        if (anyCase)
            flags |= PCRE2_CASELESS;
        int error = 0;
        PCRE2_SIZE offset = 0;
        _code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(), flags, &error, &offset,
                              nullptr);
        if (_code == nullptr) {
            PCRE2_UCHAR message[256];
            pcre2_get_error_message(error, message, sizeof(message));
            // The destructor does not run after a throw here, and nothing has been allocated yet.
            // The offset counts bytes in the pattern as compiled, with the escapes and word guards
            // added, not in the glossary's line.
            throw std::invalid_argument("at " + std::to_string(offset) + ": " + reinterpret_cast<char*>(message));
        }
        // Without the compiler a pattern still matches, only slower.
        pcre2_jit_compile(_code, PCRE2_JIT_COMPLETE);
        _data = pcre2_match_data_create_from_pattern(_code, nullptr);
    }
    ~Pattern() {
        pcre2_match_data_free(_data);
        pcre2_code_free(_code);
    }
    Pattern(const Pattern&) = delete;
    Pattern& operator=(const Pattern&) = delete;

    /// The first match in the text, if any.
    std::optional<std::string> Find(const std::string& text) const {
        const int count =
            pcre2_match(_code, reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(), 0, 0, _data, nullptr);
        if (count < 0)
            return std::nullopt;
        // The first pair holds the start and end of the whole match, in bytes.
        const PCRE2_SIZE* at = pcre2_get_ovector_pointer(_data);
        return text.substr(at[0], at[1] - at[0]);
    }

private:
    pcre2_code* _code = nullptr;
    pcre2_match_data* _data = nullptr;
};

// Turns a variant into regular expression source. With whole words on, "cat" gets a guard on both
// sides and is found in "a cat." but not in "cats". "C++" gets one only in front, because a plus
// sign is no word character. A /pattern/ is used as written, without guards, so it must state its
// own word limits. The variant must not be empty.
std::string Glossary::PatternOf(const std::string& variant) const {
    if (IsPattern(variant))
        return variant.substr(1, variant.size() - 2);
    std::string pattern = Escaped(variant);
    // Whole words: a variant that begins or ends with a letter must not touch another there.
    if (_words && IsWordByte(static_cast<unsigned char>(variant.front())))
        pattern = "(?<!" + std::string(kWordCharacter) + ")" + pattern;
    if (_words && IsWordByte(static_cast<unsigned char>(variant.back())))
        pattern += "(?!" + std::string(kWordCharacter) + ")";
    return pattern;
}

// A star at the end allows all keys with that beginning: "menu.*" covers "menu.title", and "*"
// alone covers every key. A star elsewhere is an ordinary character.
bool Glossary::Excepted(const std::vector<std::string>& keys, const std::string& key) {
    for (const std::string& allowed : keys) {
        if (allowed.ends_with('*') ? key.starts_with(std::string_view(allowed).substr(0, allowed.size() - 1))
                                   : key == allowed)
            return true;
    }
    return false;
}

Glossary Glossary::Read(const std::string& path) {
    Glossary glossary;
    glossary._file = path;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw engine::ContentError(path, 0, "the glossary cannot be read");
    // The line of each term, so that a second one of the same name can point to the first.
    std::map<std::string, int> ids;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        const std::string trimmed = Trim(line);
        if (trimmed.empty() || trimmed.starts_with('#'))
            continue;
        // Only the first colon divides the line, so the value may contain more of them.
        const std::size_t colon = trimmed.find(':');
        if (colon == std::string::npos || colon == 0)
            throw engine::ContentError(path, number, "a glossary line reads 'term: word', 'not: ...' or 'except: ...'");
        const std::string name = Trim(trimmed.substr(0, colon));
        const std::string value = Trim(trimmed.substr(colon + 1));
        // Asked of the raw line, since trimming has removed the indent. The indent alone decides
        // whether a line belongs to the term above or stands for itself.
        const bool indented = line.front() == ' ' || line.front() == '\t';
        if (indented) {
            if (glossary._terms.empty())
                throw engine::ContentError(path, number, "'" + name + "' stands under no term");
            Term& term = glossary._terms.back();
            // The list is replaced, not extended: a second "not" line under one term drops the
            // variants of the first.
            if (name == "not")
                term.banned = Split(value);
            else if (name == "except")
                term.exceptKeys = Split(value);
            else
                throw engine::ContentError(path, number, "a term takes 'not' and 'except', not '" + name + "'");
            continue;
        }
        // This name, like "match" and "case" below, is taken at the start of a line and cannot
        // serve as a term.
        if (name == "convention")
            continue;
        if (name == "match" || name == "case") {
            // `first` is also the value stored: "words" and "any" switch their setting on,
            // "substrings" and "exact" switch it off.
            const bool first = name == "match" ? value == "words" : value == "any";
            const bool second = name == "match" ? value == "substrings" : value == "exact";
            if (!first && !second)
                throw engine::ContentError(
                    path, number, name == "match" ? "match is 'words' or 'substrings'" : "case is 'any' or 'exact'");
            (name == "match" ? glossary._words : glossary._anyCase) = first;
            continue;
        }
        if (value.empty())
            throw engine::ContentError(path, number, "the term '" + name + "' has no word");
        if (const auto found = ids.find(name); found != ids.end())
            throw engine::ContentError(path, number,
                                       "the term '" + name + "' is written already (line " +
                                           std::to_string(found->second) + ")");
        ids.emplace(name, number);
        glossary._terms.push_back(Term{name, value, {}, {}, number});
    }

    std::string any;
    for (const Term& term : glossary._terms) {
        std::string alternatives;
        for (const std::string& variant : term.banned)
            alternatives += (alternatives.empty() ? "" : "|") + glossary.PatternOf(variant);
        // A term that bans nothing still gets an entry, with no pattern, to keep the indexes in
        // step.
        Compiled compiled{nullptr, term.exceptKeys};
        if (!alternatives.empty()) {
            try {
                // Compiled by itself before it joins the common pattern, so a malformed variant is
                // reported at the line of its own term.
                compiled.pattern = std::make_shared<Pattern>(alternatives, glossary._anyCase);
            } catch (const std::invalid_argument& error) {
                throw engine::ContentError(path, term.line, "a variant of '" + term.id + "': " + error.what());
            }
            any += (any.empty() ? "" : "|") + alternatives;
        }
        glossary._compiled.push_back(std::move(compiled));
    }
    if (!any.empty())
        glossary._any = std::make_shared<Pattern>(any, glossary._anyCase);

    // Two things never share a word, and no term bans the word of another, nor its own.
    std::map<std::string, const Term*> words;
    for (const Term& term : glossary._terms) {
        std::string folded = term.word;
        if (glossary._anyCase)
            for (char& c : folded)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // The first term to use a word stays in the map, so the message can name it.
        if (const auto [found, added] = words.emplace(folded, &term); !added)
            throw engine::ContentError(path, term.line,
                                       "'" + term.word + "' is the word of '" + found->second->id + "' already");
        // The term itself is among those tried. Exceptions play no part, because they go by a
        // text's key and a term's word has none.
        for (std::size_t i = 0; i < glossary._terms.size(); ++i) {
            const Compiled& other = glossary._compiled[i];
            if (other.pattern && other.pattern->Find(term.word))
                throw engine::ContentError(path, term.line,
                                           "the word '" + term.word + "' of '" + term.id + "' is banned for '" +
                                               glossary._terms[i].id + "'");
        }
    }
    return glossary;
}

void Glossary::CheckText(const std::string& key, const std::string& text, const std::string& file, int line) const {
    if (!_any)
        return;
    const std::string readable = Readable(text);
    // A text with no banned variant ends here after a single search, however many terms there are.
    if (!_any->Find(readable))
        return;
    // The joined pattern knows nothing of exceptions, so each term is asked again. If the terms
    // that match all except this key, the loop ends quietly and the text passes; otherwise the
    // first one in glossary order is reported.
    for (std::size_t i = 0; i < _terms.size(); ++i) {
        const Compiled& compiled = _compiled[i];
        if (!compiled.pattern || Excepted(compiled.exceptKeys, key))
            continue;
        if (const auto match = compiled.pattern->Find(readable))
            throw engine::ContentError(file, line,
                                       "the key '" + key + "' writes '" + *match + "', which " + _file + ":" +
                                           std::to_string(_terms[i].line) + " bans for '" + _terms[i].id +
                                           "': write '" + _terms[i].word + "'");
    }
}

} // namespace pack
