-- The first launch that the start-up bench needs before it: a new guest signs in and reaches the
-- hangar, which leaves the content copied, the caches written and the account known in the data
-- folder. scripts/bench plays it, then bench/start_bench.lua in the same folder.

local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "bench/"
local login = dofile(here .. "../tests/walks/lib/guest_login.lua")

launch_game()
login()
wait_until(function() return visible("MainPage") end, 30, "the hangar's main page")
