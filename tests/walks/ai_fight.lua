-- Two computer enemies against an idle player over the sea, under the player's HUD: they set out
-- towards the player, close in, fire and shoot it down without flying into the ground, and the
-- death camera follows the wreck. The camera watches over an attacker's shoulder. The planes are
-- built from their parts, as unit creation builds them in a battle.

local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
local scene = dofile(here .. "lib/flight_scene.lua").setup()
local planeRecords = scene.records
local comp = scene.comp
local canvas = scene.RT.Of(scene.ui_parent)

if exists("/Ground") then find("/Ground"):SetActive(false) end
host.type("Zarn::TerrainScene").Open("HM")
host.type("engine::Random").Shared():InitState(11)

local registry = comp(scene.battlefield, "Zarn::BattlefieldUnitsMgr")
local bundle = scene.bundle
local Model = host.type("engine::ModelAsset")
local Quaternion = host.type("engine::Quaternion")
local function hittable(object, camp, unitType, hash)
    object:SetLayer(host.type("engine::Layers").NameToLayer("FightUnit"))
    comp(object, "engine::BoxCollider"):SetSize({ x = 12, y = 4, z = 12 })
    local unit = comp(object, "Zarn::UnitManager")
    unit.Camp = camp
    unit.UnitType = unitType
    unit.HashCode = hash
end

local function records(hp, speed, turn)
    return planeRecords({
        OriginalHP = hp, EnergyAddPerSec = 5, NormalSpeed = speed, MaxSpeed = speed + 100, MinSpeed = speed - 80,
        RotateSpeed = turn,
    }, { Damage = 12, ColliderSize = 3, Count = 100000 }, {
        WeaponId = 3, Speed = 600, TraceAbility = 30, ColliderSize = 4, MaxRotateAngle = 60, LockDistance = 2000,
    })
end

-- The idle player: it flies on and never steers or fires. It carries the starting cannon, which
-- never runs out, and a load of ten missiles.
local player = scene.player({ x = 0, y = 1100, z = -1000 }, {
    OriginalHP = 1000, EnergyAddPerSec = 5, NormalSpeed = 200, MaxSpeed = 300, MinSpeed = 120, RotateSpeed = 40,
}, { WeaponId = 1, Damage = 12, ColliderSize = 3 }, {
    WeaponId = 3, Count = 10, Speed = 600, TraceAbility = 30, ColliderSize = 4, MaxRotateAngle = 60,
    LockDistance = 2000,
})
local action = player.action
local FightUnit = host.type("engine::Layers").NameToLayer("FightUnit")
player.object:SetLayer(FightUnit)
find("Player/Hull"):SetLayer(FightUnit)
if registry:Player() == nil then registry:AddToList(comp(player.object, "Zarn::UnitManager")) end
scene.hud()
local manager = scene.death_camera()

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
    -- Hash code, camp red, a computer's plane, the records, its level.
    ai:InitUnitAction({ [186] = hash, [37] = 1, [168] = 2, [122] = p, [123] = c, [124] = m, [192] = 5 },
        comp(object, "Zarn::UnitManager"))
    -- Registered once its action knows it for a computer's plane, not the player's.
    registry:AddToList(comp(object, "Zarn::UnitManager"))
    enemies[#enemies + 1] = ai
    return object
end
local first = enemy("Enemy20", 20, { x = -600, y = 800, z = 2500 }, 180)
enemy("Enemy21", 21, { x = 700, y = 1300, z = 2800 }, 200)

-- The player heads for the first enemy, so the two meet soon.
do
    local a, b = first:GetTransform():GetPosition(), player.object:GetTransform():GetPosition()
    player.object:GetTransform():SetRotation(Quaternion.LookRotation({ x = a.x - b.x, y = 0, z = a.z - b.z }, { x = 0, y = 1, z = 0 }))
end
local eye = comp(find("Main Camera"), "engine::Camera")
-- Whether a plane is in front of the camera and inside its picture, clear of the edges.
local function in_view(object)
    if host.isnull(object) then return false end
    local v = eye:WorldToViewportPoint(object:GetTransform():GetPosition())
    return v.z > 0 and v.x > 0.1 and v.x < 0.9 and v.y > 0.15 and v.y < 0.85
end

local function distance()
    local a = first:GetTransform():GetPosition()
    local b = player.object:GetTransform():GetPosition()
    return math.sqrt((a.x - b.x) ^ 2 + (a.y - b.y) ^ 2 + (a.z - b.z) ^ 2)
end

-- The camera rides over the shoulder of an attacker, looking on at the player's plane, so the
-- attacker, its shots and its target share the picture; the HUD stays up.
local watcher = find("Main Camera"):GetTransform()
watcher:SetParent(nil, false)
local function watch(attacker)
    if host.isnull(attacker) or host.isnull(player.object) then return end
    local a, p = attacker:GetTransform():GetPosition(), player.object:GetTransform():GetPosition()
    local d = { x = p.x - a.x, y = p.y - a.y, z = p.z - a.z }
    local length = math.max(1, math.sqrt(d.x * d.x + d.y * d.y + d.z * d.z))
    local at = { x = a.x - d.x / length * 70, y = a.y - d.y / length * 70 + 16, z = a.z - d.z / length * 70 }
    watcher:SetPosition(at)
    watcher:SetRotation(Quaternion.LookRotation({ x = p.x - at.x, y = p.y - at.y, z = p.z - at.z }, { x = 0, y = 1, z = 0 }))
end
-- The chase camera behind the player's own plane, as the player sees the fight.
local function from_the_player()
    watcher:SetParent(find("Player/CameraOffset/CameraAero"):GetTransform(), false)
    watcher:SetLocalPosition({ x = 0, y = 5, z = -26 })
    watcher:SetLocalRotation({ x = 0, y = 0, z = 0, w = 1 })
end
-- The enemies on their way: the first heads out towards the player, far ahead, framed with its
-- distance beyond the player's own plane.
local started = game_time()
wait_until(function() watch(first) return game_time() - started > 3 end, 5, "the enemies setting out")
from_the_player()
wait(1 / 60)
shot("enemies_set_out")
watcher:SetParent(nil, false)
local shooter = first
wait_until(function() watch(first) return distance() < 700 and in_view(player.object) end, 90, "the first enemy closing in")
-- The player sees it coming: the picture is the player's own, from the chase camera behind its plane.
from_the_player()
wait(1 / 60)
shot("closing_in")
watcher:SetParent(nil, false)
-- Shots in the air: the enemy that fires, seen from behind it with its target ahead.
local before = { enemies[1].CannonShots, enemies[2].CannonShots }
wait_until(function()
    for i, ai in ipairs(enemies) do
        if ai.CannonShots > before[i] then shooter = ai:GetGameObject() end
    end
    watch(shooter)
    return shooter ~= first or enemies[1].CannonShots > before[1]
end, 60, "an enemy firing")
for _ = 1, 12 do watch(shooter) wait(1 / 60) end
assert(in_view(player.object), "the player's plane in the picture of the enemy firing")
shot("firing")
wait_until(function() watch(shooter) return action.HP < 1000 end, 60, "the player hit")
-- A plane shot down may be gone at once; the death camera takes over and follows the wreck.
wait_until(function()
    watch(shooter)
    local ok, alive = pcall(function() return action:IsAlive() end)
    return not ok or not alive
end, 240, "the idle player shot down")
wait_until(function() return manager:CurrentCamera() == manager.TempCamera end, 3, "the death camera")
wait(0.6)
-- Down: the screen says so, and no missile warning is left up over the wreck.
local down = text_of("BattleHUD/Labels/GameInfo")
assert(down == host.type("Zarn::LanguageManager").GetValue("PlayerShotDown"), "the screen says the player was shot down: " .. down)
local warning = component("BattleHUD/MissileRadar", "Zarn::MissileRadar").MissileWarning
assert(warning:Alpha() == 0, "the missile warning is gone with the plane")
shot("player_down")
for _, ai in ipairs(enemies) do
    local y = ai:GetTransform():GetPosition().y
    assert(ai:IsAlive() and y > 100, "an enemy still flying (height " .. y .. ")")
end
print(string.format("player shot down at %.1f s by %d shots and %d launches", game_time(),
    enemies[1].CannonShots + enemies[2].CannonShots, enemies[1].MissileLaunches + enemies[2].MissileLaunches))
host.type("engine::RelayClient").SetOfflineMode(false)
