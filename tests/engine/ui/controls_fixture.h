#pragma once

#include "engine/ui/pointer_input_module.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::testing {

/// A UI scene with an event system and one canvas, and pointer gestures in canvas units
/// (relative to the screen's centre, which the 1920 × 1080 canvas maps one to one).
class ControlsTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        system = &GameObject::Create("EventSystem").AddComponent<EventSystem>();
        input = &system->GetInputModule();
        canvas = &MakeCanvas();
    }

    static Vector2 Screen(Vector2 at) { return {960 + at.x, 540 + at.y}; }

    /// A child of the canvas (or of `parent`) drawn by an image, so that it can be hit.
    RectTransform& Box(const char* name, Vector2 at, Vector2 size, RectTransform* parent = nullptr) {
        RectTransform& rect = Child(parent ? *parent : canvas->GetRectTransform(), name, at, size);
        Add<UIImage>(rect);
        return rect;
    }

    void Tap(Vector2 at) {
        input->InjectPointerDown(0, Screen(at));
        input->InjectPointerUp(0, Screen(at));
        Frame();
    }

    /// Presses at `from` and moves to `to` in `steps` frames of `seconds` each, without letting go.
    void DragTo(Vector2 from, Vector2 to, int steps, double seconds = 0.02) {
        input->InjectPointerDown(0, Screen(from));
        Frame(seconds);
        for (int i = 1; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            input->InjectPointerMove(0, Screen(from + (to - from) * t));
            Frame(seconds);
        }
    }

    void Release(Vector2 at) {
        input->InjectPointerUp(0, Screen(at));
        Frame();
    }

    EventSystem* system = nullptr;
    PointerInputModule* input = nullptr;
    Canvas* canvas = nullptr;
};

} // namespace engine::testing
