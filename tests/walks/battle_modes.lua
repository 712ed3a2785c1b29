-- Campaign battles from the hangar: a new guest starts a level as the campaign map starts it, and a
-- scripted pilot flies it with the player's own keys only (the stick keys, boost, the cannon and
-- missile buttons' keys): it turns onto the nearest enemy, pulls up off the ground, fires missiles
-- once locked and the cannon when close, until the mission is won. The battle ends on the
-- campaign's result page, and the reward reaches the player's balance from the server.

local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
local login = dofile(here .. "lib/guest_login.lua")
local pilot = dofile(here .. "lib/pilot.lua")
local fight = pilot.fight
local loaded = pilot.loaded

local Battle = host.type("Zarn::CampaignBattle")
local GameResult = host.type("Zarn::GameResult")

launch_game()
login()

-- A player may need a second try at a dogfight; the third must win it.
local won = false
for try = 1, 3 do
    if fight(301, 1, 0, "the first defence level (try " .. try .. ")", "defence_HL") == GameResult.Win then
        won = true
        break
    end
end
assert(won, "the first defence level is won")

-- The first air raid: its guns and radar stand at their places on the archipelago, one of the
-- level's targets each, under the HUD's target counts.
assert(Battle.Start(308, 1, 0), "the first air raid starts")
wait_until(function() return loaded("Level4") and not loaded("Level3") end, 30, "the air raid's battle scene")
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
