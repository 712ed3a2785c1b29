-- The battle HUD over a flight: the player's plane over the sea with three enemy units of the unit
-- layer around it. The HUD shows the clock, the status, the flight panel and the controls; the
-- target frames sit on the enemy in view, the radar's arrows point at the others; a missile lock
-- flies in and flashes; an enemy missile sets off the warning; a kill moves the status on and
-- shows the gold and the kill feed. The HUD's own buttons fly the plane, through the hit test.

local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
local records = dofile(here .. "lib/plane_records.lua")

local AB = host.type("Zarn::ABManager")
local Loader = host.type("Zarn::Loader")
local PM = host.type("ZarnGUI::PageMgr")
local Paths = host.type("engine::Paths")

-- The built-in manifest and every bundle, as start-up loads them.
os.execute("mkdir -p '" .. Paths.PersistentDataFolder() .. "/Linux'")
local source = io.open(Paths.StreamingAssetsFolder() .. "/Linux/Linux.json", "rb")
local copy = io.open(Paths.PersistentDataFolder() .. "/Linux/Linux.json", "wb")
copy:write(source:read("a"))
source:close()
copy:close()
AB.Initialize()
local loaded = false
AB.Inst():LoadAllAssetbundles(function() loaded = true end)
wait_until(function() return loaded end, 20, "every bundle")

local function comp(object, typeName)
    for i = 0, object:ComponentCount() - 1 do
        local c = object:ComponentAt(i)
        if tostring(c):find(typeName .. ":", 1, true) == 1 then
            return c
        end
    end
    error("no " .. typeName .. " on " .. object:GetName())
end

Loader.InstallGlobalLoaders()
local ui_parent = Loader.InstantiateUITemplate("UIParent", nil)
local RT = host.type("engine::RectTransform")
comp(ui.template(RT.Of(ui_parent), [[<Object name="Languages"><LanguageManager/></Object>]]),
     "Zarn::LanguageManager"):SetLanguage("English")
host.type("engine::RelayClient").SetOfflineMode(true)
-- The stick mode: the on-screen stick, with boost and brake on the right.
host.type("walks::WalkPilot").ChooseStick(true)

-- The battle's unit registry, as the battle scene holds it.
local world = ui.template(RT.Of(ui_parent), [[<Object name="Battlefield"><Zarn.BattlefieldUnitsMgr/></Object>]])
world:GetTransform():SetParent(nil, false)

-- The player's plane, as tests/walks/flight.lua builds it.
local plane = ui.template(RT.Of(ui_parent), [[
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
    <Object name="CameraOffset"><Object name="CameraAero"/></Object>
    <Object name="FighterRotate"><Object name="AeroRotate"><Object name="LayerX"><Object name="Master"/></Object></Object></Object>
  </Object>]])
local root = plane:GetTransform()
root:SetParent(nil, false)
local bundle = Paths.StreamingAssetsFolder() .. "/Linux/plane/playerprefab.ab"
local Model = host.type("engine::ModelAsset")
local model = Model.FromBundle(bundle, "F_C01"):Instantiate(find("Player/FighterRotate/AeroRotate/LayerX/Master"):GetTransform())
root:SetPosition({ x = 0, y = 600, z = -1200 })

local property, cannon, missile = records(nil, nil, { WeaponId = 2 })
local data = { [186] = 9, [37] = 2, [122] = property, [123] = cannon, [124] = missile, [126] = cannon,
               [125] = missile, [107] = "C01" }
local action = comp(plane, "Zarn::PlayerPlaneAction")
action.GameMode = 301
comp(plane, "Zarn::PlayerPlaneHierarchyKeeper"):SetUp("C01", "C01", "F_C01", "C7", "M1",
    comp(model, "Zarn::PlayerPlaneTemplateHierarchyKeeper"))
comp(plane, "Zarn::UnitManager"):InitUnitManager(data)
local speed = comp(plane, "Zarn::SpeedControl")
local camera = find("Main Camera"):GetTransform()
camera:SetParent(find("Player/CameraOffset/CameraAero"):GetTransform(), false)
camera:SetLocalPosition({ x = 0, y = 5, z = -26 })
camera:SetLocalRotation({ x = 0, y = 0, z = 0, w = 1 })
host.type("Zarn::FlightAcceleration").setNeutralVector()

-- Three enemies of the red camp: one ahead in view, one far off to the right, one behind.
local enemies = {}
local function enemy(name, hash, offset, velocity)
    local object = ui.template(RT.Of(ui_parent), [[
      <Object name="]] .. name .. [[">
        <walks.WalkTargetKeeper/>
        <Zarn.UnitManager/>
        <walks.WalkTargetAction/>
      </Object>]])
    object:GetTransform():SetParent(nil, false)
    Model.FromBundle(bundle, "F_C01"):Instantiate(object:GetTransform())
    local p = root:GetPosition()
    object:GetTransform():SetPosition({ x = p.x + offset.x, y = p.y + offset.y, z = p.z + offset.z })
    local keeper = comp(object, "walks::WalkTargetKeeper")
    keeper:FillMissingReferences()
    local manager = comp(object, "Zarn::UnitManager")
    local unit = comp(object, "walks::WalkTargetAction")
    manager.Action = unit
    -- The unit's data as the room hands it over: hash code, the red camp, a computer plane, its name.
    manager:InitUnitManager({ [186] = hash, [37] = 1, [168] = 2, [165] = 0, [7] = name })
    unit:SetMaxHP(800)
    unit.Velocity = velocity
    enemies[name] = { object = object, manager = manager, unit = unit }
end
enemy("Raptor", 21, { x = 0, y = 40, z = 900 }, { x = 0, y = 0, z = 200 })
enemy("Hornet", 22, { x = 2600, y = 0, z = 400 }, { x = 0, y = 0, z = 200 })
enemy("Viper", 23, { x = -300, y = -50, z = -900 }, { x = 0, y = 0, z = 200 })

-- The HUD page and the battle's HUD layer, as the battle scene shows them.
local hud_layer = Loader.InstantiateUITemplate("BattleHUD", PM.GetPageRootParent(0))
local page = PM.ShowBasePage("HUDPage", nil)
local notifier = comp(ui.template(RT.Of(ui_parent), [[<Object name="Notifier"><BattlefieldMsgNotifier/></Object>]]),
                      "Zarn::BattlefieldMsgNotifier")
notifier.HUDPage = page
-- What a campaign mode's controller sends at the start.
notifier:InitFightStatus("Icon_Score", "0/3")
notifier:ShowGameInfoUseGameModeRes("Sweep", "Shoot down every enemy fighter", 0.5)
notifier:UpdateTime(161)
wait(1.5)
assert(visible("HUDPage/Left/PosAdapter/Container/Joysticks/Joystick"), "the stick is up in stick mode")
assert(text_of("HUDPage/Top/Clock/LabelTopMiddle") == "2:41", "the clock reads 2:41")
assert(text_of("HUDPage/TopLeft/PosAdapter/Container/FightStatus/Status1") == "0/3", "the status reads 0/3")
shot("hud_overview")

-- Every enemy has a frame, and the ones out of view an arrow.
local TRM = component("BattleHUD/TargetRects", "Zarn::TargetRectMgr")
local radar = component("BattleHUD/Radar", "Zarn::Radar")
wait_until(function() return TRM:GetTargetRect(21) and TRM:GetTargetRect(22) and TRM:GetTargetRect(23) end, 2,
           "a frame for every enemy")
wait(1.0)
local ahead = radar:ArrowOf(21)
assert(ahead and not ahead:IsShown(), "no arrow for the enemy in view")
assert(radar:ArrowOf(22):IsShown() and radar:ArrowOf(23):IsShown(), "arrows for the enemies out of view")
assert(radar:ArrowOf(23):RadialDistance() > 330, "the enemy behind sits farther out")

-- The stick: a finger drags the knob to the right and the plane turns right.
local heading = root:GetEulerAngles().y
local stick = "HUDPage/Left/PosAdapter/Container/Joysticks/Joystick"
local centre = host.type("engine::RectTransformUtility").WorldToScreenPoint(nil, find(stick):GetTransform():GetPosition())
drag(stick, { x = centre.x + 160, y = centre.y }, 1.2)
local turned = (root:GetEulerAngles().y - heading) % 360
assert(turned > 5 and turned < 180, "the stick turned the plane right by " .. turned)

-- Boost and brake are held like the real buttons.
local cruise = speed.playerSpeed
hold("HUDPage/Right/PosAdapter/Container/RightSpeedBtns/SpeedUp", 1.5)
assert(speed.playerSpeed > cruise + 30, "boost raised the speed to " .. speed.playerSpeed)
shot("boost")
wait(2.0)
hold("HUDPage/Right/PosAdapter/Container/RightSpeedBtns/SpeedDown", 1.5)
assert(speed.playerSpeed < 200, "brake lowered the speed to " .. speed.playerSpeed)
-- The cannon fires while held; the missile button fires one.
local rounds = action.totalCannonConsumeCount
hold("HUDPage/Right/PosAdapter/Container/FireBtns/CannonBtn", 0.6)
assert(action.totalCannonConsumeCount > rounds, "the cannon fired")
local missiles = action.MissileProperty.Count
tap("HUDPage/Right/PosAdapter/Container/FireBtns/MissileBtn")
assert(action.MissileProperty.Count == missiles - 1, "a missile left its pylon")

-- The missile lock on the enemy ahead: the markers fly in, then flash.
local rect = TRM:GetTargetRect(21)
rect:Locking(1300, 1.2)
wait(0.5)
shot("locking")
wait(1.0)
rect:Locked()
wait(0.1)
shot("locked")

-- An enemy missile from behind, heading for the player: an arrow and the warning.
local p = root:GetPosition()
local warhead = ui.template(RT.Of(ui_parent), [[<Object name="EnemyMissile"><walks.WalkMissile/></Object>]])
warhead:GetTransform():SetParent(nil, false)
warhead:GetTransform():SetPosition({ x = p.x + 200, y = p.y, z = p.z - 1500 })
local shell = comp(warhead, "walks::WalkMissile")
shell.Shooter = enemies.Viper.manager
shell.Speed = 100
warhead:GetTransform():SetRotation(host.type("engine::Quaternion").LookRotation({ x = -200, y = 0, z = 1500 },
                                                                               { x = 0, y = 1, z = 0 }))
local MR = component("BattleHUD/MissileRadar", "Zarn::MissileRadar")
wait_until(function() return MR:ArrowOf(shell) ~= nil end, 2, "the missile arrow")
wait(1.2)
assert(MR.MissileWarning:Alpha() > 0.9, "the warning is up")
shot("missile_warning")
host.type("engine::Object").Destroy(warhead, 0)

-- The kill: a cannon burst takes the locked enemy down.
local hit = host.new("Zarn::CannonDamageData")
hit.HashCode = 21
hit.Damage = 1000
hit.AttackerHashCode = 9
hit.CritMultiplier = 1.5
host.new("Zarn::CloudMsgBridge_Offline"):ApplyDamage(hit)
-- What the mode controller does on a kill.
notifier:UpdateFightStatus("1/3")
notifier:DisplayRewardGold(120)
-- Online the feed names the pilots; the walk's battle is offline, so it shows the line as the room would.
local KillInfo = host.type("Zarn::KillInfoMgr")
component("BattleHUD/KillFeed", "Zarn::KillInfoMgr"):ShowKillInfo(true, KillInfo.KillMessage(1, 2, "Raptor", 1, "Kestrel", 301))
wait(1.0)
assert(text_of("HUDPage/TopLeft/PosAdapter/Container/FightStatus/Status1") == "1/3", "the status counts the kill")
wait_until(function() return TRM:GetTargetRect(21) == nil end, 2, "the dead enemy's frame freed")
shot("kill_feed")

-- Pause, then move the cannon in the layout editor and come back: the HUD's pause button stops the
-- offline battle, the controls page leads to the editor, the moved and saved cannon stays where it
-- was put, also when the settings are read again from storage, and the battle resumes.
local TimeEx = host.type("Zarn::TimeEx")
local RTU = host.type("engine::RectTransformUtility")
tap("HUDPage/TopRight/PosAdapter/Container/PauseBtn")
wait(0.4)
assert(visible("PopPage_PausePage"), "the pause menu is up")
assert(TimeEx.IsPaused(), "offline the battle waits")
shot("pause_menu")
tap("PopPage_PausePage/Frame/Panel/Body/Setting")
wait(0.4)
shot("control_page")
tap("PopPage_ControlPage/Frame/Panel/Body/Keyposition")
wait(0.5)
assert(visible("KeyPositionPage"), "the layout editor is up")
local mock = "KeyPositionPage/Mock/CannonBtn"
tap(mock)
local from = RTU.WorldToScreenPoint(nil, find(mock):GetTransform():GetPosition())
drag(mock, { x = from.x - 330, y = from.y - 90 }, 0.6)
wait(0.2)
shot("layout_moved")
local moved = RTU.WorldToScreenPoint(nil, find(mock):GetTransform():GetPosition())
assert(moved.x < from.x - 150, "the cannon moved left in the editor")
tap("KeyPositionPage/Panel/Save")
tap("KeyPositionPage/Panel/Close")
wait(0.4)
assert(not TimeEx.IsPaused(), "the battle runs again")
assert(visible("HUDPage/Right/PosAdapter/Container/FireBtns/CannonBtn"), "the HUD is back")
-- Settings made afresh read the stored layout, as the next start of the game does.
local stored = host.new("Zarn::LocalSettings"):GetCustomPosition("CannonBtn_Joystick")
assert(stored ~= "-125, -140, 1", "the cannon's new place is stored: " .. stored)
local cannonAt = RT.Of(find("HUDPage/Right/PosAdapter/Container/FireBtns/CannonBtn")):GetAnchoredPosition()
assert(cannonAt.x < -200, "the HUD's cannon sits where it was put (" .. cannonAt.x .. ")")
shot("hud_after_layout")

-- The same HUD at 4:3 and at 21:9.
window_size(1024, 768)
wait(0.5)
shot("hud_4_3")
window_size(1680, 720)
wait(0.5)
shot("hud_21_9")
