-- Seeded campaign battles against a player who does nothing, over the last four terrains: the
-- computer pilots find the idle player, hit it and shoot it down, and fewer than one in twenty of
-- them flies into the ground or the sea.

local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
local login = dofile(here .. "lib/guest_login.lua")
local idle = dofile(here .. "lib/idle_battle.lua")

launch_game()
login()

idle.run_all({ { 3, "XS" }, { 4, "HY" }, { 5, "DXG" }, { 6, "PY" } }, 21)
