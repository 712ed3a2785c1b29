/*
 * Turns marked-up UTF-16 text into a flat list of styled characters in one pass from left to
 * right. At each '<', Parse cuts out the body up to the next '>', and ParseTag answers with an
 * opening, closing or quad tag, or with nothing, in which case the '<' is emitted as an ordinary
 * character. Open tags live on a stack, from which the current style is rebuilt after each push or
 * pop. Indices count units of the source, tags included, so callers can map a character back to
 * where it was written.
 */
#include "engine/text/rich_text.h"

#include "engine/base/number_parse.h"
#include "engine/base/utf16.h"
#include "engine/text/html_color.h"

#include <optional>

namespace engine {

namespace {

enum class TagKind : std::uint8_t { Bold, Italic, Size, Color };

struct OpenTag {
    TagKind kind;
    float size = 0.0f;
    Color32 color;
};

/// What one '<' ... '>' turned out to be.
struct Tag {
    // Open uses what `open` holds for its kind, Close reads the kind alone, and Quad uses the two
    // quad fields.
    enum class Type : std::uint8_t { Open, Close, Quad } type = Type::Open;
    OpenTag open{};
    float quadSize = 0.0f;
    float quadAspect = 1.0f;
};

std::string_view Unquote(std::string_view value) {
    // The length test keeps a lone quote mark from counting as both ends; a value whose ends
    // differ is returned whole, quotes included.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

std::optional<float> PositiveNumber(std::string_view text) {
    const auto value = NumberParse::TryParseDouble(Unquote(text));
    // Written as !(x > 0) so that NaN is refused along with zero and negatives.
    if (!value || !(*value > 0.0) || !std::isfinite(*value))
        return std::nullopt;
    return static_cast<float>(*value);
}

std::optional<TagKind> ClosingKind(std::string_view name) {
    if (name == "b")
        return TagKind::Bold;
    if (name == "i")
        return TagKind::Italic;
    if (name == "size")
        return TagKind::Size;
    if (name == "color")
        return TagKind::Color;
    return std::nullopt;
}

// <quad size=36 width=1.5 height=1 x=0 y=0 /> : attributes in any order, all optional.
std::optional<Tag> ParseQuad(std::string_view body, float currentSize) {
    // Taken off first, or a slash written against the last value, as in "height=1/", would be read
    // as part of it.
    if (body.ends_with('/'))
        body.remove_suffix(1);
    // A quad without a size takes the size in force around it, before the scale factor.
    Tag tag{.type = Tag::Type::Quad, .quadSize = currentSize};
    float width = 1.0f, height = 1.0f;
    std::size_t at = 4;
    while (at < body.size()) {
        while (at < body.size() && body[at] == ' ')
            ++at;
        if (at >= body.size())
            break;
        // For the last attribute find gives npos, which min turns into the end of the body.
        const std::size_t end = std::min(body.find(' ', at), body.size());
        const std::string_view attribute = body.substr(at, end - at);
        at = end;
        const std::size_t equals = attribute.find('=');
        // A word without '=' spoils the whole tag, which then shows as text; an unknown key with a
        // value is passed over.
        if (equals == std::string_view::npos)
            return std::nullopt;
        const std::string_view key = attribute.substr(0, equals);
        const std::string_view value = attribute.substr(equals + 1);
        if (key == "size" || key == "width" || key == "height") {
            const auto number = PositiveNumber(value);
            if (!number)
                return std::nullopt;
            (key == "size" ? tag.quadSize : key == "width" ? width : height) = *number;
        }
        // x, y and material choose the picture, which is drawn over the blank by its owner.
    }
    tag.quadAspect = width / height;
    return tag;
}

std::optional<Tag> ParseTag(std::string_view body, float currentSize) {
    if (body.empty())
        return std::nullopt;
    if (body.front() == '/') {
        const auto kind = ClosingKind(body.substr(1));
        if (!kind)
            return std::nullopt;
        return Tag{.type = Tag::Type::Close, .open = {.kind = *kind}};
    }
    if (body == "b")
        return Tag{.open = {.kind = TagKind::Bold}};
    if (body == "i")
        return Tag{.open = {.kind = TagKind::Italic}};
    if (body.starts_with("size=")) {
        const auto size = PositiveNumber(body.substr(5));
        if (!size)
            return std::nullopt;
        return Tag{.open = {.kind = TagKind::Size, .size = *size}};
    }
    if (body.starts_with("color=")) {
        const auto color = HtmlColor::Parse(Unquote(body.substr(6)));
        if (!color)
            return std::nullopt;
        return Tag{.open = {.kind = TagKind::Color, .color = *color}};
    }
    // The fifth character is checked so that a longer word such as "quadrant" is not taken for a
    // quad.
    if (body.starts_with("quad") && (body.size() == 4 || body[4] == ' ' || body[4] == '/'))
        return ParseQuad(body, currentSize);
    return std::nullopt;
}

char32_t DecodeAt(std::u16string_view text, std::size_t i, int& units) {
    const char16_t unit = text[i];
    units = 1;
    if (unit >= 0xD800 && unit < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000) {
        units = 2;
        // For D83D DE00: 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        return 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (static_cast<char32_t>(text[i + 1]) - 0xDC00);
    }
    // A lone surrogate is shown as the replacement character.
    return unit >= 0xD800 && unit < 0xE000 ? U'\uFFFD' : static_cast<char32_t>(unit);
}

} // namespace

std::vector<StyledCharacter> RichText::Parse(std::u16string_view text, bool richText, const Base& base) {
    std::vector<StyledCharacter> result;
    result.reserve(text.size());
    std::vector<OpenTag> open;
    StyledCharacter current{.size = base.size, .style = base.style, .color = base.color};

    // Rebuilds the style from the base instead of undoing one tag: bold and italic add up, while
    // the last open size or colour wins. After <size=20><size=30>, closing the inner tag therefore
    // gives 20 again.
    const auto restyle = [&] {
        bool bold = IsBold(base.style), italic = IsItalic(base.style);
        current.size = base.size;
        current.color = base.color;
        for (const OpenTag& tag : open) {
            bold |= tag.kind == TagKind::Bold;
            italic |= tag.kind == TagKind::Italic;
            if (tag.kind == TagKind::Size)
                current.size = tag.size;
            if (tag.kind == TagKind::Color)
                current.color = tag.color;
        }
        current.style = MakeFontStyle(bold, italic);
    };

    for (std::size_t i = 0; i < text.size();) {
        if (richText && text[i] == u'<') {
            const std::size_t close = text.find(u'>', i + 1);
            if (close != std::u16string_view::npos) {
                const std::string body = Utf16::ToUtf8(text.substr(i + 1, close - i - 1));
                const auto tag = ParseTag(body, current.size);
                const int length = static_cast<int>(close - i + 1);
                if (tag && tag->type == Tag::Type::Quad) {
                    StyledCharacter quad = current;
                    quad.code = U'\uFFFC';
                    quad.index = static_cast<int>(i);
                    quad.units = length;
                    quad.quad = true;
                    quad.size = tag->quadSize;
                    quad.quadAspect = tag->quadAspect;
                    result.push_back(quad);
                    i = close + 1;
                    continue;
                }
                if (tag && tag->type == Tag::Type::Open) {
                    open.push_back(tag->open);
                    restyle();
                    i = close + 1;
                    continue;
                }
                // A closing tag of another kind than the top of the stack falls through, as
                // unreadable tags do: just the '<' is emitted and the scan goes on one unit later.
                // In "<<b>" the first bracket is text and the second still opens bold.
                if (tag && !open.empty() && open.back().kind == tag->open.kind) {
                    open.pop_back();
                    restyle();
                    i = close + 1;
                    continue;
                }
            }
        }
        StyledCharacter character = current;
        character.index = static_cast<int>(i);
        character.code = DecodeAt(text, i, character.units);
        result.push_back(character);
        i += static_cast<std::size_t>(character.units);
    }
    return result;
}

std::string RichText::Plain(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    // Going byte by byte is enough for UTF-8, where '<' cannot occur inside a longer sequence.
    for (const char c : text) {
        if (c == '<')
            plain += "\u2039";
        else
            plain += c;
    }
    return plain;
}

} // namespace engine
