// The reports that exist only in a build with an analytics service (the switch `AnalyticsSdk`).
#ifdef AnalyticsSdk

#include "engine/base/date_time.h"
#include "game/battle/modes/game_mode.h"
#include "game/chests/reward_content_item.h"
#include "game/data/local/local_user_profile.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/planes/equipment/equipment_type.h"
#include "game/platform/analytics/ga_helper.h"
#include "game/platform/analytics/game_analysis.h"
#include "game/store/res_cost.h"
#include "game/store/res_helper.h"
#include "game/tutorial/tutorial_stage.h"

#include <map>

namespace Zarn {

namespace {

bool& Inited() {
    static bool inited = false;
    return inited;
}

const std::map<std::int32_t, std::string>& StateNameDic() {
    static const std::map<std::int32_t, std::string> labels = {
        {100, "1.杰西卡欢迎点继续"},
        {101, "2.取名提示点继续"},
        {102, "3.输入名字点确定"},
        {200, "1.飞机和奖励提示点确定"},
        {201, "2.获得新手奖励"},
        {300, "1.进入战斗对话"},
        {301, "2.点击地图按钮"},
        {302, "3.点击防卫关卡按钮"},
        {303, "4.点击攻击按钮"},
        {400, "1.完成后返回地图"},
        {402, "2.点击箱子"},
        {403, "3.点击“立即打开”按钮"},
        {501, "1.大地图点击“返回”按钮"},
        {502, "2.主界面点击“改造”按钮"},
        {503, "3.进入蓝图分页点击飞机蓝图"},
        {504, "4.蓝图升级弹框中点击“金币”按钮"},
        {601, "1.点击“研究所”按钮"},
        {602, "1.点击“研究所”按钮"},
        {603, "2.点击第一个科技图标"},
        {604, "3.升级科技框中点击“升级”按钮"},
        {606, "4.升级成功点击“X”按钮"},
        {607, "5.返回科技界面点击返回图标"},
        {701, "1.机库中点击右箭头切换飞机"},
        {703, "2.点击左箭头切回飞机"},
        {801, "1.点击飞行员学院按钮"},
        {802, "2.点击领取按钮"},
        {803, "3.点击关闭按钮"},
        {901, "1.点击导弹按钮"},
        {902, "2.点击机炮按钮"},
        {903, "3.点击导弹的激活按钮"},
        {904, "4.点击机炮分页按钮"},
        {905, "5.点击机炮的激活按钮"},
        {907, "6.点击返回按钮"},
        {1000, "1.飞行员学院引导对话"},
        {1001, "2.点击飞行员学院按钮"},
        {1101, "1.研究所点特性1图标"},
        {1700, "1.好友解锁"},
        {2000, "1.组队解锁"},
        {2100, "1.争霸赛解锁"},
        {1200, "1.地图刷新指引"},
        {1302, "1.首次获得非木质宝箱点击箱子"},
        {1303, "2. 战斗宝箱界面点击箱子"},
        {1304, "3.点击“立即打开”按钮"},
        {1400, "1.级别挑战赛解锁"},
        {1600, "1.战队解锁"},
        {1801, "1.8级点击“改造”按钮"},
        {1803, "2.点击普通引擎图标"},
        {1804, "3.制造装备框中点击普通齿轮按钮"},
        {1805, "4.点击“好的”按钮"},
        {1807, "5.点击“安装”按钮"},
        {1901, "1.点击4VS4图标"},
        {1500, "1.原型装备解锁"},
        {2200, "1.蓝图解锁对话"},
        {2201, "2.点击改造按钮"},
        {2203, "3.蓝图解锁对话"},
        {2204, "4.蓝图解锁对话"},
        {2205, "5.点击蓝图转换卡卡片"},
        {2300, "1.赛季手册解锁"},
    };
    return labels;
}

void Count(const std::string& name) {
    GameAnalysis::OnCustomEvent(name, engine::Value(1));
}

void Text(const std::string& name, const std::string& text) {
    GameAnalysis::OnCustomEvent(name, engine::Value(text));
}

} // namespace

void GameAnalysis::Init() {
    Inited() = true;
}

void GameAnalysis::OnRegister() {
    // No analytics service is linked into any build of this game, so none gives an account
    // profile, and registration stops at its first step.
}

std::string GameAnalysis::StepLabel(std::int32_t step) {
    const auto found = StateNameDic().find(step);
    return found != StateNameDic().end() ? found->second : std::string();
}

void GameAnalysis::GA_TutorialStep(std::int32_t step) {
    if (const std::string label = StepLabel(step); !label.empty())
        GA_TutorialStep(static_cast<TutorialStage>(step / 100), label);
}

void GameAnalysis::GA_ChangeName(const ResCost& cost) {
    Consume(cost, "付费改名");
    Count("付费改名");
}

void GameAnalysis::GA_PurchaseAvatar(const ResCost& cost, std::int32_t avatarId) {
    Consume(cost, "购买头像");
    Text("购买头像", "头像_" + std::to_string(avatarId));
}

void GameAnalysis::GA_PurchaseStoreChest(const ResCost& cost, std::int32_t chestId) {
    Consume(cost, GAHelper::GetChestName(chestId));
}

void GameAnalysis::GA_PurchaseRawMat(const ResCost& cost, const std::string& rawMatType) {
    Consume(cost, "购买原型模块_" + GAHelper::GetResName(rawMatType));
}

void GameAnalysis::GA_PurchaseBlueprint(const ResCost& cost, const std::string& planeCode) {
    Consume(cost, "购买蓝图_" + GAHelper::GetPlaneName(planeCode));
}

void GameAnalysis::GA_PurchaseWeapon(const ResCost& cost, const std::string& weaponCode) {
    const std::string name = GAHelper::GetWeaponName(weaponCode);
    Consume(cost, name);
    Text("购买武器", name);
}

void GameAnalysis::GA_OwnerPlane(const std::string& planeCode) {
    Text("各飞机拥有人数", GAHelper::GetPlaneName(planeCode));
}

void GameAnalysis::GA_UpgradeTeam(const ResCost& cost) {
    Consume(cost, "扩充战队");
    Count("扩充战队");
}

void GameAnalysis::GA_CreateTeam(const ResCost& cost) {
    Consume(cost, "创建战队");
    Count("创建战队");
}

void GameAnalysis::GA_GoldExchange(const ResCost& price, std::int32_t goldAmount, std::int32_t id) {
    const std::string name = GAHelper::GetExchangeGoldName(id);
    Consume(price, name);
    Reward("gold", goldAmount, "金币包购买_" + name);
}

void GameAnalysis::GA_UpgradePlane(const ResCost& cost, const std::string& planeCode, std::int32_t level) {
    const std::string detail = "升级飞机_" + GAHelper::GetPlaneName(planeCode) + "_" + std::to_string(level) + "级";
    Consume(cost, detail);
    Text("升级飞机", detail);
}

void GameAnalysis::Reward_FirstSharePlane(std::int32_t rewardDiamond) {
    Reward("diamond", rewardDiamond, "首次分享游戏");
}

void GameAnalysis::Reward_PlayerUpgrade(const ResCost& reward) {
    Reward(reward, "玩家升级奖励");
}

void GameAnalysis::Reward_RecieveStoreFreeGift(std::int32_t amount, const std::string&, const std::string& objectID) {
    if (objectID == "gold" || objectID == "diamond")
        Reward(objectID, amount, "商店免费礼物");
}

void GameAnalysis::Reward_RecieveRndBonusOnMap(const ResCost& reward) {
    Reward(reward, "地图小宝箱");
}

void GameAnalysis::Reward_RecieveDailyGift(const std::string& rewardType, std::int32_t rewardAmount) {
    Reward(rewardType, rewardAmount, "日常任务-每日礼物");
}

void GameAnalysis::Reward_CollectResource(const ResCost& reward) {
    Reward(reward, "资源基地收集");
}

void GameAnalysis::GA_ReceiveTeamSeasonReward(std::int32_t diamond) {
    Reward("diamond", diamond, "战队赛季奖励");
}

void GameAnalysis::RewardBluePrint(const std::string& planeCode, std::int32_t num, const std::string& rewardSource) {
    OnEvent("奖励蓝图",
            {{"来源", engine::Value(rewardSource)},
             {rewardSource, engine::Value(num)},
             {GAHelper::GetPlaneName(planeCode) + "_数量", engine::Value(num)}},
            true);
}

void GameAnalysis::RewardChestKey(std::int32_t amount, const std::string& rewardSource) {
    OnEvent("奖励宝箱钥匙", {{"来源", engine::Value(rewardSource)}, {rewardSource, engine::Value(amount)}}, true);
}

void GameAnalysis::GA_NewbieSignIn(std::int32_t activeDay) {
    Text("签到", "新手签到_" + std::to_string(activeDay));
}

void GameAnalysis::GA_DailySignIn(std::int32_t activeDay) {
    Text("签到", "日常签到_" + std::to_string(activeDay));
}

void GameAnalysis::GA_SharePlane() {
    Count("点击分享");
}

void GameAnalysis::GA_TapTutorial() {
    Count("点击教程");
}

void GameAnalysis::GA_TapVideoAd() {
    Count("点击免费视频广告");
}

void GameAnalysis::GA_TapPointWallAd() {
    Count("点击积分墙广告");
}

void GameAnalysis::GA_ImmediatelyOpenChestByKey() {
    Text("提前开启战斗宝箱", "用钥匙");
}

void GameAnalysis::GA_ImmediatelyOpenChestByDiamond() {
    Text("提前开启战斗宝箱", "用钻石");
}

void GameAnalysis::GA_DonationRequest(const std::string& planeCode) {
    Text("请求蓝图", GAHelper::GetPlaneName(planeCode));
}

void GameAnalysis::GA_UpdateLeague(std::int32_t league) {
    Text("进入联赛", GAHelper::GetMilitaryRank(league));
}

void GameAnalysis::GA_OpenChest(const std::string& chestType) {
    Text("打开宝箱", chestType);
}

void GameAnalysis::GA_AttackDrGhost() {
    const auto local = ProfileMgr::LocalUserProfile();
    const std::string today = engine::DateTime::Now().ToString("yyyy-MM-dd");
    if (local && local->AnalyticsRecord("GA_AttackDrGhost") != today) {
        local->SetAnalyticsRecord("GA_AttackDrGhost", today);
        OnCustomEventWithKey("游戏参与人数统计", "幽灵博士参与人数", engine::Value(1), false);
    }
    OnCustomEventWithKey("游戏参与人数统计", "幽灵博士参与次数", engine::Value(1), false);
}

void GameAnalysis::Reward_NewPlayerRegister() {
    const UserProfile& user = UserProfile::Inst();
    Reward("diamond", user.Diamond(), "新玩家注册");
    Reward("gold", user.Gold(), "新玩家注册");
}

void GameAnalysis::Reward_BattleFinish(std::int32_t rewardGold, std::int32_t gameMode, std::int32_t missionID) {
    if (rewardGold < 1)
        return;
    static const std::map<std::int32_t, std::string> details = {
        {1, "联机对战_1V1"},        {2, "联机对战_2V2"},      {3, "联机对战_4V4"},      {301, "地图小关卡_防卫"},
        {302, "地图小关卡_对决"},   {303, "地图小关卡_生存"}, {304, "地图小关卡_闪击"}, {306, "地图小关卡_清扫"},
        {307, "地图小关卡_无人机"}, {308, "地图小关卡_空袭"},
    };
    if (gameMode == 309) {
        Reward("gold", rewardGold, "BOSS_" + GAHelper::GetBossName(missionID));
        return;
    }
    if (const auto found = details.find(gameMode); found != details.end())
        Reward("gold", rewardGold, found->second);
}

void GameAnalysis::Reward_Contents(const std::vector<RewardContentItem>&, const std::string&) {
    // Walks the list without reporting, as the service's reports of contents are made item by item.
}

void GameAnalysis::Reward_Content(const RewardContentItem& chestContent, const std::string& rewardSource) {
    if ((chestContent.k1 == "R" && chestContent.k2 != "CKey") || chestContent.k1 == "LJ")
        Reward(chestContent.k2, chestContent.amount, rewardSource);
}

void GameAnalysis::Reward_BlueprintExchangeToGold(std::int32_t goldAmount, const RewardContentItem& item) {
    const std::string source = item.k1 == "LT" ? std::string("蓝图") : GAHelper::GetRewardItemName(item);
    Reward("gold", goldAmount, source + "折算");
}

void GameAnalysis::GA_CreateEquipment(const ResCost& cost, EquipmentType equipType, std::int32_t equipLevel) {
    const std::string name = GAHelper::GetEquipmentName(equipType, equipLevel);
    Consume(cost, "制造装备_" + name);
    Text("制造装备", name);
}

void GameAnalysis::GA_StrengthenEquipment(const ResCost& cost, EquipmentType equipType, std::int32_t equipLevel,
                                          const std::string& planeCode) {
    const std::string name = GAHelper::GetEquipmentName(equipType, equipLevel);
    Consume(cost, "强化装备_" + name);
    Text("强化装备", GAHelper::GetPlaneName(planeCode) + "_" + name);
}

void GameAnalysis::GA_UninstallEquipment(const ResCost& cost, EquipmentType equipType, std::int32_t equipLevel) {
    Consume(cost, "拆卸装备_" + GAHelper::GetEquipmentName(equipType, equipLevel));
}

void GameAnalysis::GA_InstallEquipment(const ResCost& cost, EquipmentType equipType, std::int32_t equipLevel,
                                       const std::string& planeCode) {
    const std::string name = GAHelper::GetEquipmentName(equipType, equipLevel);
    Consume(cost, "安装装备_" + name);
    Text("安装装备", GAHelper::GetPlaneName(planeCode) + "_" + name);
}

void GameAnalysis::GA_ReceiveLimitedTimeActivityCompleteBox(GameMode gameMode) {
    Count("完成" + GAHelper::GetGameModeName(gameMode));
}

void GameAnalysis::GA_TryUseDiamond(const std::vector<ResCost>& missingCostList) {
    for (const ResCost& missing : missingCostList) {
        const std::int32_t price = ResHelper::CalDiamondForMissing(missing.CostType, missing.CostValue);
        if (price <= 0)
            continue;
        switch (ResHelper::GetCostCategory(missing.CostType)) {
        case CostCategory::Chip:
            Consume("diamond", price, "兑换芯片");
            break;
        case CostCategory::Parts:
            Consume("diamond", price, "兑换零件");
            break;
        case CostCategory::Gold:
            Consume("diamond", price, "兑换金币");
            break;
        default:
            break;
        }
    }
}

} // namespace Zarn

#endif
