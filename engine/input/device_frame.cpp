/*
 * Runs the devices around a frame's hooks: Begin turns pending events into input and then
 * gestures, and End steps contacts before it updates audio.
 */
#include "engine/input/device_frame.h"

#include "engine/audio/audio_device.h"
#include "engine/input/event_pump.h"
#include "engine/input/gestures/gesture_hub.h"
#include "engine/input/input.h"
#include "engine/physics/scene_collider.h"
#include "engine/scene/engine.h"

namespace engine {

PumpResult DeviceFrame::Begin(float time) {
    Input& input = Input::Main();
    const PumpResult result = EventPump::Pump(input);
    if (result.lowMemory && Engine::Current() != nullptr)
        Engine::Current()->ReportLowMemory();
    input.Update(time);
    // The hub reads touches and time from this Input, so it has to run after Input::Update.
    GestureHub::Main().Update(input);
    return result;
}

void DeviceFrame::End(float unscaledDeltaTime) {
    SceneCollider::StepContacts(PhysicsWorld::Main());
    AudioDevice::Main().Update(unscaledDeltaTime);
}

} // namespace engine
