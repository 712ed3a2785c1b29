/*
 * Writes text from content files into reflected fields. Set picks the route by the field's type:
 * colours and paddings go straight to the field's address, lists are parsed item by item, and the
 * rest are read once to learn their type, parsed to match and set. SetReference fills a Ref field
 * from a scene object or one of its components. Unreadable text throws FormatError, while a field
 * that cannot take the value throws ArgumentError; the field is written only after parsing or
 * lookup has succeeded.
 */
#include "engine/assets/field_text.h"

#include "engine/base/enum_types.h"
#include "engine/base/errors.h"
#include "engine/base/hex.h"
#include "engine/base/number_parse.h"
#include "engine/base/value.h"
#include "engine/base/value_list.h"
#include "engine/math/color32.h"
#include "engine/math/vector.h"
#include "engine/reflect/type_info.h"
#include "engine/scene/game_object.h"
#include "engine/ui/layout_group.h"

#include <string>
#include <typeinfo>
#include <vector>

namespace engine {
namespace {

// A reference is recognised by the spelling of its type name, since each Ref<T> is a separate C++
// type.
constexpr std::string_view kRefPrefix = "engine::Ref<";
// Every Ref<T> is one object id; a field of any Ref type is written through this one.
static_assert(sizeof(Ref<Object>) == sizeof(ObjectId));

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// Turns a parser's empty answer into an error that quotes the text; kind completes the sentence
// "... is not".
template <typename T>
T Need(std::optional<T> parsed, std::string_view text, const char* kind) {
    if (!parsed)
        throw FormatError(Quoted(text) + " is not " + kind + ".");
    return *parsed;
}

// Splits at each comma and checks the count only at the end, so a bad number is reported before a
// wrong count. A trailing comma still makes one more, empty part for the parser.
std::vector<float> Numbers(std::string_view text, std::size_t count) {
    std::vector<float> parts;
    std::size_t at = 0;
    while (true) {
        const std::size_t comma = text.find(',', at);
        const std::string_view part = text.substr(at, comma == std::string_view::npos ? text.npos : comma - at);
        // The error quotes the whole text, not just the part that failed.
        parts.push_back(Need(NumberParse::TryParseSingle(part), text, "a list of numbers"));
        if (comma == std::string_view::npos)
            break;
        at = comma + 1;
    }
    if (parts.size() != count)
        throw FormatError(Quoted(text) + " needs " + std::to_string(count) + " numbers joined by \",\".");
    return parts;
}

Color32 ParseColour(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text.front() != '#')
        throw FormatError(Quoted(text) + " is not a colour \"#RRGGBB\" or \"#RRGGBBAA\".");
    std::uint8_t parts[4] = {0, 0, 0, 255};
    // The length is 7 or 9, so the digits after "#" pair up and text[i + 2] stays in range.
    // "#FF8000" gives 255, 128 and 0 at i = 0, 2 and 4, and alpha keeps its 255.
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
        const int high = detail::HexDigitValue(text[i + 1]), low = detail::HexDigitValue(text[i + 2]);
        if (high < 0 || low < 0)
            throw FormatError(Quoted(text) + " is not a colour \"#RRGGBB\" or \"#RRGGBBAA\".");
        parts[i / 2] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return Color32{parts[0], parts[1], parts[2], parts[3]};
}

// Only the type of current matters, and for an enum which enum it is; its value is not used.
Value Parse(const Value& current, std::string_view text) {
    switch (current.Type()) {
    case ValueType::Bool:
        if (text != "true" && text != "false")
            throw FormatError(Quoted(text) + " is not \"true\" or \"false\".");
        return Value(text == "true");
    case ValueType::Int8:
        return Value(Need(NumberParse::TryParseInt8(text), text, "a small integer"));
    case ValueType::Int16:
        return Value(Need(NumberParse::TryParseInt16(text), text, "an integer"));
    case ValueType::Int32:
        return Value(Need(NumberParse::TryParseInt32(text), text, "an integer"));
    case ValueType::Int64:
        return Value(Need(NumberParse::TryParseInt64(text), text, "an integer"));
    case ValueType::UInt8:
        return Value(Need(NumberParse::TryParseUInt8(text), text, "a byte"));
    case ValueType::UInt16:
        return Value(Need(NumberParse::TryParseUInt16(text), text, "a whole number"));
    case ValueType::UInt32:
        return Value(Need(NumberParse::TryParseUInt32(text), text, "a whole number"));
    case ValueType::UInt64:
        return Value(Need(NumberParse::TryParseUInt64(text), text, "a whole number"));
    case ValueType::Float:
        return Value(Need(NumberParse::TryParseSingle(text), text, "a number"));
    case ValueType::Double:
        return Value(Need(NumberParse::TryParseDouble(text), text, "a number"));
    case ValueType::Char:
        // Counts bytes, so a character that takes several bytes in UTF-8 is refused.
        if (text.size() != 1)
            throw FormatError(Quoted(text) + " is not one character.");
        return Value(static_cast<char16_t>(text.front()));
    case ValueType::Enum: {
        const EnumValue& e = *current.Enum();
        const auto parsed = EnumTypes::Parse(e.type, text, false);
        if (!parsed)
            throw FormatError(Quoted(text) + " names no member of " + Value::ShortTypeName(e.type) + ".");
        return Value(EnumTypes::Make(e.type, *parsed));
    }
    case ValueType::Vector2: {
        const auto n = Numbers(text, 2);
        return Value(Vector2{n[0], n[1]});
    }
    case ValueType::Vector3: {
        const auto n = Numbers(text, 3);
        return Value(Vector3{n[0], n[1], n[2]});
    }
    case ValueType::Quaternion: {
        const auto n = Numbers(text, 4);
        return Value(Quaternion{n[0], n[1], n[2], n[3]});
    }
    case ValueType::String:
        return Value(std::string(text));
    default:
        throw ArgumentError("a field of this type cannot be written as text");
    }
}

constexpr std::string_view kListPrefix = "std::vector<";
constexpr char kListSeparator = ';';

// A value of a list's element type, for `Parse` to read each item by.
std::optional<Value> ElementPrototype(std::string_view element) {
    if (element.starts_with("engine::"))
        element.remove_prefix(8);
    if (element == "std::string")
        return Value(std::string());
    if (element == "int")
        return Value(0);
    if (element == "float")
        return Value(0.0f);
    if (element == "double")
        return Value(0.0);
    if (element == "bool")
        return Value(false);
    if (element == "Vector2")
        return Value(Vector2{});
    if (element == "Vector3")
        return Value(Vector3{});
    return std::nullopt;
}

// A list field written as its items joined by ";" ("Title;Price", "0,0,0;0,40,0"); an empty text
// is the empty list.
bool SetList(const FieldInfo& field, void* owner, std::string_view text) {
    if (!field.typeName.starts_with(kListPrefix) || !field.typeName.ends_with(">") || field.set == nullptr)
        return false;
    // Cuts out what stands between the brackets: "std::vector<int>" has 16 characters, less 12 for
    // the prefix and 1 for ">", leaving the 3 of "int".
    const std::string_view element =
        std::string_view(field.typeName).substr(kListPrefix.size(), field.typeName.size() - kListPrefix.size() - 1);
    const std::optional<Value> prototype = ElementPrototype(element);
    if (!prototype)
        return false;
    auto items = std::make_shared<ValueList>();
    // The condition only keeps an empty text out; otherwise the loop leaves by its break. "a;b"
    // gives two items, and "a;" also gives two, the second parsed from empty text.
    for (std::size_t at = 0; !text.empty();) {
        const std::size_t end = text.find(kListSeparator, at);
        items->Add(Parse(*prototype, NumberParse::Trim(text.substr(at, end == text.npos ? text.npos : end - at))));
        if (end == std::string_view::npos)
            break;
        at = end + 1;
    }
    field.set(owner, Value(items));
    return true;
}

} // namespace

// A header may spell the type with or without its namespace, and the type name keeps that
// spelling.
bool FieldText::IsReference(const FieldInfo& field) {
    return field.typeName.starts_with(kRefPrefix) || field.typeName.starts_with("Ref<");
}

void FieldText::Set(const FieldInfo& field, void* owner, std::string_view text) {
    // Colours and paddings come before the general route because Parse has no case that yields
    // them.
    if (field.type == typeid(Color) || field.type == typeid(Color32)) {
        if (field.address == nullptr)
            throw ArgumentError("the field cannot be written");
        const Color32 colour = ParseColour(text);
        if (field.type == typeid(Color32))
            *static_cast<Color32*>(field.address(owner)) = colour;
        else
            *static_cast<Color*>(field.address(owner)) = colour.ToColor();
        return;
    }
    // The four numbers are read as floats and cut toward zero, so 2.7 becomes 2.
    if (field.type == typeid(RectOffset)) {
        if (field.address == nullptr)
            throw ArgumentError("the field cannot be written");
        // A padding, as "left,right,top,bottom".
        const auto n = Numbers(text, 4);
        *static_cast<RectOffset*>(field.address(owner)) = {static_cast<int>(n[0]), static_cast<int>(n[1]),
                                                           static_cast<int>(n[2]), static_cast<int>(n[3])};
        return;
    }
    // Must precede the general route, where Parse would refuse a list type.
    if (SetList(field, owner, text))
        return;
    if (field.get == nullptr || field.set == nullptr)
        throw ArgumentError("a field of type " + field.typeName + " cannot be written as text");
    // The field's present value serves as the prototype that tells Parse which type to make.
    field.set(owner, Parse(field.get(owner), text));
}

// Expects a field that IsReference accepts: the type name is cut at its brackets and the memory is
// written as a Ref, so another type would be overwritten. If nothing fits, it throws and the old
// reference stays.
void FieldText::SetReference(const FieldInfo& field, void* owner, GameObject& target) {
    if (field.address == nullptr)
        throw ArgumentError("the field cannot be written");
    const std::size_t open = field.typeName.find('<'), close = field.typeName.rfind('>');
    // "Ref<Text>" has its brackets at 3 and 8, so four characters from 4 on give "Text".
    const std::string targetType = field.typeName.substr(open + 1, close - open - 1);
    auto& slot = *static_cast<Ref<Object>*>(field.address(owner));
    // The object itself is the target here, and the search below goes through its components only.
    if (targetType == "engine::GameObject" || targetType == "GameObject") {
        slot = Ref<Object>(static_cast<Object*>(&target));
        return;
    }
    // The header may name the type without its namespace; the owner's namespace is tried first.
    const TypeInfo* wanted = nullptr;
    // The + 2 keeps the "::": an owner "game::ui::Panel" with the target "Label" looks up
    // "game::ui::Label". A name already written in full is found by the second lookup.
    if (const std::size_t scope = field.owner->fullName.rfind("::"); scope != std::string::npos)
        wanted = Reflection::Find(field.owner->fullName.substr(0, scope + 2) + targetType);
    if (wanted == nullptr)
        wanted = Reflection::Find(targetType);
    if (wanted == nullptr)
        throw ArgumentError("the reference's type " + targetType + " is not reflected");
    for (std::size_t i = 0; i < target.ComponentCount(); ++i) {
        Component& component = target.ComponentAt(i);
        // typeid on a reference gives the component's actual class, not Component. One whose class
        // is not reflected is passed over, and the first match in component order wins.
        const TypeInfo* type = Reflection::Find(std::type_index(typeid(component)));
        if (type != nullptr && type->IsA(*wanted)) {
            slot = Ref<Object>(static_cast<Object*>(&component));
            return;
        }
    }
    throw ArgumentError("object '" + target.GetName() + "' has no " + wanted->name);
}

} // namespace engine
