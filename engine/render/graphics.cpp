/*
 * Draws the scene for each camera with OpenGL ES, or works out visibility alone on frames that are
 * not drawn. Renderers and queued meshes become one sorted list of items per camera, drawn into
 * the camera's target or into a temporary image that hooks or a blit then carry there. Shared
 * state holds the queued meshes, the culling lists and the viewport for blits to the screen.
 * Meshes have to be queued before the frame is drawn or culled, because both end by emptying the
 * queue.
 */
#include "engine/render/graphics.h"

#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/render/culling_group.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/quality_settings.h"
#include "engine/render/render_context.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/shader.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>

namespace engine {

namespace {

// From this queue on, items sort far to near instead of near to far: 2499 still draws its nearest
// first, 2500 its farthest first.
constexpr int kTransparentFrom = 2500;

// Shares ownership of the mesh and material and keeps its own copy of the matrices and property
// block, so the caller may let go of its own before the frame is drawn. A null camera means every
// camera; a set one is compared by address and never dereferenced.
struct QueuedDraw {
    std::shared_ptr<Mesh> mesh;
    int subMesh = 0;
    std::shared_ptr<Material> material;
    std::vector<Matrix4x4> matrices;
    std::optional<MaterialPropertyBlock> block;
    int layer = 0;
    const Camera* camera = nullptr;
    bool instanced = false;
};

// One thing to draw for one camera, with what it sorts by.
struct DrawItem {
    Renderer* renderer = nullptr;
    const QueuedDraw* queued = nullptr;
    const Material* material = nullptr;
    int subMesh = 0;
    int queue = 0;
    int sortingLayer = 0;
    int sortingOrder = 0;
    float depth = 0;
    std::size_t sequence = 0;
};

// The cull lists keep their storage between frames. The queued draws build up until a frame ends,
// and the draw count runs on until the next rendered frame starts.
struct State {
    std::vector<QueuedDraw> queued;
    std::vector<std::pair<Camera*, std::array<Vector4, 6>>> cullCameras;
    std::vector<Renderer*> cullRenderers;
    std::vector<char> cullSeen;
    std::vector<CullingGroup*> cullGroups;
    bool invertCulling = false;
    int drawCalls = 0;
    GLuint instanceBuffer = 0;
    // Where a blit "to the screen" lands while a camera finishes its image.
    std::optional<std::array<int, 4>> screenViewport;
};

State& S() {
    static State state;
    return state;
}

// The range test comes first because shifting a 32-bit value by 32 or more is undefined. A mask of
// binary 1000 lets layer 3 through and no other.
bool LayerInMask(std::uint32_t mask, int layer) {
    return layer >= 0 && layer < 32 && (mask >> layer) & 1u;
}

// Shared by drawing and plain culling, so both judge a renderer alike. The bounds are meant for
// use when the result is true; an early exit leaves them unset.
bool RendererSeenBy(const Camera& camera, Renderer& r, const std::array<Vector4, 6>& planes, BoundingSphere& bounds) {
    // A callback earlier in this frame may have destroyed it; its memory lasts until the frame ends.
    if (!Object::IsLive(&r))
        return false;
    const int layer = r.Layer();
    if (!LayerInMask(camera.cullingMask, layer))
        return false;
    bounds = r.WorldBounds();
    // The mask test above has already proved the layer to be within 0 to 31, so it can index the
    // array. A limit of zero or less means no limit.
    const float limit = camera.layerCullDistances[layer];
    // Measured to the sphere's surface: with a limit of 100, a sphere of radius 5 at distance 103
    // gives 98 and stays.
    if (limit > 0 && Vector3::Distance(camera.Position(), bounds.position) - bounds.radius > limit)
        return false;
    return Camera::SphereInPlanes(planes, bounds);
}

// Makes one item for each filled material slot of every renderer in view, adds the queued meshes
// meant for this camera, and sorts the lot into drawing order. Queued meshes are tested by camera
// and layer but not against the frustum.
std::vector<DrawItem> Collect(const Camera& camera, std::set<Renderer*>* seen) {
    const auto planes = camera.FrustumPlanes();
    const Vector3 eye = camera.Position();
    const Vector3 forward = camera.Forward();
    std::vector<DrawItem> items;
    // Depth runs along the view direction and is not the straight distance: from the origin
    // looking along z, the point (3, 0, 4) has depth 4, not 5.
    auto depthOf = [&](const Vector3& p) { return Vector3::Dot(p - eye, forward); };
    // A copy: visibility and culling callbacks may switch renderers on or off.
    const std::vector<Renderer*> renderers = Renderer::AllRenderers();
    for (Renderer* r : renderers) {
        BoundingSphere bounds;
        if (!RendererSeenBy(camera, *r, planes, bounds))
            continue;
        // Noted before the materials are looked at, so a renderer whose slots are all empty still
        // counts as visible.
        if (seen)
            seen->insert(r);
        for (std::size_t m = 0; m < r->sharedMaterials.size(); ++m) {
            const Material* material = r->sharedMaterials[m].get();
            if (!material)
                continue;
            items.push_back({r, nullptr, material, static_cast<int>(m), material->renderQueue, r->sortingLayer,
                             r->sortingOrder, depthOf(bounds.position), items.size()});
        }
    }
    for (const QueuedDraw& q : S().queued) {
        if ((q.camera && q.camera != &camera) || !LayerInMask(camera.cullingMask, q.layer) || !q.material)
            continue;
        // An instanced draw sorts as a whole, by where its first matrix puts it.
        const Vector3 at = q.matrices.empty() ? Vector3{} : q.matrices.front().MultiplyPoint3x4({});
        items.push_back(
            {nullptr, &q, q.material.get(), q.subMesh, q.material->renderQueue, 0, 0, depthOf(at), items.size()});
    }
    // Near to far lets the depth test reject hidden opaque pixels early; far to near lets
    // see-through layers blend over what lies behind them. The sequence number settles ties, since
    // std::sort does not keep equal items in order and they could otherwise swap between frames.
    std::sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.queue != b.queue)
            return a.queue < b.queue;
        if (a.sortingLayer != b.sortingLayer)
            return a.sortingLayer < b.sortingLayer;
        if (a.sortingOrder != b.sortingOrder)
            return a.sortingOrder < b.sortingOrder;
        if (a.depth != b.depth)
            return a.queue < kTransparentFrom ? a.depth < b.depth : a.depth > b.depth;
        return a.sequence < b.sequence;
    });
    return items;
}

// Each switch is set both ways, because the state left by the previous item or pass is not known
// here.
void ApplyState(const Material& m) {
    if (m.depthTest) {
        glEnable(GL_DEPTH_TEST);
        // Equal depth passes, so a second material drawn over the same geometry is not rejected by
        // the first.
        glDepthFunc(GL_LEQUAL);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
    glDepthMask(m.depthWrite ? GL_TRUE : GL_FALSE);
    if (m.blend == BlendMode::Opaque) {
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
        // Colour blends or adds; coverage always builds up as one layer over another, so an
        // opaque picture stays opaque under see-through effects.
        glBlendFuncSeparate(GL_SRC_ALPHA, m.blend == BlendMode::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                            GL_ONE_MINUS_SRC_ALPHA);
    }
    if (m.cull == CullMode::Off) {
        glDisable(GL_CULL_FACE);
    } else {
        // Front faces wind clockwise as the viewer sees them, the left-handed convention.
        glEnable(GL_CULL_FACE);
        glFrontFace(GL_CW);
        // The inequality works as an exclusive or: Back culls GL_BACK normally and GL_FRONT while
        // inverted, and Front the reverse. A mirrored view needs this because it turns the winding
        // round.
        const bool back = (m.cull == CullMode::Back) != S().invertCulling;
        glCullFace(back ? GL_BACK : GL_FRONT);
    }
}

static_assert(sizeof(Matrix4x4) == 16 * sizeof(float), "instance matrices are uploaded as they lie in memory");

// All instanced draws share one buffer, refilled on each call. A matrix is 64 bytes and fills the
// four attributes 4 to 7, which start at bytes 0, 16, 32 and 48, so shaders used this way must
// read their instance matrix there.
void DrawInstanced(const Mesh& mesh, int subMesh, std::span<const Matrix4x4> matrices) {
    State& s = S();
    if (!s.instanceBuffer)
        glGenBuffers(1, &s.instanceBuffer);
    glBindVertexArray(mesh.VertexArray());
    glBindBuffer(GL_ARRAY_BUFFER, s.instanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(matrices.size_bytes()), matrices.data(), GL_STREAM_DRAW);
    for (GLuint c = 0; c < 4; ++c) {
        glEnableVertexAttribArray(4 + c);
        glVertexAttribPointer(4 + c, 4, GL_FLOAT, GL_FALSE, sizeof(Matrix4x4),
                              reinterpret_cast<const void*>(static_cast<std::uintptr_t>(c * 4 * sizeof(float))));
        // A divisor of 1 moves on to the next matrix once per instance instead of once per vertex.
        glVertexAttribDivisor(4 + c, 1);
    }
    mesh.Draw(subMesh, static_cast<int>(matrices.size()));
    // The enabled attributes are recorded in the mesh's own vertex array, so an ordinary draw of
    // the same mesh would go on reading the instance buffer if they stayed on.
    for (GLuint c = 0; c < 4; ++c)
        glDisableVertexAttribArray(4 + c);
}

// The baked light of a lightmapped renderer, and no sun on one outside the main light's mask.
void AddLightValues(const Renderer& r, ShaderValues& perDraw) {
    static const int lightmapId = ShaderValues::PropertyToID("_Lightmap");
    static const int scaleOffsetId = ShaderValues::PropertyToID("_LightmapST");
    static const int sunId = ShaderValues::PropertyToID("_SunColor");
    const auto& maps = LightmapSettings::lightmaps;
    // A negative index, one past the end of the list and an empty slot all leave the lightmap
    // values unset.
    if (r.lightmapIndex >= 0 && r.lightmapIndex < static_cast<int>(maps.size()) && maps[r.lightmapIndex]) {
        perDraw.SetTexture(lightmapId, maps[r.lightmapIndex]);
        perDraw.SetVector(scaleOffsetId, r.lightmapScaleOffset);
    }
    if (const Light* sun = Light::Main(); sun && !sun->Lights(r.Layer()))
        perDraw.SetColor(sunId, Color{0.0f, 0.0f, 0.0f, 1.0f});
}

// Both camera parameters refer to the same object; the second exists because the renderers'
// callback takes a camera it may change. The view and projection are taken once, so such a change
// does not alter the matrices used for the rest of this pass.
void DrawItems(const Camera& camera, Camera& mutableCamera, const std::vector<DrawItem>& items) {
    ShaderValues perDraw;
    const Matrix4x4 view = camera.WorldToCameraMatrix();
    const Matrix4x4 vp = camera.ProjectionMatrix() * view;
    const Vector3 eye = camera.Position();
    for (const DrawItem& item : items) {
        const Material& material = *item.material;
        const Shader* shader = material.GetShader().get();
        // Skipped before the callback below, which therefore does not run for an item whose shader
        // cannot be used.
        if (!shader || !shader->IsSupported())
            continue;
        perDraw.Clear();
        perDraw.SetMatrix("_MatrixVP", vp);
        perDraw.SetMatrix("_MatrixV", view);
        perDraw.SetVector("_WorldSpaceCameraPos", {eye.x, eye.y, eye.z, 1});
        const Mesh* mesh = nullptr;
        const ShaderValues* block = nullptr;
        bool instanced = false;
        if (item.renderer) {
            Renderer& r = *item.renderer;
            // The callback of an earlier item may have destroyed this renderer after the list was
            // made.
            if (!Object::IsLive(&r))
                continue;
            // Runs before the geometry and property block are read, so what it changes shows in
            // this very draw. It runs once per item, so a renderer with two materials gets it
            // twice for one camera. An exception is logged and the renderer is still drawn.
            if (r.onWillRender) {
                try {
                    r.onWillRender(mutableCamera);
                } catch (const std::exception&) {
                    Log::CurrentException("renderer before drawing");
                }
            }
            Matrix4x4 model;
            mesh = r.Geometry(camera, model);
            perDraw.SetMatrix("_ObjectToWorld", model);
            AddLightValues(r, perDraw);
            r.AddDrawValues(perDraw);
            block = &r.PropertyBlock();
        } else {
            mesh = item.queued->mesh.get();
            instanced = item.queued->instanced;
            if (item.queued->block)
                block = &*item.queued->block;
            // Instanced draws take their matrices from vertex attributes instead. A plain draw is
            // queued with exactly one matrix, so there is a front element.
            if (!instanced)
                perDraw.SetMatrix("_ObjectToWorld", item.queued->matrices.front());
            if (const Light* sun = Light::Main(); sun && !sun->Lights(item.queued->layer))
                perDraw.SetColor("_SunColor", Color{0.0f, 0.0f, 0.0f, 1.0f});
        }
        if (!mesh)
            continue;
        if (!shader->Use(material.Keywords(), instanced, perDraw, block, &material))
            continue;
        ApplyState(material);
        if (instanced) {
            DrawInstanced(*mesh, item.subMesh, item.queued->matrices);
        } else {
            mesh->Draw(item.subMesh);
            // A renderer with more sub-meshes than materials draws the rest with its last one.
            if (item.renderer && item.subMesh == static_cast<int>(item.renderer->sharedMaterials.size()) - 1)
                for (int sub = item.subMesh + 1; sub < mesh->SubMeshCount(); ++sub)
                    mesh->Draw(sub);
        }
        // Counts items, not GL calls: the extra sub-meshes drawn with the last material add
        // nothing.
        ++S().drawCalls;
    }
    glBindVertexArray(0);
}

void Clear(const Camera& camera) {
    // A clear obeys the depth mask, which the last material drawn may have switched off.
    glDepthMask(GL_TRUE);
    const Color c = camera.backgroundColor;
    switch (camera.clearFlags) {
    // Both modes clear to the background colour; nothing else is drawn for a skybox here.
    case CameraClearFlags::Skybox:
    case CameraClearFlags::SolidColor:
        glClearColor(c.r, c.g, c.b, c.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        break;
    case CameraClearFlags::Depth:
        glClear(GL_DEPTH_BUFFER_BIT);
        break;
    case CameraClearFlags::Nothing:
        break;
    }
}

// Covers the viewport with the source by drawing three vertices with no vertex data, so the shader
// of a material passed in has to build the corners from the vertex index. Without a material it
// uses a plain copy, made on the first such need and kept from then on.
void BlitInto(const Texture& source, GLuint framebuffer, const std::array<int, 4>& viewport, const Material* material) {
    static std::shared_ptr<Material> copy;
    if (!copy)
        copy = std::make_shared<Material>(Shader::Find("Blit"));
    const Material& m = material ? *material : *copy;
    const Shader* shader = m.GetShader().get();
    if (!shader)
        return;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    // The source replaces what is in the target, alpha included, instead of blending with it.
    glDisable(GL_BLEND);
    // The texture pointer set below is an aliasing one with an empty owner: it refers to the
    // source without keeping it alive or deleting it. That holds because the values are local and
    // the source outlives this call.
    ShaderValues perDraw;
    // The blit's own source wins over whatever the material holds as its main texture.
    perDraw.SetTexture("_MainTex", std::shared_ptr<Texture>(std::shared_ptr<Texture>(), const_cast<Texture*>(&source)));
    if (!shader->Use(m.Keywords(), false, perDraw, nullptr, &m))
        return;
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++S().drawCalls;
}

void UpdateCullingGroups() {
    // A copy, kept between frames: a group's callback may make or remove groups.
    std::vector<CullingGroup*>& groups = S().cullGroups;
    groups.assign(CullingGroup::AllGroups().begin(), CullingGroup::AllGroups().end());
    for (CullingGroup* g : groups)
        g->Update();
}

// The position in the list travels with each camera as a tie-break, because std::sort is not
// stable. Depths 1, 0, 1 give the second camera, then the first, then the third.
std::vector<Camera*> EnabledCamerasByDepth() {
    // Equal depths keep the order in which the cameras were made.
    std::vector<std::pair<std::size_t, Camera*>> order;
    for (Camera* c : Camera::AllCameras())
        order.emplace_back(order.size(), c);
    std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) {
        return a.second->depth != b.second->depth ? a.second->depth < b.second->depth : a.first < b.first;
    });
    std::vector<Camera*> cameras;
    for (const auto& [index, camera] : order)
        cameras.push_back(camera);
    return cameras;
}

// What the screen shows where nothing draws this frame: black, not what an earlier frame left in
// the buffer (a closed page would linger behind a smaller one). The clear is skipped when the
// first camera to draw to the screen clears all of it anyway.
void ClearScreenUnlessCovered(const std::vector<Camera*>& cameras) {
    for (Camera* camera : cameras) {
        if (!Object::IsLive(camera) || camera->targetTexture)
            continue;
        const bool clearsColour =
            camera->clearFlags == CameraClearFlags::SolidColor || camera->clearFlags == CameraClearFlags::Skybox;
        const auto rect = camera->PixelRect();
        // On an 800 by 600 screen a rectangle of 0, 0, 800, 600 makes the black clear needless,
        // while one 400 wide does not.
        if (clearsColour && rect[0] <= 0 && rect[1] <= 0 && rect[2] >= Screen::width && rect[3] >= Screen::height)
            return;
        // Only the first live camera that draws to the screen counts. A later one that clears
        // everything would also wipe what this one drew.
        break;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Scissoring and the depth mask both restrict a clear, so they are reset first.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

// Walks all renderers and not just the seen ones, so those that dropped out of view are told as
// well. The list is copied because the callbacks may change it.
void PublishVisibility(const std::set<Renderer*>& seen) {
    const auto renderers = Renderer::AllRenderers();
    for (Renderer* r : renderers)
        if (Object::IsLive(r))
            r->SetVisible(seen.contains(r));
}

// Takes one camera from its hooks to its finished target. A null set means the render leaves the
// renderers' visibility alone.
void RenderOne(Camera& camera, std::set<Renderer*>* seen) {
    // A copy, so a hook may add or remove hooks while the loop runs.
    const auto hooks = camera.PreCullHooks();
    for (const auto& [id, hook] : hooks) {
        try {
            hook(camera);
        } catch (const std::exception&) {
            Log::CurrentException("camera before culling");
        }
    }
    // The hooks above run even without a context; everything below needs one for its GL calls.
    if (!RenderContext::Current())
        return;
    // Read after the hooks, so a rectangle or target they change takes effect in this render.
    const auto pixelRect = camera.PixelRect();
    if (pixelRect[2] <= 0 || pixelRect[3] <= 0)
        return;
    const bool toScreen = !camera.targetTexture;
    // The scale applies to the screen alone; a camera with a target texture renders at full size.
    // Values are held between 0.1 and 1: at 0.5, a rectangle of 1920 by 1080 is drawn at 960 by
    // 540 and stretched.
    const float scale = toScreen ? std::clamp(QualitySettings::resolutionScale, 0.1f, 1.0f) : 1.0f;
    const bool needImage = scale != 1.0f || !camera.RenderImageHooks().empty();

    std::shared_ptr<RenderTexture> image;
    if (needImage) {
        // At least one pixel: a width of 3 at scale 0.1 would round to 0.
        const int w = std::max(1, static_cast<int>(std::lround(pixelRect[2] * scale)));
        const int h = std::max(1, static_cast<int>(std::lround(pixelRect[3] * scale)));
        image = RenderTexture::GetTemporary(w, h, 24);
        glBindFramebuffer(GL_FRAMEBUFFER, image->Framebuffer());
        glViewport(0, 0, w, h);
        glDisable(GL_SCISSOR_TEST);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, toScreen ? 0 : camera.targetTexture->Framebuffer());
        glViewport(pixelRect[0], pixelRect[1], pixelRect[2], pixelRect[3]);
        // A viewport does not limit a clear, so without the scissor this camera would wipe the
        // parts of the target that belong to others.
        glEnable(GL_SCISSOR_TEST);
        glScissor(pixelRect[0], pixelRect[1], pixelRect[2], pixelRect[3]);
    }
    Clear(camera);
    DrawItems(camera, camera, Collect(camera, seen));
    glDisable(GL_SCISSOR_TEST);
    if (!image)
        return;

    // The finished image passes through each hook in turn; the last writes the camera's target.
    const GLuint finalFramebuffer = toScreen ? 0 : camera.targetTexture->Framebuffer();
    // While this is set, a blit without a destination lands in the camera's rectangle instead of
    // the whole screen.
    S().screenViewport = pixelRect;
    const auto imageHooks = camera.RenderImageHooks();
    std::shared_ptr<RenderTexture> source = image;
    for (std::size_t i = 0; i < imageHooks.size(); ++i) {
        // With two hooks the first writes from the image to a temporary, and the second from that
        // to the camera's target. For a screen camera the last destination is null, which
        // Graphics::Blit takes as the screen.
        const bool last = i + 1 == imageHooks.size();
        std::shared_ptr<RenderTexture> destination =
            last ? camera.targetTexture : RenderTexture::GetTemporary(image->Width(), image->Height(), 0);
        try {
            imageHooks[i].second(camera, source, destination);
        } catch (const std::exception&) {
            Log::CurrentException("camera on the finished image");
        }
        // An intermediate is given back as soon as the hook that read it is done. The first image
        // stays until the end, because its size sets that of the others and it is released
        // separately.
        if (source != image)
            RenderTexture::ReleaseTemporary(source);
        source = destination;
    }
    // Without hooks the image exists for scaling, and this blit stretches it over the camera's
    // rectangle.
    if (imageHooks.empty())
        BlitInto(*image, finalFramebuffer, pixelRect, nullptr);
    else if (source && source != camera.targetTexture)
        RenderTexture::ReleaseTemporary(source);
    S().screenViewport.reset();
    RenderTexture::ReleaseTemporary(image);
}

} // namespace

// Queues the draw for the current frame alone, so a caller that wants it to stay visible has to
// repeat it every frame. Missing or empty input is ignored without an error.
void Graphics::DrawMeshInstanced(std::shared_ptr<Mesh> mesh, int subMesh, std::shared_ptr<Material> material,
                                 std::span<const Matrix4x4> matrices, const MaterialPropertyBlock* block, int layer,
                                 const Camera* camera) {
    if (!mesh || !material || matrices.empty())
        return;
    QueuedDraw q{std::move(mesh), subMesh, std::move(material), {matrices.begin(), matrices.end()}, std::nullopt, layer,
                 camera,          true};
    if (block)
        q.block = *block;
    S().queued.push_back(std::move(q));
}

void Graphics::DrawMesh(std::shared_ptr<Mesh> mesh, const Matrix4x4& matrix, std::shared_ptr<Material> material,
                        int layer, const Camera* camera, int subMesh, const MaterialPropertyBlock* block) {
    if (!mesh || !material)
        return;
    QueuedDraw q{std::move(mesh), subMesh, std::move(material), {matrix}, std::nullopt, layer, camera, false};
    if (block)
        q.block = *block;
    S().queued.push_back(std::move(q));
}

void Graphics::Blit(const std::shared_ptr<Texture>& source, const std::shared_ptr<RenderTexture>& destination,
                    const Material* material) {
    if (!source)
        throw ArgumentError("nothing to blit");
    if (destination) {
        BlitInto(*source, destination->Framebuffer(), {0, 0, destination->Width(), destination->Height()}, material);
        return;
    }
    // Outside a camera's image hooks no viewport is set, and the blit covers the whole screen.
    const auto viewport = S().screenViewport.value_or(std::array<int, 4>{0, 0, Screen::width, Screen::height});
    BlitInto(*source, 0, viewport, material);
}

void Graphics::SetInvertCulling(bool invert) {
    S().invertCulling = invert;
}

// Does the visibility half of a frame without any GL call. Camera hooks and the renderers'
// callback before drawing do not run here.
void Graphics::Cull() {
    UpdateCullingGroups();
    // A frame that is only culled runs every frame the game is not drawn: its lists are kept in
    // the state, so that once the scene has settled it allocates nothing. The order of the
    // cameras does not matter here: a renderer is visible when any camera sees it.
    State& s = S();
    s.cullCameras.clear();
    for (Camera* camera : Camera::AllCameras())
        if (Object::IsLive(camera))
            s.cullCameras.emplace_back(camera, camera->FrustumPlanes());
    // A copy: visibility callbacks may switch renderers on or off. Every renderer is judged
    // before any is told, as when drawing.
    s.cullRenderers.assign(Renderer::AllRenderers().begin(), Renderer::AllRenderers().end());
    // One flag per renderer, at the same index as in the list above.
    s.cullSeen.assign(s.cullRenderers.size(), 0);
    for (std::size_t i = 0; i < s.cullRenderers.size(); ++i) {
        for (const auto& [camera, planes] : s.cullCameras) {
            BoundingSphere bounds;
            if (RendererSeenBy(*camera, *s.cullRenderers[i], planes, bounds)) {
                s.cullSeen[i] = 1;
                break;
            }
        }
    }
    for (std::size_t i = 0; i < s.cullRenderers.size(); ++i)
        if (Object::IsLive(s.cullRenderers[i]))
            s.cullRenderers[i]->SetVisible(s.cullSeen[i] != 0);
    // Draws queued for a frame that is not drawn are dropped, or they would pile up until the next
    // drawn one.
    s.queued.clear();
}

// The draw count is reset before the callback, so cameras rendered from it are counted in this
// frame. The callback also comes before the culling groups and the camera list, which therefore
// see whatever it moved or added.
void Graphics::RenderFrame(const std::function<void()>& beforeCameras) {
    S().drawCalls = 0;
    if (RenderContext* context = RenderContext::Current())
        context->RefreshSize();
    if (beforeCameras)
        beforeCameras();
    UpdateCullingGroups();
    std::set<Renderer*> seen;
    const std::vector<Camera*> cameras = EnabledCamerasByDepth();
    ClearScreenUnlessCovered(cameras);
    // A hook or callback run for an earlier camera may have destroyed a later one.
    for (Camera* camera : cameras)
        if (Object::IsLive(camera))
            RenderOne(*camera, &seen);
    // Told after the last camera, so a renderer that only the second camera sees is not reported
    // hidden in between.
    PublishVisibility(seen);
    S().queued.clear();
}

// Leaves the queue as it is, so meshes queued for every camera show here and again in the frame's
// own cameras.
void Graphics::RenderCamera(Camera& camera) {
    RenderOne(camera, nullptr);
}

// Blits count too. A frame that was only culled does not reset the number, so it still includes
// the last drawn frame's count.
int Graphics::DrawCalls() {
    return S().drawCalls;
}

} // namespace engine
