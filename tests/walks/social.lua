-- Friends: a lone pilot finds one of the server's own pilots by name and befriends her, trades the
-- day's gold gift with her; a second pilot (another client) finds the first by name and asks, the
-- first sees the request's badge and accepts; blocking and unblocking the second. Every reply and
-- push of the walk is searched for the other pilot's user id.

host.patch("Zarn::Level1", "HotfixCheck", function(self) end)

local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
local store_walk = dofile(here .. "lib/store_walk.lua")
local pages = dofile(here .. "lib/pages.lua")
local Text = host.type("Zarn::LanguageManager").GetValue
local User = host.type("Zarn::UserProfile")
local Friends = host.type("Zarn::FriendSysProfile")
dofile(here .. "lib/page_check.lua").allow("TipsParent/TipsTemplate/Label", ".+", "a tip over the page it answers")
dofile(here .. "lib/page_check.lua").allow(".+", "TipsParent/TipsTemplate/Label", "a tip over the page it answers")
dofile(here .. "lib/page_check.lua").allow(".*Chat/Newest/Label", ".*ChatTextMsgItem_%d+", "the jump to the newest message floats over the list")

local Frame = "SocialPage/Frame/Body/SubPage/Social_Friend/"
local Sub = Frame .. "SubPage/"
local Add = Sub .. "Friend_AddFriend/"
local Tip = "TipsParent/TipsTemplate/Label"

local function tip_says(key, arg)
    local want = Text(key)
    if arg ~= nil then want = want:gsub("{0}", function() return arg end) end
    return function() return exists(Tip) and visible(Tip) and text_of(Tip) == want end
end

local function friend_ids()
    local ids = {}
    local list = Friends.Inst():GetFriendList()
    for i = 1, #list do ids[#ids + 1] = list[i].id end
    return ids
end

local function has_friend(id)
    return function() return Friends.Inst():IsFriend(id) end
end

local function open_tab(index, page)
    pages.tap(Frame .. "Tabs/Tab" .. index)
    wait_until(pages.up(page), 10, page)
end

local function open_friends()
    tap("MainPage/Right/Btns/Btn_Social")
    wait_until(pages.up("SocialPage"), 10, "the social page")
    pages.tap("SocialPage/Frame/Body/Tabs/Tab3")
    wait_until(pages.up("Friend_MyFriend"), 10, "the friend list")
end

-- A pilot at the level that opens friends.
launch_game()
store_walk.login(true)
seed_res("exp", 4000)
restart()
store_walk.login(false)
assert(host.type("Zarn::GameFuncMgr").IsFriendOpen(), "friends are open at this level")
open_friends()
store_walk.both_shapes("friends_empty", { width = 1920, height = 1080 })

-- The add tab suggests the server's own pilots; one of them is found by name and befriended.
open_tab(2, "Friend_AddFriend")
wait_until(function() return exists(Add .. "List/Viewport/Content/AddFriendRow_0") end, 10, "the suggestions")
store_walk.both_shapes("friends_add", { width = 1920, height = 1080 })
tap(Add .. "Search")
type("kestrel")
pages.tap(Add .. "SearchButton")
wait_until(function() return #Friends.Inst():GetSearchResultList() == 1 end, 10, "the search result")
local kestrel = Friends.Inst():GetSearchResultList()[1].id
wait_until(function() return text_of(Add .. "List/Viewport/Content/AddFriendRow_0/Name") == "Kestrel" end, 5,
           "Kestrel's row")
pages.tap(Add .. "List/Viewport/Content/AddFriendRow_0/Status/Add")
wait_until(has_friend(kestrel), 10, "Kestrel a friend at once")
wait_until(function() return visible(Add .. "List/Viewport/Content/AddFriendRow_0/Status/Friend") end, 5,
           "her row showing a friend")
shot("friends_added")

-- The day's gold: sent to her, she returns it, and it is accepted once.
open_tab(0, "Friend_MyFriend")
wait_until(function() return exists(Sub .. "Friend_MyFriend/Friends/List/Viewport/Content/FriendChatRow_0") end, 5,
           "her row in the friend list")
store_walk.both_shapes("friends_list", { width = 1920, height = 1080 })
pages.tap(Sub .. "Friend_MyFriend/Friends/Gold")
wait_until(pages.up("PopPage_FriendGold"), 10, "the gold gifts")
local Gold = "PopPage_FriendGold/Frame/Panel/Body/"
pages.tap(Gold .. "Actions/SendAll")
wait_until(function() return Friends.Inst():GetGiveGoldInfo(kestrel) ~= 0 end, 10, "the gift sent")
wait_until(function() return Friends.Inst():GetAcceptGoldInfo(kestrel) == 1 end, 10, "her gift back")
local gold = User.Inst():Gold()
pages.tap(Gold .. "Actions/ReceiveAll")
wait_until(function() return User.Inst():Gold() == gold + 100 end, 10, "her 100 gold")
wait_until(function() return text_of(Gold .. "ReceiveNum") == "100/2000" end, 5, "100 of today's 2000")
store_walk.both_shapes("friends_gold", { width = 1920, height = 1080 })
pages.tap(Gold .. "Actions/ReceiveAll")
wait_until(tip_says("NoGoldToReceive"), 5, "nothing more to accept")
tap("PopPage_FriendGold/Frame/Panel/Body/Close")
wait_until(function() return not visible("PopPage_FriendGold") end, 5, "the gold page closed")

-- A second pilot, on a client of his own, finds the first by name and asks to be his friend.
local my_id = User.Inst():id()
local my_name = User.Inst():UserAlias()
local peer = spawn_client()
local peer_id = tonumber(peer:run(string.format([[
    local login = dofile(%q)
    launch_game()
    login()
    return host.type("Zarn::UserProfile").Inst():id()
]], here .. "lib/guest_login.lua"), 600))
seed_res("exp", 4000, peer_id)
peer:run(string.format([[
    local pages = dofile(%q)
    restart()
    dofile(%q).again()
    wait_until(pages.up("MainPage"), 20, "the main page")
    tap("MainPage/Right/Btns/Btn_Social")
    wait_until(pages.up("SocialPage"), 10, "the social page")
    pages.tap("SocialPage/Frame/Body/Tabs/Tab3")
    wait_until(pages.up("Friend_MyFriend"), 10, "the friend list")
    pages.tap(%q .. "Tabs/Tab2")
    wait_until(pages.up("Friend_AddFriend"), 10, "the add tab")
    tap(%q .. "Search")
    type(%q)
    pages.tap(%q .. "SearchButton")
    local Friends = host.type("Zarn::FriendSysProfile")
    wait_until(function()
        local found = Friends.Inst():GetSearchResultList()
        return #found == 1 and found[1].id == %d
    end, 10, "the first pilot found by name")
    pages.tap(%q .. "List/Viewport/Content/AddFriendRow_0/Status/Add")
    wait_until(function() return Friends.Inst():IsMeApplyFriend(%d) end, 10, "the request listed as sent")
    wait_until(function() return visible(%q .. "List/Viewport/Content/AddFriendRow_0/Status/Applied") end, 5,
               "the row showing the request sent")
]], here .. "lib/pages.lua", here .. "lib/guest_login.lua", Frame, Add, my_name, Add, my_id, Add, my_id, Add), 600)

-- The first sees the request's badge on the requests tab, a new mark on the row, and accepts.
local Badge = Frame .. "Tabs/Tab1/Badge"
wait_until(function() return visible(Badge) and text_of(Badge) == "1" end, 15, "the request's badge")
open_tab(1, "Friend_Apply")
local Request = Sub .. "Friend_Apply/List/Viewport/Content/ApplyFriendRow_0/"
wait_until(function() return exists(Request .. "New") and visible(Request .. "New") end, 5, "the new request's mark")
store_walk.both_shapes("friends_request", { width = 1920, height = 1080 })
pages.tap(Request .. "Agree")
wait_until(has_friend(peer_id), 10, "the second pilot a friend")
wait_until(tip_says("BeFriendTip1", Friends.Inst():GetFriendInfo(peer_id).UserAlias), 5, "the tip of a new friend")
peer:run(string.format([[
    local Friends = host.type("Zarn::FriendSysProfile")
    wait_until(function() return Friends.Inst():IsFriend(%d) end, 15, "the first pilot a friend, told by the push")
]], my_id), 60)
-- Chat both ways. He writes from his friend list (one message a second, his tab's own pace): the
-- first pilot's friends tab counts the unread ones on its badge, and her reply reaches him.
local Chat = Sub .. "Friend_MyFriend/Chat/"
local chat_list = function() return component(Chat .. "List/Viewport/Content", "ZarnGUI::FakeChatItemMgr") end
local sent = 22
peer:run(string.format([[
    local pages = dofile(%q)
    pages.tap(%q .. "Tabs/Tab0")
    wait_until(pages.up("Friend_MyFriend"), 10, "his friend list")
    for i = 1, %d do
        pages.tap(%q .. "Input", "his chat input")
        type("Wingman check " .. i)
        key("Return")
        wait(1.1)
    end
]], here .. "lib/pages.lua", Frame, sent, Chat), 600)
local MyBadge = Frame .. "Tabs/Tab0/Badge"
-- More than nine unread messages read as "9+".
wait_until(function() return visible(MyBadge) and text_of(MyBadge) == "9+" end, 15, "the unread badge")
shot("friends_unread")
open_tab(0, "Friend_MyFriend")
-- His row, with unread messages, sorts first; choosing it shows his conversation.
local FriendRows = Sub .. "Friend_MyFriend/Friends/List/Viewport/Content/"
local function peer_row()
    for i = 0, 9 do
        local path = FriendRows .. "FriendChatRow_" .. i
        if not exists(path) then return nil end
        if text_of(path .. "/Name") == Friends.Inst():GetFriendInfo(peer_id).UserAlias then return path end
    end
end
wait_until(function() return peer_row() ~= nil end, 5, "his row")
pages.tap(peer_row())
-- A conversation new to the device starts with its newest page; the rest waits as history.
wait_until(function() return chat_list().Length >= 20 end, 10, "his messages in the conversation")
local shown = chat_list().Length
wait_until(function() return not visible(MyBadge) or text_of(MyBadge) == "" end, 5, "the badge cleared once read")
pages.tap(Chat .. "Input", "her chat input")
type("Copy that, <color=red>two</color> 🙂")
key("Return")
wait_until(function() return chat_list().Length == shown + 1 end, 10, "her reply in the conversation")
store_walk.both_shapes("friends_chat", { width = 1920, height = 1080 })
peer:run(string.format([[
    wait_until(function()
        return component(%q .. "List/Viewport/Content", "ZarnGUI::FakeChatItemMgr").Length == %d
    end, 15, "her reply in his conversation")
]], Chat, sent + 1), 60)

-- After a restart the conversation is still there, its newest page from the device's own store;
-- pulling the list down past its top brings the older ones. (He has had his say and goes.)
peer:close()
restart()
store_walk.login(false)
open_friends()
wait_until(function() return peer_row() ~= nil end, 5, "his row after the restart")
pages.tap(peer_row())
wait_until(function() return chat_list().Length == 20 end, 10, "the newest page of the conversation")
-- Strokes down the list scroll it up to its top, and one past the top pulls.
for _ = 1, 15 do
    if chat_list().Length == sent + 1 then break end
    swipe(Chat .. "List", Chat .. "Input", 0.2)
    wait(0.4)
end
wait_until(function() return chat_list().Length == sent + 1 end, 10, "the older messages pulled in")
shot("friends_chat_history")

-- Blocking him from his bubble in the friend list, then unblocking him from the black list.
open_tab(0, "Friend_MyFriend")
local Rows = Sub .. "Friend_MyFriend/Friends/List/Viewport/Content/"
local function row_of(id)
    for i = 0, 9 do
        local path = Rows .. "FriendChatRow_" .. i
        if not exists(path) then return nil end
        if text_of(path .. "/Name") == Friends.Inst():GetFriendInfo(id).UserAlias then return path end
    end
end
wait_until(function() return row_of(peer_id) ~= nil end, 5, "his row")
pages.tap(row_of(peer_id) .. "/Avatar")
wait_until(pages.up("FriendBubble"), 5, "the friend bubble")
assert(visible("FriendBubble/Body/Remove"), "the friend list offers to end the friendship")
shot("friends_bubble")
pages.tap("FriendBubble/Body/Block")
wait_until(function() return Friends.Inst():IsInBlackList(peer_id) end, 10, "him on the black list")
wait_until(tip_says("AddBlacklistSuc"), 5, "the tip of the block")
tap(Sub .. "Friend_MyFriend/Chat/List")
open_tab(4, "Friend_BlackList")
local Blocked = Sub .. "Friend_BlackList/List/Viewport/Content/BlackListRow_0/"
wait_until(function() return exists(Blocked .. "Move") end, 5, "his row in the black list")
store_walk.both_shapes("friends_blocked", { width = 1920, height = 1080 })
pages.tap(Blocked .. "Move")
wait_until(pages.up("ConfirmPage"), 5, "the unblock question")
shot("friends_unblock")
pages.tap("ConfirmPage/Frame/Panel/Body/Two/Right")
wait_until(function() return not Friends.Inst():IsInBlackList(peer_id) end, 10, "him off the black list")
wait_until(function() return not exists(Blocked .. "Move") or not visible(Blocked .. "Move") end, 5, "the black list empty")

-- The recent battles tab and the rules.
open_tab(3, "Friend_Match")
shot("friends_match")
open_tab(0, "Friend_MyFriend")
pages.tap(Sub .. "Friend_MyFriend/Friends/Help")
wait_until(pages.up("PopPage_FriendTipsHelper"), 5, "the rules")
store_walk.both_shapes("friends_rules", { width = 1920, height = 1080 })
tap("PopPage_FriendTipsHelper/Frame/Panel/Body/Close")
