/*
 * Watches whether a pop-up lies over the button's page and swaps the button's colours to match. On
 * every late frame Covered() asks PopBackdrop::Top() for the topmost backdrop, and the answer
 * leads to Cover() or, once, to Uncover(). The three saved colours count only while _covered is
 * set: Cover() fills them, Restyle() replaces them and Uncover() paints them back.
 */
#include "game/ui/look/main_action_cover.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "game/ui/look/cut_corners.h"
#include "game/ui/look/pop_backdrop.h"
#include "game/ui/pages/abstract_page.h"

namespace Zarn {

bool MainActionCover::Covered() const {
    const PopBackdrop* top = PopBackdrop::Top();
    if (top == nullptr)
        return false;
    // The pop-up's page holds the backdrop; a button inside that page, or in one of its tabs,
    // stands on the topmost pop-up and keeps its colours.
    const auto* page = top->GetGameObject().GetComponentInParent<ZarnGUI::AbstractPage>();
    // A backdrop outside any AbstractPage is judged by its own transform instead.
    const engine::Transform& above = page != nullptr ? page->GetTransform() : top->GetTransform();
    return !GetTransform().IsChildOf(above);
}

void MainActionCover::OnLateFrame() {
    if (Covered())
        Cover();
    else if (_covered)
        Uncover();
}

void MainActionCover::OnDisabled() {
    if (_covered)
        Uncover();
}

// Runs again on every covered late frame, so each part is saved and repainted only on the first
// pass or when its colour is no longer the neutral one.
void MainActionCover::Cover() {
    auto* graphic = GetComponent<engine::Graphic>();
    auto* corners = GetComponent<CutCorners>();
    auto* label = GetGameObject().GetComponentInChildren<engine::Text>(true);
    // Colours given while covered (a binding's new state) are the ones to come back to.
    if (graphic != nullptr && (!_covered || !(graphic->GetColor() == CoveredColor))) {
        _color = graphic->GetColor();
        graphic->SetColor(CoveredColor);
    }
    if (corners != nullptr && (!_covered || !(corners->lineColor == CoveredLine))) {
        _line = corners->lineColor;
        corners->lineColor = CoveredLine;
        // The line colour is a plain field of another component, so the graphic must be told to
        // rebuild before the new line shows.
        if (graphic != nullptr)
            graphic->SetVerticesDirty();
    }
    if (label != nullptr && (!_covered || !(label->GetColor() == CoveredText))) {
        _text = label->GetColor();
        label->SetColor(CoveredText);
    }
    // Set last: the checks above need the old value to save all parts on the first pass, even one
    // that already has the neutral colour.
    _covered = true;
}

void MainActionCover::Restyle(engine::Color color, engine::Color line, engine::Color text) {
    // Nothing is painted here, since Cover() would take a neutral colour found on the button for
    // its own and not save it.
    if (_covered) {
        _color = color;
        _line = line;
        _text = text;
        return;
    }
    auto* graphic = GetComponent<engine::Graphic>();
    if (graphic != nullptr)
        graphic->SetColor(color);
    if (auto* corners = GetComponent<CutCorners>()) {
        corners->lineColor = line;
        if (graphic != nullptr)
            graphic->SetVerticesDirty();
    }
    if (auto* label = GetGameObject().GetComponentInChildren<engine::Text>(true))
        label->SetColor(text);
}

void MainActionCover::Uncover() {
    _covered = false;
    auto* graphic = GetComponent<engine::Graphic>();
    if (graphic != nullptr)
        graphic->SetColor(_color);
    if (auto* corners = GetComponent<CutCorners>()) {
        corners->lineColor = _line;
        if (graphic != nullptr)
            graphic->SetVerticesDirty();
    }
    if (auto* label = GetGameObject().GetComponentInChildren<engine::Text>(true))
        label->SetColor(_text);
}

} // namespace Zarn
