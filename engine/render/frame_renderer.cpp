/*
 * Hooks drawing into the engine's frame loop and decides on each frame whether to draw or just
 * cull. A drawn frame runs the light settings, the cameras, the listeners after them, the debug
 * shapes, the captures and the presenting, in that order.
 */
#include "engine/render/frame_renderer.h"

#include "engine/base/log.h"
#include "engine/render/debug_lines.h"
#include "engine/render/graphics.h"
#include "engine/render/render_context.h"
#include "engine/render/render_settings.h"
#include "engine/scene/engine.h"

namespace engine {

namespace {

FrameRenderer* current = nullptr;

} // namespace

FrameRenderer* FrameRenderer::Current() {
    return current;
}

FrameRenderer::FrameRenderer(Engine& engine) : _engine(&engine) {
    current = this;
    _stage = engine.AddFrameStage("drawing the frame", FrameStage::AfterLateFrame, [this] { Step(); });
}

FrameRenderer::~FrameRenderer() {
    if (current == this)
        current = nullptr;
    // The pointer is compared before it is used, so an engine that is no longer current is not
    // touched.
    if (Engine::Current() == _engine)
        _engine->RemoveFrameStage(_stage);
}

Event<>& FrameRenderer::BeforeCameras() {
    static Event<> event;
    return event;
}

Event<>& FrameRenderer::AfterCameras() {
    static Event<> event;
    return event;
}

void FrameRenderer::CaptureNextFrame(Capture capture) {
    _captures.push_back(std::move(capture));
}

void FrameRenderer::Step() {
    RenderContext* context = RenderContext::Current();
    // Decided before the one-shot request is reset. Waiting captures count as a request too, and
    // without a context they stay queued for a later frame.
    const bool draw = DrawsThisFrame();
    _drawNext = false;
    if (!draw || context == nullptr) {
        Graphics::Cull();
        DebugLines::Clear();
        return;
    }
    RenderSettings::Apply();
    Graphics::RenderFrame([] { BeforeCameras().Invoke(); });
    AfterCameras().Invoke();
    // Debug shapes go over the interface too: the screen ruler measures what the pages drew.
    DebugLines::Render();
    ++_framesDrawn;
    // Read before presenting: once the buffers swap, what was drawn is gone.
    if (!_captures.empty()) {
        const Image image = context->ReadScreen();
        // The list is taken before the callbacks run, so a capture that asks for another gets the
        // next frame.
        const std::vector<Capture> captures = std::move(_captures);
        _captures.clear();
        for (const Capture& capture : captures) {
            try {
                capture(image);
            } catch (const std::exception&) {
                Log::CurrentException("frame capture");
            }
        }
    }
    context->Present();
}

} // namespace engine
