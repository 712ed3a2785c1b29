/*
 * Collects coloured lines and quads during a frame and draws them straight onto framebuffer 0.
 * Queueing appends to one shared list and merges neighbours that can go out in a single draw.
 * Rendering takes that list, loads each batch into a pooled mesh of the same index, draws the
 * world batches once for each camera without a target texture, and then draws the screen batches
 * once through a pixel projection. The meshes stay in the shared state between frames, while the
 * batches last until the next render or clear.
 */
#include "engine/render/debug_lines.h"

#include "engine/base/errors.h"
#include "engine/math/matrix4x4.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/screen.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

#include <GLES3/gl3.h>

#include <vector>

namespace engine {

namespace {

// Screen shapes may carry a depth of their own (a disc's centre); keep any sensible one visible.
constexpr float kScreenDepth = 10000.0f;

/// Consecutive shapes of one space, primitive and material, drawn as one mesh.
struct Batch {
    bool world = false;
    DebugLines::Primitive primitive = DebugLines::Primitive::Lines;
    std::shared_ptr<Material> material;
    std::vector<Vector3> positions;
    std::vector<Color> colors;
};

// The batches go at every render or clear. The meshes stay and grow in number to the most batches
// one render has needed, so later frames reuse them.
struct State {
    std::vector<Batch> batches;
    std::vector<std::unique_ptr<Mesh>> meshes;
};

State& S() {
    static State state;
    return state;
}

// Merges with the last batch alone, never an earlier one, so that shapes of one space keep the
// order in which they were queued. Queuing with materials A, A, B, A gives three batches: A, B, A.
// Materials are compared by pointer, so two equal copies do not merge.
void Queue(bool world, DebugLines::Primitive primitive, std::span<const Vector3> vertices, const Color& color,
           std::shared_ptr<Material> material) {
    if (!material)
        throw ArgumentError("debug lines need a material");
    if (vertices.empty())
        return;
    auto& batches = S().batches;
    if (batches.empty() || batches.back().world != world || batches.back().primitive != primitive ||
        batches.back().material != material)
        batches.push_back({world, primitive, std::move(material), {}, {}});
    Batch& batch = batches.back();
    batch.positions.insert(batch.positions.end(), vertices.begin(), vertices.end());
    // One colour per vertex keeps both lists the same length, as the mesh needs when it is filled.
    batch.colors.insert(batch.colors.end(), vertices.size(), color);
}

/// Segments pair their vertices; quads become two triangles each. A trailing incomplete shape
/// is dropped.
std::vector<std::uint32_t> Indices(const Batch& batch) {
    std::vector<std::uint32_t> indices;
    const auto count = static_cast<std::uint32_t>(batch.positions.size());
    if (batch.primitive == DebugLines::Primitive::Lines) {
        // The bound adds to i instead of subtracting from the unsigned count, which would wrap
        // round for an empty batch.
        for (std::uint32_t i = 0; i + 1 < count; i += 2)
            indices.insert(indices.end(), {i, i + 1});
    } else {
        // Corners 0 to 3 give the triangles 0, 1, 2 and 0, 2, 3, which share the diagonal from 0
        // to 2. With six vertices the loop stops after the first quad, since 4 + 3 is not below 6.
        for (std::uint32_t i = 0; i + 3 < count; i += 4)
            indices.insert(indices.end(), {i, i + 1, i + 2, i, i + 2, i + 3});
    }
    return indices;
}

// The vertices already lie in world or pixel space, so the object matrix is the identity and the
// matrix passed in decides which space is meant.
void Draw(const Batch& batch, Mesh& mesh, const Matrix4x4& viewProjection) {
    const Material& material = *batch.material;
    const auto& shader = material.GetShader();
    if (!shader)
        return;
    ShaderValues perDraw;
    perDraw.SetMatrix("_ObjectToWorld", Matrix4x4::Identity());
    perDraw.SetMatrix("_MatrixVP", viewProjection);
    // A shader that multiplies by its main texture then leaves the vertex colour as it is.
    if (!material.MainTexture())
        perDraw.SetTexture("_MainTex", Texture2D::White());
    if (!shader->Use(material.Keywords(), false, perDraw, nullptr, &material))
        return;
    if (material.blend == BlendMode::Opaque) {
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
        // Colour blends or adds; coverage always builds up as one layer over another, so an
        // opaque picture stays opaque under see-through effects.
        glBlendFuncSeparate(GL_SRC_ALPHA, material.blend == BlendMode::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA,
                            GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
    mesh.Draw(0);
}

} // namespace

void DebugLines::AddScreen(Primitive primitive, std::span<const Vector3> vertices, const Color& color,
                           std::shared_ptr<Material> material) {
    Queue(false, primitive, vertices, color, std::move(material));
}

// The material is checked before the switch, so a missing one throws even while world lines are
// off.
void DebugLines::AddWorld(std::span<const Vector3> vertices, const Color& color, std::shared_ptr<Material> material) {
    if (!material)
        throw ArgumentError("debug lines need a material");
    if (showWorldLines)
        Queue(true, Primitive::Lines, vertices, color, std::move(material));
}

std::size_t DebugLines::QueuedVertices() {
    std::size_t count = 0;
    for (const Batch& batch : S().batches)
        count += batch.positions.size();
    return count;
}

void DebugLines::Clear() {
    S().batches.clear();
}

void DebugLines::Render() {
    State& s = S();
    if (s.batches.empty())
        return;
    // The queue is taken first, so that a shader failing to compile cannot keep it for ever.
    const std::vector<Batch> batches = std::move(s.batches);
    // A moved-from vector is valid but its contents are unspecified; clearing makes the queue
    // certainly empty.
    s.batches.clear();
    while (s.meshes.size() < batches.size())
        s.meshes.push_back(std::make_unique<Mesh>());
    for (std::size_t i = 0; i < batches.size(); ++i) {
        Mesh& mesh = *s.meshes[i];
        mesh.Clear();
        mesh.SetVertices(batches[i].positions);
        mesh.SetColors(batches[i].colors);
        // Every vertex gets the same coordinate, so a shape samples a single spot of its texture.
        mesh.SetUvs(std::vector<Vector2>(batches[i].positions.size()));
        mesh.SetIndices(Indices(batches[i]), 0,
                        batches[i].primitive == Primitive::Lines ? MeshTopology::Lines : MeshTopology::Triangles);
    }

    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    // The corners of a quad may run round it either way, so neither side may be culled.
    glDisable(GL_CULL_FACE);
    glDisable(GL_STENCIL_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    for (const Camera* camera : Camera::AllCameras()) {
        if (camera->targetTexture)
            continue;
        const auto pixels = camera->PixelRect();
        glViewport(pixels[0], pixels[1], pixels[2], pixels[3]);
        const Matrix4x4 viewProjection = camera->ViewProjectionMatrix();
        for (std::size_t i = 0; i < batches.size(); ++i) {
            if (batches[i].world)
                Draw(batches[i], *s.meshes[i], viewProjection);
        }
    }
    // The last camera may have left a smaller viewport, and screen shapes address the whole
    // screen.
    glViewport(0, 0, Screen::width, Screen::height);
    // One unit is one pixel: on a screen 800 wide, x = 400 lands in the middle.
    const Matrix4x4 pixelMatrix = Matrix4x4::Ortho(0.0f, static_cast<float>(Screen::width), 0.0f,
                                                   static_cast<float>(Screen::height), -kScreenDepth, kScreenDepth);
    // Screen shapes come after all world lines and so cover them, whichever were queued first.
    for (std::size_t i = 0; i < batches.size(); ++i) {
        if (!batches[i].world)
            Draw(batches[i], *s.meshes[i], pixelMatrix);
    }
    // Clearing the depth buffer obeys this mask, so a later clear would have no effect on depth if
    // it stayed off.
    glDepthMask(GL_TRUE);
}

} // namespace engine
