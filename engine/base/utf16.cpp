/*
 * Converts between UTF-8 and UTF-16 and answers length, slicing and search questions in UTF-16
 * units over UTF-8 text. Decode reads every UTF-8 input here, so lengths and indices agree between
 * methods even on malformed text. Substring, At and IndexOf build the whole UTF-16 form first,
 * while Length, Truncate and HasSurrogates walk the bytes without it.
 */
#include "engine/base/utf16.h"

#include "engine/base/errors.h"

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

/// Decodes one code point at `i` and moves past it; malformed bytes give U+FFFD one at a time.
char32_t Decode(std::string_view text, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    // The lead byte gives the number of continuation bytes, its own payload bits, and the smallest
    // code point that needs this length.
    int extra = 0;
    char32_t cp = 0;
    char32_t min = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1, cp = lead & 0x1F, min = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, cp = lead & 0x0F, min = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, cp = lead & 0x07, min = 0x10000;
    } else {
        ++i;
        return kReplacement;
    }
    // The last byte needed is at i + extra, so a sequence cut off by the end of the text is caught
    // before any read past it.
    if (i + static_cast<std::size_t>(extra) >= text.size()) {
        ++i;
        return kReplacement;
    }
    for (int k = 1; k <= extra; ++k) {
        const unsigned char next = byte(i + static_cast<std::size_t>(k));
        if ((next & 0xC0) != 0x80) {
            ++i;
            return kReplacement;
        }
        cp = (cp << 6) | (next & 0x3F);
    }
    // Rejects overlong forms (C0 80 would give 0, below the minimum 0x80), values past the Unicode
    // range and encoded surrogates. Only the lead byte is skipped, so the bytes after it are
    // decoded afresh: ED A0 80 gives three U+FFFD.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return kReplacement;
    }
    i += static_cast<std::size_t>(extra) + 1;
    return cp;
}

// Does not check for surrogates; ToUtf8 replaces lone ones before calling. As an example, U+20AC
// takes three bytes, E2 82 AC.
void Encode(char32_t cp, std::string& out) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::size_t Units(char32_t cp) {
    return cp >= 0x10000 ? 2 : 1;
}

[[noreturn]] void OutOfRange(std::size_t start, std::size_t length, std::size_t size) {
    throw IndexError("Range " + std::to_string(start) + "+" + std::to_string(length) + " is outside a text of " +
                     std::to_string(size) + " UTF-16 units.");
}

} // namespace

std::u16string Utf16::FromUtf8(std::string_view text) {
    std::u16string out;
    // The byte count is an upper bound on the units: four bytes give at most a pair, and a
    // malformed byte gives one unit.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const char32_t cp = Decode(text, i);
        if (cp >= 0x10000) {
            // U+1F600 less 0x10000 is 0xF600; its top ten bits give D83D and its low ten bits
            // DE00.
            out += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
    }
    return out;
}

std::string Utf16::ToUtf8(std::u16string_view units) {
    std::string out;
    out.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char16_t u = units[i];
        // A high surrogate counts only with a low one right after it, and the extra ++i then
        // consumes that second half.
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
            Encode(0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (units[i + 1] - 0xDC00), out);
            ++i;
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            Encode(kReplacement, out);
        } else {
            Encode(u, out);
        }
    }
    return out;
}

std::size_t Utf16::Length(std::string_view text) {
    std::size_t units = 0;
    for (std::size_t i = 0; i < text.size();)
        units += Units(Decode(text, i));
    return units;
}

std::string Utf16::Substring(std::string_view text, std::size_t start, std::size_t length) {
    const std::u16string units = FromUtf8(text);
    // Subtracting from the size, once start is known to be within it, avoids the overflow that
    // start + length could have.
    if (start > units.size() || length > units.size() - start)
        OutOfRange(start, length, units.size());
    return ToUtf8(std::u16string_view(units).substr(start, length));
}

std::string Utf16::Substring(std::string_view text, std::size_t start) {
    const std::size_t length = Length(text);
    // A start equal to the length is allowed and gives an empty text.
    if (start > length)
        OutOfRange(start, 0, length);
    return Substring(text, start, length - start);
}

char16_t Utf16::At(std::string_view text, std::size_t index) {
    const std::u16string units = FromUtf8(text);
    if (index >= units.size())
        OutOfRange(index, 1, units.size());
    return units[index];
}

std::ptrdiff_t Utf16::IndexOf(std::string_view text, std::string_view value, std::size_t start) {
    const std::u16string units = FromUtf8(text);
    // Unlike Substring and At, a start beyond the end is a plain "not found" here.
    if (start > units.size())
        return -1;
    const std::size_t found = units.find(FromUtf8(value), start);
    return found == std::u16string::npos ? -1 : static_cast<std::ptrdiff_t>(found);
}

std::string Utf16::Truncate(std::string_view text, std::size_t maxUnits) {
    std::size_t units = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        // Decoding moves a copy, so i stays on the last boundary that fits. With a limit of 2, "a"
        // followed by an emoji yields "a", as 1 + 2 exceeds it.
        std::size_t next = i;
        const std::size_t width = Units(Decode(text, next));
        if (units + width > maxUnits)
            break;
        units += width;
        i = next;
    }
    // Cuts the original bytes, so malformed ones in the prefix are kept as they are rather than
    // replaced.
    return std::string(text.substr(0, i));
}

bool Utf16::HasSurrogates(std::string_view text) {
    for (std::size_t i = 0; i < text.size();)
        if (Decode(text, i) >= 0x10000)
            return true;
    return false;
}

} // namespace engine
