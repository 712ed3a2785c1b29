-- A squadron's territory pages as its commander goes through them. His squadron is founded and
-- handed three regions; the server's clock moves past the week's pay. From the squadron hub he
-- opens the squadron territory page (its holdings and the score bubble) and the weekly pay, where
-- he collects one region's pay; from the territory page he goes to the map, opens his regions'
-- panel and the standings, both tabs. The clock then runs to the season's end: the next login
-- brings the new season's opening, whose button leads to the map, where last season's review
-- comes up once. Pictures of every page at 16:9, 4:3 and 21:9, in English and in Chinese.
host.patch("Zarn::Level1", "HotfixCheck", function(self) end)

local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
local login = dofile(here .. "lib/guest_login.lua")
local pages = dofile(here .. "lib/pages.lua")
local hub = dofile(here .. "lib/teams_hub.lua")
local steps = dofile(here .. "lib/territory_steps.lua")
local MapMgr = host.type("Zarn::MapMgr")
local Territory = host.type("Zarn::TerritoryProfile")
local Season = host.type("Zarn::SeasonProfile")
local TimeManager = host.type("Zarn::TimeManager")
local City = host.type("ZarnGUI::TerritoryCityPage")
local Language = host.type("Zarn::LanguageManager")

local kWeek = 7 * 86400
local kFunds = 5000
local function now() return TimeManager.InstAC():ServerTimestamp() end
-- The walk plays in the language its environment names; its pictures say which.
local take = shot
local function shot(name) return take(name .. (Language.IsChineseSimplified() and "_zh" or "_en")) end

launch_game()
login()
seed_res("exp", 20000)
seed_wallet(200000, 0)
restart()
login.again()
server_call("TeamLogic:CreateTeam", "Tide Wing", "73", 1, 0, "We hold the coast.")
seed_res("moneyT", kFunds)

-- Three regions: two of the west zone, of levels 1 and 2, and one of the middle zone.
local held, wanted = {}, { { 1001, 1399, 1 }, { 1001, 1399, 2 }, { 2001, 2399, 1 } }
for _, want in ipairs(wanted) do
    for id = want[1], want[2] do
        if City.GetTerritoryLevel(id) == want[3] and held[id] == nil then
            held[id] = seed_region(id)
            break
        end
    end
end
local count = 0
for _ in pairs(held) do count = count + 1 end
assert(count == 3, "three regions for the squadron, not " .. count)

-- Past the week's pay, which the squadron, founded before it, may collect.
local issue = Territory.GetThisWeekIssueRwdTimestamp()
local ahead = issue + 600 - now()
if ahead < 0 then ahead = ahead + kWeek end
set_server_clock(ahead)
restart()
login.again()

-- How many items a bound list shows: its views are named after the template and their place.
local function shown(content, template)
    local count = 0
    while visible(content .. "/" .. template .. "_" .. count) do count = count + 1 end
    return count
end

local function shots(name, refit)
    shot(name .. "_16x9")
    for _, size in ipairs({ { 1024, 768, "4x3" }, { 1680, 720, "21x9" } }) do
        window_size(size[1], size[2])
        wait(0.3)
        if refit then refit() end
        shot(name .. "_" .. size[3])
    end
    window_size(1920, 1080)
    wait(0.3)
    if refit then refit() end
end

-- The squadron hub, and its way to the squadron territory page.
hub.open()
wait_until(function() return text_of(hub.Tab .. "Side/Territory/State") ~= "" end, 5, "the war week's state")
shots("hub")
pages.tap(hub.Tab .. "Side/Territory", "the territory battles button")
wait_until(pages.up("TerritoryPage/Frame/Body/ToMap"), 10, "the squadron territory page")
local page = component("TerritoryPage", "ZarnGUI::TerritoryPage")
assert(page:TotalCnt() == 3, "the page counts the squadron's three regions: " .. page:TotalCnt())
assert(page:Lev1Cnt() == 2 and page:Lev2Cnt() == 1, "two of level 1 and one of level 2")
assert(page:LegionMoney() == kFunds, "and the squadron's funds: " .. page:LegionMoney())
assert(page:NoBattle() and page:ArrangeCnt() == 0, "no battle is arranged this week")
assert(page:WestTm() ~= "" and page:EastTm() ~= "", "the zones' battle hours are written")
shots("territory_page")
pages.tap("TerritoryPage/Frame/Body/Holdings/Score", "the territory score")
wait_until(pages.up("TerritoryPointBubble/Body"), 5, "the score bubble")
local bubble = component("TerritoryPointBubble", "ZarnGUI::TerritoryPointBubble")
assert(bubble:TerritoryI() ~= "(0)", "the level 1 regions score: " .. bubble:TerritoryI())
assert(bubble:CenterTerritory() == "(0)", "no capital scores nothing")
shot("score_bubble_16x9")
local away = drawn("TerritoryPage/Frame/Body/Hours/Caption")
swipe({ x = (away.left + away.right) / 2, y = (away.bottom + away.top) / 2 },
      { x = (away.left + away.right) / 2, y = (away.bottom + away.top) / 2 }, 0.05)
wait_until(function() return not visible("TerritoryPointBubble/Body") end, 5, "the bubble closed")

-- Back to the hub and its weekly pay.
pages.tap("TerritoryPage/Frame/TopBar/Back", "the way back")
wait_until(pages.up(hub.Tab .. "Side/Actions/Reward/Button"), 10, "the squadron hub again")
assert(component(hub.Tab:sub(1, -2), "ZarnGUI::Social_Team"):HasTerritoryReward(), "the hub marks the pay that waits")
pages.tap(hub.Tab .. "Side/Actions/Reward/Button", "the weekly pay button")
local reward = "PopPage_TerritoryReward/Frame/Panel/Body/"
wait_until(pages.up(reward .. "List"), 10, "the weekly pay")
local payPage = component("PopPage_TerritoryReward", "ZarnGUI::PopPage_TerritoryReward")
local rows = reward .. "List/Viewport/Content"
assert(payPage:HasRwd() and shown(rows, "TerritoryRewardItem") == 3, "a row for each held region: " .. shown(rows, "TerritoryRewardItem"))
local Lev = host.type("Zarn::LocalizeUtils").GetTerritoryRegionLev
assert(text_of(rows .. "/TerritoryRewardItem_0/Level"):find(Lev(2), 1, true), "the level 2 region comes first")
local row = rows .. "/TerritoryRewardItem_0/Action/"
assert(not visible(row .. "Stamp"), "its pay waits")
shots("weekly_pay")
local gold = host.type("Zarn::UserProfile").Inst():Gold()
pages.tap(row .. "Collect", "the first region's collect button")
wait_until(pages.up(row .. "Stamp"), 10, "the collected stamp")
assert(host.type("Zarn::UserProfile").Inst():Gold() > gold, "the region's gold came in")
assert(not visible(row .. "Collect"), "a collected pay is not offered again")
shot("weekly_pay_collected_16x9")

-- From the pay page to the map, as a player goes.
pages.tap(reward .. "Actions/ToMap", "the way to the map")
wait_until(function() return MapMgr.Exist() and MapMgr.Inst():InMapScene() end, 10, "the world map")
-- The hangar made the map hidden at its start; entering it shows the map's camera again.
assert(visible("/MapCamera"), "the map's camera is on")
-- A squadron member's first visit of a later season brings the review of the season before,
-- where his new squadron did not place.
if Season.Own():TerritorySeasonId() > 1 then
    wait_until(pages.up("TipPage_EmpireReview/Frame/Panel/Body/Close"), 20, "last season's review")
    local unplaced = component("TipPage_EmpireReview", "ZarnGUI::TipPage_EmpireReview")
    assert(not unplaced:HasReward() and not unplaced:IsChampion(), "an unplaced squadron earns nothing")
    shot("season_review_unplaced_16x9")
    pages.tap("TipPage_EmpireReview/Frame/Panel/Body/Close", "the review's close button")
    wait_until(function() return not visible("TipPage_EmpireReview") end, 5, "the review closed")
end
wait_until(pages.up("TerritoryMapPage/CityButton"), 10, "the map page")
local function refit_map()
    local interaction = MapMgr.Inst():Interaction()
    interaction:ReloadLimitScale()
    interaction:SetFocusLevel(2)
    wait_until(function() return not interaction:CameraTweenning() end, 3, "the map refitted")
end
pages.tap("TerritoryMapPage/CityButton", "the squadron's regions")
wait_until(pages.up("TerritoryMapPage/CityPanel/Cities/List"), 5, "the regions' panel")
local cities = component("TerritoryMapPage/CityPanel/Cities", "ZarnGUI::TerritoryCityPage")
local panelList = "TerritoryMapPage/CityPanel/Cities/List/Viewport/Content/"
wait_until(function() return shown(panelList .. "WestList", "TerritoryCityItem") > 0 end, 5, "the panel's regions")
assert(cities:HasCity() and shown(panelList .. "WestList", "TerritoryCityItem") == 2 and shown(panelList .. "MidList", "TerritoryCityItem") == 1,
       "two regions in the west, one in the middle: " .. shown(panelList .. "WestList", "TerritoryCityItem") .. ", " ..
       shown(panelList .. "MidList", "TerritoryCityItem") .. ", " .. cities:Title())
assert(cities:Title():find("3", 1, true), "the title counts three: " .. cities:Title())
shots("region_panel", refit_map)
-- A region's weekly pay, tapped, says what each reward is, its squadron funds too.
pages.tap(panelList .. "WestList/TerritoryCityItem_0/Output/TerritoryOutputItem_1", "the region's squadron funds")
wait_until(function() return visible("OARewardBubble/Body") end, 5, "the funds' bubble")
wait_until(pages.settled, 5, "the bubble at rest")
local said = text_of("OARewardBubble/Body/Title") .. " " .. text_of("OARewardBubble/Body/Tip")
assert(said:find(Language.GetValue("LegionCash"), 1, true), "the bubble names the squadron funds: " .. said)
shot("region_funds_bubble_16x9")
tap("OARewardBubble/Body")
wait_until(function() return not visible("OARewardBubble/Body") end, 5, "the bubble gone at the next tap")
pages.tap("TerritoryMapPage/CityPanel/Block", "beside the panel")
wait_until(function() return not visible("TerritoryMapPage/CityPanel") end, 5, "the panel put away")

-- The standings: this season, with the squadron placed, and the season before.
local rank = "PopPage_TerritoryRank/Frame/Panel/Body/"
pages.tap("TerritoryMapPage/RankButton", "the standings")
local current = rank .. "SubPage/TerritoryRank_Current/"
wait_until(function()
    return exists(current .. "List/Viewport/Content") and shown(current .. "List/Viewport/Content", "TerritoryRankItem") > 0
end, 10, "this season's standings")
local tab = component(rank .. "SubPage/TerritoryRank_Current", "ZarnGUI::TerritoryRank_Current")
assert(tab:MyRank() ~= Language.GetValue("NotListed"), "the squadron is placed: " .. tab:MyRank())
assert(tab:MyTerritoryPoint() > 0, "with its score")
wait_until(pages.up(current .. "List"), 5, "the list")
shots("standings_current")
pages.tap(rank .. "Tabs/Tab_History", "the last season's tab")
wait_until(pages.up(rank .. "SubPage/TerritoryRank_History/List"), 5, "last season's standings")
shot("standings_history_first_16x9")
pages.tap(rank .. "Close", "the standings' close button")
wait_until(function() return not visible("PopPage_TerritoryRank") end, 5, "the standings closed")

-- The region's pay brought squadron funds as well as gold: the map and the territory page the
-- way back leads to count the same funds.
local mapFunds = component("TerritoryMapPage", "ZarnGUI::TerritoryMapPage"):OwnCashStr()
pages.tap("TerritoryMapPage/BackButton", "the map's way back")
wait_until(pages.up("TerritoryPage/Frame/Body/ToMap"), 10, "the squadron territory page again")
local funds = component("TerritoryPage", "ZarnGUI::TerritoryPage"):LegionMoney()
assert(funds > kFunds, "the collected pay's funds came in: " .. funds)
assert(mapFunds:find(host.type("Zarn::NumberText").Count(funds), 1, true),
       "the map counted the same funds: " .. mapFunds .. " against " .. funds)
shot("territory_page_paid_16x9")

-- The season ends: the next login opens the new season, and the map reviews the old one.
local left = Season.Own():TerritorySeasonEndAt() - now()
assert(left > 0, "the season runs")
set_server_clock(left + 3600)
login.keep_start_up = true
restart()
login.again()
-- The start-up pages come in their order: the first-purchase offer before the season's opening.
steps.close_start_up()
wait_until(pages.up("TipPage_EmpireOpen/Frame/Panel/Body/Actions/Go"), 20, "the new season's opening")
local opening = component("TipPage_EmpireOpen", "ZarnGUI::TipPage_EmpireOpen")
assert(opening:Title():find(tostring(Season.Own():TerritorySeasonId()), 1, true), "it names the new season")
shots("season_open")
pages.tap("TipPage_EmpireOpen/Frame/Panel/Body/Actions/Go", "the opening's way to the map")
wait_until(pages.up("TipPage_EmpireReview/Frame/Panel/Body/Close"), 20, "last season's review")
local review = component("TipPage_EmpireReview", "ZarnGUI::TipPage_EmpireReview")
assert(review:RankStr() ~= "" and review:HasReward(), "the review places the squadron and shows its reward")
shots("season_review", refit_map)
pages.tap("TipPage_EmpireReview/Frame/Panel/Body/Close", "the review's close button")
wait_until(function() return not visible("TipPage_EmpireReview") end, 5, "the review closed")

-- Last season's standings now hold the squadron, and the standings hail it once as the defending
-- champion.
pages.tap("TerritoryMapPage/RankButton", "the standings")
wait_until(pages.up("PopPage_DefendingChampion/Frame/Panel/Body/Close"), 10, "the defending champion")
shot("defending_champion_16x9")
pages.tap("PopPage_DefendingChampion/Frame/Panel/Body/Close", "the champion's close button")
wait_until(function() return not visible("PopPage_DefendingChampion") end, 5, "the champion closed")
pages.tap(rank .. "Tabs/Tab_History", "the last season's tab")
local historyList = rank .. "SubPage/TerritoryRank_History/List/Viewport/Content"
wait_until(function() return exists(historyList) and shown(historyList, "TerritoryRankItem") > 0 end, 10, "last season's standings")
-- The tab fades in over the one it replaces: the picture waits for it to stand.
wait_until(pages.up(rank .. "SubPage/TerritoryRank_History/List"), 5, "last season's tab at rest")
shots("standings_history")
pages.tap(rank .. "Close", "the standings' close button")

-- The review comes once a season: the next visit of the map, from the squadron hub, shows none.
pages.tap("TerritoryMapPage/BackButton", "the map's way back")
wait_until(pages.up("MainPage/Right/Btns/Btn_Social"), 10, "the hangar")
hub.open()
pages.tap(hub.Tab .. "Side/Territory", "the territory battles button")
wait_until(pages.up("TerritoryPage/Frame/Body/ToMap"), 10, "the squadron territory page")
pages.tap("TerritoryPage/Frame/Body/ToMap", "the way to the map")
wait_until(pages.up("TerritoryMapPage/RankButton"), 10, "the map page")
wait(1)
assert(not visible("TipPage_EmpireReview"), "no second review")
