-- World chat: the hangar's social button opens the social page on world chat; a message goes out
-- and comes back through the room; a second one sent at once is refused and stays in the input;
-- another pilot's message opens the bubble of actions on him, where he is reported and blocked.

host.patch("Zarn::Level1", "HotfixCheck", function(self) end)

local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
local store_walk = dofile(here .. "lib/store_walk.lua")
local pages = dofile(here .. "lib/pages.lua")
local Text = host.type("Zarn::LanguageManager").GetValue
local User = host.type("Zarn::UserProfile")
local Funcs = host.type("Zarn::GameFuncMgr")
dofile(here .. "lib/page_check.lua").allow("TipsParent/TipsTemplate/Label", ".+", "a tip over the page it answers")
dofile(here .. "lib/page_check.lua").allow(".+", "TipsParent/TipsTemplate/Label", "a tip over the page it answers")
dofile(here .. "lib/page_check.lua").allow("SocialBubble/.+", ".*ChatTextMsgItem_%d+.*", "the bubble over the chat it opened from")

local World = "SocialPage/Frame/Body/SubPage/Social_Global/"
local Input = World .. "Chat/Input"
local Tip = "TipsParent/TipsTemplate/Label"

local function tip_says(key)
    return function() return exists(Tip) and visible(Tip) and text_of(Tip) == Text(key) end
end

-- A new pilot reads world chat before he may speak in it.
launch_game()
store_walk.login(true)
-- The pilots go by names of their own, as players' do; the name holds from the next login.
server_call("ProfileLogic:ChangeAlias", "Mara Quill")
tap("MainPage/Right/Btns/Btn_Social")
wait_until(pages.up("Social_Global"), 10, "the world chat tab")
assert(component("SocialPage", "ZarnGUI::SocialPage"):ActiveIndex() == 2, "a pilot without a squadron lands on world chat")
store_walk.both_shapes("social_world", { width = 1920, height = 1080 })
-- The friends tab is still locked for him: the lock page says when it opens.
pages.tap("SocialPage/Frame/Body/Tabs/Tab3")
wait_until(pages.up("SocialPage/Frame/Body/SubPage/LockPage"), 5, "the friends tab's lock page")
assert(text_of("SocialPage/Frame/Body/SubPage/LockPage/Card/Title") == Text("Friends"), "the lock page names the friends")
store_walk.both_shapes("social_friends_locked", { width = 1920, height = 1080 })
pages.tap("SocialPage/Frame/Body/Tabs/Tab2")
wait_until(pages.up("Social_Global"), 5, "world chat again")

-- The room says when he may speak, and says it once: a tap on the input or on Send brings no tip
-- repeating it over the row it speaks of.
local function tip_alpha() return exists(Tip) and host.type("engine::CanvasGroup").InheritedAlpha(find(Tip)) or 0 end
local level = tostring(Funcs.WorldChatLev())
tap(Input)
wait(0.5)
assert(tip_alpha() < 0.05, "no tip repeats the locked room's notice")
assert(text_of(World .. "Chat/List/Empty"):find(level, 1, true) ~= nil, "the empty room says when he may speak")
assert(text_of(Input .. "/Hint") == Text("WorldChatReadOnlyHint"), "the input says it takes nothing yet, without saying it again")
shot("world_locked")
-- The locked input takes no typing, and Send takes no tap.
type("Hello, anyone?")
assert(component(Input, "engine::InputField"):GetText() == "", "the locked input takes no text")
assert(not component("SocialPage/Frame/Body/SubPage/Social_Global", "ZarnGUI::Social_Global"):CanSend(),
       "Send is unlit below the level")
assert(not component(Input .. "/Send", "engine::Button"):IsInteractable(), "a locked room's Send takes no tap")
tap(Text("ChatSend"))
wait(0.5)
assert(tip_alpha() < 0.05, "no tip after a tap on the locked Send")
shot("world_locked_send")

seed_res("exp", 4000)
restart()
store_walk.login(false)
assert(Funcs.IsWorldChatUnlock(), "the pilot reached the world chat's level")
tap("MainPage/Right/Btns/Btn_Social")
-- At his level squadrons open too: the page comes in on the squadron tab, which invites him to one.
wait_until(pages.up("SocialPage/Frame/Body/SubPage/Social_NoTeam/Card"), 10, "the squadron tab of a pilot in none")
pages.tap("SocialPage/Frame/Body/Tabs/Tab2")
wait_until(pages.up("Social_Global"), 10, "the world chat tab")

-- At his level the friends and group tabs open: the friends tab on its friend list.
pages.tap("SocialPage/Frame/Body/Tabs/Tab3")
wait_until(pages.up("SocialPage/Frame/Body/SubPage/Social_Friend"), 5, "the friends tab")
assert(component("SocialPage/Frame/Body/SubPage/Social_Friend", "ZarnGUI::Social_Friend"):SelectIndex() == 0,
       "the friends tab starts on the friend list")
store_walk.both_shapes("social_friends", { width = 1920, height = 1080 })
pages.tap("SocialPage/Frame/Body/Tabs/Tab2")
wait_until(pages.up("Social_Global"), 5, "world chat again")
-- The friend list's requests block the screen while they run.
wait_until(function() return not visible("UIParent/BlockParent/BlockPage") end, 10, "the friend list's requests answered")

tap(Input)
type("Hello, pilots!")
key("Return")
assert(text_of(Input .. "/Text") == "", "a sent message leaves the input")
local list = component(World .. "Chat/List/Viewport/Content", "ZarnGUI::FakeChatItemMgr")
wait_until(function() return list.Length == 1 end, 10, "the message back through the room")
assert(not visible(World .. "Chat/List/Empty"), "a room with a message says no more that it is empty")

-- At once a second one: refused, and the text stays for later. (The echo through the room may
-- come before the send's own reply, which blocks the screen while it runs.)
wait_until(function() return not visible("UIParent/BlockParent/BlockPage") end, 10, "the send answered")
tap(Input)
type("Anyone up for a sortie?")
key("Return")
wait_until(tip_says("messageTooOften"), 5, "the tip of a message sent too soon")
assert(text_of(Input .. "/Text") == "Anyone up for a sortie?", "the refused text stays in the input")
shot("world_too_often")

-- Another pilot speaks in the room; his message is listed on the other side.
local peer = spawn_client()
local peer_id, peer_alias = peer:run(string.format([[
    local store_walk = dofile(%q)
    launch_game()
    store_walk.login(true)
    local user = host.type("Zarn::UserProfile").Inst()
    return tostring(user:id()) .. " " .. user:UserAlias()
]], here .. "lib/store_walk.lua"), 600):match("^(%d+) (.*)$")
peer_id = tonumber(peer_id)
seed_res("exp", 4000, peer_id)
peer_alias = "Tomas Reyes"
server_call_as(peer_id, "ProfileLogic:ChangeAlias", peer_alias)
peer:run(string.format([[
    local store_walk = dofile(%q)
    local pages = dofile(%q)
    restart()
    store_walk.login(false)
    tap("MainPage/Right/Btns/Btn_Social")
    wait_until(pages.up("SocialPage/Frame/Body/SubPage/Social_NoTeam/Card"), 10, "the squadron tab")
    pages.tap("SocialPage/Frame/Body/Tabs/Tab2")
    wait_until(pages.up("Social_Global"), 10, "the world chat tab")
    tap(%q)
    type("Tally ho, two bandits low /06E")
    key("Return")
    return ""
]], here .. "lib/store_walk.lua", here .. "lib/pages.lua", Input), 600)
wait_until(function() return list.Length == 2 end, 20, "the other pilot's message")
local theirs = list.FakeChatItems[2]
assert(theirs.IsChatMsg and theirs.Alignment == host.type("ZarnGUI::Alignment").Left,
       "another pilot's message keeps to the left")
assert(list.FakeChatItems[1].Alignment == host.type("ZarnGUI::Alignment").Right, "the own message keeps to the right")

-- A tap on his message opens the bubble of actions on him: report him, then block him, and his
-- message leaves the list.
local Bubble = "SocialBubble/Body/"
local their_text = "Tally ho, two bandits low /06E"
-- The list's row that shows his message.
local function their_row()
    for i = 0, 7 do
        local row = World .. "Chat/List/Viewport/Content/ChatTextMsgItem_" .. i
        if exists(row) and visible(row) and text_of(row .. "/Msg") == their_text then return row end
    end
end
wait_until(function() return their_row() ~= nil end, 5, "his message on screen")
-- The game's emoji code in it is drawn as that emoji.
assert(#component(their_row() .. "/Msg", "Zarn::LinkImageText"):EmojiIndexList() == 1, "his message shows its emoji")
store_walk.both_shapes("world_two_pilots", { width = 1920, height = 1080 })
tap(their_row())
wait_until(pages.up("SocialBubble"), 5, "the bubble of actions on the other pilot")
assert(text_of(Bubble .. "Alias") == peer_alias, "the bubble names him")
assert(visible(Bubble .. "Report") and visible(Bubble .. "Block") and visible(Bubble .. "AddFriend"),
       "a stranger in world chat can be reported, blocked and asked to be a friend")
assert(not visible(Bubble .. "Team"), "a pilot without a squadron has no squadron to show")
shot("world_bubble")
tap(Bubble .. "Report")
wait_until(pages.up("ConfirmPage"), 5, "the report question")
shot("world_report")
tap("ConfirmPage/Frame/Panel/Body/Two/Right")
wait_until(tip_says("ReportSuccess"), 10, "the report's thanks")

tap(their_row())
wait_until(pages.up("SocialBubble"), 5, "the bubble again")
tap(Bubble .. "Block")
wait_until(pages.up("ConfirmPage"), 5, "the block question")
store_walk.both_shapes("world_block", { width = 1920, height = 1080 })
tap("ConfirmPage/Frame/Panel/Body/Two/Right")
wait_until(function() return list.Length == 1 end, 10, "the blocked pilot's message gone from the list")
assert(list.FakeChatItems[1].Alignment == host.type("ZarnGUI::Alignment").Right, "the own message stays")
peer:close()

-- Back in the hangar he buys an avatar and wears it, and his profile shows it.
local profile = dofile(here .. "lib/profile_steps.lua")
pages.tap("SocialPage/Frame/TopBar/Back", "the social page's back button")
wait_until(pages.up("MainPage"), 10, "the hangar again")
seed_wallet(10000, 0)
restart()
store_walk.login(false)
profile.open()
profile.buy_and_wear("20", "Recommend", 1)
shot("profile_avatar")
profile.close()
