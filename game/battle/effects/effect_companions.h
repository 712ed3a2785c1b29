#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"

#include <string>

namespace engine {
class SpriteSheetAnimation;
} // namespace engine

namespace Zarn {

/// Plays the particle system on the same object from its start whenever the object starts, so a
/// pooled effect shows afresh each time it is taken.
class ParticleReplayControl : public engine::Component {
protected:
    void OnFirstFrame() override;
    void OnEnabled() override;
};

/// Gives the renderer on the same object the unlit, see-through material effects draw with
/// (added light for flashes, blended for vapour), unless it has one of its own.
class UnlitLook : public engine::Component {
public:
    bool additive = false;
    /// For a line strip: clear along both long edges and towards its far end, so that a vapour
    /// trail reads as a thin wisp even where it passes close to the camera, not as a flat band.
    bool vapour = false;

protected:
    void OnObjectCreated() override;
};

/// Destroys its object a while after it starts: a bolt of lightning, a flash.
class TimedDestroy : public engine::Component {
public:
    float seconds = 1.0f;

protected:
    void OnEnabled() override;
};

/// Starts and stops the sprite-sheet animation on the same object: the fireball of an explosion
/// plays when the explosion does and is hidden when it ends.
class SpriteAnimationControl : public engine::Component {
public:
    void Play() { PlayAnim(true); }
    void Stop() { PlayAnim(false); }
    void PlayAnim(bool play);
    /// The names of the object and its ancestors, root first, joined by "/"; empty for none.
    static std::string GetHirarchyPath(const engine::Transform* trans);

    engine::Ref<engine::SpriteSheetAnimation> mAnimator;

protected:
    /// A pooled copy takes its own animation, not the template's.
    void OnObjectCreated() override;
};

/// Keeps an effect turned like the live battle camera, so a flat sprite always faces the viewer.
class BillboardRedHead : public engine::Component {
protected:
    void OnLateFrame() override;
};

/// Copies the master's world rotation onto the client every frame: the plane's model follows the
/// flight's master node.
class SyncRatation : public engine::Component {
public:
    engine::Ref<engine::Transform> master;
    engine::Ref<engine::Transform> client;

protected:
    void OnFrame() override;
};

} // namespace Zarn
