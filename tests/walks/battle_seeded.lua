-- Seeded campaign battles against a player who does nothing, over the first three terrains: on each
-- the computer pilots find the idle player, hit it and shoot it down, and fewer than one in twenty
-- of them flies into the ground. The same seed and the same input give the same battle: in the last
-- defence level, every unit stands where it stood after the same time in the first battle after
-- launch, however long that one took to load. battle_seeded2.lua plays the other four terrains.

local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
local login = dofile(here .. "lib/guest_login.lua")
local idle = dofile(here .. "lib/idle_battle.lua")

launch_game()
login()

-- The first battle after launch, given up after half a minute of fighting.
local first = idle.run(0, "HL", 21, 30, true)

idle.run_all({ { 0, "HL" }, { 1, "HG" }, { 2, "HM" } }, 21)

-- The same battle again with the same seed.
local again = idle.run(0, "HL", 21, 30, true)
assert(first.digest ~= nil and first.digest == again.digest,
       "the same seed gives the same battle:\n" .. tostring(first.digest) .. "\n" .. tostring(again.digest))
