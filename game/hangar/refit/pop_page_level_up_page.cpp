/*
 * Fills and animates the page that announces a new player level, then leads on to a story line
 * and, on closing, to a request for a rating. Bringing the page in builds the lines from the level
 * parameter and the config tables and places the picture and the button under them; once it is in,
 * a routine reveals banner and lines step by step. The level read at bring-in is kept and later
 * decides both story and rating. One flag blocks closing while the lines come in, another stays up
 * until the story has been read.
 */
#include "game/hangar/refit/pop_page_level_up_page.h"

#include "engine/device/app_meta_data.h"
#include "engine/device/device_info.h"
#include "engine/math/random.h"
#include "engine/reflect/convert.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/vertical_layout_group.h"
#include "game/audio/units_audio_helper.h"
#include "game/battle/field/battle_manager.h"
#include "game/battle/modes/map_level_data.h"
#include "game/battle/modes/map_level_data_mgrs.h"
#include "game/battle/result/fight_status_data_mgr.h"
#include "game/core/text/number_text.h"
#include "game/data/config/game_config.h"
#include "game/data/config/game_config_extensions.h"
#include "game/data/local/local_user_profile.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/game_func_mgr.h"
#include "game/data/tables/misc_cfg_data.h"
#include "game/hangar/carousel/han.h"
#include "game/missions/act_mode.h"
#include "game/net/server_config.h"
#include "game/tutorial/story/story_dialog_view.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_mgr.h"
#include "game/world/map/map_refresh_cfg_data.h"

#include <algorithm>
#include <memory>

namespace ZarnGUI {

using Zarn::LanguageManager;

void PopPage_LevelUpPage::OnCreate() {}

// Groups the functions by the level that opens them. Functions with the same threshold share one
// list and are shown in the order they are pushed here: with Team and Friend both at 12, level 12
// shows Team first. The dictionary is cleared beforehand because every refresh of the page fills
// it again, and each function would otherwise be listed twice the second time.
void PopPage_LevelUpPage::BuildFuncLevelDic() {
    using enum UnlockFuncType;
    // Each function is announced at the level its own gate opens it, read from the same table,
    // so that the page never promises a function a level before the player can use it.
    FuncLevelDic.clear();
    FuncLevelDic[Zarn::GameFuncMgr::Pvp4Limit()].push_back(Func_4V4);
    FuncLevelDic[Zarn::GameFuncMgr::BlueprintPropLimit()].push_back(Func_Blueprint);
    FuncLevelDic[Zarn::GameFuncMgr::DailyTaskLimit()].push_back(Func_DailyTask);
    // The paid team activity's tiers, each at the level it opens.
    FuncLevelDic[Zarn::GameFuncMgr::ChallengeLev(Zarn::ActMode::C_2v2)].push_back(Func_CPA_C);
    FuncLevelDic[Zarn::GameFuncMgr::ChallengeLev(Zarn::ActMode::B_2v2)].push_back(Func_CPA_B);
    FuncLevelDic[Zarn::GameFuncMgr::ChallengeLev(Zarn::ActMode::A_2v2)].push_back(Func_CPA_A);
    FuncLevelDic[Zarn::GameFuncMgr::ChallengeLev(Zarn::ActMode::S_2v2)].push_back(Func_CPA_S);
    FuncLevelDic[Zarn::GameFuncMgr::TeamLimit()].push_back(Func_Team);
    FuncLevelDic[Zarn::GameFuncMgr::GroupLimit()].push_back(Func_Group);
    FuncLevelDic[Zarn::GameFuncMgr::UnlockFriendLimit()].push_back(Func_Friend);
    FuncLevelDic[Zarn::GameFuncMgr::UnlockDrGhostLev()].push_back(Func_DrGhost);
    FuncLevelDic[Zarn::GameFuncMgr::WorldChatLev()].push_back(Func_WorldChat);
    FuncLevelDic[Zarn::GameFuncMgr::SeasonManualLimit()].push_back(Func_SMT);
    FuncLevelDic[Zarn::GameFuncMgr::LabLimit()].push_back(Func_Laboratory);
    FuncLevelDic[Zarn::GameFuncMgr::TerritoryLimit()].push_back(Func_Territory);
}

namespace {

// An object without a canvas group is left as it is.
void SetAlpha(engine::Transform& transform, float alpha) {
    if (auto* group = transform.GetGameObject().GetComponent<engine::CanvasGroup>())
        group->SetAlpha(alpha);
}

// A fade of the canvas group on the object, gone with it.
void FadeIn(engine::Transform& transform, float seconds) {
    // The tween keeps a Ref and asks it at each step, since the line can go while it is still
    // fading. The game object is named as target so that the Kill on it in ResetOpening ends the
    // fade.
    engine::Ref<engine::Transform> faded(&transform);
    engine::Tweens::Between(0.0f, 1.0f, seconds,
                            [faded](float alpha) {
                                if (engine::Transform* shown = faded.Get())
                                    SetAlpha(*shown, alpha);
                            })
        ->SetUnscaled()
        .SetTarget(transform.GetGameObject());
}

} // namespace

// RefreshPage comes first because it sets up the lines that ResetOpening then hides. The opening
// flag is raised here and not in PlayTween, so IsOpening already holds while the page itself is
// still coming in.
void PopPage_LevelUpPage::OnBringIn() {
    isTweening = false;
    _opening = true;
    RefreshPage();
    ResetOpening();
}

void PopPage_LevelUpPage::OnFinishBringIn() {
    AbstractPage::OnFinishBringIn();
    StartRoutine(PlayTween());
}

// Runs at the bring-in and again at the start of PlayTween, so it must bear being repeated. Parts
// that are not found are skipped.
void PopPage_LevelUpPage::ResetOpening() {
    engine::Transform& root = GetTransform();
    // The backdrop hides the page beneath from the first frame (a battle's result page with its
    // Return, or the plane's upgrade page) and the banner comes in with it, so the page never
    // stands empty and dark; Continue comes once the lines are in and it can close the page.
    if (engine::Transform* backdrop = root.Find("Backdrop"))
        SetAlpha(*backdrop, 1.0f);
    if (engine::Transform* button = root.Find("Continue"))
        button->GetGameObject().SetActive(false);
    if (engine::Transform* container = root.Find("Container")) {
        // Tweens are killed before the values are set, or one left from an earlier showing would
        // write over them. Both objects are named because the rise and the fades are registered on
        // the game object, while the scaling is started on the transform.
        engine::Tweens::Kill(*container);
        engine::Tweens::Kill(container->GetGameObject());
        container->SetLocalScale(engine::Vector3::One());
        if (auto* rect = container->GetGameObject().GetComponent<engine::RectTransform>())
            rect->SetAnchoredPosition(engine::Vector2::Zero());
        SetAlpha(*container, 1.0f);
    }
    if (engine::Transform* list = root.Find("Grid/ItemList")) {
        for (std::size_t i = 0; i < list->ChildCount(); ++i) {
            engine::Transform& item = list->GetChild(i);
            engine::Tweens::Kill(item);
            engine::Tweens::Kill(item.GetGameObject());
            item.SetLocalScale(engine::Vector3::Zero());
            SetAlpha(item, 0.0f);
        }
    }
}

// The waits run in real time and the tweens unscaled, so the opening does not depend on the game's
// time scale. The steps take 0.2, 0.5 and 0.5 seconds and then 0.5 for each line: with three lines
// Continue appears after about 2.7 seconds.
engine::Routine PopPage_LevelUpPage::PlayTween() {
    isTweening = true;
    Zarn::UnitsAudioHelper::PlayeUIClip("BringinLevelUpPage");
    // Lines bound since the bring-in began start hidden too.
    ResetOpening();
    co_await engine::WaitForSecondsRealtime{0.2f};
    // Objects can be destroyed while the routine is suspended, so it holds Refs and asks them
    // again after each wait instead of keeping plain pointers.
    engine::Ref<engine::Transform> container(GetTransform().Find("Container"));
    if (engine::Transform* shown = container.Get()) {
        engine::Tweens::Scale(*shown, {kContainerScale, kContainerScale, 1.0f}, kTweenSeconds)->SetUnscaled();
    }
    co_await engine::WaitForSecondsRealtime{0.5f};
    if (engine::Transform* shown = container.Get()) {
        engine::Ref<engine::RectTransform> rect(shown->GetGameObject().GetComponent<engine::RectTransform>());
        engine::Tweens::Between(0.0f, kContainerRise, kMoveSeconds,
                                [rect](float y) {
                                    if (engine::RectTransform* moved = rect.Get())
                                        moved->SetAnchoredPosition({0.0f, y});
                                })
            ->SetUnscaled()
            .SetTarget(shown->GetGameObject());
    }
    co_await engine::WaitForSecondsRealtime{0.5f};
    engine::Ref<engine::Transform> list(GetTransform().Find("Grid/ItemList"));
    // The list and its child count are read afresh on each pass because lines can come or go
    // during the wait at the end of the loop. The reference to the item is not used after that
    // wait.
    for (std::size_t i = 0; list.Get() != nullptr && i < list.Get()->ChildCount(); ++i) {
        engine::Transform& item = list.Get()->GetChild(i);
        Zarn::UnitsAudioHelper::PlayeUIClip("LevelUpRewardItem");
        engine::Tweens::Scale(item, engine::Vector3::One(), kTweenSeconds)->SetUnscaled();
        FadeIn(item, kTweenSeconds);
        co_await engine::WaitForSecondsRealtime{0.5f};
    }
    // From here the page can be closed, even while the story dialog is up; the opening flag stays
    // true until that dialog is done.
    isTweening = false;
    if (engine::Transform* button = GetTransform().Find("Continue"))
        button->GetGameObject().SetActive(true);
    co_await ShowStoryDialog();
    _opening = false;
}

std::string PopPage_LevelUpPage::DramaKey(std::int32_t level, bool inHangar, bool inBattle) {
    constexpr std::int32_t kDramaEvery = 5;
    // The test against 1 is needed because 0 is also divisible by five, and 0 is what RefreshPage
    // sets when no level was passed.
    if (level < 1 || level % kDramaEvery != 0)
        return {};
    // The fixed levels are settled before the scene is looked at: 65 gives UpCon_Lv_65 anywhere,
    // while 10 gives a line only in the hangar or in a battle.
    if (std::ranges::find(FixedDramaLevel, level) != FixedDramaLevel.end())
        return "UpCon_Lv_" + std::to_string(level);
    // The hangar's lines win if both flags are set.
    const std::vector<std::string>* keys = inHangar   ? &HangarRandomDramaKey
                                           : inBattle ? &BattlefieldRandomDramaKey
                                                      : nullptr;
    if (keys == nullptr)
        return {};
    // The list's size is passed as the upper bound, so the index stays inside the list because
    // Range leaves that bound out.
    return (*keys)[static_cast<std::size_t>(engine::Random::Shared().Range(0, static_cast<int>(keys->size())))];
}

engine::Routine PopPage_LevelUpPage::ShowStoryDialog() {
    co_await engine::NextFrame{};
    const std::string key = DramaKey(level, Zarn::Han::Exist(), Zarn::BattleManager::Exist());
    if (key.empty())
        co_return;
    // The flag is shared by the wait and the dialog's callback. If the page goes first and the
    // routine is stopped, the callback can still write to it although the routine's own locals are
    // gone.
    auto finished = std::make_shared<bool>(false);
    const std::vector<Zarn::DialogText> lines{
        Zarn::DialogText(LanguageManager::GetValue(key), Zarn::DialogText::kLeft)};
    auto param = PageParam::Hash("dialogText", StoryDialogLines{lines}, "block", true, "alpha", kStoryAlpha);
    PageAdapter::ShowStoryDialog(*param, [finished] { *finished = true; });
    co_await engine::WaitUntil{[finished] { return *finished; }};
}

// Stopping the routines can cut PlayTween off before its last line, for instance during the story
// dialog, so the opening flag has to be cleared here as well. The rating check uses the level kept
// from the last RefreshPage.
void PopPage_LevelUpPage::OnFinishDismiss(bool destroyed) {
    AbstractPage::OnFinishDismiss(destroyed);
    StopAllRoutines();
    _opening = false;
    // At the guide's step RefitPlane_06 the guide shows its dialog again as this page goes (it enters the step
    // anew on the page's dismissal), so nothing is shown here.
    CheckRatePage();
}

bool PopPage_LevelUpPage::AsksForRating(std::int32_t level) {
    constexpr std::int32_t kFirstRateLevel = 5;
    constexpr std::int32_t kRateEvery = 3;
    // The lower limit is tested on its own because the remainder would also let level 2 through: 2
    // - 5 is -3, which divides by 3. Level 10 leaves 2 and is not asked.
    return level >= kFirstRateLevel && (level - kFirstRateLevel) % kRateEvery == 0;
}

void PopPage_LevelUpPage::CheckRatePage() {
    if (AsksForRating(level))
        ShowRatePage();
}

void PopPage_LevelUpPage::ShowRatePage() {
    // The App Store asks for ratings in its own way.
    if (Zarn::GameConfig::GetPlatform() == Zarn::Platform::AppStore)
        return;
    const std::string title = Zarn::GameConfigExtensions::IsVantrelChannel() ? "RateTitle_Pellux" : "RateTitle";
    // The handler for the OK button captures nothing of this page, so it can run after the page
    // has gone, and it builds the address only when pressed.
    const auto param = PageParam::Hash(
        "tips", LanguageManager::GetValue("RateHint"), "okText", LanguageManager::GetValue("RateReview"), "cancelText",
        LanguageManager::GetValue("RateLater"), "title", LanguageManager::GetValue(title), "okHandle",
        engine::ToValue(engine::Delegate<void()>(
            [] { engine::DeviceInfo::OpenUrl(Zarn::ServerConfig::RateUrl(engine::AppMetaData::Identifier())); })));
    PageMgr::ShowPopPage("PopPage_Appraise", param.get());
}

// Each enumerator has its case and there is no default, so a compiler that checks enum switches
// can point out a new function without a text. The four challenge tiers share one text and pass
// their letter to it.
std::string PopPage_LevelUpPage::GetFuncLanguage(UnlockFuncType type) {
    switch (type) {
    case UnlockFuncType::Func_DailyTask:
        return LanguageManager::GetValue("GameFuncUnlock_DailyTask");
    case UnlockFuncType::Func_Team:
        return LanguageManager::GetValue("GameFuncUnlock_Team");
    case UnlockFuncType::Func_Friend:
        return LanguageManager::GetValue("GameFuncUnlock_Friend");
    case UnlockFuncType::Func_DrGhost:
        return LanguageManager::GetValue("GameFuncUnlock_DrGhost");
    case UnlockFuncType::Func_CPA_C:
        return LanguageManager::GetValue("GameFuncUnlock_ClassChallenge", std::string("C"));
    case UnlockFuncType::Func_CPA_B:
        return LanguageManager::GetValue("GameFuncUnlock_ClassChallenge", std::string("B"));
    case UnlockFuncType::Func_CPA_A:
        return LanguageManager::GetValue("GameFuncUnlock_ClassChallenge", std::string("A"));
    case UnlockFuncType::Func_CPA_S:
        return LanguageManager::GetValue("GameFuncUnlock_ClassChallenge", std::string("S"));
    case UnlockFuncType::Func_4V4:
        return LanguageManager::GetValue("GameFuncUnlock_Pvp4");
    case UnlockFuncType::Func_WorldChat:
        return LanguageManager::GetValue("GameFuncUnlock_GlobalChat");
    case UnlockFuncType::Func_Group:
        return LanguageManager::GetValue("GameFuncUnlock_Group");
    case UnlockFuncType::Func_SMT:
        return LanguageManager::GetValue("GameFuncUnlock_SeasonGuide");
    case UnlockFuncType::Func_Blueprint:
        return LanguageManager::GetValue("GameFuncUnlock_BlueprintItem");
    case UnlockFuncType::Func_Laboratory:
        return LanguageManager::GetValue("GameFuncUnlock_Lab");
    case UnlockFuncType::Func_Territory:
        return LanguageManager::GetValue("GameFuncUnlock_Territory");
    }
    return LanguageManager::GetValue("");
}

void PopPage_LevelUpPage::AddLine(const std::string& msg, bool reward) {
    auto item = std::make_shared<UILevelUpUnlockItem_View>();
    item->SetMsg(msg);
    item->SetIsReward(reward);
    _privateUnlockItems.Add(item);
}

// Lines appear in the order they are added: diamonds, functions, boss, planes. The spacing and the
// placement at the end depend on the number of lines and on the picture, so anything that adds a
// line has to come before them.
void PopPage_LevelUpPage::RefreshPage() {
    level = Param.TryGet<std::int32_t>("level", 0);
    _privateLevelProperty.SetValue(level);
    _privateUnlockItems.Clear();
    BuildFuncLevelDic();
    AddLine(LanguageManager::GetValue(
                "LevelUpDiamonds", Zarn::NumberText::Count(Zarn::CfgDataCollection::GetMiscCfgData()->UpgradeRwdDmd())),
            true);
    // The level must match exactly: a function that opens at 12 is announced at 12 and not at 13.
    const auto found = FuncLevelDic.find(level);
    if (found != FuncLevelDic.end()) {
        for (const UnlockFuncType type : found->second) {
            AddLine(GetFuncLanguage(type), false);
            // The laboratory also leaves a mark in the user's profile, so refreshing the page
            // changes more than the page.
            if (type == UnlockFuncType::Func_Laboratory)
                Zarn::ProfileMgr::LocalUserProfile()->SetIsNewUnlockLab(true);
        }
    }
    const auto refresh = Zarn::CfgDataCollection::GetMapRefreshCfgData();
    // Here 0 stands for no boss, also when the refresh table is missing, and the boss table is
    // then not asked at all.
    const std::int32_t bossLevel = refresh ? refresh->GetUnlockBossAtPlayerLevel(level) : 0;
    const auto bosses = Zarn::CfgDataCollection::GetTextCfg<Zarn::MapBossDataMgr>();
    if (const Zarn::Map_BossData* boss = bossLevel > 0 && bosses ? bosses->GetBossData(bossLevel) : nullptr)
        AddLine(
            LanguageManager::GetValue("UnlockBoss", Zarn::LocalizeUtils::GetBossName(boss->level), boss->displayLev),
            false);
    for (const std::string& plane : Zarn::FightStatusDataMgr::NewUnlockedAndOwnedPlane())
        AddLine(LanguageManager::GetValue("UnlockNewPlane") + " " + Zarn::LocalizeUtils::GetPlaneFullName(plane),
                false);
    const auto& planes = Zarn::FightStatusDataMgr::NewUnlockedAndOwnedPlane();
    // Each new plane has its line, but the picture shows the first one. An empty path tells
    // PlaceUnderLines that there is no picture to make room for.
    _privatePlanePictureProperty.SetValue(planes.empty() ? std::string()
                                                         : Zarn::UIDataUtils::GetPlaneTexturePath(planes.front()));
    // Five lines and more close up so that they still fit under the banner.
    if (auto* list = GetTransform().Find("Grid/ItemList"))
        if (auto* layout = list->GetGameObject().GetComponent<engine::VerticalLayoutGroup>())
            layout->SetSpacing(ListSpacing(_privateUnlockItems.Count()));
    PlaceUnderLines();
}

// Heights count upwards from the page's middle. One line with a plane ends at 60 - 80 = -20 and
// leaves 304, so the picture gets its full 220 at -154 and Continue stands at -336. Three lines
// end at -190 and leave 134: the picture shrinks to 134 at -281 and Continue stands at -420. Four
// lines leave 49, less than the 120 required, so there is no picture and Continue stands at -347.
PopPage_LevelUpPage::Placement PopPage_LevelUpPage::Place(int lines, bool withPlane) {
    // An empty list is placed as if it had one line.
    const int shown = std::max(lines, 1);
    const float listBottom = kListTop - shown * kLineHeight - (shown - 1) * ListSpacing(shown);
    const float lowestButtonTop = kLowestButtonY + kButtonHeight / 2.0f;
    Placement placement;
    if (withPlane) {
        // The room is what remains between the list and the button at its lowest, less a gap on
        // either side of the picture.
        const float room = listBottom - 2.0f * kGap - lowestButtonTop;
        if (room >= kLeastPlaneHeight) {
            placement.planeHeight = std::min(room, kPlaneHeight);
            placement.planeY = listBottom - kGap - placement.planeHeight / 2.0f;
        }
    }
    const float above = placement.planeHeight > 0.0f ? placement.planeY - placement.planeHeight / 2.0f : listBottom;
    // The lower limit outranks the gap: seven lines end at -368, which would put the button at
    // -440, and it is held at -420.
    placement.continueY = std::max(above - kGap - kButtonHeight / 2.0f, kLowestButtonY);
    return placement;
}

void PopPage_LevelUpPage::PlaceUnderLines() {
    const Placement placement = Place(_privateUnlockItems.Count(), !_privatePlanePictureProperty.Value.empty());
    const auto rectOf = [this](const char* name) -> engine::RectTransform* {
        engine::Transform* found = GetTransform().Find(name);
        return found != nullptr ? found->GetGameObject().GetComponent<engine::RectTransform>() : nullptr;
    };
    if (engine::RectTransform* plane = rectOf("Plane")) {
        plane->GetGameObject().SetActive(placement.planeHeight > 0.0f);
        plane->SetAnchoredPosition({plane->GetAnchoredPosition().x, placement.planeY});
        plane->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, placement.planeHeight);
        // The picture is kept twice as wide as it is high, so a height of 134 gives a width of
        // 268.
        plane->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, placement.planeHeight * 2.0f);
    }
    if (engine::RectTransform* button = rectOf("Continue"))
        button->SetAnchoredPosition({button->GetAnchoredPosition().x, placement.continueY});
}

// The tight spacing is negative, so the boxes of the lines overlap. Five lines then take 5 * 80 -
// 4 * 22 = 312, less than the 335 of four roomy ones. Place uses the same function, which keeps
// the picture and the button in step with the list.
float PopPage_LevelUpPage::ListSpacing(int lines) {
    constexpr int kRoomyLines = 4;
    constexpr float kRoomySpacing = 5.0f;
    constexpr float kTightSpacing = -22.0f;
    return lines <= kRoomyLines ? kRoomySpacing : kTightSpacing;
}

void PopPage_LevelUpPage::OnTapContinue() {
    OnTapClose();
}

// Continue comes through here too, so this one test holds the page open for both while the lines
// are coming in.
void PopPage_LevelUpPage::OnTapClose() {
    if (isTweening)
        return;
    AbstractPage::OnTapClose();
}

} // namespace ZarnGUI
