-- Two computer enemies against an idle player over a generated terrain: they find the player,
-- close in, fire and shoot it down without flying into the ground. The planes are built here
-- from their parts, as unit creation will build them in a battle; the chase camera rides behind
-- the first enemy.

local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
local planeRecords = dofile(here .. "lib/plane_records.lua")
local objects = dofile(here .. "lib/objects.lua")

local Sync = host.type("Zarn::StreamingAssetSyncMgr")
Sync.CheckVersion()
Sync.StartSync()
wait_until(function() return not Sync.IsSyncing() end, 10, "the content sync")
local ABManager = host.type("Zarn::ABManager")
ABManager.Initialize()
-- The terrain, the effects the planes are dressed with (flames, air flow, trails) and their paint.
for _, bundle in ipairs({ "terrains.ab", "gameetc.ab", "plane/material.ab" }) do
    ABManager.LoadAssetBundle(bundle)
    wait_until(function() return ABManager.IsAssetbundleLoaded(bundle) end, 5, "the bundle " .. bundle)
end
find("/Ground"):SetActive(false)
host.type("Zarn::TerrainScene").Open("HM")

-- An offline battle: this client flies the pilots.
host.type("engine::RelayClient").SetOfflineMode(true)
host.type("engine::Random").Shared():InitState(11)

local canvas = ui.canvas("FightCanvas")
local registryObject = ui.template(canvas, [[<Object name="Registry"><Zarn.BattlefieldUnitsMgr/></Object>]])
registryObject:GetTransform():SetParent(nil, false)

local comp = objects.component
local registry = comp(registryObject, "Zarn::BattlefieldUnitsMgr")
local bundle = host.type("engine::Paths").StreamingAssetsFolder() .. "/Linux/plane/playerprefab.ab"
local Model = host.type("engine::ModelAsset")
local Quaternion = host.type("engine::Quaternion")

local function hittable(object, camp, unitType, hash)
    object:SetLayer(host.type("engine::Layers").NameToLayer("FightUnit"))
    comp(object, "engine::BoxCollider"):SetSize({ x = 12, y = 4, z = 12 })
    local unit = comp(object, "Zarn::UnitManager")
    unit.Camp = camp
    unit.UnitType = unitType
    unit.HashCode = hash
    registry:AddToList(unit)
end

local function records(hp, speed, turn)
    return planeRecords({
        OriginalHP = hp, EnergyAddPerSec = 5, NormalSpeed = speed, MaxSpeed = speed + 100, MinSpeed = speed - 80,
        RotateSpeed = turn,
    }, { Damage = 12, ColliderSize = 3, Count = 100000 }, {
        WeaponId = 3, Speed = 600, TraceAbility = 30, ColliderSize = 4, MaxRotateAngle = 60, LockDistance = 2000,
    })
end

-- The idle player: it flies on and never steers or fires.
local player = ui.template(canvas, [[
  <Object name="Player">
    <Zarn.PlayerPlaneAction/>
    <Zarn.SpeedControl/>
    <Zarn.PlayerControl5/>
    <Zarn.PlayerAutoPilot/>
    <Zarn.PlayerAerobaticControl/>
    <Zarn.ExecuteOrder/>
    <Zarn.TargetLockerManager/>
    <Zarn.PlayerPlaneHierarchyKeeper/>
    <Zarn.UnitManager Action="." Keeper="."/>
    <engine.BoxCollider/>
    <Object name="CameraOffset"><Object name="CameraAero"/></Object>
    <Object name="FighterRotate"><Object name="AeroRotate"><Object name="LayerX"><Object name="Master"/></Object></Object></Object>
  </Object>]])
player:GetTransform():SetParent(nil, false)
local playerModel = Model.FromBundle(bundle, "F_C01"):Instantiate(find("Player/FighterRotate/AeroRotate/LayerX/Master"):GetTransform())
player:GetTransform():SetPosition({ x = 0, y = 1100, z = -2500 })
hittable(player, 2, 0, 9)
local property, cannon, missile = records(1000, 200, 40)
local action = comp(player, "Zarn::PlayerPlaneAction")
action.GameMode = 301
comp(player, "Zarn::PlayerPlaneHierarchyKeeper"):SetUp("C01", "C01", "F_C01", "C7", "M1",
    comp(playerModel, "Zarn::PlayerPlaneTemplateHierarchyKeeper"))
comp(player, "Zarn::UnitManager"):InitUnitManager({ [186] = 9, [37] = 2, [122] = property, [123] = cannon,
    [124] = missile, [126] = cannon, [125] = missile, [107] = "C01" })

local enemies = {}
local function enemy(name, hash, position, heading)
    local object = ui.template(canvas, string.format([[
      <Object name="%s">
        <Zarn.AIPlaneHierarchyKeeper/>
        <Zarn.AIControl/>
        <Zarn.AIPlaneAction/>
        <Zarn.UnitManager/>
        <engine.BoxCollider/>
        <Object name="Fighter"/>
      </Object>]], name))
    object:GetTransform():SetParent(nil, false)
    Model.FromBundle(bundle, "F_C01"):Instantiate(find(name .. "/Fighter"):GetTransform())
    object:GetTransform():SetPosition(position)
    object:GetTransform():SetRotation(Quaternion.Euler(0, heading, 0))
    hittable(object, 1, 2, hash)
    local p, c, m = records(1000, 220, 55)
    local ai = comp(object, "Zarn::AIPlaneAction")
    ai.GameMode = 301
    ai:InitUnitAction({ [186] = hash, [37] = 1, [122] = p, [123] = c, [124] = m, [192] = 5 },
        comp(object, "Zarn::UnitManager"))
    enemies[#enemies + 1] = ai
    return object
end
local first = enemy("Enemy20", 20, { x = -600, y = 800, z = 2500 }, 180)
enemy("Enemy21", 21, { x = 700, y = 1300, z = 2800 }, 200)

local camera = find("Main Camera"):GetTransform()
camera:SetParent(first:GetTransform(), false)
camera:SetLocalPosition({ x = 0, y = 10, z = -45 })
camera:SetLocalRotation({ x = 0, y = 0, z = 0, w = 1 })

local function distance()
    local a = first:GetTransform():GetPosition()
    local b = player:GetTransform():GetPosition()
    return math.sqrt((a.x - b.x) ^ 2 + (a.y - b.y) ^ 2 + (a.z - b.z) ^ 2)
end

wait(1)
shot("enemies_set_out")
wait_until(function() return distance() < 900 end, 90, "the first enemy closing in")
shot("closing_in")
wait_until(function() return enemies[1].CannonShots + enemies[2].CannonShots > 0 end, 60, "an enemy firing")
wait(0.3)
shot("firing")
wait_until(function() return action.HP < 1000 end, 60, "the player hit")
-- A plane shot down may be gone at once.
wait_until(function()
    local ok, alive = pcall(function() return action:IsAlive() end)
    return not ok or not alive
end, 240, "the idle player shot down")
shot("player_down")
for _, ai in ipairs(enemies) do
    local y = ai:GetTransform():GetPosition().y
    assert(ai:IsAlive() and y > 100, "an enemy still flying (height " .. y .. ")")
end
print(string.format("player shot down at %.1f s by %d shots and %d launches", game_time(),
    enemies[1].CannonShots + enemies[2].CannonShots, enemies[1].MissileLaunches + enemies[2].MissileLaunches))
host.type("engine::RelayClient").SetOfflineMode(false)
