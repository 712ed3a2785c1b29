/*
 * Turns an expanded XML tree into a tree of object, component and field specs, and converts that
 * tree to and from a packed byte form. FromXml checks the structure while it recurses through the
 * elements, and throws at the first mistake with its file and line. Encode and Decode mirror each
 * other through Writer and Reader: the bytes carry no field tags, so both sides must handle the
 * same values in the same order. Decode treats its input as possibly damaged and checks sizes
 * before reading.
 */
#include "engine/assets/scene_template.h"

#include "engine/assets/content_error.h"
#include "engine/assets/xml_element.h"
#include "engine/base/errors.h"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

constexpr char kMagic[4] = {'C', 'W', 'T', 'P'};
constexpr std::string_view kObject = "Object";
// The root is depth 0, so Decode accepts depths 0 to 256; the limit keeps damaged bytes from
// recursing until the stack runs out.
constexpr int kMaxNesting = 256;

// The attributes an <Object> itself takes; anything else on it is a mistake.
void ReadObjectAttributes(const XmlElement& element, ObjectSpec& object) {
    for (const XmlAttribute& attribute : element.attributes) {
        if (attribute.name == "name")
            object.name = attribute.value;
        else if (attribute.name == "layer")
            object.layer = attribute.value;
        else if (attribute.name == "tag")
            object.tag = attribute.value;
        else if (attribute.name == "template")
            object.templateName = attribute.value;
        else if (attribute.name == "model")
            object.model = attribute.value;
        else if (attribute.name == "active") {
            // Only these two exact spellings pass, so "True" or "1" is an error rather than
            // quietly meaning false.
            if (attribute.value != "true" && attribute.value != "false")
                throw ContentError(element.file, element.line,
                                   "active is \"true\" or \"false\", not \"" + attribute.value + "\"");
            object.active = attribute.value == "true";
        } else
            throw ContentError(element.file, element.line, "an object has no attribute '" + attribute.name + "'");
    }
}

// The element's name becomes the class name unchecked; whether such a class exists is found out
// only when the template is instantiated.
ComponentSpec ReadComponent(const XmlElement& element) {
    ComponentSpec component{.type = element.name, .line = element.line};
    // Attributes carry no line of their own here, so their fields take the element's line. They go
    // in before the child elements, and the instantiator applies fields in this order.
    for (const XmlAttribute& attribute : element.attributes)
        component.fields.push_back({attribute.name, attribute.value, element.line});
    // A long or structured value may be written as a child element named after the field.
    for (const XmlElement& child : element.children) {
        if (!child.children.empty())
            throw ContentError(child.file, child.line,
                               "field " + child.name + " of " + element.name +
                                   " holds elements; a field is written as text");
        component.fields.push_back({child.name, child.text, child.line});
    }
    return component;
}

// Recurses through nested objects. The tag name alone decides what a child is: <Object> becomes a
// child object, and anything else is taken as a component.
ObjectSpec ReadObject(const XmlElement& element) {
    if (element.name != kObject)
        throw ContentError(element.file, element.line, "a template's root is an <Object>, not <" + element.name + ">");
    ObjectSpec object{.line = element.line};
    ReadObjectAttributes(element, object);
    // A copy of another template may leave its name out; an object with neither name nor template
    // is refused.
    if (object.name.empty() && object.templateName.empty())
        throw ContentError(element.file, element.line, "an object needs a name");
    for (const XmlElement& child : element.children) {
        if (child.name == kObject)
            object.children.push_back(ReadObject(child));
        else
            object.components.push_back(ReadComponent(child));
    }
    return object;
}

// Appends values to a growing byte buffer. Reader must change together with it, and a changed
// layout needs a new kFormatVersion so that older bytes are refused instead of misread.
class Writer {
public:
    void U32(std::uint32_t value) {
        // Lowest byte first, whatever the machine's own order: 258 (0x0102) is written as 02 01 00
        // 00.
        for (int i = 0; i < 4; ++i)
            _bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
    void Text(const std::string& text) {
        // The length goes first and no terminator follows: "Hud" takes 7 bytes, 03 00 00 00 and
        // then its three letters.
        U32(static_cast<std::uint32_t>(text.size()));
        _bytes.insert(_bytes.end(), text.begin(), text.end());
    }
    void Object(const ObjectSpec& object) {
        Text(object.name);
        Text(object.layer);
        Text(object.tag);
        Text(object.templateName);
        Text(object.model);
        U32(object.active ? 1 : 0);
        U32(static_cast<std::uint32_t>(object.line));
        U32(static_cast<std::uint32_t>(object.components.size()));
        for (const ComponentSpec& component : object.components) {
            Text(component.type);
            U32(static_cast<std::uint32_t>(component.line));
            U32(static_cast<std::uint32_t>(component.fields.size()));
            for (const FieldSpec& field : component.fields) {
                Text(field.name);
                Text(field.text);
                U32(static_cast<std::uint32_t>(field.line));
            }
        }
        // Children come last, each written whole in turn, so the tree is stored depth first and
        // needs no offsets.
        U32(static_cast<std::uint32_t>(object.children.size()));
        for (const ObjectSpec& child : object.children)
            Object(child);
    }
    // Moves the buffer out, so it is called once, after everything is written.
    std::vector<std::uint8_t> Take() { return std::move(_bytes); }

private:
    std::vector<std::uint8_t> _bytes;
};

// Walks the bytes with one cursor, `_at`, that never passes the end. It views the caller's bytes
// without copying them, so they must outlive the reader; the strings it returns are copies.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : _bytes(bytes) {}

    std::uint32_t U32() {
        Need(4);
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i)
            value |= static_cast<std::uint32_t>(_bytes[_at + i]) << (8 * i);
        _at += 4;
        return value;
    }
    std::string Text() {
        const std::uint32_t size = U32();
        Need(size);
        std::string text(reinterpret_cast<const char*>(_bytes.data() + _at), size);
        _at += size;
        return text;
    }
    // Counts are checked against what is left, so damaged bytes cannot ask for huge allocations.
    std::uint32_t Count(std::size_t leastEach) {
        const std::uint32_t count = U32();
        // `leastEach` is the smallest number of bytes one item can take. The product is 64-bit so
        // that a huge count cannot wrap round: with 100 bytes left and 12 per item, 8 passes (96)
        // and 9 throws (108).
        if (static_cast<std::uint64_t>(count) * leastEach > _bytes.size() - _at)
            throw FormatError("A packed template is truncated.");
        return count;
    }
    ObjectSpec Object(int depth) {
        if (depth > kMaxNesting)
            throw FormatError("A packed template nests too deep.");
        ObjectSpec object;
        object.name = Text();
        object.layer = Text();
        object.tag = Text();
        object.templateName = Text();
        object.model = Text();
        object.active = U32() != 0;
        object.line = static_cast<int>(U32());
        // A component takes at least 12 bytes: an empty type's length, the line and the field
        // count, 4 each.
        const std::uint32_t components = Count(12);
        for (std::uint32_t c = 0; c < components; ++c) {
            ComponentSpec component;
            component.type = Text();
            component.line = static_cast<int>(U32());
            // A field also takes at least 12: two text lengths and a line.
            const std::uint32_t fields = Count(12);
            for (std::uint32_t f = 0; f < fields; ++f) {
                FieldSpec field;
                field.name = Text();
                field.text = Text();
                field.line = static_cast<int>(U32());
                component.fields.push_back(std::move(field));
            }
            object.components.push_back(std::move(component));
        }
        const std::uint32_t children = Count(28);
        for (std::uint32_t c = 0; c < children; ++c)
            object.children.push_back(Object(depth + 1));
        return object;
    }
    bool AtEnd() const { return _at == _bytes.size(); }

private:
    void Need(std::size_t size) const {
        // Subtracting from the size cannot wrap because `_at` stays within it, whereas adding a
        // large `size` to `_at` could overflow where size_t is 32 bits.
        if (_bytes.size() - _at < size)
            throw FormatError("A packed template is truncated.");
    }

    std::span<const std::uint8_t> _bytes;
    std::size_t _at = 0;
};

void CollectModels(const ObjectSpec& object, std::vector<std::string>& names) {
    // Keeps the first use of each name: a root using A with children using B and A gives A, B.
    if (!object.model.empty() && std::find(names.begin(), names.end(), object.model) == names.end())
        names.push_back(object.model);
    for (const ObjectSpec& child : object.children)
        CollectModels(child, names);
}

} // namespace

std::vector<std::string> SceneTemplate::ModelNames() const {
    std::vector<std::string> names;
    CollectModels(root, names);
    return names;
}

SceneTemplate SceneTemplate::FromXml(const XmlElement& root, std::string name) {
    SceneTemplate result;
    result.name = std::move(name);
    // The file is kept once for the whole template; the specs below hold only lines, and errors
    // combine the two.
    result.file = root.file;
    result.root = ReadObject(root);
    return result;
}

std::vector<std::uint8_t> SceneTemplate::Encode() const {
    Writer writer;
    std::uint32_t magic = 0;
    // The four characters are copied into an integer so that they pass through U32 like any other
    // value; Decode builds its expected value the same way.
    std::memcpy(&magic, kMagic, sizeof magic);
    writer.U32(magic);
    writer.U32(kFormatVersion);
    writer.Text(name);
    writer.Text(file);
    writer.Object(root);
    return writer.Take();
}

SceneTemplate SceneTemplate::Decode(std::span<const std::uint8_t> bytes) {
    Reader reader(bytes);
    std::uint32_t magic = 0;
    std::memcpy(&magic, kMagic, sizeof magic);
    // Magic and version are checked before anything else is read, since the layout of the rest
    // depends on them.
    if (reader.U32() != magic)
        throw FormatError("The bytes are not a packed template.");
    if (const std::uint32_t version = reader.U32(); version != kFormatVersion)
        throw FormatError("A packed template of format " + std::to_string(version) + " cannot be read.");
    SceneTemplate result;
    result.name = reader.Text();
    result.file = reader.Text();
    result.root = reader.Object(0);
    // Leftover bytes mean the data does not match the layout, even though every read succeeded.
    if (!reader.AtEnd())
        throw FormatError("A packed template has bytes after its end.");
    return result;
}

} // namespace engine
