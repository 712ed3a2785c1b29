/*
 * Compiles GLSL into one program per set of active keywords and fills the program's uniforms for
 * each draw. Use collects the declared keywords that are on, turns them into a key and asks
 * FindVariant, which builds the program on a miss and caches the outcome; Use then looks up each
 * uniform through layered value tables. The registry, the global keywords and the global values
 * are static and shared by all shaders, so a change to them affects every later Use. Compiling and
 * drawing need a current GL context.
 */
#include "engine/render/shader.h"

#include "engine/base/log.h"
#include "engine/render/render_context.h"
#include "engine/render/shader_library.h"
#include "engine/render/texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <set>

namespace engine {

namespace {

struct Uniform {
    int id = 0;
    GLint location = -1;
    GLenum type = 0;
    GLint size = 1;
};

// The std::less<> comparator lets find take a string_view without building a std::string.
std::map<std::string, std::shared_ptr<Shader>, std::less<>>& Registry() {
    static std::map<std::string, std::shared_ptr<Shader>, std::less<>> registry;
    return registry;
}

std::set<std::string, std::less<>>& GlobalKeywords() {
    static std::set<std::string, std::less<>> keywords;
    return keywords;
}

// Returns 0 after logging a failure. GL gives no real shader the name 0, so FindVariant can test
// the result directly.
GLuint Compile(GLenum stage, const std::string& source, const std::string& shaderName) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        Log::Error("Shader " + shaderName + " does not compile: " + log);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// Writes to the current program, so glUseProgram must come first. A value whose type does not suit
// the uniform is skipped and the uniform keeps its old contents. A Vector4 also serves narrower
// uniforms with its leading components: {1, 2, 3, 4} sets a vec3 to (1, 2, 3).
void ApplyUniform(const Uniform& u, const ShaderValue& value, int& textureUnit) {
    if (const auto* f = std::get_if<float>(&value)) {
        if (u.type == GL_FLOAT)
            glUniform1f(u.location, *f);
        else if (u.type == GL_INT || u.type == GL_BOOL)
            glUniform1i(u.location, static_cast<GLint>(*f));
    } else if (const auto* v = std::get_if<Vector4>(&value)) {
        const float c[4] = {v->x, v->y, v->z, v->w};
        if (u.type == GL_FLOAT_VEC4)
            glUniform4fv(u.location, 1, c);
        else if (u.type == GL_FLOAT_VEC3)
            glUniform3fv(u.location, 1, c);
        else if (u.type == GL_FLOAT_VEC2)
            glUniform2fv(u.location, 1, c);
        else if (u.type == GL_FLOAT)
            glUniform1f(u.location, c[0]);
    } else if (const auto* m = std::get_if<Matrix4x4>(&value)) {
        if (u.type == GL_FLOAT_MAT4)
            glUniformMatrix4fv(u.location, 1, GL_FALSE, m->m.data());
    } else if (const auto* t = std::get_if<std::shared_ptr<Texture>>(&value)) {
        if (u.type != GL_SAMPLER_2D)
            return;
        const Texture* texture = *t ? t->get() : Texture2D::White().get();
        glActiveTexture(GL_TEXTURE0 + textureUnit);
        glBindTexture(GL_TEXTURE_2D, texture->Handle());
        // A sampler uniform holds a unit number, not a texture handle. The increment gives each
        // sampler its own unit: the first gets 0, the next 1.
        glUniform1i(u.location, textureUnit++);
    } else if (const auto* va = std::get_if<std::vector<Vector4>>(&value)) {
        // u.size is the array length GL reports for the uniform. Forty values for an array of 32
        // upload 32; with only ten values, elements 10 to 31 keep what they held.
        const GLsizei n = std::min<GLsizei>(u.size, static_cast<GLsizei>(va->size()));
        // The n > 0 test also keeps front() off an empty vector. Passing the address of x relies
        // on Vector4 being four tightly packed floats.
        if (u.type == GL_FLOAT_VEC4 && n > 0)
            glUniform4fv(u.location, n, &va->front().x);
    } else if (const auto* ma = std::get_if<std::vector<Matrix4x4>>(&value)) {
        const GLsizei n = std::min<GLsizei>(u.size, static_cast<GLsizei>(ma->size()));
        if (u.type == GL_FLOAT_MAT4 && n > 0)
            glUniformMatrix4fv(u.location, n, GL_FALSE, ma->front().m.data());
    }
}

// A uniform that nobody set still gets a value, since programs keep whatever the last draw left.
void ApplyDefault(const Uniform& u, int& textureUnit) {
    static const float kZero[16] = {};
    switch (u.type) {
    case GL_SAMPLER_2D:
        // A null texture takes the white fallback and still uses up a unit, so the numbering stays
        // in step.
        ApplyUniform(u, std::shared_ptr<Texture>(), textureUnit);
        break;
    case GL_FLOAT_MAT4:
        glUniformMatrix4fv(u.location, 1, GL_FALSE, Matrix4x4::Identity().m.data());
        break;
    case GL_FLOAT_VEC4:
        glUniform4fv(u.location, 1, kZero);
        break;
    case GL_FLOAT_VEC3:
        glUniform3fv(u.location, 1, kZero);
        break;
    case GL_FLOAT_VEC2:
        glUniform2fv(u.location, 1, kZero);
        break;
    case GL_FLOAT:
        glUniform1f(u.location, 0);
        break;
    default:
        break;
    }
}

} // namespace

// One built program with the uniforms to fill on each draw. It owns the program; program 0 marks a
// build that failed.
struct Shader::Variant {
    GLuint program = 0;
    std::vector<Uniform> uniforms;

    ~Variant() {
        if (program)
            glDeleteProgram(program);
    }
};

Shader::Shader(std::string name, std::string vertexSource, std::string fragmentSource,
               std::vector<std::string> keywords)
    : _name(std::move(name)), _vertexSource(std::move(vertexSource)), _fragmentSource(std::move(fragmentSource)),
      _keywords(std::move(keywords)) {}

// Defined here because Variant is incomplete in the header, and destroying the map's unique_ptrs
// needs the whole type.
Shader::~Shader() = default;

std::shared_ptr<Shader> Shader::Create(std::string name, std::string vertexSource, std::string fragmentSource,
                                       std::vector<std::string> keywords) {
    // The constructor is private, so std::make_shared cannot reach it.
    std::shared_ptr<Shader> shader(
        new Shader(std::move(name), std::move(vertexSource), std::move(fragmentSource), std::move(keywords)));
    // Building the variant without defines now logs source errors at creation. A keyword variant
    // can still fail later, in which case Use returns false although IsSupported is true.
    shader->_supported = shader->FindVariant("", {})->program != 0;
    return shader;
}

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
    auto& registry = Registry();
    if (const auto it = registry.find(name); it != registry.end())
        return it->second;
    auto builtin = ShaderLibrary::Load(name);
    // One made before any device is open cannot compile; it is not kept, so that the first ask
    // once a device is open makes one that draws.
    if (builtin && (builtin->IsSupported() || RenderContext::Current() != nullptr))
        Register(builtin);
    return builtin;
}

void Shader::Register(std::shared_ptr<Shader> shader) {
    // Replaces any shader already registered under the name; holders of the old pointer keep it
    // alive. The name is read before the assignment empties the argument, as std::move itself
    // moves nothing.
    Registry()[shader->Name()] = std::move(shader);
}

std::shared_ptr<Shader> Shader::FindOrCreate(std::string name, std::string vertexSource, std::string fragmentSource) {
    if (auto found = Find(name))
        return found;
    auto shader = Create(std::move(name), std::move(vertexSource), std::move(fragmentSource));
    Register(shader);
    return shader;
}

void Shader::EnableKeyword(std::string_view keyword) {
    GlobalKeywords().emplace(keyword);
}

void Shader::DisableKeyword(std::string_view keyword) {
    if (const auto it = GlobalKeywords().find(keyword); it != GlobalKeywords().end())
        GlobalKeywords().erase(it);
}

bool Shader::IsKeywordEnabled(std::string_view keyword) {
    return GlobalKeywords().contains(keyword);
}

ShaderValues& Shader::Globals() {
    static ShaderValues globals;
    return globals;
}

// Compiled variants and registered shaders survive this; only the values and keywords go.
void Shader::ResetGlobals() {
    Globals().Clear();
    GlobalKeywords().clear();
}

// The key alone decides the lookup, so it must describe exactly the keywords in `defines`. The
// method is const because the cache it fills is mutable.
const Shader::Variant* Shader::FindVariant(const std::string& key, const std::vector<std::string>& defines) const {
    if (const auto it = _variants.find(key); it != _variants.end())
        return it->second.get();
    auto variant = std::make_unique<Variant>();
    // GLSL ES requires the version directive ahead of everything else, so shader sources must not
    // carry their own. FOG_ON adds the line "#define FOG_ON 1" after it.
    std::string header = "#version 300 es\n";
    for (const auto& d : defines)
        header += "#define " + d + " 1\n";
    const GLuint vs = Compile(GL_VERTEX_SHADER, header + _vertexSource, _name);
    // Fragment shaders in GLSL ES have no default precision for floats, unlike vertex shaders, so
    // one is declared for them.
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, header + "precision highp float;\n" + _fragmentSource, _name);
    if (vs && fs) {
        const GLuint program = glCreateProgram();
        glAttachShader(program, vs);
        glAttachShader(program, fs);
        const char* attributes[] = {"a_Position", "a_Normal", "a_Uv", "a_Color", "a_InstanceMatrix"};
        // Bindings take effect only at the next link, so they come before it. The matrix must stay
        // last: from location 4 it fills 4 to 7, one per column.
        for (GLuint i = 0; i < 5; ++i)
            glBindAttribLocation(program, i, attributes[i]);
        glLinkProgram(program);
        GLint ok = 0;
        glGetProgramiv(program, GL_LINK_STATUS, &ok);
        if (ok) {
            variant->program = program;
        } else {
            char log[2048] = {};
            glGetProgramInfoLog(program, sizeof log, nullptr, log);
            Log::Error("Shader " + _name + " does not link: " + log);
            glDeleteProgram(program);
        }
    }
    // The stages are no longer needed once linking is over. GL keeps an attached shader until its
    // program is deleted.
    if (vs)
        glDeleteShader(vs);
    if (fs)
        glDeleteShader(fs);
    if (variant->program) {
        GLint count = 0;
        glGetProgramiv(variant->program, GL_ACTIVE_UNIFORMS, &count);
        for (GLint i = 0; i < count; ++i) {
            char name[256] = {};
            Uniform u;
            glGetActiveUniform(variant->program, i, sizeof name, nullptr, &u.size, &u.type, name);
            std::string_view n(name);
            // GL reports an array by its first element, so "_Points[0]" becomes "_Points", the
            // name under which its values are set.
            if (n.ends_with("[0]"))
                n.remove_suffix(3);
            u.location = glGetUniformLocation(variant->program, name);
            u.id = ShaderValues::PropertyToID(n);
            // Members of uniform blocks and built-in uniforms have no location and cannot be set
            // one by one.
            if (u.location >= 0)
                variant->uniforms.push_back(u);
        }
    }
    // Failed builds are stored as well, so a broken variant is compiled and logged once rather
    // than on each draw. The returned pointer stays valid as the map grows, since the variant
    // lives on the heap.
    return _variants.emplace(key, std::move(variant)).first->second.get();
}

bool Shader::Use(const std::vector<std::string>& materialKeywords, bool instanced, const ShaderValues& perDraw,
                 const ShaderValues* block, const ShaderValues* material) const {
    std::vector<std::string> defines;
    for (const auto& k : _keywords) {
        // Only keywords the shader declares count, and they are taken in declaration order. The
        // same set therefore gives the same key whatever order the material lists them in, and
        // unrelated global keywords cause no extra variants.
        const bool on = std::find(materialKeywords.begin(), materialKeywords.end(), k) != materialKeywords.end() ||
                        IsKeywordEnabled(k) || (instanced && k == "INSTANCING");
        if (on)
            defines.push_back(k);
    }
    std::string key;
    // The space keeps names apart: INSTANCING with FOG_ON gives "INSTANCING FOG_ON ".
    for (const auto& d : defines)
        key += d + ' ';
    const Variant* variant = FindVariant(key, defines);
    if (!variant->program)
        return false;
    glUseProgram(variant->program);
    int textureUnit = 0;
    // Highest priority first. `block` and `material` may be null and are then passed over.
    const ShaderValues* sources[] = {&perDraw, block, material, &Globals()};
    for (const Uniform& u : variant->uniforms) {
        const ShaderValue* value = nullptr;
        for (const ShaderValues* s : sources)
            if (s && (value = s->Find(u.id)))
                break;
        // The first source that has the id wins even if its value has the wrong type; lower
        // sources are not tried after that.
        if (value)
            ApplyUniform(u, *value, textureUnit);
        else
            ApplyDefault(u, textureUnit);
    }
    return true;
}

} // namespace engine
