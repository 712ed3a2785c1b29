/*
 * Turns moments of play into named analytics events with readable Chinese keys and values. The
 * event methods choose the wording, often with the label helper, and pass it through the
 * custom-event methods or straight to `OnEvent`, where all of them end as one debug log line with
 * the parameters in JSON. `Consume`, `Reward` and the plane sale ask for the player's buckets,
 * while events sent through `Pair` do not. The interval methods compute those buckets from level,
 * diamonds, gold and season medals.
 */
#include "game/platform/analytics/game_analysis.h"

#include "engine/base/formatter.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/ordered_dict.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/planes/catalogue/plane_etc_info_cfg_data.h"
#include "game/planes/characters/plane_character_cfg_data.h"
#include "game/planes/characters/plane_character_profile.h"
#include "game/platform/analytics/ga_helper.h"
#include "game/season/medal_profile.h"
#include "game/season/season_manual_cfg_data.h"
#include "game/season/season_manual_profile.h"
#include "game/store/res_cost.h"
#include "game/store/res_helper.h"
#include "game/tutorial/tutorial_stage.h"

#include <algorithm>
#include <array>

namespace Zarn {

namespace {

// The bounds must stay in rising order, because `PointInterval` takes the first one that is not
// below the points. The last is the largest 32-bit integer, so every value finds a bound.
constexpr std::array<std::int32_t, 8> kPointList{0, 500, 1000, 2000, 3000, 5000, 8000, 2147483647};
constexpr std::int32_t kLevelStep = 5;
constexpr std::int32_t kResourceStep = 1000;

// Indexed by the numeric value of `TutorialStage`, so the order must match that enum; a name
// inserted in the middle would shift all the later labels.
constexpr const char* kStageNames[] = {
    "引导战场内操作", "修改名字", "获得新手奖励", "引导如何进入战场", "打开宝箱",       "蓝图升级",
    "升级科技",       "切换飞机", "飞行员学院",   "切换武器",         "飞行员学院提示", "特性",
    "地图刷新",       "钥匙开箱", "等级挑战赛",   "原型装备",         "战队解锁",       "好友解锁",
    "实验室",         "4 VS 4",   "组队解锁",     "争霸赛解锁",       "蓝图道具",       "赛季手册解锁",
};

// Sends an event with a single key and text value, without asking for the buckets.
void Pair(const std::string& eventName, const std::string& key, const std::string& value) {
    GameAnalysis::OnCustomEventWithKey(eventName, key, engine::Value(value), false);
}

} // namespace

void GameAnalysis::OnEvent(const std::string& eventName, const Params& parameters, bool needAppendExtraParams) {
    auto dict = std::make_shared<engine::ValueDict>();
    for (const auto& [key, value] : parameters)
        dict->Set(key, value);
    // The flag adds only the " +buckets" mark to the line; the bucket values are not worked out
    // here.
    engine::Log::Debug("analytics: " + eventName + " " + engine::Json::Write(engine::Value(dict)) +
                       (needAppendExtraParams ? " +buckets" : ""));
}

void GameAnalysis::OnCustomEventWithKey(const std::string& eventName, const std::string& key, const engine::Value& arg,
                                        bool needAppendExtraParams) {
    OnEvent(eventName, Params{{key, arg}}, needAppendExtraParams);
}

void GameAnalysis::OnCustomEventWithParam(const std::string& eventName, const Params& parameters,
                                          bool needAppendExtraParams) {
    OnEvent(eventName, parameters, needAppendExtraParams);
}

void GameAnalysis::OnCustomEvent(const std::string& eventName, const engine::Value& arg) {
    // The argument comes without a key of its own, so it goes under one fixed key, and the buckets
    // are asked for.
    OnCustomEventWithKey(eventName, "参数", arg, true);
}

// Writes the four buckets into the caller's map, replacing entries under the same keys. With no
// user profile the values count as zero, giving "0-5" for the level and "0-1000" for diamonds and
// gold.
void GameAnalysis::AppendExtraParams(Params& parameters) {
    const UserProfile* user = UserProfile::Exist() ? &UserProfile::Inst() : nullptr;
    parameters["等级区间"] = CalcInterval(user ? user->Level() : 0, kLevelStep);
    parameters["钻石区间"] = CalcInterval(user ? user->Diamond() : 0, kResourceStep);
    parameters["金币区间"] = CalcInterval(user ? user->Gold() : 0, kResourceStep);
    parameters["勋章区间"] = PointInterval(ProfileMgr::Get<MedalProfile>()->GetCurrentSeasonMedal());
}

std::string GameAnalysis::CalcInterval(std::int32_t value, std::int32_t step) {
    const std::int32_t n = value / step;
    // Buckets above the first start one past a multiple of the step, so neighbouring labels share
    // no bound. With a step of 5, a value of 7 gives n = 1 and "6-10", while 3 gives "0-5". The
    // step must not be zero.
    const std::int32_t lower = n * step + (n * step > 0 ? 1 : 0);
    return std::to_string(lower) + "-" + std::to_string((n + 1) * step);
}

std::string GameAnalysis::PointInterval(std::int32_t userPoint) {
    // Starts at 1 because the label also needs the bound before. The upper bound belongs to the
    // bucket: 500 gives "0-500" and 501 gives "500-1000".
    for (std::size_t i = 1; i < kPointList.size(); ++i) {
        if (kPointList[i] >= userPoint)
            return std::to_string(kPointList[i - 1]) + "-" + std::to_string(kPointList[i]);
    }
    return std::to_string(kPointList[kPointList.size() - 2]) + "-" + std::to_string(kPointList.back());
}

// Only -1 and 1 mean defeat and victory; any other value is reported as a draw.
std::string GameAnalysis::LocalGameResult(std::int32_t gameResult) {
    if (gameResult == -1)
        return "失败";
    if (gameResult == 1)
        return "胜利";
    return "平局";
}

std::string GameAnalysis::StageName(TutorialStage stage) {
    // The unsigned cast turns a negative stage into a huge index, so the single comparison below
    // rejects both ends with empty text.
    const auto index = static_cast<std::size_t>(stage);
    return index < std::size(kStageNames) ? kStageNames[index] : std::string{};
}

void GameAnalysis::Consume(const std::string& resId, std::int32_t amount, const std::string& detail) {
    // Zero and negative amounts are not spending and send nothing.
    if (amount < 1)
        return;
    static const std::map<CostCategory, std::string> kNames{
        {CostCategory::Gold, "消耗金币"},
        {CostCategory::Diamond, "消耗虚拟币钻石"},
        {CostCategory::Parts, "消耗零件"},
        {CostCategory::Chip, "消耗芯片"},
        {CostCategory::MysteriousMat, "消耗神秘材料"},
        {CostCategory::PrototypeModules, "消耗原型模块"},
    };
    const auto name = kNames.find(ResHelper::GetCostCategory(resId));
    OnEvent(name != kNames.end() ? name->second : std::string{}, Params{{"细节", detail}, {"数量", amount}}, true);
}

void GameAnalysis::Consume(const ResCost& cost, const std::string& detail) {
    Consume(cost.CostType, cost.CostValue, detail);
}

void GameAnalysis::Reward(const std::string& resId, std::int32_t amount, const std::string& detail) {
    if (amount < 1)
        return;
    std::string name;
    // A category without a case sends no event, because the default branch returns.
    switch (ResHelper::GetCostCategory(resId)) {
    case CostCategory::Gold:
        name = "奖励金币";
        break;
    case CostCategory::Diamond:
        name = "奖励钻石";
        break;
    case CostCategory::Parts:
        // The part's own label joins the event name, so each kind of part is a separate event;
        // spending puts all parts under one name.
        name = "奖励" + GAHelper::GetResName(resId);
        break;
    case CostCategory::Chip:
        name = "奖励芯片";
        break;
    case CostCategory::MysteriousMat:
        name = "奖励神秘材料";
        break;
    default:
        return;
    }
    OnEvent(name, Params{{"细节", detail}, {"数量", amount}}, true);
}

void GameAnalysis::Reward(const ResCost& cost, const std::string& detail) {
    Reward(cost.CostType, cost.CostValue, detail);
}

void GameAnalysis::GA_SellPlane(const std::string& planeCode) {
    // Planes on the push list and ordinary planes are counted under different event names.
    const bool pushed = CfgDataCollection::GetPlaneEtcInfoCfgData()->IsPushPlane(planeCode);
    OnCustomEvent(pushed ? "出售飞机-推送飞机" : "出售飞机-常规飞机", engine::Value(GAHelper::GetPlaneName(planeCode)));
}

void GameAnalysis::GA_TutorialStep(TutorialStage stage, const std::string& stateName) {
    // Stages count from zero but are reported from one, so the first gives "1_引导战场内操作". A stage
    // past the names keeps its number with nothing after the underscore.
    const std::string key = engine::Format("{0}_{1}", static_cast<std::int32_t>(stage) + 1, StageName(stage));
    Pair("新手教程", key, stateName);
}

void GameAnalysis::GA_CustomOperation(bool isControlPad) {
    Pair("自定义操控统计", "操控选择", isControlPad ? "虚拟摇杆" : "重力感应");
}

void GameAnalysis::GA_PilotAcademy_ReceiveBox(std::int32_t id) {
    static const std::map<std::int32_t, std::string> kBoxes{
        {1, "初学者宝箱"}, {2, "试飞员宝箱"}, {3, "引航员宝箱"}, {4, "飞行家宝箱"}};
    const auto box = kBoxes.find(id);
    // An id outside 1 to 4 is still reported, with an empty value.
    Pair("飞行员学院宝箱统计", "领取飞行员学院宝箱", box != kBoxes.end() ? box->second : std::string{});
}

void GameAnalysis::GA_PilotAcademy_Receive(std::int32_t combineId, std::int32_t kind, std::int32_t day) {
    static const std::map<std::int32_t, std::string> kKinds{{0, "关卡"}, {1, "任务"}, {3, "福利"}};
    // The kind follows the day in the key: day 3 with kind 1 gives "第3天任务". A kind outside the map
    // leaves the day alone.
    const auto name = kKinds.find(kind);
    Pair("飞行员学院奖励统计",
         "第" + std::to_string(day) + "天" + (name != kKinds.end() ? name->second : std::string{}),
         std::to_string(combineId));
}

void GameAnalysis::GA_PilotAcademy_Exchange(std::int32_t day) {
    Pair("飞行员学院兑换统计", "超值兑换", "第" + std::to_string(day) + "天");
}

void GameAnalysis::GA_SeasonManualReceive(std::int32_t level, std::int32_t flag) {
    // Any non-zero flag means the ace manual, zero the free one; the level goes into the value.
    Pair("领取赛季手册奖励", flag != 0 ? "领取王牌手册奖励" : "领取免费手册奖励", std::to_string(level) + "级奖励");
}

void GameAnalysis::GA_SeasonManualReceiveMail() {
    // Uses the same event name as a direct claim, so claims by mail are grouped with the others
    // and told apart by key.
    Pair("领取赛季手册奖励", "领取王牌宝藏奖励", "邮件领取王牌宝藏");
}

void GameAnalysis::GA_SeasonManualPlane(const std::string& planeCode, bool isBuy) {
    const std::shared_ptr<SeasonManualCfgData> seasons = CfgDataCollection::GetTextCfg<SeasonManualCfgData>();
    const std::int32_t recordSeason = ProfileMgr::Get<SeasonManualProfile>()->GetSeasonId();
    // The season running at server time comes first; the one in the player's record is used only
    // when none is running. If neither is found, nothing is sent.
    const SeasonManualCfgSeason* season = seasons->GetSeasonAtGivenTime(SeasonServerNow());
    if (season == nullptr)
        season = seasons->GetSeasonById(recordSeason);
    if (season == nullptr)
        return;
    // Only the season's theme planes are reported; any other plane ends the method without an
    // event.
    const auto at = std::find(season->planeList.begin(), season->planeList.end(), planeCode);
    if (at == season->planeList.end())
        return;
    // Positions are reported from one. Buying the second plane in the list with season 4 on record
    // gives "购买S4赛季主题战机2-" and the plane's name.
    const auto position = static_cast<std::int32_t>(at - season->planeList.begin()) + 1;
    const std::string value = engine::Format("{0}S{1}赛季主题战机{2}-{3}", isBuy ? "购买" : "体验", recordSeason,
                                             position, GAHelper::GetPlaneName(planeCode));
    Pair("体验和购买主题战机", isBuy ? "购买主题战机" : "体验主题战机", value);
}

void GameAnalysis::GA_SeasonManualBuyLevel(std::int32_t level) {
    Pair("购买手册等级", "购买等级", "购买" + std::to_string(level) + "级手册");
}

void GameAnalysis::GA_ChampionsLeague_Stake(std::int32_t stakeType, std::int32_t stakeGold) {
    constexpr std::int32_t kRoundStake = 1;
    constexpr std::int32_t kRankOneStake = 2;
    // Other stake types send nothing, so the key below has just two cases. A type 2 stake of 500
    // sends "冠军竞猜" twice, the second time with "500金币押注人数".
    if (stakeType != kRoundStake && stakeType != kRankOneStake)
        return;
    // One event counts the players who stake, the other those who stake that much gold.
    const std::string key = stakeType == kRankOneStake ? "冠军竞猜" : "胜场竞猜";
    Pair("冠军杯挑战赛", key, "竞猜参与人数");
    Pair("冠军杯挑战赛", key, std::to_string(stakeGold) + "金币押注人数");
}

void GameAnalysis::GA_PlaneCharacter(const std::string& planeCode, std::int32_t slotId, bool isUnlockSlot) {
    std::string value;
    // Slot 0 is the plane's exclusive trait and is tested first, so the unlock flag has no effect
    // on it.
    if (slotId == 0) {
        value = "激活专属特性-" + GAHelper::GetPlaneCharName(PlaneCharacterCfgData::GetPlaneExclusiveCharID(planeCode));
    } else if (isUnlockSlot) {
        value = "解锁附属特性槽" + std::to_string(slotId);
    } else {
        // The drawn trait is read from the profile, so the event names whatever the slot holds
        // there at this moment; with none, an empty id is looked up.
        const auto drawn = ProfileMgr::Get<PlaneCharacterProfile>()->GetPlaneNewSloatChar(planeCode, slotId);
        value = engine::Format("激活附属特性{0}-{1}", slotId,
                               GAHelper::GetPlaneCharName(drawn ? drawn->CharFullTypeId : std::string()));
    }
    Pair("飞机特性", GAHelper::GetPlaneName(planeCode), value);
}

void GameAnalysis::GA_PilotLeague_Bind() {
    Pair("新兵邀请", "绑定好友", "完成好友绑定");
}

// Tab 0 is the invitation list and any other tab the league list. The index counts from zero, so
// index 0 with amount 50 gives "第1个任务:50".
void GameAnalysis::GA_PilotLeague_ReceiveTask(std::int32_t tab, std::int32_t index, std::int32_t amount) {
    Pair("新兵邀请", tab == 0 ? "邀请任务" : "联赛任务",
         "第" + std::to_string(index + 1) + "个任务:" + std::to_string(amount));
}

} // namespace Zarn
