-- Team rights: every title tries every action, in the pages and on the server, and only the
-- allowed ones go through. This client founds a team that approves its members and commands it;
-- a second pilot asks to join and is let in as a pilot, is promoted to deputy commander and
-- demoted again; a third, a member of one of the server's own teams, looks on from outside and
-- later joins through the deputy. A refused action must change nothing on the server.

host.patch("Zarn::Level1", "HotfixCheck", function(self) end)

local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
local login = dofile(here .. "lib/guest_login.lua")
local teams = dofile(here .. "lib/teams_info.lua")
local profile = dofile(here .. "lib/profile_steps.lua")
local pages = dofile(here .. "lib/pages.lua")
local User = host.type("Zarn::UserProfile")
local Funcs = host.type("Zarn::GameFuncMgr")
local page_check = dofile(here .. "lib/page_check.lua")
page_check.allow("TipsParent/TipsTemplate/Label", ".+", "a tip over the page it answers")
page_check.allow("TeamBubble/Body/.+", "Team_MyTeamInfo/.+", "the member bubble floats over the team's page")

-- Enough experience for the team function and gold for founding and one enlargement.
local kTeamExp = 20000
local kGold = 200000
local kTeamName = "Iron Falcons"

-- A fresh pilot with the team function open, in a peer: returns his id and name.
local function pilot_chunk()
    return string.format([[
        host.patch("Zarn::Level1", "HotfixCheck", function(self) end)
        local login = dofile(%q)
        launch_game()
        login()
        local me = host.type("Zarn::UserProfile").Inst()
        return me:id() .. " " .. me:UserAlias()
    ]], here .. "lib/guest_login.lua")
end
local again = string.format([[
    restart()
    dofile(%q).again()
    assert(host.type("Zarn::GameFuncMgr").IsTeamOpened(), "the team function is open")
    teams = dofile(%q)
    return "ok"
]], here .. "lib/guest_login.lua", here .. "lib/teams_info.lua")

-- The pilots go by names of their own, as players' do; the name holds from the next login.
local function spawn_pilot(alias)
    local peer = spawn_client()
    local id = tonumber(peer:run(pilot_chunk(), 600):match("^(%d+) "))
    seed_res("exp", kTeamExp, id)
    server_call_as(id, "ProfileLogic:ChangeAlias", alias)
    peer:run(again, 300)
    return peer, id, alias
end

-- The commander founds the team.
launch_game()
login()
seed_res("exp", kTeamExp)
seed_wallet(kGold, 0)
server_call("ProfileLogic:ChangeAlias", "Ilsa Brandt")
restart()
login.again()
assert(Funcs.IsTeamOpened(), "the team function is open")
server_call("TeamLogic:CreateTeam", kTeamName, "64", 1, 0, "Officers answer every request.")
restart()
login.again()
local team = teams.team_id()
assert(team ~= 0, "the founder is in his team")
assert(teams.my_title() == 30, "the founder commands it")
local me = User.Inst():id()

-- Another team's player: one of the server's own open teams takes him at once.
local outsider, outsider_id, outsider_alias = spawn_pilot("Tomas Reyes")
local skyhook = teams.seeded_id("Skyhook Wing")
outsider:run(string.format([[ teams.join_open(%d) return "ok" ]], skyhook), 120)
local outsider_team = skyhook
assert(outsider_team ~= team, "the outsider flies for another team")

-- The applicant asks; the team approves its members, so he waits on the pending list.
local mate, mate_id, mate_alias = spawn_pilot("Owen Hale")
mate:run(string.format([[
    assert(teams.ask_to_join(%d) == false, "the team approves its members first")
    local tip = teams.Other .. teams.Header .. "JoinBar/JoinTip"
    assert(text_of(tip) == host.type("Zarn::LanguageManager").GetValue("RequestJoinTeamSuccessMsg"), "he is told to wait")
    assert(not teams.shows(teams.Other, "JoinBar/Join"), "and cannot ask twice")
    shot("pending")
    return "ok"
]], team), 120)

-- Outsiders cannot answer the request, nor act on the team; the server refuses them too.
outsider:run(string.format([[
    local page = teams.open_team(%d)
    for _, button in ipairs({ "Edit", "Upgrade", "Mail", "Left" }) do
        assert(not teams.shows(page, button), button .. " is not offered to an outsider")
    end
    assert(not teams.shows(page, "JoinBar/Join"), "nor joining, while he is in a team")
    shot("outsider")
    teams.refused("TeamLogic:HandleRequestJoinTeam", 1, %d)
    teams.refused("TeamLogic:KickoutTeamPlayer", %d)
    teams.refused("TeamLogic:ChangeTeamMemberTitle", %d, 20)
    teams.refused("TeamLogic:EditTeam", "37", 0, 0, "taken over")
    return "ok"
]], team, mate_id, me, me), 120)

-- The commander sees the request and lets him in.
teams.accept_request(mate_alias, "join_requests")
wait_until(function() return teams.is_member(mate_id) end, 10, "the new pilot on the team")
assert(teams.title_of(mate_id) == 10, "he starts as a pilot")
mate:run(string.format([[
    wait_until(function() return teams.team_id() == %d end, 20, "the admission heard")
    return "ok"
]], team), 60)

-- The outsider leaves his team and asks to join this one.
outsider:run(string.format([[
    teams.leave()
    assert(teams.ask_to_join(%d) == false, "he waits for an officer")
    return "ok"
]], team), 120)

-- A pilot: no officer's button, no action on the commander, no answer to the request; the
-- server refuses each.
mate:run(string.format([[
    teams.cannot_answer(%q)
    teams.refused("TeamLogic:HandleRequestJoinTeam", 1, %d)
    local page = teams.open_own()
    assert(teams.shows(page, "Left"), "a pilot may leave")
    for _, button in ipairs({ "Edit", "Upgrade", "Mail" }) do
        assert(not teams.shows(page, button), button .. " is not offered to a pilot")
    end
    shot("pilot_page")
    for _, action in ipairs({ "Promote", "Demote", "Kickout" }) do
        assert(not teams.bubble_offers(%d, action), action .. " is not offered to a pilot")
    end
    teams.refused("TeamLogic:KickoutTeamPlayer", %d)
    teams.refused("TeamLogic:ChangeTeamMemberTitle", %d, 20)
    teams.refused("TeamLogic:UpdateTeamScaleWithNum", 20)
    teams.refused("TeamLogic:EditTeam", "37", 0, 0, "a pilot's words")
    return "ok"
]], outsider_alias, outsider_id, me, me, mate_id), 120)
assert(teams.is_member(me) and teams.title_of(me) == 30, "the refusals changed nothing")

-- The commander: every action on a pilot is offered; he promotes him.
assert(teams.bubble_offers(mate_id, "Promote"), "the commander may promote a pilot")
assert(teams.bubble_offers(mate_id, "Kickout"), "and expel him")
assert(not teams.bubble_offers(mate_id, "Demote"), "but not demote a pilot")
local page = teams.open_own()
for _, button in ipairs({ "Edit", "Upgrade", "Mail", "Left" }) do
    assert(teams.shows(page, button), button .. " is offered to the commander")
end
shot("commander_page")
-- The pages at 4:3 too: the team, a member's bubble, the rules, and the own team from the profile.
local function pictures(suffix)
    teams.open_own()
    shot("own_team" .. suffix)
    teams.bubble(mate_id)
    shot("bubble" .. suffix)
    host.type("ZarnGUI::BubbleManager").Inst():HideCurrentBubble()
    page = teams.open_own()
    tap(page .. teams.Header .. "Help")
    wait_until(teams.settled("PopPage_TeamHelper", "ZarnGUI::PopPage_TeamHelper"), 5, "the team rules")
    shot("rules" .. suffix)
    tap("PopPage_TeamHelper/Frame/Panel/Body/Close")
    wait_until(function() return not visible("PopPage_TeamHelper") end, 5, "the rules closed")
    teams.close()
    profile.open()
    tap(profile.header .. "Team")
    wait_until(teams.settled("PopPage_AlreadyInTeam", "ZarnGUI::PopPage_AlreadyInTeam"), 5, "the own team from the profile")
    assert(text_of("PopPage_AlreadyInTeam/Frame/Panel/Body/Name") == kTeamName, "the profile names the team")
    shot("already_in_team" .. suffix)
    tap("PopPage_AlreadyInTeam/Frame/Panel/Body/Close")
    wait_until(function() return not visible("PopPage_AlreadyInTeam") end, 5, "the own team's pop-up closed")
    profile.close()
end
pictures("")
-- The officer's buttons open their pages: team mail, and the creation tab editing this team.
page = teams.open_own()
tap(page .. teams.Header .. "Mail")
wait_until(teams.settled("PopPage_SendTeamMail", "ZarnGUI::PopPage_SendTeamMail"), 5, "the team mail page")
tap("PopPage_SendTeamMail/Frame/Panel/Body/Close")
wait_until(function() return not visible("PopPage_SendTeamMail") end, 5, "the team mail page closed")
page = teams.open_own()
tap(page .. teams.Header .. "Edit")
wait_until(function() return visible("PopPage_Team/Frame/Panel/Body/SubPage/Team_Create") end, 5, "the team's editing tab")
teams.close()
window_size(1024, 768)
pictures("_4x3")
window_size(1280, 720)
-- The notice of his own squadron takes him to its tab on the social page.
profile.open()
tap(profile.header .. "Team")
wait_until(teams.settled("PopPage_AlreadyInTeam", "ZarnGUI::PopPage_AlreadyInTeam"), 5, "the own team from the profile")
tap("PopPage_AlreadyInTeam/Frame/Panel/Body/Actions/Go")
wait_until(function()
    local social = component("SocialPage", "ZarnGUI::SocialPage")
    return social ~= nil and visible("SocialPage") and social:ActiveIndex() == 1
end, 10, "the squadron tab of the social page")
pages.tap("SocialPage/Frame/TopBar/Back", "the social page's back button")
wait_until(function() return visible("MainPage") and not visible("SocialPage") and pages.settled() end, 10,
           "the hangar again")
page = teams.open_own()
-- The commander enlarges the team: ten places more, for the gold the server charges.
local gold = User.Inst():Gold()
tap(page .. teams.Header .. "Upgrade")
wait_until(function()
    local price = component("PopPage_UpgradeTeam", "ZarnGUI::PopPage_UpgradeTeam")
    return price ~= nil and price:IsFinishedBringIn()
end, 5, "the enlargement's price")
assert(component("PopPage_UpgradeTeam", "ZarnGUI::PopPage_UpgradeTeam"):CostVal() == 100000, "the step to twenty costs the table's gold")
shot("upgrade")
tap("PopPage_UpgradeTeam/Frame/Panel/Body/Actions/Confirm")
wait_until(function() return host.type("ZarnGUI::PopPage_Team").OwnTeam().TeamCount == 20 end, 10, "twenty places")
assert(User.Inst():Gold() < gold, "the server charged the enlargement")
teams.promote(mate_id, "promote_confirm")
assert(teams.title_of(mate_id) == 20, "the pilot is a deputy commander")

-- A deputy: the officer's buttons, but no action on the commander, here or on the server.
mate:run(string.format([[
    wait_until(function() return teams.my_title() == 20 end, 20, "the promotion heard")
    local page = teams.open_own()
    for _, button in ipairs({ "Edit", "Upgrade", "Mail", "Left" }) do
        assert(teams.shows(page, button), button .. " is offered to a deputy")
    end
    for _, action in ipairs({ "Promote", "Demote", "Kickout" }) do
        assert(not teams.bubble_offers(%d, action), action .. " of the commander is not offered to a deputy")
    end
    shot("deputy_page")
    teams.refused("TeamLogic:KickoutTeamPlayer", %d)
    teams.refused("TeamLogic:ChangeTeamMemberTitle", %d, 10)
    teams.refused("TeamLogic:ChangeTeamMemberTitle", %d, 30)
    return "ok"
]], me, me, me, mate_id), 120)
assert(teams.title_of(me) == 30 and teams.title_of(mate_id) == 20, "the deputy's refusals changed nothing")

-- The deputy lets the waiting outsider in and, as deputy, may expel him.
mate:run(string.format([[
    teams.accept_request(%q)
    wait_until(function() return teams.is_member(%d) end, 10, "the outsider let in by the deputy")
    assert(teams.bubble_offers(%d, "Kickout"), "a deputy may expel a pilot")
    assert(not teams.bubble_offers(%d, "Promote"), "but not promote him")
    teams.refused("TeamLogic:ChangeTeamMemberTitle", %d, 20)
    teams.kick(%d)
    return "ok"
]], outsider_alias, outsider_id, outsider_id, outsider_id, outsider_id, outsider_id), 120)
wait_until(function() return not teams.is_member(outsider_id) end, 20, "the expulsion in the commander's team")
-- The expelled pilot is barred for a day: the page tells him how long, and the server refuses him.
outsider:run(string.format([[
    wait_until(function() return teams.team_id() == 0 end, 20, "the expulsion heard")
    local page = teams.open_team(%d)
    local join = page .. teams.Header .. "JoinBar/Join/"
    wait_until(function() return visible(join .. "Refused") and not visible(join .. "Ask") end, 5, "the join button barred")
    tap(join .. "Refused")
    local tip = "TipsParent/TipsTemplate/Label"
    -- A day's bar, counted from the server's clock, which may run a little ahead of this client's.
    local told = host.type("Zarn::LanguageManager").GetValue("JoinTeamFailed_4")
    local function says(days) return (told:gsub("{0}", tostring(days))) end
    wait_until(function()
        if not (exists(tip) and visible(tip)) then return false end
        local shown = text_of(tip)
        return shown == says(1) or shown == says(2)
    end, 5, "the days he must wait")
    shot("barred")
    teams.refused("TeamLogic:RequestJoinTeam", %d)
    return "ok"
]], team, team), 60)

-- The commander demotes the deputy, and a second commander's title is refused by the server
-- for anyone but the commander.
assert(teams.bubble_offers(mate_id, "Demote"), "the commander may demote a deputy")
teams.demote(mate_id)
assert(teams.title_of(mate_id) == 10, "the deputy is a pilot again")
mate:run([[
    wait_until(function() return teams.my_title() == 10 end, 20, "the demotion heard")
    teams.leave()
    return "ok"
]], 120)
wait_until(function() return not teams.is_member(mate_id) end, 20, "the pilot gone from the team")
mate:close()
outsider:close()

-- The commander leaves last: the team is gone, and he is out of it before any later reply.
teams.leave()
assert(teams.team_id() == 0, "the last member's leaving dissolves the team")
