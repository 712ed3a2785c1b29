-- The medal ladder and the leaderboards. A pilot with this season's first medals finds the main
-- page's ladder bar pointing at a reward to receive; its bubble opens the leaderboards on his
-- ranks, scrolled to that stage. He receives the reward there (his gold grows, the node is ticked
-- and a tap on it only says what it paid), then looks at the season's top pilots: a gap after
-- the 10th and the 50th row, and a tap on another pilot's row opens his bubble. Each page is
-- pictured in the three shapes, in the language the walk plays in.
local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
local login = dofile(here .. "lib/guest_login.lua")
local pages = dofile(here .. "lib/pages.lua")
local shapes = dofile(here .. "lib/shapes.lua")
local chest_summary = dofile(here .. "lib/chest_summary.lua")
local season_pass = dofile(here .. "lib/season_pass.lua")
local User = host.type("Zarn::UserProfile")
local Language = host.type("Zarn::LanguageManager")
-- The language is known once the game has started.
local function lang() return Language.IsChineseSimplified() and "_zh" or "_en" end
local function pictures(name) shapes.shots("ladder_" .. name .. lang()) end

launch_game()
login()
-- On the day the season pass is pictured on, so that the medal season's dates sit beside its own.
season_pass.to_picture_day()
-- 180 medals this season: stage 2's rewards at 130 and 160 medals are reached.
seed_res("seasonMedal", 180)
restart()
login.again()
wait_until(pages.up("MainPage"), 20, "the main page")

-- The ladder bar shows stage 2 with its bubble over the first reward.
local Ladder = "MainPage/Ladder/"
local Bubble = Ladder .. "Bubble/At/Body"
wait_until(function() return visible(Ladder .. "Plate") end, 10, "the ladder bar")
local view = component("MainPage/Ladder", "ZarnGUI::MainMedalLadderContext")
assert(view:CurMedal() == 180 and view:MinMedal() == 100, "the bar spans stage 2: " .. view:MinMedal())
wait_until(function() return visible(Bubble) and view:BubbleAlpha() >= 0.99 end, 10, "the reward bubble")
assert(view:CanReceive(), "a reward waits")
pictures("main")

-- Its tap opens the player's ranks, scrolled to stage 2.
local gold = User.Inst():Gold()
pages.tap(Bubble)
wait_until(pages.up("PopPage_LeaderboardPage"), 10, "the leaderboards")
local Body = "PopPage_LeaderboardPage/Frame/Panel/Body/SubPage/"
local Tab = Body .. "Leaderboard_MyRank/"
local tab = component(Tab:sub(1, -2), "ZarnGUI::Leaderboard_MyRank")
local scroll = component(Tab .. "List", "engine::ScrollRect")
wait(0.8)
local target = tab:FocusTarget(2)
assert(math.abs(scroll:GetVerticalNormalizedPosition() - target) < 0.01,
       "scrolled to stage 2: " .. scroll:GetVerticalNormalizedPosition() .. " for " .. target)
-- Rows run from rank 22 down: rank 2 is the 21st; its first drawn node is the track's start.
local Stage2 = Tab .. "List/Viewport/Content/MyRankItem_20/Plate/Stage/Nodes/"
local First = Stage2 .. "LeagueMedalStageRewardItem_1/Tile"
wait_until(function() return visible(First .. "/Ready") end, 5, "the first reward ready")
pictures("my_rank")

-- Receive it: 420 gold, the node ticked, and a tap on it now only shows what it paid.
pages.tap(First)
wait_until(function() return visible(First .. "/Done") end, 10, "the reward received")
wait_until(function() return User.Inst():Gold() == gold + 420 end, 10, "the reward's gold")
wait_until(function() return visible("PopPage_ChestBalance") end, 10, "what the reward paid")
chest_summary.close("ladder_node_paid" .. lang())
pages.tap(First)
wait_until(function() return visible("LeagueMedalStageRewardBubble") end, 5, "the reward's bubble")
assert(component("LeagueMedalStageRewardBubble", "ZarnGUI::LeagueMedalStageRewardBubble"):Amt() == 420,
       "the bubble says what it paid")
pictures("node_bubble")
expect_fail(function() server_call("ReceiveLeagueMedalStageReward", 2, 0) end, "received already")

-- The season's top pilots: the server's ladder pilots and the player, a gap after the 10th and
-- the 50th.
local Top = Body .. "Leaderboard_TopPlayers/"
pages.tap("Tabs/Tab_TopPlayers")
wait(0.3)
if not visible(Top:sub(1, -2)) then pages.tap("Tabs/Tab_TopPlayers") end
local Rows = Top .. "List/Viewport/Content/LeaderboardItem_"
local model = component(Top:sub(1, -2), "ZarnGUI::Leaderboard_TopPlayers")
wait_until(function() return visible(Rows .. "55") end, 10, "the top pilots")
for _, position in ipairs({ 10, 51 }) do
    assert(exists(Rows .. position) and not visible(Rows .. position), "the gap at " .. position)
end
for _, position in ipairs({ 0, 9, 11, 50, 52 }) do
    assert(visible(Rows .. position), "a pilot at " .. position)
end
assert(text_of(Rows .. "11/Place/Rank") == "11", "the row after the gap is the 11th")
assert(visible(Top .. "Head/LastList/LastSeasonItem_0"), "the last season's first pilot")
pictures("top_players")

-- Another pilot's row opens his bubble.
pages.tap(Rows .. "1")
wait_until(function() return visible("LeaderboardBubble/Body") end, 5, "the pilot's bubble")
assert(text_of("LeaderboardBubble/Body/Alias") ~= User.Inst():UserAlias(), "another pilot's bubble")
pictures("pilot_bubble")
-- His details open in the leaderboards' body; the tab brings the board back.
pages.tap("LeaderboardBubble/Body/Info")
wait_until(pages.up(Body .. "Profile_Person"), 10, "the pilot's details")
shot("ladder_pilot_details" .. lang())
pages.tap("Tabs/Tab_TopPlayers")
wait_until(function() return visible(Rows .. "0") end, 10, "the board again")

-- The rules.
pages.tap(Top .. "Head/Rules")
wait(0.3)
if not visible("PopPage_TopPlayersHelper") then pages.tap(Top .. "Head/Rules") end
wait_until(pages.up("PopPage_TopPlayersHelper"), 10, "the board's rules")
pictures("rules")
pages.tap("PopPage_TopPlayersHelper/Frame/Panel/Body/Close")
wait_until(function() return not visible("PopPage_TopPlayersHelper") end, 5, "the rules closed")

-- The territory season's rewards by place, which the territory's rank page opens while nothing
-- waits to be received; the places pay what the territory season pays. The pilots' boards close
-- first: the table is the squadrons', and is never opened over them.
pages.tap("PopPage_LeaderboardPage/Frame/Panel/Body/Close")
wait_until(function() return not visible("PopPage_LeaderboardPage") end, 5, "the leaderboards closed")
host.type("ZarnGUI::PageMgr").ShowPopPage("PopPage_LadderReward", nil)
wait_until(pages.up("PopPage_LadderReward"), 10, "the season rewards by place")
assert(text_of("PopPage_LadderReward/Frame/Panel/Body/List/LadderRewardItem_0/Reward") ~= "", "the first place's diamonds")
pictures("season_rewards")
