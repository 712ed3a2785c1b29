-- An offline campaign battle from its start: the first defence level on the plain, started as the
-- campaign map starts it, goes through the transition scene into the battle scene, whose terrain
-- loads beside it; the room takes the transition away once the loading has been shown, and the
-- battle manager starts the battle. Leaving goes back through the transition scene.

local Sync = host.type("Zarn::StreamingAssetSyncMgr")
Sync.CheckVersion()
Sync.StartSync()
wait_until(function() return not Sync.IsSyncing() end, 10, "the content sync")

local ABManager = host.type("Zarn::ABManager")
ABManager.Initialize()
for _, bundle in ipairs({ "terrains.ab", "scenes.ab", "encrypted/luascripts.ab" }) do
    ABManager.LoadAssetBundle(bundle)
    wait_until(function() return ABManager.IsAssetbundleLoaded(bundle) end, 5, "the bundle " .. bundle)
end

-- The campaign map's first defence level, on the plain.
local Battle = host.type("Zarn::CampaignBattle")
expect_error("has no level 99")
assert(not Battle.Start(301, 99, 0), "a level the table lacks does not start")
assert(Battle.Start(301, 1, 0), "the first defence level starts")

local Scenes = host.type("engine::SceneManager")
local function loaded(name)
    return Scenes.GetSceneByName(name):IsLoaded()
end

wait_until(function() return loaded("Level3") end, 5, "the transition scene")
local Level3 = host.type("Zarn::Level3")
assert(Level3.GetNextLevel() == "Level4", "the transition leads into the battle")
local transition = component("/Level3", "Zarn::Level3")
wait_until(function() return transition:LoadingProgress() > 0.1 end, 3, "the loading bar to fill")
shot("transition")

wait_until(function() return loaded("Level4") and exists("/HL/Ground/Chunk_0_0") end, 10,
    "the battle scene and its terrain")
wait_until(function() return not loaded("Level3") end, 10, "the transition scene to go")
local room = component("/GameRoomMgr", "Zarn::GameRoomMgr")
assert(room.FinishLoadBattlefield, "the battlefield is loaded")
assert(room:GetGameMode() == 301 and room.Stage == 1, "the room holds the level")

local manager = component("/Level4/BattleManager", "Zarn::BattleManager")
wait(0.2)
assert(not manager:IsFinished(), "the battle is running")
local field = component("/Level4/BattlefieldMgr", "Zarn::BattlefieldMgr")
assert(field:GameTime() >= 0 and not field:TerrainLoadFailed(), "the battle clock runs on a loaded terrain")

-- The battle seen from the air over the plain.
local eye = find("/Level4/Main Camera"):GetTransform()
eye:SetPosition({ x = -300, y = 820, z = -4300 })
eye:SetRotation(host.type("engine::Quaternion").Euler(9, 10, 0))
wait(0.1)
shot("battle")

-- Back to the hangar through the transition scene: the room is reset on the way.
Level3.BackToLevel2()
wait_until(function() return loaded("Level3") and not loaded("Level4") end, 3, "the way back")
assert(Level3.GetNextLevel() == "Level2_3D", "the transition leads to the hangar")
wait(1.0)
assert(not room.GameStarted, "the room was reset")
assert(not loaded("HL"), "the terrain went with the battle")
shot("back")
