-- The activity centre's task and festival tabs for a new pilot (lib/activity_tasks.lua): the daily
-- fight activity from Go to its claim, and a festival offer exchanged to its limit. The server's
-- clock stands on a Monday morning, so that the day's goals and the festival week hold throughout.
local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
local login = dofile(here .. "lib/guest_login.lua")
local pilot = dofile(here .. "lib/pilot.lua")
local steps = dofile(here .. "lib/activity_tasks.lua")

launch_game()
login()
steps.pin_monday(login)
steps.daily_fight(login, pilot)
steps.festival_exchange(login)
