/*
 * Draws canvases through OpenGL ES, uploading each batch to a mesh and drawing it in order. The
 * hook added by Attach runs after the cameras: canvases tied to an enabled camera are drawn first,
 * and the overlays go on top. Both passes set up the GL state with Prepare, clear the stencil,
 * draw through RenderCanvas and restore state with Finish. They share one pool of meshes and one
 * draw counter.
 */
#include "engine/ui/ui_renderer.h"

#include "engine/math/matrix4x4.h"
#include "engine/render/camera.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_texture.h"
#include "engine/render/screen.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_update_registry.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

#include <GLES3/gl3.h>

#include <memory>

namespace engine {

namespace {

// Reaches equally far on both sides of zero, so overlay graphics moved or turned in depth are not
// clipped at the canvas plane.
constexpr float kOverlayDepth = 10000.0f;

struct State {
    // Grows to the largest batch count met and is reused by every canvas; a slot's contents last
    // only until the next canvas overwrites it.
    std::vector<std::unique_ptr<Mesh>> meshes;
    int drawCalls = 0;
};

State& S() {
    static State state;
    return state;
}

void ApplyStencil(const StencilState& stencil) {
    // Outside masks there is nothing to compare or change, so the test is switched off.
    if (stencil.ref == 0 && stencil.op == StencilState::Op::Test) {
        glDisable(GL_STENCIL_TEST);
    } else {
        glEnable(GL_STENCIL_TEST);
        glStencilMask(0xFF);
        // An outermost mask writes with ref 0, raising its pixels from 0 to 1; its contents test
        // for 1, and its erase pass with ref 1 lowers them to 0 again. A nested mask does the same
        // one level higher, so batches must be drawn in their given order.
        glStencilFunc(GL_EQUAL, stencil.ref, 0xFF);
        const GLenum pass = stencil.op == StencilState::Op::Write   ? GL_INCR
                            : stencil.op == StencilState::Op::Erase ? GL_DECR
                                                                    : GL_KEEP;
        glStencilOp(GL_KEEP, GL_KEEP, pass);
    }
    // Masking colour does not stop stencil writes, so a hidden mask graphic still shapes its
    // contents.
    const GLboolean color = stencil.colorWrite ? GL_TRUE : GL_FALSE;
    glColorMask(color, color, color, color);
}

void Prepare() {
    // Pending canvas updates must run before batches are built from the canvases.
    CanvasUpdateRegistry::PerformUpdate();
    // With no depth test or depth writes, draw order alone decides what lies on top.
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    // Pies filled in opposite directions wind their triangles in opposite ways, so both faces must
    // be drawn.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // The picture's own alpha only ever grows, so a translucent panel never makes the frame
    // see-through where it is read back (screenshots, render textures shown elsewhere).
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void Finish() {
    glDisable(GL_STENCIL_TEST);
    // The colour and depth masks also limit glClear, so leaving them off would keep the next pass
    // from clearing its buffers.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
}

} // namespace

int UIRenderer::RenderCanvas(Canvas& canvas, const Matrix4x4& viewProjection) {
    const std::vector<UIBatch> batches = canvas.BuildBatches();
    State& s = S();
    while (s.meshes.size() < batches.size())
        s.meshes.push_back(std::make_unique<Mesh>());
    // Batch positions are in canvas space, so one matrix serves all of them.
    const Matrix4x4 toWorld = canvas.GetRectTransform().LocalToWorld();
    for (std::size_t i = 0; i < batches.size(); ++i) {
        const UIBatch& batch = batches[i];
        const std::shared_ptr<Material> material = batch.material ? batch.material : Graphic::DefaultGraphicMaterial();
        Mesh& mesh = *s.meshes[i];
        mesh.Clear();
        mesh.SetVertices(batch.positions);
        mesh.SetUvs(batch.uvs);
        mesh.SetColors(batch.colors);
        mesh.SetIndices(batch.indices);
        ShaderValues perDraw;
        perDraw.SetMatrix("_ObjectToWorld", toWorld);
        perDraw.SetMatrix("_MatrixVP", viewProjection);
        // The batch's texture comes first, then the material's own; white stands in when neither
        // exists.
        if (batch.texture)
            perDraw.SetTexture("_MainTex", batch.texture);
        else if (!material->MainTexture())
            perDraw.SetTexture("_MainTex", Texture2D::White());
        perDraw.SetFloat("_UseClip", batch.clip ? 1.0f : 0.0f);
        if (batch.clip)
            perDraw.SetVector("_ClipRect",
                              {batch.clip->XMin(), batch.clip->YMin(), batch.clip->XMax(), batch.clip->YMax()});
        const auto& shader = material->GetShader();
        // A batch whose shader is missing or cannot be used is skipped, and the rest of the canvas
        // is still drawn.
        if (!shader || !shader->Use(material->Keywords(), false, perDraw, nullptr, material.get()))
            continue;
        ApplyStencil(batch.stencil);
        mesh.Draw(0);
        ++s.drawCalls;
    }
    return static_cast<int>(batches.size());
}

void UIRenderer::RenderOverlays(const std::shared_ptr<RenderTexture>& target) {
    S().drawCalls = 0;
    Prepare();
    glBindFramebuffer(GL_FRAMEBUFFER, target ? target->Framebuffer() : 0);
    glViewport(0, 0, Screen::width, Screen::height);
    // Mask depths are counted from 0, so values left by earlier drawing must go.
    glClear(GL_STENCIL_BUFFER_BIT);
    // One canvas unit is one screen pixel, with the origin at the bottom left.
    const Matrix4x4 projection = Matrix4x4::Ortho(0.0f, static_cast<float>(Screen::width), 0.0f,
                                                  static_cast<float>(Screen::height), -kOverlayDepth, kOverlayDepth);
    for (Canvas* canvas : Canvas::SortingRoots()) {
        // The root canvas decides the mode for nested sorting canvases. One meant for a camera but
        // without one is drawn here.
        if (canvas->GetRootCanvas().renderMode == RenderMode::ScreenSpaceOverlay ||
            !canvas->GetRootCanvas().worldCamera)
            RenderCanvas(*canvas, projection);
    }
    Finish();
}

void UIRenderer::Attach() {
    static bool attached = false;
    // Later calls do nothing, so the canvases are not drawn twice in a frame.
    if (attached)
        return;
    attached = true;
    FrameRenderer::AfterCameras().Add([] {
        int cameraCalls = 0;
        for (Camera* camera : Camera::AllCameras()) {
            if (camera->IsActiveAndEnabled())
                cameraCalls += RenderCameraCanvases(*camera);
        }
        RenderOverlays();
        // RenderOverlays resets the counter, so the cameras' total is gathered separately and
        // added afterwards.
        S().drawCalls += cameraCalls;
    });
}

int UIRenderer::RenderCameraCanvases(const Camera& camera) {
    Prepare();
    const auto pixels = camera.PixelRect();
    glBindFramebuffer(GL_FRAMEBUFFER, camera.targetTexture ? camera.targetTexture->Framebuffer() : 0);
    glViewport(pixels[0], pixels[1], pixels[2], pixels[3]);
    glClear(GL_STENCIL_BUFFER_BIT);
    const Matrix4x4 viewProjection = camera.ViewProjectionMatrix();
    int drawn = 0;
    for (Canvas* canvas : Canvas::SortingRoots()) {
        Canvas& root = canvas->GetRootCanvas();
        // Matches only canvases assigned to this camera, which keeps them apart from those
        // RenderOverlays takes.
        if (root.renderMode != RenderMode::ScreenSpaceOverlay && root.worldCamera.Get() == &camera)
            drawn += RenderCanvas(*canvas, viewProjection);
    }
    Finish();
    return drawn;
}

int UIRenderer::DrawCalls() {
    return S().drawCalls;
}

} // namespace engine
