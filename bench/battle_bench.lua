-- The battle's bench figures, taken in the running game: a campaign battle from the hangar with
-- its HUD up, the player's plane and seven computer pilots fighting it. The player holds its
-- course and does not die, so all eight stay in the fight while the frames are timed: first as
-- the game steps without drawing, then drawn at 1280 x 720 at the lowest quality. Prints each
-- figure as one "name value" line. Played by scripts/bench in the release build.

local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "bench/"
local login = dofile(here .. "../tests/walks/lib/guest_login.lua")
local objects = dofile(here .. "../tests/walks/lib/objects.lua")

local Scenes = host.type("engine::SceneManager")
local Battle = host.type("Zarn::CampaignBattle")
local Terrain = host.type("Zarn::TerrainName")
local Quality = host.type("Zarn::QualityController")
local QualityLevel = host.type("Zarn::QualityLevel")
local Bench = host.type("walks::BattleBench")

local kPlanes = 8
local kStepSeconds = 20
local kDrawnFrames = 30

launch_game()
login()

assert(Battle.Start(301, 1, Terrain.HL), "the defence level starts")
wait_until(function() return Scenes.GetSceneByName("Level4"):IsLoaded() and not Scenes.GetSceneByName("Level3"):IsLoaded() end,
    60, "the battle scene")
local units = component("/Level4/BattlefieldUnitsMgr", "Zarn::BattlefieldUnitsMgr")
wait_until(function() return units:Player() ~= nil end, 30, "the player's plane")
assert(visible("HUDPage"), "the HUD")

local comp = objects.component_of

local function enemies()
    local alive = 0
    for _, unit in ipairs(units:GetAllUnits()) do
        local ok, fighting = pcall(function() return unit.Camp == 1 and unit.Action:IsAlive() end)
        if ok and fighting then alive = alive + 1 end
    end
    return alive
end

local me = comp(units:Player(), "Zarn::PlayerPlaneAction")
local fullHP = me.HP
local next_index = 1
local function keep_the_fight()
    -- The player's plane takes the hits but never falls.
    me.HP = fullHP
    while enemies() < kPlanes - 1 do
        assert(Bench.SpawnEnemy(301, 1, next_index), "an enemy joins")
        next_index = next_index % 6 + 1
        wait(0.1)
    end
end

-- The enemies come in and close on the player before anything is timed.
wait_until(function() keep_the_fight(); return enemies() >= kPlanes - 1 end, 30, "seven enemies up")
for _ = 1, 10 do
    keep_the_fight()
    wait(1)
end

Bench.Start()
for _ = 1, kStepSeconds do
    keep_the_fight()
    wait(1)
end
Bench.Stop()
local stepMedian, stepP99, allocs, steps = Bench.MedianStepMs(), Bench.P99StepMs(), Bench.AllocsPerFrame(), Bench.StepFrames()

window_size(1280, 720)
Quality.ApplyQualityLevel(QualityLevel.Low)
Bench.DrawNextFrame()
wait(0.02)
Bench.Start()
local drawCalls = 0
for _ = 1, kDrawnFrames do
    Bench.DrawNextFrame()
    wait(0.02)
    drawCalls = math.max(drawCalls, Bench.DrawCalls())
end
Bench.Stop()
local drawn = Bench.MedianDrawnMs()
local pass = Bench.FullscreenPassMs()
assert(Bench.DrawnFrames() >= kDrawnFrames / 2, "drawn frames recorded: " .. Bench.DrawnFrames())
assert(enemies() >= kPlanes - 1, "the fight went on")

print(string.format("battle_steps_timed %d", steps))
print(string.format("battle_step_ms %.3f", stepMedian))
print(string.format("battle_step_p99_ms %.3f", stepP99))
print(string.format("battle_allocs_per_frame %.3f", allocs))
print(string.format("battle_draw_calls %d", drawCalls))
print(string.format("battle_frame_ms %.3f", drawn))
print(string.format("battle_fullscreen_pass_ms %.3f", pass))
print(string.format("battle_frame_ratio %.3f", drawn / pass))
