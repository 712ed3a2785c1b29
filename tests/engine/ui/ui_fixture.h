#pragma once

#include "engine/render/screen.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/canvas_update_registry.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "tests/engine/render/render_fixture.h"
#include "tests/engine/scene/scene_fixture.h"

namespace engine::testing {

/// A scene with a headless device and a 1920 × 1080 screen, and helpers that build UI.
class UITest : public SceneTest {
protected:
    void SetUp() override {
        HeadlessContext();
        SceneTest::SetUp();
        SetScreen(1920, 1080);
    }
    void TearDown() override {
        SceneTest::TearDown();
        SetScreen(1280, 720);
    }

    static void SetScreen(int width, int height) {
        Screen::width = width;
        Screen::height = height;
    }

    /// An overlay canvas with a raycaster and a scaler at the reference 1920 × 1080.
    static Canvas& MakeCanvas(const char* name = "Canvas", int sortingOrder = 0) {
        RectTransform& rect = RectTransform::Create(name);
        Canvas& canvas = rect.GetGameObject().AddComponent<Canvas>();
        canvas.sortingOrder = sortingOrder;
        rect.GetGameObject().AddComponent<CanvasScaler>();
        rect.GetGameObject().AddComponent<GraphicRaycaster>();
        Canvas::ForceUpdateCanvases();
        return canvas;
    }

    /// A child rectangle of `size` centred on `at` (relative to the parent's centre).
    static RectTransform& Child(RectTransform& parent, const char* name, Vector2 at, Vector2 size) {
        RectTransform& rect = RectTransform::Create(name, &parent);
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(at);
        return rect;
    }

    template <typename T>
    static T& Add(RectTransform& rect) {
        return rect.GetGameObject().AddComponent<T>();
    }
};

} // namespace engine::testing
