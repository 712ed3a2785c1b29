/*
 * Runs particle effects that callers address by name and index through a list shared by all units.
 * A unit enters the list when enabled and leaves it when disabled, and the static calls look it up
 * there and pass on to the unit itself. Each unit holds references to its particle systems that
 * can go null, so they are pruned before the first one is used to start or stop the effect. A
 * frame check then delivers the pending callback.
 */
#include "game/world/territory/map/particle_unit.h"

#include "engine/particles/particle_system.h"
#include "engine/scene/game_object.h"
#include "game/audio/units_audio_helper.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace Zarn {

namespace {

// The effects that sound: each plays the interface sound of its own name.
constexpr std::array<std::string_view, 5> kSounding{"NewPlane", "WinTeam", "DefenceWin", "LoseTeam", "AttackLose"};

// Walks depth first and adds a parent before its children, so the object's own system, if it has
// one, ends up at the front, where Play and Stop expect it.
void Gather(engine::Transform& at, std::vector<engine::Ref<engine::ParticleSystem>>& out) {
    if (auto* system = at.GetGameObject().GetComponent<engine::ParticleSystem>())
        out.emplace_back(system);
    for (std::size_t i = 0; i < at.ChildCount(); ++i)
        Gather(at.GetChild(i), out);
}

} // namespace

std::vector<engine::Ref<ParticleUnit>>& ParticleUnit::List() {
    static std::vector<engine::Ref<ParticleUnit>> list;
    return list;
}

// With several matches the one registered earliest wins. Units under an inactive parent are passed
// over even while they are listed.
ParticleUnit* ParticleUnit::GetUnit(const std::string& name, std::int32_t index) {
    for (const engine::Ref<ParticleUnit>& ref : List()) {
        ParticleUnit* unit = ref.Get();
        if (unit != nullptr && unit->unitName == name && unit->subIndex == index &&
            unit->GetGameObject().IsActiveInHierarchy())
            return unit;
    }
    return nullptr;
}

bool ParticleUnit::Play(const std::string& name, std::int32_t index, std::function<void()> callback) {
    ParticleUnit* unit = GetUnit(name, index);
    return unit != nullptr && unit->Play(std::move(callback));
}

bool ParticleUnit::Stop(const std::string& name, std::int32_t index) {
    ParticleUnit* unit = GetUnit(name, index);
    return unit != nullptr && unit->Stop();
}

float ParticleUnit::ParticleDuration(const std::string& name, std::int32_t index) {
    return ParticleDuration(GetUnit(name, index));
}

float ParticleUnit::ParticleDuration(const ParticleUnit* unit) {
    if (unit == nullptr)
        return 0.0f;
    float longest = 0.0f;
    for (const auto& ref : unit->particles) {
        const engine::ParticleSystem* system = ref.Get();
        if (system == nullptr || !system->emission.enabled)
            continue;
        // One looping or varying system makes the whole effect -1, but systems with emission
        // disabled were skipped before this test and cannot.
        const engine::ParticleMain& main = system->main;
        if (main.looping || main.startLifetime.mode != engine::CurveMode::Constant)
            return -1.0f;
        const float life = main.startLifetime.constant;
        const float rate = system->emission.rateOverTime.multiplier * system->emission.rateOverTime.constant;
        // With a delay of 0.5, a duration of 2 and a lifetime of 1.5, a positive rate gives 0.5 +
        // 2 = 2.5; without a rate over time only the lifetime counts, giving 2. The longest system
        // decides.
        const float span = rate <= 0.0f ? life : std::max(main.duration, life);
        longest = std::max(longest, main.startDelay + span);
    }
    return longest;
}

void ParticleUnit::CollectParticles() {
    particles.clear();
    Gather(GetGameObject().GetTransform(), particles);
}

void ParticleUnit::Prune() {
    std::erase_if(particles, [](const auto& ref) { return ref.Get() == nullptr; });
}

bool ParticleUnit::Play(std::function<void()> callback) {
    Prune();
    if (particles.empty())
        return false;
    if (IsPlaying())
        Stop();
    particles.front().Get()->Play(true);
    if (std::ranges::find(kSounding, unitName) != kSounding.end())
        UnitsAudioHelper::PlayeUIClip(unitName);
    // A play without a callback leaves one still pending from an earlier play in place.
    if (callback)
        CallBack = std::move(callback);
    return true;
}

bool ParticleUnit::Stop() {
    Prune();
    if (particles.empty())
        return false;
    particles.front().Get()->Stop(true);
    return true;
}

bool ParticleUnit::IsPlaying() const {
    return std::ranges::any_of(particles, [](const auto& ref) {
        const engine::ParticleSystem* system = ref.Get();
        return system != nullptr && system->IsPlaying();
    });
}

void ParticleUnit::SetParticleScale(float scale) {
    if (particles.empty())
        CollectParticles();
    ParticleScale = scale;
}

void ParticleUnit::OnEnabled() {
    if (manualCtrl)
        Stop();
    else
        Play(nullptr);
    auto& list = List();
    std::erase_if(list, [](const auto& ref) { return ref.Get() == nullptr; });
    // Keeps a unit from being listed twice when it is enabled again.
    if (std::ranges::none_of(list, [this](const auto& ref) { return ref.Get() == this; }))
        list.emplace_back(this);
}

void ParticleUnit::OnDisabled() {
    Stop();
    auto& list = List();
    std::erase_if(list, [this](const auto& ref) { return ref.Get() == nullptr || ref.Get() == this; });
}

void ParticleUnit::OnFrame() {
    // The callback runs once, when the effect has played out.
    if (CallBack && !IsPlaying()) {
        // The callback is moved out and the field cleared before the call, so that the callback
        // can start this effect again with a new callback without losing it. Stopping the effect
        // also leads here, since only the end of playing is tested.
        std::function<void()> call = std::move(CallBack);
        CallBack = nullptr;
        call();
    }
}

} // namespace Zarn
