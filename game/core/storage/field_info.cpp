#include "game/core/storage/field_info.h"

#include "engine/base/value.h"
#include "engine/reflect/type_info.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeindex>
#include <utility>

namespace Zarn {

std::string DemangledTypeName(const char* mangled) {
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                           &std::free);
    return status == 0 && name ? name.get() : mangled;
}

namespace {

FieldType KindOf(std::type_index type) {
    static const std::pair<std::type_index, FieldType> kKinds[] = {
        {typeid(std::string), FieldType::Text},   {typeid(bool), FieldType::Bool},
        {typeid(char16_t), FieldType::Char},      {typeid(std::uint8_t), FieldType::Byte},
        {typeid(std::int16_t), FieldType::Int16}, {typeid(std::int32_t), FieldType::Int32},
        {typeid(std::int64_t), FieldType::Int64}, {typeid(float), FieldType::Float},
        {typeid(double), FieldType::Double}};
    for (const auto& [known, kind] : kKinds) {
        if (known == type)
            return kind;
    }
    const engine::TypeInfo* info = engine::Reflection::Find(type);
    return info != nullptr && info->kind == engine::TypeInfo::Kind::Enum ? FieldType::Enum : FieldType::Other;
}

} // namespace

FieldInfo MakeField(const engine::FieldInfo& reflected) {
    FieldInfo info;
    info.name = reflected.name;
    info.type = KindOf(reflected.type);
    info.typeName = DemangledTypeName(reflected.type.name());
    info.read = [get = reflected.get, kind = info.type](const void* record) -> engine::SqlValue {
        const engine::Value value = get(const_cast<void*>(record));
        switch (kind) {
        case FieldType::Text:
            return value.Get<std::string>();
        case FieldType::Float:
        case FieldType::Double:
            return value.ToDouble();
        case FieldType::Bool:
            return std::int64_t{value.Get<bool>() ? 1 : 0};
        case FieldType::Enum:
            return value.Enum()->value;
        case FieldType::Other:
            return {};
        default:
            return value.ToInt64();
        }
    };
    info.write = [set = reflected.set, kind = info.type, name = info.name](void* record,
                                                                           const engine::SqlValue& value) {
        const auto* integer = std::get_if<std::int64_t>(&value);
        try {
            if (kind == FieldType::Text && std::holds_alternative<std::string>(value))
                return set(record, engine::Value(std::get<std::string>(value)));
            if ((kind == FieldType::Float || kind == FieldType::Double) && std::holds_alternative<double>(value))
                return set(record, engine::Value(std::get<double>(value)));
            if (kind == FieldType::Bool && integer != nullptr)
                return set(record, engine::Value(*integer != 0));
            if (kind != FieldType::Text && kind != FieldType::Other && kind != FieldType::Float &&
                kind != FieldType::Double && kind != FieldType::Bool && integer != nullptr)
                return set(record, engine::Value(*integer));
        } catch (const engine::OverflowError&) {
        }
        throw engine::InvalidCastError("The value does not fit the field " + name + ".");
    };
    return info;
}

} // namespace Zarn
