/*
 * Turns values into log text by walking dictionaries, lists and objects recursively. The public
 * writers reach one another through ElementText and MemberText, which pick the writer for a nested
 * value. They share a per-thread stack of the addresses being written: writers push their
 * container or object for as long as its contents are written, and ElementText and ObjectToString
 * consult the stack so that a cycle ends in a plain text form. Object members come from the
 * reflection tables. Errors are caught per member in an object dump, but around the whole loop in
 * a dictionary, a list or a dump of static members.
 */
#include "game/core/extensions/extensions_helper.h"

#include "engine/base/formatter.h"
#include "engine/base/log.h"
#include "engine/base/value_list.h"
#include "engine/math/animation_curve.h"
#include "engine/reflect/type_info.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"
#include "game/core/extensions/readable_text.h"
#include "game/core/extensions/type_name.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <optional>
#include <string_view>
#include <vector>

namespace Zarn {
namespace {

/// The containers and objects being written, outermost first. The core library runs on the main
/// thread, but a worker that logs a value must not see the main thread's dump.
thread_local std::vector<const void*> tBeingWritten;

/// Marks one container or object as being written while it lives.
class WritingScope {
public:
    // Push and pop are tied to the scope, so the stack is restored when an exception unwinds too.
    // Copying is barred because a copy would pop an entry it never pushed.
    explicit WritingScope(const void* identity) { tBeingWritten.push_back(identity); }
    ~WritingScope() { tBeingWritten.pop_back(); }
    WritingScope(const WritingScope&) = delete;
    WritingScope& operator=(const WritingScope&) = delete;
};

/// The address that makes a shared container or object the same one wherever it appears; null
/// for plain values, which cannot hold themselves.
const void* Identity(const engine::Value& v) {
    // The address is only compared with those on the stack; nothing reads through it.
    if (auto list = v.AsList())
        return list.get();
    if (auto dict = v.AsDict())
        return dict.get();
    if (auto dict = v.AsByteDict())
        return dict.get();
    if (const engine::ObjectRef* object = v.Object())
        return object->pointer.get();
    return nullptr;
}

bool BeingWritten(const engine::Value& v) {
    const void* identity = Identity(v);
    // Without the null test, a null address on the stack would match every plain value.
    return identity && std::find(tBeingWritten.begin(), tBeingWritten.end(), identity) != tBeingWritten.end();
}

bool IsPlatformName(std::string_view name) {
    // Only the start of the name counts: "const std::string" loses six characters and matches, and
    // so does a standard container of game classes. A name without either prefix, such as "int",
    // does not match.
    if (name.starts_with("const "))
        name.remove_prefix(6);
    return name.starts_with("std::") || name.starts_with("engine::");
}

bool IsPlatformType(std::type_index type) {
    return IsPlatformName(Extensions::FullTypeName(type));
}

/// The engine objects with a text of their own, when `object` is exactly one of them.
std::optional<std::string> EngineObjectText(const engine::ObjectRef& object) {
    // The match must be exact because a static_cast from a void pointer adjusts nothing: it is
    // valid only for the very type stored there. An object of a derived class gives no text here.
    const std::type_index type = object.Type();
    const void* pointer = object.pointer.get();
    if (type == typeid(engine::AnimationCurve))
        return Extensions::ToJson(*static_cast<const engine::AnimationCurve*>(pointer));
    if (type == typeid(engine::Camera))
        return Extensions::ToStringExt(static_cast<const engine::Camera*>(pointer));
    if (type == typeid(engine::Transform))
        return Extensions::ToStringExt(static_cast<const engine::Transform*>(pointer));
    if (type == typeid(engine::RectTransform))
        return Extensions::ToStringExt(static_cast<const engine::RectTransform*>(pointer));
    if (type == typeid(engine::GameObject))
        return Extensions::ToStringExt(static_cast<const engine::GameObject*>(pointer));
    return std::nullopt;
}

/// Whether a declared type names one of those engine objects (or a pointer or reference to one),
/// for which a missing value is written "null" rather than nothing.
bool NamesEngineObject(std::string_view declared) {
    for (std::string_view name :
         {"engine::Camera", "engine::Transform", "engine::RectTransform", "engine::GameObject"}) {
        // Looks anywhere in the declared text, so "const engine::Camera&" and
        // "std::shared_ptr<engine::Camera>" both match, as does a longer name that contains one of
        // the four.
        if (declared.find(name) != std::string_view::npos)
            return true;
    }
    return false;
}

bool IsLeftOut(std::string name, std::initializer_list<std::string_view> names) {
    // Only `name` is lowered, so the entries of `names` must be given in lower case: "_Instance"
    // becomes "_instance" and matches. The unsigned char parameter keeps negative characters out
    // of tolower, where they are undefined.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return std::find(names.begin(), names.end(), name) != names.end();
}

/// A readable property: a method that takes nothing and gives a value, named `GetX` (written as
/// X) or `IsX` / `HasX` (written as it stands); an instance one must be const.
std::optional<std::string> PropertyName(const engine::MethodInfo& method) {
    // The dump calls these methods with no arguments, so one that takes parameters cannot be used,
    // and the const rule keeps out instance methods that are declared free to change the object.
    if (method.isConstructor || !method.params.empty() || method.returnType == "void" ||
        (!method.isStatic && !method.isConst))
        return std::nullopt;
    const std::string& name = method.name;
    const auto capitalAt = [&](std::size_t i) {
        // The size test comes first, so a name that is just "Get" is refused without reading past
        // its end. "GetHealth" gives "Health" and "IsOpen" stays whole, while "Getaway" and
        // "Issue" fail on the lower case letter after the prefix.
        return name.size() > i && std::isupper(static_cast<unsigned char>(name[i]));
    };
    if (name.starts_with("Get") && capitalAt(3))
        return name.substr(3);
    if ((name.starts_with("Is") && capitalAt(2)) || (name.starts_with("Has") && capitalAt(3)))
        return name;
    return std::nullopt;
}

/// A member's value by its declared type (see `ObjectToString`).
std::string MemberText(const engine::Value& v, std::string_view declared, bool property, std::int32_t depth) {
    // A missing member declared `std::string` gives an empty text, while one declared
    // `engine::Camera*` or as a game class gives "null".
    if (v.IsNone())
        return IsPlatformName(declared) && !NamesEngineObject(declared) ? std::string() : "null";
    if (const engine::ObjectRef* object = v.Object()) {
        if (auto text = EngineObjectText(*object))
            return *text;
    }
    const bool list = v.AsList() != nullptr, dict = v.AsDict() || v.AsByteDict();
    // Properties are tested for a dictionary first and fields for a list first. A value that is
    // only one of the two gets the same writer either way. Containers do not use up depth.
    if (property ? dict : list)
        return property ? ExtensionsHelper::DictionaryToString(v, false) : ExtensionsHelper::ListToString(v, false);
    if (property ? list : dict)
        return property ? ExtensionsHelper::ListToString(v, false) : ExtensionsHelper::DictionaryToString(v, false);
    // The declared type decides here, not the stored one: an object behind a member declared with
    // a platform type is written by its text form and not opened.
    if (!v.Object() || IsPlatformName(declared))
        return v.ToString();
    // Starting from depth 2, an object held in a member is dumped with depth 1, and an object
    // inside that one arrives with 0 and gets its text form.
    return ExtensionsHelper::ObjectToString(v, depth - 1);
}

/// One "name=value\n" line; a member that cannot be read or written is logged and written null.
template <typename Read>
void WriteMember(std::string& text, const std::string& name, Read&& read) {
    std::string value;
    try {
        // The read runs inside the try, so a getter that throws costs only its own line and the
        // members after it are still written.
        value = read();
    } catch (const std::exception& error) {
        engine::Log::Exception(error, "ExtensionsHelper.ObjectToString " + name);
        value = "null";
    }
    text += name + "=" + value + "\n";
}

/// The class and its bases of the game's own, nearest first: the engine's types are not dumped.
std::vector<const engine::TypeInfo*> OwnClasses(const engine::TypeInfo& type) {
    std::vector<const engine::TypeInfo*> classes{&type};
    // The vector grows during the walk, so the size is read again on each pass and entries are
    // reached by index, since push_back can invalidate iterators. The order is breadth first: a
    // class with bases B1 and B2, where B1 derives from A, gives the class, B1, B2, A.
    for (std::size_t i = 0; i < classes.size(); ++i) {
        for (std::size_t b = 0; b < classes[i]->bases.size(); ++b) {
            const engine::TypeInfo* base = classes[i]->Base(b);
            // A base reached by two paths is listed once. A platform base is not added, so the
            // walk does not go on to its bases either.
            if (base != nullptr && !IsPlatformName(base->fullName) &&
                std::find(classes.begin(), classes.end(), base) == classes.end())
                classes.push_back(base);
        }
    }
    return classes;
}

/// Fields, then properties, of the class and its bases (a base's private members aside).
void WriteMembers(std::string& text, const engine::TypeInfo& type, void* object, std::int32_t depth) {
    const auto classes = OwnClasses(type);
    for (const engine::TypeInfo* owner : classes) {
        // Members are read through the pointer for the class that declares them, since a base part
        // need not lie at the object's own address.
        void* part = type.CastTo(object, *owner);
        for (const engine::FieldInfo& field : owner->fields) {
            // The private and static fields of the object's own class are written; the same kinds
            // in a base are skipped.
            if (field.isDeprecated || IsLeftOut(field.name, {"_inst", "_instance"}) ||
                (owner != &type && (field.access == engine::Access::Private || field.isStatic)))
                continue;
            WriteMember(text, field.name, [&] {
                // Throwing inside the read lets WriteMember log the field by name and write it as
                // null. A property without an invoker is skipped instead.
                if (field.get == nullptr)
                    throw engine::InvalidOperationError("The field " + field.name + " has no value form.");
                return MemberText(field.get(part), field.typeName, false, depth);
            });
        }
    }
    for (const engine::TypeInfo* owner : classes) {
        void* part = type.CastTo(object, *owner);
        for (const engine::MethodInfo& method : owner->methods) {
            const auto name = PropertyName(method);
            if (!name || method.invoke == nullptr || method.isDeprecated || IsLeftOut(*name, {"inst", "instance"}) ||
                (owner != &type && (method.access == engine::Access::Private || method.isStatic)))
                continue;
            WriteMember(text, *name, [&] {
                return MemberText(method.invoke(method.isStatic ? nullptr : part, {}, false), method.returnType, true,
                                  depth);
            });
        }
    }
}

/// An element's or entry value's text inside a dictionary or list.
std::string ElementText(const engine::Value& v, bool includeTypes) {
    if (v.IsNone())
        return "null";
    // Must come before the container branches, which would otherwise recurse without end on a list
    // that holds itself.
    if (BeingWritten(v))
        return v.ToString();
    if (v.AsDict() || v.AsByteDict())
        return ExtensionsHelper::DictionaryToString(v, includeTypes);
    if (v.AsList())
        return ExtensionsHelper::ListToString(v, includeTypes);
    return Extensions::ToStringExt(v);
}

template <typename Dict>
std::string WriteDictionary(const Dict& dictionary, bool includeTypes) {
    // When the dictionary came out of a Value, this is the address Identity gives for that Value,
    // so a nested appearance is recognised.
    WritingScope scope(&dictionary);
    std::string text = "{";
    try {
        for (const auto& entry : dictionary) {
            if (text.size() > 1)
                text += ", ";
            // Wrapping the key gives text and byte keys alike a type name and a form the formatter
            // accepts.
            const engine::Value key(entry.key);
            const std::string valueText = ElementText(entry.value, includeTypes);
            if (includeTypes)
                text += engine::Format("({0}){1}=({2}){3}", key.TypeName(), key, entry.value.TypeName(), valueText);
            else
                text += engine::Format("{0}={1}", key, valueText);
        }
        // Added inside the try, so a text cut short by an error ends without its closing brace.
        text += "}";
    } catch (const std::exception& error) {
        engine::Log::Exception(error);
    }
    return text;
}

} // namespace

std::string ExtensionsHelper::ObjectToString(const engine::Value& obj, std::int32_t depth) {
    if (obj.IsNone())
        return "null";
    const engine::ObjectRef* object = obj.Object();
    // An object already on the stack stops here, which ends a cycle even when plenty of depth is
    // left.
    if (depth < 1 || !object || BeingWritten(obj))
        return obj.ToString();
    // Tried before the platform test below, which would also match these engine types and give
    // them the general text form.
    if (auto text = EngineObjectText(*object))
        return *text;
    const std::type_index type = object->Type();
    if (IsPlatformType(type) || object->ops->toString)
        return obj.ToString();

    // Pushed only after the BeingWritten test above; earlier, the object would find itself on the
    // stack and never be dumped.
    WritingScope scope(object->pointer.get());
    std::string text = obj.TypeName() + "\n";
    // A class the tables do not know has no members to list.
    if (const engine::TypeInfo* info = engine::Reflection::Find(type))
        WriteMembers(text, *info, object->pointer.get(), depth);
    return text;
}

std::string ExtensionsHelper::ObjectToString(std::type_index type) {
    std::string text = engine::Value::ShortTypeName(type) + "\n";
    // One try covers both loops, so the first member that throws ends the dump and the lines
    // before it are kept.
    try {
        const engine::TypeInfo* info = engine::Reflection::Find(type);
        if (info == nullptr)
            return text;
        for (const engine::FieldInfo& field : info->fields) {
            // Static members need no object, hence the null target. Values are written by their
            // text form without opening nested contents, and bases are not visited.
            if (field.isStatic && field.get != nullptr)
                text += field.name + "=" + field.get(nullptr).ToString() + "\n";
        }
        for (const engine::MethodInfo& method : info->methods) {
            const auto name = PropertyName(method);
            if (name && method.isStatic && method.invoke != nullptr)
                text += *name + "=" + method.invoke(nullptr, {}, false).ToString() + "\n";
        }
    } catch (const std::exception& error) {
        engine::Log::Exception(error);
    }
    return text;
}

std::string ExtensionsHelper::DictionaryToString(const engine::ValueDict& dictionary, bool includeTypes) {
    return WriteDictionary(dictionary, includeTypes);
}

std::string ExtensionsHelper::DictionaryToString(const engine::ByteDict& dictionary, bool includeTypes) {
    return WriteDictionary(dictionary, includeTypes);
}

std::string ExtensionsHelper::DictionaryToString(const engine::Value& dictionary, bool includeTypes) {
    if (auto dict = dictionary.AsDict())
        return DictionaryToString(*dict, includeTypes);
    if (auto dict = dictionary.AsByteDict())
        return DictionaryToString(*dict, includeTypes);
    return "null";
}

std::string ExtensionsHelper::ListToString(const engine::ValueList& list, bool includeTypes) {
    WritingScope scope(&list);
    std::string text = "[";
    try {
        for (const engine::Value& element : list) {
            // A nested list builds its own text, so this test sees only the current level: a list
            // of 1, none and a list of 2 gives "[1, null, [2]]".
            if (text.size() > 1)
                text += ", ";
            const std::string elementText = ElementText(element, includeTypes);
            if (includeTypes)
                text += engine::Format("({0}){1}", element.TypeName(), elementText);
            else
                text += elementText;
        }
        text += "]";
    } catch (const std::exception& error) {
        engine::Log::Exception(error);
    }
    return text;
}

std::string ExtensionsHelper::ListToString(const engine::Value& list, bool includeTypes) {
    if (auto items = list.AsList())
        return ListToString(*items, includeTypes);
    return "null";
}

} // namespace Zarn
