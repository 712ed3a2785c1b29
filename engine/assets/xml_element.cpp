/*
 * Reads XML through pugixml into a tree of XmlElement values that own their strings and know their
 * source line. Load reads the bytes and passes them to Parse, which lets pugixml parse them and
 * has Convert copy the nodes recursively. LineIndex serves both the elements and the error for
 * malformed input, turning byte offsets into line numbers.
 */
#include "engine/assets/xml_element.h"

#include "engine/assets/content_error.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <pugixml.hpp>

namespace engine {
namespace {

// Lines are counted from the byte offsets that the parser reports.
class LineIndex {
public:
    // The breaks are collected in ascending order, which the binary search in LineOf depends on.
    explicit LineIndex(std::string_view text) {
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\n')
                _breaks.push_back(static_cast<std::ptrdiff_t>(i));
        }
    }
    int LineOf(std::ptrdiff_t offset) const {
        return 1 + static_cast<int>(std::lower_bound(_breaks.begin(), _breaks.end(), offset) - _breaks.begin());
    }

private:
    std::vector<std::ptrdiff_t> _breaks;
};

std::string Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

// Copies names, values and text out of the pugixml nodes, so the result does not depend on the
// document's lifetime.
XmlElement Convert(const pugi::xml_node& node, const LineIndex& lines, const std::string& file) {
    XmlElement element;
    element.name = node.name();
    element.file = file;
    element.line = lines.LineOf(node.offset_debug());
    for (const pugi::xml_attribute& attribute : node.attributes())
        element.attributes.push_back({attribute.name(), attribute.value()});
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() == pugi::node_element)
            element.children.push_back(Convert(child, lines, file));
        else if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
            element.text += child.value();
    }
    element.text = Trim(element.text);
    return element;
}

} // namespace

// Answers the first match. The pointer leads into `attributes` and must not be used after an
// attribute has been added or removed.
const std::string* XmlElement::Find(std::string_view attribute) const {
    for (const XmlAttribute& entry : attributes) {
        if (entry.name == attribute)
            return &entry.value;
    }
    return nullptr;
}

// An existing attribute keeps its place in the written order; a new one goes to the end.
void XmlElement::Set(std::string_view attribute, std::string value) {
    for (XmlAttribute& entry : attributes) {
        if (entry.name == attribute) {
            entry.value = std::move(value);
            return;
        }
    }
    attributes.push_back({std::string(attribute), std::move(value)});
}

void XmlElement::Remove(std::string_view attribute) {
    std::erase_if(attributes, [&](const XmlAttribute& entry) { return entry.name == attribute; });
}

XmlElement XmlElement::Parse(std::string_view text, const std::string& file) {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size(), pugi::parse_default);
    // Built before the result is checked, because the error message needs it as well.
    const LineIndex lines(text);
    if (!result)
        throw ContentError(file, lines.LineOf(result.offset), std::string("malformed XML: ") + result.description());
    const pugi::xml_node root = document.document_element();
    if (!root)
        throw ContentError(file, 1, "the file holds no element");
    return Convert(root, lines, file);
}

XmlElement XmlElement::Load(const std::string& path, const std::string& displayName) {
    // Binary mode keeps the bytes as they are on disk. Lines are counted by '\n', so "\r\n"
    // endings give the same numbers.
    std::ifstream stream(path, std::ios::binary);
    if (!stream)
        throw ContentError(displayName, 0, "cannot be read");
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::string text((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    return Parse(text, displayName);
}

} // namespace engine
