-- The player's missiles as a player fires them: every press of the missile key fires one while a
-- pylon is loaded, however quickly it follows the last; and a missile fired in a steep dive at a
-- locked enemy ahead and below the nose flies down at it and hits, with the stick let go and with
-- the stick held either way.

local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
local login = dofile(here .. "lib/guest_login.lua")
local pilot = dofile(here .. "lib/pilot.lua")
local Quaternion = host.type("engine::Quaternion")

launch_game()
login()
local _, me, plane, enemy = pilot.first_duel("MissileBtn")
local locker = pilot.component_of(me, "Zarn::TargetLockerManager")
-- The enemy keeps its hit points through the key presses; the dives below need it whole.
enemy.Action.HP = 1e6

-- The key: a tap, then a press of five frames a fifth of a second later (the second pylon), and
-- so on; each fires one missile.
local frame = 1 / 60
local function press_missile_key(frames)
    wait_until(function() return plane:IsMissileReady() end, 10, "a missile loaded")
    local before = plane.LastMissileFireId
    key_down("K")
    if frames > 1 then wait((frames - 1) * frame) end
    key_up("K")
    wait(0.2)
    return plane.LastMissileFireId - before
end
for i, frames in ipairs({ 1, 5, 1, 5, 20 }) do
    local fired = press_missile_key(frames)
    print(string.format("press %d, K held %d frames: %d missile(s)", i, frames, fired))
    assert(fired == 1, string.format("press %d (K held %d frames) fired %d missiles", i, frames, fired))
end

-- The dive: the plane's nose 40 degrees down at 2,500 m, the enemy 1,100 m out and 5 degrees
-- below the nose, flying the same way at 150 m/s, until it is locked; then K.
local t = me:GetTransform()
local et = enemy:GetTransform()
local function dive_at(stick, label)
    enemy.Action.HP = 700
    local hp = enemy.Action.HP
    wait_until(function() return plane:IsMissileReady() end, 10, "a missile loaded")
    local dive = Quaternion.Euler(40, t:GetEulerAngles().y, 0)
    local at = t:GetPosition()
    t:SetPosition({ x = at.x, y = 2500, z = at.z })
    local function hold()
        t:SetRotation(dive)
        et:SetRotation(dive)
        et:SetPosition(t:TransformPoint({ x = 0, y = -90, z = 1100 }))
    end
    wait_until(function() hold() return locker:FirstLockedUnit() == enemy end, 6, "the enemy locked in the dive")
    if stick then key_down(stick) end
    hold()
    wait(frame)
    local pitch = t:GetEulerAngles().x
    key_down("K")
    wait(2 * frame)
    key_up("K")
    local hit = false
    local flown = 0
    local start, heading = et:GetPosition(), et:Forward()
    for i = 1, 360 do
        if enemy.Action.HP < hp then
            hit = true
            break
        end
        flown = i * frame
        -- The enemy's own pilot is overruled: it flies on straight, without a dodge.
        et:SetRotation(dive)
        et:SetPosition({ x = start.x + heading.x * 150 * i * frame, y = start.y + heading.y * 150 * i * frame,
                         z = start.z + heading.z * 150 * i * frame })
        wait(frame)
        if i == 20 then shot("missile_in_dive_" .. label) end
    end
    if stick then key_up(stick) end
    print(string.format("dive (%s), nose %.0f degrees down at launch: the enemy lost %.0f hit points after %.2f s",
                        label, pitch, hp - enemy.Action.HP, flown))
    assert(hit, "a missile fired in a dive (" .. label .. ") missed the locked enemy")
    wait(1)
end
dive_at(nil, "stick_free")
dive_at("S", "stick_S")
dive_at("W", "stick_W")

-- The last special missile fired, the free one comes back, and the battle's messages say so.
plane.MissileProperty.Count = 1
plane.MissileProperty.WeaponName = "M3"
wait_until(function() return plane:IsMissileReady() end, 10, "a missile loaded")
key("K")
wait(0.3)
local said = false
for _, t in ipairs(texts()) do
    if t.text == host.type("Zarn::LanguageManager").GetValue("SpecialMissileSpent") then said = true end
end
assert(said, "the battle says the special missiles are spent")
assert(plane.Missile == "M1", "the free missile is back")
-- The free missile never runs out, and the missile button says so rather than a count of none.
local count = "HUDPage/Right/PosAdapter/Container/FireBtns/MissileBtn/Count/"
wait_until(function() return visible(count .. "Unlimited") and not visible(count .. "Digits") end, 2,
           "the free missile's count reading as unlimited")
shot("special_missiles_spent")
