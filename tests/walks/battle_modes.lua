-- Campaign battles from the hangar, the defence, the duel and survival: a new guest starts the
-- first level of each as the campaign map starts it, and the scripted pilot of lib/pilot.lua flies
-- it with the player's own keys only (the stick keys, boost, brake, the cannon and missile buttons'
-- keys) until the mission is won. Each battle ends on the campaign's result page, and the reward
-- reaches the player's balance from the server. A blitz left to run out of time is lost, unpaid.
-- Each terrain is photographed mid-fight; battle_modes2.lua and battle_modes3.lua play the others.

local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
local login = dofile(here .. "lib/guest_login.lua")
local pilot = dofile(here .. "lib/pilot.lua")

local GameResult = host.type("Zarn::GameResult")

launch_game()
login()

pilot.win(301, 0, "the first defence level", "defence_HL")
pilot.win(302, 1, "the first duel", "duel_HG")
pilot.win(303, 2, "the first survival level", "survival_HM")

-- A pilot who does nothing lets the blitz's time run out, and loses it without pay.
assert(pilot.fight(304, 1, 6, "a blitz run out of time", "timeout_PY", "idle") == GameResult.Lose,
       "the blitz is lost when its time runs out")
