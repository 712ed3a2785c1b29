/*
 * Turns theme files into pieces, colours and text styles, and rewrites a template's element tree
 * with them until no piece, style or palette name is left to look up. Add fills three maps that
 * the const methods read, so each theme file has to be added before the first Expand that relies
 * on it. Expand replaces piece elements by filled copies of their fragments (Instantiate, Fill,
 * Substitute), hands the tree to LayoutPieces, and lastly resolves styles and colours. Faults are
 * thrown as ContentError with a file and line, which leaves the tree being expanded partly
 * rewritten.
 */
#include "engine/assets/theme.h"

#include "engine/assets/content_error.h"
#include "engine/assets/layout_pieces.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fmt/format.h>

namespace engine {
namespace {

constexpr std::string_view kSlot = "Slot";
constexpr std::string_view kNameAttribute = "name";
constexpr std::string_view kStyleAttribute = "style";
constexpr std::string_view kWhenAttribute = "when";

// What a text style's attributes write on a `Text`.
struct StyleField {
    std::string_view attribute;
    std::string_view field;
};
constexpr StyleField kStyleFields[] = {{"size", "_fontSize"}, {"weight", "_fontStyle"}, {"colour", "_color"}};

// True for an empty text as well, so the caller has to check the length. The cast to unsigned char
// matters: a negative char, as in UTF-8 text, is outside what std::isxdigit accepts.
bool IsHex(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

// "#RRGGBB" or "#RRGGBBAA": a colour written out rather than named.
bool IsLiteralColour(std::string_view value) {
    // The length test comes first and so guards front() against an empty text. 7 and 9 are the '#'
    // plus six or eight digits.
    return (value.size() == 7 || value.size() == 9) && value.front() == '#' && IsHex(value.substr(1));
}

// The lower-case first letter and the ban on other signs keep names apart from ordinary texts:
// "amber" and "amber2" pass, "Amber", "2amber" and "light-blue" do not.
bool IsColourName(std::string_view name) {
    return !name.empty() && std::islower(static_cast<unsigned char>(name.front())) &&
           std::all_of(name.begin(), name.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

// Accepts the class name bare or qualified by a namespace: "ui::Text" matches, while "RichText"
// does not, because the "::" is part of the tested ending.
bool IsTextComponent(std::string_view element) {
    return element == "Text" || element.ends_with("::Text");
}

// "{name}" is the use's value of a parameter; "{{" and "}}" are literal braces, so that a piece can
// hold a format such as "{{0:N0}}".
std::string Substitute(std::string_view text, const std::map<std::string, std::string, std::less<>>& values,
                       const XmlElement& use) {
    std::string result;
    std::size_t at = 0;
    while (at < text.size()) {
        const char c = text[at];
        // Doubled braces are tested before a parameter is looked for, so "{{" never opens one.
        // "{{0:N0}}" comes out as "{0:N0}": one brace, the plain characters, one brace.
        if ((c == '{' || c == '}') && at + 1 < text.size() && text[at + 1] == c) {
            result += c;
            at += 2;
            continue;
        }
        // A single '}' and a '{' that is never closed both end up with npos here and are copied as
        // written.
        const std::size_t close = c == '{' ? text.find('}', at) : std::string_view::npos;
        if (close == std::string_view::npos) {
            result += c;
            ++at;
            continue;
        }
        const std::string_view key = text.substr(at + 1, close - at - 1);
        const auto found = values.find(key);
        if (found == values.end())
            throw ContentError(use.file, use.line,
                               "piece " + use.name + " has no parameter '" + std::string(key) + "'");
        // The value is appended without being scanned again, so braces inside it stay literal and
        // a value cannot pull in another parameter.
        result += found->second;
        at = close + 1;
    }
    return result;
}

// An element of a fragment that carries `when` stays only while its value, filled in, is neither empty
// nor "false": the parts of a piece that only some uses want (a plate, a notice). The attribute goes.
bool Wanted(XmlElement& node, const std::map<std::string, std::string, std::less<>>& values, const XmlElement& use) {
    const auto when = std::find_if(node.attributes.begin(), node.attributes.end(),
                                   [](const XmlAttribute& attribute) { return attribute.name == kWhenAttribute; });
    if (when == node.attributes.end())
        return true;
    // The value is worked out before the erase, which invalidates the iterator. For
    // when="{notice}", a use that writes notice="" or notice="false" loses the element; a use with
    // notice="Sold out" keeps it.
    const std::string value = Substitute(when->value, values, use);
    node.attributes.erase(when);
    return !value.empty() && value != "false";
}

// Copies the fragment with the use's values; true once the use's children have found a slot.
bool Fill(XmlElement& node, const std::map<std::string, std::string, std::less<>>& values, const XmlElement& use) {
    std::vector<XmlAttribute> attributes;
    for (const XmlAttribute& attribute : node.attributes) {
        std::string value = Substitute(attribute.value, values, use);
        // Recognises a value that is one parameter and nothing else. With `text` empty,
        // label="{text}" is dropped, as if it had never been written, but "{a}{b}" has a second
        // '{' and stays as an empty attribute. The length test rules out "{}".
        const bool wholeParameter = attribute.value.size() > 2 && attribute.value.front() == '{' &&
                                    attribute.value.back() == '}' && attribute.value.find('{', 1) == std::string::npos;
        if (wholeParameter && value.empty())
            continue;
        attributes.push_back({attribute.name, std::move(value)});
    }
    node.attributes = std::move(attributes);
    node.text = Substitute(node.text, values, use);
    // What the fragment holds is reported at the use, where the author can act on it.
    node.file = use.file;
    node.line = use.line;
    bool slotted = false;
    std::vector<XmlElement> children;
    for (XmlElement& child : node.children) {
        if (child.name == kSlot) {
            // The children are copied in without Substitute, since they belong to the use and not
            // to the piece: its parameters mean nothing in them. They also keep their own file and
            // line. A fragment with several slots gets a copy in each.
            children.insert(children.end(), use.children.begin(), use.children.end());
            slotted = true;
            continue;
        }
        // Tested before Fill, so that an element left out has none of its other parameters looked
        // up, and `when` is gone before the remaining attributes are copied.
        if (!Wanted(child, values, use))
            continue;
        // Fill has to stand left of the ||. The other way round, a slot found in one child would
        // short-circuit the call and leave the later siblings with their parameters unfilled.
        slotted = Fill(child, values, use) || slotted;
        children.push_back(std::move(child));
    }
    node.children = std::move(children);
    return slotted;
}

} // namespace

// Can be called for several files; names must be unique across them within each kind. Entries that
// precede a faulty one stay added when it throws.
void Theme::Add(const XmlElement& themeFile) {
    if (themeFile.name != "Theme")
        throw ContentError(themeFile.file, themeFile.line,
                           "a theme file's root is <Theme>, not <" + themeFile.name + ">");
    for (const XmlElement& element : themeFile.children) {
        if (element.name == "Colour") {
            AddColour(element);
            continue;
        }
        if (element.name == "TextStyle") {
            AddTextStyle(element);
            continue;
        }
        if (element.name != "Piece")
            throw ContentError(element.file, element.line,
                               "a theme holds <Piece>, <Colour> and <TextStyle> elements, not <" + element.name + ">");
        // Each attribute but `name` declares a parameter, its value being the default. The checks
        // wait until the loop is done, because `name` may be written anywhere among them.
        Piece piece;
        for (const XmlAttribute& attribute : element.attributes) {
            if (attribute.name == kNameAttribute)
                piece.name = attribute.value;
            else
                piece.params.push_back(attribute);
        }
        if (piece.name.empty())
            throw ContentError(element.file, element.line, "a piece needs a name");
        if (element.children.size() != 1)
            throw ContentError(element.file, element.line, "piece " + piece.name + " must hold exactly one element");
        if (_pieces.contains(piece.name))
            throw ContentError(element.file, element.line, "piece " + piece.name + " is declared twice");
        piece.fragment = element.children.front();
        _pieces.emplace(piece.name, std::move(piece));
    }
}

// With both attributes found, a count of two also rules out extras and repeats. The name test
// tries the name as a colour: "facade" is six hex digits, so "#facade" would be read as a literal
// and the name is refused.
void Theme::AddColour(const XmlElement& element) {
    const std::string* name = element.Find(kNameAttribute);
    const std::string* value = element.Find("value");
    if (name == nullptr || value == nullptr || element.attributes.size() != 2)
        throw ContentError(element.file, element.line, "a colour has a name and a value, and nothing else");
    // A name that reads as digits would be taken for a literal colour where it is used.
    if (!IsColourName(*name) || IsLiteralColour("#" + *name))
        throw ContentError(element.file, element.line,
                           "colour '" + *name + "' needs a name of letters and digits that starts in lower case");
    if (!IsLiteralColour(*value))
        throw ContentError(element.file, element.line,
                           "colour " + *name + " is \"" + *value + "\", not #RRGGBB or #RRGGBBAA");
    // Stored with alpha in every case ("#FFB02E" becomes "#FFB02EFF"), because Colour reads the
    // two alpha digits at position 7. emplace leaves an existing entry alone and reports it
    // through `second`.
    if (!_colours.emplace(*name, value->size() == 7 ? *value + "FF" : *value).second)
        throw ContentError(element.file, element.line, "colour " + *name + " is declared twice");
}

void Theme::AddTextStyle(const XmlElement& element) {
    std::string name;
    TextStyle style;
    for (const XmlAttribute& attribute : element.attributes) {
        if (attribute.name == kNameAttribute) {
            name = attribute.value;
            continue;
        }
        const auto* known = std::find_if(std::begin(kStyleFields), std::end(kStyleFields),
                                         [&](const StyleField& field) { return field.attribute == attribute.name; });
        if (known == std::end(kStyleFields))
            throw ContentError(element.file, element.line,
                               "a text style sets size, weight and colour, not '" + attribute.name + "'");
        // The value is kept as written. A style's "#text" is looked up in ResolveNames, so the
        // colour may be declared after the style or in another theme file.
        style.fields.push_back({std::string(known->field), attribute.value});
    }
    if (name.empty())
        throw ContentError(element.file, element.line, "a text style needs a name");
    if (!_textStyles.emplace(name, std::move(style)).second)
        throw ContentError(element.file, element.line, "text style " + name + " is declared twice");
}

// Null means "not a palette name, leave the value as it is". That covers "#1 choice", whose second
// character is no lower-case letter, and literals such as "#ffb02e". A value shaped like a name
// but missing from the palette throws instead.
std::optional<std::string> Theme::Colour(std::string_view value, const XmlElement& where) const {
    if (value.size() < 2 || value.front() != '#' || !std::islower(static_cast<unsigned char>(value[1])) ||
        IsLiteralColour(value))
        return std::nullopt;
    std::string_view name = value.substr(1);
    int percent = 100;
    if (const std::size_t slash = name.find('/'); slash != std::string_view::npos) {
        const std::string_view digits = name.substr(slash + 1);
        // from_chars stops at the first character that is no digit, so `end` must reach the end of
        // the text; otherwise "40%" would pass as 40.
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), percent);
        if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || percent < 0 ||
            percent > 100)
            throw ContentError(where.file, where.line,
                               "\"" + std::string(value) + "\": the opacity after '/' is a percentage, 0 to 100");
        name = name.substr(0, slash);
    }
    if (!IsColourName(name))
        return std::nullopt;
    const auto found = _colours.find(name);
    if (found == _colours.end())
        throw ContentError(where.file, where.line, "the palette has no colour '" + std::string(name) + "'");
    if (percent == 100)
        return found->second;
    // Scales the colour's own alpha, adding 50 to round to the nearest. For "#amber/40" with amber
    // "#FFB02EFF", alpha is 255, (255 * 40 + 50) / 100 is 102, and the result is "#FFB02E66".
    const int alpha = std::stoi(found->second.substr(7, 2), nullptr, 16);
    return found->second.substr(0, 7) + fmt::format("{:02X}", (alpha * percent + 50) / 100);
}

// Styles are written out before colours are resolved, since a style's fields may themselves hold
// palette names. Resolved colours are literals, which Colour passes over, so a second run does not
// change them.
void Theme::ResolveNames(XmlElement& element) const {
    // `style` is a style name on text components alone; on another element, such as a ButtonView,
    // it is an ordinary attribute and stays.
    if (IsTextComponent(element.name)) {
        if (const std::string* styleName = element.Find(kStyleAttribute)) {
            const auto found = _textStyles.find(*styleName);
            if (found == _textStyles.end())
                throw ContentError(element.file, element.line, "there is no text style '" + *styleName + "'");
            // The style's fields stand where `style` was written; a field the Text writes itself wins.
            std::vector<XmlAttribute> attributes;
            // Builds a new list, because `styleName` points into the old one and the loop still
            // reads it. With style="title" and an own _fontSize, the style adds its weight and
            // colour but not its size.
            for (const XmlAttribute& attribute : element.attributes) {
                if (attribute.name != kStyleAttribute) {
                    attributes.push_back(attribute);
                    continue;
                }
                for (const XmlAttribute& field : found->second.fields)
                    if (element.Find(field.name) == nullptr)
                        attributes.push_back(field);
            }
            element.attributes = std::move(attributes);
        }
    }
    for (XmlAttribute& attribute : element.attributes)
        if (std::optional<std::string> colour = Colour(attribute.value, element))
            attribute.value = std::move(*colour);
    for (XmlElement& child : element.children)
        ResolveNames(child);
}

// Has to run on a template before Expand, which itself writes colours as digits into the tree. An
// element's own attributes are checked before its children.
void Theme::RefuseLiteralColours(const XmlElement& element) {
    for (const XmlAttribute& attribute : element.attributes)
        if (IsLiteralColour(attribute.value))
            throw ContentError(element.file, element.line,
                               attribute.name + "=\"" + attribute.value +
                                   "\": a template names its colours from the theme's palette (\"#name\")");
    for (const XmlElement& child : element.children)
        RefuseLiteralColours(child);
}

// The pointer stays valid while further pieces are added, as std::map does not move its entries.
const Theme::Piece* Theme::Find(std::string_view name) const {
    const auto found = _pieces.find(name);
    return found == _pieces.end() ? nullptr : &found->second;
}

// Pieces come first because their fragments may bring in layout elements, styles and colour names
// that the two later steps must see.
void Theme::Expand(XmlElement& element) const {
    Expand(element, 0);
    LayoutPieces::Expand(element);
    ResolveNames(element);
}

// `depth` counts expansions nested in one another, not levels of the tree: plain children are
// passed the same value. Thirty-two nested expansions succeed and the next one throws, which ends
// a piece that leads back to itself.
void Theme::Expand(XmlElement& element, int depth) const {
    if (const Piece* piece = Find(element.name)) {
        if (depth >= kMaxDepth)
            throw ContentError(element.file, element.line, "piece " + element.name + " expands into itself");
        // Instantiate returns a finished element before the assignment overwrites the use it was
        // reading. The result is expanded again as a whole, since its root, its inner elements or
        // the inserted children may be pieces too.
        element = Instantiate(*piece, element);
        Expand(element, depth + 1);
        return;
    }
    for (XmlElement& child : element.children)
        Expand(child, depth);
}

XmlElement Theme::Instantiate(const Piece& piece, const XmlElement& use) const {
    std::map<std::string, std::string, std::less<>> values;
    // Defaults go in first and the use's attributes overwrite them. The keys present after this
    // loop are therefore the complete set of parameters a use may write.
    for (const XmlAttribute& param : piece.params)
        values[param.name] = param.value;
    const std::string* name = nullptr;
    for (const XmlAttribute& attribute : use.attributes) {
        // `name` is held back from the values, so it needs no declaration and a fragment cannot
        // read it as a parameter.
        if (attribute.name == kNameAttribute) {
            name = &attribute.value;
            continue;
        }
        if (!values.contains(attribute.name))
            throw ContentError(use.file, use.line,
                               "piece " + piece.name + " has no parameter '" + attribute.name + "'");
        values[attribute.name] = attribute.value;
    }
    XmlElement result = piece.fragment;
    const bool slotted = Fill(result, values, use);
    if (!slotted)
        result.children.insert(result.children.end(), use.children.begin(), use.children.end());
    // Set after Fill, so the use's name replaces the one the fragment gave its root, or is added
    // when there was none.
    if (name != nullptr)
        result.Set(kNameAttribute, *name);
    return result;
}

} // namespace engine
