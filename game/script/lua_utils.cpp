/*
 * Gives scripts trimming, slicing, length and suffix tests on UTF-8 text by converting it to
 * UTF-16, working on its units and converting any resulting text back. The trimming calls share
 * one helper and differ only in which characters they drop and at which ends. A character that
 * needs a surrogate pair counts as two in lengths and indices.
 */
#include "game/script/lua_utils.h"

#include "engine/base/errors.h"
#include "engine/base/utf16.h"

#include <algorithm>

namespace Zarn {
namespace {

// The first range covers 9 to 13, tab to carriage return. The zero-width space 0x200B is just
// outside the 0x2000 range and is kept.
bool IsWhiteSpace(char16_t c) {
    return c == u' ' || (c >= u'\t' && c <= u'\r') || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

template <typename Test>
std::string Trim(const std::string& utf8, Test drop, bool start, bool end) {
    const std::u16string str = engine::Utf16::FromUtf8(utf8);
    std::size_t first = 0;
    std::size_t last = str.size();
    while (start && first < last && drop(str[first]))
        ++first;
    // Stopping at `first` keeps the range from turning negative: three blanks give first = last =
    // 3, an empty text.
    while (end && last > first && drop(str[last - 1]))
        --last;
    return engine::Utf16::ToUtf8(std::u16string_view(str).substr(first, last - first));
}

// Gives nothing for a value that holds no string, which the callers turn into 0.
std::optional<std::u16string> TextOf(const engine::Value& value) {
    if (value.Is<std::string>())
        return engine::Utf16::FromUtf8(value.Get<std::string>());
    return std::nullopt;
}

// The lambda refers to the list without copying it, so the list must outlive the test.
auto InList(const std::vector<char16_t>& list) {
    return [&list](char16_t c) { return std::find(list.begin(), list.end(), c) != list.end(); };
}

// Folds A to Z only; other letters must match exactly.
char16_t Lower(char16_t c) {
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

} // namespace

std::string LuaUtils::Str_Trim(const std::string& str) {
    return Trim(str, IsWhiteSpace, true, true);
}

std::string LuaUtils::Str_Trim(const std::string& str, const std::vector<char16_t>& trimChar) {
    return Trim(str, InList(trimChar), true, true);
}

std::string LuaUtils::Str_TrimEnd(const std::string& str, const std::vector<char16_t>& trimChar) {
    return Trim(str, InList(trimChar), false, true);
}

std::string LuaUtils::Str_TrimStart(const std::string& str, const std::vector<char16_t>& trimChar) {
    return Trim(str, InList(trimChar), true, false);
}

char16_t LuaUtils::Str2Char(const engine::Value& str) {
    const auto text = TextOf(str);
    return text && !text->empty() ? text->front() : u'\0';
}

std::string LuaUtils::SubString(const std::string& utf8, std::int32_t startIndex, std::int32_t length) {
    const std::u16string src = engine::Utf16::FromUtf8(utf8);
    // A start equal to the size is allowed and gives an empty text.
    if (startIndex < 0 || static_cast<std::size_t>(startIndex) > src.size())
        throw engine::ArgumentError("startIndex is outside the text");
    if (length == -1)
        return engine::Utf16::ToUtf8(std::u16string_view(src).substr(static_cast<std::size_t>(startIndex)));
    // The sign is tested before the cast, which would turn a negative length into a huge one. For
    // "abcde" from 3, length 2 passes and 3 throws.
    if (length < 0 || static_cast<std::size_t>(startIndex) + static_cast<std::size_t>(length) > src.size())
        throw engine::ArgumentError("length runs past the text");
    return engine::Utf16::ToUtf8(
        std::u16string_view(src).substr(static_cast<std::size_t>(startIndex), static_cast<std::size_t>(length)));
}

std::int32_t LuaUtils::GetLength(const engine::Value& src) {
    const auto text = TextOf(src);
    return text ? static_cast<std::int32_t>(text->size()) : 0;
}

bool LuaUtils::EndsWith(const std::string& utf8, const std::string& suffixUtf8, std::int32_t comparison) {
    const std::u16string str = engine::Utf16::FromUtf8(utf8);
    const std::u16string suffix = engine::Utf16::FromUtf8(suffixUtf8);
    if (suffix.size() > str.size())
        return false;
    // The size check above keeps this subtraction from wrapping round.
    const std::u16string tail = str.substr(str.size() - suffix.size());
    if (comparison == 0)
        return tail == suffix;
    return std::equal(tail.begin(), tail.end(), suffix.begin(),
                      [](char16_t a, char16_t b) { return Lower(a) == Lower(b); });
}

} // namespace Zarn
