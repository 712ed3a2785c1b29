-- The battle's first frames as the player sees them: from the frame the battle scene is there until
-- the chase camera has taken over behind the own plane, every frame that shows the battle (the
-- loading page no longer in front of it, its cover no longer opaque) looks from outside the own
-- plane, from above the ground and the sea, and from outside every cloud that is drawn.
-- `watch(what)` plays those frames and fails at the first that does not; it returns how many
-- frames showed the battle. A walk calls it as soon as it has started a battle.

local Scenes = host.type("engine::SceneManager")
local World = host.type("engine::PhysicsWorld")
local terrains = { "HL", "HG", "HM", "XS", "HY", "DXG", "PY" }

-- Generous halves of the biggest plane's box (class S spans 13 and runs about 18 long), in the
-- plane's own axes; the chase camera rests 16.5 behind its centre.
local kBox = { x = 7, y = 3, z = 10 }
-- The camera stays this far above the ground or the sea under it.
local kClearance = 5
-- A cloud drawn at more than this opacity fills the view from inside it.
local kCloudAlpha = 0.3

local function terrain_root()
    for _, name in ipairs(terrains) do
        if exists("/" .. name .. "/Ground") then return "/" .. name end
    end
end

local function shows_battle()
    if Scenes.GetSceneByName("Level3"):IsLoaded() then return false end
    local cover = component("/Level4/FadeControl/Cover", "engine::UIImage")
    return not (cover ~= nil and cover:IsEnabled() and cover:GetColor().a > 0.99)
end

local function check(what, frame, root, mask)
    local cams = component("/Level4/CameraManager", "Zarn::CameraManager")
    local units = component("/Level4/BattlefieldUnitsMgr", "Zarn::BattlefieldUnitsMgr")
    local camera = cams:CurrentCamera()
    local name = camera:GetGameObject():GetName()
    local at = camera:GetTransform():GetPosition()
    local where = string.format("%s, frame %d: the %s at %.0f, %.0f, %.0f", what, frame, name, at.x, at.y, at.z)
    local plane = units:Player()
    if plane ~= nil and not host.isnull(plane) then
        local q = plane:GetTransform():InverseTransformPoint(at)
        assert(math.abs(q.x) > kBox.x or math.abs(q.y) > kBox.y or math.abs(q.z) > kBox.z,
               string.format("%s looks from inside the own plane (%.1f, %.1f, %.1f)", where, q.x, q.y, q.z))
    end
    local above = { x = at.x, y = at.y + 10000, z = at.z }
    for _, hit in ipairs(World.Main():RaycastAll(above, { x = 0, y = -1, z = 0 }, 10000 + kClearance, mask, 0)) do
        error(string.format("%s is within %d of the ground or the sea, which stands at %.0f", where, kClearance,
                            hit.point.y), 0)
    end
    local i = 0
    while exists(root .. "/Clouds/Cloud_" .. i .. "/Sprite") do
        local path = root .. "/Clouds/Cloud_" .. i .. "/Sprite"
        local sprite, look = find(path), component(path, "engine::SpriteRenderer")
        local p = sprite:GetTransform():GetPosition()
        local d = math.sqrt((p.x - at.x) ^ 2 + (p.y - at.y) ^ 2 + (p.z - at.z) ^ 2)
        local scale = sprite:GetTransform():GetLossyScale()
        local reach = math.max(look.size.x * scale.x, look.size.y * scale.y) / 2
        assert(not (visible(path) and look.color.a > kCloudAlpha and d < reach),
               string.format("%s looks from inside cloud %d (%.0f from its middle, %.2f opaque)", where, i, d,
                             look.color.a))
        i = i + 1
    end
end

local function watch(what)
    wait_until(function() return Scenes.GetSceneByName("Level4"):IsLoaded() end, 120, what .. ": the battle scene")
    wait_until(terrain_root, 60, what .. ": the terrain")
    local root = terrain_root()
    local mask = (1 << find(root .. "/Ground"):GetLayer()) | (1 << find(root .. "/SeaCollider"):GetLayer())
    local frames, shown = 0, 0
    local chased = 0
    -- Until the chase camera has been live for a second (the entry cinematic first).
    while chased < 60 do
        frames = frames + 1
        assert(frames < 60 * 60, what .. ": the chase camera never took over")
        local cams = component("/Level4/CameraManager", "Zarn::CameraManager")
        if cams ~= nil and shows_battle() then
            shown = shown + 1
            check(what, frames, root, mask)
            chased = cams:CurrentCamera():GetGameObject():GetName() == "PlayerCamera" and chased + 1 or 0
        end
        wait(1 / 60)
    end
    return shown
end

return { watch = watch }
