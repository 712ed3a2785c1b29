/*
 * Keeps the enabled lights in the order they were enabled; when the front one, the main light, is
 * disabled or destroyed, the next in line takes its place.
 */
#include "engine/render/light.h"

#include <algorithm>

namespace engine {

namespace {

std::vector<Light*>& Registry() {
    static std::vector<Light*> lights;
    return lights;
}

} // namespace

Light* Light::Main() {
    return Registry().empty() ? nullptr : Registry().front();
}

Light::~Light() {
    std::erase(Registry(), this);
}

void Light::OnEnabled() {
    if (std::find(Registry().begin(), Registry().end(), this) == Registry().end())
        Registry().push_back(this);
}

void Light::OnDisabled() {
    std::erase(Registry(), this);
}

} // namespace engine
