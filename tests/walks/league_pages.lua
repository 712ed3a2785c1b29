-- The champions cup's pages as a player opens them from the hangar: the cup's page in the
-- qualifying stage with its countdown, the qualifying tab and the challenge with its plane choice
-- and rules, the qualifying ranks and a pilot's card, the season's calendar, the honours and the
-- rules; then the same page once the clock has moved on to the group stage and to the finals.
-- Pictures at 16:9, 4:3 and 21:9, in the language the environment names.
host.patch("Zarn::Level1", "HotfixCheck", function(self) end)

local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
local login = dofile(here .. "lib/guest_login.lua")
local pages = dofile(here .. "lib/pages.lua")
local profile = dofile(here .. "lib/profile_steps.lua")
local User = host.type("Zarn::UserProfile")
local Language = host.type("Zarn::LanguageManager")
local Text = function(key) return Language.GetValue(key) end
-- A text with its one argument filled in, as the page formats it.
local function Text1(key, value) return (Language.GetValue(key):gsub("{0}", tostring(value))) end
local Cup = "ChampionsLeaguePage/Frame/Body/"
local Tab = "PopPage_ChampionsFinalization/"

local function shapes(name)
    shot(name)
    window_size(1440, 1080)
    wait(0.3)
    shot(name .. "_4x3")
    window_size(2520, 1080)
    wait(0.3)
    shot(name .. "_21x9")
    window_size(1920, 1080)
    wait(0.3)
end

local function league_page()
    return component("ChampionsLeaguePage", "ZarnGUI::ChampionsLeaguePage")
end

local function close_pop(page)
    pages.tap(page .. "/Frame/Panel/Body/Close", "the close button of " .. page)
    wait_until(function() return not visible(page) end, 5, page .. " to close")
end

window_size(1920, 1080)
launch_game()
login()
-- A pilot of level 20, where the cup opens, with a plane of class C to bring.
seed_res("exp", 3000000)
restart()
login.again()
wait_until(function() return visible("MainPage") end, 40, "the hangar's main page")

-- The cup's entry stands on the main page while a season runs.
wait_until(function() return visible("MainPage/Right/Btns/Btn_Champions") end, 5, "the cup's entry")
shapes("hangar_entry")
pages.tap("MainPage/Right/Btns/Btn_Champions")
wait_until(pages.up("ChampionsLeaguePage"), 10, "the cup's page")
wait(1.2)

local function move_to(seconds, what)
    set_server_clock(seconds)
    restart()
    login.again()
    wait_until(function() return visible("MainPage") end, 40, "the hangar's main page " .. what)
    pages.tap("MainPage/Right/Btns/Btn_Champions")
    wait_until(pages.up("ChampionsLeaguePage"), 10, "the cup's page " .. what)
    wait(1.2)
    return league_page()
end

-- Whatever the day, the walk starts at the next season's first morning, in its first window.
local cup = move_to(league_page():CfgItem():GetFinalsCompetitionLeftTime() + 3600, "on a season's first day")
wait_until(pages.up("PopPage_ChampionsFinalization"), 10, "the qualifying tab")
wait(1.2)
assert(cup:IsInFinalization(), "a season's first week is its qualifying stage")
assert(cup:Index() == 1, "the qualifying tab opens while qualifying runs")
assert(visible(Cup .. "Tab1/Now") and not visible(Cup .. "Tab2/Now"), "the running stage is marked")
local tip = cup:StageTip()
assert(tip:find(Text("KnockOutStage"), 1, true), "the stage line names qualifying: " .. tip)
local qualifying = component("PopPage_ChampionsFinalization", "ZarnGUI::PopPage_ChampionsFinalization")
assert(qualifying:SeasonRank() == Text("NotListed"), "a pilot without a win is not ranked")
assert(qualifying:CanTapChallenge(), "a window is open all day in qualifying")
shapes("cup_qualifying")

-- The challenge: the plane choice opens by itself for a pilot who never chose one.
pages.tap(Tab .. "Challenge")
wait_until(pages.up("PopPage_ChampionsFinalizationChallenge"), 5, "the challenge")
local Choice = "PopPage_ChoosePlane/Frame/Panel/Body/"
wait_until(function() return visible(Choice .. "Scroll View/Viewport/Content/PlaneChooseItem_0") end, 5,
           "the plane choice the challenge opens")
wait(0.5)
tap(Choice .. "Scroll View/Viewport/Content/PlaneChooseItem_0")
wait(0.5)
tap(Choice .. "Confirm")
wait_until(function() return not visible("PopPage_ChoosePlane") end, 5, "the choice to close")
local challenge = component("PopPage_ChampionsFinalizationChallenge", "ZarnGUI::PopPage_ChampionsFinalizationChallenge")
wait_until(function() return challenge:PlaneName() ~= "" end, 5, "the chosen plane on the challenge")
assert(challenge:CurWin() == 0 and challenge:CurFai() == 0, "a new day has no wins and no losses")
assert(not challenge:IsEnd(), "the window is open")
wait(0.5)
shapes("challenge")
pages.tap("PopPage_ChampionsFinalizationChallenge/Frame/Panel/Body/Actions/Info")
wait_until(pages.up("PopPage_Info"), 5, "the qualifying rules")
wait(0.5)
shapes("challenge_rules")
close_pop("PopPage_Info")
close_pop("PopPage_ChampionsFinalizationChallenge")

-- The qualifying ranks: the cup's own pilots are listed; a tap on one opens his card.
pages.tap(Cup .. "Entries/Btn_Rank")
wait_until(pages.up("PopPage_ChampionsRank"), 10, "the qualifying ranks")
local ranks = component("PopPage_ChampionsRank", "ZarnGUI::PopPage_ChampionsRank")
local Rows = "PopPage_ChampionsRank/Frame/Panel/Body/RankList/Viewport/Content/"
local Row0 = Rows .. "ChampionsRankItem_0"
wait_until(function() return visible(Row0) end, 10, "the ladder's rows")
assert(ranks:MyRank() == Text("NotListed"), "the pilot's own place reads not ranked")
wait(0.5)
shapes("ranks")
tap(Row0)
wait_until(pages.up("ChampionsRankBubble"), 5, "the pilot's card")
assert(text_of("ChampionsRankBubble/Body/Name") == text_of(Row0 .. "/Name"), "the card names the pilot")
shot("rank_bubble")
-- A second tap on the same pilot closes his card.
pages.tap(Row0)
wait_until(function() return not visible("ChampionsRankBubble") end, 5, "the card to close")
close_pop("PopPage_ChampionsRank")

-- The season's calendar.
pages.tap(Cup .. "Entries/Btn_Schedule")
wait_until(pages.up("PopPage_ChampionsSchedule"), 5, "the calendar")
local Days = "PopPage_ChampionsSchedule/Frame/Panel/Body/Days/"
assert(visible(Days .. "ChampionsScheduleDayItem_13") and not exists(Days .. "ChampionsScheduleDayItem_14"),
       "a season has fourteen days")
shapes("schedule")
close_pop("PopPage_ChampionsSchedule")

-- The honours of a pilot who never placed.
pages.tap(Cup .. "Entries/Btn_Honour")
wait_until(pages.up("PopPage_ChampionsHonour"), 5, "the honours")
assert(visible("PopPage_ChampionsHonour/Frame/Panel/Body/RankList/Empty"), "no honour shows its notice")
shapes("honours_empty")
-- Without an honour, the way on is the qualifying that leads to one.
pages.tap("PopPage_ChampionsHonour/Frame/Panel/Body/Actions/Qualifying", "the way to the qualifying")
wait_until(function() return not visible("PopPage_ChampionsHonour") end, 5, "the honours closed")
wait_until(function() return component("ChampionsLeaguePage", "ZarnGUI::ChampionsLeaguePage"):Index() == 1 end, 5,
           "the cup on its qualifying")

-- Stakes wait for the group stage; the rules of the cup.
pages.tap(Cup .. "Entries/Btn_Stake")
wait_until(function() return text_of("TipsParent/TipsTemplate/Label") == Text("GuessWinnerTip") end, 5,
           "the stake tip")
pages.tap(Cup .. "Entries/Btn_Help")
wait_until(pages.up("PopPage_Info"), 5, "the cup's rules")
wait(0.5)
shapes("cup_rules")
close_pop("PopPage_Info")

-- The campaign map has the cup's entry too; the cup's back button returns to the hangar.
pages.tap("ChampionsLeaguePage/Frame/TopBar/Back")
wait_until(pages.up("MainPage"), 10, "the hangar from the cup")
pages.tap("MainPage/Bottom/Btns/Map")
wait_until(pages.up("MapUIPage"), 10, "the campaign map")
-- A pilot of this level meets Dr Ghost's arrival on the map first.
dofile(here .. "lib/story.lua").read_through("the campaign map")
wait_until(function() return visible("MapUIPage/Right/Champions") end, 5, "the cup's entry on the map")
-- The map is looked over a little to the west, so that the bases by its left edge stand whole.
drag("MapUI", { x = 1160, y = 540 }, 0.5)
wait(0.5)
shot("map_entry")
pages.tap("MapUIPage/Right/Champions")
wait_until(pages.up("ChampionsLeaguePage"), 10, "the cup's page from the map")

-- A week on, the group stage runs: the page opens on its tab, and qualifying is over.
cup = move_to(cup:CfgItem():GetFinalizationLeftTime() + 3600, "in the group stage")
assert(cup:InGroupCompetition() and not cup:IsInFinalization(), "the second week is the group stage")
assert(cup:Index() == 2, "the group stage's tab opens")
shapes("cup_group_stage")
pages.tap(Cup .. "Tab1")
wait_until(pages.up("PopPage_ChampionsFinalization"), 5, "the qualifying tab in the group stage")
wait(1.2)
qualifying = component("PopPage_ChampionsFinalization", "ZarnGUI::PopPage_ChampionsFinalization")
assert(qualifying:SeasonTime() == Text("KnockOutIsOver") and not qualifying:CanTapChallenge(),
       "qualifying is over in the group stage")
shot("qualifying_over")
assert(not visible(Tab .. "Challenge"), "no challenge once qualifying is over")

-- Once the group stage is over, the finals fly.
cup = move_to(cup:CfgItem():GetGroupCompetitionLeftTime() + 3600, "in the finals")
assert(cup:InFinalsCompetition(), "the season's last days are the finals")
assert(cup:Index() == 3, "the finals' tab opens")
shapes("cup_finals")

-- The record of a series the cup's own pilots flew in the group stage, as the stage's board opens
-- it: both pilots by the names of the ladder, the score and a row for each battle flown, none for a
-- third battle the series did not need.
local season = cup:CfgItem().SeasonId
local ids = {}
for round = 1, 3 do ids[round] = (season * 100) * 3 + round end
local flown = server_call("ChampionsLeagueLogic:GetBattleRecord", ids).ChampionsBattleRecord
assert(#flown == 2 or #flown == 3, "a best-of-three series has two or three battles, not " .. #flown)
local names = {}
for _, row in ipairs(server_call("ChampionsLeagueLogic:GetFinalizationRankInfo").ChampionsRank) do
    names[row.PlayerId] = row.UserAlias
end
local first = flown[1]
local group = host.type("Zarn::CLGroup").FromDictionary({ id = "record", bId = ids[3], state = 7,
    aId = first.AttackerId, aNm = names[first.AttackerId], dId = first.DefenderId, dNm = names[first.DefenderId] })
local param = host.new("ZarnGUI::PageParam")
param:Set("group", group)
param:Set("battleIds", ids)
param:Set("winnerByAvatarModel", first.Winner)
host.type("ZarnGUI::PageMgr").ShowPopPage("PopPage_ChampionsBattleRecord", param)
wait_until(pages.up("PopPage_ChampionsBattleRecord"), 5, "the series record")
local record = component("PopPage_ChampionsBattleRecord", "ZarnGUI::PopPage_ChampionsBattleRecord")
wait_until(function() return record:Score() ~= "" end, 10, "the series' battles")
local left, right = record:Score():match("^(%d+):(%d+)$")
assert(left and math.max(tonumber(left), tonumber(right)) == 2, "one side won two battles: " .. record:Score())
assert(record:AttackerName() == names[first.AttackerId], "the attacker by his name")
local Battles = "PopPage_ChampionsBattleRecord/Frame/Panel/Body/BattleList/Viewport/Content/ChampionsBattleRecordItem_"
assert(visible(Battles .. (#flown - 1)) and not exists(Battles .. #flown), "a row for each battle flown")
wait(0.5)
shapes("series_record")
close_pop("PopPage_ChampionsBattleRecord")

-- The cup's tab of the profile and the honours, for a pilot who placed in six of eight seasons
-- before the last, as the server writes them: a placing at each season's end, and the keepsake of
-- its reward (diamonds alone below the group stage). They are set on the client: a lone pilot earns
-- a season reward only by flying a whole season. The last season, whose board and hall of fame the
-- cup's pages show, had him in no place.
local current = cup:CfgItem().SeasonId
local season_end = math.floor(host.type("Zarn::TimeManager").InstAC():ServerTimestamp())
    + cup:CfgItem():GetFinalsCompetitionLeftTime()
local kSeasonDays = 14
local newest = current - 2
local function placing(back, stage, rank)
    return string.format('"s%d": {"%s": {"gt": %d, "rk": %d}}', newest + 1 - back, stage,
                         season_end - (back + 1) * kSeasonDays * 86400 - 1, rank)
end
local function keepsake(back, code) return string.format('"S%d": "%s"', newest + 1 - back, code) end
User.Inst():SetChampionsLeaguehRwd('{"rwd": {' .. table.concat({ keepsake(1, "JB-4"), keepsake(2, "JB-6"),
    keepsake(3, "JB-1"), keepsake(5, "JB-5"), keepsake(6, "JB-6"), keepsake(8, "diamond") }, ", ") .. '}}')
User.Inst():SetChampionsLeaguehHonour('{' .. table.concat({ placing(1, "fsc", 4), placing(2, "gc", 2),
    placing(3, "fsc", 5), placing(5, "fsc", 3), placing(6, "gc", 1) }, ", ") .. '}')
pages.tap(Cup .. "Entries/Btn_Honour")
wait_until(pages.up("PopPage_ChampionsHonour"), 5, "the honours")
local Honours = "PopPage_ChampionsHonour/Frame/Panel/Body/RankList/Viewport/Content/"
assert(text_of(Honours .. "ChampionsHonourItem_0/Title") == Text1("FinalMatchNumber", newest),
       "the latest season placed in comes first")
assert(text_of(Honours .. "ChampionsHonourItem_0/Rank") == Text("Final4thPlace"), "fourth in that season")
assert(text_of(Honours .. "ChampionsHonourItem_2/Rank") == Text("Final1stPlace"), "the champion three seasons ago")
assert(visible(Honours .. "ChampionsHonourItem_4") and not exists(Honours .. "ChampionsHonourItem_5"),
       "a row for each season placed in")
shapes("honours")
close_pop("PopPage_ChampionsHonour")
pages.tap("ChampionsLeaguePage/Frame/TopBar/Back")
wait_until(pages.up("MainPage"), 10, "the hangar again")
profile.open()
wait_until(function() return visible(profile.tabs .. "Tab6") end, 5, "the cup's tab of the profile")
profile.tab(6, "Person_ChampionsLeague")
local Grid = profile.person .. "SubPage/Person_ChampionsLeague/Grid/Viewport/Content/"
assert(text_of(Grid .. "PersonChampionsHonourItem_0/Reward/Season") == Text1("SeasonNumber", newest - 7),
       "the earliest season comes first")
assert(text_of(Grid .. "PersonChampionsHonourItem_5/Reward/Season") == Text1("SeasonNumber", newest),
       "the latest season comes last")
assert(text_of(Grid .. "PersonChampionsHonourItem_3/Reward/Name") ~= "", "a reward is named on its card")
assert(not visible(Grid .. "PersonChampionsHonourItem_2/Wall") and visible(Grid .. "PersonChampionsHonourItem_3/Wall"),
       "the latest three seasons are on the wall")
shapes("profile_cup_tab")
-- A reward tells what it is.
pages.tap(Grid .. "PersonChampionsHonourItem_1/Reward")
wait_until(pages.up("GeneralBubble"), 5, "the reward's bubble")
assert(text_of("GeneralBubble/Body/Title") ~= "", "the reward's bubble names it")
shot("profile_cup_reward")
pages.tap(Grid .. "PersonChampionsHonourItem_1/Reward")
wait_until(function() return not visible("GeneralBubble") end, 5, "the reward's bubble to close")
pages.tap(profile.person .. "SubPage/Person_ChampionsLeague/Change/Edit")
wait_until(function() return visible(Grid .. "PersonChampionsHonourItem_0/Choose") end, 5, "the choosing boxes")
tap(Grid .. "PersonChampionsHonourItem_0/Choose")
wait_until(function() return text_of("TipsParent/TipsTemplate/Label") == Text("MaxMedalShowTip") end, 5,
           "the wall holds three at most")
-- The wall's seasons are on the second row: the grid is scrolled up to it.
local cell = drawn(Grid .. "PersonChampionsHonourItem_0/Reward")
drag(Grid .. "PersonChampionsHonourItem_0/Reward", { x = (cell.left + cell.right) / 2, y = cell.top + 360 }, 0.6)
wait_until(function() return drawn(Grid .. "PersonChampionsHonourItem_3/Choose").bottom > 60 end, 5,
           "the second row in view")
wait(0.6)
pages.tap(Grid .. "PersonChampionsHonourItem_3/Choose")
wait_until(function() return not visible(Grid .. "PersonChampionsHonourItem_3/Wall") end, 5,
           "the season three back off the wall")
wait(3)
shot("profile_cup_choosing")
profile.close()
