-- The player's plane over the plain: the key map's steering keys bank and turn it through the
-- tilt, the boost runs until the energy is gone and refills, and a cannon burst overheats the gun.
-- The plane is built here from its parts, as the unit layer will build it in a battle.

local canvas = ui.canvas("FlightCanvas")
local plane = ui.template(canvas, [[
  <Object name="Player">
    <Zarn.PlayerPlaneAction/>
    <Zarn.SpeedControl/>
    <Zarn.PlayerControl5/>
    <Zarn.PlayerAutoPilot/>
    <Zarn.PlayerAerobaticControl/>
    <Zarn.ExecuteOrder/>
    <Object name="CameraOffset"><Object name="CameraAero"/></Object>
    <Object name="FighterRotate"><Object name="AeroRotate"><Object name="LayerX"><Object name="Master"/></Object></Object></Object>
  </Object>]])
local root = plane:GetTransform()
root:SetParent(nil, false)

-- The plane's model, with its muzzles and missile mounts, inside the model anchor.
local bundle = host.type("engine::Paths").StreamingAssetsFolder() .. "/Linux/plane/playerprefab.ab"
host.type("engine::ModelAsset").FromBundle(bundle, "F_C01"):Instantiate(find("Player/FighterRotate/AeroRotate/LayerX/Master"):GetTransform())
root:SetPosition({ x = 0, y = 600, z = -1200 })

local property = host.new("Zarn::PlaneProperty")
property.OriginalHP = 1000
property.MaxEnergy = 100
property.EnergyAddPerSec = 8
property.NormalSpeed = 200
property.MaxSpeed = 320
property.MinSpeed = 120
property.RotateSpeed = 45
property.Acceleration = 1
local cannon = host.new("Zarn::CannonProperty")
cannon:SetWeaponId(7)
cannon:SetDistance(1500)
cannon.Damage = 10
cannon.ColliderSize = 2
cannon.Speed = 1500
cannon.Count = 2000
cannon.HotTime = 3
cannon.ColdTime = 2
cannon.SparkInterval = 0.1
local missile = host.new("Zarn::MissileProperty")
missile:SetWeaponId(1)
missile.Count = 10
missile.ReloadTime = 5

local data = {}
data[186] = 9   -- hash code
data[37] = 2    -- camp: blue
data[122] = property
data[123] = cannon
data[124] = missile
data[126] = cannon
data[125] = missile
data[107] = "C01"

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
action.GameMode = 301
action:InitUnitAction(data)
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
