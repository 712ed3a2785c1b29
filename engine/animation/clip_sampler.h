#pragma once

#include "engine/animation/animation_clip.h"

#include <string>
#include <vector>

namespace engine {

class GameObject;
class Transform;

/// Gathers the values that one or more clips give their properties at a moment, weighted, and
/// writes the blend onto an object and its children. Parts that a clip names but the object
/// lacks are skipped.
class ClipSampler {
public:
    explicit ClipSampler(GameObject& root) : _root(&root) {}

    void Add(const AnimationClip& clip, float time, float weight);
    void Write();

private:
    struct Slot {
        const ClipCurve* curve = nullptr;
        float sum = 0.0f;
        float weight = 0.0f;
    };
    void WriteOne(const Slot& slot, float value);

    GameObject* _root;
    std::vector<Slot> _slots;
};

} // namespace engine
