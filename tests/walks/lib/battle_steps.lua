-- The steps of an online battle that walks share: knowing the battle scene is up, finding the
-- own plane and the other side's, and flying the scripted pilot at the other side until the result
-- page. A second client loads this file too, so it needs nothing of the walk that loads it.
local battle_steps = {}

local Scenes = host.type("engine::SceneManager")
battle_steps.kMissileButton = "HUDPage/Right/PosAdapter/Container/FireBtns/MissileBtn"

-- The battle's scene is loaded and the hangar's is gone.
function battle_steps.in_battle()
    return Scenes.GetSceneByName("Level4"):IsLoaded() and not Scenes.GetSceneByName("Level3"):IsLoaded()
end

function battle_steps.registry()
    return component("/Level4/BattlefieldUnitsMgr", "Zarn::BattlefieldUnitsMgr")
end

-- A plane of another camp than `camp`, or nil.
function battle_steps.other_plane(units, camp)
    for _, unit in ipairs(units:GetAllUnits()) do
        local ok, c = pcall(function() return unit.Camp end)
        if ok and c ~= camp then
            return unit
        end
    end
end

-- Waits for the battle scene, the own plane, another side's plane and the HUD; gives the units
-- and the own camp.
function battle_steps.meet(what)
    wait_until(battle_steps.in_battle, 90, what .. ": the battle scene")
    wait_until(function() return battle_steps.registry() ~= nil and battle_steps.registry():Player() ~= nil end, 30,
               what .. ": the own plane")
    local units = battle_steps.registry()
    local camp = units.PlayerUnitManager.Camp
    wait_until(function() return battle_steps.other_plane(units, camp) ~= nil end, 30, what .. ": the other plane")
    wait_until(function() return visible(battle_steps.kMissileButton) end, 30, what .. ": the HUD")
    return units, camp
end

-- Flies the walk's scripted pilot (lib/pilot.lua, as its settings say) until the result page
-- shows; `what` names the battle in the failure after `limit` seconds, and `watch`, when given, is
-- called at every step with the seconds since the start. The battle may end in the middle of a
-- step, and its HUD go with the fire buttons.
function battle_steps.fly_to_result(pilot, units, what, limit, watch)
    local started = game_time()
    while not visible("PopPage_GameOverVersus") do
        assert(game_time() - started < limit, what .. " ends")
        local plane = units:Player()
        if plane == nil or host.isnull(plane) or not visible(battle_steps.kMissileButton) then
            -- Shot down, or the battle is over and its HUD gone.
            pilot.release_all()
            wait(0.1)
        else
            local ok, reason = pcall(pilot.step, units, plane)
            if not ok and visible(battle_steps.kMissileButton) then
                error(reason, 0)
            end
        end
        if watch ~= nil then
            watch(game_time() - started)
        end
    end
    pilot.release_all()
end

return battle_steps
