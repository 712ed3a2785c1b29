#pragma once

#include "engine/math/rect.h"
#include "engine/scene/component.h"

namespace engine {

class SpriteRenderer;

/// Plays a sprite sheet on the sprite renderer of its object: the sprite's texture is a grid of
/// `tilesX` by `tilesY` frames, read along rows from the top left, and the renderer shows one of
/// them at a time, stepping at `framesPerSecond` of game time. A sheet that does not loop hides
/// its renderer once its last frame has had its time; a stopped sheet is hidden too, so a pooled
/// effect shows nothing until it is played again.
class SpriteSheetAnimation : public Component {
public:
    int tilesX = 4;
    int tilesY = 4;
    /// Frames used from the sheet; 0 uses every tile.
    int frameCount = 0;
    float framesPerSecond = 24.0f;
    bool loop = false;
    bool playOnEnable = false;

    void Play();
    void Stop();
    bool IsPlaying() const { return _playing; }
    /// The frame shown; -1 when nothing is.
    int Frame() const { return _frame; }
    int Frames() const;

    /// The frame shown `seconds` after the start: -1 once a sheet that does not loop has run
    /// through all `frames`.
    static int FrameAt(float seconds, float framesPerSecond, int frames, bool loop);
    /// Where a frame lies in the texture (0 to 1, v up), for a sheet read from the top left.
    static Rect TileRect(int frame, int tilesX, int tilesY);

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

private:
    void Show(int frame);

    bool _playing = false;
    double _startTime = 0.0;
    int _frame = -1;
};

} // namespace engine
