/*
 * Offers static helpers over engine services: text formatting, images decoded into textures, a
 * screen capture, a clip played with a callback, and a physics ray cast. The helpers share no
 * state and differ mainly in how they treat failure. An image that cannot be decoded still yields
 * a texture, while a missing render context, runner or animation throws before a file is touched
 * or a routine started.
 */
#include "game/core/extensions/extension_static.h"

#include "engine/base/errors.h"
#include "engine/base/formatter.h"
#include "engine/render/image.h"
#include "engine/render/render_context.h"
#include "engine/render/texture.h"
#include "game/core/extensions/transform_extensions.h"
#include "game/core/scene/physics_ext.h"
#include "game/core/time/routine_runner.h"

#include <filesystem>
#include <optional>
#include <utility>

namespace Zarn {

std::string Extensionstatic::StringFormat(std::string_view str, std::span<const engine::Value> obj) {
    return engine::Formatter::Format(str, obj);
}

namespace {

// What a texture is before an image has been loaded into it.
constexpr int kBlankTextureSize = 40;

} // namespace

std::shared_ptr<engine::Texture2D> Extensionstatic::LoadImage(std::span<const std::uint8_t> bytes) {
    return LoadImageWithTwo(bytes, false);
}

std::shared_ptr<engine::Texture2D> Extensionstatic::LoadImageWithTwo(std::span<const std::uint8_t> bytes, bool bol) {
    std::optional<engine::Image> image;
    try {
        image = engine::Image::Decode(bytes.data(), bytes.size());
    } catch (const engine::Error&) {
        // Callers tell a failed load by the blank texture's size.
    }
    const int width = image ? image->width : kBlankTextureSize;
    const int height = image ? image->height : kBlankTextureSize;
    auto texture = std::make_shared<engine::Texture2D>(width, height, engine::TextureFormat::RGBA32, false);
    if (image)
        texture->SetPixels(image->rgba);
    // Comes after SetPixels, because with `bol` set the copy in memory that the pixels go into is
    // dropped here.
    texture->Apply(false, bol);
    return texture;
}

void Extensionstatic::SavePngWithTexture2D(const std::string& path) {
    const engine::RenderContext* context = engine::RenderContext::Current();
    if (context == nullptr)
        throw engine::InvalidOperationError("There is no screen to capture.");
    // The context is checked first, so a call that cannot capture leaves an existing file alone.
    // Removing a path that does not exist is no error.
    std::filesystem::remove(path);
    context->ReadScreen().SavePng(path);
}

void Extensionstatic::AnimationPlayCallThreeMeth(engine::Animation* ani, std::string name, bool useTimeScale,
                                                 engine::Delegate<void()> callback) {
    Routine_Runner* runner = engine::Object::FindObjectOfType<Routine_Runner>();
    if (runner == nullptr)
        throw engine::InvalidOperationError("There is no Routine_Runner to play the clip " + name + " on.");
    if (ani == nullptr)
        throw engine::NullReferenceError("There is no animation to play the clip " + name + " on.");
    // Called once: the callback and what it holds are let go as soon as it has run.
    auto pending = std::make_shared<engine::Delegate<void()>>(std::move(callback));
    // The delegate holds only the shared pointer, so copies of it share one callback.
    engine::Delegate<void()> done([pending] {
        // The shared slot is emptied before the call, so a second run, even one started from
        // inside the callback, finds nothing to call.
        const engine::Delegate<void()> call = std::exchange(*pending, nullptr);
        if (call)
            call();
    });
    runner->StartRoutine(Extensions::Play(*ani, std::move(name), useTimeScale, std::move(done)));
}

bool Extensionstatic::RayFunction(engine::Ray ray, engine::RaycastHit& hitInfo) {
    return PhysicsExt::Raycast_22(ray, hitInfo);
}

} // namespace Zarn
