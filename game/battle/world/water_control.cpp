/*
 * Finds out which device it runs on, then writes size, feature keywords and light direction into
 * the water's material. All of it happens at creation; fields changed later take effect only when
 * Init is called again.
 */
#include "game/battle/world/water_control.h"

#include "engine/device/device_info.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/transform.h"

#include <string_view>

namespace Zarn {

namespace {

// Sets one keyword of the _ON and _OFF pair and clears the other, so the two are never left on
// together.
void Switch(engine::Material& material, std::string_view feature, bool on) {
    const std::string name(feature);
    if (on) {
        material.EnableKeyword(name + "_ON");
        material.DisableKeyword(name + "_OFF");
    } else {
        material.EnableKeyword(name + "_OFF");
        material.DisableKeyword(name + "_ON");
    }
}

} // namespace

void WaterControl::OnObjectCreated() {
    for (const auto& [name, value] : engine::DeviceInfo::SystemProperties())
        if (name == "deviceName")
            deviceName = value;
    // Must come before Init, which turns highPerformance into a keyword.
    if (deviceName == kLowEndDevice)
        highPerformance = false;
    Init();
}

void WaterControl::Init() {
    if (engine::MeshRenderer* r = renderer.Get())
        mat = r->SharedMaterial();
    if (!mat)
        return;
    // The default 81920 becomes about 0.0000122. Neither size may be zero.
    mat->SetFloat("_OceanWidth", 1.0f / static_cast<float>(width));
    mat->SetFloat("_OceanHeight", 1.0f / static_cast<float>(height));
    Switch(*mat, "SHORELINE", hasShoreLine);
    Switch(*mat, "REFLECTION", hasReflection);
    Switch(*mat, "TEXTUREDEPENDENT", highPerformance);
    if (const engine::Transform* light = specularLight.Get()) {
        const engine::Vector3 d = light->Forward();
        mat->SetVector("_WorldLightDir", {d.x, d.y, d.z, 0.0f});
    }
}

} // namespace Zarn
