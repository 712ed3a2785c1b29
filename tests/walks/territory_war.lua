-- The territory war from the declaration to the season's end, with a second client as the rival
-- squadron's commander. Two new squadrons are founded and given funds, and the server's clock is
-- moved into the west zone's declarations. The player's commander declares war on a level 1
-- region on the world map: the funds drop, an airborne marker stands on it and the war log names
-- the declaration. Back in the hangar, the rival outbids him from his own map: the hangar's
-- pop-ups tell him, and the funds come back; he declares again above the rival, who declares on a
-- second region too. The clock moves to the battle day, minutes before the west zone's battle
-- hour: the hangar announces the battle, its notice leads to the squadron territory page, whose
-- row joins the battle's group once a plane of the region's class is chosen; the group's seats
-- show, and the page counts the last ten seconds. The battle loads behind both sides' pilots, is
-- flown against the region's computer guard and won; back from it the world map centres on the
-- region, its chest opens and the flag changes hands. The rival's second battle, which none of his
-- pilots joins, is settled without a fight and its result pops up on his client. After the week's
-- settlement the region's pay is collected and the standings place the squadron; the season ends,
-- and the next season's first visit of the map reviews the old one, once. Pictures of the pages
-- at 16:9, 4:3 and 21:9.
host.patch("Zarn::Level1", "HotfixCheck", function(self) end)

local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
local login = dofile(here .. "lib/guest_login.lua")
local teams = dofile(here .. "lib/teams_info.lua")
local pages = dofile(here .. "lib/pages.lua")
local battle = dofile(here .. "lib/battle_steps.lua")
local steps = dofile(here .. "lib/territory_steps.lua")
local hub = dofile(here .. "lib/teams_hub.lua")
local chest_summary = dofile(here .. "lib/chest_summary.lua")
local MapMgr = host.type("Zarn::MapMgr")
local TimeManager = host.type("Zarn::TimeManager")
local Territory = host.type("Zarn::TerritoryProfile")
local Season = host.type("Zarn::SeasonProfile")
local Language = host.type("Zarn::LanguageManager")
local Tweens = host.type("engine::Tweens")

local kFunds = 20000
local kWeek = 7 * 86400
-- Wednesday 15:00 at UTC+8: an hour into the west zone's declarations.
local kInWestWindow = 63 * 3600
-- Saturday 14:00 at UTC+8: the west zone's battle hour; the clock comes to it a little before.
local kWestBattle = 134 * 3600
local kBeforeBattle = 170
local function now() return TimeManager.InstAC():ServerTimestamp() end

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
local function refit_map()
    local interaction = MapMgr.Inst():Interaction()
    interaction:ReloadLimitScale()
    interaction:SetFocusLevel(1)
    wait_until(function() return not interaction:CameraTweenning() end, 3, "the map refitted")
end
local function leave_map()
    pages.tap("TerritoryMapPage/BackButton", "the map's way back")
    wait_until(pages.up("MainPage/Right/Btns/Btn_Social"), 10, "the hangar")
end

-- Every battle room is reached over a slow link that drops a share of the datagrams, as a
-- player's may be.
lossy_link{ delay = 0.15, jitter = 0.02, loss = 0.05 }
-- A client held back by a loaded machine sees the room's clock run ahead and goes over to its own
-- reckoning of the room's time; it logs that, and the battle goes on.
expect_error("Room 客户端时间和服务端时间相差巨大")
launch_game()
login()
seed_res("exp", 20000)
seed_wallet(200000, 0)
-- The pilots go by names of their own, as players' do.
server_call("ProfileLogic:ChangeAlias", "Mara Quill")
restart()
login.again()
server_call("TeamLogic:CreateTeam", "Dawn Wing", "24", 1, 0, "We fly at dawn.")
seed_res("moneyT", kFunds)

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
server_call_as(rival, "ProfileLogic:ChangeAlias", "Tomas Reyes")
server_call_as(rival, "TeamLogic:CreateTeam", "Dusk Wing", "38", 1, 0, "We fly at dusk.")
seed_res("moneyT", kFunds, rival)

steps.clock_to(kInWestWindow)
restart()
login.again()
assert(teams.my_title() == 30, "the founder commands his squadron")
local function funds() return host.type("ZarnGUI::PopPage_Team").OwnTeam().Money end
assert(funds() == kFunds, "the squadron has its funds: " .. tostring(funds()))

steps.enter_map()
local root = exists("/WorldMap") and "/WorldMap" or "/WorldMapOld"
-- The first region of the west zone that the squadron may declare on: a level 1 region.
local target = steps.declarable(1001, 1999)
assert(target ~= 0, "a region of the west zone takes the squadron's declaration")
print("the squadrons fight for region " .. target)

local bid = steps.declare(target, 0)
wait_until(function() return funds() == kFunds - bid end, 5, "the bid taken from the squadron's funds")
local panel = component(steps.Panel, "ZarnGUI::TerritoryInfoPage")
wait_until(function() return panel:DeclareVisible() and panel:Declarator() == "Dawn Wing" end, 3,
           "the panel naming the squadron as declarer")
local marker = root .. "/ATKParent/0:" .. target
wait_until(function() return exists(marker) and visible(marker) end, 3, "the airborne marker on the region")
shot("declared_16x9")

-- The war log's line of the declaration.
local region_name = host.type("Zarn::LocalizeUtils").GetTerritoryRegionName(target)
local function log_names(name)
    for _, label in ipairs(labels()) do
        if label.path:find("WarLogSubItem", 1, true) and label.text:find(name, 1, true) then return true end
    end
    return false
end
-- A moment on the map first, as a player takes: the declaration's tip speaks of the map, and
-- goes when the log comes over it.
wait(0.5)
pages.tap("TerritoryMapPage/Log", "the war log")
wait_until(pages.up("PopPage_WarLog/Frame/Panel/Body/Close"), 5, "the war log")
wait_until(function() return log_names(region_name) end, 5, "the declaration's line in the war log")
shot("declared_log_16x9")
pages.tap("PopPage_WarLog/Frame/Panel/Body/Close", "the war log's close button")
wait_until(function() return not visible("PopPage_WarLog/Frame") end, 3, "the war log closed")
leave_map()

-- The rival outbids from his own map while the player is in the hangar: its pop-ups tell him,
-- and the squadron's bid comes back.
local rival_bid = tonumber(peer:run(string.format([[
    local login = dofile(%q)
    local steps = dofile(%q)
    restart()
    login.again()
    steps.enter_map()
    local bid = steps.declare(%d, 1)
    return tostring(bid)
]], here .. "lib/guest_login.lua", here .. "lib/territory_steps.lua", target), 120))
assert(rival_bid > bid, string.format("the rival's bid %d is above the squadron's %d", rival_bid, bid))
wait_until(pages.up("PopPage_ReplaceDeclare/Frame/Panel/Body/Actions/Ok"), 20, "the outbid notice in the hangar")
assert(visible("MainPage") and not visible("TerritoryMapPage"), "the notice came up over the hangar")
shoot("outbid")
wait_until(function() return funds() == kFunds end, 5, "the outbid squadron's funds refunded")
pages.tap("PopPage_ReplaceDeclare/Frame/Panel/Body/Actions/Ok", "the notice's Ok")
wait_until(function() return not visible("PopPage_ReplaceDeclare/Frame") end, 5, "the notice closed")

-- Again, above the rival.
steps.enter_map()
local again = steps.declare(target, 2)
assert(again > rival_bid, string.format("the new bid %d is above the rival's %d", again, rival_bid))
wait_until(function() return funds() == kFunds - again end, 5, "the new bid taken from the funds")
wait_until(function() return panel:Declarator() == "Dawn Wing" end, 5, "the squadron declares again")
print(string.format("declared %d, outbid at %d, declared again at %d", bid, rival_bid, again))
leave_map()
-- The rival also declares on another region of the zone, whose battle none of his pilots will join.
local other = tonumber(peer:run(string.format([[
    local steps = dofile(%q)
    steps.enter_map()
    local other = steps.declarable(1001, 1999, %d)
    assert(other ~= 0, "another region of the west zone takes a declaration")
    steps.declare(other, 0)
    local pages = dofile(%q)
    pages.tap("TerritoryMapPage/BackButton", "the map's way back")
    return tostring(other)
]], here .. "lib/territory_steps.lua", target, here .. "lib/pages.lua"), 120))
print("the rival declares on region " .. other .. " as well")

-- The battle day, minutes before the west zone's battle hour: the squadron meets the region's
-- holder, and the hangar announces it.
steps.clock_to(kWestBattle - kBeforeBattle)
restart()
login.again()
wait_until(pages.up("Territory_NoticeTips/Frame/Panel/Body/Actions/Go"), 30, "the battle notice")
shot("notice_16x9")
pages.tap("Territory_NoticeTips/Frame/Panel/Body/Actions/Go", "the notice's way to the battle")
wait_until(function() return not visible("Territory_NoticeTips/Frame") end, 5, "the notice accepted")
wait_until(pages.up("TerritoryPage/Frame/Body/ToMap"), 10, "the squadron territory page")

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

-- The battle's row on the squadron territory page: the other side, the seats, and the join
-- button.
local Rows = "TerritoryPage/Frame/Body/List/Viewport/Content/"
local row_path, row
wait_until(function()
    local i = 0
    while exists(Rows .. "WarScrollItem_" .. i) do
        -- The row's view shows its item of the page's list.
        local view = component(Rows .. "WarScrollItem_" .. i, "Zarn::ItemModelView")
        local item = view and view:Item()
        if item ~= nil and visible(Rows .. "WarScrollItem_" .. i) and item:Territory() == region_name then
            row_path, row = Rows .. "WarScrollItem_" .. i .. "/", item
            return true
        end
        i = i + 1
    end
    return false
end, 20, "the battle's row on the squadron territory page")
print(string.format("the row: %s against %s at %s, seats %s", row:Territory(), row:LegionName(), row:LocalWarTime(),
                    row:MemberCnt()))
assert(row:IsOffense(), "the squadron attacks")
assert(row:MemberCnt() == "0/4", "no seat taken yet: " .. row:MemberCnt())
shoot("territory_page")
pages.tap(row_path .. "Join/CanJoin/JoinButton", "the row's join button")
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
wait_until(function() return row:InGroup() and row:JoinWar() == 2 end, 10, "the group joined")
wait_until(function() return row:MemberCnt() == "1/4" end, 5, "one seat taken")
local seats = text_of(row_path .. "MemberCnt")
assert(seats:find("1/4", 1, true) and seats ~= "1/4", "the seats' count says what it counts: " .. seats)
wait_until(pages.up(row_path .. "Join/Joined/LeaveButton"), 5, "the row's leave button")

-- The group's seats, from the player's avatar in the row.
pages.tap(row_path .. "IconList/ImageItem_0", "the player's seat in the row")
wait_until(pages.up("PopPage_TBGroupDetail/Frame/Panel/Body/Close"), 5, "the group's seats")
shoot("group_detail")
pages.tap("PopPage_TBGroupDetail/Frame/Panel/Body/Close", "the seats' close button")
wait_until(function() return not visible("PopPage_TBGroupDetail") end, 5, "the group's seats closed")

-- The last ten seconds: the squadron territory page counts them over the screen.
local counted = {}
-- One picture a shape, a few seconds apart, as the count goes on.
local count_shots = { [9] = shapes[1], [7] = shapes[2], [5] = shapes[3] }
local synced = false
while not exists("/Level3") and not battle.in_battle() do
    local left = row:GetLeftTime()
    -- The client reads the server's clock from its replies; the walk's frames may have run the
    -- server's on meanwhile, so a reply before the count sets the client's right.
    if left <= 25 and not synced then
        -- The count waits for the reply that sets the clock, however long a loaded machine takes
        -- to answer, so that no second is skipped by a late correction.
        -- A client slowed by a loaded machine runs its clock behind the server's between replies;
        -- when the reply shows the count already under way, the server's clock goes back to 25 s
        -- before the hour (nothing is due in those seconds) and the client's is set again.
        local clock = TimeManager.InstAC()
        for _ = 1, 3 do
            local before = clock:LastSyncServerTimestamp_MS()
            host.type("Zarn::SeasonProfile").GetTerritoryInfo()
            wait_until(function() return clock:LastSyncServerTimestamp_MS() ~= before end, 10, "the client's clock set")
            left = row:GetLeftTime()
            if left > 15 then break end
            print(string.format("the client's clock was %d s from the hour when set: the server's goes back", left))
            set_server_clock(left - 25)
        end
        synced = true
        assert(left > 10, "the clock was set before the count: " .. left .. " s left")
    end
    if exists("PopPage_TerritoryCountTime") and visible("PopPage_TerritoryCountTime") then
        local second = component("PopPage_TerritoryCountTime", "ZarnGUI::PopPage_TerritoryCountTime"):Time()
        if second >= 1 and second <= 10 and not counted[second] then
            counted[second] = true
            local shape = count_shots[second]
            if shape ~= nil then
                window_size(shape[1], shape[2])
                shot("countdown_" .. shape[3])
            elseif second == 3 then
                window_size(1280, 720)
            end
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
-- client's reading: the last second may already be the battle's start. A loaded machine may also
-- pass a second or two while the walk resizes the window for a picture.
local lowest = 10
for second = 1, 10 do
    if counted[second] then lowest = math.min(lowest, second) end
end
assert(#shown >= 7 and counted[10] and lowest <= 3, "the countdown ran from 10 to 1: " .. table.concat(shown, " "))
window_size(1280, 720)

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
local link = link_stats()
print(string.format("the lossy link: %d datagrams forwarded, %d dropped", link.forwarded, link.dropped))
assert(link.forwarded > 0 and link.dropped > 0,
       string.format("the battle flown over the lossy link: %d forwarded, %d dropped", link.forwarded, link.dropped))
wait(2)
local over = component("PopPage_GameOverTerritory", "ZarnGUI::PopPage_GameOverTerritory")
local Fight = host.type("Zarn::FightStatusDataMgr")
print(string.format("the battle: result %s, %s, %s, score %s", tostring(Fight.GameResult()), over:TerritoryName(),
                    over:TerritoryScoreText(), over:Score()))
shoot("result")
assert(Fight.GameResult() == 0, "the battle is won")
assert(over:TerritoryName():find(region_name, 1, true), "the result names the region: " .. over:TerritoryName())

-- Back from the battle the world map opens on the region: its chest opens, and the flag changes
-- hands.
tap("PopPage_GameOverTerritory/Frame/Panel/Body/MainButton")
wait_until(function() return not battle.in_battle() and steps.in_map() and visible("TerritoryMapPage") end, 60,
           "the world map after the battle")
if visible("PopPage_LevelUpPage") then
    dofile(here .. "lib/level_up.lua").close("level_up")
end
local Chest = "PopPage_ChestOpen"
wait_until(function()
    if not exists(Chest) or not pages.ready(Chest) then return false end
    local page = component(Chest, "ZarnGUI::PopPage_ChestOpen")
    return page:GotResponse() and #Tweens.Of(page.chestImage:GetTransform()) == 0
end, 20, "the battle's chest opening on the map")
shot("battle_chest_16x9")
pages.tap(Chest .. "/Skip/Button", "the chest's skip button")
wait_until(pages.up("PopPage_ChestBalance"), 10, "what the chest held")
chest_summary.close("battle_chest_content_16x9", "the chest's pages to close")
local flag = component(root .. "/UIParent/Ctry" .. target, "Zarn::MapMountPointUI")
wait_until(function() return flag:Animating() end, 10, "the change of hands on the region")
-- Pictured once the flags have swapped: the new holder's flag alone over the region.
wait_until(function() return not flag:Animating() end, 10, "the change of hands done")
shot("change_of_hands_16x9")
wait_until(function() return not flag:Animating() end, 10, "the change of hands played")
-- The map came in to the closest zoom over the region for it.
assert(MapMgr.Inst():Interaction().CurrentFocusLevel == 0, "the map centred on the region, zoomed in")
assert(flag.teamAvatar == "24", "the region flies the squadron's flag: " .. tostring(flag.teamAvatar))
wait_until(function()
    return steps.open_panel(target):Occupier() == "Dawn Wing"
end, 20, "the region held by the squadron")
shoot("captured", refit_map)
leave_map()

local told = peer:result(400)
print("the rival's quick result: " .. told)
assert(told:find("/", 1, true) and not told:find("^ /"), "the quick result names the region and the score: " .. told)
peer:close()

-- The week's settlement: the region pays its squadron, and the standings place it.
local issue = Territory.GetThisWeekIssueRwdTimestamp()
local ahead = issue + 600 - now()
if ahead < 0 then ahead = ahead + kWeek end
set_server_clock(ahead)
restart()
login.again()
hub.open()
pages.tap(hub.Tab .. "Side/Actions/Reward/Button", "the weekly pay button")
local reward = "PopPage_TerritoryReward/Frame/Panel/Body/"
local pay_row = reward .. "List/Viewport/Content/TerritoryRewardItem_0/"
wait_until(pages.up(pay_row .. "Action/Collect"), 10, "the region's pay")
local pays_region = false
for _, label in ipairs(labels()) do
    if label.path:find("TerritoryRewardItem_0/", 1, true) and label.text == region_name then pays_region = true end
end
assert(pays_region, "the pay is the region's")
shoot("weekly_pay")
local gold = host.type("Zarn::UserProfile").Inst():Gold()
pages.tap(pay_row .. "Action/Collect", "the region's collect button")
wait_until(pages.up(pay_row .. "Action/Stamp"), 10, "the collected stamp")
assert(host.type("Zarn::UserProfile").Inst():Gold() > gold, "the region's gold came in")
pages.tap(reward .. "Actions/ToMap", "the way to the map")
wait_until(steps.in_map, 10, "the world map")
steps.close_review()
local rank = "PopPage_TerritoryRank/Frame/Panel/Body/"
pages.tap("TerritoryMapPage/RankButton", "the standings")
local current = rank .. "SubPage/TerritoryRank_Current/"
wait_until(pages.up(current .. "List"), 10, "this season's standings")
local tab = component(rank .. "SubPage/TerritoryRank_Current", "ZarnGUI::TerritoryRank_Current")
wait_until(function() return tab:MyRank() ~= Language.GetValue("NotListed") end, 10,
           "the squadron placed: " .. tab:MyRank())
assert(tab:MyTerritoryPoint() > 0, "with its score")
shoot("standings")
pages.tap(rank .. "Close", "the standings' close button")
wait_until(function() return not visible("PopPage_TerritoryRank") end, 5, "the standings closed")

-- The season ends: the next login opens the new one, and the map reviews the old one once.
local left = Season.Own():TerritorySeasonEndAt() - now()
assert(left > 0, "the season runs")
set_server_clock(left + 3600)
login.keep_start_up = true
restart()
login.again()
steps.close_start_up()
wait_until(pages.up("TipPage_EmpireOpen/Frame/Panel/Body/Actions/Go"), 20, "the new season's opening")
shoot("season_open")
pages.tap("TipPage_EmpireOpen/Frame/Panel/Body/Actions/Go", "the opening's way to the map")
wait_until(pages.up("TipPage_EmpireReview/Frame/Panel/Body/Close"), 20, "last season's review")
local review = component("TipPage_EmpireReview", "ZarnGUI::TipPage_EmpireReview")
assert(review:RankStr() ~= "" and review:HasReward(), "the review places the squadron and shows its reward")
shoot("season_review")
pages.tap("TipPage_EmpireReview/Frame/Panel/Body/Close", "the review's close button")
wait_until(function() return not visible("TipPage_EmpireReview") end, 5, "the review closed")
leave_map()
steps.enter_map()
wait(1)
assert(not visible("TipPage_EmpireReview"), "the review opens once a season")
leave_map()
