/*
 * Splits the battlefield's players into own camp and others, pairs them by index into score rows
 * and keeps the score text in step with the mode's controller. OnCreate makes the rows, OnBringIn
 * refills them in league modes, OnFrame refreshes them and OnTapClose resets them. The room and
 * battlefield singletons are checked for existence before use, so without them the page shows no
 * players and leaves its score text alone.
 */
#include "game/battle/score/pop_page_score_page.h"

#include "game/battle/field/battlefield_mgr.h"
#include "game/battle/modes/game_ctl_score_challenge.h"
#include "game/battle/modes/game_mode.h"
#include "game/battle/net/game_room_mgr.h"
#include "game/battle/net/player_agent.h"
#include "game/battle/pvp/pvp_controller.h"
#include "game/battle/pvp/territory_controller.h"

#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>

namespace ZarnGUI {

namespace {

using Zarn::GameMode;

// The modes whose page carries no total score or stage.
bool ClearsTotals(GameMode mode) {
    switch (mode) {
    case GameMode::PVP_1v1:
    case GameMode::PVP_2v2:
    case GameMode::PVP_4v4:
    case GameMode::Territory:
    case GameMode::CLG_SC:
        return true;
    default:
        return false;
    }
}

bool IsChampions(GameMode mode) {
    return mode == GameMode::League_Qualifying || mode == GameMode::League_Group || mode == GameMode::League_Final;
}

// Without a room the mode is Null, which matches none of the mode checks here, so nothing is
// cleared and no score text is found.
GameMode RoomMode() {
    return Zarn::GameRoomMgr::Exist() ? Zarn::GameRoomMgr::Inst()->GetGameMode() : GameMode::Null;
}

} // namespace

// The lists hold plain pointers that own nothing and are gathered afresh on each call.
std::pair<std::vector<Zarn::PlayerAgent*>, std::vector<Zarn::PlayerAgent*>> PopPage_ScorePage::SplitPlayers() {
    std::pair<std::vector<Zarn::PlayerAgent*>, std::vector<Zarn::PlayerAgent*>> sides;
    if (!Zarn::BattlefieldMgr::Exist())
        return sides;
    // With no room the own camp is Null, so every player of a real camp lands in the second list.
    const Zarn::Camp mine = Zarn::GameRoomMgr::Exist() ? Zarn::GameRoomMgr::Inst()->MyCamp : Zarn::Camp::Null;
    for (const auto& unit : Zarn::BattlefieldMgr::Inst()->AllPlayers) {
        // The cast also drops empty references and units that are not players.
        auto* player = dynamic_cast<Zarn::PlayerAgent*>(unit.Get());
        if (player == nullptr)
            continue;
        (player->Camp == mine ? sides.first : sides.second).push_back(player);
    }
    return sides;
}

std::optional<std::string> PopPage_ScorePage::ModeScoreText(GameMode mode) {
    if (!Zarn::BattlefieldMgr::Exist())
        return std::nullopt;
    engine::Component* controller = Zarn::BattlefieldMgr::Inst()->GameController.Get();
    if (controller == nullptr)
        return std::nullopt;
    // League battles take their score from the same controller type as the PVP modes.
    const bool versus =
        mode == GameMode::PVP_1v1 || mode == GameMode::PVP_2v2 || mode == GameMode::PVP_4v4 || IsChampions(mode);
    if (versus) {
        if (const auto* pvp = dynamic_cast<const Zarn::PvpController*>(controller))
            return pvp->ScoreText;
    }
    if (mode == GameMode::CLG_SC) {
        if (const auto* challenge = dynamic_cast<const Zarn::GameCtl_ScoreChallenge*>(controller))
            return challenge->ScoreText;
    }
    if (mode == GameMode::Territory) {
        if (const auto* territory = dynamic_cast<const Zarn::TerritoryController*>(controller))
            return territory->ScoreText;
    }
    // Also reached when the controller is not of the type the mode calls for; OnFrame then keeps
    // the text it last set.
    return std::nullopt;
}

void PopPage_ScorePage::OnCreate() {
    if (ClearsTotals(RoomMode())) {
        _privateTotalScoreProperty.SetValue(std::string());
        _privateStageProperty.SetValue(std::string());
    }
    FillRows(true);
}

void PopPage_ScorePage::OnBringIn() {
    if (IsChampions(RoomMode()))
        FillRows(false);
}

// With `addRows` the longer side decides the count: three players against one give three rows, two
// of them with null on the right. Without it the row count stays as it is, so players beyond it
// are not shown.
void PopPage_ScorePage::FillRows(bool addRows) {
    const auto [left, right] = SplitPlayers();
    const std::size_t rows =
        addRows ? std::max(left.size(), right.size()) : static_cast<std::size_t>(_privateScores.Count());
    const GameMode mode = RoomMode();
    for (std::size_t i = 0; i < rows; ++i) {
        // The add branch relies on GetItem giving null past the end of the collection.
        std::shared_ptr<Zarn::ScoreItem> row = _privateScores.GetItem(static_cast<int>(i));
        if (!row) {
            row = std::make_shared<Zarn::ScoreItem>();
            _privateScores.Add(row);
        }
        row->Init(mode, i < left.size() ? left[i] : nullptr, i < right.size() ? right[i] : nullptr);
    }
    // An empty board is sized as if it had one row.
    FitPanel(std::max<std::size_t>(rows, 1));
}

void PopPage_ScorePage::FitPanel(std::size_t rows) {
    // The title, the score line, the heads and the bottom margin; then each row and the gap
    // between rows, as the template lays them out.
    constexpr float kChrome = 290.0f;
    constexpr float kRow = 96.0f;
    constexpr float kGap = 10.0f;
    engine::Transform* panel = GetTransform().Find("Frame/Panel");
    auto* rect = panel != nullptr ? panel->GetGameObject().GetComponent<engine::RectTransform>() : nullptr;
    if (rect == nullptr)
        return;
    const auto count = static_cast<float>(rows);
    engine::Vector2 size = rect->GetSizeDelta();
    // There is one gap fewer than rows: one row gives 290 + 96 = 386, four give 290 + 384 + 30 =
    // 704.
    size.y = kChrome + count * kRow + (count - 1.0f) * kGap;
    rect->SetSizeDelta(size);
}

void PopPage_ScorePage::OnFrame() {
    AbstractPage::OnFrame();
    if (std::optional<std::string> text = ModeScoreText(RoomMode()))
        _privateScoreProperty.SetValue(*text);
    for (int i = 0; i < _privateScores.Count(); ++i)
        _privateScores.GetItem(i)->RefreshScores();
}

void PopPage_ScorePage::OnTapClose() {
    // Rows are reset before the base class closes the page.
    for (int i = 0; i < _privateScores.Count(); ++i)
        _privateScores.GetItem(i)->ResetOnClose();
    AbstractPage::OnTapClose();
}

} // namespace ZarnGUI
