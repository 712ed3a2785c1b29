/*
 * Turns the answer about a mark, a flag or a count, into a dot on a UI element, and passes taps
 * back as records. Enabling the widget, a subscribed message, the per-second poll and an accepted
 * tap lead to Refresh, which hands the widget's IMark face to the mark manager; the answer returns
 * through ActiveTip or DeActiveTip and ends in Active. ActiveTip rebuilds the dot through Create
 * only when there is none or its form or colour differs from the last one. Single-use marks ask
 * MarkStorage instead, and ViewMarkBinding feeds id and sub-key from bound text.
 */
#include "game/ui/pages/marks/view_mark.h"

#include "engine/assets/template_instantiator.h"
#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "engine/base/number_parse.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/core/base/messenger.h"
#include "game/data/assets/loader.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/ui/pages/marks/mark_mgr.h"
#include "game/ui/pages/marks/mark_misc_cfg.h"
#include "game/ui/pages/marks/mark_storage.h"

#include <array>

namespace Zarn {

namespace {

constexpr std::int32_t kConvMsgBits = static_cast<std::int32_t>(MarkRefreshTyp::ConvMsgUpdate);
constexpr std::int32_t kPerSecBit = static_cast<std::int32_t>(MarkRefreshTyp::UpdatePerSec);
constexpr std::int32_t kMaxShownCount = 9;

// Indexed by the number of a MarkAnchor, so both must keep the same order: UpperRight is 2 and
// gives {1, 1}, with y growing upwards.
constexpr std::array<engine::Vector2, 9> kAnchorPoints{{
    {0.0f, 1.0f},
    {0.5f, 1.0f},
    {1.0f, 1.0f},
    {0.0f, 0.5f},
    {0.5f, 0.5f},
    {1.0f, 0.5f},
    {0.0f, 0.0f},
    {0.5f, 0.0f},
    {1.0f, 0.0f},
}};

// The template index of a form and colour; none for the forms without a template of their own.
std::optional<std::size_t> DotIndex(MarkType type, MarkStatus status) {
    switch (type) {
    case MarkType::Point:
        return 0;
    case MarkType::PointNum:
        // Only the numbered form looks at the status: Tiny takes template 1 and every other status
        // takes 2.
        return status == MarkStatus::Tiny ? 1 : 2;
    default:
        return std::nullopt;
    }
}

/// The widget as the mark manager sees it.
class MarkFace : public IMark {
public:
    explicit MarkFace(ViewMark& owner) : _owner(owner) {}
    ConstMark Id() const override { return static_cast<ConstMark>(_owner.id); }
    std::string MainKey() const override { return _owner.MainKey(); }
    std::string SubKey() const override { return _owner.SubKey(); }
    void ActiveTip(Value value, MarkStatus status) override { _owner.ActiveTip(value, status); }
    void DeActiveTip() override { _owner.DeActiveTip(); }
    bool IsActive() const override { return _owner.IsActive(); }

private:
    // A plain reference is enough, since the widget owns this face through _mark. Id and keys are
    // read from it at each call, so a change by ViewMarkBinding counts at once.
    ViewMark& _owner;
};

} // namespace

ViewMark::ViewMark() : _mark(std::make_unique<MarkFace>(*this)) {}

ViewMark::~ViewMark() = default;

// Holds the events that carry no arguments, each under a single bit. The per-second poll is left
// to OnFrame, and the conversation events need listeners with other signatures.
const std::map<MarkRefreshTyp, std::string>& ViewMark::eventDic() {
    static const std::map<MarkRefreshTyp, std::string> events{
        {MarkRefreshTyp::UserProfileUpdate, "UserProfileUpdate"},
        {MarkRefreshTyp::GameDataUpdate, "MSG_GameDataUpdate"},
        {MarkRefreshTyp::SysMailUpdate, "MSG_SysMailUpdate"},
        {MarkRefreshTyp::TeamMailUpdate, "MSG_TeamMailUpdate"},
        {MarkRefreshTyp::BattleReportUpdate, "MSG_BattleReportUpdate"},
    };
    return events;
}

// An id without a ConstMark name uses its number as text. Single-use looks are stored under this
// key, so naming or renaming an id makes its earlier records unreachable.
std::string ViewMark::MainKey() const {
    const std::string name = MarkStorage::KeyOf(static_cast<ConstMark>(id));
    return name.empty() ? std::to_string(id) : name;
}

// A flag and a count resolve Auto differently: true gives Point, a count of 1 or more gives
// PointNum. False or a count below 1 hides the dot and builds nothing, so a widget that was never
// lit has no dot object.
void ViewMark::ActiveTip(IMark::Value value, MarkStatus status) {
    MarkType form = markTyp;
    MarkStatus colour = markStatus;
    std::string text;
    if (const bool* flag = std::get_if<bool>(&value)) {
        if (!*flag) {
            Active(false);
            return;
        }
        if (form == MarkType::Auto)
            form = MarkType::Point;
    } else {
        const std::int32_t count = std::get<std::int32_t>(value);
        if (count < 1) {
            Active(false);
            return;
        }
        // 9 is written as "9", while 10 and above become "9+".
        text = count <= kMaxShownCount ? std::to_string(count) : "9+";
        // A colour set on the widget wins; the handler's status fills in only for Default, and
        // only for counts.
        if (markStatus == MarkStatus::Default)
            colour = status;
        if (form == MarkType::Auto)
            form = MarkType::PointNum;
    }
    if (form != realMarkType || colour != realMarkStatus || !entity) {
        Create(form, colour);
        realMarkType = form;
        realMarkStatus = colour;
    }
    // The text is written after Create, because Create is what finds _markText in the new dot, and
    // before the dot is shown.
    if (std::holds_alternative<std::int32_t>(value))
        FillText(text);
    // Needed even right after a rebuild, since Create leaves the new dot hidden.
    Active(true);
}

void ViewMark::DeActiveTip() {
    Active(false);
}

// Without a dot this changes nothing, and _isActive keeps its value. Otherwise _isActive follows
// the flag, and ViewSingleUseMark::Record relies on it.
bool ViewMark::Active(bool flag) {
    if (!entity)
        return flag;
    if (flag)
        entity->GetTransform().SetAsLastSibling();
    // Graphics destroyed in the meantime are dropped before use. The list is collected again only
    // once it is empty, so a graphic added to a dot later is not switched while older ones remain.
    std::erase_if(_graphic, [](const engine::Ref<engine::Graphic>& graphic) { return !graphic; });
    if (_graphic.empty()) {
        for (engine::Graphic* graphic : entity->GetComponentsInChildren<engine::Graphic>(false))
            _graphic.emplace_back(graphic);
    }
    // The dot's objects stay active, so that its layout is kept; only its pictures go.
    for (const engine::Ref<engine::Graphic>& graphic : _graphic)
        graphic->SetEnabled(flag);
    _isActive = flag;
    return flag;
}

// Leaves the dot hidden, whichever way it was made, and returns true even when no template was
// found and entity is empty.
bool ViewMark::Create(MarkType type, MarkStatus status) {
    // Custom elements are made once and then kept. This branch also keeps the widget's own object,
    // which may be the entity, away from the DestroyImmediate below, so markTyp must not move away
    // from Custom while that object is in use.
    if (type == MarkType::Custom || markTyp == MarkType::Custom) {
        if (entity)
            return true;
        if (!loadGo.empty()) {
            entity = engine::Ref<engine::GameObject>(CreatePoint(Loader::UITemplateLoader(loadGo)));
        } else {
            // With no template named, the element is its own dot: Active then switches the
            // graphics of the whole element and moves it to the end of its siblings.
            entity = engine::Ref<engine::GameObject>(&GetGameObject());
        }
    } else {
        if (entity)
            engine::Object::DestroyImmediate(entity);
        entity = engine::Ref<engine::GameObject>(CreatePoint(GetMarkGo(type, status)));
        // Every badge is red, whatever the handler's status: a dot says something waits here, and
        // green stays the colour of gains. The status is still kept, for whoever reads it.
        if (entity) {
            // A sprite that the template brings along is kept; only an empty image is filled.
            if (auto* image = entity->GetComponent<engine::UIImage>(); image && !image->GetSprite())
                image->SetSprite(MarkMgr::Inst()->DotSprite(0));
        }
    }
    // The collected graphics belong to the previous dot. Clearing them makes the Active call below
    // collect those of the new one.
    _graphic.clear();
    _markText = engine::Ref<engine::Text>(entity ? entity->GetComponentInChildren<engine::Text>(true) : nullptr);
    Active(false);
    return true;
}

engine::GameObject* ViewMark::CreatePoint(const std::shared_ptr<engine::SceneTemplate>& pointTemplate) {
    if (!pointTemplate)
        return nullptr;
    engine::GameObject& point = engine::TemplateInstantiator::Instantiate(*pointTemplate, &GetTransform());
    point.GetTransform().SetAsLastSibling();
    point.GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    auto& rect = engine::RectTransform::Of(point);
    // A size of (0, 0) keeps the template's own size. One non-zero side is enough to apply both,
    // so (20, 0) sets the height delta to 0 too.
    if (rectSize.x != 0.0f || rectSize.y != 0.0f)
        rect.SetSizeDelta(rectSize);
    const engine::Vector2 anchor = kAnchorPoints.at(static_cast<std::size_t>(anchorType));
    // Both anchors sit on one point, so the size delta is the dot's real size and does not stretch
    // with the parent.
    rect.SetAnchors(anchor, anchor);
    rect.SetAnchoredPosition(anchorOffset);
    return &point;
}

std::shared_ptr<engine::SceneTemplate> ViewMark::GetMarkGo(MarkType type, MarkStatus status) {
    const auto index = DotIndex(type, status);
    if (!index)
        return nullptr;
    return MarkMgr::Inst()->DotTemplate(*index);
}

void ViewMark::FillText(const std::string& text) {
    if (_markText && _markText->GetText() != text)
        _markText->SetText(text);
}

// Hooks for derived marks. AwakeMark runs before the button is looked up, EnableMark after the
// first Refresh but before the listeners are added, and DisableMark before they are removed.
void ViewMark::AwakeMark() {}
void ViewMark::EnableMark() {}
void ViewMark::DisableMark() {}

// RemoveEventListener works out the same names from refreshType again, so refreshType must stay
// unchanged while the widget is enabled and the two methods must be edited together.
void ViewMark::AddEventListener() {
    for (const auto& [flag, name] : eventDic()) {
        if ((refreshType & static_cast<std::int32_t>(flag)) != 0)
            Messenger<>::AddListener(name, {this, &ViewMark::Refresh});
    }
    // One shared bit is enough: the default 2 gives 2 & 34 = 2 and subscribes, while 4 gives 0 and
    // does not.
    if ((refreshType & kConvMsgBits) != 0) {
        Messenger<std::int32_t, bool>::AddListener("UpdateConvMsg", {this, &ViewMark::OnConvMsgUpdate});
        Messenger<std::int32_t>::AddListener("ReadConvMsg", {this, &ViewMark::OnConvMsgRead});
    }
    Messenger<>::AddListener("MSG_RefreshAllMark", {this, &ViewMark::Refresh});
    Messenger<std::vector<std::int32_t>>::AddListener("MSG_RefrehMarkItem", {this, &ViewMark::DesignateRefresh});
}

void ViewMark::RemoveEventListener() {
    for (const auto& [flag, name] : eventDic()) {
        if ((refreshType & static_cast<std::int32_t>(flag)) != 0)
            Messenger<>::RemoveListener(name, {this, &ViewMark::Refresh});
    }
    if ((refreshType & kConvMsgBits) != 0) {
        Messenger<std::int32_t, bool>::RemoveListener("UpdateConvMsg", {this, &ViewMark::OnConvMsgUpdate});
        Messenger<std::int32_t>::RemoveListener("ReadConvMsg", {this, &ViewMark::OnConvMsgRead});
    }
    Messenger<>::RemoveListener("MSG_RefreshAllMark", {this, &ViewMark::Refresh});
    Messenger<std::vector<std::int32_t>>::RemoveListener("MSG_RefrehMarkItem", {this, &ViewMark::DesignateRefresh});
}

void ViewMark::Refresh() {
    _lastUpdateTime = engine::Time::GameTime();
    // Asking would make a manager without its handlers; the hangar makes the real one.
    if (MarkMgr::Exist())
        MarkMgr::Inst()->MarkVisible(Mark());
}

// The look is recorded first, so that this widget and then its parents evaluate against the new
// state. The manager is fetched without a check here; Click makes that check before calling.
void ViewMark::Record() {
    MarkMgr::Inst()->RecordMark(Mark());
    Refresh();
    if (const auto parents = CfgDataCollection::GetMarkMiscCfg()->GetAllMarkParent(id))
        Messenger<std::vector<std::int32_t>>::Broadcast("MSG_RefrehMarkItem", *parents);
}

void ViewMark::Click() {
    if (!MarkMgr::Exist())
        return;
    const double now = engine::Time::RealTimeSinceStartup();
    // The starting value of -1 lets the first tap through. After a tap at 10.0 s, one at 10.3 s is
    // dropped without moving the mark, and one at 10.5 s counts. Real time keeps this independent
    // of the game clock.
    if (_lastClickTime >= 0.0 && now - _lastClickTime < ClickInterval)
        return;
    _lastClickTime = now;
    Record();
}

void ViewMark::DesignateRefresh(std::vector<std::int32_t> ids) {
    // Id 0 stands for no mark, as ViewMarkBinding sets it for an empty text, and is never matched.
    if (id != 0 && std::find(ids.begin(), ids.end(), id) != ids.end())
        Refresh();
}

void ViewMark::OnConvMsgUpdate(std::int32_t, bool isNew) {
    if (isNew)
        Refresh();
}

void ViewMark::OnConvMsgRead(std::int32_t) {
    Refresh();
}

void ViewMark::OnEdited() {
    realMarkType = markTyp;
    realMarkStatus = markStatus;
    if (!button)
        button = engine::Ref<engine::Button>(GetGameObject().GetComponent<engine::Button>());
}

void ViewMark::OnObjectCreated() {
    AwakeMark();
    OnEdited();
    if (button) {
        // Subscribed once for the object's lifetime rather than per enabling; the flag lets
        // OnObjectDestroyed remove only what was added.
        button->OnClick().Add({this, &ViewMark::Click});
        _clickSubscribed = true;
    }
}

void ViewMark::OnEnabled() {
    // Messages sent while the widget was disabled were not heard, so it asks once before listening
    // again.
    Refresh();
    EnableMark();
    AddEventListener();
}

void ViewMark::OnDisabled() {
    DisableMark();
    RemoveEventListener();
}

void ViewMark::OnFrame() {
    // Any Refresh restarts the second, so an event delays the next poll. An override of Refresh
    // must set _lastUpdateTime too, or a polled mark would evaluate on every frame.
    if ((refreshType & kPerSecBit) != 0 && engine::Time::GameTime() - _lastUpdateTime >= 1.0)
        Refresh();
}

void ViewMark::OnObjectDestroyed() {
    if (_clickSubscribed && button)
        button->OnClick().Remove({this, &ViewMark::Click});
}

void ViewSingleUseMark::Refresh() {
    _lastUpdateTime = engine::Time::GameTime();
    // The answer is a flag, so ActiveTip ignores the status passed here and Auto becomes a plain
    // Point.
    ActiveTip(MarkStorage::Inst()->NeedSingleClick(MainKey(), SubKey()), MarkStatus::Default);
}

// An unlit mark stores nothing, so repeated taps add no further records. Unlike the base method,
// this one hides the dot directly and sends no refresh to the marks above it.
void ViewSingleUseMark::Record() {
    if (!IsActive())
        return;
    MarkStorage::Inst()->SingleUseClick(MainKey(), std::vector<std::string>{SubKey()});
    Active(false);
}

// The member ViewMark hides the class of the same name, hence the qualified Zarn::ViewMark. A
// widget assigned beforehand is kept.
void ViewMarkBinding::OnEdited() {
    TextBinding::OnEdited();
    if (!ViewMark)
        ViewMark = engine::Ref<Zarn::ViewMark>(GetGameObject().GetComponent<Zarn::ViewMark>());
}

void ViewMarkBinding::ApplyNewValue(std::string text) {
    if (!ViewMark)
        return;
    if (text.empty()) {
        ViewMark->subKey.clear();
        // Id 0 also takes the widget out of DesignateRefresh.
        ViewMark->id = 0;
        ViewMark->Active(false);
        return;
    }
    std::vector<std::string> parts;
    // Splits at each colon and keeps empty parts: "12:a" gives "12" and "a", and "12:" gives "12"
    // and an empty sub-key.
    for (std::size_t start = 0;;) {
        const std::size_t colon = text.find(':', start);
        parts.push_back(text.substr(start, colon == std::string::npos ? std::string::npos : colon - start));
        if (colon == std::string::npos)
            break;
        start = colon + 1;
    }
    if (parts.size() == 2) {
        ViewMark->subKey = parts[1];
        const auto parsed = engine::NumberParse::TryParseInt32(parts[0]);
        if (!parsed) {
            engine::Log::Error("Id[" + text + "]无法解析为Mark");
            throw engine::FormatError("the mark id of '" + text + "' is not a whole number");
        }
        ViewMark->id = *parsed;
    } else {
        // A text without a colon carries only a sub-key and leaves the id alone: "7" sets the
        // sub-key "7", not the id.
        ViewMark->subKey = parts[0];
    }
    ViewMark->Refresh();
}

} // namespace Zarn
