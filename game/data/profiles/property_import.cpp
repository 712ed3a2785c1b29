/*
 * Writes a value into an object whose type is known only through reflection. `Write` has
 * `FindSetter` turn the key into a setter name and search the type's methods, then calls the match
 * with the value, as text where the parameter wants text.
 */
#include "game/data/profiles/property_import.h"

#include "engine/base/errors.h"
#include "engine/reflect/type_info.h"

#include <span>
#include <string>

namespace Zarn {
namespace {

/// "Set" and the key with its first letter in capitals: "id" is written by `SetId`.
std::string SetterName(std::string_view key) {
    std::string name = "Set";
    name += key;
    constexpr std::size_t kFirst = 3;
    // The length test covers an empty key, and only a to z are changed: "userAlias" becomes
    // "SetUserAlias".
    if (name.size() > kFirst && name[kFirst] >= 'a' && name[kFirst] <= 'z')
        name[kFirst] = static_cast<char>(name[kFirst] - 'a' + 'A');
    return name;
}

} // namespace

const engine::MethodInfo* PropertyImport::FindSetter(const engine::TypeInfo* type, std::string_view key) {
    if (type == nullptr)
        return nullptr;
    for (const engine::MethodInfo* method : type->FindMethods(SetterName(key))) {
        // Among overloads the first callable instance method with exactly one parameter wins.
        if (method->params.size() == 1 && !method->isStatic && method->invoke != nullptr)
            return method;
    }
    return nullptr;
}

void PropertyImport::Write(void* object, const engine::TypeInfo* type, std::string_view key,
                           const engine::Value& value) {
    const engine::MethodInfo* setter = FindSetter(type, key);
    if (setter == nullptr)
        throw engine::ArgumentError("no property " + std::string(key));
    const bool takesText = setter->params.front().typeName.find("string") != std::string::npos;
    const engine::Value argument = takesText ? engine::Value(value.ToString()) : value;
    // The span only points at the local `argument`, which lives until the call returns.
    setter->invoke(object, std::span<const engine::Value>(&argument, 1), false);
}

} // namespace Zarn
