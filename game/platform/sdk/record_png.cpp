/*
 * Photographs a list of scene objects one by one through the camera on its own object. ShowEach
 * and OnEndOfFrame work as a pair: the routine shows an object and raises the record flag, and the
 * end-of-frame hook lowers the flag, renders, trims and saves. gos must be filled before the
 * routine reaches its loop, or no picture is taken.
 */
#include "game/platform/sdk/record_png.h"

#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/render/screen.h"
#include "engine/scene/game_object.h"
#include "engine/scene/routine.h"
#include "engine/scene/transform.h"

#include <algorithm>
#include <exception>
#include <memory>

namespace Zarn {

void RecordPNG::GetPlanes() {
    gos.clear();
    engine::GameObject* planes = engine::GameObject::Find("Planes").Get();
    if (planes == nullptr)
        return;
    engine::Transform& parent = planes->GetTransform();
    for (std::size_t i = 0; i < parent.ChildCount(); ++i)
        gos.emplace_back(&parent.GetChild(i).GetGameObject());
}

void RecordPNG::OnFirstFrame() {
    StartRoutine(ShowEach());
}

engine::Routine RecordPNG::ShowEach() {
    co_await engine::WaitForEndOfFrame{};
    for (const auto& entry : gos) {
        // Hides the previous object before the next appears, so that the two never share a
        // picture. The last one stays shown.
        if (engine::GameObject* shown = currentgo.Get())
            shown->SetActive(false);
        engine::GameObject* next = entry.Get();
        // The object may have been destroyed since the list was made; it is skipped before the
        // flag is raised.
        if (next == nullptr)
            continue;
        currentgo = next;
        record = true;
        next->SetActive(true);
        co_await engine::WaitForEndOfFrame{};
        // Moves past the frame being recorded, so currentgo does not change before OnEndOfFrame
        // has used it.
        co_await engine::NextFrame{};
    }
}

void RecordPNG::OnEndOfFrame() {
    if (!record)
        return;
    // Lowered before the checks below, so a missing camera or object loses one picture instead of
    // causing a new attempt each frame.
    record = false;
    engine::Camera* camera = GetGameObject().GetComponent<engine::Camera>();
    engine::GameObject* shown = currentgo.Get();
    if (camera == nullptr || shown == nullptr)
        return;
    auto target = std::make_shared<engine::RenderTexture>(engine::Screen::width, engine::Screen::height, 24);
    const auto previous = camera->targetTexture;
    camera->targetTexture = target;
    camera->Render();
    // Puts the camera's own target back, or it would go on drawing into the temporary texture.
    camera->targetTexture = previous;
    const std::optional<engine::Image> trimmed = Trim(target->ReadPixels());
    if (!trimmed)
        return;
    try {
        trimmed->SavePng(std::string(kFolder) + shown->GetName() + ".png");
    } catch (const std::exception& error) {
        engine::Log::Exception(error, "the plane picture recorder");
    }
}

std::optional<engine::Image> RecordPNG::Trim(const engine::Image& picture) {
    // The bounds start inside out, so the first drawn pixel sets all four, and a right edge still
    // at -1 means that nothing was drawn.
    int left = picture.width;
    int right = -1;
    int top = picture.height;
    int bottom = -1;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (picture.rgba[(static_cast<std::size_t>(y) * picture.width + x) * 4 + 3] == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0)
        return std::nullopt;
    if (left == 0 && top == 0 && right == picture.width - 1 && bottom == picture.height - 1)
        return picture;
    engine::Image trimmed;
    // Both edges belong to the picture, hence the 1: left 2 and right 5 make a width of 4.
    trimmed.width = right - left + 1;
    trimmed.height = bottom - top + 1;
    trimmed.rgba.resize(static_cast<std::size_t>(trimmed.width) * trimmed.height * 4);
    for (int y = 0; y < trimmed.height; ++y) {
        // Rows are copied singly because the source rows are longer. With a source width of 10,
        // top 1 and left 2, the first row starts at byte (1 * 10 + 2) * 4 = 48.
        const auto from = picture.rgba.begin() + ((static_cast<std::ptrdiff_t>(top + y) * picture.width + left) * 4);
        std::copy(from, from + trimmed.width * 4,
                  trimmed.rgba.begin() + static_cast<std::ptrdiff_t>(y) * trimmed.width * 4);
    }
    return trimmed;
}

} // namespace Zarn
