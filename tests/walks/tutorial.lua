-- A newcomer's first battle: a fresh guest signs in, lands in the flight lesson instead of the
-- hangar, and is talked through it by the guide, doing each step by the player's own input: the
-- control choice, the stick keys, the swipe keys for the manoeuvres, the fire buttons and, once
-- the controls are taken away, missiles until the enemy is down; the guide's button then leads
-- to the hangar. Each state the player reaches is photographed.

local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
local screen = dofile(here .. "lib/screen.lua")
local Scenes = host.type("engine::SceneManager")
local Lesson = host.type("Zarn::TutorialController")

local pages = dofile(here .. "lib/pages.lua")
local page_up = pages.up

local function state()
    return Lesson.CurFTState()
end

local Tweens = host.type("engine::Tweens")
local Text = host.type("Zarn::LanguageManager").GetValue
-- The guide has come in, and its speech box has grown and stopped shaking.
local function guide_settled()
    local ctl = component("BattlefieldGuideDialog/Anim", "Zarn::BattlefieldGuideDialogTweenCtl")
    return ctl ~= nil and visible("BattlefieldGuideDialog/Anim/Dialog") and #Tweens.Of(ctl.role) == 0
        and #Tweens.Of(ctl.dialog) == 0 and ctl.dialog:GetLocalScale().x == 1
        and component("BattlefieldGuideDialog/Anim/Dialog", "engine::CanvasGroup"):GetAlpha() == 1
end

-- Whenever the speech box shows, it is drawn at its full size: a line is never smaller than the
-- least type size, even while it changes.
local function assert_full_size(what)
    local box = "BattlefieldGuideDialog/Anim/Dialog"
    if visible(box) then
        local scale = find(box):GetTransform():GetLocalScale()
        assert(scale.x == 1 and scale.y == 1, string.format("the guide's line at %s is drawn at %.2f of its size",
                                                            what, scale.x))
    end
end

local function state_is(value)
    return function() return state() == value end
end

launch_game()
wait_until(page_up("PopPage_Agreement"), 30, "the user agreement")
tap("PopPage_Agreement/Frame/Panel/Body/Answer/Agree")
wait_until(function() return visible("PopPage_Agreement/Frame/Panel/Body/Confirm/Sure") end, 10, "the login notice")
wait_until(function() return not component("PopPage_Agreement", "ZarnGUI::PopPage_Agreement"):IsInCountdown() end,
           10, "the login notice's countdown")
tap("PopPage_Agreement/Frame/Panel/Body/Confirm/Sure")
wait_until(page_up("PopPage_AccountLogin"), 10, "the login page")
tap("PopPage_AccountLogin/Frame/Panel/Body/Actions/Guest")
wait_until(page_up("PopPage_AccountBindingTips"), 20, "the binding invitation")
tap("PopPage_AccountBindingTips/Frame/Panel/Body/Actions/Later")
wait_until(page_up("SelectServerPage"), 10, "the server page")
tap("SelectServerPage/Panel/Enter")

-- A new account has not learned to fight: the login opens the lesson's battle, not the hangar.
wait_until(function() return Scenes.GetSceneByName("Level4"):IsValid() end, 60, "the lesson's battle scene")
assert(not exists("/Hangar"), "no hangar before the first battle")

-- The welcome: three lines of the guide, each on its own timer.
wait_until(state_is(1), 30, "the guide's welcome")
wait_until(page_up("BattlefieldGuideDialog"), 5, "the guide dialog")
wait_until(guide_settled, 3, "the guide's line at rest")
shot("a01_welcome")
wait_until(state_is(102), 6, "the second line")
wait_until(guide_settled, 3, "the guide's line at rest")
shot("a02_follow_me")
wait_until(state_is(103), 6, "the plane's introduction")
wait_until(guide_settled, 3, "the guide's line at rest")
shot("a03_intro_plane")
local intro = text_of("BattlefieldGuideDialog/Anim/Dialog/Msg")
assert(intro:find(Text("planeName_B08"), 1, true) and not intro:find("B08", 1, true), "the plane is introduced by its name: " .. intro)
wait_until(state_is(200), 6, "the control choice")
wait(1)
shot("b01_choose_control")

-- The control choice: the stick, confirmed.
wait_until(page_up("PopPage_ControlPage"), 5, "the control page")
-- Nothing chosen yet, Confirm is the plain button that takes no tap, not the main action's amber.
assert(not component("PopPage_ControlPage/Frame/Panel/Body/Confirm", "engine::Button"):IsInteractable(),
       "Confirm is offered before a control is chosen")
tap("PopPage_ControlPage/Frame/Panel/Body/Gravity")
wait_until(state_is(201), 2, "the choice made")
wait(0.5)
shot("b02_tilt_picked")
tap("PopPage_ControlPage/Frame/Panel/Body/ControlPad")
wait(0.5)
tap("PopPage_ControlPage/Frame/Panel/Body/Confirm")
wait_until(state_is(401), 2, "the stick lesson")
wait(1)
shot("d01_stick_chosen")

-- Each stick direction held to the end for three seconds.
-- The hint's knob starts on the stick and moves the way to push it, the first time too.
local function knob_on_stick()
    local stick = find("HUDPage/Left/PosAdapter/Container/Joysticks/Joystick"):GetTransform():GetPosition()
    local knob = find("HUDTutorialPage_View/Handle"):GetTransform():GetPosition()
    local apart = math.sqrt((knob.x - stick.x) ^ 2 + (knob.y - stick.y) ^ 2)
    assert(apart < 120, string.format("the hint's knob is %.0f px from the stick", apart))
end
local function hold_stick(keyName, value, what)
    wait_until(state_is(value), 6, what)
    wait(0.5)
    knob_on_stick()
    wait(0.5)
    shot(string.format("d%02d_%s", value - 400, what:gsub("%W+", "_")))
    key_down(keyName)
    wait_until(function() return state() ~= value end, 8, what .. " done")
    key_up(keyName)
end
hold_stick("A", 402, "fly left")
hold_stick("D", 403, "fly right")
hold_stick("W", 404, "fly up or down")
wait_until(state_is(405), 2, "the stick lesson done")
wait(1)
shot("d05_fly_complete")
-- The guide waits for a tap on the open sky.
swipe({ x = 640, y = 420 }, { x = 641, y = 420 }, 0.05)
wait_until(state_is(500), 4, "the manoeuvres' introduction")
wait(1)
shot("e01_intro_roll")

local guide = { "BattlefieldGuideDialog/Anim/Dialog", "BattlefieldGuideDialog/Anim/Role" }

-- The manoeuvres by their swipe keys. The hint's hand swipes clear of the guide's words and
-- picture, not over them.
local hands = { [501] = "SwipeLeft", [502] = "SwipeRight", [504] = "SwipeDown" }
local function hand_above_words(value)
    local hand = screen.rect("HUDTutorialPage_View/Top/" .. hands[value] .. "/Sprite_hand")
    for _, part in ipairs(guide) do
        assert(not screen.overlap(hand, screen.rect(part)), "the swiping hand is over the guide's " .. part)
    end
end
local function manoeuvre(keyName, value, what)
    wait_until(state_is(value), 8, what)
    wait(1)
    hand_above_words(value)
    shot(string.format("e%02d_%s", value - 499, what:gsub("%W+", "_")))
    key(keyName)
    wait_until(function() return state() ~= value end, 10, what .. " done")
end
manoeuvre("Left", 501, "roll left")
manoeuvre("Right", 502, "roll right")
wait_until(state_is(503), 2, "the rolls done")
manoeuvre("Down", 504, "flip")

-- The weapons: the missile button, then the cannon button held.
wait_until(state_is(506), 10, "the missile lesson")
wait(1)
shot("e07_fire_missile")
-- The lesson's rounds are unlimited: the infinity sign has its own large label, not the digits'.
local fire = "HUDPage/Right/PosAdapter/Container/FireBtns/"
local function unlimited(button)
    assert(visible(fire .. button .. "/Count/Unlimited") and not visible(fire .. button .. "/Count/Digits"),
           button .. " shows the large infinity sign")
end
unlimited("MissileBtn")
tap("HUDPage/Right/PosAdapter/Container/FireBtns/MissileBtn")
wait_until(state_is(507), 8, "the cannon lesson")
wait(1)
shot("e08_fire_cannon")
unlimited("CannonBtn")
key_down("J")
wait(1.5)
key_up("J")
wait_until(state_is(508), 8, "the weapons done")
assert_full_size("the combat's start")
wait_until(function() return guide_settled() or not visible("BattlefieldGuideDialog/Anim/Dialog") end, 3,
           "the guide's line at rest or gone")
shot("e09_start_combat")

-- The real fight: the controls are taken away, the enemy flies in and the lock follows it.
wait_until(state_is(510), 8, "the controls taken away")
wait(0.5)
shot("e11_controls_removed")
-- The plane is held still for the fight, but the readouts show it cruising, not stalled.
local speed_text = text_of("HUDPage/Bottom/PosAdapter/Container/SpeedAndAltitude/SpeedText")
assert(speed_text:match("[1-9]"), "the held plane's speed reads " .. speed_text)
wait_until(state_is(511), 4, "the enemy")
-- "An enemy fighter is diving in from above": while the guide says so, the enemy's frame comes
-- down into view, clear of her, of the lesson's title and of the skip button, its name with it.
-- A frame with what it shows around it: the enemy's name above it and its bars.
local function frame_box(frame)
    local box = screen.rect(frame)
    local t = frame:GetTransform()
    for j = 0, t:ChildCount() - 1 do
        local part = t:GetChild(j):GetGameObject()
        if part:IsActiveInHierarchy() then
            local r = frame_box(part)
            box = { left = math.min(box.left, r.left), right = math.max(box.right, r.right),
                    bottom = math.min(box.bottom, r.bottom), top = math.max(box.top, r.top) }
        end
    end
    return box
end
local CanvasGroup = host.type("engine::CanvasGroup")
local function frame_in_sight(also)
    local frames = find("BattleHUD/TargetRects"):GetTransform()
    for i = 0, frames:ChildCount() - 1 do
        local frame = frames:GetChild(i):GetGameObject()
        -- Seen, too: not faded out under the lesson's own title and guide.
        if frame:IsActiveInHierarchy() and CanvasGroup.InheritedAlpha(frame) > 0.9 then
            local box, clear = frame_box(frame), true
            for _, part in ipairs(also) do
                clear = clear and not screen.overlap(box, screen.rect(part))
            end
            if clear and box.top < 1080 and box.bottom > 0 then
                return true
            end
        end
    end
    return false
end
local top = { "HUDTutorialPage_View/Top/TopTitle", "HUDTutorialPage_View/Skip" }
wait_until(function()
    return guide_settled() and frame_in_sight({ guide[1], guide[2], top[1], top[2] })
end, 4, "the diving enemy's frame in view, clear of the guide and the lesson's title")
assert(state() == 511, "the guide still talks of the diving enemy")
-- The enemy's radar arrow stays for as long as the guide talks of it, though the enemy is in
-- view by now, and gives way to the enemy's frame once she moves on.
local Radar = host.type("Zarn::Radar")
local arrow_of = dofile(here .. "lib/objects.lua").component_of
local function radar_arrows_shown()
    local arrows, shown = find("BattleHUD/Radar"):GetTransform(), 0
    for i = 0, arrows:ChildCount() - 1 do
        local arrow = arrow_of(arrows:GetChild(i):GetGameObject(), "Zarn::ArrowBehaviour")
        if arrow ~= nil and arrow:Type() == 0 and arrow:IsShown() then
            shown = shown + 1
        end
    end
    return shown
end
assert(radar_arrows_shown() == 1, "the diving enemy's radar arrow shows while its frame is in view")
shot("e12_enemy")
local samples = 0
while state() == 511 do
    assert(radar_arrows_shown() == 1, "the enemy's radar arrow left while the guide still talks of the radar")
    samples = samples + 1
    wait(0.1)
end
assert(samples > 5, "the radar lesson lasted " .. samples .. " samples")
assert(not Radar.Inst():ArrowsKeptInView(), "the radar keeps its arrows up after the lesson moved on")
wait_until(state_is(513), 12, "the weapon shown")
-- The guide's speech box swings in (in real time) under the lesson's title; it is read at rest.
wait_until(function()
    local z = find("BattlefieldGuideDialog/Anim/Dialog"):GetTransform():GetLocalEulerAngles().z
    return math.abs(math.fmod(z + 180, 360) - 180) < 0.01
end, 5, "the guide's line at rest")
shot("e14_show_weapon")
-- The lock follows the enemy on its own; the player fires missiles at it until it goes down.
local Units = component("/Level4/BattlefieldUnitsMgr", "Zarn::BattlefieldUnitsMgr")
local function locker()
    local me = Units:Player()
    if me == nil then
        return nil
    end
    for i = 0, me:ComponentCount() - 1 do
        local c = me:ComponentAt(i)
        if tostring(c):find("Zarn::TargetLockerManager:", 1, true) == 1 then
            return c
        end
    end
end
wait_until(function() local l = locker() return l ~= nil and l:FirstLockedUnit() ~= nil end, 10, "the enemy locked")
wait(0.5)
assert_full_size("the lock")
wait_until(guide_settled, 3, "the guide's line at rest")
shot("e14_locked")
-- The guide talks from the corner: the enemy's frame, which the player is told to keep in
-- front, is not under her speech box or her picture.
local function enemy_in_sight()
    local frames, seen = find("BattleHUD/TargetRects"):GetTransform(), 0
    for i = 0, frames:ChildCount() - 1 do
        local frame = frames:GetChild(i):GetGameObject()
        local box = screen.rect(frame)
        if frame:IsActiveInHierarchy() and CanvasGroup.InheritedAlpha(frame) > 0.9 and box.bottom < 1080 then
            seen = seen + 1
            for _, part in ipairs(guide) do
                assert(not screen.overlap(screen.rect(frame), screen.rect(part)),
                       "the enemy's frame is under the guide's " .. part)
            end
        end
    end
    assert(seen > 0, "the enemy's frame is on screen")
end
enemy_in_sight()
-- Nor is the enemy hidden behind the player's own plane: seen from the chase camera, it lies
-- outside the box of the plane's nose, tail, wing tips and fin top (as the model's recipe has them).
local component_of = dofile(here .. "lib/objects.lua").component_of
local function enemy_clear_of_plane()
do
    local a, b = Units:Player():GetTransform():GetPosition(), locker():FirstLockedUnit():GetTransform():GetPosition()
    print(string.format("the enemy rests at %.0f, %.0f, %.0f, %.0f units from the player", b.x, b.y, b.z,
                        math.sqrt((a.x - b.x) ^ 2 + (a.y - b.y) ^ 2 + (a.z - b.z) ^ 2)))
end
    local eye = component_of(find("PlayerCamera"), "engine::Camera")
    local model = component_of(Units:Player(), "Zarn::UnitManager").Keeper.Model
    local outline = { { 0, 0, 8.8 }, { 0, 0, -7.2 }, { 5.1, -0.3, -2.6 }, { -5.1, -0.3, -2.6 }, { 0, 3.5, -6.9 } }
    local left, right, bottom, top = 1 / 0, -1 / 0, 1 / 0, -1 / 0
    for _, p in ipairs(outline) do
        local v = eye:WorldToViewportPoint(model:TransformPoint({ x = p[1], y = p[2], z = p[3] }))
        left, right = math.min(left, v.x), math.max(right, v.x)
        bottom, top = math.min(bottom, v.y), math.max(top, v.y)
    end
    local enemy = eye:WorldToViewportPoint(locker():FirstLockedUnit():GetTransform():GetPosition())
    print(string.format("the enemy at %.2f, %.2f; the plane from %.2f, %.2f to %.2f, %.2f", enemy.x, enemy.y,
                        left, bottom, right, top))
    assert(enemy.x < left or enemy.x > right or enemy.y < bottom or enemy.y > top,
           "the enemy hides behind the player's own plane")
end
enemy_clear_of_plane()
local fired, last_enemy = 0, nil
wait_until(function()
    if state() ~= 513 then
        return true
    end
    local target = locker() and locker():FirstLockedUnit()
    if target ~= nil then
        last_enemy = target:GetTransform():GetPosition()
    end
    key("K")
    fired = fired + 1
    if fired == 1 then
        wait(0.6)
        shot("e14_missile_away")
    end
    wait(1)
    return state() ~= 513
end, 40, "the missiles downing the enemy")
assert(state() == 514, "the enemy down, not state " .. state())
shot("e15_enemy_killed")
-- "Splash one!" as the enemy goes down where the player saw it: the blast is in view, clear of
-- the player's own plane and of the guide.
do
    local eye = component_of(find("PlayerCamera"), "engine::Camera")
    local v = eye:WorldToViewportPoint(last_enemy)
    assert(v.z > 0 and v.x > 0.05 and v.x < 0.95 and v.y > 0.05 and v.y < 0.95,
           string.format("the enemy went down out of view, at %.2f, %.2f", v.x, v.y))
end

-- The guide's last line and its button back to the hangar.
wait_until(state_is(515), 8, "the way back")
wait_until(function() return visible("BattlefieldGuideDialog/Anim/Dialog/RightBtn") end, 5, "the hangar button")
wait(1)
shot("e16_back_to_hangar")
tap("BattlefieldGuideDialog/Anim/Dialog/RightBtn")

wait_until(function() return exists("/Hangar") and not Scenes.GetSceneByName("Level4"):IsValid() end, 60,
           "the hangar scene")
wait(1)
shot("hangar")

-- ## The lesson flown again from the settings
-- Once the hangar's own pages are closed, the settings' flight lesson row sits whole inside the tab
-- at every shape, below the rows before it.
local login = dofile(here .. "lib/guest_login.lua")
local shapes = dofile(here .. "lib/shapes.lua")
local User = host.type("Zarn::UserProfile")
login.skip_lesson()
local gold, diamonds, level = User.Inst():Gold(), User.Inst():Diamond(), User.Inst():Level()
pages.tap("MainPage/Right/Btns/Btn_Setting", "the settings button")
wait_until(page_up("Setting_Settings"), 5, "the settings tab")
local rows = "Setting_Settings/Rows/"
for _, shape in ipairs(shapes.list) do
    window_size(shape[2], shape[3])
    wait(0.3)
    local area = drawn("PopPage_SettingPage/Frame/Panel/Body/SubPage")
    local above = drawn(rows .. "ChangeName")
    local lesson, last = drawn(rows .. "Tutorial"), drawn(rows .. "More")
    assert(lesson.top <= above.bottom + 0.5 and lesson.bottom >= last.top - 0.5, shape[1] .. ": the lesson's row in its place")
    assert(last.bottom >= area.bottom - 0.5, shape[1] .. ": the last row stays inside the page")
    assert(text_of(rows .. "Tutorial/Name") == Text("FlightLesson") and
           text_of(rows .. "Tutorial/Control") == Text("FlightLessonReplay"), "the row names the lesson")
    shot("settings_flight_lesson_" .. shape[1])
end
window_size(1280, 720)
wait(0.3)
pages.tap(rows .. "Tutorial/Control", "the flight lesson's button")
-- The learnt lesson starts again in its replay form: the control choice at once, no welcome.
local welcomed = false
wait_until(function()
    if state() == 1 then welcomed = true end
    return Scenes.GetSceneByName("Level4"):IsValid() and state() == 200
end, 60, "the lesson again, at its control choice")
assert(not welcomed, "the replay skips the guide's welcome")
wait(1)
shot("replay_choose_control")
-- Flown by tilt, the speed buttons stand on the left, where the guide's picture was drawn: she
-- moves right of them, and the picture check finds her name on no caption, at every shape.
wait_until(page_up("PopPage_ControlPage"), 5, "the control page")
tap("PopPage_ControlPage/Frame/Panel/Body/Gravity")
wait(0.5)
tap("PopPage_ControlPage/Frame/Panel/Body/Confirm")
wait_until(function() return visible("HUDPage/Left/PosAdapter/Container/LeftSpeedBtns/ControlPadSpeedUp") end, 10,
           "the speed buttons on the left")
wait_until(guide_settled, 10, "the guide's line beside the speed buttons")
shapes.shots("replay_tilt_guide")
-- While the guide says the calibration is coming, the pause button brings it at once, before the
-- lesson would open it itself; its countdown then ends the step.
wait_until(state_is(302), 10, "the calibration step")
pages.tap("HUDPage/TopRight/PosAdapter/Container/PauseBtn", "the pause button")
wait_until(page_up("PopPage_CalibratePage"), 2, "the calibration, opened by the pause button")
pages.tap("PopPage_CalibratePage/Frame/Panel/Body/AcceptNow")
wait_until(state_is(303), 5, "the calibration done")
-- Left by its skip button, the lesson returns to the hangar having paid nothing, gifted nothing.
wait_until(page_up("HUDTutorialPage_View/Skip"), 20, "the lesson's skip button")
tap("HUDTutorialPage_View/Skip")
wait_until(page_up("PopPage_SkipTutorial"), 5, "the skip question")
tap("PopPage_SkipTutorial/Frame/Panel/Body/Skip")
wait_until(function() return visible("MainPage") and not Scenes.GetSceneByName("Level4"):IsValid() end, 60,
           "the hangar")
wait_until(pages.settled, 10, "the hangar's pages at rest")
wait(2)
assert(User.Inst():Gold() == gold and User.Inst():Diamond() == diamonds and User.Inst():Level() == level,
       "the lesson flown again pays nothing")
assert(visible("MainPage"), "back in the hangar")
shot("hangar_after_replay")
