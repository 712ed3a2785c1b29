#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class ParticleSystem;
}

namespace Zarn {

/// A named effect that code starts and stops by its name and an index (the region id for the
/// world map's battle effects), wherever its object is: enabled units register themselves, so
/// that an effect of a hidden object is never found. Playing it plays its sound, and a callback
/// given to a play runs once when the effect has ended.
class ParticleUnit : public engine::Component {
public:
    std::string unitName;
    std::int32_t subIndex = 0;
    /// Started only by code, never by being enabled.
    bool manualCtrl = true;
    float ParticleScale = 1.0f;
    /// The object's particle systems and its children's, the object's own first.
    std::vector<engine::Ref<engine::ParticleSystem>> particles;
    std::function<void()> CallBack;

    static ParticleUnit* GetUnit(const std::string& name, std::int32_t index);
    static bool Exist(const std::string& name, std::int32_t index) { return GetUnit(name, index) != nullptr; }
    static bool Play(const std::string& name, std::int32_t index, std::function<void()> callback);
    static bool Play(const std::string& name, std::function<void()> callback) {
        return Play(name, 0, std::move(callback));
    }
    static bool Stop(const std::string& name, std::int32_t index);
    /// How long the effect plays: −1 when it loops or its particles live a varying time.
    static float ParticleDuration(const std::string& name, std::int32_t index);
    static float ParticleDuration(const ParticleUnit* unit);

    bool Play(std::function<void()> callback);
    bool Stop();
    bool IsPlaying() const;
    void SetParticleScale(float scale);
    /// Gathers the particle systems again, as when the object was made.
    void CollectParticles();

protected:
    void OnObjectCreated() override { CollectParticles(); }
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

private:
    static std::vector<engine::Ref<ParticleUnit>>& List();
    void Prune();
};

} // namespace Zarn
