/*
 * Lists the sub characters of one plane, one row per type and one cell per reachable quality, and
 * narrows the list by family. Creation fills what does not depend on the plane: the level range of
 * each quality and the filter buttons. Each bring-in loads the plane's rows into data, counts
 * their types for the buttons and selects the first button through ClickButton. That stores the
 * filter in Index and rebuilds the list, so later taps take the same path without loading data
 * again.
 */
#include "game/planes/characters/pages/pop_page_plane_char_preview.h"

#include "engine/base/formatter.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/scroll_rect.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/planes/attributes/plane_attr_type.h"
#include "game/planes/catalogue/plane_etc_info_cfg_data.h"
#include "game/planes/characters/plane_character_misc_cfg_data.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/page_hepler.h"

#include <array>
#include <cmath>

namespace ZarnGUI {

using namespace Zarn;

namespace {

constexpr std::int32_t kPreviewMaxLevel = 30;
constexpr std::array<PlaneCharQuality, 4> kQualities{PlaneCharQuality::C, PlaneCharQuality::B, PlaneCharQuality::A,
                                                     PlaneCharQuality::S};
// The order follows the values of PlaneCharType from 1 up, because getCurTitleBtnStr finds a
// family by its value minus 1: Attack is 3 and stands at position 2. Moving an entry would put the
// wrong family in the empty-list message.
constexpr std::array<std::pair<PlaneCharType, const char*>, 5> kFamilies{{
    {PlaneCharType::Maneuver, "Maneuver"},
    {PlaneCharType::Existence, "Existence"},
    {PlaneCharType::Attack, "Attack"},
    {PlaneCharType::ToGround, "ToGround"},
    {PlaneCharType::Command, "Command"},
}};

// Signs are dropped, so a reduction reads as its size: -0.25 and -0.5 become 25 and 50 percent.
std::string Range(float min, float max) {
    return engine::Format("{0}%~{1}%", std::fabs(min) * 100.0f, std::fabs(max) * 100.0f);
}

std::string AttrName(PlaneAttrType type) {
    return LanguageManager::GetValue("attr_" + std::string(PlaneAttrTypeName(type)));
}

std::string getCurTitleBtnStr(std::int32_t index) {
    if (index >= 1 && index <= static_cast<std::int32_t>(kFamilies.size()))
        return LanguageManager::GetValue(std::string("AttributeTitle_") +
                                         kFamilies[static_cast<std::size_t>(index - 1)].second);
    return LanguageManager::GetValue("AttributeTitle_All");
}

} // namespace

void PopPage_PlaneCharPreview::OnCreate() {
    if (engine::Transform* found = GetTransform().Find("Scroll View"))
        scrollRect = engine::Ref<engine::ScrollRect>(found->GetGameObject().GetComponent<engine::ScrollRect>());
    const auto misc = CfgDataCollection::GetTextCfg<PlaneCharacterMiscCfgData>();
    for (std::size_t q = 0; q < kQualities.size(); ++q) {
        auto item = UIBindingHelper::GetItem(static_cast<int>(q), _privateLevelTipsList);
        item->SetQuality(
            LanguageManager::GetValue("CharQualityName", std::string(PlaneCharQualityName(kQualities[q]))));
        std::int32_t min = 0;
        std::int32_t max = 0;
        misc->GetPlaneCharQualityMinMaxLevel(kQualities[q], min, max);
        item->SetMinLevel(min);
        item->SetMaxLevel(max);
    }
    _privateMaxLevelProperty.SetValue(kPreviewMaxLevel);
    // Button 0 stands for all families and button t + 1 for family t; bring-in relies on these
    // positions when it writes the counts.
    auto all = UIBindingHelper::GetItem(0, _privateLeftBtnList);
    all->SetCharNum(0);
    all->SetTitle(LanguageManager::GetValue("AttributeTitle_All"));
    all->PlaneCharType = PlaneCharType::None;
    all->SetSelected(false);
    for (std::size_t t = 0; t < kFamilies.size(); ++t) {
        auto button = UIBindingHelper::GetItem(static_cast<int>(t + 1), _privateLeftBtnList);
        button->SetCharNum(0);
        button->SetTitle(LanguageManager::GetValue(std::string("Attribute_") + kFamilies[t].second));
        button->PlaneCharType = kFamilies[t].first;
        button->SetSelected(false);
    }
    _privateLeftBtnList.OnItemSelect.Add({this, &PopPage_PlaneCharPreview::ClickButton});
}

void PopPage_PlaneCharPreview::OnBringIn() {
    CurPlaneCode = Param.TryGet<std::string>("planeCode", "");
    CurPlaneCat = CfgDataCollection::GetPlaneEtcInfoCfgData()->GetPlaneCategory(CurPlaneCode);
    data = CfgDataCollection::GetTextCfg<PlaneCharacterCfgData>()->GetPlaneSubCharacters(CurPlaneCode, CurPlaneCat);
    _privateTipsProperty.SetValue(
        LanguageManager::GetValue("GetRandomSubAttributeTip", UIDataUtils::GetPlaneCharSubSloatItemTips(CurPlaneCat)));
    CurPlaneCanGetPlaneCharQualitys =
        CfgDataCollection::GetTextCfg<PlaneCharacterMiscCfgData>()->GetPlaneCharQualities(CurPlaneCat);
    const auto count = static_cast<std::int32_t>(CurPlaneCanGetPlaneCharQualitys.size());
    for (std::int32_t i = 0; i < count; ++i) {
        const PlaneCharQuality quality = CurPlaneCanGetPlaneCharQualitys[static_cast<std::size_t>(i)];
        auto item = UIBindingHelper::GetItem(i, _privateQualityList);
        item->SetQialityInt(static_cast<std::int32_t>(quality));
        item->SetQualityBg(UIDataUtils::GetPlaneCharPreviewQualityBg(quality, i, count));
        item->SetQualityName(std::string(PlaneCharQualityName(quality)));
    }
    PageHepler::RemoveMoreoutItem(count, &_privateQualityList);
    // The size counts types, not table rows: a type with rows for C, B and A adds 1.
    _privateLeftBtnList.GetItem(0)->SetCharNum(static_cast<std::int32_t>(data.size()));
    for (std::size_t t = 0; t < kFamilies.size(); ++t) {
        std::int32_t types = 0;
        // The first row speaks for its type, which needs each group to hold at least one row and
        // its rows to share a family.
        for (const auto& [typeId, rows] : data)
            types += rows.front()->CharType == static_cast<std::int32_t>(kFamilies[t].first) ? 1 : 0;
        _privateLeftBtnList.GetItem(static_cast<int>(t + 1))->SetCharNum(types);
    }
    // Runs last, since the rebuild it triggers reads data and the reachable qualities set above.
    ClickButton(_privateLeftBtnList.GetItem(0));
}

void PopPage_PlaneCharPreview::OnDismiss(bool destroyed) {
    // The highlight goes first, while LastSelectedItem still leads to the button; the next show
    // then starts with no button marked.
    if (auto last = std::dynamic_pointer_cast<PlaneCharPreviewBtnItem>(_privateLeftBtnList.LastSelectedItem))
        last->SetSelected(false);
    _privateLeftBtnList.LastSelectedItem.reset();
    AbstractPage::OnDismiss(destroyed);
}

void PopPage_PlaneCharPreview::ClickButton(std::shared_ptr<ItemContext> selected) {
    if (auto button = std::dynamic_pointer_cast<PlaneCharPreviewBtnItem>(selected)) {
        // The old button is cleared before the new one is marked; the other way round, tapping the
        // marked button again would leave it unmarked.
        if (auto last = std::dynamic_pointer_cast<PlaneCharPreviewBtnItem>(_privateLeftBtnList.LastSelectedItem))
            last->SetSelected(false);
        // None is 99 and no family's value, so it is stored as 0, which the rebuild reads as no
        // filter.
        _privateIndexProperty.SetValue(
            button->PlaneCharType == PlaneCharType::None ? 0 : static_cast<std::int32_t>(button->PlaneCharType));
        button->SetSelected(true);
        _privateLeftBtnList.LastSelectedItem = button;
        RefershPlaneCharItem();
    }
    // Position 1 is the top, so a new filter shows its first row even after scrolling down.
    if (engine::ScrollRect* view = scrollRect.Get())
        view->SetVerticalNormalizedPosition(1.0f);
    _privateLeftBtnList.SelectedItem.reset();
}

void PopPage_PlaneCharPreview::RefershPlaneCharItem() {
    // n moves only for types that pass the filter, so rows fill without gaps: if the second of
    // three types is skipped, the third takes row 1.
    int n = 0;
    const auto qualities = static_cast<int>(CurPlaneCanGetPlaneCharQualitys.size());
    for (const auto& [typeId, rows] : data) {
        const auto& first = rows.front();
        if (Index() != 0 && first->CharType != Index())
            continue;
        auto item = UIBindingHelper::GetItem(n, _privateItemList);
        item->SetCharIcon(UIDataUtils::GetPlaneCharIcon(first->CharTypeId));
        item->SetCharName(UIDataUtils::GetPlaneCharName(first->CharFullTypeId));
        item->SetCharType(UIDataUtils::GetPlaneCharRequirePlaneNatureName(first->RequirePlaneNature));
        item->SetType01(AttrName(first->PlaneAttrType));
        // The description gets empty strings in place of its numbers, because the values appear
        // per quality in the cells below.
        const std::string format = UIDataUtils::GetPlaneCharAttrDes(first->CharFullTypeId);
        if (first->NeedDispTwoAttr2UI()) {
            item->SetType02(AttrName(first->PlaneAttrType_2));
            item->SetCharAttrDes(engine::Format(format, std::string(), std::string()));
        } else {
            item->SetType02(std::string());
            item->SetCharAttrDes(engine::Format(format, std::string()));
        }
        for (int q = 0; q < qualities; ++q) {
            auto cell = UIBindingHelper::GetItem(q, item->ItemList());
            cell->SetQialityInt(q);
            cell->SetUseIncompleteBg(q == qualities - 1);
            const PlaneCharacterCfgData::Row* row = nullptr;
            // The cell number is compared with the quality's value, so cells match the header when
            // the reachable qualities run from C without a gap; A is cell 2. The first matching
            // row wins.
            for (const auto& candidate : rows) {
                if (static_cast<int>(candidate->CharQuality) == q) {
                    row = &candidate;
                    break;
                }
            }
            if (row == nullptr) {
                // A reused cell may still hold the values of another type, so both texts are
                // emptied.
                cell->SetValue01(std::string());
                cell->SetValue02(std::string());
                continue;
            }
            float min1 = 0;
            float max1 = 0;
            float min2 = 0;
            float max2 = 0;
            (*row)->GetPlaneCharMinMaxAttr(min1, max1, min2, max2);
            cell->SetValue01(Range(min1, max1));
            // Teammate areas are distances, so they are left blank rather than shown as a
            // percentage.
            cell->SetValue02((*row)->NeedDispTwoAttr2UI() ? Range(min2, max2) : std::string());
        }
        PageHepler::RemoveMoreoutItem(qualities, &item->ItemList());
        ++n;
    }
    _privateHasCharsProperty.SetValue(n > 0);
    _privateDntHavTipsProperty.SetValue(
        n > 0 ? std::string() : LanguageManager::GetValue("NoAttributeCanResearch", getCurTitleBtnStr(Index())));
    PageHepler::RemoveMoreoutItem(n, &_privateItemList);
}

} // namespace ZarnGUI
