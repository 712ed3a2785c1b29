-- A squadron's commander declares war: his squadron is founded, given funds, and the server's
-- clock is moved into the west zone's declarations. On the world map he taps a level 1 region
-- his squadron may declare on, reads its panel, opens the declaration, offers the least bid and
-- declares: the squadron's funds drop by the bid, the region names his squadron as declarer,
-- and an airborne marker stands on it; should one of the server's squadrons outbid it at once,
-- the outbid notice shows and the bid comes back. The war log then lists the declaration, on
-- both its tabs. Two minutes before the battle the hangar's notice counts down to it and the
-- map rolls the hour's battles; after the battle's hour, the region handed to the squadron as a
-- won battle hands it, the map plays the region's change of hands. Pictures of the panel and the declaration at 16:9, of the declared region, the war
-- log, the notice and the rolling notice at 16:9, 4:3 and 21:9.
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

local kTeam = "Sky Lancers"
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
server_call("TeamLogic:CreateTeam", kTeam, "61", 1, 0, "We declare war.")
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
-- A member's first visit of the season shows last season's review first.
wait(1)
if visible("TipPage_EmpireReview") then
    pages.tap("TipPage_EmpireReview/Frame/Panel/Body/Close", "the review's close button")
    wait_until(function() return not visible("TipPage_EmpireReview") end, 5, "the review closed")
end
wait(0.5)
local root = exists("/WorldMap") and "/WorldMap" or "/WorldMapOld"

-- The season the moved clock stands in picks the map and its region table together.
local Builder = host.type("Zarn::WorldMapBuilder")
assert(root == "/" .. Builder.SeasonMapName(), "the map up is the season's: " .. root)

-- The first region of the west zone that the squadron may declare on: a level 1 region of the
-- table in use, which the map up shows.
local target = 0
for id = 1001, 1999 do
    if Info.StatusOf(id) == 0 then target = id break end
end
assert(target ~= 0, "a region of the west zone takes the squadron's declaration")
assert(exists(root .. "/UIParent/Ctry" .. target), "the map up has the table's region " .. target)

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
-- The land is drawn under the panel, not the black of a map whose camera stayed off.
assert(find("/MapCamera") ~= nil and visible("/MapCamera"), "the map's camera is on")
-- The commander is invited to declare war on it by the guide arrow over its marker.
local marker_of = function(id)
    return component(root .. "/UIParent/Ctry" .. id, "Zarn::MapMountPointUI")
end
MapMgr.Inst():GuideArrowControl()
assert(marker_of(target):GuideArrowVisible(), "the guide arrow invites the commander to declare war")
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
-- Once a squadron has bid, the line above the amount names the least bid it leads to, which the
-- rule's first bid and step do not spell out.
local Notice = "PopPage_DeclareWarFee/Frame/Panel/Body/Notice"
local least = host.type("Zarn::NumberText").Count(bid)
if fee:HasBidder() then
    assert(text_of(Notice):find(least, 1, true), "the least bid is said: " .. least .. ": " .. text_of(Notice))
end
-- A step down from the least bid is refused, a step up raises it by 1000.
tap("PopPage_DeclareWarFee/Frame/Panel/Body/Amount/Less")
wait(0.5)
assert(fee:CurCost() == bid, "no bid under the least")
-- The refusal names the least bid in the dialog, above the amount, and no tip rises over the
-- button that declares.
local refusal = text_of(Notice)
assert(refusal:find(least, 1, true), "the refusal names the least bid " .. least .. ": " .. refusal)
assert(not visible("TipsParent/TipsTemplate/Label"), "no floating tip over the declaration")
tap("PopPage_DeclareWarFee/Frame/Panel/Body/Amount/More")
wait(0.5)
assert(fee:CurCost() == bid + 1000, "a step up adds 1000")
bid = fee:CurCost()
shot("declare_16x9")

tap("PopPage_DeclareWarFee/Frame/Panel/Body/Actions/Declare")
wait_until(function() return funds() == kFunds - bid end, 5, "the bid taken from the squadron's funds")
wait_until(function() return not visible("PopPage_DeclareWarFee/Frame") end, 3, "the declaration closed")
wait_until(function() return panel:DeclareVisible() end, 3, "the panel naming the declarer")
if panel:Declarator() ~= kTeam then
    -- One of the server's squadrons outbid at once: the pop-up says so and the bid comes back.
    wait_until(function() return visible("PopPage_ReplaceDeclare/Frame") end, 5, "the outbid notice")
    shot("outbid_16x9")
    wait_until(function() return funds() == kFunds end, 5, "the outbid squadron's funds refunded")
    tap("PopPage_ReplaceDeclare/Frame/Panel/Body/Actions/Ok")
    wait(0.5)
else
    assert(panel:MaxCost() == bid, "at its bid")
    -- Its own bid leads here, so the button says why it is off rather than what is left.
    assert(panel:DeclareLb() == host.type("Zarn::LanguageManager").GetValue("DeclaredHereButton"),
           "the button says the squadron declared here: " .. panel:DeclareLb())
    local marker = root .. "/ATKParent/0:" .. target
    wait_until(function() return exists(marker) and visible(marker) end, 3, "the airborne marker on the region")
end
shot("declared_16x9")

-- The war log names the declaration: the map's log button opens it, it fetches the week's
-- entries, and the squadron's own tab holds the line too.
local WarLog = "PopPage_WarLog/Frame/Panel/Body"
local function log_lines()
    local lines = {}
    for _, label in ipairs(labels()) do
        if label.path:find("WarLogSubItem", 1, true) and label.path:find("/Log", 1, true) then
            lines[#lines + 1] = label.text
        end
    end
    return lines
end
local function log_names(name)
    for _, line in ipairs(log_lines()) do
        if line:find(name, 1, true) then return true end
    end
    return false
end
local function open_log(tag)
    -- A moment on the map first, as a player takes: the declaration's tip speaks of the map, and
    -- goes when the log comes over it.
    wait(0.5)
    tap("TerritoryMapPage/Log")
    wait_until(function() return visible("PopPage_WarLog/Frame") end, 3, "the war log")
    wait_until(function() return log_names(kTeam) end, 5, "the declaration's line in the war log")
    wait(0.3)
    shot("warlog_" .. tag)
end
open_log("16x9")
tap(WarLog .. "/Tabs/Team")
wait(0.3)
assert(log_names(kTeam), "the squadron's tab lists its declaration")
assert(not visible(WarLog .. "/List/Empty"), "no empty notice over the lines")
shot("warlog_team_16x9")
tap(WarLog .. "/Close")
wait_until(function() return not visible("PopPage_WarLog/Frame") end, 3, "the war log closed")

for _, size in ipairs({ { 1024, 768, "4x3" }, { 1680, 720, "21x9" } }) do
    window_size(size[1], size[2])
    wait(0.3)
    refit_map()
    shot("declared_" .. size[3])
    open_log(size[3])
    tap(WarLog .. "/Close")
    wait_until(function() return not visible("PopPage_WarLog/Frame") end, 3, "the war log closed")
end
MapMgr.ExitMap()
wait(0.5)

-- Two minutes before the west zone's battles (Saturday 14:00 at UTC+8) the hangar tells the
-- declaring squadron of its battle, and the map rolls the battles of the hour under its countdown.
local held = panel:Declarator() == kTeam
window_size(1280, 720)
local kWestBattle = 134 * 3600
local soon = kWestBattle - 120 - Utils.WeekOffset(TimeManager.InstAC():ServerTimestamp())
assert(soon > 0, "the battles are still to come")
set_server_clock(soon)
restart()
login.again()
if held then
    wait_until(function() return visible("Territory_NoticeTips/Frame") end, 30, "the battle notice")
    local notice = component("Territory_NoticeTips", "ZarnGUI::Territory_NoticeTips")
    assert(notice:RegionId() == target, "the notice names the squadron's region: " .. notice:RegionId())
    local first = notice:LeftTime()
    assert(first ~= "", "the notice counts down")
    wait(1.2)
    assert(notice:LeftTime() ~= first, "the count moves on: " .. notice:LeftTime())
    shot("notice_16x9")
    for _, size in ipairs({ { 1024, 768, "4x3" }, { 1680, 720, "21x9" } }) do
        window_size(size[1], size[2])
        wait(0.3)
        shot("notice_" .. size[3])
    end
    window_size(1280, 720)
    wait(0.3)
    tap("Territory_NoticeTips/Frame/Panel/Body/Actions/Later")
    wait_until(function() return not visible("Territory_NoticeTips/Frame") end, 3, "the notice put off")
end
MapMgr.EnterMap()
wait_until(function() return MapMgr.Exist() and MapMgr.Inst():InMapScene() end, 5, "the world map again")
local marquee = "TerritoryMapPage/Marquee/Notice"
local rolling = component(marquee, "Zarn::MarqueeTools")
wait_until(function() return visible(marquee) and #rolling:Lines() >= 1 end, 5, "the rolling notice of the hour's battles")
local lines = rolling:Lines()
local mine = false
for _, line in ipairs(lines) do
    assert(line:find(":", 1, true) and line:find("Join_War_VS", 1, true), "time, region and the versus badge: " .. line)
    if line:find(kTeam, 1, true) then mine = true end
end
assert(mine or not held, "the squadron's own battle rolls with the others")
for _, size in ipairs({ { 1280, 720, "16x9" }, { 1024, 768, "4x3" }, { 1680, 720, "21x9" } }) do
    window_size(size[1], size[2])
    wait(0.7)
    shot("marquee_" .. size[3])
end

window_size(1280, 720)
wait(0.3)
MapMgr.ExitMap()
wait(0.5)
-- The walk's battle is only declared, never flown: its won battle is the region handed to the
-- squadron after the battle's hour, and the map then plays the change of hands.
local function put_off_notice()
    wait(1)
    if visible("Territory_NoticeTips/Frame") then
        tap("Territory_NoticeTips/Frame/Panel/Body/Actions/Later")
        wait_until(function() return not visible("Territory_NoticeTips/Frame") end, 3, "the notice put off")
    end
end
local function enter_map()
    MapMgr.EnterMap()
    wait_until(function() return MapMgr.Exist() and MapMgr.Inst():InMapScene() end, 5, "the world map again")
    wait(0.5)
    refit_map()
end
if held then
    -- The battle won, the region is the squadron's; the map entered after the battle's result plays
    -- its change of hands: the tip, the new flag dropping in over the old one, the winners' burst.
    -- The login past the battle's hour settles it on the server first, so that the hand-over
    -- comes after.
    set_server_clock(kWestBattle + 3600 - Utils.WeekOffset(TimeManager.InstAC():ServerTimestamp()))
    restart()
    login.again()
    seed_region(target)
    restart()
    login.again()
    put_off_notice()
    enter_map()
    -- What the map plays for the attackers' won battle as the player comes back from it.
    MapMgr.Inst():PlayOwnerChangeEffect(target, 1, "61")
    wait_until(function() return marker_of(target):Animating() end, 10, "the flags changing hands")
    wait(0.2)
    shot("transfer_16x9")
    wait_until(function() return host.type("Zarn::ParticleUnit").Exist("WinTeam", target) end, 5, "the winners' burst")
    -- A battle under way glows on its region; the walk's battle, which nobody joins, is settled
    -- without a fight as its hour comes, so the glow is asked for here and not pictured.
    MapMgr.Inst():PlayFighting(target)
    assert(host.type("Zarn::ParticleUnit").Exist("Fighting", target), "the battle under way glows on the region")
    MapMgr.ExitMap()
    wait(0.5)
end
