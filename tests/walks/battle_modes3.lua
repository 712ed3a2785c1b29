-- Campaign battles from the hangar, the pilotless level and the boss: the scripted pilot of
-- lib/pilot.lua wins the first level of each with the player's keys only, going for the marked
-- planes and the boss first; each battle ends on its result page with the reward credited by the
-- server, and the beaten boss has its last word before it. Surrendering through the pause menu
-- loses a battle properly. The first air raid's guns and radar stand at their places.

local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
local login = dofile(here .. "lib/guest_login.lua")
local pilot = dofile(here .. "lib/pilot.lua")

local Battle = host.type("Zarn::CampaignBattle")
local GameResult = host.type("Zarn::GameResult")

launch_game()
login()

pilot.win(307, 6, "the first pilotless level", "pilotless_PY")
pilot.win(309, 1, "the first boss", "boss_HG")

-- Giving up through the pause menu ends the battle as lost, on its result page.
assert(pilot.fight(304, 1, 2, "a surrendered blitz", "surrender_HM", "surrender") == GameResult.Lose,
       "a surrender loses the blitz")

-- The first air raid: its guns and radar stand at their places on the archipelago, one of the
-- level's targets each, under the HUD's target counts.
assert(Battle.Start(308, 1, 0), "the first air raid starts")
wait_until(function() return pilot.loaded("Level4") and not pilot.loaded("Level3") end, 30,
           "the air raid's battle scene")
local raid = component("/Level4/BattlefieldUnitsMgr", "Zarn::BattlefieldUnitsMgr")
local function ground_units()
    local count = 0
    for _, unit in ipairs(raid:GetAllUnits()) do
        if unit.SpecificType == 4 or unit.SpecificType == 6 then
            local p = unit:GetTransform():GetPosition()
            assert(p.y > -1 and p.y < 1000, "a ground unit stands on the ground, not at " .. p.y)
            count = count + 1
        end
    end
    return count
end
wait_until(function() return ground_units() == 3 end, 30, "two guns and a radar")
wait(2)
shot("airraid_HL")
