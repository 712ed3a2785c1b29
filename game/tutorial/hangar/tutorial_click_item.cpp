#include "game/tutorial/hangar/tutorial_click_item.h"

#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "game/core/extensions/transform_extensions.h"
#include "game/tutorial/hangar/pop_page_hot_area_mask.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/page_mgr.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>

namespace Zarn {

namespace {

/// The caption's air above or below the frame, and beside its words.
constexpr float kCaptionGap = 24.0f;
constexpr float kCaptionPadding = 48.0f;
constexpr float kCaptionMinWidth = 240.0f;
/// The finger's box in the template, and how far its centre stands back from the fingertip.
constexpr float kFingerSize = 160.0f;
constexpr float kFingerBack = 86.0f;

} // namespace

ZarnGUI::PopPage_HotAreaMask* Tutorial_ClickItem::HotAreaPage() {
    if (!_hotAreaPage)
        _hotAreaPage = dynamic_cast<ZarnGUI::PopPage_HotAreaMask*>(
            ZarnGUI::PageMgr::GetPage(ZarnGUI::PopPage_HotAreaMask::kPageName, ZarnGUI::PageType::TipPage));
    return _hotAreaPage.Get();
}

engine::RectTransform* Tutorial_ClickItem::GetUiRectTransform(const std::string& path) {
    if (path.empty())
        return nullptr;
    const engine::Transform* root = nullptr;
    std::string_view rest = path;
    if (rest.starts_with(kMapPrefix)) {
        rest.remove_prefix(kMapPrefix.size());
        if (const engine::GameObject* canvas = ZarnGUI::PageMgr::MapCanvas.Get())
            root = &canvas->GetTransform();
    } else {
        root = ZarnGUI::PageMgr::UIParent();
    }
    if (root == nullptr)
        return nullptr;
    engine::Transform* found = Extensions::FindChildByPath(*root, rest);
    return found != nullptr ? found->GetGameObject().GetComponent<engine::RectTransform>() : nullptr;
}

engine::Vector2 Tutorial_ClickItem::GetPosOffset(const std::string& targetUIPath) {
    return targetUIPath == kRefitBackPath ? kRefitBackOffset : engine::Vector2{0.0f, 0.0f};
}

engine::Vector2 Tutorial_ClickItem::WorldToViewPosition(const engine::RectTransform& rect,
                                                        engine::Vector3 worldPosition) {
    const engine::Camera* camera = ZarnGUI::PageMgr::UICam.Get();
    const engine::Vector2 screen = engine::RectTransformUtility::WorldToScreenPoint(camera, worldPosition);
    return engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, screen, camera)
        .value_or(engine::Vector2{0.0f, 0.0f});
}

engine::RectTransform* Tutorial_ClickItem::RefreshHotArea(const std::string& targetUIPath, float angle,
                                                          TutorialStep state, bool isHang,
                                                          const std::string& clickPath) {
    engine::RectTransform* frame = hotArea.Get();
    engine::RectTransform* target = GetUiRectTransform(targetUIPath);
    if (frame == nullptr || target == nullptr)
        return nullptr;
    const engine::Vector2 offset = GetPosOffset(targetUIPath);

    engine::RectTransform& own = engine::RectTransform::Of(GetGameObject());
    engine::Transform& transform = GetTransform();
    ZarnGUI::PopPage_HotAreaMask* page = isHang ? HotAreaPage() : nullptr;
    transform.SetParent(page != nullptr ? &page->GetTransform() : &target->GetTransform(), false);
    transform.SetLocalScale({1.0f, 1.0f, 1.0f});
    transform.SetLocalPosition({0.0f, 0.0f, 0.0f});
    own.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    _hungOn.Reset();
    _hangSpace.Reset();
    own.SetAnchoredPosition({0.0f, 0.0f});
    if (page != nullptr) {
        // Placed in the space of the page it hangs under: the UI root and the map canvas may be
        // scaled otherwise than the page layer when the window is not 16:9.
        _hangSpace = engine::RectTransform::Of(page->GetGameObject());
        _hungOn = target;
        FollowTarget();
    }
    frame->GetGameObject().SetActive(false);
    frame->SetSizeDelta({0.0f, 0.0f});
    SetClickCallBack(clickPath.empty() ? targetUIPath : clickPath, state);

    frame->SetSizeDelta(target->GetRect().Size());
    if (engine::RectTransform* holder = targetRectTf.Get())
        holder->SetAnchoredPosition(offset);
    if (engine::RectTransform* pivot = anchorRectTf.Get())
        pivot->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, angle});
    frame->GetGameObject().SetActive(true);
    if (page == nullptr) {
        const engine::Vector2 size = target->GetRect().Size();
        _placedRider = captionRider;
        PlaceCaption(*target, {size.x / 2.0f, size.y / 2.0f}, nullptr, nullptr, {});
    }
    GetGameObject().SetActive(true);
    return target;
}

bool Tutorial_ClickItem::IsName(const std::string& text) {
    // Read as UTF-8: a letter is an ASCII letter or a code point from U+00C0 on, but for the
    // multiplication and division signs, the punctuation, arrows, mathematical and technical
    // signs, shapes and dingbats (U+2000 to U+2BFF) and the private use area of the icon fonts.
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t point = length == 1 ? lead : lead & (0x3F >> (length - 1));
        for (std::size_t k = 1; k < length && i + k < text.size(); ++k)
            point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        i += length;
        if (point < 0x80) {
            if (std::isalpha(static_cast<int>(point)) != 0)
                return true;
            continue;
        }
        const bool sign = point < 0xC0 || point == 0xD7 || point == 0xF7 || (point >= 0x2000 && point < 0x2C00) ||
                          (point >= 0xE000 && point < 0xF900);
        if (!sign)
            return true;
    }
    return false;
}

namespace {

/// Whether the code point at `at` of a UTF-8 text is an arrow or chevron a button wears beside its
/// name ("‹ Back", "Next ›"), and how many bytes it takes.
std::size_t ArrowAt(std::string_view text, std::size_t at) {
    static constexpr std::string_view kArrows[] = {
        "\xE2\x80\xB9", "\xE2\x80\xBA", "\xC2\xAB",     "\xC2\xBB", "\xE2\x9D\xAE",
        "\xE2\x9D\xAF", "\xE2\x86\x90", "\xE2\x86\x92", "<",        ">"};
    for (const std::string_view arrow : kArrows)
        if (text.substr(at, arrow.size()) == arrow)
            return arrow.size();
    return 0;
}

/// The label without the arrows and spaces at its ends.
std::string WithoutArrows(const std::string& label) {
    std::size_t from = 0;
    std::size_t to = label.size();
    for (bool trimmed = true; trimmed && from < to;) {
        trimmed = false;
        if (label[from] == ' ') {
            ++from;
            trimmed = true;
        } else if (const std::size_t arrow = ArrowAt(label, from); arrow != 0) {
            from += arrow;
            trimmed = true;
        }
    }
    for (bool trimmed = true; trimmed && from < to;) {
        trimmed = false;
        if (label[to - 1] == ' ') {
            --to;
            trimmed = true;
            continue;
        }
        for (std::size_t length = 1; length <= 3 && length <= to - from; ++length)
            if (ArrowAt(label, to - length) == length) {
                to -= length;
                trimmed = true;
                break;
            }
    }
    return label.substr(from, to - from);
}

} // namespace

std::string Tutorial_ClickItem::ActionOf(const std::string& label) {
    // A paying button reads "36 · Create ×3": the action is the part with letters, without its
    // count; a back button's "‹ Back" is named by its word alone.
    static constexpr std::string_view kApart = "\xC2\xB7";
    if (label.find(kApart) == std::string::npos)
        return WithoutArrows(label);
    std::size_t from = 0;
    while (from <= label.size()) {
        const std::size_t to = std::min(label.find(kApart, from), label.size());
        std::string part = label.substr(from, to - from);
        if (const std::size_t count = part.rfind("\xC3\x97"); count != std::string::npos)
            part.erase(count);
        const std::size_t first = part.find_first_not_of(' ');
        const std::size_t last = part.find_last_not_of(' ');
        if (first != std::string::npos && IsName(part))
            return part.substr(first, last - first + 1);
        from = to + kApart.size();
    }
    return label;
}

std::string Tutorial_ClickItem::CaptionFor(const engine::RectTransform& target) {
    for (const engine::Text* text : target.GetGameObject().GetComponentsInChildren<engine::Text>()) {
        // A finger hung on a map building lies under it: its own caption names nothing.
        if (text->GetGameObject().GetComponentInParent<Tutorial_ClickItem>() != nullptr)
            continue;
        const std::string& words = text->GetText();
        if (text->IsActiveAndEnabled() && words.find('\n') == std::string::npos && IsName(words)) {
            std::string line = LanguageManager::GetValue("GuideTapCaption");
            if (const std::size_t at = line.find("{0}"); at != std::string::npos)
                line.replace(at, 3, ActionOf(words));
            return line;
        }
    }
    return LanguageManager::GetValue("GuideTapLit");
}

void Tutorial_ClickItem::PlaceCaption(const engine::RectTransform& target, engine::Vector2 half,
                                      const engine::Rect* screen, const engine::Rect* hand,
                                      std::span<const engine::Rect> around) {
    engine::RectTransform* plate = caption.Get();
    engine::Text* words = captionText.Get();
    if (plate == nullptr || words == nullptr)
        return;
    if (plate->GetGameObject().IsActiveSelf() != captioned)
        plate->GetGameObject().SetActive(captioned);
    if (!captioned)
        return;
    const engine::RectTransform* namer = captionNamePath.empty() ? nullptr : GetUiRectTransform(captionNamePath);
    const std::string line =
        !captionKey.empty() ? LanguageManager::GetValue(captionKey) : CaptionFor(namer != nullptr ? *namer : target);
    if (words->GetText() != line)
        words->SetText(line);
    const float width = std::max({kCaptionMinWidth, words->PreferredWidth() + kCaptionPadding, captionRider.x});
    const float height = kCaptionLine + captionRider.y;
    plate->SetSizeDelta({width, height});
    const engine::RectTransform* space = _hangSpace.Get();
    if (screen == nullptr || hand == nullptr || space == nullptr) {
        plate->SetAnchoredPosition({0.0f, half.y + kCaptionGap + height / 2.0f});
        return;
    }
    const engine::Vector2 at = engine::RectTransform::Of(GetGameObject()).GetAnchoredPosition();
    plate->SetAnchoredPosition(ChooseCaptionSpot(*screen, at, half, {width, height}, *hand, around));
}

std::vector<engine::Rect> Tutorial_ClickItem::WordsAround(const engine::RectTransform& target,
                                                          const engine::RectTransform& space) const {
    // Every page in view, not only the target's: the top bar's name plate and counters are pages
    // of their own. A button counts whole, its frame with its words; the guide's own pages do not.
    static constexpr std::string_view kGuidePages[] = {"StoryDialog_View", "PopPage_HotAreaMask", "HangarGuider"};
    std::vector<engine::Rect> found;
    const engine::Transform* root = ZarnGUI::PageMgr::UIParent();
    if (root == nullptr)
        return found;
    const auto mine = [&](const engine::Component& part) {
        return part.GetTransform().IsChildOf(target.GetTransform()) || part.GetTransform().IsChildOf(GetTransform());
    };
    for (std::size_t layer = 0; layer < root->ChildCount(); ++layer) {
        const engine::Transform& pages = root->GetChild(layer);
        // The guide itself lies among the page layers.
        if (std::find(std::begin(kGuidePages), std::end(kGuidePages), pages.GetGameObject().GetName()) !=
            std::end(kGuidePages))
            continue;
        for (std::size_t i = 0; i < pages.ChildCount(); ++i) {
            const engine::GameObject& page = pages.GetChild(i).GetGameObject();
            if (!page.IsActiveInHierarchy() ||
                std::find(std::begin(kGuidePages), std::end(kGuidePages), page.GetName()) != std::end(kGuidePages))
                continue;
            for (const engine::Text* text : page.GetComponentsInChildren<engine::Text>())
                if (!mine(*text))
                    if (const auto box = WordsBox(*text, space))
                        found.push_back(*box);
            for (const engine::Button* button : page.GetComponentsInChildren<engine::Button>())
                if (!mine(*button) && button->IsActiveAndEnabled() &&
                    !target.GetTransform().IsChildOf(button->GetTransform()))
                    if (const auto box = BoxOf(button->GetGameObject().GetComponent<engine::RectTransform>(), space))
                        found.push_back(*box);
        }
    }
    return found;
}

std::optional<engine::Rect> Tutorial_ClickItem::BoxOf(const engine::RectTransform* rect,
                                                      const engine::RectTransform& space) {
    if (rect == nullptr)
        return std::nullopt;
    const auto corners = rect->GetWorldCorners();
    const engine::Vector2 low = WorldToViewPosition(space, corners[0]);
    const engine::Vector2 high = WorldToViewPosition(space, corners[2]);
    const engine::Rect box = engine::Rect::MinMaxRect(std::min(low.x, high.x), std::min(low.y, high.y),
                                                      std::max(low.x, high.x), std::max(low.y, high.y));
    if (box.width <= 0.0f || box.height <= 0.0f)
        return std::nullopt;
    return box;
}

std::optional<engine::Rect> Tutorial_ClickItem::WordsBox(const engine::Text& text, const engine::RectTransform& space) {
    if (!text.IsActiveAndEnabled() || text.GetText().empty())
        return std::nullopt;
    const auto* rect = text.GetGameObject().GetComponent<engine::RectTransform>();
    if (rect == nullptr)
        return std::nullopt;
    const auto corners = rect->GetWorldCorners();
    const engine::Vector2 low = WorldToViewPosition(space, corners[0]);
    const engine::Vector2 high = WorldToViewPosition(space, corners[2]);
    engine::Rect box = engine::Rect::MinMaxRect(std::min(low.x, high.x), std::min(low.y, high.y),
                                                std::max(low.x, high.x), std::max(low.y, high.y));
    // Only the part the words fill, by the text's alignment, on a rectangle drawn at its size.
    const float scale = rect->GetRect().width > 0.0f ? box.width / rect->GetRect().width : 1.0f;
    const float wide = std::min(box.width, text.PreferredWidth() * scale);
    const float tall = std::min(box.height, text.PreferredHeight() * scale);
    const auto alignment = static_cast<int>(text.GetAlignment());
    const int column = alignment % 3;
    const int row = alignment / 3;
    box.x += column == 0 ? 0.0f : column == 1 ? (box.width - wide) / 2.0f : box.width - wide;
    box.y += row == 2 ? 0.0f : row == 1 ? (box.height - tall) / 2.0f : box.height - tall;
    box.width = wide;
    box.height = tall;
    if (box.width <= 0.0f || box.height <= 0.0f)
        return std::nullopt;
    return box;
}

engine::Vector2 Tutorial_ClickItem::ChooseCaptionSpot(const engine::Rect& screen, engine::Vector2 centre,
                                                      engine::Vector2 half, engine::Vector2 size,
                                                      const engine::Rect& hand, std::span<const engine::Rect> words) {
    const float sideX = half.x + kCaptionGap + size.x / 2.0f;
    const float sideY = half.y + kCaptionGap + size.y / 2.0f;
    // Above and below, slid along the edge to stay on the screen; beside, centred on the control.
    const float slideX =
        std::clamp(centre.x, screen.XMin() + kCaptionGap + size.x / 2.0f,
                   std::max(screen.XMin() + kCaptionGap + size.x / 2.0f, screen.XMax() - kCaptionGap - size.x / 2.0f)) -
        centre.x;
    const float slideY =
        std::clamp(centre.y, screen.YMin() + kCaptionGap + size.y / 2.0f,
                   std::max(screen.YMin() + kCaptionGap + size.y / 2.0f, screen.YMax() - kCaptionGap - size.y / 2.0f)) -
        centre.y;
    // Last, above or below but slid along past the hand, to the side away from it.
    const float pastHand = hand.Center().x < centre.x ? hand.XMax() + kCaptionGap + size.x / 2.0f - centre.x
                                                      : hand.XMin() - kCaptionGap - size.x / 2.0f - centre.x;
    // And on the hand's other side, for a hand that hangs straight under or over its control.
    const float pastHandOther = hand.Center().x < centre.x ? hand.XMin() - kCaptionGap - size.x / 2.0f - centre.x
                                                           : hand.XMax() + kCaptionGap + size.x / 2.0f - centre.x;
    const engine::Vector2 spots[] = {{slideX, sideY},         {slideX, -sideY},      {sideX, slideY},
                                     {-sideX, slideY},        {pastHand, -sideY},    {pastHand, sideY},
                                     {pastHandOther, -sideY}, {pastHandOther, sideY}};
    std::optional<engine::Vector2> best;
    float bestCover = 0.0f;
    for (const engine::Vector2 spot : spots) {
        const engine::Rect box{centre.x + spot.x - size.x / 2.0f, centre.y + spot.y - size.y / 2.0f, size.x, size.y};
        if (box.XMin() < screen.XMin() || box.XMax() > screen.XMax() || box.YMin() < screen.YMin() ||
            box.YMax() > screen.YMax() || box.Overlaps(hand))
            continue;
        const float cover = Covered(box, words);
        if (cover == 0.0f)
            return spot;
        if (!best || cover < bestCover) {
            best = spot;
            bestCover = cover;
        }
    }
    return best.value_or(engine::Vector2{slideX, sideY});
}

void Tutorial_ClickItem::FollowTarget() {
    const engine::RectTransform* target = _hungOn.Get();
    const engine::RectTransform* space = _hangSpace.Get();
    if (target == nullptr || space == nullptr)
        return;
    // Placed on the control's centre, whatever the control's pivot.
    const auto corners = target->GetWorldCorners();
    const engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    const engine::Vector2 mid = WorldToViewPosition(*space, centre);
    engine::RectTransform::Of(GetGameObject()).SetAnchoredPosition(mid);
    const engine::Vector2 low = WorldToViewPosition(*space, corners[0]);
    const engine::Vector2 high = WorldToViewPosition(*space, corners[2]);
    const engine::Vector2 half{std::abs(high.x - low.x) / 2.0f, std::abs(high.y - low.y) / 2.0f};
    const std::vector<engine::Rect> words = WordsAround(*target, *space);
    const Approach way = ClearestApproach(space->GetRect(), mid, half, words);
    if (engine::RectTransform* holder = targetRectTf.Get())
        holder->SetAnchoredPosition(way.tip);
    // From the right the hand is mirrored rather than turned over, so it keeps its thumb up.
    if (engine::RectTransform* pivot = anchorRectTf.Get()) {
        const bool fromRight = way.angle == 180.0f;
        pivot->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, fromRight ? 0.0f : way.angle});
        pivot->GetTransform().SetLocalScale({fromRight ? -1.0f : 1.0f, 1.0f, 1.0f});
    }
    if (engine::RectTransform* frame = hotArea.Get();
        frame != nullptr && frame->GetSizeDelta() != target->GetRect().Size())
        frame->SetSizeDelta(target->GetRect().Size());
    const engine::Rect screen = space->GetRect();
    const engine::Rect hand = HandBox(mid, way);
    PlaceCaption(*target, half, &screen, &hand, words);
}

engine::Rect Tutorial_ClickItem::HandBox(engine::Vector2 centre, const Approach& way) {
    // The hand as the template draws it: its box stands back from the tip along the way it points.
    const float rad = way.angle * std::numbers::pi_v<float> / 180.0f;
    const engine::Vector2 palm{centre.x + way.tip.x - std::cos(rad) * kFingerBack,
                               centre.y + way.tip.y - std::sin(rad) * kFingerBack};
    return {palm.x - kFingerSize / 2.0f, palm.y - kFingerSize / 2.0f, kFingerSize, kFingerSize};
}

float Tutorial_ClickItem::Covered(const engine::Rect& box, std::span<const engine::Rect> words) {
    float cover = 0.0f;
    for (const engine::Rect& word : words) {
        const float w = std::min(box.XMax(), word.XMax()) - std::max(box.XMin(), word.XMin());
        const float h = std::min(box.YMax(), word.YMax()) - std::max(box.YMin(), word.YMin());
        if (w > 0.0f && h > 0.0f)
            cover += w * h;
    }
    return cover;
}

Tutorial_ClickItem::Approach Tutorial_ClickItem::ClearestApproach(const engine::Rect& screen, engine::Vector2 centre,
                                                                  engine::Vector2 half,
                                                                  std::span<const engine::Rect> words) {
    // The side `ChooseApproach` picks, unless the hand would lie on the page's words or on a
    // neighbouring control there: then the free side, from above, below, the right or the left,
    // or the one where it covers the least of them.
    const float inX = half.x - std::min(kTipInset, half.x);
    const float inY = half.y - std::min(kTipInset, half.y);
    const Approach first = ChooseApproach(screen, centre, half);
    const Approach ways[] = {
        first, {{0.0f, inY}, -90.0f}, {{0.0f, -inY}, 90.0f}, {{inX, 0.0f}, 180.0f}, {{-inX, 0.0f}, 0.0f}};
    Approach best = first;
    float least = Covered(HandBox(centre, first), words);
    for (const Approach& way : ways) {
        if (least == 0.0f)
            break;
        const engine::Rect box = HandBox(centre, way);
        if (box.XMin() < screen.XMin() || box.XMax() > screen.XMax() || box.YMin() < screen.YMin() ||
            box.YMax() > screen.YMax())
            continue;
        if (const float cover = Covered(box, words); cover < least) {
            best = way;
            least = cover;
        }
    }
    return best;
}

Tutorial_ClickItem::Approach Tutorial_ClickItem::ChooseApproach(const engine::Rect& screen, engine::Vector2 centre,
                                                                engine::Vector2 half) {
    // The fingertip rests just inside the control's edge and the hand lies outside it, so the
    // control's own words stay readable. A control high on the screen is pointed at from below;
    // one low on it, whose price or hint often sits underneath, from beside: from the side of the
    // nearer screen edge when the hand fits there, else from the other.
    // A small control takes the tip at its centre.
    const float inX = half.x - std::min(kTipInset, half.x);
    const float inY = half.y - std::min(kTipInset, half.y);
    if (centre.y > screen.Center().y && centre.y - inY - kHandReach >= screen.YMin())
        return {{0.0f, -inY}, 90.0f};
    const bool rightNearer = screen.XMax() - centre.x < centre.x - screen.XMin();
    const bool rightFits = centre.x + inX + kHandReach <= screen.XMax();
    const bool leftFits = centre.x - inX - kHandReach >= screen.XMin();
    if ((rightNearer && rightFits) || (!leftFits && rightFits))
        return {{inX, 0.0f}, 180.0f};
    return {{-inX, 0.0f}, 0.0f};
}

void Tutorial_ClickItem::OnLateFrame() {
    if (_hungOn) {
        FollowTarget();
        return;
    }
    // On a map building the caption stands above the frame, and grows there when the guide's
    // skip button comes to ride on it or leaves it.
    if (_placedRider == captionRider)
        return;
    _placedRider = captionRider;
    const engine::Transform* parent = GetTransform().GetParent();
    if (const auto* target =
            parent != nullptr ? parent->GetGameObject().GetComponent<engine::RectTransform>() : nullptr) {
        const engine::Vector2 size = target->GetRect().Size();
        PlaceCaption(*target, {size.x / 2.0f, size.y / 2.0f}, nullptr, nullptr, {});
    }
}

void Tutorial_ClickItem::SetClickCallBack(const std::string& path, TutorialStep state) {
    if (path.empty())
        return;
    Unhook();
    const engine::RectTransform* rect = GetUiRectTransform(path);
    engine::Button* button = rect != nullptr ? rect->GetGameObject().GetComponent<engine::Button>() : nullptr;
    _targetButton = button;
    if (button == nullptr)
        return;
    _state = state;
    // Added after the button's own action, so the page it opens is there when the step moves on.
    button->OnClick().Add({this, &Tutorial_ClickItem::OnClick});
}

void Tutorial_ClickItem::OnClick() {
    if (!completeStep)
        return;
    // The callback may enter a step that places this item again: it is read out first.
    const auto report = completeStep;
    const TutorialStep state = _state;
    GetGameObject().SetActive(false);
    report(state);
}

void Tutorial_ClickItem::Unhook() {
    if (engine::Button* button = _targetButton.Get())
        button->OnClick().Remove({this, &Tutorial_ClickItem::OnClick});
    _targetButton.Reset();
}

void Tutorial_ClickItem::HideClickItem() {
    completeStep = nullptr;
    _hungOn.Reset();
    GetGameObject().SetActive(false);
    _state = TutorialStep::None;
    Unhook();
}

void Tutorial_ClickItem::OnObjectCreated() {
    constexpr float kIconToRight = -90.0f;
    if (engine::RectTransform* hand = finger.Get())
        hand->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, kIconToRight});
}

void Tutorial_ClickItem::OnObjectDestroyed() {
    Unhook();
}

} // namespace Zarn
