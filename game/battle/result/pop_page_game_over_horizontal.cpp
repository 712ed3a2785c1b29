#include "game/battle/result/pop_page_game_over_horizontal.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"
#include "game/battle/result/bound_item.h"
#include "game/battle/result/fight_status_data_mgr.h"
#include "game/core/text/number_text.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"

#include <algorithm>
#include <string>

namespace ZarnGUI {

namespace {

constexpr engine::Color kVipGreen{0.0f, 1.0f, 0.0f, 1.0f};

std::string Plus(std::int32_t amount) {
    return "+" + Zarn::NumberText::Count(amount);
}

engine::RectTransform* RectOf(engine::Transform* parent, const char* name) {
    engine::Transform* child = parent != nullptr ? parent->Find(name) : nullptr;
    return child != nullptr ? child->GetGameObject().GetComponent<engine::RectTransform>() : nullptr;
}

// The kills' gold is named after what was shot down where a mode's targets are no planes.
const char* KillGoldKey(Zarn::GameMode mode) {
    switch (mode) {
    case Zarn::GameMode::Map_Sweep:
        return "KillBalloons";
    case Zarn::GameMode::Map_AirRaid:
        return "KillGroundTargets";
    default:
        return "Kill";
    }
}

// How far under the body's top a row hanging from it ends.
float BottomOf(const engine::RectTransform& row) {
    return -row.GetAnchoredPosition().y + row.GetSizeDelta().y;
}

} // namespace

bool PopPage_GameOverHorizontal::CanShowFailHelp() const {
    return Zarn::FightStatusDataMgr::GameResult() == Zarn::GameResult::Lose &&
           Zarn::FightStatusDataMgr::ActMode() == Zarn::ActMode::None;
}

void PopPage_GameOverHorizontal::OnRefresh() {
    PopPage_GameOverPage::OnRefresh();
    if (!IsBattleOver())
        return;
    FillBounds();
}

void PopPage_GameOverHorizontal::ShowAwardedChest() {
    if (!IsBattleOver() || Zarn::FightStatusDataMgr::RewardChestId() == 0)
        return;
    FillBounds();
    // The chest comes first in the row. A reveal still waiting for the answer shows it first;
    // after that it is revealed on its own, and what was revealed before stays as it was.
    if (RevealStarted())
        RevealLate(0);
}

void PopPage_GameOverHorizontal::FillBounds() {
    using Data = Zarn::FightStatusDataMgr;
    int index = 0;
    auto add = [this, &index](const std::string& resId, const std::string& icon, const std::string& amount) {
        const auto item = Zarn::UIBindingHelper::GetItem(index++, Bounds());
        item->resId = resId;
        item->SetIconName(icon);
        item->SetRewardNum(amount);
        // Every tile says what it is; gold says what it was paid for instead.
        item->SetTopText(BoundItem::Explanation(resId).first);
        item->SetRewardNumColor(engine::Color::White());
        return item;
    };
    // A chest is one, named under it; with every slot taken the tile says so in the name's place.
    if (Data::RewardChestId() < 0) {
        add(std::string(), "RW_Icon_NOChest", std::string())->SetTopText(Zarn::LanguageManager::GetValue("ChestFull"));
    } else if (Data::RewardChestId() > 0) {
        const std::int32_t chest = Zarn::LocalizeUtils::GetRealChestId(Data::RewardChestId());
        const auto item =
            add("chest_" + std::to_string(chest), Zarn::UIDataUtils::GetChestIcon(Data::RewardChestId()), Plus(1));
        item->SetTopText(Zarn::LanguageManager::GetValue("ChestName_" + std::to_string(chest)));
        item->boxLevel = Data::BoxLevel();
    }
    if (Data::RewardMedal() != 0)
        add("medal", "RW_Medal",
            Data::RewardMedal() >= 1 ? Plus(Data::RewardMedal()) : std::to_string(Data::RewardMedal()));
    const engine::Color goldColor = Data::VipGold() >= 1 ? kVipGreen : engine::Color::White();
    // The battle's own share of the gold is a win bonus only for a battle won; a lost one pays it
    // for the battle flown.
    const std::string shareKey = Data::GameResult() == Zarn::GameResult::Win ? "WinBonus" : "BattlePay";
    if (Data::VictoryGold() > 0) {
        const auto item = add("gold", "RW_Icon_Gold", Plus(Data::VictoryGold()));
        item->SetTopText(Zarn::LanguageManager::GetValue(shareKey));
        item->SetRewardNumColor(goldColor);
    } else if (Data::VictoryGold() == -1) {
        const auto item = add("gold", "RW_Icon_Gold", Zarn::LanguageManager::GetValue("DailyRewardLimit"));
        item->SetTopText(Zarn::LanguageManager::GetValue(shareKey));
    }
    const std::int32_t killGold = Data::RewardGold() - std::max(Data::VictoryGold(), 0);
    if (killGold > 0) {
        const auto item = add("gold", "RW_Icon_Gold", Plus(killGold));
        item->SetTopText(Zarn::LanguageManager::GetValue(KillGoldKey(Data::GameMode())));
        item->SetRewardNumColor(goldColor);
    }
    if (Data::TeamChestContributeScore() > 0)
        add("chestStarT", "RW_Icon_Star", Plus(Data::TeamChestContributeScore()));
    if (Data::RewardMoneyT() > 0)
        add("moneyT", "RW_LegionCash", Plus(Data::RewardMoneyT()));
    if (Data::RewardExp() > 0)
        add("exp", "RW_Icon_xp", Plus(Data::RewardExp()));
    if (Data::ChampionsLeagueScore() > 0)
        add("championsLeagueScore", "RW_Icon_ChampionsCupIconPoints", Plus(Data::ChampionsLeagueScore()));
    for (int i = Bounds().Count() - 1; i >= index; --i)
        Bounds().Remove(i);
    BoundsTipProperty().SetValue(index == 0 ? Zarn::LanguageManager::GetValue("GetNoVictoryBonus") : std::string());
}

void PopPage_GameOverHorizontal::LowerRows(float by) {
    engine::Transform* body = GetTransform().Find("Frame/Panel/Body");
    const std::array<engine::RectTransform*, 3> rows{RectOf(body, "Bounds"), RectOf(body, "BoundsTip"),
                                                     RectOf(body, "FailHelp")};
    if (std::find(rows.begin(), rows.end(), nullptr) != rows.end())
        return;
    if (!_rowTops)
        _rowTops = std::array<float, 3>{rows[0]->GetAnchoredPosition().y, rows[1]->GetAnchoredPosition().y,
                                        rows[2]->GetAnchoredPosition().y};
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i]->SetAnchoredPosition({rows[i]->GetAnchoredPosition().x, (*_rowTops)[i] - by});
}

std::optional<float> PopPage_GameOverHorizontal::FitFrameUnderRows(float gap) {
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
        return std::nullopt;
    float last = std::max(BottomOf(*bounds), BottomOf(*tip));
    if (ShowHelp())
        last = std::max(last, BottomOf(*help));
    const float buttonHeight = button->GetSizeDelta().y;
    const float buttonTop = last + gap;
    const float bodyHeight = buttonTop + buttonHeight;
    // The body stretches with the frame, keeping its margins under the title bar and above the
    // frame's bottom edge.
    const float frameMargin = panelRect->GetRect().height - bodyRect->GetRect().height;
    panelRect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, bodyHeight + frameMargin);
    // The button counts from the body's middle.
    const float buttonY = bodyHeight / 2.0f - buttonTop - buttonHeight / 2.0f;
    button->SetAnchoredPosition({button->GetAnchoredPosition().x, buttonY});
    return buttonY;
}

} // namespace ZarnGUI
