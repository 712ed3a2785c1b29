/*
 * Shows short messages on a fixed set of text lines, with the state of line i held at index i of
 * several parallel arrays. Construct sizes those arrays and hides the lines, so it has to run
 * before a message is posted. PopMsg shifts the entries down and fills entry 0; OnFrame then works
 * out each active line's alpha from its age and writes the colour to the text.
 */
#include "game/ui/pages/tip_msg_mgr.h"

#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "engine/base/ordered_dict.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/ui/text.h"

#include <algorithm>

namespace ZarnGUI {

namespace {

// A zero fade is immediate.
constexpr float kInstantStep = 999999.0f;

// Missing options or a missing key give the fallback. A value held as another type throws instead
// of being converted, and PopTxtMsg turns that into a log line.
float ReadFloat(const engine::ValueDict* options, std::string_view key, float fallback) {
    const engine::Value* value = options != nullptr ? options->Find(key) : nullptr;
    if (value == nullptr)
        return fallback;
    if (!value->Is<float>())
        throw engine::InvalidCastError(std::string(key) + " is to be a float");
    return value->Get<float>();
}

} // namespace

// Alpha change per second: a fade of 0.1 s gives 10, so a frame of 0.02 s adds 0.2. Zero is caught
// first to avoid the division; PopMsg clamps negative fades to zero before they get here.
float TipMsgMgr::Step(float seconds) {
    return seconds == 0.0f ? kInstantStep : 1.0f / seconds;
}

void TipMsgMgr::PopTxtMsg(const std::string& text, const engine::ValueDict* options) {
    if (!Exist()) {
        engine::Log::Error("Need a TxtMsgPage instance in the scene!");
        return;
    }
    try {
        // PopMsg throws when there are no lines or an option has the wrong type. Callers of this
        // static entry get a log line instead, while direct callers of PopMsg have to expect the
        // exception.
        Inst()->PopMsg(text, options);
    } catch (const std::exception&) {
        engine::Log::Error("PopTxtMsg error check args!");
    }
}

void TipMsgMgr::PopMsg(const std::string& text, const engine::ValueDict* options) {
    if (_totalCnt == 0)
        throw engine::InvalidOperationError("no message lines");
    _activeCnt = std::min(_totalCnt, _activeCnt + 1);
    for (int i = _totalCnt - 2; i >= 0; --i) {
        const auto from = static_cast<std::size_t>(i);
        const std::size_t to = from + 1;
        _txt[to] = _txt[from];
        _txtTime[to] = _txtTime[from];
        _txtAlpha[to] = _txtAlpha[from];
        _fadein[to] = _fadein[from];
        _fadeout[to] = _fadeout[from];
        _sustain[to] = _sustain[from];
        _fadeinStep[to] = _fadeinStep[from];
        _fadeoutStep[to] = _fadeoutStep[from];
        _color[to] = _color[from];
    }
    _txt[0] = text;
    _txtTime[0] = engine::Time::RealTimeSinceStartup();
    _txtAlpha[0] = 0.0f;
    _fadein[0] = std::max(ReadFloat(options, "fadein", Fadein), 0.0f);
    _fadeout[0] = std::max(ReadFloat(options, "fadeout", Fadeout), 0.0f);
    _sustain[0] = ReadFloat(options, "sustain", Sustain);
    engine::Color color = _lineColor;
    if (const engine::Value* given = options != nullptr ? options->Find("color") : nullptr) {
        if (!given->Is<engine::Color>())
            throw engine::InvalidCastError("color is to be a colour");
        color = given->Get<engine::Color>();
    }
    // The given colour's own alpha is dropped, since OnFrame replaces it with the fade's alpha.
    color.a = 0.0f;
    _color[0] = color;
    _fadeinStep[0] = Step(_fadein[0]);
    _fadeoutStep[0] = Step(_fadeout[0]);
    // The text components stay in place while the messages move, so every active line gets its
    // text again. Colours are left to OnFrame.
    for (int i = 0; i < _activeCnt; ++i) {
        SetMsgText(i, _txt[static_cast<std::size_t>(i)]);
        SetMsgActive(i, true);
    }
}

int TipMsgMgr::GetMsgCount() const {
    return static_cast<int>(TextArr.size());
}

// Also false for an entry whose reference is empty, so the setters below skip such lines and
// indices out of range.
bool TipMsgMgr::HasLine(int index) const {
    return index >= 0 && index < GetMsgCount() && TextArr[static_cast<std::size_t>(index)];
}

void TipMsgMgr::SetMsgText(int index, const std::string& text) {
    if (HasLine(index))
        TextArr[static_cast<std::size_t>(index)]->SetText(text);
}

void TipMsgMgr::SetMsgColor(int index, engine::Color color) {
    if (HasLine(index))
        TextArr[static_cast<std::size_t>(index)]->SetColor(color);
}

void TipMsgMgr::SetMsgActive(int index, bool active) {
    if (HasLine(index))
        TextArr[static_cast<std::size_t>(index)]->GetGameObject().SetActive(active);
}

void TipMsgMgr::Construct() {
    // A template that names no lines gives its children's texts, top first.
    if (TextArr.empty()) {
        engine::Transform& self = GetTransform();
        for (std::size_t i = 0; i < self.ChildCount(); ++i)
            if (auto* line = self.GetChild(i).GetGameObject().GetComponent<engine::Text>())
                TextArr.emplace_back(*line);
    }
    // The line count is fixed here. PopMsg shifts by _totalCnt, so a line added to TextArr later
    // has no state and takes no message.
    _totalCnt = GetMsgCount();
    const auto count = static_cast<std::size_t>(_totalCnt);
    _txt.assign(count, {});
    _txtTime.assign(count, 0.0);
    _txtAlpha.assign(count, 0.0f);
    _fadein.assign(count, Fadein);
    _fadeout.assign(count, Fadeout);
    _sustain.assign(count, Sustain);
    _fadeinStep.assign(count, Step(Fadein));
    _fadeoutStep.assign(count, Step(Fadeout));
    // A message of no colour of its own takes the colour the template gives the first line.
    _lineColor = HasLine(0) ? TextArr.front()->GetColor() : DefaultColor;
    engine::Color hidden = _lineColor;
    hidden.a = 0.0f;
    _color.assign(count, hidden);
    for (int i = 0; i < _totalCnt; ++i) {
        SetMsgColor(i, hidden);
        SetMsgActive(i, false);
    }
    _activeCnt = 0;
}

void TipMsgMgr::Release() {}

void TipMsgMgr::OnFrame() {
    const double now = engine::Time::RealTimeSinceStartup();
    const float frame = engine::Time::UnscaledDeltaTime();
    // Copied because the loop lowers _activeCnt: with two lines ending in the same frame, testing
    // the live count would stop before the second.
    const int active = _activeCnt;
    for (int i = 0; i < active; ++i) {
        const auto line = static_cast<std::size_t>(i);
        const double elapsed = now - _txtTime[line];
        float& alpha = _txtAlpha[line];
        // With the default times a message fades in until 0.1 s, stays full until 5.6 s and is
        // gone after 7.1 s. A zero fade-in never enters this branch and starts at full alpha.
        if (elapsed < _fadein[line]) {
            alpha += frame * _fadeinStep[line];
        } else if (elapsed < _fadein[line] + _sustain[line]) {
            // Set outright, because the summed frame steps rarely land on exactly 1.
            alpha = 1.0f;
        } else {
            alpha -= frame * _fadeoutStep[line];
            if (elapsed > _fadein[line] + _sustain[line] + _fadeout[line]) {
                // The last subtraction can go below zero, so alpha is put back to 0 as the line is
                // switched off.
                alpha = 0.0f;
                SetMsgActive(i, false);
                --_activeCnt;
            }
        }
        _color[line].a = alpha;
        SetMsgColor(i, _color[line]);
    }
}

} // namespace ZarnGUI
