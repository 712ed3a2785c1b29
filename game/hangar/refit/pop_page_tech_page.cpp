/*
 * Shows the technology tree of the plane in the hangar, with its progress, score, character slots,
 * connecting lines and, for a plane on trial, the time left. Bringing the page in fixes the plane,
 * fills the items and scrolls to the first open one; after that, profile updates refresh the same
 * items in place. The connecting lines are lit from the state of the items, so the items have to
 * be refreshed before them. The tree's scale follows the height of the view, and the scroll
 * position is worked out from that scale, so fitting comes before focusing.
 */
#include "game/hangar/refit/pop_page_tech_page.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "game/core/base/messenger.h"
#include "game/core/time/time_formatter.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/hangar/carousel/han.h"
#include "game/hangar/refit/pop_page_alteration.h"
#include "game/hangar/refit/upgrade_burst.h"
#include "game/planes/characters/plane_char_enums.h"
#include "game/planes/characters/plane_character_profile.h"
#include "game/planes/progression/plane_profile.h"
#include "game/planes/progression/tech_profile.h"
#include "game/season/season_manual_cfg_data.h"
#include "game/season/season_manual_profile.h"
#include "game/store/res_helper.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/widgets/effects/simple_sequence_image_anim.h"
#include "game/ui/widgets/layout/rect_transform_listener.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace ZarnGUI {

using namespace Zarn;

namespace {

// Positions are numbered from 1 in SetUp, in the names of the lines and in OnTechUpgrade, while
// the item list and the children of the tree count from 0.
constexpr int kTechPositions = 25;
constexpr std::int32_t kCharSlots = 4;
constexpr float kEffectInterval = 2.0f;
// The tree is drawn at four fifths of the scale of its points at most, and smaller where the view
// is too low for that: the opening scroll shows the first open position and the two rows it leads
// to whole, with a margin above and below, at every shape of the window.
constexpr float kLargestTreeScale = 0.8f;
// A position's height on the tree canvas (the TechItem template), and the room the view leaves
// above the first open position and below the third row.
constexpr float kTechItemHeight = 240.0f;
constexpr float kFocusMargin = 8.0f;
// Any three rows in a run of the tree span at most this much of its canvas: two steps between
// rows (the longest pair is 300 and 400) and a position's height.
constexpr float kThreeRowsHeight = 700.0f + kTechItemHeight;

// An empty string stands both for no hangar and for a hangar without a current plane.
std::string ShownPlane() {
    if (!Han::Exist())
        return {};
    return Han::Inst()->CurrentPlaneCode().value_or(std::string());
}

} // namespace

void PopPage_TechPage::OnCreate() {
    FollowProfiles(FollowedProfiles::User);
    if (engine::Transform* found = GetTransform().Find("Scroll View"))
        scroll = engine::Ref<engine::ScrollRect>(found->GetGameObject().GetComponent<engine::ScrollRect>());
    techItemRoot = engine::Ref<engine::Transform>(GetTransform().Find("Scroll View/Viewport/Content/Tree"));
    if (engine::Transform* viewport = GetTransform().Find("Scroll View/Viewport")) {
        // The tree is fitted again whenever the viewport changes size, which also covers the first
        // layout, when its height becomes known.
        _viewSize = engine::Ref<Zarn::RectTransformListener>(
            viewport->GetGameObject().GetComponent<Zarn::RectTransformListener>());
        if (_viewSize)
            _viewSize->rectSizeChanged.Add({this, &PopPage_TechPage::FitTreeToView});
    }
    FitTreeToView();
    if (engine::Transform* lines = GetTransform().Find("Scroll View/Viewport/Content/Lines"))
        realLinesRoot = engine::Ref<engine::GameObject>(lines->GetGameObject());
    // Found once and kept, because OnTechUpgrade moves it under a tree item, where this path no
    // longer leads to it.
    upgradeAnim = engine::Ref<engine::Transform>(GetTransform().Find("UpgradeAnim"));
    if (StandardModel)
        StandardModel->SetChipAmount(ResHelper::GetResAmount("T1"));
}

void PopPage_TechPage::OnProfileUpdated() {
    OnTechnologyUpdate();
}

// The order matters: the items are refreshed first, since focusing asks them which is open, and
// the tree is fitted before focusing, since the scroll target depends on its scale. The listener
// and the repeating calls started here are ended in OnDismiss.
void PopPage_TechPage::OnBringIn() {
    PopPage_TechPageModel* model = StandardModel.get();
    if (model == nullptr)
        return;
    Messenger<std::int32_t>::AddListener("MSG_ActiveTechSlot", {this, &PopPage_TechPage::OnActiveTechSlot});

    curPlane = ShownPlane();
    model->SetPlaneName(LocalizeUtils::GetPlaneFullName(curPlane));
    // The items are set up on the first showing and again when the plane has changed. Missing
    // items are added and existing ones reused, so the list holds at least 25 and item 0 stands
    // for position 1.
    if (isFirstBring || curPlane != lastPlane) {
        for (int i = 0; i < kTechPositions; ++i) {
            if (model->TechItemList().Count() <= i)
                model->TechItemList().Add(std::make_shared<TechItem>());
            auto item = model->TechItemList().GetItem(i);
            item->SetUp(i + 1);
            item->RefreshFor(curPlane);
        }
    }
    OnTechnologyUpdate();
    InvokeRepeating("RefreshEffect", 0.0f, kEffectInterval, [this] { RefreshEffect(); });
    FitTreeToView();
    FocusFirstOpenItem();
    isFirstBring = false;
    lastPlane = curPlane;

    auto seasons = CfgDataCollection::GetTextCfg<SeasonManualCfgData>();
    model->SetIsThemePlane(seasons != nullptr && seasons->IsSeasonThemePlane(curPlane));
    // Both texts are cleared first so that nothing from the plane shown before remains. A plane on
    // trial then gets the countdown; otherwise a plane the player does not own gets the hint that
    // it is not purchased.
    model->SetTip(std::string());
    model->SetThemePlaneTime(std::string());
    auto season = ProfileMgr::Get<SeasonManualProfile>();
    if (season != nullptr && season->IsPlaneExperiencing(curPlane))
        InvokeRepeating("RefreshThemeTime", 0.0f, 1.0f, [this] { RefreshThemeTime(); });
    else if (!curPlane.empty() && !ProfileMgr::PlaneProfile()->IsPlaneOwned(curPlane))
        model->SetTip(LanguageManager::GetValue("NotPurchasedPlane"));

    // Tab 1 is the technology tab. The parent is told because this page can be brought in without
    // its tab button being pressed; under a different kind of parent the cast gives null and
    // nothing happens.
    if (auto* parent = dynamic_cast<PopPage_Alteration*>(ParentPage.Get()); parent != nullptr && parent->StandardModel)
        parent->StandardModel->CorrectSubPageBtnState(1);
}

// The listener is removed with the same message and method it was added with in OnBringIn. The
// countdown may already have cancelled itself by now.
void PopPage_TechPage::OnDismiss(bool destroyed) {
    Messenger<std::int32_t>::RemoveListener("MSG_ActiveTechSlot", {this, &PopPage_TechPage::OnActiveTechSlot});
    CancelInvoke("RefreshEffect");
    AbstractPage::OnDismiss(destroyed);
    if (Han::Exist())
        Han::Inst()->SetVisibility(true);
    CancelInvoke("RefreshThemeTime");
}

// Also runs on profile updates. Without a plane the tree stays as it is, but the chip count is
// still brought up to date.
void PopPage_TechPage::OnTechnologyUpdate() {
    PopPage_TechPageModel* model = StandardModel.get();
    if (model == nullptr)
        return;
    if (!curPlane.empty()) {
        for (int i = 0; i < model->TechItemList().Count(); ++i)
            model->TechItemList().GetItem(i)->RefreshFor(curPlane);
        RefreshPage();
    }
    // The chips held read the same here as in the top bar, at once: a count still rolling under a
    // pop-up reads as a second, wrong number.
    model->SetChipAmount(ResHelper::GetResAmount("T1"));
}

// Uses the model unchecked: OnTechnologyUpdate has tested it and the plane, and has refreshed the
// items whose levels RefreshPathLine reads.
void PopPage_TechPage::RefreshPage() {
    PopPage_TechPageModel* model = StandardModel.get();
    model->SetTecnologyIntro(LocalizeUtils::GetPlaneName(curPlane));
    model->SetProgress(ProfileMgr::TechProfile()->CaclTechProgress(curPlane));
    model->SetPlaneScore(ProfileMgr::PlaneProfile()->GetPlaneScore(curPlane));
    RefreshPathLine();
    RefershPlaneChar();
}

// Each of the four slots is initialised either way: from its record if the plane has one there,
// else with just the slot number and the plane.
void PopPage_TechPage::RefershPlaneChar() {
    PopPage_TechPageModel* model = StandardModel.get();
    if (model == nullptr || curPlane.empty())
        return;
    const auto chars = ProfileMgr::Get<PlaneCharacterProfile>();
    for (std::int32_t slot = 0; slot < kCharSlots; ++slot) {
        auto item = UIBindingHelper::GetItem(slot, model->PlaneCharList());
        if (auto record = chars->GetPlaneSloatChar(curPlane, slot))
            item->InitInfo(std::move(record), slot, curPlane);
        else
            item->Init(slot, curPlane);
    }
}

void PopPage_TechPage::RefreshEffect() {
    if (StandardModel == nullptr)
        return;
    for (int i = 0; i < StandardModel->PlaneCharList().Count(); ++i) {
        const auto item = StandardModel->PlaneCharList().GetItem(i);
        if (item->CharState() == static_cast<std::int32_t>(CharacterSlotState::Activated))
            item->ShowCanActivateEffect();
    }
}

// The slots are refreshed before the effect is played, so it plays on the slot's new state. A slot
// number outside the list still refreshes them but plays nothing.
void PopPage_TechPage::OnActiveTechSlot(std::int32_t slot) {
    RefershPlaneChar();
    if (StandardModel != nullptr && slot >= 0 && slot < StandardModel->PlaneCharList().Count())
        StandardModel->PlaneCharList().GetItem(slot)->ShowCanActivateEffect();
}

void PopPage_TechPage::PlayExclusiveUnlocked() {
    OnActiveTechSlot(0);
}

// A line's name lists positions separated by bars, and one of them at its highest level is enough
// to light it. With only position 5 at its highest, "3|5" is lit and "3|4" is not. A part that is
// not wholly a number is skipped, so "a|5" is lit too, but a number outside the tree ends the
// search unlit: with 25 positions, "30|5" stays dark.
bool PopPage_TechPage::IsLineLit(std::string_view lineName, const std::vector<bool>& maxLevels) {
    while (!lineName.empty()) {
        const std::size_t bar = lineName.find('|');
        const std::string_view part = lineName.substr(0, bar);
        lineName = bar == std::string_view::npos ? std::string_view() : lineName.substr(bar + 1);
        int number = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), number);
        if (error != std::errc() || end != part.data() + part.size())
            continue;
        if (number < 1 || number > static_cast<int>(maxLevels.size()))
            return false;
        // The numbers start at 1 and the vector at 0.
        if (maxLevels[static_cast<std::size_t>(number - 1)])
            return true;
    }
    return false;
}

void PopPage_TechPage::RefreshPathLine() {
    engine::GameObject* root = realLinesRoot.Get();
    if (root == nullptr || StandardModel == nullptr)
        return;
    // For a plane that is not usable every line stays dim, whatever the levels of its items.
    const bool usable = !curPlane.empty() && ProfileMgr::PlaneProfile()->IsPlaneUsable(curPlane);
    std::vector<bool> maxLevels;
    for (int i = 0; i < StandardModel->TechItemList().Count(); ++i)
        maxLevels.push_back(StandardModel->TechItemList().GetItem(i)->IsMaxLevel());
    engine::Transform& lines = root->GetTransform();
    for (std::size_t i = 0; i < lines.ChildCount(); ++i) {
        engine::GameObject& line = lines.GetChild(i).GetGameObject();
        auto* image = line.GetComponent<engine::Graphic>();
        if (image == nullptr)
            continue;
        engine::Color color = image->GetColor();
        // The colour itself is kept and only its opacity tells a lit line from a dim one.
        color.a = usable && IsLineLit(line.GetName(), maxLevels) ? 1.0f : 0.2f;
        image->SetColor(color);
    }
}

float PopPage_TechPage::FocusPosition(std::int32_t itemIndex, const TreeView& view) {
    // Item i stands at point i + 1; the points are measured from the content's centre.
    const std::size_t point =
        std::clamp<std::size_t>(static_cast<std::size_t>(std::max(itemIndex, 0)) + 1, 1, TechItem::Position.size() - 2);
    const float itemTop = TechItem::Position[point].y + kTechItemHeight * 0.5f;
    const float range = view.contentHeight * view.scale - view.viewHeight;
    // A tree no taller than the view has nothing to scroll, and dividing by the range would make
    // no sense.
    if (range <= 0.0f)
        return 1.0f;
    const float offset = (view.contentHeight * 0.5f - itemTop) * view.scale - kFocusMargin;
    return std::clamp(1.0f - offset / range, 0.0f, 1.0f);
}

// Fits three rows and both margins into the view: a height of 580 gives (580 - 16) / 940 = 0.6.
// From 768 upwards the largest scale of 0.8 applies, and a view lower than the margins gives 0
// instead of a negative scale.
float PopPage_TechPage::TreeScale(float viewHeight) {
    return std::clamp((viewHeight - 2.0f * kFocusMargin) / kThreeRowsHeight, 0.0f, kLargestTreeScale);
}

// The content's height is taken before scaling, so FocusPosition multiplies it by the scale
// itself. If the scroll view is missing, the heights stay 0 and FocusPosition answers 1, the top.
PopPage_TechPage::TreeView PopPage_TechPage::ShownTree() const {
    TreeView tree{0.0f, 0.0f, kLargestTreeScale};
    if (engine::ScrollRect* view = scroll.Get()) {
        if (engine::Transform* viewport = view->GetTransform().Find("Viewport"))
            tree.viewHeight = engine::RectTransform::Of(viewport->GetGameObject()).GetRect().height;
        if (engine::Transform* content = view->GetTransform().Find("Viewport/Content")) {
            tree.contentHeight = engine::RectTransform::Of(content->GetGameObject()).GetRect().height;
            tree.scale = content->GetLocalScale().y;
        }
    }
    return tree;
}

void PopPage_TechPage::FitTreeToView() {
    engine::ScrollRect* view = scroll.Get();
    engine::Transform* viewport = view != nullptr ? view->GetTransform().Find("Viewport") : nullptr;
    engine::Transform* content = view != nullptr ? view->GetTransform().Find("Viewport/Content") : nullptr;
    if (viewport == nullptr || content == nullptr)
        return;
    const float height = engine::RectTransform::Of(viewport->GetGameObject()).GetRect().height;
    // Before its first layout the view has no height yet; it is fitted again once it has one.
    const float scale = height > 0.0f ? TreeScale(height) : kLargestTreeScale;
    content->SetLocalScale({scale, scale, 1.0f});
}

// Glides to the first item that is open and not yet full, and jumps to the top if there is none.
// The tween holds a Ref because the scroll view can go within its 0.4 seconds.
void PopPage_TechPage::FocusFirstOpenItem() {
    engine::ScrollRect* view = scroll.Get();
    if (view == nullptr || StandardModel == nullptr)
        return;
    for (int i = 0; i < StandardModel->TechItemList().Count(); ++i) {
        const auto item = StandardModel->TechItemList().GetItem(i);
        if (!item->IsOpen() || item->IsFull)
            continue;
        engine::Ref<engine::ScrollRect> target(view);
        engine::Tweens::Between(view->GetVerticalNormalizedPosition(), FocusPosition(i, ShownTree()), 0.4f,
                                [target](const float& value) {
                                    if (engine::ScrollRect* rect = target.Get())
                                        rect->SetVerticalNormalizedPosition(value);
                                });
        return;
    }
    view->SetVerticalNormalizedPosition(1.0f);
}

// Called once a second while a trial is shown, and it asks the hangar for the plane each time. It
// ends its own repetition once there is nothing left to count: the expired text then stays, while
// an owned plane or one without a trial has the text cleared. Without a season profile the status
// counts as no theme plane.
void PopPage_TechPage::RefreshThemeTime() {
    PopPage_TechPageModel* model = StandardModel.get();
    auto season = ProfileMgr::Get<SeasonManualProfile>();
    const std::string code = ShownPlane();
    double secondsLeft = 0.0;
    const ExperiencePlaneStatus status =
        season ? season->CheckExperiencePlaneStatus(code, secondsLeft) : ExperiencePlaneStatus::NotThemePlane;
    const bool owned = ProfileMgr::PlaneProfile()->IsPlaneOwned(code);
    const std::string prefix = LanguageManager::GetAddColonValue("TestPeriodLeft", AppendPos::Rear);
    if (!owned && status == ExperiencePlaneStatus::Over) {
        CancelInvoke("RefreshThemeTime");
        model->SetThemePlaneTime(prefix + LanguageManager::GetValue("AlreadyExpired"));
    } else if (!owned && status == ExperiencePlaneStatus::Running) {
        model->SetThemePlaneTime(prefix + TimeFormatter::FormatTime(secondsLeft, TimeFormatter::TimeUnitType::t1));
    } else {
        CancelInvoke("RefreshThemeTime");
        model->SetThemePlaneTime(std::string());
    }
}

// Relies on the tree having its children in the order of the positions: position 7 is child 6. The
// one animation object is moved from item to item, so a second upgrade takes it away from the
// first.
void PopPage_TechPage::OnTechUpgrade(std::int32_t techPos) {
    engine::Transform* root = techItemRoot.Get();
    engine::Transform* anim = upgradeAnim.Get();
    if (root == nullptr || anim == nullptr || techPos < 1 ||
        static_cast<std::size_t>(techPos - 1) >= root->ChildCount())
        return;
    anim->SetParent(&root->GetChild(static_cast<std::size_t>(techPos - 1)), false);
    // The offset, rotation and scale are reset after the move so that the animation sits squarely
    // on its new parent.
    anim->SetLocalPosition(engine::Vector3::Zero());
    anim->SetLocalRotation(engine::Quaternion::Identity());
    anim->SetLocalScale(engine::Vector3::One());
    anim->SetAsLastSibling();
    // The object is activated before it is played. The image sequence is preferred, and the burst
    // is used where there is no sequence.
    anim->GetGameObject().SetActive(true);
    if (auto* sequence = anim->GetGameObject().GetComponent<SimpleSequenceImageAnim>())
        sequence->PlayAnim();
    else if (auto* burst = anim->GetGameObject().GetComponent<UpgradeBurst>())
        burst->Play(nullptr);
}

} // namespace ZarnGUI
