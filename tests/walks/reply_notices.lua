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

-- A join refused because the squadron is full.
Processer.ProcessError(nil, reply('{"code":-50111,"errorMsg":""}'))
wait_until(function() return exists(Text("JoinTeamFailed_3")) and visible(Text("JoinTeamFailed_3")) end, 3,
           "the squadron tip")
shot("squadron_full")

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
