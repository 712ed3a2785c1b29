/*
 * Fills and updates one two-sided row of a score table through bound properties. Init has to run
 * first: it picks the counting rule and the picture from the mode, copies both players' details
 * into the properties, keeps references to the players and builds the badge icons. RefreshScores
 * can then run as often as needed, since it reads the figures through those references. The hit
 * point texts are computed in Init alone and stay unchanged until the next Init.
 */
#include "game/battle/hud/score_item.h"

#include "engine/text/rich_text.h"
#include "game/battle/modes/game_mode.h"
#include "game/battle/net/player_agent.h"
#include "game/battle/net/unit_property.h"
#include "game/battle/units/battlefield_units_mgr.h"
#include "game/battle/units/unit_action_base.h"
#include "game/battle/units/unit_manager.h"
#include "game/planes/progression/premium_type.h"
#include "game/ui/lookups/ui_data_utils.h"

#include <fmt/format.h>

#include <cmath>

namespace Zarn {

namespace {

bool IsChampions(GameMode mode) {
    return mode == GameMode::League_Qualifying || mode == GameMode::League_Group || mode == GameMode::League_Final;
}

// Kills count in the player-against-player modes and the territory mode; points elsewhere.
bool UsesKillCount(GameMode mode) {
    // Init stores the answer in _useKillCount. The league modes share the star picture with the
    // versus modes but are absent here, so a player with 3 kills and 250 points shows 250 in
    // League_Final and 3 in PVP_1v1.
    return mode == GameMode::PVP_1v1 || mode == GameMode::PVP_2v2 || mode == GameMode::PVP_4v4 ||
           mode == GameMode::Territory;
}

// The picture of the score column; none for a mode without one.
const char* ScoreSpriteOf(GameMode mode) {
    switch (mode) {
    case GameMode::PVP_1v1:
    case GameMode::PVP_2v2:
    case GameMode::PVP_4v4:
    case GameMode::League_Qualifying:
    case GameMode::League_Group:
    case GameMode::League_Final:
        return "Icon_Star2";
    case GameMode::CLG_SC:
        return "Icon_Integral_2";
    case GameMode::CLG_BB:
        return "Icon_Balloonbomb_2";
    case GameMode::CLG_SDW:
        return "Icon_Shoot_Down_Wingman2";
    default:
        // Territory lands here although it counts kills, so Init writes no picture for it.
        return nullptr;
    }
}

// The icons in order, reusing the collection's items and dropping the surplus.
template <typename T, typename IconOf>
std::int32_t FillIcons(const std::vector<T>* list, Collection<BuffItem>& items, IconOf iconOf) {
    if (list == nullptr) {
        items.Clear();
        return 0;
    }
    for (std::size_t i = 0; i < list->size(); ++i)
        UIBindingHelper::GetItem(static_cast<int>(i), items)->SetSprite(iconOf((*list)[i]));
    // Going from the back keeps the lower indexes valid: with 5 items and 3 icons, item 4 goes
    // first and then item 3. The index is signed, so an empty collection starts at -1 and the loop
    // ends at once.
    for (int i = items.Count() - 1; i >= static_cast<int>(list->size()); --i)
        items.Remove(i);
    return static_cast<std::int32_t>(list->size());
}

} // namespace

void ScoreItem::Init(GameMode gameMode, PlayerAgent* left, PlayerAgent* right) {
    _gameMode = gameMode;
    _useKillCount = UsesKillCount(gameMode);
    // A null pointer must not be turned into a string, so a mode without a picture leaves the
    // property as it was.
    if (const char* sprite = ScoreSpriteOf(gameMode))
        _privateScoreSpriteProperty.SetValue(sprite);
    const bool champions = IsChampions(gameMode);
    _privateIsChampionsModeProperty.SetValue(champions);

    // An absent side has this flag raised and its name, level and team left unwritten, so a reader
    // has to check the flag before using them.
    _privateNoLeftProperty.SetValue(left == nullptr);
    if (left != nullptr) {
        _privateLeftNameProperty.SetValue(engine::RichText::Plain(left->NickName()));
        _privatePlayerTag_LProperty.SetValue("#" + left->PlayerTag());
        _privateLeftTeamNameProperty.SetValue(engine::RichText::Plain(left->TeamName()));
        _privateLeftLevelProperty.SetValue(left->Level());
        _privateLeftTeamAvatarProperty.SetValue(left->TeamAvatar());
        if (champions)
            _privateLeftHpProperty.SetValue(HpPercent(*left));
    }
    _privateNoRightProperty.SetValue(right == nullptr);
    if (right != nullptr) {
        _privateRightNameProperty.SetValue(engine::RichText::Plain(right->NickName()));
        _privatePlayerTag_RProperty.SetValue("#" + right->PlayerTag());
        _privateRightLevelProperty.SetValue(right->Level());
        _privateRightTeamNameProperty.SetValue(engine::RichText::Plain(right->TeamName()));
        _privateRightTeamAvatarProperty.SetValue(right->TeamAvatar());
        if (champions)
            _privateRightHpProperty.SetValue(HpPercent(*right));
    }
    _leftPlayer = left;
    _rightPlayer = right;
    GenerateBuffIcons(left, true);
    GenerateBuffIcons(right, false);
}

// Kills or points follow the rule chosen in Init, while deaths come from DieCount either way. A
// side whose reference yields no player keeps the figures last written.
void ScoreItem::RefreshScores() {
    if (const PlayerAgent* left = _leftPlayer.Get()) {
        _privateLeftScoreProperty.SetValue(_useKillCount ? left->KillCount : left->Score);
        _privateLeftDeathProperty.SetValue(left->DieCount);
    }
    if (const PlayerAgent* right = _rightPlayer.Get()) {
        _privateRightScoreProperty.SetValue(_useKillCount ? right->KillCount : right->Score);
        _privateRightDeathProperty.SetValue(right->DieCount);
    }
}

void ScoreItem::OnTapName_L() {
    _privatePlayerTagVisible_LProperty.SetValue(!PlayerTagVisible_L());
}

void ScoreItem::OnTapName_R() {
    _privatePlayerTagVisible_RProperty.SetValue(!PlayerTagVisible_R());
}

// Resets flags and nothing else; names and icons stay until they are written again. The league
// flag comes back with the next Init, which derives it from the mode.
void ScoreItem::ResetOnClose() {
    _privatePlayerTagVisible_LProperty.SetValue(false);
    _privatePlayerTagVisible_RProperty.SetValue(false);
    _privateIsChampionsModeProperty.SetValue(false);
}

void ScoreItem::GenerateBuffIcons(PlayerAgent* player, bool isLeft) {
    if (player == nullptr)
        return;
    // The two setters take pointers, so the lists are held in locals that last through both calls.
    const std::vector<std::int32_t> premiums = player->Premium();
    const std::vector<std::string> equipments = player->StrengthenEquip();
    const std::int32_t premiumCount =
        SetPremiumIcons(&premiums, isLeft ? _privateLeftPrototypes : _privateRightPrototypes, isLeft);
    const std::int32_t equipCount =
        SetEquipIcons(&equipments, isLeft ? _privateLeftMysteries : _privateRightMysteries, isLeft);
    (isLeft ? _privateHasLeftPrototypesProperty : _privateHasRightPrototypesProperty).SetValue(premiumCount > 0);
    (isLeft ? _privateHasLeftMysteriesProperty : _privateHasRightMysteriesProperty).SetValue(equipCount > 0);
}

std::int32_t ScoreItem::SetPremiumIcons(const std::vector<std::int32_t>* premiums, Collection<BuffItem>& items,
                                        bool isLeft) {
    return FillIcons(premiums, items, [isLeft](std::int32_t type) {
        return UIDataUtils::GetBuffIconInBattle(static_cast<PremiumType>(type), isLeft);
    });
}

std::int32_t ScoreItem::SetEquipIcons(const std::vector<std::string>* equipments, Collection<BuffItem>& items,
                                      bool isLeft) {
    return FillIcons(equipments, items, [isLeft](const std::string& code) {
        return UIDataUtils::GetEquipmentBuffIconInBattle(code, isLeft);
    });
}

// The record's own hit points serve as the divisor until a unit property is found, so a player
// without a unit reads 100.0 % while any hit points remain. With 70 on the record and an original
// of 80 from the unit, the text is 87.5 %.
std::string ScoreItem::HpPercent(const PlayerAgent& player) {
    float originalHp = player.HP;
    if (BattlefieldUnitsMgr::Exist()) {
        const UnitManager* unit = BattlefieldUnitsMgr::Inst()->GetUnitManager(player.Unit::HashCode);
        const UnitActionBase* action = unit != nullptr ? unit->Action.Get() : nullptr;
        if (action != nullptr && action->UnitProperty)
            originalHp = action->UnitProperty->OriginalHP;
    }
    return FormatHpPercent(player.HP, originalHp);
}

// The fraction is not clamped: 90 over 80 gives 112.5 %. Testing the divisor first keeps infinity
// and NaN from a division by zero out of the text.
std::string ScoreItem::FormatHpPercent(float hp, float originalHp) {
    // A dead player without a unit has a record of 0 hit points: 0 over 0 is shown as 0.
    const float fraction = originalHp != 0.0f ? hp / originalHp : 0.0f;
    return fmt::format("{:.1f} %", fraction * 100.0f);
}

} // namespace Zarn
