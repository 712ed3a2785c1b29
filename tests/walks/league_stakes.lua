-- The champions cup's stakes: the server's clock moves to the group stage's first morning, where
-- the league's pilots fill the bracket; 1000 gold is staked on the pilot of a group A series who
-- will win it, the day's rounds are flown, and the stake record shows the stake won at its
-- multiple; collecting it pays 1500. After the finals the hall of fame shows the season's podium,
-- and the season reward pages show what the places bring. Pictures of each page at 16:9, 4:3 and
-- 21:9, in English and in Chinese.
host.patch("Zarn::Level1", "HotfixCheck", function(self) end)

local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
local login = dofile(here .. "lib/guest_login.lua")
local pages = dofile(here .. "lib/pages.lua")
local draw = dofile(here .. "lib/league_draw.lua")
local PM = host.type("ZarnGUI::PageMgr")
local TimeManager = host.type("Zarn::TimeManager")
local Language = host.type("Zarn::LanguageManager")

local kDay = 86400
local kGold = 1000

local function param(entries)
    local p = host.new("ZarnGUI::PageParam")
    for key, value in pairs(entries) do p:Set(key, value) end
    return p
end

local function now() return math.floor(TimeManager.InstAC():ServerTimestamp()) end
local function gold() return host.type("Zarn::UserProfile").Inst():Gold() end

launch_game()
login()

-- The next group stage's first morning, an hour before its first battle.
local season, start, morning = draw.next_group_morning(now())
set_server_clock(morning - now())
seed_wallet(20000, 0)
-- A pilot of level 20, where the cup's entry opens on the hangar's main page.
seed_res("exp", 3000000)
restart()
login.again()

-- The bracket is seeded by the first request of the stage; the ladder names its seats.
local ladder = server_call("ChampionsLeagueLogic:GetFinalizationRankInfo").ChampionsRank
assert(#ladder >= 32, "thirty-two seats: " .. #ladder)
-- Group A's series of the second seed against the seventh (seats 4 and 24 of the seeding).
local series_no = 1
local attacker, defender = ladder[5].PlayerId, ladder[25].PlayerId
local base = draw.last_round(season, series_no) - 3
local winner = draw.attacker_takes_series(base + 3) and attacker or defender
local stake_on = winner

local function settled()
    wait(0.6)
end

-- The cup's page, as the hangar's entry opens it; its stages' boards are its tabs.
local Cup = "ChampionsLeaguePage/Frame/Body/"
local function open_cup()
    wait_until(function() return visible("MainPage/Right/Btns/Btn_Champions") end, 40, "the cup's entry")
    tap("MainPage/Right/Btns/Btn_Champions")
    wait_until(pages.up("ChampionsLeaguePage"), 10, "the cup's page")
end
local function show_board(tab, board)
    pages.tap(Cup .. tab, "the cup's tab of " .. board)
    wait_until(pages.up(board), 5, board)
end
local function close_cup()
    pages.tap("ChampionsLeaguePage/Frame/TopBar/Back", "the cup's way back")
    wait_until(pages.up("MainPage"), 10, "the hangar's main page")
end
local function shots(name)
    settled()
    shot(name .. "_16x9")
    for _, size in ipairs({ { 1024, 768, "4x3" }, { 1680, 720, "21x9" } }) do
        window_size(size[1], size[2])
        settled()
        shot(name .. "_" .. size[3])
    end
    window_size(1280, 720)
    settled()
end

-- The group stage's board; the finals' board before its draw.
local kBoards = { { "Tab2", "PopPage_ChampionsGroupCompetition" }, { "Tab3", "PopPage_ChampionsFinalsCompetition" } }
open_cup()
for _, board in ipairs(kBoards) do
    show_board(board[1], board[2])
    if board[2] == "PopPage_ChampionsGroupCompetition" then
        -- The seeds are shown with their own portraits, not one picture for them all.
        local portraits, kinds = {}, 0
        for i = 0, 7 do
            local image = component(board[2] .. "/Board/Boxes/ChampionsLeagueAvatarItem_" .. i .. "/Avatar",
                                    "engine::UIImage")
            local sprite = image:GetSprite().name
            if not portraits[sprite] then kinds = kinds + 1 end
            portraits[sprite] = true
        end
        assert(kinds >= 4, "the group's eight seeds show their own portraits, not " .. kinds .. " pictures")
    end
    shots(board[2])
end
close_cup()

-- The stake hub opens on the series stakes.
PM.ShowPopPage("PopPage_ChampionsStake", nil)
settled()
assert(visible("PopPage_ChampionsRoundStake"), "the series stakes")
shots("round_stakes")
tap("PopPage_ChampionsStake/Frame/Panel/Body/Tab1")
settled()
assert(visible("PopPage_ChampionsRankOneStake"), "the champion stake")
shots("champion_stake")

-- A stake of 1000 gold on the side that will take the series, placed as a player places it: the
-- series' row on the series stakes, the gold, the confirmation. The gold it takes leaves the wallet
-- the top bars show at once.
local Count = host.type("Zarn::NumberText").Count
tap("PopPage_ChampionsStake/Frame/Panel/Body/Tab0")
settled()
local Rows = "PopPage_ChampionsRoundStake/List/Viewport/Content/Eight2FourList/ChampionsRoundStakeItem_"
local alias = {}
for _, row in ipairs(ladder) do alias[row.PlayerId] = row.UserAlias end
local side = stake_on == attacker and "Attacker" or "Defender"
local StakeRow = nil
wait_until(function()
    for i = 0, 3 do
        local row = Rows .. i .. "/"
        if visible(row .. side .. "/Stake/Button") and text_of(row .. side .. "/Info/Name") == alias[stake_on] then
            StakeRow = row
            return true
        end
    end
    return false
end, 10, "the series of " .. alias[stake_on] .. " among group A's")
pages.tap(StakeRow .. side .. "/Stake/Button", "a stake on the series' winner")
wait_until(pages.up("PopPage_SelectStakeGlod"), 10, "the gold of the stake")
settled()
shots("gold_choice")
tap(Count(kGold))
pages.tap("PopPage_SelectStakeGlod/Frame/Panel/Body/Actions/Sure", "the gold chosen")
wait_until(function() return pages.up("ConfirmPage")() end, 10, "the stake's confirmation")
local held_before = gold()
tap(Language.GetValue("Ok"))
wait_until(function() return gold() == held_before - kGold end, 10, "the stake placed")
local held = server_call("ChampionsLeagueLogic:GetChampionsStake").ChampionsStake.ChampionsStakeInfos
assert(#held == 1 and held[1].StakePlayerId == stake_on and held[1].StakeGold == kGold, "the stake is held")
local kHubGold = "PopPage_ChampionsStake/Frame/Panel/Body/Economy/EconomyItem_0/Gold/Amount"
wait_until(function() return text_of(kHubGold) == Count(held_before - kGold) end, 5, "the hub's gold to show the stake taken")
-- The series tab asks for the stakes again as it opens; the record shows what the profile holds.
tap("PopPage_ChampionsStake/Frame/Panel/Body/Tab0")
settled()
tap("PopPage_ChampionsStake/Frame/Panel/Body/Tab2")
settled()
local record = "PopPage_ChampionsStakeRecord/List/Viewport/Content/ChampionsStakeRecordItem_0"
wait_until(function() return visible(record) end, 5, "the stake in the record")
assert(not visible(record .. "/Gold/Collect"), "nothing to collect before the series is flown")
shots("stake_placed")

-- The day's three rounds are flown.
PM.Hide("PopPage_ChampionsStake", false, true)
settled()
set_server_clock(start + draw.kGroupStartDay * kDay + draw.kFirstBattle + 2 * draw.kRoundGap + 3600 - now())
restart()
login.again()
PM.ShowPopPage("PopPage_ChampionsStake", nil)
settled()
tap("PopPage_ChampionsStake/Frame/Panel/Body/Tab2")
settled()
wait_until(function() return visible(record .. "/Gold/Collect") end, 5, "the won stake's collect button")
assert(text_of(record .. "/Gold/Amount") == host.type("Zarn::NumberText").Count(kGold * 3 // 2),
       "a won stake shows 1.5 times its gold: " .. text_of(record .. "/Gold/Amount"))
shots("stake_record")
local held = gold()
tap(record .. "/Gold/Collect")
wait_until(function() return gold() == held + kGold * 3 // 2 end, 5, "1500 gold collected")
settled()
shot("stake_collected_16x9")
PM.Hide("PopPage_ChampionsStake", false, true)
settled()

-- After the finals: the hall of fame and the rewards of the places.
set_server_clock(start + draw.kFinalsEnd + 3600 - now())
restart()
login.again()
open_cup()
show_board("Tab3", "PopPage_ChampionsFinalsCompetition")
-- The season is over once its final and third-place match are flown: no stage's tab reads as running.
local cup = component("ChampionsLeaguePage", "ZarnGUI::ChampionsLeaguePage")
wait_until(function() return not cup:InFinalsCompetition() end, 5, "the finals' tab no longer marked as running")
assert(not visible(Cup .. "Tab3/Now") and not visible(Cup .. "Tab2/Now"),
       "no stage marked as running after the finals")
shots("finals_over")
tap("PopPage_ChampionsFinalsCompetition/Head/HallOfFame")
wait_until(function() return visible("PopPage_ChampionsHistory/Frame/Panel/Body/Seasons/Viewport/Content/ChampionsHistoryItem_0") end,
           5, "the season's row")
shots("hall_of_fame")
tap("PopPage_ChampionsHistory/Frame/Panel/Body/Actions/Honour")
settled()
assert(visible("PopPage_ChampionsRewardShow"), "the honours of the player's place")
shots("reward_show")
-- A pilot with no place yet is shown on to the qualifying only while it runs: with the cup season
-- over, the page says when it opens instead of offering the way.
assert(not visible("PopPage_ChampionsRewardShow/Frame/Panel/Body/Actions/Qualifying"),
       "no way to a qualifying that is not open")
assert(text_of("PopPage_ChampionsRewardShow/Frame/Panel/Body/Tips"):find(Language.GetValue("CupQualifyingNotOpen"), 1, true),
       "the page says when the qualifying opens")
pages.tap("PopPage_ChampionsRewardShow/Frame/Panel/Body/Close", "the reward show's close button")
settled()
pages.tap("PopPage_ChampionsHistory/Frame/Panel/Body/Close", "the hall of fame's close button")
wait_until(function() return not visible("PopPage_ChampionsRewardShow") and not visible("PopPage_ChampionsHistory") end,
           5, "the reward show and the hall of fame closed")
show_board("Tab3", "PopPage_ChampionsFinalsCompetition")
tap("PopPage_ChampionsFinalsCompetition/Head/Rewards")
settled()
shots("rank_rewards")
tap("PopPage_ChampionsRankRwd/Frame/Panel/Body/Close")
settled()
close_cup()

-- What a league rank brings, as a row of the ladder opens it.
PM.ShowPopPage("PopPage_LeagueChestInfo", param({ Rank = 17 }))
settled()
assert(visible("PopPage_LeagueChestInfo/Frame/Panel/Body/Season"), "rank 17 has the season chest")
shots("league_chest")
-- A chest of the row says what it holds, its guaranteed blueprints of three classes inside its bubble.
tap("PopPage_LeagueChestInfo/Frame/Panel/Body/Chests/ChestItem_1")
wait_until(pages.up("ChestBubble/Body"), 5, "the chest's bubble")
settled()
shot("league_chest_bubble")
tap("PopPage_LeagueChestInfo/Frame/Panel/Body/Close")
settled()

-- The same pages in Chinese.
Language.Inst():SetLanguage("ChineseSimplified")
component("PageCaches", "ZarnGUI::PageCaches"):Unload()
PM.ShowBasePage("ChampionsLeaguePage", nil)
wait_until(pages.up("ChampionsLeaguePage"), 10, "the cup's page in Chinese")
for _, board in ipairs(kBoards) do
    show_board(board[1], board[2])
    shots("zh_" .. board[2])
end
close_cup()
for _, page in ipairs({ "PopPage_ChampionsStake", "PopPage_ChampionsHistory", "PopPage_ChampionsRankRwd",
                        "PopPage_LeagueChestInfo" }) do
    -- The chest page as a row of the ladder opens it, for that row's rank.
    PM.ShowPopPage(page, page == "PopPage_LeagueChestInfo" and param({ Rank = 17 }) or nil)
    settled()
    shots("zh_" .. page)
    PM.Hide(page, false, true)
    settled()
end
