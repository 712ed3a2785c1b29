#include "bench/figure.h"
#include "bench/game_content.h"
#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value_list.h"
#include "engine/scene/game_object.h"
#include "game/data/profiles/user_profile.h"
#include "game/net/json_rpc_result.h"
#include "game/social/chat/chat_message_extensions.h"
#include "game/social/chat/chat_room_msg_mgr.h"
#include "game/social/friends/friend_sys_profile.h"
#include "game/social/page/social_global.h"
#include "game/social/page/social_page.h"
#include "game/ui/pages/page_mgr.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int kLoaded = 2000;
constexpr int kArrivals = 21;
constexpr int kFriends = 200;
/// A level at which every tab of the social page is open.
constexpr std::int32_t kFriendsLevel = 30;

// One world message as the room delivers it: the body's text, its id, sender and time.
engine::Value RoomEntry(std::int64_t id) {
    auto body = std::make_shared<engine::ValueDict>(
        Zarn::MessageUtils::GetChatMsg("Wingman " + std::to_string(id) + ", form up on the tanker at angels 20"));
    auto entry = std::make_shared<engine::ValueDict>();
    entry->Set("msgId", engine::Value(id));
    entry->Set("from", engine::Value(static_cast<std::int32_t>(1000 + id % 7)));
    entry->Set("timestamp", engine::Value(static_cast<std::int64_t>(1700000000000 + id)));
    entry->Set("data", engine::Value(engine::Json::Write(engine::Value(body))));
    return engine::Value(entry);
}

// The world chat list holding 2,000 room messages (their heights measured when they were listed),
// then one more message arriving: the milliseconds of the list's rebuild, median of 21 arrivals.
double WorldChatRebuild() {
    bench::PageStage stage;
    auto* chat = stage.Build("Social_Global").GetComponent<ZarnGUI::Social_Global>();
    if (chat == nullptr)
        throw std::runtime_error("Social_Global has no world chat page");
    stage.Frame();

    auto* room = Zarn::Realtime::ChatRoomMsgMgr::Inst();
    room->Clear();
    std::int64_t id = 1;
    for (; id <= kLoaded; ++id)
        room->AddMsg(RoomEntry(id), false);
    chat->UpdateMsg();
    stage.Frame();

    std::vector<double> samples;
    for (int arrival = 0; arrival < kArrivals; ++arrival, ++id) {
        room->AddMsg(RoomEntry(id), false);
        const auto start = std::chrono::steady_clock::now();
        chat->UpdateMsg();
        samples.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        stage.Frame();
    }
    room->Clear();
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

// The friend list of a player with 200 friends, as the server's friend reply carries it.
Zarn::JsonRPCResult FriendsReply() {
    auto friends = std::make_shared<engine::ValueList>();
    for (int i = 0; i < kFriends; ++i) {
        auto info = std::make_shared<engine::ValueDict>();
        info->Set("id", engine::Value(static_cast<std::int32_t>(5000 + i)));
        info->Set("UserAlias", engine::Value("Falcon " + std::to_string(i)));
        info->Set("VSPoint", engine::Value(static_cast<std::int32_t>(100 * i)));
        info->Set("#cid", engine::Value(std::to_string(200000 + i)));
        friends->Add(engine::Value(info));
    }
    engine::ValueDict reply;
    reply.Set("code", engine::Value(0));
    reply.Set("#friendList", engine::Value(friends));
    return Zarn::JsonRPCResult(reply);
}

// The social page's first opening for a pilot with 200 friends, through the page manager as the
// hangar's button opens it, on its friends tab: the templates, the friend list and their first
// frame.
double SocialPageFirstOpening() {
    bench::PageStage stage;
    engine::GameObject& ui = stage.Build("UIParent");
    ZarnGUI::PageMgr::SetUIParent(&ui.GetTransform());
    Zarn::FriendSysProfile::Inst()->LoadProfile(FriendsReply());
    Zarn::UserProfile::Inst().SetLevel(kFriendsLevel);
    // The login's pages come first, so fonts and text caches are warm as in the game.
    ZarnGUI::PageMgr::ShowPopPage("ConfirmPage");
    stage.Frame();
    const auto start = std::chrono::steady_clock::now();
    auto* social = dynamic_cast<ZarnGUI::SocialPage*>(ZarnGUI::PageMgr::ShowBasePage("SocialPage"));
    if (social == nullptr)
        throw std::runtime_error("the social page did not open");
    social->DoShowTabPage(ZarnGUI::SocialPage::SocialSubPageTyp::FriendPage);
    stage.Frame();
    if (!ZarnGUI::PageMgr::IsPageActive("Friend_MyFriend"))
        throw std::runtime_error("the friends tab did not open on the friend list");
    const double elapsed = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    ZarnGUI::PageMgr::SetUIParent(nullptr);
    return elapsed;
}

const bench::Figure kChatRebuild("chat_rebuild_ms", WorldChatRebuild);
const bench::Figure kSocialOpen("social_open_ms", SocialPageFirstOpening);

} // namespace
