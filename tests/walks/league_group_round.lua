-- A scheduled round of the champions cup's group stage. A pilot who won in qualifying is seeded
-- among the 32; on the first group day, two minutes before his round, the hangar shows its
-- notice, and "Go now" takes him into the round: the versus page names the stage and round and
-- counts down to its hour, when the server sends him into its room against a computer pilot in
-- the seat of the league's own pilot. The battle is flown to its result page.
local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
local login = dofile(here .. "lib/guest_login.lua")
local pages = dofile(here .. "lib/pages.lua")
local battle_steps = dofile(here .. "lib/battle_steps.lua")
local pilot = dofile(here .. "lib/pilot.lua")
local TimeManager = host.type("Zarn::TimeManager")
local CLGroupMgr = host.type("Zarn::CLGroupMgr")

local kDay = 86400
local kFirstSeason, kSeason = 1704067200, 14 * kDay
-- The group stage's first round: Monday of the season's second week, 08:00 of the league clock.
local kFirstRound = 7 * kDay + 8 * 3600
local kTip = "ChampionsLeague_NoticeTips"
local kVersus = "PopPage_Versus"
local kResult = "PopPage_GameOverChampionsLeague"
local kClockSkew = "Room 客户端时间和服务端时间相差巨大"
expect_error(kClockSkew)

local function league_now()
    return math.floor(TimeManager.InstAC():ServerTimestamp() + TimeManager.ServerTimezoneOffsetSeconds())
end

launch_game()
login()
-- Tuesday of the next season's qualifying week: a win there seeds the pilot.
local now = league_now()
local start = kFirstSeason + (now - kFirstSeason) // kSeason * kSeason
if start + kDay + 2 * 3600 <= now then start = start + kSeason end
set_server_clock(start + kDay + 2 * 3600 - now)
restart()
login.again()
assert(seed_league_battle(true) == 5, "the qualifying win scores five")

-- A little over two minutes before the first round of the group stage.
set_server_clock(start + kFirstRound - 130 - league_now())
restart()
login.again()
wait_until(function() return CLGroupMgr.InstAC():GetCurrentPrepareGroup() ~= nil end, 20, "the pilot's round")
wait_until(pages.up(kTip), 20, "the round's notice")
tap(host.type("Zarn::LanguageManager").GetValue("GoToBattle"))
wait_until(pages.up(kVersus), 20, "the versus page of the round")
local versus = component(kVersus, "ZarnGUI::" .. kVersus)
assert(versus:GroupStage() ~= "", "the page names the stage and round")
wait_until(function() return versus:MatchTimeLeft() ~= "" end, 10, "the time left to the round")
shot("round_waiting")
wait_until(function() return versus:MatchSuccess() end, 300, "the round's last seconds")

battle_steps.result_page = kResult
local units, camp = battle_steps.meet("the group round")
battle_steps.chase_to_result(pilot, units, camp, "the group round", 420)
wait_until(pages.up(kResult), 15, "the cup's result page at rest")
local result_page = component(kResult, "ZarnGUI::" .. kResult)
wait_until(function() return result_page:IsAnimationFinished() end, 15, "the result's rewards revealed")
shot("round_result")
