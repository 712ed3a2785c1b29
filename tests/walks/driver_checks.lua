-- What the walk driver itself promises: game time that runs ahead of the clock on the wall, the
-- log watched for errors, conditions that time out, gestures that reach the hit test, keys by
-- name, and a restart that keeps the data folder.

local canvas = ui.canvas("ChecksCanvas")
local count = 0
local status = ui.label(canvas, "Count", "0", { x = 0, y = 250, w = 400, h = 60, color = { 1, 1, 1, 1 } })
ui.button(canvas, "Press", "Press", { x = 0, y = 0, w = 300, h = 120 }, function()
    count = count + 1
    status:SetText(tostring(count))
end)

-- A template with a fault fails the walk at its line.
expect_fail(function() ui.template(canvas, [[<Object name="Bad"><NoSuchComponent/></Object>]]) end,
            "template has a fault at line 1")

-- Game time: ten seconds pass in a blink.
local started = game_time()
wait(10)
assert(game_time() - started >= 10, "wait ran for ten game seconds")
expect_fail(function() wait_until(function() return false end, 0.5, "the impossible") end,
            "the impossible did not happen within 0.5 s")

-- A hold ends in a click; a drag that leaves the button does not.
hold("Press", 0.6)
wait_until(function() return text_of("Count") == "1" end, 1, "the hold's click")
drag("Press", { x = 40, y = 40 }, 0.3)
swipe({ x = 100, y = 600 }, { x = 900, y = 600 }, 0.2)
wait(0.1)
assert(text_of("Count") == "1", "a drag off the button is no click")

-- Keys by name; a name no key has fails.
type("pilot")
key("A")
back()
expect_fail(function() key("NoSuchKey") end, "no key named")

-- Errors in the log fail the walk, unless the walk expects them; so do missing texts and sprites.
local Log = host.type("engine::Log")
expect_fail(function() Log.Error("engine boom"); wait(0) end, "unexpected error: engine boom")
expect_fail(function() Log.Warning("Missing text key: pilot_name"); wait(0) end, "Missing text key")
expect_fail(function() Log.Warning("Missing sprite: wing_icon"); wait(0) end, "Missing sprite")
Log.Warning("A plain warning is fine")
expect_error("expected boom")
Log.Error("an expected boom happens")
wait(0.1)

-- Every hook that needs the local server fails loudly.
for _, name in ipairs({ "spawn_client", "seed_account", "seed_res", "seed_wallet", "server_call", "set_server_clock", "stop_server",
                        "start_server", "fault_next" }) do
    expect_fail(function() _G[name]() end, name .. " needs the local server")
end

-- A restart drops what the run built and keeps the data folder, where the quitting client saved
-- its preferences.
local Preferences = host.type("engine::Preferences")
Preferences.SetString("walk.kept", "kept")
restart()
assert(not exists("ChecksCanvas"), "the walk's panel went with the old run")
assert(Preferences.GetString("walk.kept", "") == "kept", "preferences survive a restart")
local file = io.open(Preferences.FilePath(), "r")
assert(file ~= nil, "the preferences are in the walk's own data folder")
file:close()
