-- The battle camera and the effects that make speed and hits felt, over the islands: the chase
-- camera swinging out in a turn and falling back on a boost, the speed lines, the engine flames
-- and the wing-tip trails, a damaged plane smoking and burning, the debris of a kill, a storm's
-- lightning, and the same moment at the lowest and the highest graphics quality.

local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
local records = dofile(here .. "lib/plane_records.lua")
local plane_light = dofile(here .. "lib/plane_light.lua")
local objects = dofile(here .. "lib/objects.lua")

local Sync = host.type("Zarn::StreamingAssetSyncMgr")
Sync.CheckVersion()
Sync.StartSync()
wait_until(function() return not Sync.IsSyncing() end, 10, "the content sync")

local ABManager = host.type("Zarn::ABManager")
ABManager.Initialize()
for _, bundle in ipairs({ "terrains.ab", "scenes.ab", "gameetc.ab", "plane/playerprefab.ab", "plane/material.ab", "audio.ab" }) do
    ABManager.LoadAssetBundle(bundle)
    wait_until(function() return ABManager.IsAssetbundleLoaded(bundle) end, 5, "the bundle " .. bundle)
end

find("/Ground"):SetActive(false)
find("/Main Camera"):SetActive(false)
host.type("Zarn::TerrainScene").Open("HL")
-- Nothing here flies into the sea, and its collider against the ground's costs every frame.
find("HL/SeaCollider"):SetActive(false)

local comp = objects.component

-- The battle's cameras: the manager holds the death and cut-scene cameras; the main camera rides
-- on the plane's rig, below the parts that shake, and leaves the flame layer (13) to its heat haze.
-- A battle manager marks this as a battle, where the engine flames burn on their own.
local canvas = ui.canvas("FxCanvas")
local battle = ui.template(canvas, [[
  <Object name="Battle">
    <Object name="BattleManager"><Zarn.BattleManager/></Object>
    <Object name="CameraManager">
      <Zarn.CameraManager TempCamera="CameraManager/TempCamera" MovieCamera="CameraManager/MovieCamera"
                          MainCamera="Player/CameraOffset/CameraAero/BoostShake/HitShake/BattleCamera"/>
      <Object name="TempCamera"><Camera cullingMask="4294959103"/></Object>
      <Object name="MovieCamera"><Camera cullingMask="4294959103"/></Object>
    </Object>
    <Object name="Player">
      <Zarn.PlayerPlaneAction/>
      <Zarn.SpeedControl/>
      <Zarn.PlayerControl5/>
      <Zarn.PlayerAutoPilot/>
      <Zarn.PlayerAerobaticControl/>
      <Zarn.ExecuteOrder/>
      <Zarn.TargetLockerManager/>
      <Zarn.PlayerPlaneHierarchyKeeper/>
      <Zarn.UnitManager Action="Player" Keeper="Player"/>
      <Object name="CameraOffset"><Object name="CameraAero">
        <Object name="BoostShake"><Zarn.CameraOffsetControl shakeType="UpSpeed"/>
          <Object name="HitShake"><Zarn.CameraOffsetControl shakeType="ShootByMissile"/>
            <Object name="BattleCamera">
              <Camera cullingMask="4294959103"/><Zarn.ZoomCameraCombine/><Zarn.EngineFlameDistortEffect/>
            </Object>
          </Object>
        </Object>
      </Object></Object>
      <Object name="FighterRotate"><Object name="AeroRotate"><Object name="LayerX"><Object name="Master"/></Object></Object></Object>
    </Object>
  </Object>]])
battle:GetTransform():SetParent(nil, false)
local plane = find("Battle/Player")
local root = plane:GetTransform()
local cameras = find("Battle/CameraManager")
local manager = comp(cameras, "Zarn::CameraManager")
local battleCamera = manager.MainCamera
assert(battleCamera ~= nil, "the main camera is on the rig")
local zoom = comp(find("BattleCamera"), "Zarn::ZoomCameraCombine")
zoom.DefaultLocalPosition = { x = 0, y = 4.2, z = -26 }

-- The plane's model, dressed as in battle: flames on its nozzles, air flow, trails, speed lines.
local bundle = host.type("engine::Paths").StreamingAssetsFolder() .. "/Linux/plane/playerprefab.ab"
local master = find("Player/FighterRotate/AeroRotate/LayerX/Master"):GetTransform()
local model = plane_light.fight_unit(host.type("engine::ModelAsset").FromBundle(bundle, "F_C01"):Instantiate(master))
local Appearance = host.type("Zarn::AppearanceControl")
Appearance.EquipEngineInBattlefield("C01", model:GetTransform())
Appearance.EquipAirFlow(root)
local keeper = comp(plane, "Zarn::PlayerPlaneHierarchyKeeper")
for _, tip in ipairs({ "TR", "TL" }) do
    Appearance.PlaceTrail(model:GetTransform():Find(tip), keeper)
end
local lines = host.type("Zarn::SpeedLineManager").Equip(battleCamera:GetTransform())
assert(lines ~= nil and lines.colorGene > 1, "the speed lines read their configuration")
root:SetPosition({ x = 0, y = 1000, z = -2600 })

local property, cannon, missile = records()
local data = {}
data[186] = 9
data[37] = 2
data[122] = property
data[123] = cannon
data[124] = missile
data[126] = data[123]
data[125] = data[124]
data[107] = "C01"
local action = comp(plane, "Zarn::PlayerPlaneAction")
action.GameMode = 301
comp(plane, "Zarn::PlayerPlaneHierarchyKeeper"):SetUp("C01", "C01", "F_C01", "C7", "M1",
    comp(model, "Zarn::PlayerPlaneTemplateHierarchyKeeper"))
comp(plane, "Zarn::UnitManager"):InitUnitManager(data)
local speed = comp(plane, "Zarn::SpeedControl")
host.type("Zarn::FlightAcceleration").setNeutralVector()
manager:ChangToCamera(battleCamera)
assert(manager:CurrentCamera() == battleCamera, "the chase camera is live")
assert(battleCamera.farClipPlane == 18000, "the islands' far clip")

wait(0.5)
shot("chase")

-- A turn: the camera swings out to the side of the turn and the plane banks away from it.
key_down("D")
wait(1.2)
assert(zoom.CurrentZoomRight > 0.5, "the camera swung out (" .. zoom.CurrentZoomRight .. ")")
shot("chase_turn")
key_up("D")
wait_until(function() return math.abs(zoom.CurrentZoomRight) < 0.2 end, 4, "the camera coming back behind")
wait(1.0)

-- A boost: the camera falls back, the speed lines streak past, the flames stretch and the trails
-- show as the plane flies above its cruise.
local flame = comp(find("EngineFlameBig") or find("EngineFlame"), "Zarn::EngineFlame")
local restVelocity = flame:localVelocity().z
speed:SpeedUpAction(true)
wait_until(function()
    return lines.isActive and zoom.CurrentZoomForward < -2 and flame:localVelocity().z < restVelocity * 1.5
end, 3, "the speed lines, the camera falling back and the flame stretched")
wait(0.5)
local trail = comp(find("TL/Trail"), "Zarn::TrailRender")
assert(trail.curAlphaScale > 0.3, "the trail shows (" .. trail.curAlphaScale .. ")")
shot("boost")
speed:SpeedUpAction(false)
wait_until(function() return not lines.isActive end, 2, "the speed lines stopping")
wait_until(function() return zoom.CurrentZoomForward > -0.5 end, 6, "the camera closing in again")

-- Another plane, hit hard: it smokes and burns as it flies ahead of the player.
local enemyAnchor = ui.template(canvas, [[<Object name="Enemy"/>]]):GetTransform()
enemyAnchor:SetParent(root, false)
enemyAnchor:SetLocalPosition({ x = 9, y = 3, z = 48 })
local enemy = plane_light.fight_unit(host.type("engine::ModelAsset").FromBundle(bundle, "F_C03"):Instantiate(enemyAnchor))
local Pool = host.type("Zarn::PlaneSmokePool")
local smoke = Pool.CreatePooled(enemy:GetTransform():GetPosition(), { x = 0, y = 0, z = 0, w = 1 })
assert(smoke ~= nil and Pool.ActiveCount() == 1, "a plume from the pool")
smoke:Follow(enemy:GetTransform())
local Effects = host.type("Zarn::BattleEffects")
local fire = comp(Effects.Spawn("PlaneFire", enemy:GetTransform():GetPosition()), "Zarn::PlaneFireFollowControl")
fire:Play("PlaneFire", enemy:GetTransform())
wait(1.5)
shot("damaged")

-- The kill: the missile hit shakes the camera, the plane breaks up and its burning pieces fall.
local hitShake = comp(find("HitShake"), "Zarn::CameraOffsetControl")
hitShake:OnShakeBegin(2)
assert(hitShake.isShaking, "the missile hit shakes the camera")
local wreck = enemy:GetTransform():GetPosition()
host.type("engine::Object").Destroy(enemy, 0)
wait_until(function() return not fire.isEnable end, 1, "the fire ending with its plane")
Pool.DestroyPooled(smoke)
assert(Pool.ActiveCount() == 0, "the plume back in the pool")
local pieces = {}
-- The pieces fly on along the plane's course, fanning out a little to the sides, as a kill throws them.
local onward, aside = root:Forward(), root:Right()
for i = 1, 3 do
    local piece = comp(Effects.Spawn("PlaneDebris", wreck), "Zarn::PlaneDebris")
    local along, across = 230 + 10 * i, 40 * (i - 2)
    piece:StartMove("PlaneDebris", { x = onward.x * along + aside.x * across, y = 8 * i - 10,
                                     z = onward.z * along + aside.z * across }, false)
    pieces[i] = piece
end
wait(0.25)
shot("debris")
wait_until(function() return not hitShake.isShaking end, 2, "the shake ending")
assert(hitShake:GetTransform():GetLocalPosition().x == 0, "the rig part back at rest")
wait_until(function() return not pieces[1].isMoving end, 6, "the pieces burning out")

-- A storm: lightning strikes ahead, with its thunder, over the storm coast, whose sky it belongs to.
host.type("Zarn::TerrainScene").Open("DXG")
wait(0.2)
local storm = ui.template(canvas, [[
  <Object name="Storm">
    <AudioSource playOnAwake="false"/>
    <Zarn.LightningManager ThunderClips="thunder_1;thunder_2" LightningFlashLength="0.12" SoundComponent="."/>
  </Object>]])
local lightning = comp(storm, "Zarn::LightningManager")
wait_until(function() return lightning:IsStriking() and lightning:Intensity() > 0.8 end, 8, "a lightning strike")
assert(exists("LightningBolt"), "the bolt stands in the sky")
shot("lightning")
storm:SetActive(false)
host.type("Zarn::TerrainScene").Open("HL")
wait(0.2)

-- The same moment at the lowest and the highest quality.
local Quality = host.type("Zarn::QualityController")
speed:SpeedUpAction(true)
wait(0.6)
host.type("Zarn::TimeEx").PauseTime()
Quality.ApplyQualityLevel(2)
assert(not Quality.AnisotropicFilteringEnable() and not Quality.EffectEnable(), "low quality applied")
shot("quality_low")
Quality.ApplyQualityLevel(0)
assert(Quality.AnisotropicFilteringEnable() and Quality.ColorGradingEnable(), "high quality applied")
shot("quality_high")
host.type("Zarn::TimeEx").ResumeTime()
speed:SpeedUpAction(false)

-- The player goes down: the death camera takes over, wobbles, then rises over the battlefield.
-- Only its path is checked here: with no wreck and no other plane in this scene the overview is
-- an empty hillside, and the death as a player sees it, wreck and fire in view, is pictured by
-- effects.lua.
manager:ChangeToTempCamera(true)
assert(manager:CurrentCamera() == manager.TempCamera, "the death camera is live")
wait(5.3)
local eye = manager.TempCamera:GetTransform():GetPosition()
assert(math.abs(eye.y - 1500) < 1, "the overview at 1500 (" .. eye.y .. ")")
