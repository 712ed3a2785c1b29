#pragma once

#include "engine/base/value.h"
#include "engine/math/vector.h"
#include "engine/scene/ref.h"
#include "engine/ui/text.h"
#include "game/core/base/component_singleton.h"

#include <string>
#include <vector>

namespace ZarnGUI {

/// A fixed stack of message lines placed in a scene (the battle screen warns with it). The newest
/// message takes the first line and pushes the others down; each fades in, stays and fades out
/// on its own timing, in real time, so messages keep fading while the game is paused.
class TipMsgMgr : public Zarn::ComponentSingleton<TipMsgMgr> {
public:
    static constexpr float Fadein = 0.1f;
    static constexpr float Fadeout = 1.5f;
    static constexpr float Sustain = 5.5f;
    /// The colour of a message that names none, when the template's lines give no colour.
    static inline engine::Color DefaultColor = engine::Color::Red();

    /// The lines, newest first; set on the scene object, or else the texts of its children.
    std::vector<engine::Ref<engine::Text>> TextArr;

    /// Posts on the scene's instance; options "fadein", "fadeout", "sustain" (floats), "color".
    static void PopTxtMsg(const std::string& text, const engine::ValueDict* options = nullptr);
    void PopMsg(const std::string& text, const engine::ValueDict* options = nullptr);
    int GetMsgCount() const;
    void SetMsgText(int index, const std::string& text);
    void SetMsgColor(int index, engine::Color color);
    void SetMsgActive(int index, bool active);
    int ActiveCount() const { return _activeCnt; }

protected:
    void Construct() override;
    void Release() override;
    void OnFrame() override;

private:
    bool HasLine(int index) const;
    static float Step(float seconds);

    int _activeCnt = 0;
    std::vector<engine::Color> _color;
    std::vector<float> _fadein;
    std::vector<float> _fadeinStep;
    std::vector<float> _fadeout;
    std::vector<float> _fadeoutStep;
    std::vector<float> _sustain;
    int _totalCnt = 0;
    std::vector<std::string> _txt;
    std::vector<float> _txtAlpha;
    std::vector<double> _txtTime;
    engine::Color _lineColor = DefaultColor;
};

} // namespace ZarnGUI
