#include "game/ui/pages/tips_mgr.h"

#include "engine/assets/template_instantiator.h"
#include "engine/scene/game_object.h"
#include "engine/scene/routine.h"
#include "engine/scene/time.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_data.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/pointer_input_module.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/data/assets/loader.h"
#include "game/ui/pages/abstract_page.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/page_caches.h"
#include "game/ui/pages/page_hepler.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/widgets/small/multi_tween_manager.h"

#include <algorithm>

namespace ZarnGUI {

namespace {

// The interface's red for warnings, which pure red from a caller stands for.
constexpr engine::Color kUiRed{250.0f / 255.0f, 90.0f / 255.0f, 50.0f / 255.0f, 1.0f};

engine::Routine DelayedRewardTip(engine::Ref<TipsMgr> manager, std::string iconName, std::string tip,
                                 engine::Vector3 worldPosition, float delay, engine::Delegate<void()> onComplete) {
    co_await engine::WaitForSeconds{delay};
    if (TipsMgr* live = manager.Get())
        live->CreateRewardTip(iconName, tip, worldPosition, std::move(onComplete));
}

// The pages a tip stands over: base, pop, tab and blocking pages. Bubbles, surfaces and tip
// pages open over a page without taking the player from it.
std::vector<AbstractPage*> PagesShown() {
    std::vector<AbstractPage*> shown;
    if (!PageCaches::Exist())
        return shown;
    for (AbstractPage* page : PageCaches::Inst()->LivePages()) {
        // A question or notice that opens over the page covers it as a pop-up does.
        const bool covers = page->PageType == PageType::BasePage || page->PageType == PageType::PopPage ||
                            page->PageType == PageType::TabPage || page->PageType == PageType::TipPage ||
                            page->PageType == PageType::BlockPage;
        if (covers && page->Shown && !page->Dismissing() && page->GetGameObject().IsActiveInHierarchy())
            shown.push_back(page);
    }
    return shown;
}

} // namespace

void TextTipData::Restart(const std::string& tip, engine::Color color) {
    if (text) {
        text->SetText(tip);
        text->SetColor(color);
    }
    // The plate takes its text's width now, so that its place is sought for the size it shows.
    if (rectTransform)
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rectTransform);
    _placedAt = -1.0;
    _held = false;
    Create();
    if (canvasGroup)
        canvasGroup->SetAlpha(alphaStart);
    sequence->Restart();
    _pagesBeneath.clear();
    for (AbstractPage* page : PagesShown())
        _pagesBeneath.emplace_back(*page);
    _startedAt = engine::Time::UnscaledTime();
    _stepsAtStart = engine::PointerInputModule::Steps();
    _anchored = !_pagesBeneath.empty();
}

void TextTipData::OnFrame() {
    if (!sequence || !sequence->IsPlaying() || sequence->IsComplete() || !_anchored)
        return;
    // A page opened by the player's next tap is the next step, however quick the tap.
    const bool settling = engine::Time::UnscaledTime() - _startedAt < kSettleSeconds &&
                          engine::PointerInputModule::Steps() == _stepsAtStart;
    const std::vector<AbstractPage*> shown = PagesShown();
    const auto isShown = [&shown](const engine::Ref<AbstractPage>& known) {
        return std::find(shown.begin(), shown.end(), known.Get()) != shown.end();
    };
    // A page closed while the tip settles (a buy page that closes on its answer) leaves the tip
    // to the page beneath; one closed later takes the tip with it.
    if (settling)
        std::erase_if(_pagesBeneath, [&isShown](const engine::Ref<AbstractPage>& known) { return !isShown(known); });
    bool left = !std::all_of(_pagesBeneath.begin(), _pagesBeneath.end(), isShown);
    for (AbstractPage* page : shown) {
        const bool beneath =
            std::any_of(_pagesBeneath.begin(), _pagesBeneath.end(),
                        [page](const engine::Ref<AbstractPage>& known) { return known.Get() == page; });
        if (beneath)
            continue;
        if (settling) {
            _pagesBeneath.emplace_back(*page);
            continue;
        }
        left = true;
    }
    // The page the tip spoke of is covered or left: what it said no longer stands by it.
    if (left || (!settling && _pagesBeneath.empty())) {
        _pagesBeneath.clear();
        _anchored = false;
        sequence->Complete();
    }
}

void TextTipData::Create() {
    if (sequence) {
        sequence->Complete();
        return;
    }
    sequence = engine::Tweens::NewSequence();
    sequence->SetUnscaled(true).SetKept(true);
    const engine::Ref<TextTipData> self(*this);
    auto fade = engine::Tweens::Between(alphaStart, alphaEnd, alphaDuration, [self](float alpha) {
        if (TextTipData* data = self.Get(); data && data->canvasGroup)
            data->canvasGroup->SetAlpha(alpha);
    });
    auto rise = engine::Tweens::Between(moveStart, moveEnd, moveDuration, [self](float y) {
        if (TextTipData* data = self.Get(); data && data->rectTransform) {
            const engine::Vector2 place = data->Placement();
            const float lift = place.y;
            // A tip standing over a pop-up near the top stops rising at the screen's top edge.
            const float stand = std::min(y + lift, std::max(data->Ceiling(), data->moveStart + lift));
            data->rectTransform->SetAnchoredPosition({place.x, stand});
        }
    });
    // A curve left without keys on the template means the tween's own easing.
    if (alphaAnimationCurve.Length() > 0)
        fade->SetEase(alphaAnimationCurve);
    if (moveAnimationCurve.Length() > 0)
        rise->SetEase(moveAnimationCurve);
    // The tip is read whole on its plate first, and only then fades: a tip half seen through
    // would lie over the text beneath it.
    sequence->Join(rise).Insert(alphaHold, fade);
}

bool TextTipData::Free(const std::vector<Keep>& keep, float roomWidth, float roomHeight, float width, float height,
                       float start, float end, float clearance, engine::Vector2 spot) {
    const float left = roomWidth / 2.0f + spot.x - width / 2.0f - clearance;
    const float right = roomWidth / 2.0f + spot.x + width / 2.0f + clearance;
    const float bottom = start + spot.y - clearance;
    const float top = std::max(end, start) + spot.y + height + clearance;
    if (left < 0.0f || right > roomWidth || top > roomHeight)
        return false;
    return std::none_of(keep.begin(), keep.end(), [&](const Keep& k) {
        return k.right > left && k.left < right && k.top > bottom && k.bottom < top;
    });
}

std::optional<engine::Vector2> TextTipData::FreeSpot(const std::vector<Keep>& keep, float roomWidth, float roomHeight,
                                                     float width, float height, float start, float end,
                                                     float clearance) {
    const float rise = std::max(end - start, 0.0f);
    const float reach = roomWidth / 2.0f - width / 2.0f - clearance;
    const float highest = roomHeight - clearance - height - rise - start;
    if (reach < 0.0f || highest < 0.0f)
        return std::nullopt;
    const auto free = [&](float offset, float lift) {
        return Free(keep, roomWidth, roomHeight, width, height, start, end, clearance, {offset, lift});
    };
    // Nearest the middle first: the tip moves aside only as far as it must.
    const auto across = [&](float lift) -> std::optional<engine::Vector2> {
        constexpr float kStep = 40.0f;
        for (float offset = 0.0f; offset <= reach; offset += kStep) {
            if (free(offset, lift))
                return engine::Vector2{offset, lift};
            if (offset > 0.0f && free(-offset, lift))
                return engine::Vector2{-offset, lift};
        }
        return std::nullopt;
    };
    constexpr float kStep = 8.0f;
    // Along the bottom edge, under the top edge, then in between.
    const float lowBand = roomHeight * 0.3f;
    const float highBand = roomHeight * 0.6f;
    for (float lift = 0.0f; lift <= highest && start + lift <= lowBand; lift += kStep)
        if (auto spot = across(lift))
            return spot;
    for (float lift = highest; lift >= 0.0f && start + lift >= highBand; lift -= kStep)
        if (auto spot = across(lift))
            return spot;
    for (float lift = 0.0f; lift <= highest; lift += kStep)
        if (auto spot = across(lift))
            return spot;
    return std::nullopt;
}

namespace {

// A pop-up's framed panel, or null. The technology page's panel stands on a background of its
// own, with no tabs.
engine::Transform* FramePanel(engine::Transform& page) {
    engine::Transform* found = page.Find("Frame/Panel");
    return found != nullptr ? found : page.Find("BackgroundNoTab/Panel");
}

bool Within(const engine::Transform* node, const engine::Transform* root) {
    for (; node != nullptr; node = node->GetParent())
        if (node == root)
            return true;
    return false;
}

} // namespace

std::vector<TextTipData::Keep> TextTipData::Kept() const {
    std::vector<Keep> kept;
    engine::RectTransform* area = Room();
    engine::Transform* ui = PageMgr::UIParent();
    if (area == nullptr || ui == nullptr)
        return kept;
    engine::Transform* parent = &area->GetTransform();
    const engine::Rect room = area->GetRect();
    const auto measure = [&](engine::RectTransform& rect) {
        Keep k{1e9f, 1e9f, -1e9f, -1e9f};
        for (const engine::Vector3& corner : rect.GetWorldCorners()) {
            const engine::Vector3 p = parent->InverseTransformPoint(corner);
            k.left = std::min(k.left, p.x - room.x);
            k.right = std::max(k.right, p.x - room.x);
            k.bottom = std::min(k.bottom, p.y - room.y);
            k.top = std::max(k.top, p.y - room.y);
        }
        return k;
    };
    constexpr float kLine = 2.0f;
    for (engine::Graphic* graphic : ui->GetGameObject().GetComponentsInChildren<engine::Graphic>()) {
        engine::GameObject& object = graphic->GetGameObject();
        auto* rect = object.GetComponent<engine::RectTransform>();
        if (rect == nullptr || !graphic->IsActiveAndEnabled() || Within(&object.GetTransform(), parent))
            continue;
        if (graphic->GetColor().a * engine::CanvasGroup::InheritedAlpha(object) < 0.05f)
            continue;
        Keep k = measure(*rect);
        if (k.right <= k.left || k.top <= k.bottom || k.right < 0.0f || k.left > room.width || k.top < 0.0f ||
            k.bottom > room.height)
            continue;
        if (auto* label = dynamic_cast<engine::Text*>(graphic)) {
            if (label->GetText().empty())
                continue;
            // The words, not the whole box they are set in.
            const float w = std::min(k.right - k.left, label->PreferredWidth());
            const float h = std::min(k.top - k.bottom, label->PreferredHeight());
            const int anchor = static_cast<int>(label->GetAlignment());
            const int column = anchor % 3, row = anchor / 3;
            const float left = column == 0 ? k.left : column == 1 ? (k.left + k.right - w) / 2.0f : k.right - w;
            const float top = row == 0 ? k.top : row == 1 ? (k.top + k.bottom + h) / 2.0f : k.bottom + h;
            k = {left, top - h, left + w, top};
        }
        const bool large = k.right - k.left > room.width / 3.0f || k.top - k.bottom > room.height / 3.0f;
        if (!large) {
            kept.push_back(k);
            continue;
        }
        // A panel may hold the tip, but not across its border; the screen's own edges are none.
        const auto line = [&](Keep edge) {
            const bool onEdge = edge.right < kLine * 2.0f || edge.left > room.width - kLine * 2.0f ||
                                edge.top < kLine * 2.0f || edge.bottom > room.height - kLine * 2.0f;
            if (!onEdge)
                kept.push_back(edge);
        };
        line({k.left, k.bottom, k.right, k.bottom + kLine});
        line({k.left, k.top - kLine, k.right, k.top});
        line({k.left, k.bottom, k.left + kLine, k.top});
        line({k.right - kLine, k.bottom, k.right, k.top});
    }
    // Controls too dim to see still take taps where they stand.
    for (engine::Selectable* control : engine::Selectable::AllSelectables()) {
        engine::GameObject& object = control->GetGameObject();
        auto* rect = object.GetComponent<engine::RectTransform>();
        if (rect == nullptr || !object.IsActiveInHierarchy() || Within(&object.GetTransform(), parent))
            continue;
        const Keep k = measure(*rect);
        if (k.right - k.left > room.width / 2.0f && k.top - k.bottom > room.height / 2.0f)
            continue;
        kept.push_back(k);
    }
    // A pop-up's frame is kept whole: a tip on a pop-up reads as part of what it asks.
    if (engine::Transform* pops = PageMgr::GetPageRootParent(PageType::PopPage); pops != nullptr && pops != ui)
        for (std::size_t i = 0; i < pops->ChildCount(); ++i) {
            engine::Transform& page = pops->GetChild(i);
            if (!page.GetGameObject().IsActiveInHierarchy())
                continue;
            engine::Transform* found = FramePanel(page);
            if (found == nullptr || !found->GetGameObject().IsActiveInHierarchy())
                continue;
            if (auto* panel = found->GetGameObject().GetComponent<engine::RectTransform>())
                kept.push_back(measure(*panel));
        }
    return kept;
}

engine::Vector2 TextTipData::Placement() {
    // Looked at a few times a second: a pop-up may close or a list may fill under a running tip.
    constexpr double kLookAgain = 0.25;
    const double now = engine::Time::UnscaledTime();
    if (_placedAt >= 0.0 && now - _placedAt < kLookAgain)
        return _placed;
    _placedAt = now;
    engine::RectTransform* area = Room();
    if (area == nullptr || rectTransform.Get() == nullptr) {
        _placed = {0.0f, Lift()};
        return _placed;
    }
    // The hangar's main page, the diamond offer, the battle HUD and the campaign map keep the
    // places made for them, above their own bottom rows.
    const bool own = PageHepler::IsMainPageActiveAndNoBeCover() || PageMgr::IsPageActive("PopPage_NeedMoreMoney") ||
                     ((PageMgr::IsPageActive("HUDPage") || PageMgr::IsPageActive("KeyPositionPage") ||
                       PageMgr::IsPageActive("MapUIPage")) &&
                      !PageMgr::AnyPopPageOn());
    if (own) {
        _placed = {0.0f, Lift()};
        _held = false;
        return _placed;
    }
    const engine::Rect room = area->GetRect();
    const engine::Rect plate = rectTransform->GetRect();
    const std::vector<Keep> kept = Kept();
    // A tip that stands free where it is stays there: it does not jump while it is read.
    std::optional<engine::Vector2> spot;
    if (_held &&
        Free(kept, room.width, room.height, plate.width, plate.height, moveStart, moveEnd, kTipClearance, _placed))
        spot = _placed;
    else
        spot = FreeSpot(kept, room.width, room.height, plate.width, plate.height, moveStart, moveEnd, kTipClearance);
    _held = spot.has_value();
    _placed = spot ? *spot : engine::Vector2{0.0f, Lift()};
    return _placed;
}

float TextTipData::Lift() const {
    float lift = 0.0f;
    if (PageHepler::IsMainPageActiveAndNoBeCover())
        lift = mainPageLift;
    // Its frame stops short of the bottom buttons of the page beneath; the tip rises between them.
    else if (PageMgr::IsPageActive("PopPage_NeedMoreMoney"))
        lift = moneyOfferLift;
    // The battle's flight panel, or the layout editor's copy of it, at the bottom's middle.
    else if ((PageMgr::IsPageActive("HUDPage") || PageMgr::IsPageActive("KeyPositionPage")) && !PageMgr::AnyPopPageOn())
        lift = flightPanelLift;
    else if (PageMgr::IsPageActive("MapUIPage") && !PageMgr::AnyPopPageOn())
        lift = mapHintLift;
    lift = std::max(lift, ClearOfControls());
    return std::max(lift, ClearOfFrame(lift));
}

// How high the tip starts so that it stands over no control along the bottom edge of the screen (a
// page's tabs or buttons there): above the highest one under the tip's width that reaches down
// into the screen's bottom twentieth and that a tap at its centre reaches. Controls higher up (a
// pop-up's own buttons), covered ones (a page under a pop-up) and full-screen ones (a pop-up's
// mask) do not count.
namespace {

// Whether a tap at the centre of the object's rectangle reaches it (or something in it).
bool Reached(engine::GameObject& object) {
    engine::EventSystem* system = engine::EventSystem::Current();
    auto* rect = object.GetComponent<engine::RectTransform>();
    if (system == nullptr || rect == nullptr)
        return false;
    const auto corners = rect->GetWorldCorners();
    const engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    engine::PointerEventData data;
    data.position = {centre.x, centre.y};
    std::vector<engine::RaycastResult> results;
    system->RaycastAll(data, results);
    if (results.empty() || results.front().gameObject.Get() == nullptr)
        return false;
    for (const engine::Transform* node = &results.front().gameObject.Get()->GetTransform(); node != nullptr;
         node = node->GetParent())
        if (&node->GetGameObject() == &object)
            return true;
    return false;
}

} // namespace

engine::RectTransform* TextTipData::Room() const {
    engine::RectTransform* own = rectTransform.Get();
    engine::Transform* parent = own != nullptr ? own->GetTransform().GetParent() : nullptr;
    return parent != nullptr ? parent->GetGameObject().GetComponent<engine::RectTransform>() : nullptr;
}

float TextTipData::ClearOfControls() const {
    engine::RectTransform* area = Room();
    if (area == nullptr)
        return 0.0f;
    engine::RectTransform* own = rectTransform.Get();
    engine::Transform* parent = &area->GetTransform();
    const engine::Rect room = area->GetRect();
    const float half = own->GetRect().width / 2.0f + kTipClearance;
    const float centre = room.x + room.width / 2.0f;
    float lift = 0.0f;
    for (engine::Selectable* control : engine::Selectable::AllSelectables()) {
        engine::GameObject& object = control->GetGameObject();
        auto* rect = object.GetComponent<engine::RectTransform>();
        if (rect == nullptr || !object.IsActiveInHierarchy() || !control->IsInteractableInHierarchy())
            continue;
        float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
        for (const engine::Vector3& corner : rect->GetWorldCorners()) {
            const engine::Vector3 p = parent->InverseTransformPoint(corner);
            left = std::min(left, p.x);
            right = std::max(right, p.x);
            bottom = std::min(bottom, p.y);
            top = std::max(top, p.y);
        }
        const bool under = right > centre - half && left < centre + half;
        const bool low = bottom < room.y + room.height / 20.0f && top - bottom < room.height / 2.0f;
        if (under && low && Reached(object))
            lift = std::max(lift, top - room.y - moveStart + kTipClearance);
    }
    return lift;
}

float TextTipData::ClearOfFrame(float lift) const {
    engine::RectTransform* area = Room();
    engine::Transform* pops = PageMgr::GetPageRootParent(PageType::PopPage);
    if (area == nullptr || pops == nullptr || pops == PageMgr::UIParent())
        return 0.0f;
    engine::RectTransform* own = rectTransform.Get();
    engine::Transform* parent = &area->GetTransform();
    const engine::Rect room = area->GetRect();
    const float half = own->GetRect().width / 2.0f;
    const float centre = room.x + room.width / 2.0f;
    // The bottom edges of the shown pop-ups' panels under the tip, from the top pop-up down: a
    // question over a page leaves the page's frame beneath it, and a tip read across either
    // border reads as part of neither. A full-screen pop-up on top has no border to keep to.
    std::vector<float> edges;
    float topBottom = 0.0f, topTop = 0.0f;
    for (std::size_t i = pops->ChildCount(); i-- > 0;) {
        engine::Transform& page = pops->GetChild(i);
        if (!page.GetGameObject().IsActiveInHierarchy())
            continue;
        engine::Transform* found = FramePanel(page);
        if (found == nullptr || !found->GetGameObject().IsActiveInHierarchy()) {
            if (edges.empty())
                return 0.0f;
            continue;
        }
        auto* panel = found->GetGameObject().GetComponent<engine::RectTransform>();
        if (panel == nullptr)
            continue;
        float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
        for (const engine::Vector3& corner : panel->GetWorldCorners()) {
            const engine::Vector3 p = parent->InverseTransformPoint(corner);
            left = std::min(left, p.x);
            right = std::max(right, p.x);
            bottom = std::min(bottom, p.y);
            top = std::max(top, p.y);
        }
        if (right >= centre - half && left <= centre + half) {
            if (edges.empty()) {
                topBottom = bottom - room.y;
                topTop = top - room.y;
                // The top pop-up's action bar counts as an edge too: a tip lifted into its frame
                // stands above the buttons it speaks of, not on them.
                if (engine::Transform* bar = found->Find("Body/Actions");
                    bar != nullptr && bar->GetGameObject().IsActiveInHierarchy())
                    if (auto* actions = bar->GetGameObject().GetComponent<engine::RectTransform>()) {
                        float barTop = -1e9f;
                        for (const engine::Vector3& corner : actions->GetWorldCorners())
                            barTop = std::max(barTop, parent->InverseTransformPoint(corner).y);
                        edges.push_back(barTop - room.y);
                    }
            }
            edges.push_back(bottom - room.y);
        }
    }
    const float height = own->GetRect().height;
    const float inside = LiftPastEdges(std::move(edges), moveStart, moveEnd + height, kTipClearance, lift);
    return OverTopFrame(inside, moveStart, height, topBottom, topTop, room.height, kTipClearance);
}

float TextTipData::OverTopFrame(float lift, float start, float height, float frameBottom, float frameTop,
                                float roomHeight, float clearance) {
    // A tip inside the top pop-up lies on what the pop-up asks of the player (its buttons, its
    // prices), and one below it on the covered page's bottom controls; above it, it reads as the
    // pop-up's answer. Only a frame too tall to stand over keeps the tip below or inside it.
    const bool framed = frameTop > frameBottom;
    const float above = frameTop + clearance - start;
    if (framed && lift < above && start + above + height <= roomHeight - clearance)
        return above;
    return lift;
}

float TextTipData::Ceiling() const {
    engine::RectTransform* area = Room();
    if (area == nullptr)
        return 1e9f;
    return area->GetRect().height - rectTransform->GetRect().height - kTipClearance;
}

float TextTipData::LiftPastEdges(std::vector<float> edges, float start, float top, float clearance, float lift) {
    // Lowest edge first: once the tip is lifted over one, a higher one may run through it in turn.
    // An edge below the tip's path, or above it all the way up, leaves the tip where it is.
    std::sort(edges.begin(), edges.end());
    for (const float edge : edges) {
        if (edge >= start + lift - clearance && edge < top + lift)
            lift = edge - start + clearance;
    }
    return lift;
}

void TextTipData::OnObjectDestroyed() {
    if (sequence)
        sequence->Kill(false);
}

engine::Color TipsMgr::MapColor(engine::Color color) {
    if (color == engine::Color::Clear())
        return engine::Color::White();
    if (color == engine::Color::Red())
        return kUiRed;
    return color;
}

void TipsMgr::Create(const std::string& key, engine::Color color) {
    if (TextTipData* tip = TipData())
        tip->Restart(Zarn::LanguageManager::GetValue(key), MapColor(color));
}

void TipsMgr::Create(const std::string& key, engine::Color color, const std::vector<std::string>& args) {
    std::vector<engine::Value> values(args.begin(), args.end());
    // The text is filled in already; looking it up again as a key would lose it.
    if (TextTipData* tip = TipData())
        tip->Restart(Zarn::LanguageManager::GetValue(key, std::span<const engine::Value>(values)), MapColor(color));
}

void TipsMgr::Withdraw(const std::string& key) {
    // Only a tip already given can be withdrawn: making the line here would leave its empty plate
    // standing where it was made.
    TextTipData* tip = _tipData.Get();
    if (tip == nullptr || !tip->sequence || tip->sequence->IsComplete() || tip->text.Get() == nullptr)
        return;
    if (tip->text->GetText() == Zarn::LanguageManager::GetValue(key))
        tip->sequence->Complete();
}

void TipsMgr::CreateRewardTip(const std::string& iconName, const std::string& tip, engine::Vector3 worldPosition,
                              float delay, engine::Delegate<void()> onComplete) {
    StartRoutine(DelayedRewardTip(engine::Ref<TipsMgr>(*this), iconName, tip, worldPosition, std::max(delay, 0.0f),
                                  std::move(onComplete)));
}

void TipsMgr::CreateRewardTip(const std::string& iconName, const std::string& tip, engine::Vector3 worldPosition,
                              engine::Delegate<void()> onComplete) {
    // A reward flying in answers the player's latest tap: a line still fading from an earlier one
    // (a refusal, say) would read as said of this reward.
    if (TextTipData* line = _tipData.Get(); line != nullptr && line->sequence && !line->sequence->IsComplete())
        line->sequence->Complete();
    engine::GameObject* instance = Zarn::Loader::InstantiateUITemplate("RewardAnim", TipParent());
    if (instance == nullptr)
        return;
    instance->SetName("RewardAnim");
    engine::Transform& transform = instance->GetTransform();
    transform.SetLocalScale({1.0f, 1.0f, 1.0f});
    transform.SetLocalRotation(engine::Quaternion::Identity());
    transform.SetPosition(worldPosition);
    if (auto* image = instance->GetComponentInChildren<engine::UIImage>()) {
        // An icon the bundle lacks leaves no blank square: only the text flies.
        auto sprite = Zarn::Loader::SpriteLoader(iconName);
        image->SetEnabled(sprite != nullptr);
        image->SetSprite(std::move(sprite));
    }
    if (auto* label = instance->GetComponentInChildren<engine::Text>())
        label->SetText(tip);
    if (auto* tweens = instance->GetComponent<Zarn::MultiTweenManager>()) {
        if (onComplete)
            tweens->OnComplete = [onComplete] { onComplete(); };
        tweens->Play();
    }
}

TextTipData* TipsMgr::TipData() {
    if (TextTipData* live = _tipData.Get())
        return live;
    engine::Transform* parent = TipParent();
    engine::GameObject* instance = Zarn::Loader::InstantiateUITemplate(TemplatePath, parent);
    if (instance == nullptr)
        return nullptr;
    engine::Transform& transform = instance->GetTransform();
    transform.SetLocalRotation(engine::Quaternion::Identity());
    transform.SetLocalScale({1.0f, 1.0f, 1.0f});
    transform.SetLocalPosition({0.0f, 0.0f, 0.0f});
    _tipData = engine::Ref<TextTipData>(instance->GetComponent<TextTipData>());
    // The line is made before anything is said on it (a caller asking whether its own tip still
    // runs makes it too): until a tip is given its plate stays unseen, not an empty box mid-screen.
    if (TextTipData* made = _tipData.Get(); made != nullptr && made->canvasGroup)
        made->canvasGroup->SetAlpha(0.0f);
    return _tipData.Get();
}

engine::Transform* TipsMgr::TipParent() {
    if (engine::Transform* parent = _tipParent.Get())
        return parent;
    engine::Ref<engine::GameObject> found = engine::GameObject::Find("TipsParent");
    if (!found)
        found = engine::GameObject::Find("TipsMgr");
    if (found)
        _tipParent = engine::Ref<engine::Transform>(found->GetTransform());
    return _tipParent.Get();
}

TipsMgr* TipsMgr::Inst() {
    return Zarn::ComponentSingletonAC<TipsMgr>::Inst();
}

void TipsMgr::Construct() {
    GetGameObject().SetName("ZarnGUI.TipsMgr");
}

void TipsMgr::Release() {}

} // namespace ZarnGUI
