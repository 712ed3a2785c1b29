#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct XmlAttribute {
    std::string name;
    std::string value;
};

/// One element of a content XML file, kept with the file and line it came from so that every
/// later check can point at its source. Attributes and children keep their written order.
struct XmlElement {
    std::string name;
    std::vector<XmlAttribute> attributes;
    std::vector<XmlElement> children;
    /// The character data directly inside the element, trimmed.
    std::string text;
    std::string file;
    int line = 0;

    /// The attribute's value, or null.
    const std::string* Find(std::string_view attribute) const;
    void Set(std::string_view attribute, std::string value);
    void Remove(std::string_view attribute);

    /// Reads a whole document and answers its root element; malformed XML throws `ContentError`
    /// with the line of the fault.
    static XmlElement Parse(std::string_view text, const std::string& file);
    /// Reads a file; a file that cannot be read throws `ContentError` too.
    static XmlElement Load(const std::string& path, const std::string& displayName);
};

} // namespace engine
