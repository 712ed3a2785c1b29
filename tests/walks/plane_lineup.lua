-- The plane line-up: every plane of the catalogue, lofted from its recipe and packed, shown by
-- class in rows high over the first landscape, against the sky, each plane named on a plate under
-- it and the row's class over the frame; then the whole formation from above, where the
-- silhouettes differ most. Each model keeps to the triangle budget.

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
local lens = host.type("engine::Camera").AllCameras()[1]
-- A long lens, as an air-show photographer would use, so the rows fill the frame flatly.
lens.fieldOfView = 24
local function look_at(eye, target)
    local dx, dy, dz = target.x - eye.x, target.y - eye.y, target.z - eye.z
    local yaw = math.deg(math.atan(dx, dz))
    local pitch = math.deg(math.atan(-dy, math.sqrt(dx * dx + dz * dz)))
    camera:GetTransform():SetPosition(eye)
    camera:GetTransform():SetEulerAngles({ x = pitch, y = yaw, z = 0 })
end

local centres, planes = {}, {}
for r, class in ipairs(order) do
    local row = classes[class]
    local centre = { x = (r - 2.5) * 600, y = 900 + r * 6, z = 900 }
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
        planes[code] = plane
    end
end

-- Each plane's name on a plate under it, and the row's class over the frame, as the hangar names
-- them.
local Language = host.type("Zarn::LanguageManager")
ABManager.LoadAssetBundle("languages.ab")
wait_until(function() return ABManager.IsAssetbundleLoaded("languages.ab") end, 5, "the language bundle")
Language.InstAC():LoadLanguage()
local Text = Language.GetValue
local Screen = host.type("engine::Screen")
local RT = host.type("engine::RectTransform")
local canvas = ui.canvas("LineupCanvas")
local function plate(name, text, size)
    return ui.template(canvas, ([[
<Object name="%s">
  <RectTransform _sizeDelta="%d,%d"/>
  <UIImage _color="#13213AE0" _raycastTarget="false"/>
  <CutCorners cut="10" lineWidth="2" lineColor="#34507C"/>
  <Object name="Label">
    <RectTransform _anchorMin="0,0" _anchorMax="1,1" _sizeDelta="-16,0"/>
    <Text _text="%s" _fontSize="%d" _alignment="MiddleCenter" _color="#EEF4FF" _raycastTarget="false"/>
  </Object>
</Object>]]):format(name, size.w, size.h, text, size.font))
end
local captions = {}
for _, class in ipairs(order) do
    local title = plate("Title_" .. class, Text("Class") .. " " .. class, { w = 320, h = 72, font = 42 })
    captions[class] = { title = title, names = {} }
    for _, code in ipairs(classes[class]) do
        captions[class].names[code] = plate("Name_" .. code, Text("planeName_" .. code), { w = 280, h = 56, font = 28 })
    end
end
-- Shows one row's captions: the class at the top of the frame, each name `below` canvas units
-- under its plane's centre on the screen.
local function caption(class, below)
    local box = canvas:GetRect()
    local scale = box.width / Screen.width
    for other, set in pairs(captions) do
        set.title:SetActive(other == class)
        for _, name in pairs(set.names) do name:SetActive(other == class) end
    end
    local set = captions[class]
    RT.Of(set.title):SetAnchoredPosition({ x = 0, y = box.height / 2 - 80 })
    for code, name in pairs(set.names) do
        local at = planes[code]:GetTransform():GetPosition()
        local p = lens:WorldToScreenPoint({ x = at.x, y = centres[class].y, z = at.z })
        RT.Of(name):SetAnchoredPosition({ x = (p.x - Screen.width / 2) * scale,
                                          y = (p.y - Screen.height / 2) * scale - below })
    end
end

wait(0.1)
-- Each class from a little below and ahead, the row across the frame against the sky.
for _, class in ipairs(order) do
    local c = centres[class]
    local width = #classes[class] * spacing + 12
    local aspect = Screen.width / Screen.height
    local distance = width / (2 * math.tan(math.rad(12)) * aspect)
    look_at({ x = c.x, y = c.y - distance * 0.2, z = c.z - distance }, { x = c.x, y = c.y + 2, z = c.z })
    caption(class, 130)
    wait(0.05)
    shot("class_" .. class)
end

-- The fleet from above: every silhouette side by side.
for _, class in ipairs(order) do
    local c = centres[class]
    look_at({ x = c.x + 1, y = c.y + 120, z = c.z - 16 }, c)
    caption(class, 210)
    wait(0.05)
    shot("above_" .. class)
end
