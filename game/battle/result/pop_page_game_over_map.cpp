#include "game/battle/result/pop_page_game_over_map.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"
#include "game/battle/net/game_room_mgr.h"
#include "game/battle/result/fight_status_data_mgr.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"

#include <fmt/format.h>

#include <algorithm>

namespace ZarnGUI {

namespace {

engine::RectTransform* RectOf(engine::Transform* parent, const char* name) {
    engine::Transform* child = parent != nullptr ? parent->Find(name) : nullptr;
    return child != nullptr ? child->GetGameObject().GetComponent<engine::RectTransform>() : nullptr;
}

// How far under the body's top a row hanging from it ends.
float BottomOf(const engine::RectTransform& row) {
    return -row.GetAnchoredPosition().y + row.GetSizeDelta().y;
}

} // namespace

void PopPage_GameOverMap::FitFrame() {
    engine::Transform* panel = GetTransform().Find("Frame/Panel");
    engine::Transform* body = panel != nullptr ? panel->Find("Body") : nullptr;
    auto* panelRect = panel != nullptr ? panel->GetGameObject().GetComponent<engine::RectTransform>() : nullptr;
    auto* bodyRect = body != nullptr ? body->GetGameObject().GetComponent<engine::RectTransform>() : nullptr;
    engine::RectTransform* bounds = RectOf(body, "Bounds");
    engine::RectTransform* tip = RectOf(body, "BoundsTip");
    engine::RectTransform* help = RectOf(body, "FailHelp");
    engine::RectTransform* button = RectOf(body, "MainButton");
    if (panelRect == nullptr || bodyRect == nullptr || bounds == nullptr || tip == nullptr || help == nullptr ||
        button == nullptr)
        return;
    float last = std::max(BottomOf(*bounds), BottomOf(*tip));
    if (ShowHelp())
        last = std::max(last, BottomOf(*help));
    const float buttonHeight = button->GetSizeDelta().y;
    const float buttonTop = last + kButtonGap;
    const float bodyHeight = buttonTop + buttonHeight;
    // The body stretches with the frame, keeping its margins under the title bar and above the
    // frame's bottom edge.
    const float frameMargin = panelRect->GetRect().height - bodyRect->GetRect().height;
    panelRect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, bodyHeight + frameMargin);
    // The button counts from the body's middle.
    button->SetAnchoredPosition({button->GetAnchoredPosition().x, bodyHeight / 2.0f - buttonTop - buttonHeight / 2.0f});
}

void PopPage_GameOverMap::OnRefresh() {
    PopPage_GameOverHorizontal::OnRefresh();
    if (!IsBattleOver())
        return;
    using Data = Zarn::FightStatusDataMgr;
    const Zarn::GameMode mode = Data::GameMode();
    if (mode == Zarn::GameMode::Map_Boss) {
        const std::int32_t mission = Zarn::GameRoomMgr::Exist() ? Zarn::GameRoomMgr::Inst()->MissionID() : 0;
        SubTitleProperty().SetValue(Zarn::LocalizeUtils::GetBossName(mission));
    } else {
        SubTitleProperty().SetValue(Zarn::LocalizeUtils::GetGameModeName(mode));
    }
    if (mode == Zarn::GameMode::Map_Duel)
        ScoreProperty().SetValue(fmt::format("{}:{}", Data::TeammateScore(), Data::OpponentScore()));
    if (Bounds().Count() == 0)
        BoundsTipProperty().SetValue(Zarn::LanguageManager::GetValue("GetNoVictoryBonus"));
    FitFrame();
}

} // namespace ZarnGUI
