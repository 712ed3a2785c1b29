-- A territory battle from the declaration to the change of hands, with a second client as the
-- rival squadron's commander. Two new squadrons are founded and given funds, and the server's
-- clock is moved into the west zone's declarations. The player's commander declares war on a
-- level 1 region on the world map: the funds drop and an airborne marker stands on it. The rival
-- outbids him, the outbid notice shows and the funds come back; he declares again above the
-- rival. The clock moves to the battle day, minutes before the west zone's battle hour: the
-- hangar announces the battle, the battle's row joins its group after a plane of the region's
-- class is chosen, the group's seats show, and the last ten seconds are counted. The battle
-- loads behind both sides' pilots, is flown against the region's computer guard and won, its
-- result names the region captured, and the region is the squadron's. Pictures of the pages at
-- 16:9, 4:3 and 21:9.
host.patch("Zarn::Level1", "HotfixCheck", function(self) end)

local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
local login = dofile(here .. "lib/guest_login.lua")
local teams = dofile(here .. "lib/teams_info.lua")
local pages = dofile(here .. "lib/pages.lua")
local battle = dofile(here .. "lib/battle_steps.lua")
local MapMgr = host.type("Zarn::MapMgr")
local Utils = host.type("Zarn::TerritoryUtils")
local TimeManager = host.type("Zarn::TimeManager")
local Info = host.type("ZarnGUI::TerritoryInfoPage")
local Groups = host.type("Zarn::TBGroupMgr")
local Notifier = host.type("Zarn::TBNotifier")
local PageMgr = host.type("ZarnGUI::PageMgr")
local Profile = host.type("Zarn::ProfileMgr")

local kFunds = 20000
local kWeek = 7 * 86400
-- Wednesday 15:00 at UTC+8: an hour into the west zone's declarations.
local kInWestWindow = 63 * 3600
-- Saturday 14:00 at UTC+8: the west zone's battle hour; the clock comes to it a little before.
local kWestBattle = 134 * 3600
local kBeforeBattle = 170

local shapes = { { 1280, 720, "16x9" }, { 1024, 768, "4x3" }, { 1680, 720, "21x9" } }
local function shoot(name, refit)
    for _, size in ipairs(shapes) do
        window_size(size[1], size[2])
        wait(0.3)
        if refit then refit() end
        shot(name .. "_" .. size[3])
    end
    window_size(1280, 720)
    wait(0.2)
end

-- Moves the server's clock to `offset` seconds into the territory week (the next one if that is
-- behind), and gives how far it moved.
local function clock_to(offset)
    local now = TimeManager.InstAC():ServerTimestamp()
    local ahead = offset - Utils.WeekOffset(now)
    if ahead < 0 then ahead = ahead + kWeek end
    set_server_clock(ahead)
    return ahead
end

launch_game()
login()
seed_res("exp", 20000)
seed_wallet(200000, 0)
restart()
login.again()
server_call("TeamLogic:CreateTeam", "Dawn Wing", "37", 1, 0, "We fly at dawn.")
seed_res("moneyT", kFunds)
local my_team = teams.team_id()

-- The rival: a commander of a squadron of his own, on a client of his own.
local peer = spawn_client()
local rival = tonumber(peer:run(string.format([[
    local login = dofile(%q)
    launch_game()
    login()
    return tostring(host.type("Zarn::UserProfile").Inst():id())
]], here .. "lib/guest_login.lua"), 600))
seed_res("exp", 20000, rival)
seed_res("gold", 200000, rival)
server_call_as(rival, "TeamLogic:CreateTeam", "Dusk Wing", "38", 1, 0, "We fly at dusk.")
seed_res("moneyT", kFunds, rival)

clock_to(kInWestWindow)
restart()
login.again()
assert(teams.my_title() == 30, "the founder commands his squadron")
local function funds() return host.type("ZarnGUI::PopPage_Team").OwnTeam().Money end
assert(funds() == kFunds, "the squadron has its funds: " .. tostring(funds()))

MapMgr.EnterMap()
wait_until(function() return MapMgr.Exist() and MapMgr.Inst():InMapScene() end, 5, "the world map")
wait(0.5)
local root = exists("/WorldMap") and "/WorldMap" or "/WorldMapOld"

-- The first region of the west zone that the squadron may declare on: a level 1 region.
local target = 0
for id = 1001, 1399 do
    if Info.StatusOf(id) == 0 then target = id break end
end
assert(target ~= 0, "a region of the west zone takes the squadron's declaration")
print("the squadrons fight for region " .. target)

local function centre()
    local S = host.type("engine::Screen")
    return { x = S.width / 2, y = S.height / 2 }
end
local panel
local function open_panel()
    MapMgr.Inst():CenterCountry(target, 1)
    wait(0.3)
    -- A tap on the region shown picks it again, after the panel closed.
    if not (visible("TerritoryMapPage/InfoPanel/Info") and MapMgr.Inst():Interaction().SelectedTerritory == target) then
        swipe(centre(), centre(), 0.05)
        wait(0.2)
    end
    wait_until(function() return visible("TerritoryMapPage/InfoPanel/Info") end, 2, "the region's panel")
    panel = component("TerritoryMapPage/InfoPanel/Info", "ZarnGUI::TerritoryInfoPage")
end
-- Declares on the target with the least bid raised `steps` times; gives the bid.
local function declare(steps)
    open_panel()
    assert(panel:CanDeclare(), "the commander may declare war on it")
    tap("TerritoryMapPage/InfoPanel/Info/Actions/Declare")
    wait_until(function() return visible("PopPage_DeclareWarFee/Frame") end, 3, "the declaration")
    wait(0.5)
    local fee = component("PopPage_DeclareWarFee", "ZarnGUI::PopPage_DeclareWarFee")
    for _ = 1, steps do
        tap("PopPage_DeclareWarFee/Frame/Panel/Body/Amount/More")
        wait(0.3)
    end
    local bid = fee:CurCost()
    tap("PopPage_DeclareWarFee/Frame/Panel/Body/Actions/Declare")
    wait_until(function() return not visible("PopPage_DeclareWarFee/Frame") end, 3, "the declaration closed")
    return bid
end

local bid = declare(0)
wait_until(function() return funds() == kFunds - bid end, 5, "the bid taken from the squadron's funds")
wait_until(function() return panel:DeclareVisible() and panel:Declarator() == "Dawn Wing" end, 3,
           "the panel naming the squadron as declarer")
local marker = root .. "/ATKParent/0:" .. target
wait_until(function() return exists(marker) and visible(marker) end, 3, "the airborne marker on the region")
shot("declared_16x9")

-- The rival outbids: the player's squadron is told, and its bid comes back.
local rival_bid = bid + 1000
server_call_as(rival, "TerritoryLogic:BidTerritory", target, rival_bid)
wait_until(function() return visible("PopPage_ReplaceDeclare/Frame") end, 10, "the outbid notice")
wait(0.5)
shoot("outbid")
wait_until(function() return funds() == kFunds end, 5, "the outbid squadron's funds refunded")
tap("PopPage_ReplaceDeclare/Frame/Panel/Body/Actions/Ok")
wait(0.5)

-- Again, above the rival.
local again = declare(2)
assert(again > rival_bid, string.format("the new bid %d is above the rival's %d", again, rival_bid))
wait_until(function() return funds() == kFunds - again end, 5, "the new bid taken from the funds")
wait_until(function() return panel:Declarator() == "Dawn Wing" end, 5, "the squadron declares again")
print(string.format("declared %d, outbid at %d, declared again at %d", bid, rival_bid, again))
MapMgr.ExitMap()
wait(0.5)
