#pragma once

#include <cstdint>

namespace Zarn {

/// The id every mark widget carries; a main-page button, a tab or a list item. The member names
/// are stored as the keys of the per-player records, so they never change.
enum class ConstMark : std::int32_t {
    None = 0,
    Rank = 101,
    Store = 102,
    Social = 103,
    Fight = 104,
    OA = 105,
    TaskAndAchievement = 106,
    Alteration = 107,
    Map = 108,
    PersonProfile = 109,
    PlaneCategory = 110,
    BattleChest = 111,
    WorldMap = 112,
    Pilot = 113,
    FirstCharge = 114,
    SignIn = 115,
    GameLevel = 116,
    Blueprint = 117,
    Equip = 118,
    Tech = 119,
    CreateEquip = 120,
    InstallEquip = 121,
    DailyTask = 122,
    Achievement = 123,
    PilotSumBox = 124,
    PilotLeftTab = 125,
    PilotTopTab = 126,
    TeamPage = 127,
    FriendPage = 128,
    FriendTab = 129,
    FriendApplyTab = 130,
    FriendApplyItem = 131,
    FriendChatTab = 132,
    FriendChatItem = 133,
    GiftTab = 134,
    SeniorTab = 135,
    TeamApply = 136,
    TerritoryRwd = 137,
    DailyOA = 138,
    Notice = 139,
    MapNewActivity = 140,
    Mail = 141,
    Mail_System = 142,
    Mail_Team = 143,
    Mail_BattleReport = 144,
    Store_Discount = 145,
    TerritoryUnlock = 146,
    JoinTerritory = 147,
    SeasonManual = 148,
    WorldPeriodDeclare = 149,
    WorldPeriodBattle = 150,
    FriendSendGold = 151,
    BpPropBtn = 152,
    EditAvatar = 153,
    Setting = 154,
    Setting_BindAccount = 155,
    ReturnTask = 156,
    Rank_MedalReward = 157,
    Setting_Custom = 158,
    CommonUserGuide = 159,
    Privacy = 160,
    Social_TeamGift = 161,
    Champions_HavRankReward = 162,
    Champions_HavStakeReward = 163,
    GameRecommend_HavWV6Reward = 164,
    GameRecommend_HavKQ3Reward = 165,
};

/// What a mark's handler reports: a plain wait, a gain ready to take, or the small numbered dot.
/// Every one is drawn as the same red badge.
enum class MarkStatus : std::uint8_t { Default = 8, Green = 16, Tiny = 32 };

/// The record keys of looks that belong to no single mark widget.
enum class CusMarkId : std::int32_t {
    FriendApply = 0,
    FestivalGift = 1,
    FestivalPush = 2,
    UsualPush = 3,
    NewPlayerGift = 4,
    DailyStoreGift = 5,
    CheckGroupPage = 6,
    CheckFriendPage = 7,
    CheckTeamPage = 8,
    PilotExchange = 9,
    MainBpProp = 10,
    SubBpProp = 11,
    NewSeasonManual = 12,
    SettingCustom = 13,
};

} // namespace Zarn
