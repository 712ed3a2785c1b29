-- The end of a medal season and the season pass's pop-ups. A pilot with medals this season sees,
-- at his first login after the season turned, the season-end page once: it has no close button,
-- and Receive opens the season chest, which the server pays once. With the season pass's
-- privilege granted by the server's owner and a score past the last level, in the pass's last
-- days its treasure is open: its content, its announcement, the privilege's advantages, the help,
-- the league's ranks and the featured planes are pictured in the three shapes, in the language
-- the walk plays in.
local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
local login = dofile(here .. "lib/guest_login.lua")
local pages = dofile(here .. "lib/pages.lua")
local shapes = dofile(here .. "lib/shapes.lua")
local chest_open = dofile(here .. "lib/chest_open.lua")
local season_pass = dofile(here .. "lib/season_pass.lua")
local PageMgr = host.type("ZarnGUI::PageMgr")
local TimeManager = host.type("Zarn::TimeManager")
local Profiles = host.type("Zarn::ProfileMgr")
local Language = host.type("Zarn::LanguageManager")
-- The language is chosen at the game's first start.
local function lang() return Language.IsChineseSimplified() and "_zh" or "_en" end

local function pictures(name) shapes.shots("season_end_" .. name .. lang()) end
local function now() return TimeManager.InstAC():ServerTimestamp() end

-- Days since 1970-01-01 of a calendar date.
local function days_from_civil(y, m, d)
    y = m <= 2 and y - 1 or y
    local era = math.floor(y / 400)
    local yoe = y - era * 400
    local doy = math.floor((153 * ((m + 9) % 12) + 2) / 5) + d - 1
    return era * 146097 + yoe * 365 + math.floor(yoe / 4) - math.floor(yoe / 100) + doy - 719468
end

-- The medal season ends on the 1st and the 16th at midnight in the server's zone.
local function medal_season_end(t)
    -- The shipped settings ("appCfg") keep the server on UTC.
    local zone = 0
    local d = os.date("!*t", math.floor(t + zone))
    local y, m, day = d.year, d.month, 16
    if d.day >= 16 then
        y, m, day = (d.month == 12) and d.year + 1 or d.year, d.month % 12 + 1, 1
    end
    return days_from_civil(y, m, day) * 86400 - zone
end

-- The start-up pages that come after the season-end page, closed as a player does.
local kStartUp = { "TipPage_EmpireOpen", "PopPage_PilotAcademy", "PopPage_SeasonManualOpen", "PopPage_ReunionAirBattle",
                   "PopPage_ReturnActivity", "PopPage_EquipGift" }
local kStartUpClose = { PopPage_PilotAcademy = "PopPage_PilotAcademy/TitleInfoBg/CloseBtn" }
local function close_rest()
    for _, page in ipairs(kStartUp) do
        wait(1)
        if visible(page) then
            pages.tap(kStartUpClose[page] or (page .. "/Frame/Panel/Body/Close"), "the close button of " .. page)
            wait_until(function() return not visible(page) end, 5, page .. " closed")
        end
    end
end

local SeasonChest = "PopPage_SeasonChest"
local Receive = SeasonChest .. "/Frame/Panel/Body/Actions/Receive"

-- The season-end page, received: the chest opens and pays.
local function receive_season_chest(photo)
    wait_until(pages.up(SeasonChest), 15, "the season-end page")
    assert(not exists(SeasonChest .. "/Frame/Panel/Body/Close"), "the season-end page has no close button")
    if photo then
        pictures(photo)
        -- Every rank of the league, over the page, which stays until its chest is received.
        pages.tap(SeasonChest .. "/Frame/Panel/Body/Actions/Ranks", "All ranks")
        wait_until(pages.up("PopPage_LeagueBpIntroPage"), 10, "the league's ranks")
        pictures("league_ranks")
        pages.tap("PopPage_LeagueBpIntroPage/Frame/Panel/Body/Close", "the ranks' close button")
        wait_until(function() return not visible("PopPage_LeagueBpIntroPage") end, 5, "the ranks closed")
        assert(visible(SeasonChest), "the season-end page stays")
    end
    local gold = host.type("Zarn::UserProfile").Inst():Gold()
    pages.tap(Receive, "Receive")
    chest_open("season_end_chest" .. lang())
    assert(not visible(SeasonChest), "the season-end page has left")
    close_rest()
    assert(host.type("Zarn::UserProfile").Inst():Gold() > gold, "the chest paid gold")
end

launch_game()
login()
-- The walk receives the season-end page itself.
login.keep_season_chest = true
-- 640 medals this medal season.
seed_res("seasonMedal", 640)

-- ## The medal season turns: the season-end page comes once.
set_server_clock(medal_season_end(now()) + 3600 - now())
restart()
login.again()
receive_season_chest("page")
expect_fail(function() server_call("TeamLogic:ReceiveTeamSeasonChest") end, "no chest to receive")
restart()
login.again()
wait(3)
assert(not visible(SeasonChest), "the season-end page does not come again")

-- ## The season pass's last days with the privilege and the whole track: the treasure is open.
-- The pass's seasons run six weeks from 2026-01-04 16:00 UTC; its last days still to come.
local close = season_pass.next_start(now())
if close - 2 * 86400 <= now() + 3600 then close = close + season_pass.kLength end
local target = close - 2 * 86400
-- A move that turns the medal season again brings its chest again.
local turns = medal_season_end(now()) <= target
set_server_clock(target - now())
-- The server's owner grants the privilege, and battles have raised the score past the last level.
grant_season_privilege()
seed_res("seasonScore", 999999)
restart()
login.again()
if turns then receive_season_chest(nil) end

local function show(name)
    PageMgr.ShowTipPage(name, nil)
    wait_until(pages.up(name), 10, name)
end
local function close_page(name)
    pages.tap(name .. "/Frame/Panel/Body/Close", "the close button of " .. name)
    wait_until(function() return not visible(name) end, 5, name .. " closed")
end

show("TipPage_TreasureOpen")
local season = component("TipPage_TreasureOpen", "ZarnGUI::TipPage_TreasureOpen"):SeasonId()
assert(season > 0, "the announcement names the pilot's season")
assert(Profiles.PageRecordProfile():SeasonManualTreasureOpenId() == season, "the announcement is recorded as seen")
pictures("treasure_open")
close_page("TipPage_TreasureOpen")

show("PopPage_SMBoxContent")
local box = component("PopPage_SMBoxContent", "ZarnGUI::PopPage_SMBoxContent")
assert(box:TreasureOpen() and not box:WinComplete(), "the treasure open, no win today")
pictures("treasure")
close_page("PopPage_SMBoxContent")

show("PopPage_SMPrivilegeInfo")
pictures("privilege")
close_page("PopPage_SMPrivilegeInfo")

show("PopPage_SeasonManualHelp")
pictures("help")
close_page("PopPage_SeasonManualHelp")

show("TipPage_ThemePlane")
pictures("featured_planes")
close_page("TipPage_ThemePlane")
