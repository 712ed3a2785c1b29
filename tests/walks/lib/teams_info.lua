-- Steps of a team's member as a player takes them on the team pages: open his own team or
-- another, ask to join, answer join requests, promote, demote and expel a mate, leave. Each step
-- plays the pages and waits for the team record that the server sends back. Loaded with dofile by
-- a walk or by a peer's chunk; `teams.is_me` etc. read the client that runs it.
local teams = {}

local User = host.type("Zarn::UserProfile")
local Own = function() return host.type("ZarnGUI::PopPage_Team").OwnTeam() end
local Hepler = host.type("ZarnGUI::PageHepler")
local Mgr = host.type("Zarn::TeamInfoMgr")
local Pages = host.type("ZarnGUI::PageMgr")

teams.My = "PopPage_Team/Frame/Panel/Body/SubPage/Team_MyTeamInfo/"
teams.Other = "PopPage_Team/Frame/Panel/Body/SubPage/Team_OtherTeamInfo/"
teams.Header = "Scroll/Viewport/Content/Header/"
teams.Bubble = "TeamBubble/Body/"
teams.Requests = "PopPage_JoinTeamRequest/"
teams.Dialog = "ConfirmPage/Frame/Panel/Body/"

function teams.team_id() return User.Inst():TeamId() end
function teams.my_title()
    local team = Own()
    return team and team:GetTeamTitle(User.Inst():id()) or 0
end

-- The codes of the refused replies this client heard, newest last (every reply passes the friend
-- profile, successful or not).
local refusals = {}
host.patch("Zarn::FriendSysProfile", "LoadProfile", function(self, reply)
    if reply:Code() ~= 0 then refusals[#refusals + 1] = reply:Code() end
    return host.original(self, "LoadProfile", reply)
end)

-- Sends a team request as the client sends it, past the pages' own checks, and returns the
-- server's refusal code; fails when the server does not refuse.
function teams.refused(method, ...)
    -- The request layer logs each refusal as an error; these are the ones asked for.
    expect_error("^-501[0-9][0-9] : ")
    local before = #refusals
    host.type("Zarn::Client").Request(method, { ... })
    wait_until(function() return #refusals > before end, 10, "the server's refusal of " .. method)
    return refusals[#refusals]
end

-- The team of the seeded pilots with that name, found as the search finds it (on the walk's own
-- client, which may ask the server directly).
function teams.seeded_id(name)
    local reply = server_call("TeamLogic:SearchTeam", "Name", name, 0, 0, 100, 0)
    for _, row in ipairs(reply.SearchTeams or {}) do
        if row[7] == name then return row[5] end
    end
    error("no seeded team named " .. name)
end

local function settled(name, class)
    return function()
        local page = component(name, class)
        return page ~= nil and page:IsFinishedBringIn()
    end
end

local function close_team_page()
    if not visible("PopPage_Team") then return end
    wait_until(settled("PopPage_Team", "ZarnGUI::PopPage_Team"), 5, "the team pop-up at rest")
    -- A button takes one tap in half a second; a player taps again until the pop-up goes, once
    -- no request of his is still waiting for its reply under "One moment…" (a push may have told
    -- the page its news before that reply came).
    wait_until(function()
        if not visible("PopPage_Team") then return true end
        if visible("UIParent/BlockParent/BlockPage") then return false end
        if not component("PopPage_Team", "ZarnGUI::PopPage_Team"):Dismissing() then
            tap("PopPage_Team/Frame/Panel/Body/Close")
        end
        return false
    end, 5, "the team pop-up closed")
end

-- The player's own team, as the team buttons open it.
function teams.open_own()
    close_team_page()
    Hepler.ShowMyTeam()
    wait_until(function() return visible(teams.My .. teams.Header .. "Name") end, 10, "the own team's page")
    wait_until(settled("Team_MyTeamInfo", "ZarnGUI::Team_TeamInfo"), 5, "the own team's page at rest")
    return teams.My
end

-- Another team, as a search row or a player's bubble shows it: asked of the server each time.
function teams.open_team(id)
    close_team_page()
    Mgr.Inst():ShowTeamInfo(id, "PopPage_Team")
    wait_until(function() return visible(teams.Other .. teams.Header .. "Name") end, 10, "team " .. id .. "'s page")
    wait_until(settled("Team_OtherTeamInfo", "ZarnGUI::Team_TeamInfo"), 5, "the team's page at rest")
    return teams.Other
end

teams.settled = settled
teams.close = close_team_page

-- Whether a button of the information page shows for the player, as its binding decides.
function teams.shows(page, button)
    return visible(page .. teams.Header .. button)
end

-- Asks to join; true when the team took him at once, false when he waits for an officer.
function teams.ask_to_join(id)
    local page = teams.open_team(id)
    local join = page .. teams.Header .. "JoinBar/Join/"
    wait_until(function() return visible(join .. "Ask") and not visible(join .. "Refused") end, 5, "the join button")
    tap(page .. teams.Header .. "JoinBar/Join/Ask")
    wait_until(function()
        return teams.team_id() == id or visible(teams.Other .. teams.Header .. "JoinBar/JoinTip")
            and text_of(teams.Other .. teams.Header .. "JoinBar/JoinTip") ~= ""
    end, 10, "the answer to the join request")
    return teams.team_id() == id
end

-- Joins an open team, which takes him at once.
function teams.join_open(id)
    teams.ask_to_join(id)
    wait_until(function() return teams.team_id() == id end, 10, "a place in team " .. id)
    close_team_page()
    return id
end

local function confirm(picture)
    wait_until(function() return visible(teams.Dialog .. "Two/Right") end, 5, "the confirmation")
    if picture then
        wait_until(settled("ConfirmPage", "ZarnGUI::DialogPage"), 5, "the confirmation at rest")
        shot(picture)
    end
    tap(teams.Dialog .. "Two/Right")
    wait_until(function() return not visible("ConfirmPage") end, 5, "the confirmation closed")
end

-- A mate's name as his team's record gives it.
function teams.alias_of(id)
    local member = Own():GetTeamMember(id)
    assert(member ~= nil, "player " .. id .. " is no member of the team")
    return member.UserAlias
end

function teams.title_of(id) return Own():GetTeamTitle(id) end
function teams.is_member(id) return Own():IsInTeam(id) end

-- The member bubble of a mate, from his row on the own team's page.
function teams.bubble(id)
    local alias = teams.alias_of(id)
    local page = teams.open_own()
    local rows = page .. "Scroll/Viewport/Content/Members/TeamMemberItem_"
    local row
    for i = 0, 49 do
        local path = rows .. i
        if not exists(path) then break end
        if visible(path) and text_of(path .. "/Name") == alias then row = path break end
    end
    assert(row ~= nil, "no row of " .. alias .. " on the team's page")
    tap(row)
    wait_until(function() return visible(teams.Bubble .. "Alias") end, 5, "the bubble of " .. alias)
    wait_until(settled("TeamBubble", "ZarnGUI::TeamBubble"), 5, "the bubble at rest")
    return teams.Bubble
end

-- Whether the bubble of a mate offers an action ("Promote", "Demote", "Kickout").
function teams.bubble_offers(id, button)
    teams.bubble(id)
    local shown = visible(teams.Bubble .. button)
    host.type("ZarnGUI::BubbleManager").Inst():HideCurrentBubble()
    wait_until(function() return not visible(teams.Bubble .. "Alias") end, 5, "the bubble closed")
    return shown
end

local function act_on(id, button, done, what, picture)
    teams.bubble(id)
    tap(teams.Bubble .. button)
    confirm(picture)
    wait_until(done, 10, what)
    close_team_page()
end

function teams.promote(id, picture)
    local before = teams.title_of(id)
    act_on(id, "Promote", function() return teams.title_of(id) > before end, "player " .. id .. " promoted", picture)
end

function teams.demote(id)
    local before = teams.title_of(id)
    act_on(id, "Demote", function() return teams.title_of(id) < before end, "player " .. id .. " demoted")
end

function teams.kick(id)
    act_on(id, "Kickout", function() return not teams.is_member(id) end, "player " .. id .. " expelled")
end

-- Accepts (or refuses) the join request of a player, in the join requests pop-up.
-- The row of a player's join request in the join requests pop-up, or nil.
local function request_row(alias)
    local rows = teams.Requests .. "Frame/Panel/Body/List/Viewport/Content/TeamJoinRequestRow_"
    for i = 0, 19 do
        local path = rows .. i
        if not exists(path) then return nil end
        if visible(path) and text_of(path .. "/Info/Name") == alias then return path end
    end
end

-- The join requests, from the team tab of the social page as a member opens them.
local function open_requests(alias)
    close_team_page()
    if not visible("SocialPage") then
        tap("MainPage/Right/Btns/Btn_Social")
        wait_until(settled("SocialPage", "ZarnGUI::SocialPage"), 10, "the social page")
    end
    tap("SocialPage/Frame/Body/Tabs/Tab1")
    wait_until(function() return visible("Social_Team") and visible("Actions/JoinRequests") end, 10, "the team tab")
    tap("Actions/JoinRequests")
    wait_until(settled("PopPage_JoinTeamRequest", "ZarnGUI::PopPage_JoinTeamRequest"), 5, "the join requests at rest")
    wait_until(function() return request_row(alias) ~= nil end, 10, "the request of " .. alias)
end

local function close_requests()
    tap(teams.Requests .. "Frame/Panel/Body/Close")
    wait_until(function() return not visible("PopPage_JoinTeamRequest") end, 5, "the join requests closed")
    tap("SocialPage/Frame/TopBar/Back")
    wait_until(function() return not visible("SocialPage") end, 10, "back in the hangar")
end

function teams.answer_request(alias, accept, picture)
    open_requests(alias)
    if picture then shot(picture) end
    tap(request_row(alias) .. (accept and "/Allow" or "/Refuse"))
    wait_until(function() return request_row(alias) == nil end, 10, "the request of " .. alias .. " answered")
    close_requests()
end

-- A member without the right taps accept: he is told so, and the request stays.
function teams.cannot_answer(alias)
    open_requests(alias)
    tap(request_row(alias) .. "/Allow")
    local tip = "TipsParent/TipsTemplate/Label"
    local told = host.type("Zarn::LanguageManager").GetValue("NoHandleRequestPermission")
    wait_until(function() return exists(tip) and visible(tip) and text_of(tip) == told end, 5, "the tip that he may not")
    assert(request_row(alias) ~= nil, "the request stays")
    close_requests()
end

function teams.accept_request(alias, picture) teams.answer_request(alias, true, picture) end

function teams.leave()
    local page = teams.open_own()
    tap(page .. teams.Header .. "Left")
    confirm()
    wait_until(function() return teams.team_id() == 0 end, 10, "out of the team")
    close_team_page()
end

return teams
