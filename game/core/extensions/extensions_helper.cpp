#include "game/core/extensions/extensions_helper.h"

#include "engine/base/formatter.h"
#include "engine/base/log.h"
#include "engine/base/value_list.h"
#include "engine/math/animation_curve.h"
#include "engine/render/camera.h"
#include "game/core/extensions/readable_text.h"
#include "game/core/extensions/type_name.h"

#include <algorithm>
#include <exception>
#include <vector>

namespace Zarn {
namespace {

/// The containers and objects being written, outermost first. The core library runs on the main
/// thread, but a worker that logs a value must not see the main thread's dump.
thread_local std::vector<const void*> tBeingWritten;

/// Marks one container or object as being written while it lives.
class WritingScope {
public:
    explicit WritingScope(const void* identity) { tBeingWritten.push_back(identity); }
    ~WritingScope() { tBeingWritten.pop_back(); }
    WritingScope(const WritingScope&) = delete;
    WritingScope& operator=(const WritingScope&) = delete;
};

/// The address that makes a shared container or object the same one wherever it appears; null
/// for plain values, which cannot hold themselves.
const void* Identity(const engine::Value& v) {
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
    return identity && std::find(tBeingWritten.begin(), tBeingWritten.end(), identity) != tBeingWritten.end();
}

bool IsPlatformType(std::type_index type) {
    const std::string name = Extensions::FullTypeName(type);
    return name.starts_with("std::") || name.starts_with("engine::");
}

/// An element's or entry value's text inside a dictionary or list.
std::string ElementText(const engine::Value& v, bool includeTypes) {
    if (v.IsNone())
        return "null";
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
    WritingScope scope(&dictionary);
    std::string text = "{";
    try {
        for (const auto& entry : dictionary) {
            if (text.size() > 1)
                text += ", ";
            const engine::Value key(entry.key);
            const std::string valueText = ElementText(entry.value, includeTypes);
            if (includeTypes)
                text += engine::Format("({0}){1}=({2}){3}", key.TypeName(), key, entry.value.TypeName(), valueText);
            else
                text += engine::Format("{0}={1}", key, valueText);
        }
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
    if (depth < 1 || !object || BeingWritten(obj))
        return obj.ToString();
    const std::type_index type = object->Type();
    if (type == typeid(engine::AnimationCurve))
        return Extensions::ToJson(*static_cast<const engine::AnimationCurve*>(object->pointer.get()));
    if (type == typeid(engine::Camera))
        return Extensions::ToStringExt(static_cast<const engine::Camera*>(object->pointer.get()));
    if (IsPlatformType(type) || object->ops->toString)
        return obj.ToString();

    WritingScope scope(object->pointer.get());
    std::string text = obj.TypeName() + "\n";
    // PENDING(engine/reflect): one "name=value\n" line per field, then per readable property, from the generated member
    // tables.
    return text;
}

std::string ExtensionsHelper::ObjectToString(std::type_index type) {
    std::string text = engine::Value::ShortTypeName(type) + "\n";
    // PENDING(engine/reflect): one "name=value\n" line per static field, then per static property.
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
