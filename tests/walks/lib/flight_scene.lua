-- What the flight and HUD walks fly in: every bundle loaded as start-up loads it, the page roots
-- and texts, the battle's unit registry and effect pools, offline as the campaign, and the
-- player's plane built from its parts and brought to life by the unit layer, as a battle's unit
-- creation does. Also the pause and layout steps that both walks take through the HUD's buttons.
local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/lib/"
local records = dofile(here .. "plane_records.lua")
local tip_clear = dofile(here .. "tip_clear.lua")
local objects = dofile(here .. "objects.lua")
local pages = dofile(here .. "pages.lua")

local AB = host.type("Zarn::ABManager")
local Loader = host.type("Zarn::Loader")
local Paths = host.type("engine::Paths")
local RT = host.type("engine::RectTransform")
local Text = host.type("Zarn::LanguageManager").GetValue

local scene = { records = records, RT = RT, Loader = Loader }
scene.bundle = Paths.StreamingAssetsFolder() .. "/Linux/plane/playerprefab.ab"

-- The component of a type on an object, found by its class name.
scene.comp = objects.component
local comp = scene.comp

-- The bundles, loaders, page roots and English texts; the battle's registry and pools.
function scene.setup()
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
    Loader.InstallGlobalLoaders()
    scene.ui_parent = Loader.InstantiateUITemplate("UIParent", nil)
    -- The language the environment names, as on a player's first start.
    local languages = comp(ui.template(RT.Of(scene.ui_parent), [[<Object name="Languages"><LanguageManager/></Object>]]),
                           "Zarn::LanguageManager")
    languages:DetectCurrentLanguage()
    languages:LoadLanguage()
    host.type("engine::RelayClient").SetOfflineMode(true)
    -- The pools' object lives across scenes, so it stands at the root.
    scene.battlefield = ui.template(RT.Of(scene.ui_parent),
        [[<Object name="Battlefield"><Zarn.BattlefieldUnitsMgr/><Zarn.PoolManager/></Object>]])
    scene.battlefield:GetTransform():SetParent(nil, false)
    return scene
end

-- The player's plane (hash code 9, blue) at a position, with records of its own where given.
function scene.player(position, plane, cannon, missile)
    local object = ui.template(RT.Of(scene.ui_parent), [[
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
    local root = object:GetTransform()
    root:SetParent(nil, false)
    local model = host.type("engine::ModelAsset").FromBundle(scene.bundle, "F_C01")
        :Instantiate(find("Player/FighterRotate/AeroRotate/LayerX/Master"):GetTransform())
    root:SetPosition(position)
    local property, cannonRecord, missileRecord = records(plane, cannon, missile)
    -- Hash code, camp blue, the records, the plane code, the local player's own.
    local data = { [186] = 9, [37] = 2, [122] = property, [123] = cannonRecord, [124] = missileRecord,
                   [126] = cannonRecord, [125] = missileRecord, [107] = "C01", [196] = true }
    local action = comp(object, "Zarn::PlayerPlaneAction")
    comp(object, "Zarn::PlayerPlaneHierarchyKeeper"):SetUp("C01", "C01", "F_C01", "C7", "M1",
        comp(model, "Zarn::PlayerPlaneTemplateHierarchyKeeper"))
    comp(object, "Zarn::UnitManager"):InitUnitManager(data)
    action.GameMode = 301
    -- The chase camera rides on the plane's camera rig, behind and above it.
    local camera = find("Main Camera"):GetTransform()
    camera:SetParent(find("Player/CameraOffset/CameraAero"):GetTransform(), false)
    camera:SetLocalPosition({ x = 0, y = 5, z = -26 })
    camera:SetLocalRotation({ x = 0, y = 0, z = 0, w = 1 })
    -- The device held as it is now is level.
    host.type("Zarn::FlightAcceleration").setNeutralVector()
    return { object = object, root = root, action = action, speed = comp(object, "Zarn::SpeedControl"),
             missile = missileRecord, cannon = cannonRecord }
end

-- The HUD page and the battle's HUD layer over it, as the battle scene shows them.
function scene.hud()
    local PM = host.type("ZarnGUI::PageMgr")
    Loader.InstantiateUITemplate("BattleHUD", PM.GetPageRootParent(0))
    return PM.ShowBasePage("HUDPage", nil)
end

-- Pause from the HUD's button, open the layout editor through the control page, move the cannon
-- to the left, save and close: the offline battle waits while paused, runs again afterwards, and
-- the HUD's cannon stands where it was put. Returns the cannon's new anchored x.
function scene.pause_and_move_cannon(prefix)
    local TimeEx = host.type("Zarn::TimeEx")
    local RTU = host.type("engine::RectTransformUtility")
    tap("HUDPage/TopRight/PosAdapter/Container/PauseBtn")
    wait_until(pages.up("PopPage_PausePage"), 5, "the pause menu")
    assert(TimeEx.IsPaused(), "offline the battle waits")
    shot(prefix .. "pause_menu")
    tap("PopPage_PausePage/Frame/Panel/Body/Setting")
    wait_until(pages.up("PopPage_ControlPage"), 5, "the control page")
    shot(prefix .. "control_page")
    tap("PopPage_ControlPage/Frame/Panel/Body/Keyposition")
    wait_until(pages.up("KeyPositionPage"), 5, "the layout editor")
    local mock = "KeyPositionPage/Mock/CannonBtn"
    tap(mock)
    local from = RTU.WorldToScreenPoint(nil, find(mock):GetTransform():GetPosition())
    -- Left and up, into the open sky beside the plane: clear of the flight panel and its readouts.
    -- The pages scale with the window's height, so the way is measured in 720ths of it.
    local unit = host.type("engine::Input").Main():ScreenHeight() / 720
    drag(mock, { x = from.x - 330 * unit, y = from.y + 90 * unit }, 0.6)
    wait(0.2)
    shot(prefix .. "layout_moved")
    local moved = RTU.WorldToScreenPoint(nil, find(mock):GetTransform():GetPosition())
    assert(moved.x < from.x - 150 * unit, "the cannon moved left in the editor")
    tap("KeyPositionPage/Panel/Save")
    wait_until(function() return exists("TipsParent/TipsTemplate/Label") and text_of("TipsParent/TipsTemplate/Label") == Text("CurrentChangeSaved") end,
               5, "the editor saying the layout is saved")
    shot(prefix .. "layout_saved")
    -- The tip rises above the editor's copy of the flight panel.
    tip_clear("KeyPositionPage/Mock/SpeedAndAltitude", "the editor's flight panel", 0.5)
    -- Back leads to the control page it came from, the battle still waiting; the pause menu's
    -- Resume flies on.
    tap("KeyPositionPage/Panel/Close")
    wait_until(pages.up("PopPage_ControlPage"), 5, "the control page again")
    assert(TimeEx.IsPaused(), "the battle still waits behind the control page")
    pages.tap("PopPage_ControlPage/Frame/Panel/Body/Back")
    wait_until(pages.up("PopPage_PausePage"), 5, "the pause menu again")
    pages.tap("PopPage_PausePage/Frame/Panel/Body/Resume")
    wait_until(function() return not TimeEx.IsPaused() end, 5, "the battle running again")
    assert(visible("HUDPage/Right/PosAdapter/Container/FireBtns/CannonBtn"), "the HUD is back")
    local cannonAt = RT.Of(find("HUDPage/Right/PosAdapter/Container/FireBtns/CannonBtn")):GetAnchoredPosition()
    assert(cannonAt.x < -200, "the HUD's cannon sits where it was put (" .. cannonAt.x .. ")")
    return cannonAt.x
end

-- The camera manager with the death camera, the chase camera back on the player's rig and made
-- the live one: once the player's plane goes down, the death camera takes over and follows the
-- wreck. Returns the manager.
function scene.death_camera()
    local cameras = ui.template(RT.Of(scene.ui_parent), [[
      <Object name="Cameras">
        <Object name="CameraManager">
          <Zarn.CameraManager TempCamera="CameraManager/TempCamera" MovieCamera="CameraManager/MovieCamera"/>
          <Object name="TempCamera"><Camera cullingMask="4294959103"/></Object>
          <Object name="MovieCamera"><Camera cullingMask="4294959103"/></Object>
        </Object>
      </Object>]])
    cameras:GetTransform():SetParent(nil, false)
    local manager = comp(find("Cameras/CameraManager"), "Zarn::CameraManager")
    local chase = comp(find("Main Camera"), "engine::Camera")
    local eye = find("Main Camera"):GetTransform()
    eye:SetParent(find("Player/CameraOffset/CameraAero"):GetTransform(), false)
    eye:SetLocalPosition({ x = 0, y = 5, z = -26 })
    eye:SetLocalRotation({ x = 0, y = 0, z = 0, w = 1 })
    manager.MainCamera = chase
    manager:ChangToCamera(chase)
    comp(find("Player"), "Zarn::PlayerPlaneHierarchyKeeper"):FillMissingReferences()
    return manager
end

-- An enemy plane that nobody flies (red, a computer's), moved by the walk with `scene.fly`.
function scene.enemy(name, hashCode, hp)
    local object = ui.template(RT.Of(scene.ui_parent), string.format([[
      <Object name="%s" layer="FightUnit">
        <Zarn.PlaneActionBase/>
        <Zarn.MissileTarget/>
        <Zarn.PlaneHierarchyKeeper/>
        <Zarn.UnitManager Action="." Keeper="."/>
        <BoxCollider _size="12,3,14"/>
      </Object>]], name))
    object:GetTransform():SetParent(nil, false)
    host.type("engine::ModelAsset").FromBundle(scene.bundle, "F_B01"):Instantiate(object:GetTransform())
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

-- One frame's way of a plane flying straight on at a speed, while it is still there.
function scene.fly(object, speed)
    if not host.isnull(object) then
        local t = object:GetTransform()
        local p, f = t:GetPosition(), t:Forward()
        t:SetPosition({ x = p.x + f.x * speed / 60, y = p.y + f.y * speed / 60, z = p.z + f.z * speed / 60 })
    end
end

return scene
