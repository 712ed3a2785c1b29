-- Campaign battles from the hangar, the blitz, the spy mission and the sweep: the scripted pilot of
-- lib/pilot.lua wins the first level of each with the player's keys only, going for the mission's
-- targets first (the balloons of the sweep), and flies the spy mission in the plane the level
-- lends, which starts at its full strength. Each battle ends on its result page with the reward
-- credited by the server.

local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
local login = dofile(here .. "lib/guest_login.lua")
local pilot = dofile(here .. "lib/pilot.lua")

launch_game()
login()

pilot.win(304, 3, "the first blitz", "blitz_XS")

-- The lent plane takes the level's armour, and its hit points start at that, not at what the plane
-- was made with.
local checked = false
local function full_strength(_, me, elapsed)
    if checked or elapsed > 0.1 then
        return
    end
    local plane = pilot.component_of(me, "Zarn::PlayerPlaneAction")
    assert(plane.HP == plane.PlaneProperty.OriginalHP,
           "the lent plane starts at " .. plane.HP .. " of its " .. plane.PlaneProperty.OriginalHP .. " hit points")
    checked = true
end
pilot.win(305, 4, "the first spy mission", "spy_HY", full_strength)
assert(checked, "the lent plane's strength was read")

pilot.win(306, 5, "the first sweep", "sweep_DXG")
