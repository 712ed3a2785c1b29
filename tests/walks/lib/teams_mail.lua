-- Steps of the team's mail, log and leaderboard, as a player takes them. Each returns once what
-- it did shows on screen; the walk takes its pictures around them.
--   teams_mail.send(title, text)        the send page opened, both typed, sent: the tip says so
--   teams_mail.wait_mail(title)         the mate's team box holds the mail (the push fetched it)
--   teams_mail.read(title, text)        the mail page's team tab, the mail selected: its text
--   teams_mail.read_log(needles)        the team log page shows a sentence holding each needle
--   teams_mail.open_leaderboard(team)   the rank button's leaderboards on the top teams' tab, with the team's row
local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/lib/"
local pages = dofile(here .. "pages.lua")
local PageMgr = host.type("ZarnGUI::PageMgr")

local teams_mail = {}

local Send = "PopPage_SendTeamMail/Frame/Panel/Body/"
local Mail = "MailPage/Frame/Body/"
local Log = "PopPage_TeamLog/Frame/Panel/Body/List/Viewport/Content/"
local Top = "PopPage_LeaderboardPage/Frame/Panel/Body/SubPage/Leaderboard_TopTeams/"

function teams_mail.team_box()
    return component("MailHandler", "Zarn::TeamMailHandler")
end

local function tip_shows(key)
    local text = host.type("Zarn::LanguageManager").GetValue(key)
    return function()
        for _, label in ipairs(texts()) do
            if label.text == text then return true end
        end
        return false
    end
end
teams_mail.tip_shows = tip_shows

-- Opens the send page from the own team's page, whose mail button shows for the commander and
-- his deputies; anyone else reaches it only by its name, as a page left open after a demotion.
function teams_mail.open_send()
    if not visible("PopPage_SendTeamMail") then
        local info = dofile(here .. "teams_info.lua")
        local page = info.open_own()
        if info.shows(page, "Mail") then
            pages.tap(page .. info.Header .. "Mail")
        else
            PageMgr.ShowPopPage("PopPage_SendTeamMail", nil)
        end
    end
    wait_until(pages.up("PopPage_SendTeamMail"), 10, "the send page")
end

function teams_mail.close_send()
    wait_until(pages.settled, 5, "the pages at rest")
    if visible("PopPage_SendTeamMail") then
        pages.tap(Send .. "Close")
        wait_until(function() return not visible("PopPage_SendTeamMail") end, 5, "the send page closed")
    end
    dofile(here .. "teams_info.lua").close()
end

-- Types both texts into the send page and sends; `expect` is the tip it waits for.
function teams_mail.send(title, text, expect)
    teams_mail.open_send()
    tap(Send .. "MailTitle")
    type(title)
    tap(Send .. "MailContent")
    type(text)
    pages.tap(Send .. "Send")
    wait_until(tip_shows(expect or "MailSentSuccessfully"), 10, "the send's tip")
end

function teams_mail.has_mail(title)
    local box = teams_mail.team_box()
    if box == nil then return false end
    for _, mail in ipairs(box.Mails) do
        if mail.Title == title then return true end
    end
    return false
end

function teams_mail.wait_mail(title)
    local box = teams_mail.team_box()
    wait_until(function() return teams_mail.has_mail(title) end, 20, "the team mail \"" .. title .. "\" in the box of team "
               .. tostring(box and box:TeamId()) .. " joined at " .. tostring(box and box:JoinTime()))
end

-- The row of the team tab whose title is `title`, or nil.
local function mail_row(title)
    for i = 0, 49 do
        local row = Mail .. "List/Scroll View/Viewport/Content/MailItem_" .. i
        if not exists(row) or not visible(row) then return nil end
        if text_of(row .. "/MailTitle") == title then return row end
    end
end

-- Opens the mail page from the hangar and reads the team mail of that title.
function teams_mail.read(title, text)
    if not visible("MailPage") then
        pages.tap("Right/Btns/Btn_Mail")
        wait_until(pages.up("MailPage"), 10, "the mail page")
    end
    pages.tap(Mail .. "Tab_Team")
    wait_until(function() return mail_row(title) ~= nil end, 10, "the team mail's row")
    pages.tap(mail_row(title))
    wait_until(function() return text_of(Mail .. "Detail/Shown/Text/TeamMailContent") == text end, 5,
               "the team mail's text")
end

function teams_mail.close_mail()
    pages.tap("MailPage/Frame/TopBar/Back")
    wait_until(pages.up("MainPage"), 10, "the main page")
end

-- Every sentence the log page shows.
function teams_mail.log_lines()
    local lines = {}
    for day = 0, 30 do
        local row = Log .. "WarLogItem_" .. day
        if not exists(row) or not visible(row) then break end
        for entry = 0, 100 do
            local line = row .. "/Entries/WarLogSubItem_" .. entry
            if not exists(line) or not visible(line) then break end
            lines[#lines + 1] = text_of(line .. "/Log")
        end
    end
    return lines
end

-- Opens the team log from the social page's team tab and waits for a sentence holding each
-- needle (a player's name, say).
function teams_mail.read_log(needles)
    if not visible("PopPage_TeamLog") then
        if not visible("Social_Team") then
            pages.tap("Right/Btns/Btn_Social")
            wait_until(pages.up("SocialPage"), 10, "the social page")
            pages.tap("SocialPage/Frame/Body/Tabs/Tab1")
            wait_until(pages.up("Social_Team"), 10, "the team tab")
        end
        pages.tap("Social_Team/Side/Actions/TeamLog")
    end
    wait_until(pages.up("PopPage_TeamLog"), 10, "the team log")
    for _, needle in ipairs(needles) do
        wait_until(function()
            for _, line in ipairs(teams_mail.log_lines()) do
                if line:find(needle, 1, true) then return true end
            end
            return false
        end, 10, "a log line with " .. needle)
    end
end

function teams_mail.close_log()
    pages.tap("PopPage_TeamLog/Frame/Panel/Body/Close")
    wait_until(function() return not visible("PopPage_TeamLog") end, 5, "the log closed")
end

-- Back to the hangar from the social page.
function teams_mail.close_social()
    if visible("SocialPage") then
        pages.tap("SocialPage/Frame/TopBar/Back")
        wait_until(pages.up("MainPage"), 10, "the main page")
    end
end

-- The top-teams row showing that team's name, or nil.
function teams_mail.board_row(name)
    for i = 0, 101 do
        local row = Top .. "List/Viewport/Content/TeamLeaderboardItem_" .. i
        if not exists(row) then return nil end
        if visible(row) and text_of(row .. "/Name") == name then return row end
    end
end

-- The hangar's rank button, and the row of the team `name` on the top teams.
function teams_mail.open_leaderboard(name)
    pages.tap("Right/Btns/Btn_Rank")
    wait_until(pages.up("PopPage_LeaderboardPage"), 10, "the leaderboards")
    -- The button opens the player's ranks unless a team season reward waits; the top teams are a tab.
    pages.tap("Tabs/Tab_TopTeams")
    wait_until(function() return teams_mail.board_row(name) ~= nil end, 10, "the team's row on the board")
    return teams_mail.board_row(name)
end

function teams_mail.close_leaderboard()
    pages.tap("PopPage_LeaderboardPage/Frame/Panel/Body/Close")
    wait_until(function() return not visible("PopPage_LeaderboardPage") end, 5, "the leaderboards closed")
end

return teams_mail
