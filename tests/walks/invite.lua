-- A friendly battle between two friends. Two new guests at the level that opens groups (this
-- walk's client, the host, and a second client process) sign in and become friends: the host
-- applies, the other accepts, through the friend methods the friend pages send; the friend's
-- name holds a colour tag, which the host's invitation page shows as text, until he renames.
-- The host opens the social page's group tab, picks the one-a-side friendly battle from the mode
-- list and makes a group; its seats show the host's own row and an empty seat, on the blue and
-- the red side. The empty red seat's invitation page lists the friend online; its Invite button
-- invites him, and a second tap within the cool-down is refused; after it two more invitations
-- follow. The second client sees the bubble name the host and the battle with the other two
-- queued behind it; each decline shows the next at once, and it accepts the last, lands on its
-- own group tab in the red seat and readies.
-- The host's start button lights, the host starts, and both clients fly the battle against each
-- other, each seeing the other's plane, to its result. The host, who led the group, keeps it: his
-- hangar opens on the group tab with the friend seated again. He closes it; the friend, told on
-- his result page, comes back to a hangar that opens on the main page and says the group is gone.

local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
local login = dofile(here .. "lib/guest_login.lua")
local pages = dofile(here .. "lib/pages.lua")
local results = dofile(here .. "lib/result_page.lua")
local store_walk = dofile(here .. "lib/store_walk.lua")
local pilot = dofile(here .. "lib/pilot.lua")
local Profile = host.type("Zarn::UserProfile")
local Text = host.type("Zarn::LanguageManager").GetValue
-- Groups open at level 6; this much experience makes a new guest level 9.
local kGroupExp = 2610
local kGroupTab = "SocialPage/Frame/Body/Tabs/Tab4"

local function group_tab()
    return component("Social_Group", "ZarnGUI::Social_Group")
end

launch_game()
login()
seed_res("exp", kGroupExp)
-- A second plane, for the host's seat to change to.
seed_wallet(20000, 0)
server_call("PlaneLogic:PurchasePlane", "C02", 1)
restart()
login.again()
local me = Profile.Inst():UserAlias()

local peer = spawn_client()
local peer_id = peer:run(string.format([[
    local login = dofile(%q)
    launch_game()
    login()
    return host.type("Zarn::UserProfile").Inst():id()
]], here .. "lib/guest_login.lua"), 600)
local my_id = Profile.Inst():id()
server_call("FriendLogic:ApplyForFriend", tonumber(peer_id))
peer:run(string.format([[
    local friends = host.type("Zarn::FriendSysProfile").Inst()
    friends:HandleFriendApply(%d, 1, "")
    wait_until(function() return friends:IsFriend(%d) end, 20, "the host a friend")
]], my_id, my_id), 60)
seed_res("exp", kGroupExp, tonumber(peer_id))
-- The second pilot's name holds a colour tag at first: the host's invitation page shows it as
-- written. He takes a name a player would before any picture shows him.
local kTaggedName = "<color=red>Kes"
-- His tag's opening bracket is drawn as the look-alike that opens no tag.
local kShownName = "\u{2039}color=red>Kes"
local kFriendName = "Marlow"
local function rename_peer(alias)
    server_call_as(tonumber(peer_id), "ProfileLogic:ChangeAlias", alias)
    peer:run(string.format([[
        restart()
        dofile(%q).again()
    ]], here .. "lib/guest_login.lua"), 300)
end
rename_peer(kTaggedName)

-- The host's group tab, first without a group: the mode to play and the button that makes one.
wait_until(pages.up("MainPage"), 20, "the main page")
tap("MainPage/Right/Btns/Btn_Social")
wait_until(pages.up("SocialPage"), 10, "the social page")
pages.tap(kGroupTab)
wait_until(pages.up("Social_Group"), 10, "the group tab")
assert(not group_tab():HasRoom(), "a new pilot is in no group")
store_walk.both_shapes("group_tab", { width = 1920, height = 1080 })
pages.tap("Social_Group/Room/Mode")
wait_until(function() return visible("Social_Group/Room/ModeList/GroupModelItem_4") end, 5, "the mode list")
shot("modes")
tap("Social_Group/Room/ModeList/GroupModelItem_2")
wait_until(function() return not visible("Social_Group/Room/ModeList") end, 5, "the mode list closed")
assert(group_tab():ModelType() == 1, "the one-a-side friendly battle seats two sides")
pages.tap("Social_Group/Room/Body/NoRoom/Create")
wait_until(function() return group_tab():HasRoom() end, 20, "the host's group")
local blue = "Social_Group/Room/Body/Match/Sides/Blue/"
local red = "Social_Group/Room/Body/Match/Sides/Red/"
wait_until(function() return visible(blue .. "GroupItem_0/Seated") and visible(red .. "GroupItem_0/Empty") end, 10,
           "the host's seat and the empty one")
assert(text_of(blue .. "GroupItem_0/Seated/Alias") == me, "the host sits on the blue side")
assert(group_tab():IsHomeowner(), "the maker of the group is its host")
assert(not group_tab():IsFull(), "one of two seats is taken")
assert(not group_tab():CanStart(), "the start button is not lit with a seat empty")
store_walk.both_shapes("group_room", { width = 1920, height = 1080 })

-- Posted, the group stands among the open groups of the friend's group tab, with who opened it,
-- its battle and its seats.
pages.tap("Social_Group/Room/Actions/Master/Invite")
wait_until(function()
    return exists("TipsParent/TipsTemplate/Label") and text_of("TipsParent/TipsTemplate/Label") == Text("AlreadySentToGroup")
end, 10, "the group posted")
wait_until(function() return group_tab():IsCoolDown() end, 5, "a posted group waiting before it is posted again")
peer:run(string.format([[
    local pages = dofile(%q)
    local store_walk = dofile(%q)
    wait_until(pages.up("MainPage"), 20, "the main page")
    tap("MainPage/Right/Btns/Btn_Social")
    wait_until(pages.up("SocialPage"), 10, "the social page")
    pages.tap(%q)
    wait_until(pages.up("Social_Group"), 10, "the group tab")
    local row = "Social_Group/Lobby/List/Viewport/Content/GroupMsgItem_0"
    wait_until(function() return exists(row) and visible(row) end, 15, "the posted group among the open groups")
    assert(text_of(row .. "/Alias") == %q, "the row names who opened it: " .. text_of(row .. "/Alias"))
    assert(text_of(row .. "/Seats/Members") == "1/2", "one of two seats taken: " .. text_of(row .. "/Seats/Members"))
    assert(visible(row .. "/Join/Button"), "the open group offers its Join")
    local ago = host.type("Zarn::LanguageManager").GetValue("Ago"):gsub("{0}", "")
    local _, agos = text_of(row .. "/Seats/Time"):gsub(ago, "")
    assert(agos == 1, "the row says once how long ago it was posted: " .. text_of(row .. "/Seats/Time"))
    store_walk.both_shapes("lobby_peer", { width = 1920, height = 1080 })
    pages.tap("SocialPage/Frame/TopBar/Back", "the social page's back button")
    wait_until(pages.up("MainPage"), 10, "the hangar again")
]], here .. "lib/pages.lua", here .. "lib/store_walk.lua", kGroupTab, me), 120)

-- The host's own seat changes its plane through the plane choice: the other plane picked there
-- shows on the seat once the group's update comes back.
local seat = blue .. "GroupItem_0/Seated/"
local flown = text_of(seat .. "Plane")
pages.tap(seat .. "Action/Change")
local Choice = "PopPage_ChoosePlane/Frame/Panel/Body/"
local Items = Choice .. "Scroll View/Viewport/Content/PlaneChooseItem_"
wait_until(function() return visible(Items .. "1") end, 10, "the plane choice with both planes")
wait_until(pages.up("PopPage_ChoosePlane"), 5, "the plane choice at rest")
local other = Text("planeName_C02") == flown and Text("planeName_C01") or Text("planeName_C02")
for i = 0, 1 do
    pages.tap(Items .. i)
    wait(0.3)
    if text_of(Choice .. "Detail/Picked/PlaneName") == other then break end
end
assert(text_of(Choice .. "Detail/Picked/PlaneName") == other, "the other plane picked")
store_walk.both_shapes("group_choose_plane", { width = 1920, height = 1080 })
pages.tap(Choice .. "Confirm")
wait_until(function() return not visible("PopPage_ChoosePlane") end, 5, "the plane choice closed")
wait_until(function() return text_of(seat .. "Plane") == other end, 10, "the seat to show " .. other)
shot("group_plane_changed")

-- The empty seat's invitation page: the friend, online, and a tap that invites him; a second
-- tap within the cool-down is refused. Opened first while the friend's name holds its tag, the
-- row shows the tag as text; the page is read anew once he has renamed himself.
local row = "PopPage_Invite/Frame/Panel/Body/List/Viewport/Content/InviteItem_0"
local function open_invite_page(alias)
    pages.tap(red .. "GroupItem_0/Empty/Invite")
    wait_until(pages.up("PopPage_Invite"), 10, "the invitation page")
    wait_until(function() return visible(row) and text_of(row .. "/Alias") == alias end, 10,
               "the friend's row naming " .. alias)
end
open_invite_page(kShownName)
tap("PopPage_Invite/Frame/Panel/Body/Close")
wait_until(function() return not visible("PopPage_Invite") end, 5, "the invitation page closed")
rename_peer(kFriendName)
open_invite_page(kFriendName)
wait_until(function() return visible(row .. "/Right/State") and text_of(row .. "/Right/State") == Text("OnlineIdle") end, 10,
           "the friend online")
-- The friend levelled up after the host's list was read: the row shows the level he has now.
local friend_level = (Text("InviteLevel"):gsub("{0}", "9"))
wait_until(function() return text_of(row .. "/Rank/Level") == friend_level end, 10, "the friend's level 9 in his row")
assert(visible(row .. "/Right/Invite"), "the row offers its Invite button")
store_walk.both_shapes("invite_page", { width = 1920, height = 1080 })
pages.tap(row .. "/Right/Invite")
wait_until(function() return visible(row .. "/Right/CoolDown") end, 10, "the invitation's cool-down")
shot("invite_sent")
pages.tap(row)
assert(visible(row .. "/Right/CoolDown"), "a second invitation waits for the cool-down")
assert(not visible(row .. "/Right/Invite"), "no Invite button while the cool-down runs")

-- Once the cool-down is over the friend is invited again, twice: the invitations queue behind
-- the first bubble, which waits half a minute for its answer.
for _ = 1, 2 do
    wait_until(function() return not visible(row .. "/Right/CoolDown") end, 15, "the cool-down over")
    pages.tap(row)
    wait_until(function() return visible(row .. "/Right/CoolDown") end, 10, "the next invitation's cool-down")
end
tap("PopPage_Invite/Frame/Panel/Body/Close")
wait_until(function() return not visible("PopPage_Invite") end, 5, "the invitation page closed")

-- The second client: the bubble names the host; each decline shows the next invitation at once;
-- accepting the last joins the group on the red side and opens its group tab, where it readies.
local peer_alias = peer:run(string.format([[
    local pages = dofile(%q)
    local store_walk = dofile(%q)
    wait_until(pages.up("Bubble_InviteTips"), 20, "the invitation bubble")
    local info = text_of("Bubble_InviteTips/Tips/Info")
    assert(info:find(%q, 1, true), "the bubble names the host: " .. info)
    store_walk.both_shapes("bubble_peer", { width = 1920, height = 1080 })
    local tips = host.type("ZarnGUI::InviteTipsMgr").Inst()
    wait_until(function() return tips:HasMoreInvite() end, 20, "the queued invitations")
    for declined = 1, 2 do
        pages.tap("Bubble_InviteTips/Tips/Refuse")
        wait_until(pages.up("Bubble_InviteTips"), 10, "the next invitation after decline " .. declined)
    end
    assert(not tips:HasMoreInvite(), "the third invitation was the last")
    pages.tap("Bubble_InviteTips/Tips/Accept")
    wait_until(pages.up("Social_Group"), 20, "the group tab after accepting")
    local tab = component("Social_Group", "ZarnGUI::Social_Group")
    wait_until(function() return tab:HasRoom() and visible(%q) end, 10, "the second pilot's seat")
    assert(not tab:IsHomeowner(), "the invited pilot is no host")
    pages.tap("Social_Group/Room/Actions/Member/Ready/ReadyButton")
    wait_until(function() return tab:IsReady() end, 10, "the second pilot ready")
    -- The open group he now sits in offers him no join.
    local posted = "Social_Group/Lobby/List/Viewport/Content/GroupMsgItem_0"
    if exists(posted) and visible(posted) then
        assert(not visible(posted .. "/Join"), "no join on the group the pilot sits in")
    end
    store_walk.both_shapes("group_ready_peer", { width = 1920, height = 1080 })
    return host.type("Zarn::UserProfile").Inst():UserAlias()
]], here .. "lib/pages.lua", here .. "lib/store_walk.lua", me, red .. "GroupItem_0/Seated"), 120)

-- The host sees him seated and ready, and starts.
assert(peer_alias == kFriendName, "the second pilot goes by his new name")
wait_until(function() return visible(red .. "GroupItem_0/Seated") and text_of(red .. "GroupItem_0/Seated/Alias") == kFriendName end,
           10, "the invited pilot in the red seat")
wait_until(function() return visible(red .. "GroupItem_0/Seated/State/Ready") and group_tab():IsFull() end, 10,
           "the invited pilot's ready mark")
wait_until(function() return group_tab():CanStart() end, 5, "the start button lit once all are ready")
shot("group_full")

-- Both fly the battle: each finds the other's plane, this client's pilot goes for it, and both
-- reach the result page.
local battle_lib = string.format("local battle = dofile(%q)\nlocal pages = dofile(%q)\n",
                                 here .. "lib/battle_steps.lua", here .. "lib/pages.lua")
peer:start(battle_lib .. [[
    local units, camp = battle.meet("the second client")
    wait(1) -- the battle's fade-in, for the picture
    shot("battle_peer")
    wait_until(function() return visible("PopPage_GameOverVersus") end, 420, "the second client's result")
    wait_until(pages.up("PopPage_GameOverVersus"), 10, "the second client's result at rest")
    shot("result_peer")
    return tostring(camp)
]])
pages.tap("Social_Group/Room/Actions/Master/Start")
local battle = dofile(here .. "lib/battle_steps.lua")
local units, camp = battle.meet("this client")
wait(1) -- the battle's fade-in, for the picture
shot("battle")
pilot.settings.enemy_camp = camp == 1 and 2 or 1
pilot.settings.pursuit = true
battle.fly_to_result(pilot, units, "the friendly battle", 420)
results.shot("PopPage_GameOverVersus", "result", "the friendly battle")
local peer_camp = peer:result(300)
assert(tonumber(peer_camp) ~= camp, "the two fly for the two sides: " .. camp .. " and " .. peer_camp)

-- Back to the hangar. The host, the room's master, kept the group for both when the battle ended,
-- and the friend's client followed it into the new group while reading its result: the host's
-- hangar opens on the social page's group tab, both seats taken again, and the hangar's guides
-- wait while it is up.
battle.back_to_hangar("SocialPage")
wait_until(pages.up("Social_Group"), 10, "the group tab after the battle")
wait_until(function() return group_tab():HasRoom() and group_tab():IsHomeowner() end, 20, "the group kept after the battle")
wait_until(function()
    return visible(red .. "GroupItem_0/Seated") and text_of(red .. "GroupItem_0/Seated/Alias") == kFriendName
end, 20, "the friend seated again in the kept group")
assert(host.type("Zarn::TutorialUtils").GroupRoomState == -1, "the hangar's guides wait while the group tab is up")
assert(not group_tab():CanStart(), "the start button is not lit while the friend is not ready")
store_walk.both_shapes("group_after_battle", { width = 1920, height = 1080 })

-- The host closes the group from the social page's back button. The friend, still on his result
-- page, is told; once that tip is gone he leaves the result page, and his hangar opens on the
-- main page, telling him again that the group of his battle was closed.
pages.tap("SocialPage/Frame/TopBar/Back", "the social page's back button")
wait_until(pages.up("ConfirmPage"), 10, "the question whether to close the group")
assert(text_of("ConfirmPage/Frame/Panel/Body/Message") == Text("CreatorQuitChatConfirmMsg"),
       "the question says the group closes: " .. text_of("ConfirmPage/Frame/Panel/Body/Message"))
pages.tap("ConfirmPage/Frame/Panel/Body/Two/Right", "the close button")
wait_until(pages.up("MainPage"), 10, "the host's main page")
peer:run(string.format([[
    local battle = dofile(%q)
    local Text = host.type("Zarn::LanguageManager").GetValue
    local CanvasGroup = host.type("engine::CanvasGroup")
    local tip = "TipsParent/TipsTemplate/Label"
    local function shown() return visible(tip) and CanvasGroup.InheritedAlpha(find(tip)) > 0 end
    local function dismissed() return shown() and text_of(tip) == Text("GroupDismissed") end
    wait_until(dismissed, 15, "the closed group's tip on the result page")
    wait_until(function() return not shown() end, 15, "the tip faded")
    battle.back_to_hangar()
    wait_until(dismissed, 10, "the hangar telling that the battle's group was closed")
    assert(not visible("SocialPage"), "without a group the hangar opens on the main page")
    shot("group_dismissed_peer")
]], here .. "lib/battle_steps.lua"), 180)
peer:close()
