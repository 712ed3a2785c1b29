#pragma once

#include "engine/render/shader_values.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Shader;

enum class BlendMode : std::uint8_t { Opaque, AlphaBlend, Additive };
enum class CullMode : std::uint8_t { Off, Back, Front };

/// A shader with its keywords and values: what a renderer draws with. Copying a material gives
/// an instance that one renderer can change alone.
class Material : public ShaderValues {
public:
    static constexpr int kQueueOpaque = 2000;
    static constexpr int kQueueTransparent = 3000;

    explicit Material(std::shared_ptr<Shader> shader);
    Material(const Material&) = default;
    Material& operator=(const Material&) = default;

    const std::shared_ptr<Shader>& GetShader() const { return _shader; }
    void SetShader(std::shared_ptr<Shader> shader) { _shader = std::move(shader); }

    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;
    const std::vector<std::string>& Keywords() const { return _keywords; }

    /// "_Color" and "_MainTex", which most shaders read.
    Color GetMainColor() const { return GetColor("_Color"); }
    void SetMainColor(const Color& c) { SetColor("_Color", c); }
    std::shared_ptr<Texture> MainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture> t) { SetTexture("_MainTex", std::move(t)); }

    /// Draw order across all cameras' drawables; below 2500 counts as opaque.
    int renderQueue = kQueueOpaque;
    BlendMode blend = BlendMode::Opaque;
    CullMode cull = CullMode::Back;
    bool depthWrite = true;
    bool depthTest = true;
    std::string name;

    /// Opaque-looking materials on the alpha-blended queue: blend on, depth writes off.
    void MakeTransparent(BlendMode mode = BlendMode::AlphaBlend);

private:
    std::shared_ptr<Shader> _shader;
    std::vector<std::string> _keywords;
};

} // namespace engine
