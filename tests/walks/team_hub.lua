-- The squadron hub with a second pilot. A pilot in no squadron finds the invitation to found or
-- find one; both pilots join the server's open squadron "Skyhook Wing", whose own pilots share a
-- gift. An hour later the first asks for blueprints from the hub, the second donates one from the
-- chat row (his stock falls, a gold tip shows) and the first sees the request's progress rise. The
-- first takes a share of the gift and looks at the chest tab and its help; the next week his
-- versus kills fill the chest, which he opens in the week's closing window, once.
host.patch("Zarn::Level1", "HotfixCheck", function(self) end)

local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
local store_walk = dofile(here .. "lib/store_walk.lua")
local pages = dofile(here .. "lib/pages.lua")
local hub = dofile(here .. "lib/teams_hub.lua")
local User = host.type("Zarn::UserProfile")
local check = dofile(here .. "lib/page_check.lua")
check.allow("TipsParent/TipsTemplate/Label", ".+", "a tip over the page it answers")
check.allow(".+", "TipsParent/TipsTemplate/Label", "a tip over the page it answers")

local function skyhook()
    local found = server_call("TeamLogic:SearchTeam", "Name", "Skyhook", 0, 0, 50, 0)
    return found.SearchTeams[1][5]
end

launch_game()
store_walk.login(true)
seed_res("exp", 200000)
-- The pilots go by names of their own, as players' do; the name holds from the next login.
server_call("ProfileLogic:ChangeAlias", "Ilsa Brandt")
restart()
store_walk.login(false)

-- No squadron yet: the tab invites him to found one or to find one.
tap("MainPage/Right/Btns/Btn_Social")
wait_until(pages.up("SocialPage"), 10, "the social page")
pages.tap("SocialPage/Frame/Body/Tabs/Tab1", "the squadron tab")
wait_until(pages.up("SocialPage/Frame/Body/SubPage/Social_NoTeam/Card"), 10, "the invitation to a squadron")
store_walk.both_shapes("no_team", { width = 1920, height = 1080 })

local team = skyhook()
server_call("TeamLogic:RequestJoinTeam", team)
local me = User.Inst():id()

local peer = spawn_client()
local peer_id = tonumber(peer:run(string.format([[
    local login = dofile(%q)
    -- The walk moves the server's clock on by an hour while this client stays signed in: its
    -- realtime signature runs out, and the client signs in again by itself and with the next login.
    expect_error("signature expired")
    launch_game()
    login()
    return tostring(host.type("Zarn::UserProfile").Inst():id())
]], here .. "lib/guest_login.lua"), 600))
assert(peer_id ~= nil and peer_id ~= me, "the second client is another pilot")
seed_res("exp", 200000, peer_id)
server_call_as(peer_id, "ProfileLogic:ChangeAlias", "Owen Hale")
server_call_as(peer_id, "TeamLogic:RequestJoinTeam", team)

-- New members ask for blueprints an hour after joining. The hour outlives both realtime
-- signatures; the mate's client signs in again by itself a few seconds later, so he signs in
-- first.
expect_error("signature expired")
set_server_clock(3700)
peer:run(string.format("restart() dofile(%q).login(false)", here .. "lib/store_walk.lua"), 300)
restart()
local login = dofile(here .. "lib/guest_login.lua")
login.again()
wait_until(pages.up("MainPage"), 20, "the main page")
assert(User.Inst():InTeam(), "the pilot is in the squadron")
hub.open()
store_walk.both_shapes("hub", { width = 1920, height = 1080 })

pages.tap(hub.Tab .. "Chat/Ask/Request", "the blueprint request button")
wait_until(pages.up("PopPage_DonateRequest"), 10, "the blueprint request pop-up")
store_walk.both_shapes("request_popup", { width = 1920, height = 1080 })
pages.tap("PopPage_DonateRequest/Frame/Panel/Body/Close", "the pop-up's close button")
wait_until(function() return not visible("PopPage_DonateRequest") end, 5, "the pop-up closed")
local plane = hub.ask_blueprints()
shot("request_posted")

-- The mate holds blueprints of the plane, and donates one from the chat row.
local received = hub.own_request().ReceiveNum
seed_res("LTZHK_C", 5, peer_id)
server_call_as(peer_id, "PlaneLogic:UseBpRedeemCard", "LTZHK_C", plane)
local earned = tonumber(peer:run(string.format([[
    local here = %q
    local store_walk = dofile(here .. "lib/store_walk.lua")
    local hub = dofile(here .. "lib/teams_hub.lua")
    restart()
    store_walk.login(false)
    hub.open()
    local earned = hub.donate_from_row(%d, %q)
    return tostring(earned)
]], here, me, plane), 300))
assert(earned ~= nil and earned > 0, "the donation earned the mate gold")
wait_until(function() local r = hub.own_request(); return r ~= nil and r.ReceiveNum == received + 1 end, 15,
           "the request's progress in the requester's hub")
shot("progress")

-- The gift the server's pilots shared: one share taken.
local diamonds = hub.receive_gift()
assert(diamonds > 0, "a share of the gift gives diamonds")
shot("gift_taken")
store_walk.both_shapes("gift_detail", { width = 1920, height = 1080 })
pages.tap("PopPage_TeamGiftDetail/Frame/Panel/Body/Close", "the gift list's close button")
wait_until(function() return not visible("PopPage_TeamGiftDetail") end, 5, "the gift list closed")

-- The chest: he joined this week, so the chest counts him from next week.
pages.tap(hub.Tab .. "Side/ChestPanel", "the chest panel")
wait_until(pages.up("PopPage_Team"), 10, "the squadron pop-up at its chest tab")
wait_until(function() return visible("PopPage_Team/Frame/Panel/Body/SubPage/Team_Chest/InTeam") end, 10, "the chest tab")
store_walk.both_shapes("chest_tab", { width = 1920, height = 1080 })
pages.tap("PopPage_Team/Frame/Panel/Body/SubPage/Team_Chest/InTeam/Top/Help", "the chest's help")
wait_until(pages.up("PopPage_TeamChestHelp"), 10, "the chest's help")
store_walk.both_shapes("chest_help", { width = 1920, height = 1080 })
pages.tap("PopPage_TeamChestHelp/Frame/Panel/Body/Close", "the help's close button")
wait_until(function() return not visible("PopPage_TeamChestHelp") end, 5, "the help closed")
pages.tap("PopPage_Team/Frame/Panel/Body/Close", "the squadron pop-up's close button")
wait_until(function() return not visible("PopPage_Team") end, 5, "the squadron pop-up closed")
peer:close()

-- Next week he counts: his versus kills of Tuesday fill the chest, and in the week's closing
-- window (Sunday from 12:00, UTC+8) he opens it, once.
local Clock = host.type("Zarn::TimeManager").Inst()
local now = Clock:ServerTimestamp()
local monday = host.type("Zarn::TimeUtil").GetMondayTimestamp(now, 8 * 3600)
set_server_clock(monday + 8 * 86400 - now)
restart()
store_walk.login(false)
seed_pvp_kills(12)
set_server_clock(5 * 86400 + 14 * 3600)
restart()
store_walk.login(false)
hub.open()
shot("chest_ready")
local gained = hub.open_chest_once()
assert(gained > 0, "the chest held gold")
wait_until(function() return pages.up(hub.Tab .. "Side/ChestPanel")() end, 20, "the hub again")
pages.tap(hub.Tab .. "Side/ChestPanel", "the chest panel, once more")
wait_until(function() return visible("PopPage_Team/Frame/Panel/Body/SubPage/Team_Chest/InTeam") end, 10,
           "the chest tab instead of a second chest")
assert(not host.type("Zarn::TeamPvpBonusProfile").Own():IsPlayerCanReceive(), "the chest opens once only")
wait_until(pages.up("PopPage_Team"), 10, "the squadron pop-up at its chest tab")
shot("chest_received")
-- Opened, the chest is closed for him: the line under its title does not call it ready.
local closed_line = component("PopPage_Team/Frame/Panel/Body/SubPage/Team_Chest", "ZarnGUI::Team_Chest"):PvpTeamChestLimitHint()
local closed_start = host.type("Zarn::LanguageManager").GetValue("PvpTeamChestLimitHint3"):match("^[^{]*")
assert(closed_line:sub(1, #closed_start) == closed_start, "the opened chest's line reads: " .. closed_line)
