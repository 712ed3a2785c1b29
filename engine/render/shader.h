#pragma once

#include "engine/render/shader_values.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A GLSL ES 3.0 program with keyword variants. Each keyword the shader declares becomes a
/// `#define` in the variant that has it on; variants compile on first use and are kept.
/// Keywords come from the material and from the global set, which the sky and water code drive.
///
/// Attributes: a_Position 0, a_Normal 1, a_Uv 2, a_Color 3, a_InstanceMatrix 4 to 7 (the
/// INSTANCING keyword is switched on for instanced draws). Per draw the renderer supplies
/// _ObjectToWorld, _MatrixVP, _MatrixV and _WorldSpaceCameraPos.
class Shader {
public:
    /// Compiles the variant without keywords at once; a shader whose source does not compile
    /// reports `IsSupported` false and draws nothing.
    static std::shared_ptr<Shader> Create(std::string name, std::string vertexSource, std::string fragmentSource,
                                          std::vector<std::string> keywords = {});
    /// A built-in shader ("Lit", "Unlit", "Sprite", "Line", "Blit") or one that was registered;
    /// nullptr when none has that name.
    static std::shared_ptr<Shader> Find(std::string_view name);
    static void Register(std::shared_ptr<Shader> shader);
    /// The shader of that name as `Find` gives it, or one made from these sources and registered.
    static std::shared_ptr<Shader> FindOrCreate(std::string name, std::string vertexSource, std::string fragmentSource);

    ~Shader();
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    const std::string& Name() const { return _name; }
    bool IsSupported() const { return _supported; }
    const std::vector<std::string>& Keywords() const { return _keywords; }

    static void EnableKeyword(std::string_view keyword);
    static void DisableKeyword(std::string_view keyword);
    static bool IsKeywordEnabled(std::string_view keyword);
    /// Values every shader sees unless a material or property block sets its own.
    static ShaderValues& Globals();
    static void SetGlobalFloat(std::string_view name, float value) { Globals().SetFloat(name, value); }
    static void SetGlobalVector(std::string_view name, const Vector4& value) { Globals().SetVector(name, value); }
    static void SetGlobalColor(std::string_view name, const Color& value) { Globals().SetColor(name, value); }
    static void SetGlobalTexture(std::string_view name, std::shared_ptr<Texture> value) {
        Globals().SetTexture(name, std::move(value));
    }
    /// Forgets every global value and keyword (between tests, or on leaving a scene set).
    static void ResetGlobals();

    /// Makes the variant for these keywords current and gives each of its uniforms a value,
    /// looked up in `perDraw`, then `block`, then `material`, then the globals. False when the
    /// variant does not compile.
    bool Use(const std::vector<std::string>& materialKeywords, bool instanced, const ShaderValues& perDraw,
             const ShaderValues* block, const ShaderValues* material) const;

private:
    struct Variant;

    Shader(std::string name, std::string vertexSource, std::string fragmentSource, std::vector<std::string> keywords);
    const Variant* FindVariant(const std::string& key, const std::vector<std::string>& defines) const;

    std::string _name;
    std::string _vertexSource;
    std::string _fragmentSource;
    std::vector<std::string> _keywords;
    bool _supported = false;
    mutable std::map<std::string, std::unique_ptr<Variant>> _variants;
};

} // namespace engine
