/*
 * Resolves the names a walk uses to live objects and measures what the UI shows of them. For a
 * tap, Find or Get yields the target, ScreenCentre the point and CheckHit the proof that the point
 * reaches it; the listing methods apply similar tests to all controls or texts. Nothing is kept
 * between calls, so each answer describes the scene as it stands then, and a point goes stale once
 * the layout moves. Labels measures text with a generator of its own in canvas units, while
 * DrawnTexts reads the glyphs each text already holds and reports screen pixels.
 */
#include "tools/drive/walk_targets.h"

#include "engine/base/utf16.h"
#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "engine/text/text_generator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_data.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "tools/drive/walk_driver.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <regex>
#include <unordered_map>
#include <vector>

namespace walks {

namespace {

// The object that comes first in the event system's raycast, taken as the one a tap would reach.
// Null stands both for no event system and for nothing hit, which is enough for the listings;
// CheckHit casts its own ray to tell the two apart.
engine::GameObject* HitAt(engine::Vector2 point) {
    engine::EventSystem* system = engine::EventSystem::Current();
    if (system == nullptr)
        return nullptr;
    engine::PointerEventData data;
    data.position = point;
    std::vector<engine::RaycastResult> results;
    system->RaycastAll(data, results);
    return results.empty() ? nullptr : results.front().gameObject.Get();
}

bool OnScreen(engine::Vector2 point) {
    const engine::Input& input = engine::Input::Main();
    // The far edges are excluded: on a screen 1920 wide, x = 1919.5 is on it and x = 1920 is not.
    return point.x >= 0.0f && point.y >= 0.0f && point.x < static_cast<float>(input.ScreenWidth()) &&
           point.y < static_cast<float>(input.ScreenHeight());
}

// The climb starts at the object itself, so an object counts as within itself. Callers rely on
// this when the ray hits the control's own graphic rather than a child.
bool IsWithin(const engine::GameObject& object, const engine::GameObject& ancestor) {
    for (const engine::Transform* node = &object.GetTransform(); node != nullptr; node = node->GetParent())
        if (&node->GetGameObject() == &ancestor)
            return true;
    return false;
}

std::string Describe(const engine::GameObject& object) {
    return object.GetTransform().GetPath();
}

/// The first object, in scene order and hidden ones included, whose path is `path` or ends with
/// it: a walk names hidden objects too, to check that they are hidden.
/// A path that starts with '/' names a root.
engine::GameObject* FindByPath(const engine::Transform& node, std::string_view path, bool anchored) {
    // A partial path must begin at a name boundary: "Panel/Ok" matches "Root/Panel/Ok" but not
    // "Root/SidePanel/Ok", because the character before the match has to be '/'. An anchored path
    // must equal the whole path.
    const std::string own = node.GetPath();
    if (own == path ||
        (!anchored && own.size() > path.size() && own.ends_with(path) && own[own.size() - path.size() - 1] == '/'))
        return &node.GetGameObject();
    // A node is tested before its children, and one child's whole subtree before the next child,
    // so with several matches the earliest in the hierarchy wins.
    for (std::size_t i = 0; i < node.ChildCount(); ++i)
        if (engine::GameObject* found = FindByPath(node.GetChild(i), path, anchored))
            return found;
    return nullptr;
}

/// The camera that draws the object's canvas; null for an overlay canvas.
const engine::Camera* CameraOf(const engine::GameObject& object) {
    // The root canvas decides, since a nested canvas is drawn with its root. Null is also the
    // answer for an object under no canvas.
    if (auto* canvas = object.GetComponentInParent<engine::Canvas>()) {
        engine::Canvas& root = canvas->GetRootCanvas();
        if (root.renderMode != engine::RenderMode::ScreenSpaceOverlay)
            return root.worldCamera.Get();
    }
    return nullptr;
}

/// The object's rectangle on screen, in pixels: { left, bottom, right, top }.
std::array<float, 4> ScreenBox(const engine::GameObject& object) {
    // The object must have a RectTransform, as it is used unchecked; MaskedAway tests for one
    // first. Corners 0 and 2 are diagonal opposites, and taking the minimum and maximum keeps left
    // below right even when the rectangle is mirrored.
    const auto corners = object.GetComponent<engine::RectTransform>()->GetWorldCorners();
    const engine::Camera* camera = CameraOf(object);
    const engine::Vector2 a = engine::RectTransformUtility::WorldToScreenPoint(camera, corners[0]);
    const engine::Vector2 b = engine::RectTransformUtility::WorldToScreenPoint(camera, corners[2]);
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

/// Whether a mask above the label cuts its centre away (a list item scrolled out of view).
bool MaskedAway(const engine::GameObject& object, engine::Vector2 centre) {
    // Begins at the parent, so a mask on the label's own object is not considered. A centre
    // exactly on a mask's edge still counts as visible.
    for (const engine::Transform* node = object.GetTransform().GetParent(); node != nullptr; node = node->GetParent()) {
        const engine::GameObject& above = node->GetGameObject();
        const bool masks =
            (above.GetComponent<engine::RectMask2D>() != nullptr &&
             above.GetComponent<engine::RectMask2D>()->IsActiveAndEnabled()) ||
            (above.GetComponent<engine::Mask>() != nullptr && above.GetComponent<engine::Mask>()->IsActiveAndEnabled());
        if (masks && above.GetComponent<engine::RectTransform>() != nullptr) {
            const auto box = ScreenBox(above);
            if (centre.x < box[0] || centre.y < box[1] || centre.x > box[2] || centre.y > box[3])
                return true;
        }
    }
    return false;
}

/// The text as it reads, without its rich-text tags.
std::string Plain(const std::string& text) {
    // A tag needs a letter right after '<' or '</', so "<color=#ff0000>Hi</color>" becomes "Hi"
    // while "a < b" and "<3" stay as they are. Static, so the pattern is compiled once.
    static const std::regex kTag("</?[a-zA-Z]+(=[^>]*)?>");
    return std::regex_replace(text, kTag, "");
}

} // namespace

// A path match beats a text match, and the active scene beats the others. Only the path search
// drops a leading '/'; the text search compares the whole argument with the label's raw text,
// rich-text tags included. The returned flag records which search succeeded, because CheckHit is
// more lenient with a target named by text.
WalkTarget WalkTargets::Find(std::string_view pathOrText) {
    const bool anchored = pathOrText.starts_with('/');
    const std::string_view path = anchored ? pathOrText.substr(1) : pathOrText;
    for (const auto& root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
        if (engine::GameObject* object = root ? FindByPath(root->GetTransform(), path, anchored) : nullptr)
            return {object, false};
    // Then the other loaded scenes (a battle's scene beside its terrain) and the objects kept
    // across loads (the managers that outlive a scene).
    for (engine::Transform* root : engine::Object::FindObjectsOfType<engine::Transform>(true))
        if (root->GetParent() == nullptr)
            if (engine::GameObject* object = FindByPath(*root, path, anchored))
                return {object, false};
    // All matches are gathered before choosing, so that an ambiguous text fails with two of the
    // paths to pick from instead of tapping whichever label came first.
    std::vector<engine::Text*> labels;
    for (engine::Text* text : engine::Object::FindObjectsOfType<engine::Text>())
        if (text->GetText() == pathOrText)
            labels.push_back(text);
    if (labels.size() > 1)
        throw WalkFailure(fmt::format("\"{}\" is the text of {} labels ({} and {}); name one by its path", pathOrText,
                                      labels.size(), Describe(labels[0]->GetGameObject()),
                                      Describe(labels[1]->GetGameObject())));
    if (labels.empty())
        return {};
    return {&labels[0]->GetGameObject(), true};
}

WalkTarget WalkTargets::Get(std::string_view pathOrText) {
    WalkTarget target = Find(pathOrText);
    if (target.object == nullptr)
        throw WalkFailure(fmt::format("nothing on screen has the path or text \"{}\"", pathOrText));
    return target;
}

engine::Vector2 WalkTargets::ScreenCentre(const engine::GameObject& object) {
    const auto* rect = object.GetComponent<engine::RectTransform>();
    if (rect == nullptr)
        throw WalkFailure(fmt::format("{} has no rectangle on screen", Describe(object)));
    // The midpoint of two opposite corners is the true centre wherever the pivot lies: corners (0,
    // 0) and (200, 100) give (100, 50). It is taken in world space and projected afterwards.
    const auto corners = rect->GetWorldCorners();
    const engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    return engine::RectTransformUtility::WorldToScreenPoint(CameraOf(object), centre);
}

void WalkTargets::CheckHit(const WalkTarget& target, engine::Vector2 point, std::string_view name) {
    // Tested before the ray is cast, so that a hidden target is reported as hidden and not as
    // covered by whatever lies at that point.
    if (!target.object->IsActiveInHierarchy())
        throw WalkFailure(fmt::format("cannot tap \"{}\": {} is hidden", name, Describe(*target.object)));
    engine::EventSystem* system = engine::EventSystem::Current();
    if (system == nullptr)
        throw WalkFailure(fmt::format("cannot tap \"{}\": there is no event system", name));
    engine::PointerEventData data;
    data.position = point;
    std::vector<engine::RaycastResult> results;
    system->RaycastAll(data, results);
    const engine::GameObject* hit = results.empty() ? nullptr : results.front().gameObject.Get();
    if (hit == nullptr)
        throw WalkFailure(
            fmt::format("cannot tap \"{}\": nothing takes a tap at ({:.0f}, {:.0f})", name, point.x, point.y));
    // A hit on the target or on something inside it always passes. For a target named by text, a
    // hit on an object above it passes too: tapping the label "Play" on a button often hits the
    // button's plate, which is the label's parent. The same hit is refused for a label named by
    // path.
    const bool reaches = IsWithin(*hit, *target.object) || (target.byText && IsWithin(*target.object, *hit));
    if (!reaches)
        throw WalkFailure(fmt::format("cannot tap \"{}\": at ({:.0f}, {:.0f}) the tap reaches {}, which covers it",
                                      name, point.x, point.y, Describe(*hit)));
}

std::vector<WalkTargets::Tappable> WalkTargets::Tappables() {
    std::vector<Tappable> found;
    const std::vector<engine::Selectable*> controls = engine::Selectable::AllSelectables();
    for (engine::Selectable* control : controls) {
        engine::GameObject& object = control->GetGameObject();
        // The RectTransform test must come before ScreenCentre, which throws when there is none
        // and would fail the walk over one odd control.
        if (!object.IsActiveInHierarchy() || !control->IsInteractableInHierarchy() ||
            object.GetComponent<engine::RectTransform>() == nullptr)
            continue;
        const engine::Vector2 point = ScreenCentre(object);
        // A control scrolled or slid off the screen still takes a ray there, but no finger.
        if (!OnScreen(point))
            continue;
        // A control with something else in front at its centre is left out, even if other parts of
        // it are free.
        const engine::GameObject* hit = HitAt(point);
        if (hit != nullptr && IsWithin(*hit, object))
            found.push_back({Describe(object), point});
    }
    return found;
}

// Applies the tests of Tappables except the interactable one, which is recorded instead of used as
// a filter.
std::vector<WalkTargets::ShownControl> WalkTargets::ShownControls() {
    std::vector<ShownControl> found;
    for (engine::Selectable* control : engine::Selectable::AllSelectables()) {
        engine::GameObject& object = control->GetGameObject();
        if (!object.IsActiveInHierarchy() || object.GetComponent<engine::RectTransform>() == nullptr)
            continue;
        const engine::Vector2 point = ScreenCentre(object);
        if (!OnScreen(point))
            continue;
        const engine::GameObject* hit = HitAt(point);
        if (hit == nullptr || !IsWithin(*hit, object))
            continue;
        // The plate's own colour, faded by the canvas groups above: what a player reads the
        // control's kind by.
        engine::Color color{0.0f, 0.0f, 0.0f, 0.0f};
        // A control without a target graphic keeps the fully transparent colour set above.
        // Otherwise the alphas multiply: a plate at 0.8 under groups that come to 0.5 is reported
        // at 0.4.
        if (const engine::Graphic* plate = control->GetTargetGraphic(); plate != nullptr) {
            color = plate->GetColor();
            color.a *= engine::CanvasGroup::InheritedAlpha(object);
        }
        found.push_back({Describe(object), point, control->IsInteractableInHierarchy(), color});
    }
    return found;
}

// Measures each visible label in turn with a local generator, leaving the text's own cached glyphs
// alone. The steps depend on order: the font size is fixed first, the needed sizes follow, and the
// drawn glyphs are laid out last.
std::vector<WalkTargets::Label> WalkTargets::Labels() {
    std::vector<Label> found;
    for (engine::Text* text : engine::Object::FindObjectsOfType<engine::Text>()) {
        engine::GameObject& object = text->GetGameObject();
        const std::string plain = Plain(text->GetText());
        // Blankness is judged on the text without tags, so a label holding only an empty colour
        // tag is skipped.
        if (!text->IsActiveAndEnabled() || plain.find_first_not_of(" \t\n") == std::string::npos ||
            object.GetComponent<engine::RectTransform>() == nullptr)
            continue;
        // The text's alpha and its groups' alpha count together: 0.5 under groups at 0.03 gives
        // 0.015, which is treated as invisible.
        if (text->GetColor().a * engine::CanvasGroup::InheritedAlpha(object) < 0.02f)
            continue;
        const engine::Vector2 centre = ScreenCentre(object);
        if (!OnScreen(centre) || MaskedAway(object, centre))
            continue;
        const engine::Rect box = text->GetPixelAdjustedRect();
        // The generator works in font pixels and the box in canvas units, so each measurement is
        // divided by this: a preferred width of 300 at 2 pixels per unit is 150 units.
        const float ppu = text->PixelsPerUnit();
        engine::TextGenerationSettings settings = text->GetGenerationSettings(box.Size());
        engine::TextGenerator generator;
        // Best fit picks its size only while laying out the text, so one pass is run to learn it.
        // That size is then fixed and best fit switched off; otherwise the measurements below
        // could be made at another size than the one drawn.
        if (settings.resizeTextForBestFit) {
            generator.Populate(text->GetText(), settings);
            settings.fontSize = generator.FontSizeUsedForBestFit();
            settings.resizeTextForBestFit = false;
        }
        Label label{Describe(object), text->GetText(), box.width, box.height};
        label.wraps = settings.horizontalOverflow == engine::HorizontalWrapMode::Wrap;
        engine::TextGenerationSettings unwrapped = settings;
        // With no extents there is no width to wrap at, so the result is the width of the longest
        // line as written.
        unwrapped.generationExtents = {};
        label.needWidth = generator.GetPreferredWidth(text->GetText(), unwrapped) / ppu;
        engine::TextGenerationSettings wrapped = settings;
        // The width limits the text only when the label wraps. The height is left at zero, as the
        // needed height is what is being asked for.
        wrapped.generationExtents = {label.wraps ? box.width : 0.0f, 0.0f};
        label.needHeight = generator.GetPreferredHeight(text->GetText(), wrapped) / ppu;
        std::size_t start = 0;
        // Splits the tag-free text at spaces and newlines. In "Play  now" with two spaces, "Play"
        // is measured, the empty run between the spaces is skipped, then "now" is measured; at the
        // last word the search finds no blank and the end falls back to the text's length.
        while (start < plain.size()) {
            const std::size_t end = std::min(plain.find_first_of(" \n", start), plain.size());
            if (end > start) {
                // The tags are already gone from this word, so it is measured literally, at the
                // label's base size and style.
                engine::TextGenerationSettings word = unwrapped;
                word.richText = false;
                label.widestWord = std::max(label.widestWord,
                                            generator.GetPreferredWidth(plain.substr(start, end - start), word) / ppu);
            }
            start = end + 1;
        }
        label.truncates = settings.verticalOverflow == engine::VerticalWrapMode::Truncate;
        // The glyphs as drawn, around the box's pivot.
        generator.Populate(text->GetText(), settings);
        const engine::Vector2 pivot = settings.pivot;
        // Glyph positions are relative to the pivot, so the box's edges are put in the same terms:
        // a width of 200 with pivot 0.5 runs from -100 to 100.
        const float left = -pivot.x * box.width, right = (1.0f - pivot.x) * box.width;
        const float bottom = -pivot.y * box.height, top = (1.0f - pivot.y) * box.height;
        // Keeps the largest overshoot over all four edges. With the right edge at 100, a vertex at
        // x = 112 gives 12; vertices inside give negative numbers, which lose to the initial 0.
        for (const engine::UIVertex& vertex : generator.Verts()) {
            const float x = vertex.position.x / ppu, y = vertex.position.y / ppu;
            label.spill = std::max({label.spill, left - x, x - right, bottom - y, y - top});
        }
        const std::shared_ptr<engine::Font> font = settings.font;
        // Goes through the tag-free text, so characters used only in tags are not checked. A
        // missing character that occurs twice is listed twice.
        for (const char16_t unit : engine::Utf16::FromUtf8(plain)) {
            // Surrogate halves and controls are never drawn themselves.
            if (unit >= 0x20 && (unit < 0xD800 || unit > 0xDFFF) && !font->HasCharacter(unit))
                label.missing += engine::Utf16::ToUtf8(std::u16string(1, unit));
        }
        found.push_back(std::move(label));
    }
    return found;
}

namespace {

// The upright box round all the points once projected. It starts inside out so that the first
// point sets every edge; with no points it would stay that way, so callers must pass at least one.
WalkTargets::ScreenRect Bounds(const engine::Camera* camera, const std::vector<engine::Vector3>& points) {
    WalkTargets::ScreenRect box{1e9f, -1e9f, 1e9f, -1e9f};
    for (const engine::Vector3& world : points) {
        const engine::Vector2 p = engine::RectTransformUtility::WorldToScreenPoint(camera, world);
        box.left = std::min(box.left, p.x);
        box.right = std::max(box.right, p.x);
        box.bottom = std::min(box.bottom, p.y);
        box.top = std::max(box.top, p.y);
    }
    return box;
}

// Depth first from each root canvas, the canvases in their drawing order.
std::unordered_map<const engine::GameObject*, int> DrawingOrder() {
    // The sort key pairs the sorting order with the position in which the canvas was found, so
    // canvases of equal order keep that sequence and the canvas pointers are never compared.
    std::vector<std::pair<std::pair<int, std::size_t>, engine::Canvas*>> sorted;
    for (engine::Canvas* canvas : engine::Object::FindObjectsOfType<engine::Canvas>())
        if (canvas->IsActiveAndEnabled() && canvas->IsRootCanvas())
            sorted.push_back({{canvas->GetRenderSortingOrder(), sorted.size()}, canvas});
    std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<engine::Canvas*> roots;
    for (const auto& entry : sorted)
        roots.push_back(entry.second);
    std::unordered_map<const engine::GameObject*, int> order;
    int next = 0;
    // The lambda receives itself as a parameter because it cannot name itself in order to recurse.
    auto visit = [&](auto& self, const engine::Transform& node) -> void {
        // A parent is numbered before its children, and a child's subtree before the next sibling:
        // canvas 0, panel 1, the panel's label 2, the next panel 3. Inactive children are passed
        // over with all that is below them, so they have no entry.
        order[&node.GetGameObject()] = next++;
        for (std::size_t i = 0; i < node.ChildCount(); ++i)
            if (node.GetChild(i).GetGameObject().IsActiveSelf())
                self(self, node.GetChild(i));
    };
    for (engine::Canvas* root : roots)
        visit(visit, root->GetGameObject().GetTransform());
    return order;
}

// Narrows the box in place to the overlap: 0 to 100 against 60 to 200 leaves 60 to 100. Boxes that
// merely touch count as not overlapping. On false the edges may have crossed, so the box must not
// be used as it is.
bool Clip(WalkTargets::ScreenRect& box, const WalkTargets::ScreenRect& mask) {
    box.left = std::max(box.left, mask.left);
    box.right = std::min(box.right, mask.right);
    box.bottom = std::max(box.bottom, mask.bottom);
    box.top = std::min(box.top, mask.top);
    return box.left < box.right && box.bottom < box.top;
}

} // namespace

WalkTargets::ScreenRect WalkTargets::RectOnScreen(const engine::GameObject& object) {
    const auto* rect = object.GetComponent<engine::RectTransform>();
    if (rect == nullptr)
        throw WalkFailure(fmt::format("{} has no rectangle on screen", Describe(object)));
    const auto corners = rect->GetWorldCorners();
    // All four corners are passed, so a rotated rectangle is fully enclosed; two opposite corners
    // would not be enough.
    return Bounds(CameraOf(object), {corners.begin(), corners.end()});
}

namespace {

// The mask's clip rectangle (its own, less its padding) in screen pixels.
WalkTargets::ScreenRect ClipOnScreen(const engine::RectMask2D& mask) {
    // The clip rectangle is in the mask's local space, so its corners go through the mask's
    // transform to world space and then through its canvas's camera. Four corners are needed in
    // case the mask is rotated.
    const engine::Rect r = mask.GetClipRect();
    const engine::Transform& t = mask.GetGameObject().GetTransform();
    std::vector<engine::Vector3> corners;
    for (const engine::Vector2 p : {engine::Vector2{r.XMin(), r.YMin()}, engine::Vector2{r.XMax(), r.YMax()},
                                    engine::Vector2{r.XMin(), r.YMax()}, engine::Vector2{r.XMax(), r.YMin()}})
        corners.push_back(t.TransformPoint({p.x, p.y, 0.0f}));
    return Bounds(CameraOf(mask.GetGameObject()), corners);
}

// Clips the box to the screen and to every mask above `object` (padding applied); false once
// nothing is left.
bool ClipToShown(WalkTargets::ScreenRect& box, const engine::GameObject& object) {
    const engine::Input& input = engine::Input::Main();
    // The screen comes first, then each enabled RectMask2D from the parent upwards. The climb
    // stops as soon as nothing is left, since a further mask could only take more away.
    bool shown =
        Clip(box, {0.0f, static_cast<float>(input.ScreenWidth()), 0.0f, static_cast<float>(input.ScreenHeight())});
    for (const engine::Transform* node = object.GetTransform().GetParent(); node != nullptr && shown;
         node = node->GetParent())
        if (const auto* mask = node->GetGameObject().GetComponent<engine::RectMask2D>();
            mask != nullptr && mask->IsActiveAndEnabled())
            shown = Clip(box, ClipOnScreen(*mask));
    return shown;
}

} // namespace

WalkTargets::ScreenRect WalkTargets::ShownRect(const engine::GameObject& object) {
    ScreenRect box = RectOnScreen(object);
    // Clipping can leave crossed edges: a rectangle starting at x = 2000 on a screen 1920 wide
    // ends with left 2000 and right 1920. Collapsing both axes gives callers a zero size in place
    // of a negative one.
    if (!ClipToShown(box, object))
        box.right = box.left, box.top = box.bottom;
    return box;
}

int WalkTargets::DrawOrder(const engine::GameObject& object) {
    // The whole order is rebuilt for each call, so a caller with many objects pays for a full
    // traversal every time. Numbers from two calls compare only while the hierarchy is unchanged.
    const auto order = DrawingOrder();
    const auto it = order.find(&object);
    return it == order.end() ? -1 : it->second;
}

std::vector<WalkTargets::DrawnText> WalkTargets::DrawnTexts() {
    // Taken once for the whole listing, so that the order numbers of all entries can be compared
    // with each other.
    const auto order = DrawingOrder();
    std::vector<DrawnText> found;
    for (engine::Text* text : engine::Object::FindObjectsOfType<engine::Text>()) {
        engine::GameObject& object = text->GetGameObject();
        const auto drawn = order.find(&object);
        // Unlike in Labels, the two alphas are tested separately: 0.3 under groups at 0.3 is kept,
        // although together they come to 0.09. A text missing from the drawing order is under no
        // active root canvas and is skipped.
        if (!text->IsActiveAndEnabled() || drawn == order.end() || text->GetColor().a < 0.2f ||
            engine::CanvasGroup::InheritedAlpha(object) < 0.2f)
            continue;
        // Reads the glyphs from the text's last layout without making a new one, so a text that
        // has not been laid out yet has none and is left out.
        const auto& verts = text->CachedTextGenerator().Verts();
        if (verts.empty())
            continue;
        // The lower bound keeps a text that reports zero pixels per unit from causing a division
        // by zero.
        const float unitsPerPixel = 1.0f / std::max(text->PixelsPerUnit(), 1e-6f);
        float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
        for (const auto& v : verts) {
            minX = std::min(minX, v.position.x * unitsPerPixel);
            maxX = std::max(maxX, v.position.x * unitsPerPixel);
            minY = std::min(minY, v.position.y * unitsPerPixel);
            maxY = std::max(maxY, v.position.y * unitsPerPixel);
        }
        // The glyph box is in the text's local space; its four corners are transformed to the
        // world and boxed again on screen, which also holds for a scaled or rotated text.
        const engine::Transform& t = object.GetTransform();
        ScreenRect box =
            Bounds(CameraOf(object), {t.TransformPoint({minX, minY, 0.0f}), t.TransformPoint({maxX, maxY, 0.0f}),
                                      t.TransformPoint({minX, maxY, 0.0f}), t.TransformPoint({maxX, minY, 0.0f})});
        if (!ClipToShown(box, object))
            continue;
        DrawnText entry{Describe(object), text->GetText(), box, drawn->second};
        // What covers the text is a plate or a control; another text over it is an overlap, not a cover.
        const engine::GameObject* hit = nullptr;
        // The ray goes through the centre of the clipped box, the part that can be seen, which may
        // lie away from the object's own centre. Without an event system the entry is still
        // listed, with nothing recorded over it.
        if (engine::EventSystem* system = engine::EventSystem::Current()) {
            engine::PointerEventData data;
            data.position = {(box.left + box.right) / 2.0f, (box.bottom + box.top) / 2.0f};
            std::vector<engine::RaycastResult> results;
            system->RaycastAll(data, results);
            // Results are taken in raycast order, passing over objects that carry a Text, so the
            // first plate or control behind such a text is the one considered.
            for (const engine::RaycastResult& result : results)
                if (const engine::GameObject* candidate = result.gameObject.Get();
                    candidate != nullptr && candidate->GetComponent<engine::Text>() == nullptr) {
                    hit = candidate;
                    break;
                }
        }
        // A hit inside the text, or on an object it sits within such as its button's plate, is its
        // normal background and is not recorded.
        if (hit != nullptr && !IsWithin(*hit, object) && !IsWithin(object, *hit)) {
            entry.over = Describe(*hit);
            const auto at = order.find(hit);
            // A hit that is not in the drawing order gets -1. An overOrder above the entry's own
            // order means the hit object draws later, over the text. When nothing was recorded
            // overOrder stays 0, which is also a real position, so check that over is not empty
            // first.
            entry.overOrder = at == order.end() ? -1 : at->second;
            entry.overControl = hit->GetComponentInParent<engine::Selectable>() != nullptr;
        }
        found.push_back(std::move(entry));
    }
    return found;
}

} // namespace walks
