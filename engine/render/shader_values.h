#pragma once

#include "engine/math/matrix4x4.h"
#include "engine/math/vector.h"

#include <memory>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

namespace engine {

class Texture;

using ShaderValue =
    std::variant<float, Vector4, Matrix4x4, std::shared_ptr<Texture>, std::vector<Vector4>, std::vector<Matrix4x4>>;

/// Named values handed to shaders: what a material holds, what a property block overrides per
/// object, and the global values every shader sees. Names are turned into ids once.
class ShaderValues {
public:
    /// The id of a property name; the same name always gives the same id.
    static int PropertyToID(std::string_view name);

    void SetFloat(int id, float value) { _values[id] = value; }
    void SetVector(int id, const Vector4& value) { _values[id] = value; }
    void SetColor(int id, const Color& c) { _values[id] = Vector4{c.r, c.g, c.b, c.a}; }
    void SetMatrix(int id, const Matrix4x4& value) { _values[id] = value; }
    void SetTexture(int id, std::shared_ptr<Texture> value) { _values[id] = std::move(value); }
    void SetVectorArray(int id, std::vector<Vector4> values) { _values[id] = std::move(values); }
    void SetMatrixArray(int id, std::vector<Matrix4x4> values) { _values[id] = std::move(values); }

    void SetFloat(std::string_view name, float value) { SetFloat(PropertyToID(name), value); }
    void SetVector(std::string_view name, const Vector4& value) { SetVector(PropertyToID(name), value); }
    void SetColor(std::string_view name, const Color& value) { SetColor(PropertyToID(name), value); }
    void SetMatrix(std::string_view name, const Matrix4x4& value) { SetMatrix(PropertyToID(name), value); }
    void SetTexture(std::string_view name, std::shared_ptr<Texture> value) {
        SetTexture(PropertyToID(name), std::move(value));
    }
    void SetVectorArray(std::string_view name, std::vector<Vector4> values) {
        SetVectorArray(PropertyToID(name), std::move(values));
    }

    /// The value stored under an id, or nullptr.
    const ShaderValue* Find(int id) const;
    bool Has(std::string_view name) const { return Find(PropertyToID(name)) != nullptr; }
    float GetFloat(std::string_view name) const;
    Vector4 GetVector(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;

    void Remove(int id) { _values.erase(id); }
    void Clear() { _values.clear(); }
    bool Empty() const { return _values.empty(); }

private:
    std::unordered_map<int, ShaderValue> _values;
};

/// Values that override a material's for one draw or one renderer, without a material copy.
class MaterialPropertyBlock : public ShaderValues {};

} // namespace engine
