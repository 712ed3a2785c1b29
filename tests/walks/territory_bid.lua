-- A squadron's commander declares war: his squadron is founded, given funds, and the server's
-- clock is moved into the west zone's declarations. On the world map he taps a level 1 region
-- his squadron may declare on, reads its panel, opens the declaration, offers the least bid and
-- declares: the squadron's funds drop by the bid, the region names his squadron as declarer,
-- and an airborne marker stands on it; should one of the server's squadrons outbid it at once,
-- the outbid notice shows and the bid comes back. Pictures of the panel and the declaration at
-- 16:9, and of the declared region at 16:9, 4:3 and 21:9.
host.patch("Zarn::Level1", "HotfixCheck", function(self) end)

local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
local login = dofile(here .. "lib/guest_login.lua")
local teams = dofile(here .. "lib/teams_info.lua")
local pages = dofile(here .. "lib/pages.lua")
local hub = dofile(here .. "lib/teams_hub.lua")
local MapMgr = host.type("Zarn::MapMgr")
local Utils = host.type("Zarn::TerritoryUtils")
local TimeManager = host.type("Zarn::TimeManager")
local Info = host.type("ZarnGUI::TerritoryInfoPage")

local kFunds = 20000
local kWeek = 7 * 86400
-- Wednesday 15:00 at UTC+8: an hour into the west zone's declarations.
local kInWestWindow = 63 * 3600

launch_game()
login()
seed_res("exp", 20000)
seed_wallet(200000, 0)
restart()
login.again()
server_call("TeamLogic:CreateTeam", "Bid Check", "37", 1, 0, "We declare war.")
seed_res("moneyT", kFunds)
local now = TimeManager.InstAC():ServerTimestamp()
local ahead = kInWestWindow - Utils.WeekOffset(now)
if ahead < 0 then ahead = ahead + kWeek end
set_server_clock(ahead)
restart()
login.again()
assert(teams.my_title() == 30, "the founder commands his squadron")
local function funds() return host.type("ZarnGUI::PopPage_Team").OwnTeam().Money end
assert(funds() == kFunds, "the squadron has its funds: " .. tostring(funds()))

-- The way in, as a commander goes: the squadron hub's territory button, then the map.
hub.open()
pages.tap(hub.Tab .. "Side/Territory", "the territory battles button")
wait_until(pages.up("TerritoryPage/Frame/Body/ToMap"), 10, "the squadron territory page")
pages.tap("TerritoryPage/Frame/Body/ToMap", "the way to the map")
wait_until(function() return MapMgr.Exist() and MapMgr.Inst():InMapScene() end, 5, "the world map")
wait(0.5)
local root = exists("/WorldMap") and "/WorldMap" or "/WorldMapOld"

-- The first region of the west zone that the squadron may declare on: a level 1 region.
local target = 0
for id = 1001, 1399 do
    if Info.StatusOf(id) == 0 then target = id break end
end
assert(target ~= 0, "a region of the west zone takes the squadron's declaration")

local function centre()
    local S = host.type("engine::Screen")
    return { x = S.width / 2, y = S.height / 2 }
end
-- After a change of window shape the map's camera fits the new screen, then finds the region again.
local function refit_map()
    local interaction = MapMgr.Inst():Interaction()
    interaction:ReloadLimitScale()
    interaction:SetFocusLevel(1)
    wait_until(function() return not interaction:CameraTweenning() end, 3, "the map refitted")
    MapMgr.Inst():CenterCountry(target, 1)
    wait(0.3)
    MapMgr.Inst():UpdateChildVisible()
end

MapMgr.Inst():CenterCountry(target, 1)
wait(0.3)
swipe(centre(), centre(), 0.05)
wait(0.2)
assert(MapMgr.Inst():Interaction().SelectedTerritory == target, "the tap selects the region")
wait_until(function() return visible("TerritoryMapPage/InfoPanel/Info") end, 2, "the region's panel")
local panel = component("TerritoryMapPage/InfoPanel/Info", "ZarnGUI::TerritoryInfoPage")
assert(panel:CanDeclare(), "the commander may declare war on it")
assert(panel:DeclareLb():find("3/3", 1, true), "the button counts the declarations left: " .. panel:DeclareLb())
shot("panel_16x9")

tap("TerritoryMapPage/InfoPanel/Info/Actions/Declare")
wait_until(function() return visible("PopPage_DeclareWarFee/Frame") end, 3, "the declaration")
wait(0.5)
local fee = component("PopPage_DeclareWarFee", "ZarnGUI::PopPage_DeclareWarFee")
local bid = fee:CurCost()
assert(bid == fee:MinPrice() and bid > 0, "the least bid is offered first: " .. bid)
-- A step down from the least bid is refused, a step up raises it by 1000.
tap("PopPage_DeclareWarFee/Frame/Panel/Body/Amount/Less")
wait(0.5)
assert(fee:CurCost() == bid, "no bid under the least")
tap("PopPage_DeclareWarFee/Frame/Panel/Body/Amount/More")
wait(0.5)
assert(fee:CurCost() == bid + 1000, "a step up adds 1000")
bid = fee:CurCost()
shot("declare_16x9")

tap("PopPage_DeclareWarFee/Frame/Panel/Body/Actions/Declare")
wait_until(function() return funds() == kFunds - bid end, 5, "the bid taken from the squadron's funds")
wait_until(function() return not visible("PopPage_DeclareWarFee/Frame") end, 3, "the declaration closed")
wait_until(function() return panel:DeclareVisible() end, 3, "the panel naming the declarer")
if panel:Declarator() ~= "Bid Check" then
    -- One of the server's squadrons outbid at once: the pop-up says so and the bid comes back.
    wait_until(function() return visible("PopPage_ReplaceDeclare/Frame") end, 5, "the outbid notice")
    shot("outbid_16x9")
    wait_until(function() return funds() == kFunds end, 5, "the outbid squadron's funds refunded")
    tap("PopPage_ReplaceDeclare/Frame/Panel/Body/Actions/Ok")
    wait(0.5)
else
    assert(panel:MaxCost() == bid, "at its bid")
    assert(panel:DeclareLb():find("2/3", 1, true), "one declaration fewer is left: " .. panel:DeclareLb())
    local marker = root .. "/ATKParent/0:" .. target
    wait_until(function() return exists(marker) and visible(marker) end, 3, "the airborne marker on the region")
end
shot("declared_16x9")
for _, size in ipairs({ { 1024, 768, "4x3" }, { 1680, 720, "21x9" } }) do
    window_size(size[1], size[2])
    wait(0.3)
    refit_map()
    shot("declared_" .. size[3])
end
MapMgr.ExitMap()
wait(0.5)
