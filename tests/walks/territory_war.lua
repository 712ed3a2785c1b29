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

-- A member's first visit of the season shows last season's review over the map first.
local function close_review()
    wait(1)
    if visible("TipPage_EmpireReview") then
        pages.tap("TipPage_EmpireReview/Frame/Panel/Body/Close", "the review's close button")
        wait_until(function() return not visible("TipPage_EmpireReview") end, 5, "the review closed")
    end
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
    -- The walk moves the server's clock on under this client, whose signed requests then come too
    -- late until it signs in again.
    expect_error("signature expired")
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
close_review()
wait(0.5)
local root = exists("/WorldMap") and "/WorldMap" or "/WorldMapOld"

-- The first region of the west zone that the squadron may declare on: a level 1 region.
local target = 0
for id = 1001, 1999 do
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
    for _ = 1, 3 do
        if visible("TerritoryMapPage/InfoPanel/Info") and MapMgr.Inst():Interaction().SelectedTerritory == target then
            break
        end
        swipe(centre(), centre(), 0.05)
        wait(0.5)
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
-- The rival also declares on another region of the zone, whose battle none of his pilots will join.
local other = 0
for id = 1001, 1999 do
    if id ~= target and Info.StatusOf(id) == 0 then other = id break end
end
assert(other ~= 0, "another region of the west zone takes a declaration")
server_call_as(rival, "TerritoryLogic:BidTerritory", other, 1000)
MapMgr.ExitMap()
wait(0.5)

-- The battle day, minutes before the west zone's battle hour: the squadron meets the region's
-- holder, and the hangar announces it.
clock_to(kWestBattle - kBeforeBattle)
restart()
login.again()
-- The squadron's territory page subscribes to the groups of its battles when it opens; that page
-- is not built yet, so the walk asks as it would, once the squadron's regions are in.
local gid = nil
local asked = -10
wait_until(function()
    if not Groups.Exist() then return false end
    if game_time() - asked > 1 then
        Groups.Inst():Subs()
        asked = game_time()
    end
    for _, id in ipairs(Groups.Inst().TBGroupOrder) do
        if id:match("_" .. target .. "$") then gid = id end
    end
    return gid ~= nil
end, 20, "the battle's group among the squadron's")
wait_until(function() return Notifier.WasAnnounced(target) end, 5, "the hangar announcing the battle")
-- The notice of the coming battle; the player accepts it, which leads to the squadron's territory
-- page.
wait_until(function() return visible("Territory_NoticeTips/Frame") end, 10, "the battle notice")
wait(0.5)
shot("notice_16x9")
-- That page is not built yet: its missing template is the one error allowed.
expect_error('no asset with name "TerritoryPage"')
tap("Territory_NoticeTips/Frame/Panel/Body/Actions/Go")
wait_until(function() return not visible("Territory_NoticeTips/Frame") end, 5, "the notice accepted")

-- The rival's client waits in the hangar: nobody of his flies for the other region, so the server
-- settles that battle at its hour without a fight, and his client pops its result up.
peer:start(string.format([[
    local login = dofile(%q)
    restart()
    login.again()
    wait_until(function() return visible("PopPage_GameQuickOverTerritory/Frame") end, 400, "the quick result")
    wait(1.5)
    for _, size in ipairs({ { 1280, 720, "16x9" }, { 1024, 768, "4x3" }, { 1680, 720, "21x9" } }) do
        window_size(size[1], size[2])
        wait(0.3)
        shot("quick_result_" .. size[3])
    end
    window_size(1280, 720)
    local page = component("PopPage_GameQuickOverTerritory", "ZarnGUI::PopPage_GameQuickOverTerritory")
    local told = page:TerritoryName() .. " / " .. page:TerritoryScoreText()
    tap("PopPage_GameQuickOverTerritory/Frame/Panel/Body/MainButton")
    wait_until(function() return host.type("Zarn::MapMgr").Exist() and host.type("Zarn::MapMgr").Inst():InMapScene() end,
               10, "the world map after the quick result")
    return told
]], here .. "lib/guest_login.lua"))

-- The battle's row: the other side, the seats, and the join button.
local row = host.new("ZarnGUI::WarScrollItem")
row:SetUp(gid)
print(string.format("the row: %s against %s at %s, seats %s, join %d", row:Territory(), row:LegionName(),
                    row:LocalWarTime(), row:MemberCnt(), row:JoinWar()))
assert(row:IsOffense(), "the squadron attacks")
assert(row:MemberCnt() == "0/4", "no seat taken yet: " .. row:MemberCnt())
assert(row:JoinWar() == 0, "the row offers to join")
row:OnTapJoin()
wait(0.5)
-- A plane of the region's class is chosen when the player has none yet; the join follows it.
local Choice = "PopPage_ChoosePlane/Frame/Panel/Body/"
if visible("PopPage_ChoosePlane") then
    wait_until(function() return visible(Choice .. "Scroll View/Viewport/Content/PlaneChooseItem_0") end, 5,
               "the planes of the region's class")
    tap(Choice .. "Scroll View/Viewport/Content/PlaneChooseItem_0")
    wait(0.5)
    shot("choose_plane_16x9")
    tap(Choice .. "Confirm")
    wait_until(function() return not visible("PopPage_ChoosePlane") end, 5, "the plane choice closed")
end
wait_until(function() return row:InGroup() end, 10, "the group joined")
row:SetUp(gid)
assert(row:JoinWar() == 2, "the joined row leaves the group")
assert(row:MemberCnt() == "1/4", "one seat taken: " .. row:MemberCnt())

-- The group's seats, as the player's avatar in the row opens them.
local seats = host.new("ZarnGUI::PageParam")
seats:Set("groupId", gid)
PageMgr.ShowPopPage("PopPage_TBGroupDetail", seats)
wait_until(pages.up("PopPage_TBGroupDetail"), 5, "the group's seats")
shoot("group_detail")
local detail = component("PopPage_TBGroupDetail", "ZarnGUI::PopPage_TBGroupDetail")
tap("PopPage_TBGroupDetail/Frame/Panel/Body/Close")
wait_until(function() return not visible("PopPage_TBGroupDetail") end, 5, "the group's seats closed")

-- The last ten seconds: the squadron's territory page counts them over the screen for a joined
-- battle; that page is not built yet, so the walk does what it would each frame.
local counted, count_page = {}, nil
-- One picture a shape, a few seconds apart, as the count goes on.
local count_shots = { [9] = shapes[1], [7] = shapes[2], [5] = shapes[3] }
local synced = false
while not exists("/Level3") and not battle.in_battle() do
    local left = row:GetLeftTime()
    -- The client reads the server's clock from its replies; the walk's frames may have run the
    -- server's on meanwhile, so a reply before the count sets the client's right.
    if left <= 20 and not synced then
        host.type("Zarn::SeasonProfile").GetTerritoryInfo()
        synced = true
        wait(0.5)
        left = row:GetLeftTime()
    end
    if left > 0 and left <= 10 and row:InGroup() then
        if count_page == nil or not visible("PopPage_TerritoryCountTime") then
            count_page = PageMgr.ShowBlockPage("PopPage_TerritoryCountTime", nil)
        end
        count_page:SetTime(left)
        assert(count_page:Time() == left, "the countdown shows " .. left)
        counted[left] = true
        local shape = count_shots[left]
        if shape ~= nil then
            count_shots[left] = nil
            window_size(shape[1], shape[2])
            shot("countdown_" .. shape[3])
        elseif left == 3 then
            window_size(1280, 720)
        end
    end
    assert(left > -60, "the battle starts within a minute of its hour")
    wait(0.1)
end
local shown = {}
for second = 10, 1, -1 do
    if counted[second] then shown[#shown + 1] = tostring(second) end
end
print("the countdown showed " .. table.concat(shown, " "))
-- The server opens the room at the hour by its own clock, which may be a moment ahead of the
-- client's reading: the last second may already be the battle's start.
assert(#shown >= 9 and counted[10] and counted[2], "the countdown ran from 10 to 1: " .. table.concat(shown, " "))

-- The battle loads behind both sides' pilots over the squadron's mask.
wait_until(function() return visible("PopPage_TerritoryBattleLoading/Frame/Region") end, 20,
           "the territory battle's loading page")
shot("loading_16x9")
local seat_names = {}
for _, label in ipairs(labels()) do
    if label.path:find("PopPage_TerritoryBattleLoading/Frame", 1, true) and label.path:find("/Alias", 1, true) then
        seat_names[#seat_names + 1] = label.text
    end
end
print("loading: " .. table.concat(seat_names, ", "))
local pilot = dofile(here .. "lib/pilot.lua")
local units, my_camp = battle.meet("the territory battle")
assert(my_camp == 1, "the attackers fly red")
wait_until(function() return #units:GetAllUnits() == 8 end, 30, "eight planes: computer pilots in the empty seats")
pilot.settings.enemy_camp = 2
pilot.settings.floor = 450
pilot.settings.pursuit = false
local started, shot_fight = game_time(), false
while not visible("PopPage_GameOverTerritory") do
    assert(game_time() - started < 420, "the territory battle ends")
    local plane = units:Player()
    if plane == nil or host.isnull(plane) or not visible(battle.kMissileButton) or visible("ReconnectPage") then
        pilot.release_all()
        wait(0.1)
    else
        local ok, reason = pcall(pilot.step, units, plane)
        if not ok and visible(battle.kMissileButton) then error(reason, 0) end
        if not shot_fight and game_time() - started > 30 then
            shot("fight_16x9")
            shot_fight = true
        end
    end
end
pilot.release_all()
wait_until(pages.up("PopPage_GameOverTerritory"), 10, "the territory result at rest")
wait(2)
local over = component("PopPage_GameOverTerritory", "ZarnGUI::PopPage_GameOverTerritory")
local Fight = host.type("Zarn::FightStatusDataMgr")
print(string.format("the battle: result %s, %s, %s, score %s", tostring(Fight.GameResult()), over:TerritoryName(),
                    over:TerritoryScoreText(), over:Score()))
shoot("result")
assert(Fight.GameResult() == 0, "the battle is won")
assert(over:TerritoryName():find(row:Territory(), 1, true), "the result names the region: " .. over:TerritoryName())

-- Back in the hangar, the region is the squadron's: its panel on the world map names it as holder.
tap("PopPage_GameOverTerritory/Frame/Panel/Body/MainButton")
wait_until(function() return exists("/Hangar") and not battle.in_battle() end, 60, "back in the hangar")
if visible("PopPage_LevelUpPage") then
    dofile(here .. "lib/level_up.lua").close("level_up")
end
-- The next start of the game finds the world map with the region's new holder.
restart()
login.again()
MapMgr.EnterMap()
wait_until(function() return MapMgr.Exist() and MapMgr.Inst():InMapScene() end, 10, "the world map")
close_review()
wait(0.5)
wait_until(function()
    open_panel()
    return panel:Occupier() == "Dawn Wing"
end, 20, "the region held by the squadron")
shot("captured_16x9")
MapMgr.ExitMap()
wait(0.5)

local told = peer:result(400)
print("the rival's quick result: " .. told)
assert(told:find("/", 1, true) and not told:find("^ /"), "the quick result names the region and the score: " .. told)
peer:close()
