#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "game/tutorial/story/dialog_text.h"

#include <functional>
#include <string>

namespace engine {
class RawImage;
class Text;
class Transform;
} // namespace engine

namespace Zarn {

/// One side of a story dialog: the figure that slides in and out and the speech bubble above
/// it. The animations run in real time, so a story plays while the battle is paused; each one
/// runs its completion action once at its end.
class StoryDialogTweenCtl : public engine::Component {
public:
    static constexpr float kBringInSeconds = 0.2f;
    static constexpr float kPunchSeconds = 0.4f;
    static constexpr float kPunchDelay = 0.1f;
    static constexpr float kBringInCompleteSeconds = 0.5f;
    static constexpr float kShrinkSeconds = 0.1f;
    static constexpr float kBringOutSeconds = 0.1f;

    engine::Ref<engine::Transform> dialog;
    engine::Ref<engine::Transform> figureAnchor;
    engine::Ref<engine::RawImage> texture_role_View;
    /// The drawn stand-in for a figure that has no picture of its own.
    engine::Ref<engine::GameObject> glyph_View;
    engine::Ref<engine::Text> label_msg_View;
    /// The speaker's name over the line; empty for a figure the table names no one for.
    engine::Ref<engine::Text> label_name_View;
    engine::Vector3 figurePosFrom{400.0f, 400.0f, 0.0f};
    engine::Vector3 figurePosTo{-236.0f, 400.0f, 0.0f};
    float dialogBringInScaleTime = 0.4f;
    float dialogBringInFadeTime = 0.5f;

    bool IsActive() const;
    void Hide(bool isHide);
    void SetMsgTxt(const std::string& text);
    void SetFigureTexture(FigureTextureEnum figure, bool leftSide);
    void BringInFigure(std::function<void()> onComplete);
    void BringOutFigure(std::function<void()> onComplete);
    void ShowDialog(const std::string& text);
    void HideDialog(std::function<void()> onComplete);

    void OnBringInFigureComplete();
    void OnBringOutFigureComplete();
    void OnHideDialogComplete();

private:
    static void Run(std::function<void()>& handle);

    std::function<void()> onHideDialogCompleteHandle;
    std::function<void()> onBringInFigureCompleteHandle;
    std::function<void()> onBringOutFigureCompleteHandle;
};

} // namespace Zarn
