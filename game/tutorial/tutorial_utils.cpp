/*
 * Answers whether a tutorial stage may start and converts between stages and their steps. CanStart
 * joins three tests: CheckUI for the page a stage needs, the tutorial profile for completion, and
 * CheckLogic for the player's progress. A stage without a case in either switch passes that test,
 * so a new stage is held back only by the cases written for it. Steps are numbered in blocks of
 * MaxStepPerStage, which GetFirstStep multiplies by and GetStage divides by, so the two must keep
 * using the same constant. Only the two static tables are kept between calls; pages and profiles
 * are asked afresh.
 */
#include "game/tutorial/tutorial_utils.h"

#include "engine/base/enum_types.h"
#include "game/chests/battle_chest_profile.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/game_func_mgr.h"
#include "game/data/tables/misc_cfg_data.h"
#include "game/mail/battle_record_profile.h"
#include "game/missions/academy/pilot_academy_profile.h"
#include "game/planes/equipment/equip_profile.h"
#include "game/planes/progression/plane_profile.h"
#include "game/planes/progression/tech_profile.h"
#include "game/planes/weapons/weapon_profile.h"
#include "game/tutorial/tutorial_profile.h"
#include "game/ui/pages/abstract_page.h"
#include "game/ui/pages/page_caches.h"
#include "game/ui/pages/page_hepler.h"
#include "game/ui/pages/page_mgr.h"
#include "game/world/map/map_building_profile.h"

#include <typeindex>

namespace Zarn {

namespace {

std::int32_t PlayerLevel() {
    // Before there is a user profile the level counts as 0, and the checks on opened functions are
    // then asked about level 0.
    return UserProfile::Exist() ? UserProfile::Inst().Level() : 0;
}

// The guide's own mask over the main page does not count as covering it.
constexpr const char* kHotAreaMask = "PopPage_HotAreaMask";
// The share of the current plane's technology that opens its characters' guide.
constexpr float kPlaneCharTechProgress = 0.5f;

bool PageOn(const char* name) {
    return ZarnGUI::PageMgr::IsPageActive(name);
}

bool MainPageFree(const std::vector<std::string>& exceptPages = {}) {
    return ZarnGUI::PageHepler::IsMainPageActiveAndNoBeCover(exceptPages);
}

bool NoInviteBubble() {
    return !PageOn("Bubble_InviteTips");
}

bool MainPageBroughtIn() {
    const ZarnGUI::AbstractPage* main = ZarnGUI::PageMgr::GetExistedPage("MainPage");
    // An active page may still be on its way in, so its arrival is asked for separately, and only
    // after the pointer is known not to be null.
    return PageOn("MainPage") && main != nullptr && main->IsFinishedBringIn();
}

bool NoPopPage() {
    // Without page caches no pop-up is counted as open and the answer is true.
    return !ZarnGUI::PageCaches::Exist() || !ZarnGUI::PageCaches::Inst()->AnyPopPageOn();
}

} // namespace

const std::vector<TutorialStage>& TutorialUtils::AllTutorialStages() {
    static const std::vector<TutorialStage> stages = [] {
        std::vector<TutorialStage> all;
        // The loop relies on the values running from 0 without gaps and on NULL_ being the last:
        // were NULL_ 3, the list would hold 0, 1 and 2. The resulting order is also the order in
        // which TutorialMgr tries the stages, so moving a member changes which lesson comes first.
        for (std::int32_t value = 0; value < static_cast<std::int32_t>(TutorialStage::NULL_); ++value)
            all.push_back(static_cast<TutorialStage>(value));
        return all;
    }();
    return stages;
}

// The stages whose completion is tied to one particular step. GetCompleteStep answers None for a
// stage not listed here, so its callers have to expect that.
const std::map<TutorialStage, TutorialStep>& TutorialUtils::SpecialCompleteStageDic() {
    static const std::map<TutorialStage, TutorialStep> steps{
        {TutorialStage::ChangeName, TutorialStep::KQ3_Han_SetName},
        {TutorialStage::RefitPlane, TutorialStep::RefitPlane_05},
        {TutorialStage::VS_4, TutorialStep::VS_4_01},
        {TutorialStage::Laboratory, TutorialStep::Laboratory_06},
        {TutorialStage::BpProp, TutorialStep::BpProp_01},
        {TutorialStage::SwitchPlane, TutorialStep::SwitchPlane_01},
        {TutorialStage::PilotAcademyTip, TutorialStep::PilotAcademyTip_01},
    };
    return steps;
}

// Tells whether the screen is right for the stage's guide at this moment. The answer can change
// with each page that opens or closes, so it holds only for the call.
bool TutorialUtils::CheckUI(TutorialStage stage) {
    switch (stage) {
    case TutorialStage::SwitchPlane:
        return MainPageBroughtIn();
    case TutorialStage::PilotAcademyTip:
        return MainPageFree() && NoInviteBubble();
    case TutorialStage::ShowPlaneChar:
        return PageOn("PopPage_TechPage") && NoPopPage() && NoInviteBubble();
    case TutorialStage::MapRefresh:
        return PageOn("MapUIPage");
    case TutorialStage::OpenChestByKey:
        // The map page is enough by being active, while the main page must also be uncovered.
        return PageOn("MapUIPage") || MainPageFree();
    case TutorialStage::PilotAcademy:
    case TutorialStage::SwitchWeapon:
        return MainPageFree();
    case TutorialStage::LevelChallenge:
        return PageOn("PopPage_CPA");
    case TutorialStage::PrototypeEquip:
        return PageOn("Main_Weapon");
    case TutorialStage::TeamUnlock:
        return PageOn("SocialPage");
    case TutorialStage::FriendUnlock:
        return PageOn("Social_Friend");
    case TutorialStage::GroupUnlock:
        return PageOn("Social_Group");
    case TutorialStage::SznManUnlock:
        return PageOn("SeasonManualPage");
    case TutorialStage::VS_4:
        return PageOn("PopPage_ChoosePvp") && NoInviteBubble();
    case TutorialStage::TerritoryUnlock:
        return PageOn("TerritoryPage") || PageOn("TerritoryMapPage");
    case TutorialStage::BpProp:
        // Two separate questions: the main page has finished coming in, and nothing but the
        // guide's own mask lies over it. The cases above that call MainPageFree without arguments
        // make no exception for the mask.
        return MainPageBroughtIn() && MainPageFree({kHotAreaMask});
    case TutorialStage::Laboratory:
        return MainPageFree({kHotAreaMask});
    default:
        // A stage without a case needs no particular page, so only completion and CheckLogic can
        // hold it back.
        return true;
    }
}

bool TutorialUtils::CheckLogic(TutorialStage stage) {
    const std::int32_t level = PlayerLevel();
    switch (stage) {
    case TutorialStage::SwitchWeapon:
        return ProfileMgr::WeaponProfile()->NeedShowTutorial();
    case TutorialStage::TeamUnlock:
        return GameFuncMgr::IsTeamOpened(level);
    case TutorialStage::FriendUnlock:
        return GameFuncMgr::IsFriendOpen(level);
    case TutorialStage::VS_4:
        return GameFuncMgr::IsPvp4Opened(level);
    case TutorialStage::GroupUnlock:
        return GameFuncMgr::IsGroupOpened(level);
    case TutorialStage::TerritoryUnlock:
        return GameFuncMgr::IsTerritoryModeOpen(level);
    case TutorialStage::BpProp:
        return GameFuncMgr::IsBlueprintPropUnlock(level);
    case TutorialStage::SznManUnlock:
        return GameFuncMgr::IsSeasonManualUnlock(level);
    case TutorialStage::ShowPlaneChar: {
        // The plane characters are shown once the current plane's technology is half done.
        const std::string plane = ProfileMgr::PlaneProfile()->CurrentPlane();
        // A plane that is not usable ends the test before its progress is worked out. The bound
        // itself passes: 0.49 is too little, 0.5 is enough.
        return ProfileMgr::PlaneProfile()->IsPlaneUsable(plane) &&
               ProfileMgr::TechProfile()->CaclTechProgress(plane) >= kPlaneCharTechProgress;
    }
    case TutorialStage::MapRefresh:
        // The map's refresh is taught once the player has won more than one level.
        return ProfileMgr::Get<BattleRecordProfile>()->NormalLevWinCnt() > 1;
    case TutorialStage::PilotAcademy:
    case TutorialStage::PilotAcademyTip:
        return ProfileMgr::Get<PilotAcademyProfile>()->ShowPilotAcademy();
    case TutorialStage::PrototypeEquip:
        // The prototype modules are taught once a captured base on the map produces them.
        return ProfileMgr::Get<MapBuildingProfile>()->IsCapturedPMResourceBase();
    case TutorialStage::Laboratory:
        // A lesson in making equipment needs room in the storage for what it makes.
        return GameFuncMgr::IsLabOpened() && !ProfileMgr::EquipProfile()->IsStorageFull(0);
    case TutorialStage::OpenChestByKey:
        // Slots count from 1 and 0 stands for none, so this asks whether any fitting chest exists.
        // The room state is compared only once one is found.
        return OpenChestSlot() >= 1 && GroupRoomState == 1;
    default:
        return true;
    }
}

bool TutorialUtils::IsComplete(TutorialStage stage) {
    return ProfileMgr::Get<TutorialProfile>()->IsComplete(stage);
}

bool TutorialUtils::CanStart(TutorialStage stage, bool checkUI) {
    // With checkUI false the stage is judged by completion and progress alone, whatever page is
    // open.
    if (checkUI && !CheckUI(stage))
        return false;
    // Completion is tested before CheckLogic, so a finished stage never reaches the profile and
    // table lookups there.
    if (ProfileMgr::Get<TutorialProfile>()->IsComplete(stage))
        return false;
    return CheckLogic(stage);
}

bool TutorialUtils::IsDefinedStep(std::int32_t step) {
    const engine::EnumTypeInfo* info = engine::EnumTypes::Find(typeid(TutorialStep));
    // If the step enum is not registered no step counts as defined, and GetFirstStep then gives
    // None for every stage.
    if (info == nullptr)
        return false;
    for (const auto& member : info->members) {
        if (member.second == step)
            return true;
    }
    return false;
}

TutorialStep TutorialUtils::GetFirstStep(TutorialStage stage) {
    // The first step of a stage is the start of its block: were MaxStepPerStage 100, stage 4 would
    // begin at step 400. Stage 0 comes out as 0, which is refused below, so it has no first step
    // and StartWork returns early for it. A product that is no member of TutorialStep gives None
    // as well, which keeps the cast from making an undefined step.
    const std::int32_t first = static_cast<std::int32_t>(stage) * MaxStepPerStage;
    return first != 0 && IsDefinedStep(first) ? static_cast<TutorialStep>(first) : TutorialStep::None;
}

TutorialStage TutorialUtils::GetStage(std::int32_t step) {
    // Integer division drops the place within the block: were MaxStepPerStage 100, step 412 would
    // belong to stage 4. A quotient at or past NULL_ belongs to no stage and is answered with
    // NULL_.
    const std::int32_t stage = step / MaxStepPerStage;
    if (stage < 0 || stage >= static_cast<std::int32_t>(TutorialStage::NULL_))
        return TutorialStage::NULL_;
    return static_cast<TutorialStage>(stage);
}

TutorialStage TutorialUtils::GetStage(TutorialStep step) {
    return GetStage(static_cast<std::int32_t>(step));
}

TutorialStep TutorialUtils::GetCompleteStep(TutorialStage stage) {
    const auto& steps = SpecialCompleteStageDic();
    const auto it = steps.find(stage);
    return it != steps.end() ? it->second : TutorialStep::None;
}

// Finds the lowest slot whose chest is in the state Got and is neither of the two chests named by
// the misc table, or 0 if there is none. With an empty s1, the first chest in s2 and another Got
// chest in s3, the answer is 3.
std::int32_t TutorialUtils::OpenChestSlot() {
    const auto chests = ProfileMgr::Get<BattleChestProfile>();
    const auto misc = CfgDataCollection::GetMiscCfgData();
    for (std::int32_t n = 1; n <= chests->SlotCount(); ++n) {
        const auto chest = chests->GetBattleChest("s" + std::to_string(n));
        // An empty slot gives no chest, so the pointer is tested before its state and id are read.
        if (chest && chest->RealtimeState() == BattleChestState::Got && chest->chestId != misc->FirstChestId() &&
            chest->chestId != misc->Level1ChestId())
            return n;
    }
    return 0;
}

} // namespace Zarn
