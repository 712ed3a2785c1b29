-- How a plane reads on the screen: the mean colour of its own pixels in a camera's view. The
-- clock is held while two pictures are taken, one as the player sees it and one with the plane's
-- meshes switched off; the pixels that differ (within the box of the plane's vertices on the
-- screen) are the plane's, whatever sky, ground or HUD is around or over it. Only the first is kept
-- among the walk's pictures: a scene without its plane is no screen a player ever sees.
local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/lib/"
local objects = dofile(here .. "objects.lua")
local Time = host.type("engine::Time")
local Image = host.type("engine::Image")

local plane_light = {}

local each = objects.each
local component_of = objects.component_of

-- The drawn meshes under `root`, as { object, renderer }.
function plane_light.meshes(root)
    local list = {}
    each(root, function(object)
        local renderer = component_of(object, "engine::MeshRenderer")
        if renderer and object:IsActiveInHierarchy() and renderer:IsEnabled() and renderer.mesh then
            list[#list + 1] = { object = object, renderer = renderer }
        end
    end)
    return list
end

-- { r, g, b, luma (0..255), pixels } of the meshes under `root` through `camera`; the picture as
-- seen is saved as `name`. The plane's pixels are those that change when its meshes are hidden, so
-- the same frame is drawn once more without the plane, read, and its file removed again.
function plane_light.measure(name, camera, root)
    local meshes = plane_light.meshes(root)
    assert(#meshes > 0, name .. ": the plane has drawn meshes")
    local scale = Time.TimeScale()
    Time.SetTimeScale(0.0001)
    local box = { left = math.huge, right = -math.huge, bottom = math.huge, top = -math.huge }
    for _, m in ipairs(meshes) do
        local t = m.object:GetTransform()
        for _, v in ipairs(m.renderer.mesh:Vertices()) do
            local p = camera:WorldToScreenPoint(t:TransformPoint(v))
            box.left, box.right = math.min(box.left, p.x), math.max(box.right, p.x)
            box.bottom, box.top = math.min(box.bottom, p.y), math.max(box.top, p.y)
        end
    end
    local seen = Image.LoadPng(shot(name))
    for _, m in ipairs(meshes) do m.renderer:SetEnabled(false) end
    local bare_path = shot(name .. "_bare")
    local bare = Image.LoadPng(bare_path)
    os.remove(bare_path)
    for _, m in ipairs(meshes) do m.renderer:SetEnabled(true) end
    Time.SetTimeScale(scale)
    -- Screen points count up from the bottom, picture rows down from the top.
    local h = seen.height
    local x0, x1 = math.max(0, math.floor(box.left)), math.min(seen.width - 1, math.ceil(box.right))
    local y0, y1 = math.max(0, math.floor(h - box.top)), math.min(h - 1, math.ceil(h - box.bottom))
    local n, r, g, b = 0, 0, 0, 0
    for y = y0, y1, 2 do
        for x = x0, x1, 2 do
            local p, q = seen:Pixel(x, y), bare:Pixel(x, y)
            local pr, pg, pb = (p >> 24) & 255, (p >> 16) & 255, (p >> 8) & 255
            local qr, qg, qb = (q >> 24) & 255, (q >> 16) & 255, (q >> 8) & 255
            if math.max(math.abs(pr - qr), math.abs(pg - qg), math.abs(pb - qb)) > 20 then
                n, r, g, b = n + 1, r + pr, g + pg, b + pb
            end
        end
    end
    assert(n >= 200, string.format("%s: the plane covers %d sampled pixels of the picture", name, n))
    r, g, b = r / n, g / n, b / n
    local result = { r = r, g = g, b = b, luma = 0.299 * r + 0.587 * g + 0.114 * b, pixels = n }
    print(string.format("%s: the plane's %d pixels average %.0f %.0f %.0f, brightness %.0f", name, n, r, g, b,
                        result.luma))
    return result
end

-- A model that a walk places by hand, put on the fight-unit layer as the battle's own units are:
-- the battle's sun lights that layer. Its parts on a layer of their own keep it.
function plane_light.fight_unit(model)
    local layer = host.type("engine::Layers").NameToLayer("FightUnit")
    each(model, function(object)
        if object:GetLayer() == 0 then object:SetLayer(layer) end
    end)
    return model
end

-- The hangar's camera and the shown plane.
function plane_light.hangar_view()
    local camera
    each(find("/Hangar"), function(object)
        local c = component_of(object, "engine::Camera")
        if c and not camera and object:IsActiveInHierarchy() and c:IsEnabled() then camera = c end
    end)
    return assert(camera, "the hangar's camera"), find("planePivotTrans")
end

return plane_light
