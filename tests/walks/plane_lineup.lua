-- The plane line-up: every plane of the catalogue, lofted from its recipe and packed, shown by
-- class in rows over the first landscape under the sun and the sky; then the whole formation
-- from above, where the silhouettes differ most. Each model keeps to the triangle budget.

local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
-- Every picture this walk takes is checked for overlaps (lib/page_check.lua).
dofile(here .. "lib/screen.lua")

-- The paint comes from the material bundle, opened as the game opens it.
local Sync = host.type("Zarn::StreamingAssetSyncMgr")
Sync.CheckVersion()
Sync.StartSync()
wait_until(function() return not Sync.IsSyncing() end, 10, "the content sync")
local ABManager = host.type("Zarn::ABManager")
ABManager.Initialize()
ABManager.LoadAssetBundle("plane/material.ab")
wait_until(function() return ABManager.IsAssetbundleLoaded("plane/material.ab") end, 5, "the material bundle")

local Resources = host.type("engine::Resources")
local ModelAsset = host.type("engine::ModelAsset")
local content = Resources.PathOf("x"):gsub("/resources/x%.json$", "")
local bundle = content .. "/Linux/plane/playerprefab.ab"

local classes = {
    C = { "C01", "C02", "C03", "C04" },
    B = { "B01", "B02", "B03", "B08", "B114" },
    A = { "A01", "A02", "A103", "A301", "A302" },
    S = { "S01", "S02", "S03" },
}
local order = { "C", "B", "A", "S" }
local spacing = 16

local camera = find("/Main Camera")
-- A long lens, as an air-show photographer would use, so the rows fill the frame flatly.
host.type("engine::Camera").AllCameras()[1].fieldOfView = 24
local function look_at(eye, target)
    local dx, dy, dz = target.x - eye.x, target.y - eye.y, target.z - eye.z
    local yaw = math.deg(math.atan(dx, dz))
    local pitch = math.deg(math.atan(-dy, math.sqrt(dx * dx + dz * dz)))
    camera:GetTransform():SetPosition(eye)
    camera:GetTransform():SetEulerAngles({ x = pitch, y = yaw, z = 0 })
end

local centres = {}
for r, class in ipairs(order) do
    local row = classes[class]
    local centre = { x = (r - 2.5) * 600, y = 380 + r * 6, z = 900 }
    centres[class] = centre
    for i, code in ipairs(row) do
        local model = ModelAsset.FromBundle(bundle, "F_" .. code)
        assert(model ~= nil, "no model for " .. code)
        local triangles = model:TriangleCount()
        assert(triangles >= 1500 and triangles <= 4000, code .. " has " .. triangles .. " triangles")
        local plane = model:Instantiate()
        component("/F_" .. code, "Zarn::PlaneMaterialLoader"):Load(code, false)
        local x = centre.x + (i - (#row + 1) / 2) * spacing
        plane:GetTransform():SetPosition({ x = x, y = centre.y + ((i % 2) * 2 - 1), z = centre.z })
        plane:GetTransform():SetEulerAngles({ x = -4, y = 148, z = -8 })
        -- In the air the gear is up, as the plane's keeper has it in battle.
        plane:GetTransform():Find("Lz"):GetGameObject():SetActive(false)
    end
end

wait(0.1)
for _, class in ipairs(order) do
    local c = centres[class]
    local width = #classes[class] * spacing
    look_at({ x = c.x - width * 0.4, y = c.y + width * 0.12, z = c.z - width * 1.5 }, c)
    shot("class_" .. class)
end

-- The fleet from above: every silhouette side by side.
for _, class in ipairs(order) do
    local c = centres[class]
    look_at({ x = c.x + 1, y = c.y + 120, z = c.z - 16 }, c)
    shot("above_" .. class)
end
