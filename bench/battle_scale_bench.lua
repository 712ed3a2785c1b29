-- How the battle's step grows with the planes in the air: the same campaign battle and fight as
-- bench/battle_bench.lua (the defence level on the hills, the HUD up, the player's plane holding
-- its course and never falling), timed with 8 planes fighting and then with 32, neither drawn.
-- Prints battle_scale_8_ms and battle_scale_32_ms (median steps) and their ratio as
-- battle_step_growth. Played by scripts/bench in the release build.

local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "bench/"
local login = dofile(here .. "../tests/walks/lib/guest_login.lua")
local pilot = dofile(here .. "../tests/walks/lib/pilot.lua")

local Scenes = host.type("engine::SceneManager")
local Battle = host.type("Zarn::CampaignBattle")
local Terrain = host.type("Zarn::TerrainName")
local Bench = host.type("walks::BattleBench")

local kStepSeconds = 20

launch_game()
login()

assert(Battle.Start(301, 1, Terrain.HL), "the defence level starts")
wait_until(function() return Scenes.GetSceneByName("Level4"):IsLoaded() and not Scenes.GetSceneByName("Level3"):IsLoaded() end,
    60, "the battle scene")
local units = component("/Level4/BattlefieldUnitsMgr", "Zarn::BattlefieldUnitsMgr")
wait_until(function() return units:Player() ~= nil end, 30, "the player's plane")
assert(visible("HUDPage"), "the HUD")

local function enemies()
    local alive = 0
    for _, unit in ipairs(units:GetAllUnits()) do
        local ok, fighting = pcall(function() return unit.Camp == 1 and unit.Action:IsAlive() end)
        if ok and fighting then alive = alive + 1 end
    end
    return alive
end

local me = pilot.component_of(units:Player(), "Zarn::PlayerPlaneAction")
local fullHP = me.HP
local next_index = 1
local function keep_the_fight(planes)
    -- The player's plane takes the hits but never falls; the fallen are replaced.
    me.HP = fullHP
    while enemies() < planes - 1 do
        assert(Bench.SpawnEnemy(301, 1, next_index), "an enemy joins")
        next_index = next_index % 6 + 1
        wait(0.1)
    end
end

-- The enemies come in and close on the player before anything is timed; then the steps of
-- kStepSeconds of the fight are timed.
local function timed(planes)
    wait_until(function() keep_the_fight(planes); return enemies() >= planes - 1 end, 60, planes .. " planes up")
    for _ = 1, 10 do
        keep_the_fight(planes)
        wait(1)
    end
    Bench.Start()
    for _ = 1, kStepSeconds do
        keep_the_fight(planes)
        wait(1)
    end
    Bench.Stop()
    assert(enemies() >= planes - 1, "the fight of " .. planes .. " went on")
    return Bench.MedianStepMs(), Bench.StepFrames()
end

local eight, eightSteps = timed(8)
local thirtyTwo, thirtyTwoSteps = timed(32)
assert(eightSteps > 0 and thirtyTwoSteps > 0, "steps were timed")

print(string.format("battle_scale_8_ms %.3f", eight))
print(string.format("battle_scale_32_ms %.3f", thirtyTwo))
print(string.format("battle_step_growth %.3f", thirtyTwo / eight))
