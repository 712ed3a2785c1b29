/*
 * Fills a panel with the full attribute list of the plane the carousel shows. Refresh picks the
 * plane, and ShowPlane sets up a calculator, writes the heading lines and main rows at once, and
 * starts a routine that fills the long list cell by cell over the following frames. When the list
 * is complete, the routine sizes the scroll content to fit it. The panel listens for plane changes
 * between OnEnabled and OnDisabled, and each change starts the whole fill again.
 */
#include "game/hangar/info/view_plane_detail_page.h"

#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "game/core/base/messenger.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/hangar/carousel/han.h"
#include "game/hangar/info/plane_attr_display.h"
#include "game/planes/attributes/plane_attr_calc.h"
#include "game/planes/catalogue/plane_etc_info_cfg_data.h"
#include "game/ui/binding/root_model_view.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_hepler.h"

namespace ZarnGUI {

using namespace Zarn;

namespace {

// Uses the same formatter as the attribute rows, so headings and rows share one style.
std::string Line(std::string_view key, const std::string& value) {
    return UIDataUtils::GetPlaneDetailRichText(LanguageManager::GetValue(key), value);
}

} // namespace

// Position in this array is position in the list. None holds a place: its cell is kept but hidden,
// so index 7 shows nothing and MLockRng stays at index 8. Removing a None would move all later
// attributes up by one.
const std::array<PlaneAttrType, 30>& ViewPlaneDetailPage::DetailOrder() {
    using T = PlaneAttrType;
    static const std::array<T, 30> order{
        T::Agility,      T::Armor,          T::Speed,
        T::Acc,          T::Energy,         T::MDmg,
        T::CDmg,         T::None,           T::MLockRng,
        T::MLockSpd,     T::MTraceAbility,  T::MSpd,
        T::MReloadSpd,   T::None,           T::CFireRng,
        T::CPrecision,   T::CHotThreshold,  T::CSpd,
        T::CColdSpd,     T::None,           T::CritProb,
        T::EnergyRec,    T::DodgeMotionSpd, T::CDmgRdc,
        T::MDmgRdc,      T::None,           T::eMTraceAbilityRdc,
        T::eMLockRngRdc, T::eMLockSpdRdc,   T::None,
    };
    return order;
}

Zarn::RootModelView* ViewPlaneDetailPage::View() {
    // The component is looked up until it is found once, then kept. Callers must expect null, as
    // OnObjectCreated does.
    if (!_view)
        if (RootModelView* found = GetComponent<RootModelView>())
            _view = engine::Ref<RootModelView>(*found);
    if (!_view)
        engine::Log::Error("RootModelView not exit");
    return _view.Get();
}

void ViewPlaneDetailPage::OnObjectCreated() {
    if (RootModelView* view = View())
        view->SetContext(this, false);
    // A scroll view that is already set wins over the search by name.
    if (scroll.Get() == nullptr)
        if (engine::Transform* found = GetTransform().Find("Scroll View"))
            scroll = engine::Ref<engine::ScrollRect>(found->GetGameObject().GetComponent<engine::ScrollRect>());
}

// While it is open the panel follows the carousel, so swiping on shows the next plane's list.
void ViewPlaneDetailPage::OnEnabled() {
    // Refresh is needed besides the listener, because changes made while the panel was disabled
    // were not heard.
    Messenger<std::string>::AddListener("ChangePlane", {this, &ViewPlaneDetailPage::OnChangePlane});
    Refresh();
}

void ViewPlaneDetailPage::OnDisabled() {
    // Must name the same event, object and method as the registration in OnEnabled.
    Messenger<std::string>::RemoveListener("ChangePlane", {this, &ViewPlaneDetailPage::OnChangePlane});
}

// The code sent with the message is ignored; Refresh asks the carousel itself.
void ViewPlaneDetailPage::OnChangePlane(std::string) {
    Refresh();
}

void ViewPlaneDetailPage::OnTapClose() {
    GetGameObject().SetActive(false);
}

// No carousel, or no current plane in it, gives an empty code, which ShowPlane turns into the
// basic plane.
void ViewPlaneDetailPage::Refresh() {
    ShowPlane(Han::Exist() ? Han::Inst()->CurrentPlaneCode().value_or(std::string()) : std::string());
}

void ViewPlaneDetailPage::ShowPlane(const std::string& planeCode) {
    _planeCode = planeCode.empty() ? CfgDataCollection::GetPlaneEtcInfoCfgData()->GetBasicPlane() : planeCode;
    // The same calculator, level and figures as the information page.
    _calc = std::make_shared<PlaneAttrCalc>();
    // Has to run before RefreshMainAttr and the routine, which both read their figures from this
    // calculator.
    PlaneAttrDisplay::SetUp(*_calc, _planeCode);
    const auto catalogue = CfgDataCollection::GetPlaneEtcInfoCfgData();
    const PlaneNature nature = catalogue->GetPlaneNature(_planeCode);
    _privatePlaneNameProperty.SetValue(LocalizeUtils::GetPlaneName(_planeCode));
    _privateClassProperty.SetValue(
        Line("Class", std::string(PlaneCategoryName(catalogue->GetPlaneCategory(_planeCode)))));
    _privateTypeProperty.SetValue(Line("Type", LocalizeUtils::GetPlaneNature(nature)));
    _privateTypeIconProperty.SetValue(UIDataUtils::GetPlaneNatureIcon(nature));
    _privateLevelProperty.SetValue(Line("PlaneLevel2", std::to_string(PlaneAttrDisplay::ShownLevel(_planeCode))));
    _privateTechProgressProperty.SetValue(Line("TechUpgrade2", PlaneAttrDisplay::FormatTechProgress(_planeCode)));
    // Two routines would write to the same cells. An older one halfway down the list would go on
    // putting the previous plane's values below the new ones.
    if (_detailRoutine.IsRunning())
        StopRoutine(_detailRoutine);
    _detailRoutine = StartRoutine(RefreshDetailAttr());
    RefreshMainAttr();
}

void ViewPlaneDetailPage::RefreshMainAttr() {
    // Serves as the next index during the loop and as the number of rows in use after it. If the
    // last plane had five rows and this one has three, it ends at 3 and the two left over are
    // surplus.
    int used = 0;
    for (const PlaneAttrDisplay::SpecialRow& row : PlaneAttrDisplay::SpecialRows(_planeCode, *_calc)) {
        auto line = UIBindingHelper::GetItem(used++, _privateMainAttr);
        line->type = row.type;
        line->SetIcon(UIDataUtils::GetPlaneAttrIcon(row.type));
        line->SetValue(UIDataUtils::GetPlaneDetailRichText(LocalizeUtils::GetPlaneAttrName(row.type), row.text));
        line->SetVisible(true);
    }
    PageHepler::RemoveMoreoutItem(used, &_privateMainAttr);
}

// Handles one cell per frame to spread the work over 30 frames, so cells not yet reached still
// show what they held before.
engine::Routine ViewPlaneDetailPage::RefreshDetailAttr() {
    // This own reference keeps the calculator alive across the waits, even when ShowPlane replaces
    // _calc.
    const auto calc = _calc;
    const auto& order = DetailOrder();
    for (std::size_t i = 0; i < order.size(); ++i) {
        auto line = UIBindingHelper::GetItem(static_cast<int>(i), _privateDetailAttr);
        const PlaneAttrType type = order[i];
        line->type = type;
        if (type == PlaneAttrType::None) {
            line->SetVisible(false);
        } else {
            line->SetIcon(UIDataUtils::GetPlaneAttrIcon(type));
            line->SetValue(UIDataUtils::GetPlaneDetailRichText(
                LocalizeUtils::GetPlaneAttrName(type), PlaneAttrDisplay::FormatAttr(type, calc->GetAttr(type))));
            line->SetVisible(true);
        }
        co_await engine::NextFrame{};
    }
    // Hidden None cells count as used, so the full size of the order is passed.
    PageHepler::RemoveMoreoutItem(static_cast<int>(order.size()), &_privateDetailAttr);
    // Measuring waits one more frame after the last change to the list, as ResetContentSize takes
    // the rectangles as they are at that moment.
    co_await engine::NextFrame{};
    ResetContentSize();
}

void ViewPlaneDetailPage::ResetContentSize() {
    engine::ScrollRect* view = scroll.Get();
    if (view == nullptr)
        return;
    engine::RectTransform* content = view->content.Get();
    if (content == nullptr)
        return;
    // Adds up the direct children that have a RectTransform, with no allowance for gaps: heights
    // of 120, 300 and 80 give 500. Without children the content shrinks to 0.
    float height = 0.0f;
    for (std::size_t i = 0; i < content->GetTransform().ChildCount(); ++i)
        if (auto* child = content->GetTransform().GetChild(i).GetGameObject().GetComponent<engine::RectTransform>())
            height += child->GetRect().height;
    // The rectangle's own size: the content stretches across the view, so its size delta is no width.
    content->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, content->GetRect().width);
    content->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, height);
}

} // namespace ZarnGUI
