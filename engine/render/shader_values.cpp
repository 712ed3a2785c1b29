/*
 * Gives property names small integer ids and reads typed values back from the id-keyed map; a
 * missing name and a value of another type both read as zero or null.
 */
#include "engine/render/shader_values.h"

#include <string>

namespace engine {

// One table serves every ShaderValues. size() is read before the insertion, so the first name gets
// 1 and the second 2.
int ShaderValues::PropertyToID(std::string_view name) {
    static std::unordered_map<std::string, int> ids;
    const auto [it, added] = ids.try_emplace(std::string(name), static_cast<int>(ids.size()) + 1);
    return it->second;
}

const ShaderValue* ShaderValues::Find(int id) const {
    const auto it = _values.find(id);
    return it == _values.end() ? nullptr : &it->second;
}

float ShaderValues::GetFloat(std::string_view name) const {
    const ShaderValue* v = Find(PropertyToID(name));
    return v && std::holds_alternative<float>(*v) ? std::get<float>(*v) : 0.0f;
}

Vector4 ShaderValues::GetVector(std::string_view name) const {
    const ShaderValue* v = Find(PropertyToID(name));
    return v && std::holds_alternative<Vector4>(*v) ? std::get<Vector4>(*v) : Vector4{};
}

// Colours are stored as Vector4, so a missing one comes back with zero alpha too.
Color ShaderValues::GetColor(std::string_view name) const {
    const Vector4 v = GetVector(name);
    return {v.x, v.y, v.z, v.w};
}

std::shared_ptr<Texture> ShaderValues::GetTexture(std::string_view name) const {
    const ShaderValue* v = Find(PropertyToID(name));
    return v && std::holds_alternative<std::shared_ptr<Texture>>(*v) ? std::get<std::shared_ptr<Texture>>(*v) : nullptr;
}

} // namespace engine
