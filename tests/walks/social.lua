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
dofile(here .. "lib/page_check.lua").allow("Chat/Newest/Label", "ChatTextMsgItem_%d+", "the jump to the newest message floats over the list")

local Frame = "SocialPage/Frame/Body/SubPage/Social_Friend/"
local Sub = Frame .. "SubPage/"
local Add = Sub .. "Friend_AddFriend/"
local Tip = "TipsParent/TipsTemplate/Label"

-- Every reply and push a client hears, kept to be searched for another pilot's user id.
local leak_watch = [[
    heard = {}
    host.patch("Zarn::FriendSysProfile", "LoadProfile", function(self, reply)
        heard[#heard + 1] = reply:ToString()
        return host.original(self, "LoadProfile", reply)
    end)
    host.patch("Zarn::Realtime::DataSyncMgr", "ProcessCmdInMainThread", function(self, map, raw)
        heard[#heard + 1] = raw
        return host.original(self, "ProcessCmdInMainThread", map, raw)
    end)
]]
-- The account's user id, which every request of the game carries last among its arguments.
local secret_watch = [[
    host.patch("Zarn::EngineWebRequestClient", "Request", function(self, body, contentType, headers)
        if secret == nil and tostring(body):find('"method"', 1, true) then
            secret = tostring(body):match('"(%w+)"%s*%]%s*}%s*$')
        end
        return host.original(self, "Request", body, contentType, headers)
    end)
]]
local leak_check = [[
    local secret, named = ...
    local naming = 0
    for _, text in ipairs(heard) do
        assert(not text:find(secret, 1, true), "a reply or push names the other pilot's user id: " .. text)
        if text:find('"id":' .. named, 1, true) then naming = naming + 1 end
    end
    return #heard .. " " .. naming
]]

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
load(secret_watch)()
launch_game()
store_walk.login(true)
seed_res("exp", 4000)
-- The pilots go by names of their own, as players' do; the name holds from the next login.
server_call("ProfileLogic:ChangeAlias", "Ilsa Brandt")
restart()
store_walk.login(false)
load(leak_watch)()
assert(host.type("Zarn::GameFuncMgr").IsFriendOpen(), "friends are open at this level")
open_friends()
store_walk.both_shapes("friends_empty", { width = 1920, height = 1080 })

-- The add tab suggests the server's own pilots; one of them is found by name and befriended.
open_tab(2, "Friend_AddFriend")
wait_until(function() return exists(Add .. "List/Viewport/Content/AddFriendRow_0") end, 10, "the suggestions")
store_walk.both_shapes("friends_add", { width = 1920, height = 1080 })
tap(Add .. "Search")
type("juno calder")
pages.tap(Add .. "SearchButton")
wait_until(function() return #Friends.Inst():GetSearchResultList() == 1 end, 10, "the search result")
local kestrel = Friends.Inst():GetSearchResultList()[1].id
wait_until(function() return text_of(Add .. "List/Viewport/Content/AddFriendRow_0/Name") == "Juno Calder" end, 5,
           "Juno Calder's row")
pages.tap(Add .. "List/Viewport/Content/AddFriendRow_0/Status/Add")
wait_until(has_friend(kestrel), 10, "Juno Calder a friend at once")
wait_until(function() return visible(Add .. "List/Viewport/Content/AddFriendRow_0/Status/Friend") end, 5,
           "her row showing a friend")
wait_until(tip_says("BeFriendTip1", "Juno Calder"), 5, "the tip saying she is a friend, not that a request went out")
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
wait_until(function() return text_of(Gold .. "ReceiveNum") == "100/2,000" end, 5, "100 of today's 2,000")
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
    load(%q)()
    launch_game()
    login()
    return host.type("Zarn::UserProfile").Inst():id()
]], here .. "lib/guest_login.lua", secret_watch), 600))
seed_res("exp", 4000, peer_id)
server_call_as(peer_id, "ProfileLogic:ChangeAlias", "Owen Hale")
peer:run(string.format([[
    local pages = dofile(%q)
    restart()
    dofile(%q).again()
    load(%q)()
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
]], here .. "lib/pages.lua", here .. "lib/guest_login.lua", leak_watch, Frame, Add, my_name, Add, my_id, Add, my_id, Add), 600)

-- The first sees the request's badge on the requests tab, a new mark on the row, and accepts.
local Badge = Frame .. "Tabs/Tab1/Badge/Dot/Num"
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
-- Private chat both ways: a message to him, his answer raising an unread badge on his row.
open_tab(0, "Friend_MyFriend")
local Rows = Sub .. "Friend_MyFriend/Friends/List/Viewport/Content/"
local Chat = Sub .. "Friend_MyFriend/Chat/"
local function row_of(id)
    for i = 0, 9 do
        local path = Rows .. "FriendChatRow_" .. i
        if not exists(path) then return nil end
        if text_of(path .. "/Name") == Friends.Inst():GetFriendInfo(id).UserAlias then return path end
    end
end
local function chat_rows()
    return component(Chat .. "List/Viewport/Content", "ZarnGUI::FakeChatItemMgr").Length
end
wait_until(function() return row_of(peer_id) ~= nil end, 5, "his row")
pages.tap(row_of(peer_id))
tap(Chat .. "Input")
type("Wingman, form up on me")
key("Return")
wait_until(function() return chat_rows() == 1 end, 10, "my message in our chat, come back through the channel")
pages.tap(row_of(kestrel))
peer:run(string.format([[
    local pages = dofile(%q)
    local Rows = %q
    local Frame = %q
    local Badge = Frame .. "Tabs/Tab0/Badge/Dot/Num"
    wait_until(function() return visible(Badge) and text_of(Badge) == "1" end, 15, "the unread badge of my message")
    pages.tap(Frame .. "Tabs/Tab0")
    wait_until(pages.up("Friend_MyFriend"), 10, "the friend list")
    pages.tap(Rows .. "FriendChatRow_0")
    tap(%q .. "Input")
    type("Roger, on your wing")
    key("Return")
    wait_until(function()
        return component(%q .. "List/Viewport/Content", "ZarnGUI::FakeChatItemMgr").Length == 2
    end, 10, "both messages in his chat")
]], here .. "lib/pages.lua", Rows, Frame, Chat, Chat), 120)
local Unread = row_of(peer_id) .. "/Unread/Dot/Num"
wait_until(function() return visible(Unread) and text_of(Unread) == "1" end, 15, "the unread badge of his answer")
store_walk.both_shapes("friends_unread", { width = 1920, height = 1080 })
pages.tap(row_of(peer_id))
wait_until(function() return chat_rows() == 2 end, 5, "both messages in our chat")
wait_until(function() return not visible(Unread) end, 5, "his badge gone once read")
store_walk.both_shapes("friends_chat", { width = 1920, height = 1080 })

-- The day's gold between the two. The first pilot sends to every friend not yet given gold today,
-- which costs him nothing, and a second send finds none left.
local my_gold = User.Inst():Gold()
pages.tap(Sub .. "Friend_MyFriend/Friends/Gold")
wait_until(pages.up("PopPage_FriendGold"), 10, "the gold gifts again")
pages.tap(Gold .. "Actions/SendAll")
wait_until(tip_says("GoldSentSuccessfully"), 10, "the tip of the gold sent")
wait_until(function() return Friends.Inst():GetGiveGoldInfo(peer_id) ~= 0 end, 10, "the gift to the second pilot")
pages.tap(Gold .. "Actions/SendAll")
wait_until(tip_says("NoFriendToSend"), 5, "every friend given gold today")
assert(User.Inst():Gold() == my_gold, "sending gold costs the sender none: " .. User.Inst():Gold() .. " of " .. my_gold)
tap("PopPage_FriendGold/Frame/Panel/Body/Close")
wait_until(function() return not visible("PopPage_FriendGold") end, 5, "the gold page closed again")
-- Twenty more pilots, with no client of theirs, befriend the second and give him gold too.
local kWingmates = {
    "Red Kestrel", "Nightjar", "Tomas Vale", "Skylark", "Mira Holt", "Copperhead", "Jun Aoki", "Ghost Heron",
    "Ana Reyes", "Blue Falcon", "Rook Marsh", "Piet Smit", "Stormcrow", "Lena Brandt", "Kite Runner",
    "Oskar Lind", "Swift Tern", "Yara Nunes", "Iron Wren", "Dmitri Sokol",
}
for i = 1, 20 do
    local pilot = seed_pilot(kWingmates[i])
    server_call_as(pilot, "FriendLogic:ApplyForFriend", peer_id)
    server_call_as(peer_id, "FriendLogic:HandleFriendApply", pilot, 1)
    server_call_as(pilot, "FriendLogic:GiveGoldToFriend", peer_id)
end
-- He accepts twenty gifts, the day's limit: a second accept of all finds none he may take, and
-- the one gift left waiting is refused with the limit's text.
local peer_gold = peer:run(string.format([[
    local pages = dofile(%q)
    local store_walk = dofile(%q)
    local Friends = host.type("Zarn::FriendSysProfile")
    local User = host.type("Zarn::UserProfile")
    local Text = host.type("Zarn::LanguageManager").GetValue
    local Tip = %q
    local Gold = %q
    local function tip_says(key)
        return function() return exists(Tip) and visible(Tip) and text_of(Tip) == Text(key) end
    end
    local function waiting()
        local count = 0
        local list = Friends.Inst():GetFriendList()
        for i = 1, #list do
            if Friends.Inst():GetAcceptGoldInfo(list[i].id) == 1 then count = count + 1 end
        end
        return count
    end
    wait_until(function() return waiting() == 21 end, 30, "twenty-one gifts waiting")
    local gold = User.Inst():Gold()
    pages.tap(%q .. "Friends/Gold")
    wait_until(pages.up("PopPage_FriendGold"), 10, "his gold gifts")
    wait_until(function() return text_of(Gold .. "ReceiveNum") == "0/2,000" end, 5, "none accepted yet")
    pages.tap(Gold .. "Actions/ReceiveAll")
    wait_until(tip_says("GoldReceived"), 10, "the tip of the gold accepted")
    wait_until(function() return User.Inst():Gold() == gold + 2000 end, 10, "twenty gifts of 100 gold")
    wait_until(function() return text_of(Gold .. "ReceiveNum") == "2,000/2,000" end, 5, "the day's 2,000 reached")
    assert(waiting() == 1, "one gift is left waiting")
    local plate = component(Gold .. "Actions/ReceiveAll", "engine::Graphic"):GetColor()
    assert(not (plate.r > 0.9 and plate.g > 0.6 and plate.b < 0.3), "Accept all stays amber past the day's limit")
    -- With a gift still waiting, accepting all again names the day's limit, not an empty list.
    pages.tap(Gold .. "Actions/ReceiveAll")
    wait_until(tip_says("DailyGoldLimitReached"), 5, "the day's limit named while a gift still waits")
    local rows = Gold .. "List/Viewport/Content/"
    local left
    for i = 0, 20 do
        if visible(rows .. "MyFriendGoldRow_" .. i .. "/ReceiveSlot/Receive") then left = rows .. "MyFriendGoldRow_" .. i end
    end
    assert(left ~= nil, "the waiting gift's row offers to accept it")
    component(Gold .. "List", "engine::ScrollRect"):SetVerticalNormalizedPosition(0)
    wait_until(pages.settled, 5, "the list at rest")
    store_walk.both_shapes("friends_gold_limit", { width = 1920, height = 1080 })
    pages.tap(left .. "/ReceiveSlot/Receive")
    wait_until(tip_says("DailyGoldLimitReached"), 5, "the day's limit refusing the last gift")
    shot("friends_gold_refused")
    assert(User.Inst():Gold() == gold + 2000 and waiting() == 1, "the refused gift is still waiting, unpaid")
    tap("PopPage_FriendGold/Frame/Panel/Body/Close")
    wait_until(function() return not visible("PopPage_FriendGold") end, 5, "his gold page closed")
    return User.Inst():Gold() - gold
]], here .. "lib/pages.lua", here .. "lib/store_walk.lua", Tip, Gold, Sub .. "Friend_MyFriend/"), 180)
assert(tonumber(peer_gold) == 2000, "the second pilot gained the day's 2000 gold: " .. tostring(peer_gold))
assert(User.Inst():Gold() == my_gold, "the first pilot's gold unchanged by the gifts")

-- A longer conversation, then a restart: it is still there, and pulling down fetches older messages.
local conv = Friends.Inst():GetFriendInfo(peer_id).convId
local kLines = {
    "Back from the canyon run", "Two kills, one close call", "Their leader dives on the turn",
    "Next time we climb first", "Got the new missiles fitted", "They lock faster now",
    "Storm coast tonight?", "Only if the wind drops", "Fuel tanks or armour?", "Armour, always",
    "The desert map is rough", "Stay low over the dunes", "Nice save back there", "Owe you one",
    "League starts at eight", "I will be there", "Bring your fastest plane", "Already tuned it",
    "That last round was close", "Their tail gunner is good", "Watch the snow peaks", "Cloud cover helps",
    "Heading to the hangar", "Repair costs hurt", "Fly the campaign for gold", "Good idea",
    "Ready for another?", "One more, then sleep", "Wheels up", "See you up there",
}
for i = 1, 30 do
    server_call("ChatLogic:SendFriendMsg", string.format('{"_c":"%s"}', kLines[i]), conv)
end
-- The second client's part is over: it heard the first pilot's user id in no reply or push,
-- though many of them named him. It leaves before the restart, which waits for one link online.
local my_secret = secret
peer_secret = peer:run("return secret", 30)
assert(#my_secret == 32 and #peer_secret == 32 and my_secret ~= peer_secret, "two accounts with user ids")
local peer_naming
peer_heard, peer_naming = peer:run(string.format("return load(%q)(%q, %d)", leak_check, my_secret, my_id), 30):match("^(%d+) (%d+)$")
assert(tonumber(peer_naming) > 0, "the second pilot heard replies naming the first (" .. peer_heard .. " heard)")
peer:close()
local before_restart = load(leak_check)(peer_secret, peer_id)
heard_before_restart, naming_before_restart = before_restart:match("^(%d+) (%d+)$")
heard_before_restart, naming_before_restart = tonumber(heard_before_restart), tonumber(naming_before_restart)

restart()
store_walk.login(false)
load(leak_watch)()
open_friends()
wait_until(function() return row_of(peer_id) ~= nil end, 10, "his row after the restart")
pages.tap(row_of(peer_id))
wait_until(function() return chat_rows() > 0 end, 15, "the conversation after the restart")
local before = chat_rows()
assert(before < 32, "not the whole conversation at once: " .. before)
-- Drags down to the oldest loaded message, and on past the top: the pull fetches older ones.
local list = drawn(Chat .. "List")
for _ = 1, 12 do
    if chat_rows() > before then break end
    drag(Chat .. "List", { x = (list.left + list.right) / 2, y = list.bottom + 20 }, 0.3)
    wait(0.6)
end
wait_until(function() return chat_rows() > before end, 15, "older messages after the pull")
shot("friends_older")
pages.tap(row_of(peer_id) .. "/Avatar")
wait_until(pages.up("FriendBubble"), 5, "the friend bubble")
assert(visible("FriendBubble/Body/Remove"), "the friend list offers to end the friendship")
shot("friends_bubble")

-- His information, and his medals, from the bubble.
pages.tap("FriendBubble/Body/Info")
wait_until(pages.up("Profile_Person"), 15, "his information")
wait_until(function() return exists("Profile_Person/Tabs/Tab4") and pages.takes_taps("Profile_Person/Tabs/Tab4") end, 5,
           "the medals tab")
shot("friends_info")
tap("Profile_Person/Tabs/Tab4")
wait_until(pages.up("Person_Medal"), 10, "his medals")
shot("friends_medals")
tap("PopPage_ChatInfo/Frame/Panel/Body/Close")
wait_until(function() return not visible("PopPage_ChatInfo") end, 5, "his information closed")
wait_until(pages.settled, 5, "the pages at rest")
-- Blocked, his message leaves our conversation; the first pilot's own stay.
local shown_before_block = chat_rows()
pages.tap(row_of(peer_id) .. "/Avatar")
wait_until(pages.up("FriendBubble"), 5, "the friend bubble again")
pages.tap("FriendBubble/Body/Block")
wait_until(function() return Friends.Inst():IsInBlackList(peer_id) end, 10, "him on the black list")
wait_until(tip_says("AddBlacklistSuc"), 5, "the tip of the block")
wait_until(function() return chat_rows() == shown_before_block - 1 end, 5, "his message gone from the chat")
tap(Sub .. "Friend_MyFriend/Chat/List")
open_tab(4, "Friend_BlackList")
local Blocked = Sub .. "Friend_BlackList/List/Viewport/Content/BlackListRow_0/"
wait_until(function() return exists(Blocked .. "Move") end, 5, "his row in the black list")
store_walk.both_shapes("friends_blocked", { width = 1920, height = 1080 })
pages.tap(Blocked .. "Move")
wait_until(pages.up("ConfirmPage"), 5, "the unblock question")
store_walk.both_shapes("friends_unblock", { width = 1920, height = 1080 })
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

-- The friends page is also the second tab of the pilot's own profile, opened from the hangar.
local profile = dofile(here .. "lib/profile_steps.lua")
wait_until(function() return not visible("PopPage_FriendTipsHelper") and pages.settled() end, 5, "the rules closed")
pages.tap("SocialPage/Frame/TopBar/Back", "the social page's back button")
wait_until(pages.up("MainPage"), 10, "the hangar")
profile.open()
pages.tap(profile.root .. "Tabs/Tab2", "the profile's friends tab")
local Lent = profile.root .. "SubPage/Social_Friend/SubPage/Friend_MyFriend/"
wait_until(pages.up(Lent:sub(1, -2)), 10, "the friend list in the profile")
wait_until(function() return exists(Lent .. "Friends/List/Viewport/Content/FriendChatRow_1") and
                      visible(Lent .. "Friends/List/Viewport/Content/FriendChatRow_1") end, 5, "both friends listed")
local his_row
for i = 0, 1 do
    local path = Lent .. "Friends/List/Viewport/Content/FriendChatRow_" .. i
    if text_of(path .. "/Name") == Friends.Inst():GetFriendInfo(peer_id).UserAlias then his_row = path end
end
pages.tap(his_row)
wait_until(function() return component(Lent .. "Chat/List/Viewport/Content", "ZarnGUI::FakeChatItemMgr").Length > 0 end, 10,
           "a conversation in the profile's friends tab")
store_walk.both_shapes("profile_friends", { width = 1920, height = 1080 })
-- His information opens over the profile from his row, and the profile's own tab shows the pilot
-- again afterwards.
pages.tap(his_row .. "/Avatar")
wait_until(pages.up("FriendBubble"), 5, "the friend bubble in the profile")
pages.tap("FriendBubble/Body/Info")
wait_until(function() return pages.ready("PopPage_ChatInfo") and
                      text_of("PopPage_ChatInfo/Frame/Panel/Body/SubPage/Profile_Person/Header/Alias") ==
                          Friends.Inst():GetFriendInfo(peer_id).UserAlias end, 15, "his information over the profile")
shot("profile_friend_info")
tap("PopPage_ChatInfo/Frame/Panel/Body/Close")
wait_until(function() return not visible("PopPage_ChatInfo") and pages.settled() end, 5, "his information closed")
pages.tap(profile.root .. "Tabs/Tab1", "the profile's information tab")
wait_until(pages.up(profile.person .. "SubPage/Person_Info"), 10, "the information again")
assert(text_of(profile.header .. "Alias") == User.Inst():UserAlias(), "the profile shows the pilot himself again")
profile.close()
-- The social page takes its friends page back.
tap("MainPage/Right/Btns/Btn_Social")
wait_until(pages.up("SocialPage"), 10, "the social page again")
pages.tap("SocialPage/Frame/Body/Tabs/Tab3")
wait_until(pages.up(Sub .. "Friend_MyFriend"), 10, "the friend list back on the social page")

-- This client heard the other's user id in no reply or push, though many of them named him.
local heard, naming = load(leak_check)(peer_secret, peer_id):match("^(%d+) (%d+)$")
heard = heard + heard_before_restart
assert(tonumber(naming) + naming_before_restart > 0, "replies named the second pilot by his player id")
print(string.format("user ids: %d replies and pushes searched here, %s on the second client", heard, peer_heard))
