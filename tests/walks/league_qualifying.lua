-- The champions cup's qualifying: a new pilot, on a morning of the qualifying week, challenges
-- with his plane; nobody else waits, so the server matches him with a computer pilot. The versus
-- page seats the two and counts down, the one-a-side battle is flown, and its result page names the
-- cup; the server counts the battle on the ladder (a win five points). After the day's three
-- losses the next challenge is refused with the league's reason and leaves no match group behind,
-- and the ladder lists the pilot.
local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
local login = dofile(here .. "lib/guest_login.lua")
local pages = dofile(here .. "lib/pages.lua")
local battle_steps = dofile(here .. "lib/battle_steps.lua")
local pilot = dofile(here .. "lib/pilot.lua")
local TimeManager = host.type("Zarn::TimeManager")
local Profile = host.type("Zarn::UserProfile")
local Fight = host.type("Zarn::FightStatusDataMgr")
local CLGroupMgr = host.type("Zarn::CLGroupMgr")

local kDay = 86400
-- The league's seasons: two weeks each from Monday 2024-01-01 of the league clock; the first week
-- is the qualifying ladder, Monday to Saturday, from 00:00 in two daily windows.
local kFirstSeason, kSeason = 1704067200, 14 * kDay
local kResult = "PopPage_GameOverChampionsLeague"
local kVersus = "PopPage_Versus"
local kClockSkew = "Room 客户端时间和服务端时间相差巨大"
expect_error(kClockSkew)

-- The page in the window's three shapes, back at 16:9 after.
local in_shapes = dofile(here .. "lib/shapes.lua").shots

local function league_state()
    local reply = server_call("ChampionsLeagueLogic:GetChampionsStake")
    return reply.ChampionsLeagueSeason, reply.ChampionsLeagueDaily
end

launch_game()
login()
-- Tuesday 02:00 of the next season's qualifying week, in its morning window.
local league_now = math.floor(TimeManager.InstAC():ServerTimestamp() + TimeManager.ServerTimezoneOffsetSeconds())
local start = kFirstSeason + (league_now - kFirstSeason) // kSeason * kSeason
local target = start + kDay + 2 * 3600
if target <= league_now then target = target + kSeason end
set_server_clock(target - league_now)
-- The cup opens at a level a new pilot has yet to reach.
seed_res("exp", 3000000)
restart()
login.again()
local me = Profile.Inst():id()
local season, daily = league_state()
assert(season.Score == 0 and daily.WinCnt == 0 and daily.LoseCnt == 0, "a new pilot starts the day with nothing")

-- The challenge, from the cup's page, with a plane chosen for it: matched with a computer pilot
-- once nobody comes.
local kChallenge = "PopPage_ChampionsFinalizationChallenge"
wait_until(function() return visible("MainPage/Right/Btns/Btn_Champions") end, 10, "the cup's entry")
pages.tap("MainPage/Right/Btns/Btn_Champions")
wait_until(pages.up("PopPage_ChampionsFinalization"), 10, "the qualifying tab")
-- The tab fills once the cup's page has settled its stage.
wait_until(function() return component("PopPage_ChampionsFinalization", "ZarnGUI::PopPage_ChampionsFinalization"):CanTapChallenge() end,
           10, "the challenge open")
wait(1.2)
pages.tap("PopPage_ChampionsFinalization/Challenge")
wait_until(pages.up(kChallenge), 5, "the challenge")
local Choice = "PopPage_ChoosePlane/Frame/Panel/Body/"
wait_until(function() return visible(Choice .. "Scroll View/Viewport/Content/PlaneChooseItem_0") end, 5,
           "the plane choice the challenge opens")
wait(0.5)
tap(Choice .. "Scroll View/Viewport/Content/PlaneChooseItem_0")
wait(0.5)
tap(Choice .. "Confirm")
wait_until(function() return not visible("PopPage_ChoosePlane") end, 5, "the choice to close")
local challenge = component(kChallenge, "ZarnGUI::" .. kChallenge)
wait_until(function() return challenge:PlaneName() ~= "" end, 5, "the chosen plane on the challenge")
assert(challenge:CurWin() == 0 and challenge:CurFai() == 0, "a new day has no wins and no losses")
pages.tap(kChallenge .. "/Frame/Panel/Body/Actions/Fight")
wait_until(pages.up(kVersus), 20, "the versus page of the challenge")
in_shapes("matching")
local versus = component(kVersus, "ZarnGUI::" .. kVersus)
wait_until(function() return versus:MatchSuccess() end, 60, "the match")
shot("matched")

-- The battle: the scripted pilot goes for the computer pilot until the result page.
battle_steps.result_page = kResult
local units, camp = battle_steps.meet("the qualifying battle")
battle_steps.chase_to_result(pilot, units, camp, "the qualifying battle", 420)
wait_until(pages.up(kResult), 15, "the cup's result page at rest")
local result_page = component(kResult, "ZarnGUI::" .. kResult)
wait_until(function() return result_page:IsAnimationFinished() end, 15, "the result's rewards revealed")
in_shapes("result")
local won = Fight.ChampionsLeagueScore() > 0
assert(text_of(kResult .. "/Frame/Panel/TitleBar/Title") ~= "", "the result page names the cup")
battle_steps.back_to_hangar("ChampionsLeaguePage")

-- The cup's page opens on qualifying again, and the challenge with the day's record.
wait_until(pages.up(kChallenge), 20, "the challenge reopened")
challenge = component(kChallenge, "ZarnGUI::" .. kChallenge)
wait_until(function() return challenge:CurWin() + challenge:CurFai() == 1 end, 10, "the day's first battle counted")
shot("challenge_after")
season, daily = league_state()
print(string.format("qualifying: %s, score %d, %d won, %d lost", won and "won" or "lost", season.Score, daily.WinCnt,
                    daily.LoseCnt))
if won then
    assert(daily.WinCnt == 1 and season.Score == 5, "the first win of the day scores five")
    assert(challenge:CurWin() == 1, "the challenge shows the win")
else
    assert(daily.LoseCnt == 1 and season.Score == 0, "a lost battle counts as a loss and scores nothing")
end

-- A pilot whose battle was lost wins the next, counted as the room would count it, so that he
-- stands on the ladder.
if not won then
    assert(seed_league_battle(true) > 0, "a win scores")
    season, daily = league_state()
end

-- The day's losses used up, the next challenge is refused with the league's reason, and no match
-- group is left behind to refuse the one after it as made from inside a group.
while daily.LoseCnt < 3 do
    seed_league_battle(false)
    season, daily = league_state()
end
restart()
login.again()
expect_error("-51203")
CLGroupMgr.Challenge(101, "")
wait_until(pages.up("ConfirmPage"), 20, "the refusal")
in_shapes("refused")
assert(text_of("ConfirmPage/Frame/Panel/Body/Message") == host.type("Zarn::LanguageManager").GetValue("RequestResult_-51203"),
       "the refusal names the day's three losses")
assert(not CLGroupMgr.InstAC():InMatchGroup(), "the refused challenge left its match group")
pages.tap("ConfirmPage/Frame/Panel/Body/One/Center")

-- The ladder lists the pilot, who scored.
local rows = server_call("ChampionsLeagueLogic:GetFinalizationRankInfo").ChampionsRank
local listed = false
for _, row in ipairs(rows) do
    if row.PlayerId == me then listed = true end
end
assert(listed, "the ladder lists the pilot who scored")
