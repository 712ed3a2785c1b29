-- The player's plane under the HUD: the key map's steering keys bank and turn it through the
-- tilt, the boost runs until the energy is gone and refills, and a cannon burst overheats the gun;
-- the climb-out, the horizontal roll and the flip-flop bring the camera back; then it locks an
-- enemy and downs it with a missile, and takes a missile fired at it with its warning. At the
-- battle area's edge the autopilot turns it back; the battle is paused and a control moved in the
-- layout editor; last, the plane is flown into the sea. The plane is built from its parts and
-- brought to life by the unit layer, as a battle's unit creation does; the enemies are planes that
-- nobody flies, moved by the walk.

local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
local scene = dofile(here .. "lib/flight_scene.lua").setup()
local comp, bundle, battlefield = scene.comp, scene.bundle, scene.battlefield
local canvas = scene.RT.Of(scene.ui_parent)

local player = scene.player({ x = 0, y = 600, z = -1200 }, nil, nil, {
    Damage = 400, ColliderSize = 5, Speed = 420, SpeedUp = 300, LockTime = 1.5, LockDistance = 1500,
    TraceAbility = 40, ParamY = 2000,
})
local plane, root, action, speed, missile = player.object, player.root, player.action, player.speed, player.missile
-- The HUD is up, with the battle's HUD layer: frames, radar and the missile warning.
scene.hud()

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
wait_until(function() return speed.playerSpeed > 300 end, 3, "the boost above 300")
shot("boosting")
wait_until(function() return not speed.isSpeedUp end, 12, "the boost running out of energy")
assert(action.NowEnergy <= 0.5, "energy spent")
speed:SpeedUpAction(false)
wait_until(function() return action.NowEnergy > 10 end, 4, "the energy refilling")

-- Hold the trigger past the heat budget: the gun overheats and cools.
action:CannonPress(true)
wait(0.5)
shot("firing")
-- The muzzle flash made from the battle bundle's template flickers while the cannon fires.
local flash = comp(plane, "Zarn::PlayerPlaneHierarchyKeeper").GunFire
assert(not host.isnull(flash) and flash:IsActiveSelf() and flash:GetName() == "GunFireA", "the muzzle flashes")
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

local enemy = scene.enemy

local locker = comp(plane, "Zarn::TargetLockerManager")
local target = enemy("Enemy", 20, 300)
local targetT = target:GetTransform()
targetT:SetPosition(Vec.add(Vec.add(root:GetPosition(), root:Forward(), 650), root:Up(), 40))
targetT:SetRotation(root:GetRotation())
local fly = scene.fly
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
-- The warning: an arrow round the radar points at the missile, and the text flashes up.
local MR = component("BattleHUD/MissileRadar", "Zarn::MissileRadar")
wait_until(function() return MR:MissileCount() == 1 and MR:ThreatCount() == 1 end, 2, "the missile arrow")
wait_until(function() return MR.MissileWarning:Alpha() > 0.9 end, 2, "the missile warning")
shot("incoming_missile")
wait_until(function() return action.HP < before end, 6, "the enemy's missile hitting the player")
shot("hit_by_missile")
assert(action:IsAlive(), "the player survives one missile")
wait_until(function() return MR:MissileCount() == 0 and MR:ThreatCount() == 0 end, 2, "the arrow gone with the missile")

-- The boundary: flying out past the battle area's edge, the autopilot takes the plane and turns it
-- back towards the centre, says so, and hands it back once the plane is inside again.
local autopilot = comp(plane, "Zarn::PlayerAutoPilot")
-- The battle area reaches 7200 each way from the centre.
local limit = 7200
root:SetPosition({ x = limit - 150, y = 900, z = 0 })
root:SetRotation(host.type("engine::Quaternion").LookRotation({ x = 1, y = 0, z = 0 }, { x = 0, y = 1, z = 0 }))
wait_until(function() return autopilot:IsAutoPiloting() end, 4, "the autopilot taking over at the edge")
wait(0.3)
local notice = text_of("BattleHUD/Labels/AutoPilot")
assert(#notice > 0 and notice ~= "Too Far", "the autopilot says why: " .. notice)
shot("autopilot")
wait_until(function() return not autopilot:IsAutoPiloting() end, 20, "the autopilot handing back")
local back = root:GetPosition()
assert(math.abs(back.x) < limit, "inside the battle area again (x " .. back.x .. ")")
assert(root:Forward().x < 0, "heading back towards the centre")
shot("autopilot_done")

-- Pause, move the cannon in the layout editor, resume.
scene.pause_and_move_cannon("")
assert(action:IsAlive(), "still flying after the pause")

-- Last, a crash into the sea: low over the water with the stick pushed forward, the plane goes
-- below the battle's crash line just above the surface, the crash check reports it to the room
-- layer like any damage, and the plane dies there in a fireball; it does not sink through. The
-- battle's own flow after a crash (the result page) is played by battle_modes.lua.
-- Out over the open sea, so the splash rises from water.
if exists("/Ground") then find("/Ground"):SetActive(false) end
host.type("Zarn::TerrainScene").Open("HY")
local contact = ui.template(canvas, [[<Object name="CrashCheck"><Zarn.FighterOnContact/></Object>]])
contact:GetTransform():SetParent(root, false)
-- The fireball faces the chase camera, which this scene hung on the rig after the plane was set up.
comp(plane, "Zarn::PlayerPlaneHierarchyKeeper"):FillMissingReferences()
-- The camera watches from off to the side, since the chase camera's rig goes down with the plane.
local watcher = find("Main Camera"):GetTransform()
watcher:SetParent(nil, false)
watcher:SetPosition({ x = 160, y = 70, z = 120 })
watcher:SetRotation(host.type("engine::Quaternion").LookRotation({ x = -160, y = -60, z = 220 }, { x = 0, y = 1, z = 0 }))
local unit = comp(plane, "Zarn::UnitManager")
root:SetPosition({ x = 0, y = 160, z = 0 })
root:SetRotation(host.type("engine::Quaternion").LookRotation({ x = 0, y = 0, z = 1 }, { x = 0, y = 1, z = 0 }))
wait(0.2)
local function flying()
    return not host.isnull(plane) and not unit:IsDie()
end
local last_height = root:GetPosition().y
key_down("S")
wait_until(function()
    if flying() then
        last_height = root:GetPosition().y
    end
    return not flying()
end, 10, "the plane meeting the sea")
key_up("S")
assert(last_height > -20 and last_height < 40, "the plane was last seen flying at height " .. last_height)
assert(comp(battlefield, "Zarn::PoolManager"):GetActiveCount("BigExplosionPlayerPool") > 0, "the plane goes up in flames")
wait(0.3)
shot("sea_crash")
