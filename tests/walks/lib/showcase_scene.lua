-- The engine showcase scene, shared by the headless walk and the real-window test: a generated
-- plane flying low over the generated islands, under the wing-roster pop-up from the packed
-- content.
-- Returns what the walks drive: the pop-up's parts and a function that flies the plane on.
local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/lib/"
local objects = dofile(here .. "objects.lua")

local Sync = host.type("Zarn::StreamingAssetSyncMgr")
local AB = host.type("Zarn::ABManager")
local Paths = host.type("engine::Paths")
local RT = host.type("engine::RectTransform")
local AssetReader = host.type("engine::AssetReader")
local Instantiator = host.type("engine::TemplateInstantiator")
local ModelAsset = host.type("engine::ModelAsset")
local TerrainScene = host.type("Zarn::TerrainScene")

local scene = {}

-- The component of a type on an object, found by its class name.
scene.comp = objects.component

-- The launch's own first steps: note the installed version, copy the shipped content into the
-- data folder, then open the bundles the manifest lists.
Sync.CheckVersion()
Sync.StartSync()
wait_until(function() return not Sync.IsSyncing() end, 10, "the content sync")
AB.Initialize()
-- The templates' pieces draw the interface's sprites (a list's soft edges), as in the game.
AB.LoadAssetBundle("ui/prefabs.ab")
AB.LoadAssetBundle("ui/sprites.ab")
AB.LoadAssetBundle("terrains.ab")
wait_until(function()
    return AB.IsAssetbundleLoaded("ui/prefabs.ab") and AB.IsAssetbundleLoaded("ui/sprites.ab") and
               AB.IsAssetbundleLoaded("terrains.ab")
end, 5, "the template, sprite and terrain bundles")

-- The islands, with their sea, sky and fog, in place of the first scene's own ground.
find("/Ground"):SetActive(false)
TerrainScene.Open("HL")

-- The plane: lofted from its recipe when packed, gear up, flying north along the valley.
local model = ModelAsset.FromBundle(Paths.StreamingAssetsFolder() .. "/Linux/plane/playerprefab.ab", "F_B01")
assert(model ~= nil, "the plane model is packed")
scene.plane = model:Instantiate()
scene.plane:GetTransform():Find("Lz"):GetGameObject():SetActive(false)
local camera = find("/Main Camera")
host.type("engine::Camera").AllCameras()[1].fieldOfView = 50

local position = { x = -400, y = 520, z = -4200 }
local speed = 140 -- metres a second
local t = 0
local function place()
    local bank = 14 * math.sin(t * 0.7)
    scene.plane:GetTransform():SetPosition(position)
    scene.plane:GetTransform():SetEulerAngles({ x = -3, y = 8, z = -bank })
    -- A chase view from behind, above and to the right, which leaves the plane in the left part
    -- of the picture, clear of the pop-up.
    local eye = { x = position.x + 13, y = position.y + 6, z = position.z - 34 }
    camera:GetTransform():SetPosition(eye)
    camera:GetTransform():SetEulerAngles({ x = 7, y = -8, z = 0 })
end

-- Flies on for that many seconds of game time, one frame at a time.
function scene.fly(seconds)
    local frames = math.max(1, math.floor(seconds * 60 + 0.5))
    for _ = 1, frames do
        t = t + 1 / 60
        position.x = position.x + speed / 60 * math.sin(math.rad(8))
        position.z = position.z + speed / 60 * math.cos(math.rad(8))
        place()
        wait(1 / 60)
    end
end
place()

-- The pop-up, from the packed template, on a canvas that keeps the whole 1920 x 1080 layout in
-- view at any aspect.
local canvas = ui.canvas("Showcase")
scene.comp(canvas:GetGameObject(), "engine::CanvasScaler").screenMatchMode = 1
local bundle = AB.GetLoadedAssetBundle("ui/prefabs.ab"):AssetBundle()
local template = AssetReader.LoadTemplate(bundle, "EngineShowcase")
assert(template ~= nil, "the showcase template is packed")
scene.root = Instantiator.Instantiate(template, canvas:GetTransform(), nil)
wait(0.1)

scene.field = scene.comp(find("Popup/Message"), "engine::InputField")
scene.list = scene.comp(find("Popup/List"), "engine::ScrollRect")
scene.content = RT.Of(find("Popup/List/Viewport/Content"))
function scene.row_on(n)
    return scene.comp(find("Content/Row" .. n), "engine::Toggle"):IsOn()
end

return scene
