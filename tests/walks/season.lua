-- The season pass of a pilot in the first week of a season: the activity centre's tab leads to it;
-- the first level's free reward pulses, is claimed, shows as received, and still does after a new
-- login; a bought level costs its diamonds, the level marker runs on and the next free reward
-- pulses; once the levels open today are bought, the lock board's bubble counts down to the next
-- day. With the privilege granted by the server's owner, a privileged reward is claimed; when the
-- clock rolls the medal season over, the season-end page comes once and Receive opens its chest.
-- Each page is pictured in the three window shapes, in English and in Chinese.
local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
local login = dofile(here .. "lib/guest_login.lua")
local pages = dofile(here .. "lib/pages.lua")
local shapes = dofile(here .. "lib/shapes.lua")
local chest_summary = dofile(here .. "lib/chest_summary.lua")
dofile(here .. "lib/page_check.lua").allow("TipsParent/TipsTemplate/Label", ".+", "a tip over the page it answers")
dofile(here .. "lib/page_check.lua").allow(".+", "TipsParent/TipsTemplate/Label", "a tip over the page it answers")
local User = host.type("Zarn::UserProfile")
local TimeManager = host.type("Zarn::TimeManager")
local PM = host.type("ZarnGUI::PageMgr")
local Language = host.type("Zarn::LanguageManager")

local Page = "SeasonManualPage"
local Track = Page .. "/Frame/Body/Lower/Fill/TrackArea/Track/Viewport/Content/"
local function item(level) return Track .. "SeasonManualRewardItem_" .. (level - 1) end
local function manual() return component(Page, "ZarnGUI::SeasonManualPage") end
local function reward(level) return manual():RewardAt(level) end
local function buy_page() return component("PopPage_BuySMLevel", "ZarnGUI::PopPage_BuySMLevel") end
-- Buy level is the amber main action, or a plain button while a reward waits to be claimed.
local function buy_button()
    local name = manual():ClaimWaiting() and "BuyLater" or "Buy"
    assert(visible(Page .. "/Frame/Body/Level/" .. name), "Buy level stands as " .. name)
    return Page .. "/Frame/Body/Level/" .. name
end

-- The season calendar of the server: six-week seasons from a Monday, 00:00 in UTC+8.
local season_pass = dofile(here .. "lib/season_pass.lua")
local kDay = 86400
local function server_now() return math.floor(TimeManager.InstAC():ServerTimestamp()) end

-- A reward pulses while its scale swings: two looks a moment apart differ.
-- The glow breathes to and fro: two looks a turn apart may catch it alike, so it takes three.
local function pulses(level)
    local first = reward(level):CommonScale().x
    for _ = 1, 3 do
        wait(0.15)
        if math.abs(reward(level):CommonScale().x - first) > 0.01 then return true end
    end
    return false
end

local function open_from_the_centre()
    return season_pass.open_tab(false)
end

local function open_page(photo)
    local tab = open_from_the_centre()
    if photo then shapes.shots(photo) end
    pages.tap(tab .. "/Body/Go", "Go")
    wait_until(pages.up(Page), 10, "the season pass")
    wait_until(function() return manual():RewardCount() > 0 end, 5, "the track")
    wait(1.5)
end

launch_game()
login()
-- A pilot of a level that opens the season pass, with diamonds for levels, on the second day of
-- the next season.
seed_res("exp", 300000)
seed_wallet(0, 1000)
local now = server_now()
set_server_clock(season_pass.picture_day(now) - now)
restart()
login.again()
wait_until(function() return visible("MainPage") end, 40, "the hangar")

-- ## The activity centre's Go opens the season pass, whose first free reward pulses
open_page("activity_tab")
local season = manual():SeasonId()
assert(season > 0, "a season runs")
assert(reward(1):CommonState() == 1, "level 1's free reward waits to be claimed")
assert(pulses(1), "and pulses")
assert(reward(1):RareState() == 0, "without privileges the privileged track is locked")
shapes.shots("manual")

-- ## Claimed, marked received, still so after a new login
local gold = User.Inst():Gold()
pages.tap(item(1) .. "/Common", "level 1's free reward")
wait_until(function() return reward(1):CommonState() == 2 end, 10, "the reward marked received")
if visible("PopPage_ChestBalance") then chest_summary.close("claim_summary") end
wait_until(function() return User.Inst():Gold() > gold end, 10, "the gold paid")
wait_until(function() return not pulses(1) end, 5, "the pulse stops with nothing to claim")
shot("claimed")
restart()
login.again()
wait_until(function() return visible("MainPage") end, 40, "the hangar after a new login")
open_page(nil)
assert(reward(1):CommonState() == 2, "still received after a new login")
assert(visible(item(1) .. "/Common/Received"), "and the tile says so")

-- ## A bought level: diamonds drop, the marker runs, the next reward pulses
assert(manual():CanPurchaseLevel(), "a level can be bought today")
local diamonds = User.Inst():Diamond()
local marker = manual():CurLevelPos().x
assert(not manual():ClaimWaiting(), "with nothing to claim Buy level is the main action")
pages.tap(buy_button(), "buy a level")
wait_until(pages.up("PopPage_BuySMLevel"), 5, "the level purchase")
assert(buy_page():NextLevel() == 2 and buy_page():MoneyEnough(), "it offers level 2 for the diamonds held")
shapes.shots("buy_level")
pages.tap("PopPage_BuySMLevel/Frame/Panel/Body/Actions/Confirm", "confirm")
wait_until(function() return not visible("PopPage_BuySMLevel") end, 10, "the purchase done")
wait_until(function() return manual():CurLevelPos().x ~= marker end, 5, "the marker on its way")
local midway = manual():CurLevelPos().x
assert(midway < marker + 230, "the marker moves, it does not jump")
wait_until(function() return manual():CurLevel() == 2 and manual():CurLevelPos().x == marker + 230 end, 5,
           "the marker at level 2")
assert(User.Inst():Diamond() == diamonds - buy_page():CostVal(), "the level cost its diamonds")
wait_until(function() return reward(2):CommonState() == 1 end, 5, "level 2's reward claimable")
assert(pulses(2), "level 2's free reward pulses")
assert(manual():ClaimWaiting() and buy_button():find("BuyLater"), "the claim leads and Buy level steps back")
shot("bought")

-- ## At the day's limit the lock board's bubble counts down
local bought = 1
while manual():CanPurchaseLevel() and bought < 10 do
    pages.tap(buy_button(), "buy another level")
    wait_until(pages.up("PopPage_BuySMLevel"), 5, "the level purchase")
    pages.tap("PopPage_BuySMLevel/Frame/Panel/Body/Actions/Confirm", "confirm")
    wait_until(function() return not visible("PopPage_BuySMLevel") end, 10, "the purchase done")
    wait_until(function() return manual():CurLevel() == bought + 2 end, 10, "the bought level shown")
    bought = bought + 1
    wait(1.5)
end
assert(not manual():CanPurchaseLevel() and manual():ShowUnlockBubble(), "the day's levels are all open")
local bubble = component(Page .. "/Frame/Body/Level/Bubble", "ZarnGUI::SeasonManualLevelLockContext")
assert(bubble:Visible(), "the lock board's bubble shows")
-- It counts down to the player's next day, when the next level opens.
local Formatter = host.type("Zarn::TimeFormatter")
local function till_tomorrow() return Formatter.FormatTime(TimeManager.InstAC():SecondsToTomorrow(), 0) end
wait_until(function() return bubble:LeftTime() ~= "" and bubble:LeftTime() == till_tomorrow() end, 3,
           "the countdown to the next day")
assert(bubble:Tip():find(tostring(manual():CurLevel() + 1)), "the bubble names the next level")
-- The server refuses a level beyond the day's too.
expect_fail(function() server_call("SznManLogic:PurchaseLevel") end, "not open before a later day")
shapes.shots("day_limit")

-- ## The same pages in Chinese
Language.Inst():SetLanguage("ChineseSimplified")
component("PageCaches", "ZarnGUI::PageCaches"):Unload()
PM.ShowBasePage(Page, nil)
wait_until(pages.up(Page), 10, "the season pass in Chinese")
wait(1.5)
shapes.shots("zh_manual")
PM.ShowPopPage("PopPage_BuySMLevel", nil)
wait_until(pages.up("PopPage_BuySMLevel"), 5, "the level purchase in Chinese")
shapes.shots("zh_buy_level")
PM.Hide("PopPage_BuySMLevel", false, true)
pages.tap(Page .. "/Frame/TopBar/Back", "back")
wait_until(function() return not visible(Page) end, 5, "the season pass closed")
local tab = open_from_the_centre()
shapes.shots("zh_activity_tab")
PM.ShowPopPage("PopPage_SeasonManualOpen", nil)
wait_until(pages.up("PopPage_SeasonManualOpen"), 5, "the opening pop-up in Chinese")
shapes.shots("zh_open")

PM.Hide("PopPage_SeasonManualOpen", false, true)
wait_until(function() return not visible("PopPage_SeasonManualOpen") end, 5, "the opening pop-up closed")

-- ## With the privilege granted by the server's owner, the privileged rewards open
-- The walk receives the season-end page below itself.
login.keep_season_chest = true
seed_res("seasonMedal", 640)
grant_season_privilege()
restart()
login.again()
wait_until(function() return visible("MainPage") end, 40, "the hangar with the privilege")
open_page(nil)
assert(reward(2):RareState() == 1, "level 2's privileged reward waits to be claimed")
local held = User.Inst():Diamond()
pages.tap(item(2) .. "/Rare", "level 2's privileged reward")
wait_until(function() return reward(2):RareState() == 2 end, 10, "the privileged reward received")
if visible("PopPage_ChestBalance") then chest_summary.close("zh_privilege_claim_summary") end
assert(visible(item(2) .. "/Rare/Received"), "the tile says the privileged reward is received")
shapes.shots("zh_privilege_claimed")
expect_fail(function() server_call("SznManLogic:ReceiveSznManLevReward", 2, 1) end, "received")
assert(User.Inst():Diamond() >= held, "nothing was taken for it")
pages.tap(Page .. "/Frame/TopBar/Back", "back")
wait_until(function() return not visible(Page) end, 5, "the season pass closed")

-- ## The clock rolls the medal season over: the season-end page comes once, Receive opens its chest
-- The medal season ends on the 1st and the 16th at midnight in the server's zone, UTC.
local function medal_season_end(t)
    local d = os.date("!*t", math.floor(t))
    local y, m, day = d.year, d.month, 16
    if d.day >= 16 then y, m, day = (d.month == 12) and d.year + 1 or d.year, d.month % 12 + 1, 1 end
    local yy = m <= 2 and y - 1 or y
    local era = math.floor(yy / 400)
    local yoe = yy - era * 400
    local doy = math.floor((153 * ((m + 9) % 12) + 2) / 5) + day - 1
    return (era * 146097 + yoe * 365 + math.floor(yoe / 4) - math.floor(yoe / 100) + doy - 719468) * kDay
end
set_server_clock(medal_season_end(server_now()) + 3600 - server_now())
restart()
login.again()
local SeasonChest = "PopPage_SeasonChest"
wait_until(pages.up(SeasonChest), 15, "the season-end page")
assert(not exists(SeasonChest .. "/Frame/Panel/Body/Close"), "it has no close button")
shapes.shots("zh_season_end")
local gold_before = User.Inst():Gold()
pages.tap(SeasonChest .. "/Frame/Panel/Body/Actions/Receive", "Receive")
dofile(here .. "lib/chest_open.lua")("zh_season_chest")
assert(not visible(SeasonChest), "the season-end page has left")
assert(User.Inst():Gold() > gold_before, "the season chest paid")
expect_fail(function() server_call("TeamLogic:ReceiveTeamSeasonChest") end, "no chest to receive")
restart()
login.again()
wait(3)
assert(not visible(SeasonChest), "the season-end page comes once")
