-- A season of the champions cup through the eyes of a pilot who flies his group series against
-- another player. Seventeen pilots scored in qualifying, the walk's pilot and a second client among
-- them, so the seeding puts the two in one series of group A. On the group stage's first morning
-- the five-minute notice of round 1 is accepted, both fly it, and the walk's pilot wins it; the
-- result leads back into the prepare room of round 2, which he wins too. The group board then
-- shows the series 2:0 and opens its record. A stake of 1000 gold on a series of the league's own
-- pilots settles with the rounds, and the stake record collects 1500. After the finals the cup's
-- page tells once that the season's reward waits; it is collected, its trophy stands in the
-- profile, and the hall of fame shows the season.
host.patch("Zarn::Level1", "HotfixCheck", function(self) end)

local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
local login = dofile(here .. "lib/guest_login.lua")
local pages = dofile(here .. "lib/pages.lua")
local battle_steps = dofile(here .. "lib/battle_steps.lua")
local pilot = dofile(here .. "lib/pilot.lua")
local profile = dofile(here .. "lib/profile_steps.lua")
local call_sign = dofile(here .. "lib/call_sign.lua")
local TimeManager = host.type("Zarn::TimeManager")
local CLGroupMgr = host.type("Zarn::CLGroupMgr")
local Profile = host.type("Zarn::UserProfile")
local Text = host.type("Zarn::LanguageManager").GetValue
local Count = host.type("Zarn::NumberText").Count

local draw = dofile(here .. "lib/league_draw.lua")
local kDay = 86400
-- The group stage's rounds: Monday of the season's second week, 08:00 of the league clock, and
-- every twenty minutes after.
local kFirstRound = draw.kGroupStartDay * kDay + draw.kFirstBattle
local kRoundGap = draw.kRoundGap
local kGold = 1000
local kTip = "ChampionsLeague_NoticeTips"
local kVersus = "PopPage_Versus"
local kResult = "PopPage_GameOverChampionsLeague"
local kBoard = "PopPage_ChampionsGroupCompetition"
local kCup = "ChampionsLeaguePage/Frame/Body/"
local kClockSkew = "Room 客户端时间和服务端时间相差巨大"
expect_error(kClockSkew)

local function league_now()
    return math.floor(TimeManager.InstAC():ServerTimestamp() + TimeManager.ServerTimezoneOffsetSeconds())
end
local function gold() return Profile.Inst():Gold() end

-- Every battle room is reached over a slow link that drops a share of the datagrams, as a
-- player's may be.
lossy_link{ delay = 0.15, jitter = 0.02, loss = 0.05 }
launch_game()
login()
local me = Profile.Inst():id()
local peer = spawn_client()
local peer_id = tonumber(peer:run(string.format([[
    local login = dofile(%q)
    launch_game()
    login()
    return tostring(host.type("Zarn::UserProfile").Inst():id())
]], here .. "lib/guest_login.lua"), 600))
assert(peer_id ~= nil and peer_id ~= me, "the second client is another pilot")
-- Both go by call-signs of their own, shown from the restart below on the boards and records.
call_sign.give("Greta Holm")
call_sign.give("Milo Serrat", peer_id)

-- Tuesday of the next season's qualifying week, when its window is open.
local now = league_now()
local season, start = draw.season_at(now)
if start + kDay + 2 * 3600 <= now then season, start = season + 1, start + draw.kSeasonDays * kDay end
set_server_clock(start + kDay + 2 * 3600 - now)
restart()
login.again()

-- The ladder: twelve with two wins; then, on five points each in the order they scored, the second
-- client, three more and the walk's pilot. Seats 12 and 16 of the seeding meet in group A's fourth
-- series, the second client attacking and the walk's pilot defending.
-- They are players of their own, each with a name and a portrait he picked.
local kQualifiers = {
    { "Talia Brooks", "115" }, { "Marek Stone", "116" }, { "Ilse Varga", "117" }, { "Joren Pike", "118" },
    { "Sable Quinn", "119" }, { "Hugo Lark", "120" }, { "Nadia Frey", "121" }, { "Callum Reyes", "122" },
    { "Wren Astley", "123" }, { "Otto Fenn", "124" }, { "Maris Kade", "202" }, { "Lio Sterling", "203" },
    { "Petra Voss", "204" }, { "Anders Cole", "3" }, { "Juno Hart", "4" },
}
local function qualifier(n) return seed_pilot(kQualifiers[n][1], kQualifiers[n][2]) end
for n = 1, 12 do
    local id = qualifier(n)
    assert(seed_league_battle(true, id) == 5 and seed_league_battle(true, id) == 5, "two wins for " .. kQualifiers[n][1])
end
assert(seed_league_battle(true, peer_id) == 5, "the second client's win")
for n = 13, 15 do
    assert(seed_league_battle(true, qualifier(n)) == 5, "a win for " .. kQualifiers[n][1])
end
assert(seed_league_battle(true) == 5, "the walk's pilot's win")
seed_wallet(20000, 0)

-- Ten minutes before the group stage's first round. The pilot's series: group A's
-- fourth; the stake goes on the league pilot of group B's first series, whose qualifier stays away.
local round1 = start + kFirstRound
local own_series = draw.last_round(season, 3) - 3
local staked_series = draw.last_round(season, 4) - 3
set_server_clock(round1 - 600 - league_now())
restart()
login.again()

local function record(battle_id) return CLGroupMgr.InstAC():GetCLGroupByBattleId(battle_id) end
wait_until(function() return record(own_series + 3) ~= nil and record(staked_series + 3) ~= nil end, 20,
           "the group stage's records")
local series = record(own_series + 3)
assert(series.Defender == me and series.Attacker == peer_id, "the two clients meet in one series")
local pilot_side = record(staked_series + 3).Defender
local kStakeItem = "PopPage_ChampionsRoundStake/List/Viewport/Content/Eight2FourList/ChampionsRoundStakeItem_0"
pages.tap("MainPage/Right/Btns/Btn_Champions", "the cup")
wait_until(pages.up("ChampionsLeaguePage"), 10, "the cup's page")
pages.tap(kCup .. "Entries/Btn_Stake", "the stakes")
wait_until(pages.up("PopPage_ChampionsStake"), 10, "the stake hub")
local round_stakes = component("PopPage_ChampionsRoundStake", "ZarnGUI::PopPage_ChampionsRoundStake")
wait_until(function()
    if round_stakes:GroupIndex() ~= 1 and pages.takes_taps("PopPage_ChampionsRoundStake/Head/Bracket1") then
        tap("PopPage_ChampionsRoundStake/Head/Bracket1")
    end
    return round_stakes:GroupIndex() == 1
end, 10, "group B's series")
wait_until(function() return visible(kStakeItem .. "/Defender/Stake/Button") end, 10, "group B's first series")
shot("round_stakes")
pages.tap(kStakeItem .. "/Defender/Stake/Button", "a stake on the league pilot")
wait_until(pages.up("PopPage_SelectStakeGlod"), 10, "the gold of the stake")
tap(Count(kGold))
shot("stake_gold")
pages.tap("PopPage_SelectStakeGlod/Frame/Panel/Body/Actions/Sure", "the gold chosen")
wait_until(function() return pages.up("ConfirmPage")() end, 10, "the stake's confirmation")
shot("stake_confirm")
local held_before = gold()
tap(Text("Ok"))
wait_until(function() return gold() == held_before - kGold end, 10, "the stake placed")
local held = server_call("ChampionsLeagueLogic:GetChampionsStake").ChampionsStake.ChampionsStakeInfos
assert(#held == 1 and held[1].StakePlayerId == pilot_side and held[1].StakeGold == kGold, "the stake is held")
local kHeldGold = "PopPage_ChampionsStake/Frame/Panel/Body/Economy/EconomyItem_0/Gold/Amount"
wait_until(function() return text_of(kHeldGold) == Count(held_before - kGold) end, 5, "the hub's gold to show the stake taken")
wait(0.5)
shot("stake_placed")
pages.tap("PopPage_ChampionsStake/Frame/Panel/Body/Close", "the stake hub closed")
wait_until(function() return not visible("PopPage_ChampionsStake") end, 5, "the stake hub closed")
pages.tap("ChampionsLeaguePage/Frame/TopBar/Back", "the hangar")
wait_until(pages.up("MainPage"), 10, "the hangar")

-- Each client hears of its round five minutes ahead and goes into its prepare room; the second
-- client first, so that the walk's pilot finds the round joined.
local kLogin = string.format("dofile(%q).again()\n", here .. "lib/guest_login.lua")
local peer_join = string.format([[
    local pages = dofile(%q)
    wait_until(pages.up(%q), 400, "the round's notice")
    tap(host.type("Zarn::LanguageManager").GetValue("GoToBattle"))
    wait_until(pages.up(%q), 20, "the versus page of the round")
    return "joined"
]], here .. "lib/pages.lua", kTip, kVersus)
-- The second client flies straight and slow.
local peer_fly = string.format([[
    local battle_steps = dofile(%q)
    battle_steps.result_page = %q
    local units = battle_steps.meet("the round")
    battle_steps.drift_to_result(units, "the round", 420)
    return "flown"
]], here .. "lib/battle_steps.lua", kResult)
-- Both waiting in the room, the clock moves on to the round's last seconds, and each client
-- takes the server's time from the realtime channel.
local kTiming = 'host.type("Zarn::Realtime::RealtimeMgr").Inst():Timing()\n'
local function to_the_round(at)
    set_server_clock(at - 15 - league_now())
    host.type("Zarn::Realtime::RealtimeMgr").Inst():Timing()
    peer:run(kTiming .. "return 'ok'", 30)
    wait_until(function() return at - league_now() < 20 end, 10, "the clock at the round")
end

local function fly_round(what)
    peer:start(peer_fly)
    battle_steps.result_page = kResult
    local units, camp = battle_steps.meet(what)
    battle_steps.chase_to_result(pilot, units, camp, what, 420)
    wait_until(pages.up(kResult), 15, what .. ": the result page at rest")
    local result_page = component(kResult, "ZarnGUI::" .. kResult)
    wait_until(function() return result_page:IsAnimationFinished() end, 15, what .. ": the rewards revealed")
    assert(peer:result(420) == "flown", "the second client flew " .. what)
end

-- A little over five minutes before the round.
set_server_clock(round1 - 320 - league_now())
host.type("Zarn::Realtime::RealtimeMgr").Inst():Timing()
assert(peer:run("restart()\n" .. kLogin .. peer_join, 400) == "joined", "the second client in round 1's room")
wait_until(pages.up(kTip), 20, "the five-minute notice of round 1")
local tip = component(kTip, "ZarnGUI::" .. kTip)
wait_until(function() return tip:LeftTime() ~= "" end, 5, "the notice's countdown")
assert(round1 - league_now() > 240, "the notice comes five minutes ahead")
shot("round1_notice")
tap(Text("GoToBattle"))
wait_until(pages.up(kVersus), 20, "the versus page of round 1")
local versus = component(kVersus, "ZarnGUI::" .. kVersus)
wait_until(function() return versus:MatchTimeLeft() ~= "" end, 10, "the time left to round 1")
shot("round1_waiting")
to_the_round(round1)
fly_round("round 1")
wait_until(function() return record(own_series + 1) ~= nil and record(own_series + 1).Winner == me end, 20,
           "round 1 won")
assert(text_of(kResult .. "/Frame/Panel/Body/MainButton") == Text("ReturnRoom"), "the result leads back to the room")
shot("round1_result")

-- The result waits until round 2's prepare room opens; its button leads back into it.
local round2 = round1 + kRoundGap
set_server_clock(round2 - 480 - league_now())
host.type("Zarn::Realtime::RealtimeMgr").Inst():Timing()
wait_until(function() return round2 - league_now() < 500 end, 10, "round 2's prepare room open")
assert(peer:run("restart()\n" .. kLogin .. peer_join, 400) == "joined", "the second client in round 2's room")
pages.tap(kResult .. "/Frame/Panel/Body/MainButton", "the way back to the room")
wait_until(pages.up(kVersus), 60, "the versus page of round 2, from the result")
shot("round2_waiting")
to_the_round(round2)
fly_round("round 2")
local link = link_stats()
print(string.format("the lossy link: %d datagrams forwarded, %d dropped", link.forwarded, link.dropped))
assert(link.forwarded > 0 and link.dropped > 0,
       string.format("both rounds flown over the lossy link: %d forwarded, %d dropped", link.forwarded, link.dropped))
battle_steps.back_to_hangar(kBoard)

-- The board: the series 2:0, the way into the next round closed, and its record.
-- The attacker's wins are written first, as he stands left.
local own_score = record(own_series + 1).Attacker == me and "2:0" or "0:2"
wait_until(function() return component(kBoard, "ZarnGUI::" .. kBoard):Score(3) == own_score end, 20,
           "the series won 2:0 on the board")
shot("board_2_0")
local review = kBoard .. "/Board/Boxes/ChampionsLeagueAvatarItem_11"
pages.tap(review, "the series' record")
wait_until(pages.up("PopPage_ChampionsBattleRecord"), 10, "the series' record")
shot("series_record")
pages.tap("PopPage_ChampionsBattleRecord/Frame/Panel/Body/Close", "the record closed")
wait_until(function() return not visible("PopPage_ChampionsBattleRecord") end, 5, "the record closed")

-- The day's rounds flown, the stake on the league pilot is won and pays one and a half times.
set_server_clock(round1 + 2 * kRoundGap + 3600 - league_now())
restart()
login.again()
pages.tap("MainPage/Right/Btns/Btn_Champions", "the cup")
wait_until(pages.up("ChampionsLeaguePage"), 10, "the cup's page")
pages.tap(kCup .. "Entries/Btn_Stake", "the stakes")
wait_until(pages.up("PopPage_ChampionsStake"), 10, "the stake hub")
pages.tap("PopPage_ChampionsStake/Frame/Panel/Body/Tab2", "the stake record")
local stake_row = "PopPage_ChampionsStakeRecord/List/Viewport/Content/ChampionsStakeRecordItem_0"
wait_until(function() return visible(stake_row .. "/Gold/Collect") end, 10, "the won stake's collect button")
assert(text_of(stake_row .. "/Gold/Amount") == Count(kGold * 3 // 2), "the stake pays 1500")
wait_until(pages.up("PopPage_ChampionsStake"), 10, "the stake record at rest")
wait(0.6)
shot("stake_won")
local held = gold()
pages.tap(stake_row .. "/Gold/Collect", "the stake collected")
wait_until(function() return gold() == held + kGold * 3 // 2 end, 10, "1500 gold collected")
pages.tap("PopPage_ChampionsStake/Frame/Panel/Body/Close", "the stake hub closed")
wait_until(function() return not visible("PopPage_ChampionsStake") end, 5, "the stake hub closed")

-- After the finals: the cup's page tells once that the season's reward waits.
set_server_clock(start + draw.kFinalsEnd + 3600 - league_now())
restart()
login.again()
local function open_cup()
    pages.tap("MainPage/Right/Btns/Btn_Champions", "the cup")
    wait_until(pages.up("ChampionsLeaguePage"), 10, "the cup's page")
end
open_cup()
wait_until(pages.up("PopPage_ChampionsRewardShow"), 10, "the season reward's notice")
local show = component("PopPage_ChampionsRewardShow", "ZarnGUI::PopPage_ChampionsRewardShow")
assert(show:IsReceive() and show:SeasonRank() >= 1, "the notice names the pilot's place")
shot("reward_notice")
pages.tap("PopPage_ChampionsRewardShow/Frame/Panel/Body/Actions/Receive", "the way to the rewards")
wait_until(pages.up("PopPage_ChampionsRankRwd"), 10, "the rank rewards")
local rewards = component("PopPage_ChampionsRankRwd", "ZarnGUI::PopPage_ChampionsRankRwd")
assert(rewards:CanReceiveRwd(), "the season's reward can be collected")
shot("reward_to_collect")
pages.tap("PopPage_ChampionsRankRwd/Frame/Panel/Body/Actions/Receive", "the reward collected")
wait_until(function() return not rewards:CanReceiveRwd() end, 10, "the reward collected")
shot("reward_collected")
pages.tap("PopPage_ChampionsRankRwd/Frame/Panel/Body/Close", "the rank rewards closed")
wait_until(function() return not visible("PopPage_ChampionsRankRwd") end, 5, "the rank rewards closed")

-- The notice is not shown again.
pages.tap("ChampionsLeaguePage/Frame/TopBar/Back", "the hangar")
wait_until(pages.up("MainPage"), 10, "the hangar")
open_cup()
wait(1)
assert(not visible("PopPage_ChampionsRewardShow"), "the notice shows once")

-- The hall of fame names the season.
-- The finals' board holds its own way there, the cup's side rail the way from the other stages.
local kFinalsHall = "PopPage_ChampionsFinalsCompetition/Head/HallOfFame"
pages.tap(visible(kFinalsHall) and kFinalsHall or kCup .. "Entries/Btn_HallOfFame", "the hall of fame")
wait_until(function()
    return visible("PopPage_ChampionsHistory/Frame/Panel/Body/Seasons/Viewport/Content/ChampionsHistoryItem_0")
end, 10, "the season in the hall of fame")
wait_until(pages.up("PopPage_ChampionsHistory"), 10, "the hall of fame at rest")
shot("hall_of_fame")
pages.tap("PopPage_ChampionsHistory/Frame/Panel/Body/Close", "the hall of fame closed")
wait_until(function() return not visible("PopPage_ChampionsHistory") end, 5, "the hall of fame closed")

-- The trophy in the profile's cup tab.
pages.tap("ChampionsLeaguePage/Frame/TopBar/Back", "the hangar")
wait_until(pages.up("MainPage"), 10, "the hangar")
profile.open()
wait_until(function() return visible(profile.tabs .. "Tab6") end, 5, "the cup's tab of the profile")
profile.tab(6, "Person_ChampionsLeague")
local Grid = profile.person .. "SubPage/Person_ChampionsLeague/Grid/Viewport/Content/"
wait_until(function() return visible(Grid .. "PersonChampionsHonourItem_0/Reward") end, 5, "the season's trophy")
assert(text_of(Grid .. "PersonChampionsHonourItem_0/Reward/Season") == (Text("SeasonNumber"):gsub("{0}", tostring(season))),
       "the trophy of this season")
shot("trophy")
profile.close()
peer:close()
