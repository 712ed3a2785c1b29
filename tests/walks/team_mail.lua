-- The team's mail, log and leaderboard with two players. The first founds a team, the second
-- joins it on a client of his own and is promoted: the log shows both, by name. The commander
-- writes to the team; the mate's client hears of it over the realtime channel, lists it on the
-- mail page's team tab with its dot, and reads it; a second mail's tags and quotes read as typed. While
-- still a mate he may not send (the page says so and so does the server). The rank button opens
-- the top teams with the team's row; reopened within the throttle, the board fills from its
-- cached list. When the season ends, the team's season reward is claimed once for its diamonds.
local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
local login = dofile(here .. "lib/guest_login.lua")
local pages = dofile(here .. "lib/pages.lua")
local store_walk = dofile(here .. "lib/store_walk.lua")
local teams_mail = dofile(here .. "lib/teams_mail.lua")
dofile(here .. "lib/page_check.lua").allow("TipsParent/TipsTemplate/Label", ".+", "a tip over the page it answers")
dofile(here .. "lib/page_check.lua").allow(".+", "TipsParent/TipsTemplate/Label", "a tip over the page it answers")
local User = host.type("Zarn::UserProfile")

local kTeam = "Night Owls"
-- The mail the pictures show, as a commander writes one.
local kTitle = "Saturday's war"
local kText = "Take off from the north strip at 19:50 and bring flares. We hold the coast first, then the islands."
-- The one that checks that tags and quotes are shown as typed; read, but kept out of the pictures.
local kMarkupTitle = "<i>Go</i> \"now\""
local kMarkupText = "Meet at the 'north' strip; bring <color=red>fuel</color> & flares"

launch_game()
login()
seed_res("exp", 4000)
seed_wallet(100000, 0)
-- The pilots go by names of their own, as players' do.
server_call("ProfileLogic:ChangeAlias", "Ilsa Brandt")
server_call("TeamLogic:CreateTeam", kTeam, "11", 0, 0, "Night flyers")
restart()
login.again()
wait_until(pages.up("MainPage"), 20, "the main page")
wait_until(function() return User.Inst():InTeam() end, 10, "the first pilot in his team")
local team_id = User.Inst():TeamId()
local my_name = User.Inst():UserAlias()

-- The second pilot joins on his own client.
local peer = spawn_client()
local peer_id = tonumber(peer:run(string.format([[
    local login = dofile(%q)
    launch_game()
    login()
    return host.type("Zarn::UserProfile").Inst():id()
]], here .. "lib/guest_login.lua"), 600))
seed_res("exp", 4000, peer_id)
server_call_as(peer_id, "ProfileLogic:ChangeAlias", "Owen Hale")
local peer_name = peer:run(string.format([[
    local pages = dofile(%q)
    restart()
    dofile(%q).again()
    wait_until(pages.up("MainPage"), 20, "the main page")
    -- As the team page's join button asks.
    host.type("Zarn::Client").Request("TeamLogic:RequestJoinTeam", { %d })
    local User = host.type("Zarn::UserProfile")
    wait_until(function() return User.Inst():TeamId() == %d end, 10, "the mate in the team")
    return User.Inst():UserAlias()
]], here .. "lib/pages.lua", here .. "lib/guest_login.lua", team_id, team_id), 600)

-- A mate may not write to the team: the page stops him, and so does the server, whatever title
-- his client claims.
peer:run(string.format([[
    local teams_mail = dofile(%q)
    expect_error("only officers send team mail")
    teams_mail.send("Hello", "Anyone there?", "SendMailPermissionTip")
    teams_mail.close_send()
    host.type("Zarn::Client").Request("MailLogic:SendTeamMail", { "Hello", "Anyone there?", 30 })
    wait(1)
]], here .. "lib/teams_mail.lua"), 120)
assert(#server_call("MailLogic:SyncTeamMail", 0).TeamMails == 0, "the mate's mail was refused")

-- The log, from the social page's team tab, shows his joining, and his promotion once the
-- commander makes him a deputy.
server_call("TeamLogic:ChangeTeamMemberTitle", peer_id, 20)
teams_mail.read_log({ peer_name })
store_walk.both_shapes("team_log", { width = 1920, height = 1080 })
teams_mail.close_log()
PageMgr = host.type("ZarnGUI::PageMgr")
wait_until(function()
    local box = component("MailHandler", "Zarn::TeamLogHandler")
    return box ~= nil and #box.Logs >= 3
end, 20, "the promotion reaching the log")
teams_mail.read_log({ peer_name, my_name })
local lines = teams_mail.log_lines()
local joined, promoted = false, false
for _, line in ipairs(lines) do
    joined = joined or (line:find(peer_name, 1, true) and not line:find(my_name, 1, true))
    promoted = promoted or (line:find(peer_name, 1, true) and line:find(my_name, 1, true))
end
assert(joined and promoted, "the log shows the join and the promotion: " .. table.concat(lines, " | "))
teams_mail.close_log()
teams_mail.close_social()

-- The commander writes from his team's page; the mate's client is told, lists it with its dot,
-- and reads it.
teams_mail.open_send()
store_walk.both_shapes("team_mail_send", { width = 1920, height = 1080 })
teams_mail.send(kTitle, kText)
teams_mail.close_send()
peer:run(string.format([[
    local teams_mail = dofile(%q)
    teams_mail.wait_mail(%q)
    assert(teams_mail.team_box():MailsCnt() == 1, "one unread team mail")
    teams_mail.read(%q, %q)
    shot("team_mail_read")
    assert(teams_mail.team_box():MailsCnt() == 0, "read once opened")
    teams_mail.close_mail()
]], here .. "lib/teams_mail.lua", kTitle, kTitle, kText), 120)

-- The commander's own box has it too, from the same push.
teams_mail.wait_mail(kTitle)
teams_mail.read(kTitle, kText)
store_walk.both_shapes("team_mail_tab", { width = 1920, height = 1080 })
teams_mail.close_mail()

-- Tags and quotes in a mail are read as typed, on the mate's client as on the commander's.
teams_mail.send(kMarkupTitle, kMarkupText)
teams_mail.close_send()
peer:run(string.format([[
    local teams_mail = dofile(%q)
    teams_mail.wait_mail(%q)
    teams_mail.read(%q, %q)
    teams_mail.close_mail()
]], here .. "lib/teams_mail.lua", kMarkupTitle, kMarkupTitle, kMarkupText), 120)
teams_mail.wait_mail(kMarkupTitle)
teams_mail.read(kMarkupTitle, kMarkupText)
teams_mail.close_mail()

-- The top teams, with the season rewards by rank.
teams_mail.open_leaderboard(kTeam)
store_walk.both_shapes("team_leaderboard", { width = 1920, height = 1080 })
pages.tap("PopPage_LeaderboardPage/Frame/Panel/Body/SubPage/Leaderboard_TopTeams/Head/Rules")
wait_until(pages.up("PopPage_TopTeamHelper"), 10, "the season rewards by rank")
store_walk.both_shapes("team_leaderboard_rules", { width = 1920, height = 1080 })
pages.tap("PopPage_TopTeamHelper/Frame/Panel/Body/Close")
wait_until(function() return not visible("PopPage_TopTeamHelper") end, 5, "the rewards closed")
teams_mail.close_leaderboard()
-- A list that comes in after the tab closed is shown when the tab opens again within the 30
-- seconds in which the board is not asked for anew.
-- It holds 55 teams: a gap after the 10th and after the 50th, and no row after the last.
local late = {}
for i = 0, 54 do
    late[#late + 1] = { 5000 - i, 1, "11", 30, 90000 + i, 30, "Late " .. i, 0, 0 }
end
host.type("Zarn::TeamLeaderboardManager").Inst():UpdateLeaderboard(late)
teams_mail.open_leaderboard("Late 54")
local Rows = "PopPage_LeaderboardPage/Frame/Panel/Body/SubPage/Leaderboard_TopTeams/List/Viewport/Content/TeamLeaderboardItem_"
for position, name in pairs({ [0] = "Late 0", [9] = "Late 9", [11] = "Late 10", [50] = "Late 49", [52] = "Late 50", [56] = "Late 54" }) do
    assert(visible(Rows .. position) and text_of(Rows .. position .. "/Name") == name, name .. " at " .. position)
end
for _, position in ipairs({ 10, 51 }) do
    assert(not visible(Rows .. position), "the gap at " .. position)
end
assert(not exists(Rows .. 57) or not visible(Rows .. 57), "no row after the last team")
teams_mail.close_leaderboard()

-- The season ends: the team's season reward waits for each member, and pays once. The clock
-- goes a day and a few hours into the next season, so its end is not the last one's.
peer:close()
set_server_clock(17 * 24 * 3600 + 5 * 3600)
restart()
login.again()
wait_until(pages.up("MainPage"), 20, "the main page")
local diamonds = User.Inst():Diamond()
teams_mail.open_leaderboard(kTeam)
local Reward = "PopPage_LeaderboardPage/Frame/Panel/Body/SubPage/Leaderboard_TopTeams/Head/Reward"
wait_until(function() return visible(Reward) end, 10, "the season reward's button")
shot("team_season_reward")
pages.tap(Reward)
wait_until(function() return User.Inst():Diamond() > diamonds end, 10, "the reward's diamonds")
wait_until(function() return not visible(Reward) end, 10, "the reward claimed")
expect_fail(function() server_call("TeamLogic:ReceiveTeamSeasonReward") end, "no team season reward")
teams_mail.close_leaderboard()
