#include "engine/assets/theme.h"

#include "engine/assets/content_error.h"

namespace engine {
namespace {

constexpr std::string_view kSlot = "Slot";
constexpr std::string_view kNameAttribute = "name";

// "{name}" is the use's value of a parameter; "{{" and "}}" are literal braces, so that a piece can
// hold a format such as "{{0:N0}}".
std::string Substitute(std::string_view text, const std::map<std::string, std::string, std::less<>>& values,
                       const XmlElement& use) {
    std::string result;
    std::size_t at = 0;
    while (at < text.size()) {
        const char c = text[at];
        if ((c == '{' || c == '}') && at + 1 < text.size() && text[at + 1] == c) {
            result += c;
            at += 2;
            continue;
        }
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
        result += found->second;
        at = close + 1;
    }
    return result;
}

// Copies the fragment with the use's values; true once the use's children have found a slot.
bool Fill(XmlElement& node, const std::map<std::string, std::string, std::less<>>& values, const XmlElement& use) {
    std::vector<XmlAttribute> attributes;
    for (const XmlAttribute& attribute : node.attributes) {
        std::string value = Substitute(attribute.value, values, use);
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
            children.insert(children.end(), use.children.begin(), use.children.end());
            slotted = true;
            continue;
        }
        slotted = Fill(child, values, use) || slotted;
        children.push_back(std::move(child));
    }
    node.children = std::move(children);
    return slotted;
}

} // namespace

void Theme::Add(const XmlElement& themeFile) {
    if (themeFile.name != "Theme")
        throw ContentError(themeFile.file, themeFile.line,
                           "a theme file's root is <Theme>, not <" + themeFile.name + ">");
    for (const XmlElement& element : themeFile.children) {
        if (element.name != "Piece")
            throw ContentError(element.file, element.line,
                               "a theme holds <Piece> elements, not <" + element.name + ">");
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

const Theme::Piece* Theme::Find(std::string_view name) const {
    const auto found = _pieces.find(name);
    return found == _pieces.end() ? nullptr : &found->second;
}

void Theme::Expand(XmlElement& element) const {
    Expand(element, 0);
}

void Theme::Expand(XmlElement& element, int depth) const {
    if (const Piece* piece = Find(element.name)) {
        if (depth >= kMaxDepth)
            throw ContentError(element.file, element.line, "piece " + element.name + " expands into itself");
        element = Instantiate(*piece, element);
        Expand(element, depth + 1);
        return;
    }
    for (XmlElement& child : element.children)
        Expand(child, depth);
}

XmlElement Theme::Instantiate(const Piece& piece, const XmlElement& use) const {
    std::map<std::string, std::string, std::less<>> values;
    for (const XmlAttribute& param : piece.params)
        values[param.name] = param.value;
    const std::string* name = nullptr;
    for (const XmlAttribute& attribute : use.attributes) {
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
    if (name != nullptr)
        result.Set(kNameAttribute, *name);
    return result;
}

} // namespace engine
