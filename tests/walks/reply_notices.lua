-- What the game server's replies tell the player by themselves. A refused squadron join shows its
-- reason as a floating tip. A protected minor's play time: a reply that carries the minor's state
-- (a registered player aged 16 with 30 s left today) brings the reminder at once, with one minute,
-- which the player closes; when the time runs out the rest notice comes, which cannot be closed,
-- and its button ends the game.

host.patch("Zarn::Level1", "HotfixCheck", function(self) end)

local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
local guest_login = dofile(here .. "lib/guest_login.lua")
local pages = dofile(here .. "lib/pages.lua")
local Processer = host.type("Zarn::RPCResultProcesser")
local Text = host.type("Zarn::LanguageManager").GetValue
local notice = "AntiAddictionConfirmPage"

launch_game()
guest_login()
wait_until(function() return visible("MainPage") end, 40, "the hangar's main page")

local function reply(text)
    return host.new("Zarn::JsonRPCResult", text)
end

-- A join refused because the squadron is full: the refusal comes back while the player stands on
-- the squadron search, where he asked to join, and its tip stands over that page. The squadron he
-- asked for is one the search lists as full: ten seeded pilots fly in it.
local teams_find = dofile(here .. "lib/teams_find.lua")
local kSquadron = "Storm Riders"
local kPilots = { "Mara Quill", "Dov Arlen", "Teo Ramsey", "Ines Falk", "Rory Penn", "Jun Okada", "Lena Voss",
                  "Caleb Hart", "Noor Salim", "Evan Brook" }
-- The team id somewhere in a reply (the driver's `type` types text, so a table is told by `next`).
local function team_id_in(reply)
    local ok = pcall(next, reply)
    if not ok then return nil end
    for key, value in pairs(reply) do
        if key == "TeamId" then return value end
        local found = team_id_in(value)
        if found then return found end
    end
    return nil
end
-- Squadrons open at a pilot's fourth level.
local function seasoned(name)
    local pilot = seed_pilot(name)
    seed_res("exp", 4000, pilot)
    return pilot
end
local founder = seasoned(kPilots[1])
seed_res("gold", 100000, founder)
local team = team_id_in(server_call_as(founder, "TeamLogic:CreateTeam", kSquadron, "52", 0, 0,
                                       "Dawn patrols over the north coast."))
assert(team, "the founding reply names the squadron")
for i = 2, #kPilots do
    server_call_as(seasoned(kPilots[i]), "TeamLogic:RequestJoinTeam", team)
end
assert(teams_find.search(kSquadron) == 1, "the search finds the squadron")
local members = text_of(teams_find.row(0) .. "/Members")
local full = #kPilots .. "/" .. #kPilots   -- a new squadron has ten places
assert(members:find(full, 1, true), "the list shows the squadron full (" .. full .. "): " .. members)
Processer.ProcessError(nil, reply('{"code":-50111,"errorMsg":""}'))
wait_until(function() return exists(Text("JoinTeamFailed_3")) and visible(Text("JoinTeamFailed_3")) end, 3,
           "the squadron tip")
shot("squadron_full")
-- Back in the hangar the tip is gone before anything else comes: a notice never stands beside
-- another page's tip.
host.type("ZarnGUI::PageMgr").Hide("PopPage_Team", false, true)
wait_until(function() return not visible("PopPage_Team") end, 10, "the squadron page closed")
local CanvasGroup = host.type("engine::CanvasGroup")
local tip = "TipsParent/TipsTemplate/Label"
wait_until(function() return not (visible(tip) and CanvasGroup.InheritedAlpha(find(tip)) > 0) end, 20,
           "the squadron tip gone")

-- What the game server sends while minor protection is on for this player.
Processer.ImportGameData(reply('{"code":0,"AntiAddiction":{"Open":true,"RN":true,"Age":16,"LeftPlayTime":30}}'))
wait_until(pages.up(notice), 5, "the play-time reminder")
shot("reminder")
local reminder = text_of(notice .. "/Frame/Panel/Body/Message")
assert(reminder:find("1", 1, true), "the reminder names the minutes left: " .. reminder)
assert(visible(notice .. "/Frame/Panel/Body/Close"), "the reminder can be closed")
tap(notice .. "/Frame/Panel/Body/One/Center")
wait_until(function() return not visible(notice) end, 5, "the reminder to close")

-- The time runs out in real time, whatever the player does meanwhile.
wait_until(pages.up(notice), 40, "the rest notice")
shot("rest")
assert(not visible(notice .. "/Frame/Panel/Body/Close"), "the rest notice has no close button")
tap(notice .. "/Frame/Panel/Body/One/Center")
wait_until(game_quit, 3, "the game to end")
