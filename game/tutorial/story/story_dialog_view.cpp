/*
 * Plays a conversation line by line over the current pages and opens such conversations for other
 * code. OnBringIn reads the page parameters and hides both sides; OnFinishBringIn then picks a
 * height that covers little of the pages beneath and calls Refresh, which shows one line per call,
 * whether from a tap or the auto timer. Once textIdx has passed the last line Refresh calls Close,
 * and OnFinishDismiss frees the map and runs the finish action unless Refresh already has. The
 * PageAdapter functions pack the lines, backdrop alpha and finish action into a PageParam.
 */
#include "game/tutorial/story/story_dialog_view.h"

#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/core/time/invoker.h"
#include "game/data/profiles/kv_rep_lite.h"
#include "game/net/client.h"
#include "game/tutorial/hangar/hangar_guider.h"
#include "game/tutorial/hangar/pop_page_hot_area_mask.h"
#include "game/tutorial/hangar/tutorial_click_item.h"
#include "game/tutorial/story/story_dialog_tween_ctl.h"
#include "game/tutorial/tutorial_utils.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"
#include "game/world/map/camera/view_map_controller.h"

namespace ZarnGUI {

namespace {

using Zarn::DialogText;
using Zarn::FigureTextureEnum;

constexpr const char* kMask = "Mask";
constexpr const char* kLevelChallengePage = "PopPage_CPA";
constexpr const char* kLevelChallengeSwitch = "CompleteLevelChallengeRequest";
/// The guide's lines shade the page beneath them, so that the speaker stands out.
constexpr float kGuideBackdropAlpha = 0.8f;
/// A side's portrait and bubble as the template lays them out, from the side's corner: the
/// portrait's and the bubble's centres across and their common height, and their sizes.
constexpr float kFigureAcross = 260.0f;
// With half of the 820 width taken off, the bubble starts 490 from the side's edge; the portrait
// ends at 260 + 180 = 440, which leaves a gap of 50.
constexpr float kBubbleAcross = 900.0f;
// Lifts are measured from this height: a lift of 0 means the template's own place.
constexpr float kSideHeight = 420.0f;
constexpr engine::Vector2 kFigureSize{360.0f, 360.0f};
constexpr engine::Vector2 kBubbleSize{820.0f, 232.0f};
/// The low place: the portrait a little above the screen's foot. The high one keeps it under the
/// top bar.
constexpr float kFootMargin = 16.0f;
constexpr float kTopBar = 130.0f;
/// The guide's own mask page, whose hole is the lit control.
constexpr const char* kHotAreaPage = "PopPage_HotAreaMask";
/// A button wider or higher than this share of the screen is a page's backdrop.
constexpr float kBackdropShare = 0.6f;
/// A unit of a control covered weighs as much as this many units of words.
constexpr float kControlWeight = 1000.0f;

} // namespace

void StoryDialog_View::OnBringIn() {
    // The map must not pan or take building taps under the dialog.
    Zarn::ViewMapController::IgnoreFinger(true);
    // Until OnFinishBringIn has placed the dialog, OnLateFrame finds no size to compare with and
    // does nothing.
    _placedOn.reset();
    textList = Param.TryPopGet<StoryDialogLines>("dialogText").lines;
    // When no figure is given, a side that speaks gets a stock figure and a side without lines
    // stays None, for which SetFigureTexture leaves the picture alone. The "leftFigure" and
    // "rightFigure" parameters override both defaults.
    FigureTextureEnum left = FigureTextureEnum::None;
    FigureTextureEnum right = FigureTextureEnum::None;
    for (const DialogText& line : textList)
        (line.IsLeft() ? left : right) = line.IsLeft() ? FigureTextureEnum::Teammate_Female : FigureTextureEnum::Boss;
    left = Param.TryPopGet<FigureTextureEnum>("leftFigure", left);
    right = Param.TryPopGet<FigureTextureEnum>("rightFigure", right);
    allowSkip = Param.TryPopGet<bool>("allowSkip", true);
    autoContinue = Param.TryPopGet<bool>("autoContinue", false);
    _finishHandle = Param.TryPopGet<StoryDialogHandle>("handle").action;
    // A conversation that does not go on by itself must be tappable, or it would never end.
    if (!autoContinue)
        allowSkip = true;
    textIdx = 0;
    // A talk that reads on at a tap says so in each bubble.
    for (Zarn::StoryDialogTweenCtl* ctl : {leftDialog.Get(), rightDialog.Get()})
        if (engine::Transform* cue = ctl != nullptr ? ctl->GetTransform().Find("Bubble/Continue") : nullptr)
            cue->GetGameObject().SetActive(allowSkip);
    Prepare(left, right);
    HandleExtraParam();
}

// Placement comes before the first Refresh, so the opening line already appears at the chosen
// height.
void StoryDialog_View::OnFinishBringIn() {
    AbstractPage::OnFinishBringIn();
    PlaceClearOfPages();
    Refresh();
}

// Picks the band that covers least, with controls weighted far above words. If the low band covers
// 10 units of a control and no words, it costs 10 * 1000 = 10000; a high band over 9000 units of
// words costs 9000 and wins. The result is 0, the template's place, when no band fits the screen.
float StoryDialog_View::ChooseBand(const engine::Rect& screen, std::span<const Band> bands,
                                   std::span<const engine::Rect> controls, std::span<const engine::Rect> words) {
    float chosen = 0.0f;
    // Negative means that no band has been accepted yet; real costs are sums of covered amounts.
    float least = -1.0f;
    for (const Band& band : bands) {
        float onControls = 0.0f;
        float onWords = 0.0f;
        bool onScreen = true;
        for (const engine::Rect& box : band.boxes) {
            onScreen = onScreen && box.YMin() >= screen.YMin() && box.YMax() <= screen.YMax();
            onControls += Zarn::Tutorial_ClickItem::Covered(box, controls);
            onWords += Zarn::Tutorial_ClickItem::Covered(box, words);
        }
        const float cost = onControls * kControlWeight + onWords;
        // The strict comparison keeps the earlier band on a tie, which is the low one in the order
        // Bands builds them. A single box reaching above or below the screen rules its band out.
        if (onScreen && (least < 0.0f || cost < least)) {
            chosen = band.lift;
            least = cost;
        }
    }
    return chosen;
}

// Lines the bubble's edge up with the portrait's: the top edges in a raised place, the bottom
// edges otherwise. For heights 360 and 232 the shift is (360 - 232) / 2 = 64, up or down, and 64 +
// 116 equals the portrait's half height of 180.
float StoryDialog_View::BubbleShift(float lift, float figureHeight, float bubbleHeight) {
    const float edge = (figureHeight - bubbleHeight) / 2.0f;
    return lift > 0.0f ? edge : -edge;
}

// Builds the low and the high candidate, each with the boxes the portraits and bubbles would fill
// there. On a screen 1080 high the lifts are 16 + 180 - 420 = -224 and 1080 - 130 - 180 - 420 =
// 350. The portrait then has its foot 16 above the bottom, or its top 130 below the screen's top.
std::vector<StoryDialog_View::Band> StoryDialog_View::Bands(const engine::Rect& screen, float sideHeight,
                                                            engine::Vector2 figure, engine::Vector2 bubble,
                                                            std::span<const float> figures,
                                                            std::span<const float> bubbles) {
    std::vector<Band> bands;
    for (const float lift :
         {kFootMargin + figure.y / 2.0f - sideHeight, screen.height - kTopBar - figure.y / 2.0f - sideHeight}) {
        Band band{lift, {}};
        // The boxes are in the page's own coordinates, as are those of the controls and words they
        // are compared with, so the screen's lower edge has to be added.
        const float y = screen.YMin() + sideHeight + lift;
        const float shift = BubbleShift(lift, figure.y, bubble.y);
        for (const float across : figures)
            band.boxes.push_back({across - figure.x / 2.0f, y - figure.y / 2.0f, figure.x, figure.y});
        for (const float across : bubbles)
            band.boxes.push_back({across - bubble.x / 2.0f, y + shift - bubble.y / 2.0f, bubble.x, bubble.y});
        bands.push_back(std::move(band));
    }
    return bands;
}

// Chooses the place again when the page's size changes, for example after the window is resized.
// Comparing with the size used last keeps the walk over the pages out of the other frames.
void StoryDialog_View::OnLateFrame() {
    if (!_placedOn)
        return;
    if (const auto* space = GetGameObject().GetComponent<engine::RectTransform>();
        space != nullptr && space->GetRect().Size() != *_placedOn)
        PlaceClearOfPages();
}

// Weighs both sides over the whole talk and sets them to one common height, so the dialog does not
// jump between lines. It needs textList filled, and it reads the pages as they stand at the time
// of the call.
void StoryDialog_View::PlaceClearOfPages() {
    auto* space = GetGameObject().GetComponent<engine::RectTransform>();
    engine::Transform* root = PageMgr::UIParent();
    if (space == nullptr || root == nullptr)
        return;
    const engine::Rect screen = space->GetRect();
    // Recorded before the search, so OnLateFrame compares with the size this placement was made
    // for.
    _placedOn = screen.Size();
    // Both sides' portraits and bubbles, wherever a line of the talk sets them.
    bool left = false;
    bool right = false;
    for (const DialogText& line : textList)
        (line.IsLeft() ? left : right) = true;
    std::vector<float> figures;
    std::vector<float> bubbles;
    if (left) {
        figures.push_back(screen.XMin() + kFigureAcross);
        bubbles.push_back(screen.XMin() + kBubbleAcross);
    }
    if (right) {
        figures.push_back(screen.XMax() - kFigureAcross);
        bubbles.push_back(screen.XMax() - kBubbleAcross);
    }
    // What the dialog must leave clear: the lit control, the buttons and tabs of the pages shown
    // under it (of the open pop-up only, when one is open, since the pages behind its shade take
    // no tap), and, less, every word of those pages. A button as large as the screen is a
    // backdrop, not a control.
    std::vector<engine::Rect> controls;
    std::vector<engine::Rect> words;
    // Settled in a pass of its own, because the walk below may reach the base layer before the
    // pop-up layer. The story pages and the mask page do not count as pop-ups, or the dialog
    // itself would make the base page's buttons be ignored.
    bool popUpOpen = false;
    for (std::size_t l = 0; l < root->ChildCount(); ++l) {
        const engine::Transform& layer = root->GetChild(l);
        if (layer.GetGameObject().GetName() != "PopParent")
            continue;
        for (std::size_t p = 0; p < layer.ChildCount(); ++p) {
            const engine::GameObject& page = layer.GetChild(p).GetGameObject();
            popUpOpen = popUpOpen || (page.IsActiveInHierarchy() && page.GetName() != kPageName &&
                                      page.GetName() != kSmallPageName && page.GetName() != kHotAreaPage);
        }
    }
    for (std::size_t l = 0; l < root->ChildCount(); ++l) {
        const engine::Transform& layer = root->GetChild(l);
        const bool behindShade = popUpOpen && layer.GetGameObject().GetName() == "BaseParent";
        for (std::size_t p = 0; p < layer.ChildCount(); ++p) {
            engine::Transform* page = &layer.GetChild(p);
            // The dialog must not avoid its own bubbles, and inactive pages show nothing to avoid.
            if (page == &GetTransform() || !page->GetGameObject().IsActiveInHierarchy())
                continue;
            // This page counts only through the control it lights; its own words and buttons are
            // passed over.
            if (page->GetGameObject().GetName() == kHotAreaPage) {
                if (auto* mask = page->GetGameObject().GetComponent<PopPage_HotAreaMask>())
                    if (const auto box = Zarn::Tutorial_ClickItem::BoxOf(mask->Target(), *space))
                        controls.push_back(*box);
                continue;
            }
            // Words are gathered before the shade test, so text behind an open pop-up still counts
            // at the low weight while the buttons there do not.
            for (const engine::Text* text : page->GetGameObject().GetComponentsInChildren<engine::Text>())
                if (const auto box = Zarn::Tutorial_ClickItem::WordsBox(*text, *space))
                    words.push_back(*box);
            if (behindShade)
                continue;
            for (const engine::Button* button : page->GetGameObject().GetComponentsInChildren<engine::Button>()) {
                if (!button->IsActiveAndEnabled())
                    continue;
                const auto box = Zarn::Tutorial_ClickItem::BoxOf(
                    button->GetGameObject().GetComponent<engine::RectTransform>(), *space);
                // On a 1920 by 1080 page the limits are 1152 and 648. Reaching either one is
                // enough to be left out, so a strip 1200 wide and 50 high is not counted.
                if (box && box->width < screen.width * kBackdropShare && box->height < screen.height * kBackdropShare)
                    controls.push_back(*box);
            }
        }
    }
    const std::vector<Band> bands = Bands(screen, kSideHeight, kFigureSize, kBubbleSize, figures, bubbles);
    const float lift = ChooseBand(screen, bands, controls, words);
    const float shift = BubbleShift(lift, kFigureSize.y, kBubbleSize.y);
    for (Zarn::StoryDialogTweenCtl* ctl : {leftDialog.Get(), rightDialog.Get()}) {
        if (ctl == nullptr)
            continue;
        // The side's root takes the lift and carries portrait and bubble together; the bubble then
        // gets its own shift within the side. Both are set from constants, not added to the
        // present position, so placing again does not accumulate.
        if (auto* rect = ctl->GetGameObject().GetComponent<engine::RectTransform>())
            rect->SetAnchoredPosition({0.0f, lift});
        if (engine::Transform* bubble = ctl->GetTransform().Find("Bubble"))
            if (auto* rect = bubble->GetGameObject().GetComponent<engine::RectTransform>())
                rect->SetAnchoredPosition({rect->GetAnchoredPosition().x, kSideHeight + shift});
    }
}

// Both sides start hidden, and Refresh relies on that: it takes an inactive speaker as one who
// still has to slide in.
void StoryDialog_View::Prepare(FigureTextureEnum leftFigure, FigureTextureEnum rightFigure) {
    if (leftDialog) {
        leftDialog->Hide(true);
        leftDialog->SetFigureTexture(leftFigure, true);
    }
    if (rightDialog) {
        rightDialog->Hide(true);
        rightDialog->SetFigureTexture(rightFigure, false);
    }
}

void StoryDialog_View::HandleExtraParam() {
    // A page without this child, or without an image on it, keeps its background as it is.
    engine::Transform* mask = GetTransform().Find(kMask);
    auto* image = mask != nullptr ? mask->GetGameObject().GetComponent<engine::UIImage>() : nullptr;
    if (image == nullptr)
        return;
    const float alpha = Param.TryGet<float>("alpha", 0.0f);
    engine::Color color = image->GetColor();
    color.a = alpha;
    image->SetColor(color);
    // A clear background lets touches through to what lies behind the dialog.
    image->SetRaycastTarget(alpha > 0.0f);
}

// Taps closer together than kTapInterval count as one, measured in real time so that a paused game
// still reads on. A dropped tap does not restart the interval.
void StoryDialog_View::OnTapContinue() {
    const float now = static_cast<float>(engine::Time::RealTimeSinceStartup());
    if (now - lastTapTime < kTapInterval)
        return;
    lastTapTime = now;
    if (allowSkip)
        Refresh();
}

// Shows the next line, or closes after the last. With sides left, right, left, left, the first
// line brings the left figure in, the second and third swap figures, and the fourth only reopens
// the bubble of the figure already standing there. A fifth call finds textIdx 4 equal to the size
// and closes.
void StoryDialog_View::Refresh() {
    // A tap may come while the auto timer is pending. Without this the timer would fire early in
    // the new line and skip it.
    CancelInvoke(kAutoRefresh);
    // The unlock dialogs of the social features and the territory war complete their guide step as
    // they begin, so that the page they stand over is free again at once.
    if (_finishHandle && Zarn::HangarGuider::Exist()) {
        const Zarn::TutorialStep step = Zarn::HangarGuider::Inst()->Step();
        if (step == Zarn::TutorialStep::TeamUnlock_01 || step == Zarn::TutorialStep::FriendUnlock_01 ||
            step == Zarn::TutorialStep::GroupUnlock_01 || step == Zarn::TutorialStep::TerritoryUnlock_01) {
            // Taken out of the member before the call, so OnFinishDismiss finds it empty and does
            // not run the action a second time.
            const std::function<void()> finish = std::move(_finishHandle);
            _finishHandle = nullptr;
            finish();
        }
    }
    if (textIdx >= static_cast<std::int32_t>(textList.size())) {
        Close();
        return;
    }
    // A copy, with the index moved on at once, so the next call goes to the following line even
    // while this one's animations are still running.
    const DialogText line = textList[static_cast<std::size_t>(textIdx++)];
    Zarn::StoryDialogTweenCtl* speaking = line.IsLeft() ? leftDialog.Get() : rightDialog.Get();
    Zarn::StoryDialogTweenCtl* silent = line.IsLeft() ? rightDialog.Get() : leftDialog.Get();
    if (speaking != nullptr) {
        const engine::Ref<Zarn::StoryDialogTweenCtl> next(speaking);
        // Brings the speaker in and opens the bubble when the slide is done. It holds its own copy
        // of the text because it may run long after this call has returned.
        const auto enter = [next, text = line.text] {
            if (!next)
                return;
            next->Hide(false);
            next->BringInFigure([next, text] {
                if (next)
                    next->ShowDialog(text);
            });
        };
        // The other figure must leave first: its bubble shrinks, it slides out, it is switched
        // off, and then the new speaker enters. The entry runs even if the leaving side has been
        // destroyed during its slide, so the line is still shown.
        if (silent != nullptr && silent->IsActive()) {
            const engine::Ref<Zarn::StoryDialogTweenCtl> leaving(silent);
            silent->HideDialog([leaving, enter] {
                if (!leaving)
                    return;
                leaving->BringOutFigure([leaving, enter] {
                    if (leaving)
                        leaving->Hide(true);
                    enter();
                });
            });
        } else if (speaking->IsActive()) {
            speaking->ShowDialog(line.text);
        } else {
            enter();
        }
    }
    // The delay counts from the start of the line, so the time spent swapping figures is part of
    // it. The timer is set after the last line too, and that call is the one that closes the
    // dialog.
    if (autoContinue)
        Invoke(kAutoRefresh, kAutoContinueSeconds, [this] { Refresh(); });
}

// Sends the figure on stage out before the page hides: bubble, figure, side, then page. If no side
// is on stage there is nothing to animate and the page hides at once. The left side is looked at
// first.
void StoryDialog_View::Close() {
    Zarn::StoryDialogTweenCtl* active = leftDialog && leftDialog->IsActive()     ? leftDialog.Get()
                                        : rightDialog && rightDialog->IsActive() ? rightDialog.Get()
                                                                                 : nullptr;
    if (active == nullptr) {
        Hide(false);
        return;
    }
    const engine::Ref<Zarn::StoryDialogTweenCtl> side(active);
    // The animations outlast this call, so the page is reached through a Ref that is tested when
    // they end.
    const engine::Ref<StoryDialog_View> self(this);
    active->HideDialog([side, self] {
        if (!side)
            return;
        side->BringOutFigure([side, self] {
            if (side)
                side->Hide(true);
            if (self)
                self->Hide(false);
        });
    });
}

void StoryDialog_View::OnFinishDismiss(bool destroyed) {
    AbstractPage::OnFinishDismiss(destroyed);
    if (destroyed)
        return;
    // The map is freed before the finish action runs. If that action brings in another story at
    // once, the block set by its OnBringIn is not undone here.
    Zarn::ViewMapController::IgnoreFinger(false);
    // Empty when Refresh already ran it for one of the unlock steps.
    if (_finishHandle)
        _finishHandle();
    Zarn::TutorialUtils::BanChestKey_MapDialog = false;
    if (PageMgr::IsPageActive(kLevelChallengePage) && !Zarn::KVRepLite::IsKeyActive(kLevelChallengeSwitch)) {
        // Any story closing over the level challenge reports that stage; not blocking, not read.
        Zarn::Client::Request("TutorialLogic:CompleteTutorialStage",
                              {engine::Value(std::string("LevelChallenge")), engine::Value(std::string("1"))});
    }
    // A pending auto advance must not call Refresh on a dismissed page.
    CancelInvoke(kAutoRefresh);
}

// The sides 0, 1, 0, 0, 0 exercise the first entry, two swaps and two lines in a row from the same
// speaker.
std::vector<DialogText> StoryDialog_View::SampleLines() {
    return {{"The first line.", 0},
            {"The second line.", 1},
            {"The third line.", 0},
            {"The fourth line.", 0},
            {"The fifth line.", 0}};
}

// An alpha of 0.2 is above zero, so HandleExtraParam makes the mask take touches.
void StoryDialog_View::TestShowDialog() {
    auto param = PageParam::Hash("dialogText", StoryDialogLines{SampleLines()}, "block", true, "alpha", 0.2f);
    PageMgr::ShowTipPage(kPageName, param.get());
}

void StoryDialog_View::TestShowDialogSmall() {
    auto param = PageParam::Hash("dialogText", StoryDialogLines{SampleLines()}, "block", true, "alpha", 0.2f);
    PageMgr::ShowTipPage(kSmallPageName, param.get());
}

// Writes the action into the caller's param under "handle", the key OnBringIn reads; the caller
// supplies the lines and other settings beforehand.
void PageAdapter::ShowStoryDialog(PageParam& param, std::function<void()> finishHandle) {
    param.Set("handle", StoryDialogHandle{std::move(finishHandle)});
    PageMgr::ShowTipPage(StoryDialog_View::kPageName, &param);
}

void PageAdapter::ShowStoryDialogSmall(PageParam& param, std::function<void()> finishHandle) {
    param.Set("handle", StoryDialogHandle{std::move(finishHandle)});
    PageMgr::ShowTipPage(StoryDialog_View::kSmallPageName, &param);
}

void PageAdapter::ShowFriendlyDialog(std::function<void()> finishHandle, const std::vector<std::string>& logs) {
    ShowGuideLines(std::move(finishHandle), logs, kGuideBackdropAlpha);
}

// The strings in logs are text keys, translated here in the current language. Each line is given
// to the left side, so the right figure defaults to None and no swap takes place.
void PageAdapter::ShowGuideLines(std::function<void()> finishHandle, const std::vector<std::string>& logs,
                                 float backdropAlpha) {
    StoryDialogLines lines;
    for (const std::string& key : logs)
        lines.lines.emplace_back(Zarn::LanguageManager::GetValue(key), DialogText::kLeft);
    auto param = PageParam::Hash("dialogText", std::move(lines), "block", true, "alpha", backdropAlpha);
    ShowStoryDialog(*param, std::move(finishHandle));
}

void PageAdapter::ShowFriendlyDialogOver(std::function<void()> finishHandle, float delayTm,
                                         const std::vector<std::string>& logs, float backdropAlpha) {
    Zarn::Invoker* invoker = Zarn::Invoker::Inst();
    // Both delayed variants share this group, so a newer request replaces one still waiting, and
    // two guide dialogs do not open on top of each other.
    invoker->CancelInvokeEventByGroupId(DelayInvokeGroup);
    // Captured by value, since the caller's strings may be gone when the delay ends. The keys are
    // translated only then, in the language set at that moment.
    invoker->InvokeDelay(engine::Delegate<void()>([finishHandle, logs, backdropAlpha] {
                             ShowGuideLines(finishHandle, logs, backdropAlpha);
                         }),
                         delayTm, DelayInvokeGroup);
}

// Differs from ShowFriendlyDialogOver only in the backdrop, which is the fixed 0.8 of the
// undelayed overload it calls.
void PageAdapter::ShowFriendlyDialog(std::function<void()> finishHandle, float delayTm,
                                     const std::vector<std::string>& logs) {
    Zarn::Invoker* invoker = Zarn::Invoker::Inst();
    invoker->CancelInvokeEventByGroupId(DelayInvokeGroup);
    invoker->InvokeDelay(engine::Delegate<void()>([finishHandle, logs] { ShowFriendlyDialog(finishHandle, logs); }),
                         delayTm, DelayInvokeGroup);
}

} // namespace ZarnGUI
