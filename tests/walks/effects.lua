-- The fight's effects, each pictured at its peak at 16:9 and 4:3 over the islands: a cannon burst
-- with its tracers and muzzle flash, a missile leaving its pylon with its smoke trail, cannon hits
-- flashing and sparking on an enemy, a plane blowing up, crashes into the ground and into the sea,
-- the engine at boost and the death camera. Each picture is taken with the battle's clock stopped,
-- after the walk has found the effect's pieces alive and drawn by the camera in that frame.

local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
local scene = dofile(here .. "lib/flight_scene.lua").setup()
local objects = dofile(here .. "lib/objects.lua")
local comp, bundle, battlefield = scene.comp, scene.bundle, scene.battlefield
local canvas = scene.RT.Of(scene.ui_parent)
local TimeEx = host.type("Zarn::TimeEx")
local Explosions = host.type("Zarn::ExplosionManager")
local Pools = comp(battlefield, "Zarn::PoolManager")

if exists("/Ground") then find("/Ground"):SetActive(false) end
host.type("Zarn::TerrainScene").Open("HL")

local player = scene.player({ x = 0, y = 700, z = -2400 }, nil, nil, {
    Damage = 400, ColliderSize = 5, Speed = 420, SpeedUp = 300, LockTime = 1.0, LockDistance = 1500,
    TraceAbility = 40, ParamY = 2000,
})
local plane, root, action, speed = player.object, player.root, player.action, player.speed
local Vec = {}
function Vec.add(a, b, k) return { x = a.x + b.x * k, y = a.y + b.y * k, z = a.z + b.z * k } end

-- The renderers under an object that hold something and were drawn in the last frame.
local function drawn_parts(object)
    local count = 0
    objects.each(object, function(o)
        if o:IsActiveInHierarchy() then
            local particles = objects.component_of(o, "engine::ParticleSystem")
            local renderer = objects.component_of(o, "engine::ParticleSystemRenderer")
                or objects.component_of(o, "engine::SpriteRenderer")
                or objects.component_of(o, "engine::MeshRenderer")
            if renderer ~= nil and renderer:IsEnabled() and renderer:IsVisible()
                and (particles == nil or particles:ParticleCount() > 0) then
                count = count + 1
            end
        end
    end)
    return count
end

-- The peak held still and pictured in both shapes, then the clock runs on.
local function peak(name, check)
    TimeEx.PauseTime()
    for _, shape in ipairs({ { "16x9", 1280, 720 }, { "4x3", 1024, 768 } }) do
        window_size(shape[2], shape[3])
        wait(0.2)
        shot(name .. "_" .. shape[1])
        check(shape[1])
    end
    window_size(1280, 720)
    TimeEx.ResumeTime()
end

wait(0.5)

-- A cannon burst: streaks run out from the muzzles and the muzzle flashes.
action:CannonPress(true)
wait(0.6)
local Tracers = host.type("Zarn::TracerField")
peak("cannon_burst", function(shape)
    assert(Tracers.DrawnCount() >= 4, "tracers drawn at " .. shape .. " (" .. Tracers.DrawnCount() .. ")")
    assert(Tracers.Current():IsVisible(), "the tracer field seen by the camera")
    local flash = comp(plane, "Zarn::PlayerPlaneHierarchyKeeper").GunFire
    assert(flash:IsActiveInHierarchy() and drawn_parts(flash) > 0, "the muzzle flash drawn at " .. shape)
end)
action:CannonPress(false)
wait_until(function() return not action:IsCannonCooling() end, 5, "the cannon cooling down")

-- Every active copy of an effect, by its template's name, in the scene the effect pools live in
-- or in the battle's own, wherever it hangs (a missile's smoke rides on the missile).
local function live(name)
    local found = {}
    local function visit(object)
        if host.isnull(object) or not object:IsActiveInHierarchy() then return end
        if object:GetName() == name then
            found[#found + 1] = object
            return
        end
        local t = object:GetTransform()
        for i = 0, t:ChildCount() - 1 do visit(t:GetChild(i):GetGameObject()) end
    end
    for _, roots in ipairs({ battlefield:GetScene():GetRootGameObjects(),
                             host.type("engine::SceneManager").GetActiveScene():GetRootGameObjects() }) do
        for _, object in ipairs(roots) do visit(object) end
    end
    return found
end
-- A point ahead of the plane, off to one side and up by the given amounts.
local function ahead(distance, right, up)
    return Vec.add(Vec.add(Vec.add(root:GetPosition(), root:Forward(), distance), root:Right(), right or 0), root:Up(), up or 0)
end

-- A plane crossing ahead blows up: a fireball in smoke, a shock ring, sparks, and burning pieces
-- of wreck thrown on along its way, each tumbling as it falls.
Explosions.BigExplosion(ahead(200, -40, 10), root:Right())
wait(0.4)
peak("explosion", function(shape)
    local blasts = live("BigExplosion")
    assert(#blasts == 1 and drawn_parts(blasts[1]) >= 3, "the fireball, flames and smoke drawn at " .. shape)
    local pieces = live("PlaneDebris")
    assert(#pieces == 3, "three pieces of wreck (" .. #pieces .. ")")
    for _, piece in ipairs(pieces) do
        local shown = 0
        for _, shard in ipairs({ "ShardWing", "ShardFin", "ShardEngine" }) do
            local t = piece:GetTransform():Find(shard)
            if t ~= nil and t:GetGameObject():IsActiveInHierarchy() then shown = shown + 1 end
        end
        assert(shown == 1, "each piece shows one wreck")
        assert(drawn_parts(piece) >= 2, "a piece's wreck and flames drawn at " .. shape)
    end
end)
wait(2.5)

-- An enemy ahead that nobody flies, moved on by the walk.
local enemy = scene.enemy
local fly = scene.fly

-- Cannon hits on an enemy close ahead: each flashes white on its skin and throws sparks.
local target = enemy("Target", 20, 100000)
local targetT = target:GetTransform()
targetT:SetPosition(ahead(260, 0, 3))
targetT:SetRotation(root:GetRotation())
local function keep_ahead() targetT:SetPosition(ahead(260, 0, 3)) end
action:CannonPress(true)
wait_until(function() keep_ahead() return Pools:GetActiveCount("CannonExplosionPool") >= 2 end, 3, "cannon hits")
keep_ahead()
wait(0.1)
peak("hit", function(shape)
    local hits = live("CannonExplosion")
    local drawn = 0
    for _, hit in ipairs(hits) do drawn = drawn + (drawn_parts(hit) >= 2 and 1 or 0) end
    assert(drawn >= 1, "a hit's flash and sparks drawn at " .. shape .. " (" .. #hits .. " hits)")
end)
action:CannonPress(false)

-- A missile leaves its pylon after the enemy, which turns away: its smoke trail thins and greys
-- as it ages behind it.
comp(target, "Zarn::PlaneActionBase").HP = 300
local locker = comp(plane, "Zarn::TargetLockerManager")
targetT:SetPosition(ahead(700, 60, 40))
wait_until(function() fly(target, 140) return locker:FirstLockedUnit() ~= nil end, 5, "the enemy locked")
action:MissileFire()
for _ = 1, 40 do fly(target, 140) wait(1 / 60) end
local Chunks = host.type("Zarn::MissileChunkPool")
peak("missile_trail", function(shape)
    assert(Chunks.ActiveCount() >= 1, "a smoke trail in flight")
    local trails = live("MissileChunk")
    local drawn = 0
    for _, trail in ipairs(trails) do drawn = drawn + drawn_parts(trail) end
    assert(drawn >= 1, "the missile's smoke drawn at " .. shape .. " (" .. #trails .. " trails)")
end)
local targetUnit = comp(target, "Zarn::UnitManager")
wait_until(function() fly(target, 140) return host.isnull(target) or targetUnit:IsDie() end, 6, "the missile downing the enemy")

-- The engine at boost, once the missile's blast has cleared: the flames stretch and the speed
-- lines streak past.
wait_until(function() return Pools:GetActiveCount("MissileExplosionLongPool") == 0 end, 5, "the blast clearing")
speed:SpeedUpAction(true)
wait_until(function() return speed.playerSpeed > 300 end, 3, "the boost above 300")
peak("boost", function(shape)
    local flame = find("Player/FighterRotate"):GetTransform()
    local flames = 0
    objects.each(flame:GetGameObject(), function(o)
        if o:GetName():find("EngineFlame", 1, true) == 1 and o:IsActiveInHierarchy() and drawn_parts(o) > 0 then
            flames = flames + 1
        end
    end)
    assert(flames >= 1, "the engine's flame drawn at " .. shape)
end)
speed:SpeedUpAction(false)
wait(2)

-- A crash into the ground: an enemy dives into the hills, throws up earth and leaves its wreck
-- burning under a column of smoke; then one out past the islands dives into the sea, throws up a
-- column of water and leaves foam spreading where it went in. The crash check on each plane finds the
-- ground or the sea as it does in a battle. The chase camera is left behind on the player's plane:
-- a camera of the battle's own watches each crash from off to the side, once the plane is down.
local watcher = find("Main Camera"):GetTransform()
local function crash(name, hashCode, start, pool)
    local diver = enemy(name, hashCode, 300)
    local contact = ui.template(canvas, [[<Object name="CrashCheck"><Zarn.FighterOnContact/></Object>]])
    contact:GetTransform():SetParent(diver:GetTransform(), false)
    local t = diver:GetTransform()
    t:SetPosition(start)
    t:SetRotation(host.type("engine::Quaternion").LookRotation({ x = 0.3, y = -1, z = 1 }, { x = 0, y = 1, z = 0 }))
    local unit = comp(diver, "Zarn::UnitManager")
    local last = start
    wait_until(function()
        if not host.isnull(diver) then last = t:GetPosition() end
        fly(diver, 400)
        return host.isnull(diver) or unit:IsDie()
    end, 12, "the " .. name .. " crashing")
    wait_until(function() return Pools:GetActiveCount(pool) > 0 end, 1, "the crash's " .. pool)
    watcher:SetParent(nil, false)
    watcher:SetPosition(Vec.add(last, { x = -150, y = 70, z = -170 }, 1))
    watcher:SetRotation(host.type("engine::Quaternion").LookRotation({ x = 150, y = -40, z = 170 }, { x = 0, y = 1, z = 0 }))
end

-- The pieces of a crash's wreck drawn in the last frame.
local function wreck_drawn(crash)
    local wreck = crash:GetTransform():Find("PlaneWreck")
    return wreck ~= nil and drawn_parts(wreck:GetGameObject()) or 0
end
crash("GroundDiver", 30, { x = 0, y = 900, z = -1800 }, "PlaneToTerrainCrashPool")
wait(1.0)
peak("crash_ground", function(shape)
    local dust = live("MissileToTerrainExplosion")
    assert(#dust == 1 and drawn_parts(dust[1]) >= 2, "the earth thrown up drawn at " .. shape)
    local left = live("PlaneToTerrainCrash")
    assert(#left == 1, "the crash leaves its mark (" .. #left .. ")")
    assert(wreck_drawn(left[1]) >= 3, "the wreck lies drawn at " .. shape .. " (" .. wreck_drawn(left[1]) .. " pieces)")
    for _, part in ipairs({ "Fire", "SmokeColumn" }) do
        local t = left[1]:GetTransform():Find(part)
        assert(t ~= nil and drawn_parts(t:GetGameObject()) >= 1, "the crash's " .. part .. " drawn at " .. shape)
    end
end)
wait(2)

crash("SeaDiver", 31, { x = 0, y = 500, z = 5600 }, "PlaneToWaterCrashPool")
wait(0.5)
peak("crash_sea", function(shape)
    local spray = live("MissileToWaterExplosion")
    assert(#spray == 1 and drawn_parts(spray[1]) >= 2, "the spray thrown up drawn at " .. shape)
    local left = live("PlaneToWaterCrash")
    assert(#left == 1, "the crash leaves its mark on the sea (" .. #left .. ")")
    for _, part in ipairs({ "Column", "Foam" }) do
        local t = left[1]:GetTransform():Find(part)
        assert(t ~= nil and drawn_parts(t:GetGameObject()) >= 1, "the crash's " .. part .. " drawn at " .. shape)
    end
end)
wait(1)

-- The player is shot down over the islands: the plane bursts in the chase camera's view, the death
-- camera takes over, backs away and turns after the burning pieces as they tumble down.
local manager = scene.death_camera()
local unit = comp(plane, "Zarn::UnitManager")
root:SetPosition({ x = 0, y = 800, z = -2400 })
root:SetRotation(host.type("engine::Quaternion").LookRotation({ x = 0, y = -0.2, z = 1 }, { x = 0, y = 1, z = 0 }))
wait(0.5)
unit:Die({ [1] = 0, [3] = 0 })
assert(Pools:GetActiveCount("BigExplosionPlayerPool") > 0, "the plane goes up in flames")
wait(0.7)
peak("death_camera", function(shape)
    assert(manager:CurrentCamera() == manager.TempCamera, "the death camera is live")
    local pieces = live("PlayerPlaneDebris")
    assert(#pieces >= 1, "the wreck still falling")
    local drawn, centre = 0, { x = 0, y = 0, z = 0 }
    for _, piece in ipairs(pieces) do
        drawn = drawn + (drawn_parts(piece) >= 2 and 1 or 0)
        centre = Vec.add(centre, piece:GetTransform():GetPosition(), 1 / #pieces)
    end
    assert(drawn >= 1, "a piece of wreck drawn at " .. shape)
    local eye = manager.TempCamera:GetTransform()
    local to = Vec.add(centre, eye:GetPosition(), -1)
    local length = math.sqrt(to.x * to.x + to.y * to.y + to.z * to.z)
    local f = eye:Forward()
    local cosine = (to.x * f.x + to.y * f.y + to.z * f.z) / length
    assert(cosine > math.cos(math.rad(20)), "the camera looks at the wreck (" .. math.deg(math.acos(cosine)) .. " degrees off)")
end)
