-- Campaign battles from the hangar, the blitz, the spy mission and the sweep: the scripted pilot of
-- lib/pilot.lua wins the first level of each with the player's keys only, going for the mission's
-- targets first (the balloons of the sweep), and flies the spy mission in the plane the level
-- lends. Each battle ends on its result page with the reward credited by the server.

local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
local login = dofile(here .. "lib/guest_login.lua")
local pilot = dofile(here .. "lib/pilot.lua")

launch_game()
login()

pilot.win(304, 3, "the first blitz", "blitz_XS")
pilot.win(305, 4, "the first spy mission", "spy_HY")
pilot.win(306, 5, "the first sweep", "sweep_DXG")
