#include "engine/relay/custom_type_registry.h"

#include <map>
#include <unordered_map>
#include <variant>

namespace engine {

namespace {

struct Entry {
    std::type_index type;
    std::variant<CustomTypeRegistry::StreamWriter, CustomTypeRegistry::ArrayWriter> writer;
    CustomTypeRegistry::Reader reader;
};

struct Tables {
    std::map<std::uint8_t, Entry> byCode;
    std::unordered_map<std::type_index, std::uint8_t> codeOfType;
};

Tables& Registry() {
    static Tables tables;
    return tables;
}

template <typename Writer>
bool Add(std::type_index type, std::uint8_t code, Writer writer, CustomTypeRegistry::Reader reader) {
    Tables& tables = Registry();
    if (tables.byCode.contains(code) || tables.codeOfType.contains(type))
        return false;
    tables.byCode.emplace(code, Entry{type, std::move(writer), std::move(reader)});
    tables.codeOfType.emplace(type, code);
    return true;
}

} // namespace

bool CustomTypeRegistry::Register(std::type_index type, std::uint8_t code, StreamWriter writer, Reader reader) {
    return Add(type, code, std::move(writer), std::move(reader));
}

bool CustomTypeRegistry::Register(std::type_index type, std::uint8_t code, ArrayWriter writer, Reader reader) {
    return Add(type, code, std::move(writer), std::move(reader));
}

void CustomTypeRegistry::Clear() {
    Registry() = Tables{};
}

std::optional<std::uint8_t> CustomTypeRegistry::CodeOf(const Value& record) {
    const ObjectRef* object = record.Object();
    if (object == nullptr)
        return std::nullopt;
    const auto& codes = Registry().codeOfType;
    const auto it = codes.find(object->Type());
    if (it == codes.end())
        return std::nullopt;
    return it->second;
}

bool CustomTypeRegistry::Write(const Value& record, std::uint8_t& code, Bytes& out) {
    const std::optional<std::uint8_t> found = CodeOf(record);
    if (!found)
        return false;
    code = *found;
    const Entry& entry = Registry().byCode.at(code);
    if (const auto* stream = std::get_if<StreamWriter>(&entry.writer)) {
        (*stream)(out, record);
    } else {
        const Payload payload = std::get<ArrayWriter>(entry.writer)(record);
        out.insert(out.end(), payload.begin(), payload.end());
    }
    return true;
}

Value CustomTypeRegistry::Read(std::uint8_t code, Payload payload) {
    const auto& byCode = Registry().byCode;
    const auto it = byCode.find(code);
    if (it == byCode.end())
        return Value();
    return it->second.reader(payload);
}

} // namespace engine
