-- The battle HUD over a flight: the player's plane over the sea with three enemy units of the unit
-- layer around it. The HUD shows the clock, the status, the flight panel and the controls; the
-- target frames sit on the enemy in view, the radar's arrows point at the others; a missile lock
-- flies in and flashes; an enemy missile sets off the warning; a kill moves the status on and
-- shows the gold and the kill feed. The HUD's own buttons fly the plane, through the hit test.

local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
local scene = dofile(here .. "lib/flight_scene.lua").setup()
local screen = dofile(here .. "lib/screen.lua")
local comp, RT = scene.comp, scene.RT
local Model = host.type("engine::ModelAsset")
local bundle = scene.bundle
local ui_parent = scene.ui_parent
-- The stick mode: the on-screen stick, with boost and brake on the right.
host.type("walks::WalkPilot").ChooseStick(true)

local player = scene.player({ x = 0, y = 600, z = -1200 }, nil, nil, { WeaponId = 2 })
local root, action, speed = player.root, player.action, player.speed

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
enemy("Flint", 21, { x = 0, y = 40, z = 900 }, { x = 0, y = 0, z = 200 })
enemy("Raven", 22, { x = 2600, y = 0, z = 400 }, { x = 0, y = 0, z = 200 })
enemy("Maverick", 23, { x = -300, y = -50, z = -900 }, { x = 0, y = 0, z = 200 })

-- The HUD page and the battle's HUD layer, as the battle scene shows them.
local page = scene.hud()
local notifier = comp(ui.template(RT.Of(ui_parent), [[<Object name="Notifier"><BattlefieldMsgNotifier/></Object>]]),
                      "Zarn::BattlefieldMsgNotifier")
notifier.HUDPage = page
-- What the blitz's controller sends at the start: planes to shoot down.
notifier:InitFightStatus("Plane_Versus_E", "0/3")
local Text = host.type("Zarn::LanguageManager").GetValue
notifier:ShowGameInfoUseGameModeRes(Text("Map_Blitz"), (Text("Map_Blitz_Info"):gsub("{0}", "3")), 0.5)
notifier:UpdateTime(161)
wait(1.5)
assert(visible("HUDPage/Left/PosAdapter/Container/Joysticks/Joystick"), "the stick is up in stick mode")
assert(text_of("HUDPage/Top/Clock/LabelTopMiddle") == "2:41", "the clock reads 2:41")
assert(text_of("HUDPage/TopLeft/PosAdapter/Container/FightStatus/Status1") == "0/3", "the status reads 0/3")
assert(text_of("HUDPage/TopLeft/PosAdapter/Container/FightStatus/Caption1") == Text("ObjectivePlanes"),
       "the status says that it counts planes")
local fire = "HUDPage/Right/PosAdapter/Container/FireBtns/"
assert(text_of(fire .. "CannonBtn/Count/Digits") == "2000" and not visible(fire .. "CannonBtn/Count/Unlimited"),
       "counted rounds read as digits")
-- The plane's active characters, as its character manager hands them to the HUD: a badge each,
-- and what a player taps on the HUD, badges too, takes at least the least touch target.
local characters = host.new("Zarn::PlaneCharProperty")
characters:Load({ { id = "SUBBURNC1", at = true, phc = 9 }, { id = "SUBHUNTC1", at = true, it = true, phc = 9 } })
page:RefreshPlaneChars(characters)
wait(0.2)
local badge = "HUDPage/TopLeft/PosAdapter/Container/PlaneChars/HudPlaneCharItem_1"
assert(visible(badge .. "/Plate/Icon"), "the second character's badge")
shot("hud_overview")
dofile(here .. "lib/touch_targets.lua").check("HUDPage")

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

-- A second enemy just beyond the one ahead: their frames meet on the screen, and only the nearer
-- keeps its name and distance, so that the two never read as one block. Shot down, it leaves
-- the nearer's words as they were.
enemy("Cinder", 24, { x = 0, y = 0, z = 0 }, { x = 0, y = 0, z = 200 })
local near = enemies.Flint.object:GetTransform():GetPosition()
enemies.Cinder.object:GetTransform():SetPosition({ x = near.x + 40, y = near.y + 25, z = near.z + 500 })
wait_until(function() return TRM:GetTargetRect(24) ~= nil end, 2, "a frame for the second enemy")
wait(0.3)
local function words(hash)
    local frame = TRM:GetTargetRect(hash)
    return frame.AliasText:GetGameObject():IsActiveInHierarchy() and
        frame.DistanceText:GetGameObject():IsActiveInHierarchy()
end
assert(words(21), "the nearer enemy keeps its name and distance")
assert(not words(24), "the farther enemy's words give way to the nearer's")
-- The frames stand where the mode's title was: they show once it has gone.
wait_until(function() return not visible("BattleHUD/Labels/GameMode/Body/Plate") end, 10, "the mode's title to go")
wait_until(function() return comp(TRM:GetTargetRect(21):GetGameObject(), "engine::CanvasGroup"):GetAlpha() > 0.99 end, 2,
           "the near frame clear of the title")
shot("close_frames")
local down = host.new("Zarn::CannonDamageData")
down.HashCode = 24
down.Damage = 1000
down.AttackerHashCode = 9
host.new("Zarn::CloudMsgBridge_Offline"):ApplyDamage(down)
wait_until(function() return TRM:GetTargetRect(24) == nil end, 2, "the second enemy's frame freed")
assert(words(21), "the nearer enemy's words stay")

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

-- The missile lock on the enemy ahead: the markers fly in, then flash. The turn has left it at
-- the screen's edge; it comes back into the open sky ahead first.
local eye = comp(find("Main Camera"), "engine::Camera")
enemies.Flint.object:GetTransform():SetPosition(eye:ScreenToWorldPoint({ x = 560, y = 430, z = 900 }))
wait(0.1)
local rect = TRM:GetTargetRect(21)
rect:Locking(1300, 1.2)
wait(0.5)
assert(not rect:LockSealed(), "a lock under way shows no seal")
shot("locking")
-- A frame whose brackets or words stand over one of the HUD's controls or plates fades out there,
-- so that they read clear of it; the frame on the enemy ahead, in open sky, shows whole.
local covers = { "Left/PosAdapter/Container/Joysticks/Joystick", "Right/PosAdapter/Container/RightSpeedBtns/SpeedUp",
    "Right/PosAdapter/Container/RightSpeedBtns/SpeedDown", "Right/PosAdapter/Container/FireBtns/CannonBtn",
    "Right/PosAdapter/Container/FireBtns/MissileBtn", "TopRight/PosAdapter/Container/PauseBtn",
    "TopLeft/PosAdapter/Container/FightStatus", "Top/Clock", "Bottom/PosAdapter/Container/SpeedAndAltitude" }
-- Whether a box runs into a control: into a round button's disc, or a plate's box less a margin.
local function over_controls(box)
    for _, path in ipairs(covers) do
        if visible("HUDPage/" .. path) then
            local c = screen.world("HUDPage/" .. path)
            local inset = { left = c.left + c.width * 0.1, right = c.right - c.width * 0.1,
                bottom = c.bottom + c.height * 0.1, top = c.top - c.height * 0.1 }
            if screen.overlap(box, inset) then
                if math.abs(c.width - c.height) > 0.02 * c.width then return true end
                local cx, cy, r = (c.left + c.right) / 2, (c.bottom + c.top) / 2, c.width * 0.4
                local dx = math.max(box.left - cx, 0, cx - box.right)
                local dy = math.max(math.min(box.bottom, box.top) - cy, 0, cy - math.max(box.bottom, box.top))
                if dx * dx + dy * dy < r * r then return true end
            end
        end
    end
    return false
end
-- Each frame once its fade has settled: gone where its brackets meet a control, whole where
-- neither its brackets nor its labels' boxes come near one.
local function faded_frames()
    wait(0.2)
    local faded = {}
    for _, hash in ipairs({ 21, 22, 23 }) do
        local rect = TRM:GetTargetRect(hash)
        local frame = rect:GetGameObject()
        local brackets = over_controls(screen.world(frame))
        local words = over_controls(screen.world(rect.AliasText:GetGameObject()))
            or over_controls(screen.world(rect.DistanceText:GetGameObject()))
        local alpha = comp(frame, "engine::CanvasGroup"):GetAlpha()
        if brackets then
            assert(alpha < 0.01, string.format("frame %d over a control shows at %.2f", hash, alpha))
        elseif not words then
            assert(alpha > 0.99, string.format("frame %d clear of the controls shows at %.2f", hash, alpha))
        end
        faded[hash] = alpha < 0.01
    end
    return faded
end
assert(not faded_frames()[21], "the frame ahead stands clear of the controls")
wait(1.0)
rect:Locked()
wait(0.1)
-- Locked reads apart from tracking: the frame closes into a solid square with its tag.
assert(rect:LockSealed(), "the locked frame shows its seal")
-- The enemy 900 m off is a speck on the screen: its frame shows its outline in the middle.
assert(rect.Silhouette:IsActiveInHierarchy(), "the far enemy's outline in its frame")
shot("locked")
-- The far enemy comes round into view behind the boost button: its frame stands aside, whole,
-- just clear of the button rather than under it.
local boost = host.type("engine::RectTransformUtility").WorldToScreenPoint(nil,
    find("HUDPage/Right/PosAdapter/Container/RightSpeedBtns/SpeedUp"):GetTransform():GetPosition())
enemies.Raven.object:GetTransform():SetPosition(eye:ScreenToWorldPoint({ x = boost.x, y = boost.y, z = 900 }))
enemies.Raven.unit.Velocity = { x = 0, y = 0, z = 0 }
wait(0.1)
do
    local frame = TRM:GetTargetRect(22):GetGameObject()
    assert(not faded_frames()[22] and not over_controls(screen.world(frame)),
           "the frame behind the boost button stands aside, clear of it")
    local at = host.type("engine::RectTransformUtility").WorldToScreenPoint(nil, frame:GetTransform():GetPosition())
    local off = math.sqrt((at.x - boost.x) ^ 2 + (at.y - boost.y) ^ 2)
    assert(off < 300, string.format("the frame stands %.0f px from its unit behind the button", off))
end
shot("frame_behind_boost")

-- An enemy missile from behind, heading for the player: an arrow and the warning.
local p = root:GetPosition()
local warhead = ui.template(RT.Of(ui_parent), [[<Object name="EnemyMissile"><walks.WalkMissile/></Object>]])
warhead:GetTransform():SetParent(nil, false)
warhead:GetTransform():SetPosition({ x = p.x + 200, y = p.y, z = p.z - 1500 })
local shell = comp(warhead, "walks::WalkMissile")
shell.Shooter = enemies.Maverick.manager
shell.Speed = 100
warhead:GetTransform():SetRotation(host.type("engine::Quaternion").LookRotation({ x = -200, y = 0, z = 1500 },
                                                                               { x = 0, y = 1, z = 0 }))
local MR = component("BattleHUD/MissileRadar", "Zarn::MissileRadar")
wait_until(function() return MR:ArrowOf(shell) ~= nil end, 2, "the missile arrow")
wait_until(function() return MR.MissileWarning:Alpha() > 0.9 end, 3, "the warning up")
shot("missile_warning")
-- The most urgent message reads at a glance: light text on a solid plate, neither faded by the flash.
do
    local ratio = screen.contrast("BattleHUD/MissileWarning/Text", "BattleHUD/MissileWarning/Plate")
    assert(ratio >= 7, string.format("the missile warning reads at %.1f:1 on its plate, under 7:1", ratio))
    local fade = host.type("engine::CanvasGroup").InheritedAlpha(find("BattleHUD/MissileWarning/Text"))
    assert(fade > 0.95, string.format("the missile warning's text is faded to %.2f", fade))
end
-- A missile hitting the player meanwhile glows red round the screen's edges, the world in the
-- middle left clear, at most at the glow's own strength and beneath the warning, which reads on.
do
    local blow = host.new("Zarn::MissileDamageData")
    blow.HashCode = host.type("Zarn::BattleContext").PlayerHashCode()
    blow.Damage = 1
    blow.AttackerHashCode = 23
    host.new("Zarn::CloudMsgBridge_Offline"):ApplyDamage(blow)
    local flash = "HUDPage/MissileDamageEffect"
    local image = component(flash, "engine::UIImage")
    local peak = 0
    wait_until(function()
        peak = math.max(peak, image:IsEnabled() and image:GetColor().a or 0)
        return peak > 0.2 and image:GetColor().a < peak
    end, 5, "the hit's flash at its height")
    assert(peak < 0.75, string.format("the hit's glow hides the screen's edges at %.2f", peak))
    shot("missile_hit")
    local order = drawn(flash).order
    for _, part in ipairs({ "Plate", "Text" }) do
        assert(order < drawn("BattleHUD/MissileWarning/" .. part).order, "the hit's flash lies over the warning's " .. part)
    end
    assert(order < drawn("HUDPage/Top/Clock/LabelTopMiddle").order, "the hit's flash lies over the HUD")
end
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
component("BattleHUD/KillFeed", "Zarn::KillInfoMgr"):ShowKillInfo(true, KillInfo.KillMessage(1, 2, "Flint", 1, "Cinder", 301))
wait_until(function() return text_of("HUDPage/TopLeft/PosAdapter/Container/FightStatus/Status1") == "1/3" end, 3,
           "the status counting the kill")
wait_until(function() return TRM:GetTargetRect(21) == nil end, 2, "the dead enemy's frame freed")
-- The gold and the feed's line come in on the clock of the wall, which a headless walk outruns:
-- the picture waits until both are whole, as a player sees them.
wait_until(function()
    local gold = host.type("engine::CanvasGroup").InheritedAlpha(find("BattleHUD/Labels/RewardGold"))
    local line = host.type("engine::CanvasGroup").InheritedAlpha(find("BattleHUD/KillFeed/Left"))
    return gold > 0.99 and line > 0.99
end, 3, "the gold and the kill feed's line shown whole")
shot("kill_feed")

-- Pause, then move the cannon in the layout editor and come back: the HUD's pause button stops the
-- offline battle, the controls page leads to the editor, the moved and saved cannon stays where it
-- was put, also when the settings are read again from storage, and the battle resumes.
scene.pause_and_move_cannon("")
-- Settings made afresh read the stored layout, as the next start of the game does.
local stored = host.new("Zarn::LocalSettings"):GetCustomPosition("CannonBtn_Joystick")
assert(stored ~= "-125, -140, 1", "the cannon's new place is stored: " .. stored)
-- The picture shows the HUD once the pause menu has gone, not the menu fading over it.
local pages = dofile(here .. "lib/pages.lua")
wait_until(function() return not visible("PopPage_PausePage") and pages.settled() end, 3, "the pause menu gone")
shot("hud_after_layout")
-- A tip over the HUD (the saved layout's, had the player come straight back) rises clear of the
-- flight panel, as it did over the editor.
host.type("ZarnGUI::TipsMgr").Inst():Create("CurrentChangeSaved", host.type("engine::Color").Clear())
wait(0.5)
dofile(here .. "lib/tip_clear.lua")("HUDPage/Bottom/PosAdapter/Container/SpeedAndAltitude", "the flight panel", 1.0)

-- The same HUD at 4:3 and at 21:9.
-- The kill feed's lines keep clear of the missile warning's row at every width: a kill during a
-- warning shows both.
local function feed_clear_of_warning(shape)
    local warning = screen.rect("BattleHUD/MissileWarning")
    for _, side in ipairs({ "Left", "Right" }) do
        assert(not screen.overlap(screen.rect("BattleHUD/KillFeed/" .. side), warning),
               "at " .. shape .. " the " .. side:lower() .. " kill line crosses the missile warning")
    end
end
-- The radar's arrows step aside from the controls (the cannon button now stands mid-screen);
-- one with no clear place near its own fades, so that the control reads through it.
local function arrows_clear_of_controls(shape)
    for _, hash in ipairs({ 22, 23 }) do
        local arrow = radar:ArrowOf(hash)
        if arrow ~= nil and arrow:IsShown() then
            local body = screen.rect(arrow.ArrowEntity:GetGameObject())
            local faded = comp(arrow:GetGameObject(), "engine::CanvasGroup"):GetAlpha() < 0.5
            for _, path in ipairs(covers) do
                if visible("HUDPage/" .. path) then
                    local c = screen.rect("HUDPage/" .. path)
                    local inset = { left = c.left + c.width * 0.1, right = c.right - c.width * 0.1,
                        bottom = c.bottom + c.height * 0.1, top = c.top - c.height * 0.1 }
                    assert(faded or not screen.overlap(body, inset),
                           "at " .. shape .. " an arrow stands on " .. path)
                end
            end
        end
    end
end
feed_clear_of_warning("16:9")
arrows_clear_of_controls("16:9")
window_size(1024, 768)
wait(0.5)
feed_clear_of_warning("4:3")
arrows_clear_of_controls("4:3")
shot("hud_4_3")
window_size(1680, 720)
wait(0.5)
feed_clear_of_warning("21:9")
arrows_clear_of_controls("21:9")
shot("hud_21_9")

-- A wave that starts while the mode's title is up waits for the title to go, so that one plate
-- never stands inside the other; then it shows on its own.
window_size(1280, 720)
notifier:ShowGameInfoUseGameModeRes(Text("Map_Blitz"), (Text("Map_Blitz_Info"):gsub("{0}", "3")), 0)
wait(0.8)
notifier:ShowWaveInfo(1, 0)
wait(0.3)
assert(visible("Labels/GameMode/Body/Plate"), "the mode's title is up")
assert(not visible("Labels/GameInfo/Body/Plate"), "the wave waits while the mode's title is up")
shot("mode_title_before_wave")
wait_until(function() return visible("Labels/GameInfo/Body/Plate") end, 10, "the wave after the title")
assert(not visible("Labels/GameMode/Body/Plate"), "the title has gone when the wave shows")
wait(0.6)
shot("wave_after_title")
