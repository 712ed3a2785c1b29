/*
 * Carries typed text from the input field to the subclass's SendMsg, and rebuilds the list from
 * the subclass's rows. An edit passes through OnValueChanged, which filters the field and relights
 * Send; ending the edit and tapping Send both arrive at OnEndEdit, which checks the lock and the
 * cooldown before it sends. In the other direction, UpdateMsg has the subclass fill the pooled
 * rows through UpdateRealyMsg and scrolls down if the player was already at the end. Row heights
 * sit in one static map that outlives the page.
 */
#include "game/social/page/social_chat.h"

#include "engine/scene/game_object.h"
#include "engine/scene/routine.h"
#include "engine/scene/time.h"
#include "engine/tween/tweens.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/data/tables/app_cfg_data.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/game_func_mgr.h"
#include "game/data/tables/misc_cfg_data.h"
#include "game/social/page/fake_chat_item_mgr.h"
#include "game/social/page/social_page.h"
#include "game/ui/pages/i18n/input_filter.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/tips_mgr.h"
#include "game/ui/widgets/layout/scroll_rect_ref.h"
#include "game/ui/widgets/text/text_interception_mgr.h"

namespace ZarnGUI {

namespace {

/// The per-chat cooldown: the interval and the last send it counts from.
struct Cooldown {
    double interval = 0.0;
    // Points at one of the page's own time fields, so writing through it restarts that chat's
    // wait. Null means that no cooldown applies.
    double* lastSend = nullptr;
};

std::int32_t TextLimit() {
    auto misc = Zarn::CfgDataCollection::GetMiscCfgData<Zarn::MiscCfgData>();
    return misc ? misc->ChatTextLimit() : 0;
}

std::int32_t LineLimit() {
    auto misc = Zarn::CfgDataCollection::GetMiscCfgData<Zarn::MiscCfgData>();
    return misc ? misc->ChatTextLineLimit() : 0;
}

// The reference is taken by value, so the suspended routine holds its own copy. It is tested after
// the wait and again in both tween callbacks, because the list can go away between frames.
engine::Routine TweenToBottomAtEndOfFrame(engine::Ref<Zarn::ScrollRectRef> scroll) {
    co_await engine::WaitForEndOfFrame{};
    if (!scroll)
        co_return;
    engine::Tweens::To<float>([scroll] { return scroll ? scroll->GetVerticalNormalizedPosition() : 0.0f; },
                              [scroll](const float& v) {
                                  if (scroll)
                                      scroll->SetVerticalNormalizedPosition(v);
                              },
                              0.0f, Social_Chat::kScrollSeconds)
        ->SetTarget(*scroll);
}

} // namespace

std::unordered_map<std::string, float>& Social_Chat::CachedMsgHeight() {
    static std::unordered_map<std::string, float> heights;
    return heights;
}

std::string Social_Chat::PrepareText(const std::string& text) {
    return Zarn::InputFilter::Filter(Zarn::InputFilter::SplitNewline(text, LineLimit()), TextLimit());
}

std::string Social_Chat::FilterTyped(const std::string& text) {
    return Zarn::InputFilter::Filter(text, TextLimit());
}

void Social_Chat::OnObjectCreated() {
    AbstractPage::OnObjectCreated();
    if (ScrollRect)
        ScrollRect->OnRefresh.Add({this, &Social_Chat::OnScrollRefresh});
}

void Social_Chat::OnCreate() {
    if (ParentPage)
        _socialPage = ParentPage->GetGameObject().GetComponent<SocialPage>();
    if (InvisibleText)
        InvisibleText->SetEnabled(false);
    if (InputField) {
        InputField->SetCharacterLimit(TextLimit());
        InputField->OnEndEdit().Add({this, &Social_Chat::OnEndEdit});
        InputField->OnValueChanged().Add({this, &Social_Chat::OnValueChanged});
    }
    UpdateMsg();
}

void Social_Chat::OnBringIn() {
    if (FakeChatItemMgr)
        FakeChatItemMgr->ResetItems();
    RefreshCanSend();
}

void Social_Chat::RefreshCanSend() {
    _privateCanSendProperty.SetValue(MaySpeak() && InputField && !InputField->GetText().empty());
}

void Social_Chat::OnFrame() {
    if (FakeChatItemMgr)
        _privateOneClickDirectVisibleProperty.SetValue(!FakeChatItemMgr->LastItemVisibleInView());
}

void Social_Chat::OnObjectDestroyed() {
    if (InputField) {
        InputField->OnEndEdit().Clear();
        InputField->OnValueChanged().Clear();
    }
    if (ScrollRect) {
        ScrollRect->OnRefresh.Remove({this, &Social_Chat::OnScrollRefresh});
        ScrollRect->OnValueChanged().Clear();
    }
    AbstractPage::OnObjectDestroyed();
}

void Social_Chat::OneClickDirect() {
    if (!ScrollRect)
        return;
    engine::Ref<Zarn::ScrollRectRef> scroll = ScrollRect;
    // The callbacks capture a copy of the reference and not the page, so they touch no page member
    // when they run on later frames.
    engine::Tweens::To<float>([scroll] { return scroll ? scroll->GetVerticalNormalizedPosition() : 0.0f; },
                              [scroll](const float& v) {
                                  if (scroll)
                                      scroll->SetVerticalNormalizedPosition(v);
                              },
                              0.0f, kScrollSeconds)
        ->SetTarget(*ScrollRect);
}

void Social_Chat::OnTapSend() {
    // A locked chat says in its room when it opens; its Send takes nothing.
    if (!MaySpeak())
        return;
    // Leaving the input for the button usually ends the edit first, which sends and empties it.
    if (InputField)
        OnEndEdit(InputField->GetText());
}

void Social_Chat::UpdateMsg() {
    if (!FakeChatItemMgr)
        return;
    // Read before the rows change: afterwards the last item may be a new message below the view,
    // and a player who was at the end would no longer be followed.
    const bool follow = _isFirstShown || FakeChatItemMgr->LastItemVisibleInView();
    _isFirstShown = false;
    FakeChatItemMgr->Init();
    // Serves as row position and as count. If the world chat holds five messages, one null and one
    // from a blocked sender, UpdateRealyMsg leaves 3 here, since skipped messages take no row, and
    // rows 0 to 2 are the ones in use.
    std::int32_t index = 0;
    UpdateRealyMsg(index);
    FakeChatItemMgr->RemoveRedundantItem(index);
    if (follow && GetGameObject().IsActiveInHierarchy())
        ScrollToNewest();
}

void Social_Chat::ScrollToNewest() {
    if (ScrollRect)
        StartRoutine(TweenToBottomAtEndOfFrame(ScrollRect));
}

// The key alone decides a hit, so it must contain whatever tells two heights apart. A later change
// of OffsetY or of the text's width does not alter a height already stored.
float Social_Chat::MeasuredHeight(const std::string& key, const std::string& text) {
    auto& cache = CachedMsgHeight();
    if (const auto found = cache.find(key); found != cache.end())
        return found->second;
    float measured = 0.0f;
    if (MsgTextComponent) {
        MsgTextComponent->SetText(text);
        const auto* rect = MsgTextComponent->GetGameObject().GetComponent<engine::RectTransform>();
        const float width = rect != nullptr ? rect->GetRect().width : 0.0f;
        // The measuring service is made by whichever scene first needs it, and kept.
        if (!Zarn::TextInterceptionMgr::Exist())
            Zarn::TextInterceptionMgr::Init(true);
        measured = Zarn::TextInterceptionMgr::Inst()
                       ->GetTextPreferredRectSize(text, width, kMsgFontSize, Zarn::TextTyp::Normal, 1.0f)
                       .y;
    }
    // The margin is part of the cached value: a text measured at 80 with OffsetY at 120 is stored
    // as 200.
    const float height = measured + OffsetY;
    cache.emplace(key, height);
    return height;
}

void Social_Chat::OnEndEdit(const std::string& text) {
    if (text.empty())
        return;
    auto app = Zarn::CfgDataCollection::GetAppCfgData<Zarn::AppCfgData>();
    const bool world = PageMgr::IsPageActive("Social_Global");
    const bool friends = PageMgr::IsPageActive("Social_Friend");
    // Below the world chat's level the message would go nowhere; the room already says why.
    if (world && !Zarn::GameFuncMgr::IsWorldChatUnlock())
        return;
    // If both pages are active, the world chat's interval and clock win; if neither is, the
    // defaults stay and the message is not held back.
    Cooldown cooldown;
    if (world)
        cooldown = {app ? app->GlobalChatInterval() : 0.0, &_lastSendTime};
    else if (friends)
        cooldown = {app ? app->FriendChatInterval() : 0.0, &_lastFriendSendTime};
    // With an interval of 5 and a last send at 100, a try at 105 is still refused because the
    // comparison is strict, while 105.1 passes. A refused text stays in the input.
    const double now = engine::Time::RealTimeSinceStartup();
    // A chat never sent from counts as cooled down, however soon after the start it is.
    const bool cooled =
        cooldown.lastSend == nullptr || *cooldown.lastSend == 0.0 || now - *cooldown.lastSend > cooldown.interval;
    if (!cooled) {
        if (friends || Zarn::GameFuncMgr::IsWorldChatUnlock())
            TipsMgr::Inst()->Create("messageTooOften", engine::Color{1, 0, 0, 1});
        return;
    }
    // Stamped before SendMsg, which reports nothing back, so the wait starts even when the
    // subclass turns the message down.
    if (cooldown.lastSend != nullptr)
        *cooldown.lastSend = now;
    SendMsg(PrepareText(text));
    if (InputField)
        InputField->SetTextWithoutNotify("");
    // The silent clearing raises no change event, so Send is dimmed here.
    RefreshCanSend();
}

void Social_Chat::OnValueChanged(const std::string& text) {
    // The input is rewritten inside its own change handler, so without a second notice.
    const std::string filtered = FilterTyped(text);
    if (InputField && filtered != text)
        InputField->SetTextWithoutNotify(filtered);
    // Has to follow the rewrite, since it reads the field and not the typed text: if the filter
    // leaves nothing, Send stays unlit.
    RefreshCanSend();
}

} // namespace ZarnGUI
