-- The player's plane over the plain: the key map's steering keys bank and turn it through the
-- tilt, the boost runs until the energy is gone and refills, and a cannon burst overheats the gun;
-- then it locks an enemy and downs it with a missile, and takes a missile fired at it. The plane
-- is built here from its parts and brought to life by the unit layer, as a battle's unit creation
-- will do; the enemy is a plane that nobody flies, moved by the walk.

-- Offline, as the campaign: the message bridge applies hits at once on the registry's units.
local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
local records = dofile(here .. "lib/plane_records.lua")

host.type("engine::RelayClient").SetOfflineMode(true)
local Sync = host.type("Zarn::StreamingAssetSyncMgr")
Sync.CheckVersion()
Sync.StartSync()
wait_until(function() return not Sync.IsSyncing() end, 10, "the content sync")
local AB = host.type("Zarn::ABManager")
AB.Initialize()
AB.LoadAssetBundle("plane/missiles.ab")
wait_until(function() return AB.IsAssetbundleLoaded("plane/missiles.ab") end, 5, "the missile models")

local canvas = ui.canvas("FlightCanvas")
-- The battle's registry and effect pools; the pools' object lives across scenes, so it is built
-- on a canvas of its own.
local battlefield = ui.template(ui.canvas("BattlefieldCanvas"), [[<Object name="Battlefield"><Zarn.BattlefieldUnitsMgr/><Zarn.PoolManager/></Object>]])
local plane = ui.template(canvas, [[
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
    <Object name="Hull"><BoxCollider _size="12,3,14"/></Object>
    <Object name="CameraOffset"><Object name="CameraAero"/></Object>
    <Object name="FighterRotate"><Object name="AeroRotate"><Object name="LayerX"><Object name="Master"/></Object></Object></Object>
  </Object>]])
local root = plane:GetTransform()
root:SetParent(nil, false)

-- The plane's model, with its muzzles and missile mounts, inside the model anchor.
local bundle = host.type("engine::Paths").StreamingAssetsFolder() .. "/Linux/plane/playerprefab.ab"
local model = host.type("engine::ModelAsset").FromBundle(bundle, "F_C01"):Instantiate(find("Player/FighterRotate/AeroRotate/LayerX/Master"):GetTransform())
root:SetPosition({ x = 0, y = 600, z = -1200 })

local property, cannon, missile = records(nil, nil, {
    Damage = 400, ColliderSize = 5, Speed = 420, SpeedUp = 300, LockTime = 1.5, LockDistance = 1500,
    TraceAbility = 40, ParamY = 2000,
})

local data = {}
data[186] = 9   -- hash code
data[37] = 2    -- camp: blue
data[122] = property
data[123] = cannon
data[124] = missile
data[126] = cannon
data[125] = missile
data[107] = "C01"
data[196] = true -- the local player's own

-- The component of a type on an object, found by its class name.
local function comp(object, typeName)
    for i = 0, object:ComponentCount() - 1 do
        local c = object:ComponentAt(i)
        if tostring(c):find(typeName .. ":", 1, true) == 1 then
            return c
        end
    end
    error("no " .. typeName .. " on " .. object:GetName())
end

local action = comp(plane, "Zarn::PlayerPlaneAction")
local keeper = comp(plane, "Zarn::PlayerPlaneHierarchyKeeper")
keeper:SetUp("C01", "C01", "F_C01", "C7", "M1", comp(model, "Zarn::PlayerPlaneTemplateHierarchyKeeper"))
comp(plane, "Zarn::UnitManager"):InitUnitManager(data)
action.GameMode = 301
local speed = comp(plane, "Zarn::SpeedControl")

-- The chase camera rides on the plane's camera rig, behind and above it.
local camera = find("Main Camera"):GetTransform()
camera:SetParent(find("Player/CameraOffset/CameraAero"):GetTransform(), false)
camera:SetLocalPosition({ x = 0, y = 5, z = -26 })
camera:SetLocalRotation({ x = 0, y = 0, z = 0, w = 1 })

-- The device held as it is now is level.
host.type("Zarn::FlightAcceleration").setNeutralVector()

local function heading()
    return root:GetEulerAngles().y
end

wait(0.5)
shot("level")
local start = root:GetPosition()
assert(math.abs(root:GetPosition().z - start.z) >= 0 and action:GetSpeed() > 190, "cruising")

-- Right on the keys: the plane banks and turns right.
local before = heading()
key_down("D")
wait(1.5)
shot("banking_right")
key_up("D")
local turned = (heading() - before) % 360
assert(turned > 20 and turned < 180, "turned right by " .. turned)

-- Pulling back raises the nose.
key_down("S")
wait(0.3)
key_up("S")
key_down("W")
wait(1.0)
local pitch = root:GetEulerAngles().x
shot("climbing")
key_up("W")
assert(pitch > 180, "the nose is up (pitch " .. pitch .. ")")
-- And back down to level flight: push until the nose is on the horizon.
key_down("S")
-- Let go a little early: the pitch rate takes a moment to settle.
wait_until(function() local x = root:GetEulerAngles().x return x < 180 or x > 348 end, 4, "the nose coming down")
key_up("S")
wait(1.0)
local level = root:GetEulerAngles().x
assert(level < 6 or level > 354, "level again (pitch " .. level .. ")")

-- Boost until the energy is gone: the boost ends by itself, and the energy comes back.
speed:SpeedUpAction(true)
wait(1.0)
assert(speed.playerSpeed > 300, "boosting at " .. speed.playerSpeed)
shot("boosting")
wait_until(function() return not speed.isSpeedUp end, 12, "the boost running out of energy")
assert(action.NowEnergy <= 0.5, "energy spent")
speed:SpeedUpAction(false)
wait(2.0)
assert(action.NowEnergy > 10, "energy refilling")

-- Hold the trigger past the heat budget: the gun overheats and cools.
action:CannonPress(true)
wait(0.5)
shot("firing")
wait_until(function() return action:IsCannonCooling() end, 5, "the cannon overheating")
action:CannonPress(false)
wait_until(function() return not action:IsCannonCooling() end, 3, "the cannon cooling down")
assert(action:IsAlive(), "still flying")

-- A climb-out: the nose comes up 70 degrees while the camera falls behind, then the camera comes
-- back behind the plane and the player has it again.
local control = comp(plane, "Zarn::PlayerControl5")
local rig = find("Player/CameraOffset"):GetTransform()
host.type("Zarn::FightOperateController").Instance():Climbout(false)
wait(0.5)
shot("climb_out")
wait_until(function() return not control.IsAerobatic and not control:AerobaticLastStep() end, 8, "the climb-out ending")
assert(rig:GetParent() ~= nil, "the camera rides on the plane again")
shot("climb_out_done")
-- Level off again before the fight.
key_down("S")
wait_until(function() local x = root:GetEulerAngles().x return x < 180 or x > 355 end, 6, "the nose coming down")
key_up("S")
wait(1.0)

-- A horizontal roll to the left: the plane slides aside while it spins, the camera swings out and
-- comes back behind it.
local Operate = host.type("Zarn::FightOperateController").Instance()
local rigAero = find("Player/CameraOffset/CameraAero"):GetTransform()
local side = root:GetPosition()
local right = root:Right()
Operate:HoriRollLeft()
wait(0.6)
shot("horizontal_roll")
assert(math.abs(rigAero:GetLocalPosition().x) > 5, "the camera swings out")
wait_until(function() return not control.IsAerobatic and not control:AerobaticLastStep() end, 8, "the roll ending")
local moved = root:GetPosition()
local slide = (moved.x - side.x) * right.x + (moved.y - side.y) * right.y + (moved.z - side.z) * right.z
assert(slide < -40, "the roll slid the plane to the left by " .. -slide)
local back = rigAero:GetLocalPosition()
assert(math.abs(back.x) + math.abs(back.z) < 0.05, "the camera is back behind the plane")

-- The flip-flop: a half loop with a half roll at the top, and the plane flies back the way it came,
-- the right way up; the camera swings round and returns.
local ahead = root:Forward()
Operate:BackRoll(true)
wait(1.0)
shot("flip_flop")
wait_until(function() return not control.IsAerobatic and not control:AerobaticLastStep() end, 8, "the flip-flop ending")
local now = root:Forward()
assert(ahead.x * now.x + ahead.y * now.y + ahead.z * now.z < -0.8, "heading back the way it came")
assert(root:Up().y > 0.8, "the right way up")
assert(rig:GetParent() ~= nil, "the camera rides on the plane again")
shot("flip_flop_done")

-- Lock and kill: an enemy flies ahead, the locker takes it once it has stayed in view and range for
-- the lock time, and a missile from the pylon chases it down, trailing smoke.
local Vec = {}
function Vec.add(a, b, k) return { x = a.x + b.x * k, y = a.y + b.y * k, z = a.z + b.z * k } end

local function enemy(name, hashCode, hp)
    local object = ui.template(canvas, string.format([[
      <Object name="%s" layer="FightUnit">
        <Zarn.PlaneActionBase/>
        <Zarn.MissileTarget/>
        <Zarn.PlaneHierarchyKeeper/>
        <Zarn.UnitManager Action="." Keeper="."/>
        <BoxCollider _size="12,3,14"/>
      </Object>]], name))
    object:GetTransform():SetParent(nil, false)
    host.type("engine::ModelAsset").FromBundle(bundle, "F_B01"):Instantiate(object:GetTransform())
    local p = host.new("Zarn::PlaneProperty")
    p.OriginalHP = hp
    p.NormalSpeed = 140
    local d = {}
    d[186] = hashCode
    d[37] = 1   -- camp: red
    d[168] = 2  -- a computer's plane
    d[122] = p
    comp(object, "Zarn::UnitManager"):InitUnitManager(d)
    comp(object, "Zarn::PlaneActionBase").HP = hp
    return object
end

local locker = comp(plane, "Zarn::TargetLockerManager")
local target = enemy("Enemy", 20, 300)
local targetT = target:GetTransform()
targetT:SetPosition(Vec.add(Vec.add(root:GetPosition(), root:Forward(), 650), root:Up(), 40))
targetT:SetRotation(root:GetRotation())
-- The enemy cruises on ahead, slower than the player.
local function fly(object, speed)
    if not host.isnull(object) then
        local t = object:GetTransform()
        t:SetPosition(Vec.add(t:GetPosition(), t:Forward(), speed / 60))
    end
end
wait_until(function() fly(target, 140) return locker:FirstLockedUnit() ~= nil end, 5, "the enemy locked")
shot("locked")
action:MissileFire()
for _ = 1, 24 do fly(target, 140) wait(1 / 60) end
shot("missile_smoke")
local enemyUnit = comp(target, "Zarn::UnitManager")
wait_until(function() fly(target, 140) return host.isnull(target) or enemyUnit:IsDie() end, 6, "the missile downing the enemy")
wait(0.35)
shot("enemy_down")
assert(comp(battlefield, "Zarn::PoolManager"):GetActiveCount("MissileExplosionLongPool") > 0, "an explosion shows")

-- Take a missile: an enemy ahead turns on the player and fires; the hit bursts on the plane.
local shooter = enemy("Shooter", 21, 300)
local shooterT = shooter:GetTransform()
shooterT:SetPosition(Vec.add(root:GetPosition(), root:Forward(), 900))
shooterT:SetRotation(host.type("engine::Quaternion").LookRotation(Vec.add({ x = 0, y = 0, z = 0 }, root:Forward(), -1), root:Up()))
local fired = host.type("Zarn::UnitActionBase").MissileFire_Base(1, comp(shooter, "Zarn::UnitManager"), missile,
    shooterT:GetPosition(), shooterT:GetRotation(), 0, { x = 0, y = 0, z = 0 }, comp(plane, "Zarn::UnitManager"), true)
assert(fired ~= nil, "the enemy's missile is away")
local before = action.HP
wait(0.4)
shot("incoming_missile")
wait_until(function() return action.HP < before end, 6, "the enemy's missile hitting the player")
shot("hit_by_missile")
assert(action:IsAlive(), "the player survives one missile")
