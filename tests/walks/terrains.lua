-- The seven battle terrains seen from the air, each as its terrain scene builds it from the
-- packed data: ground, sea, sky and fog. Pictures at 16:9 of every terrain, and one at 4:3.

local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
-- Every picture this walk takes is checked for overlaps (lib/page_check.lua).
dofile(here .. "lib/screen.lua")

-- A fresh data folder gets the shipped bundle manifest from the start-up's content sync.
local Sync = host.type("Zarn::StreamingAssetSyncMgr")
Sync.CheckVersion()
Sync.StartSync()
wait_until(function() return not Sync.IsSyncing() end, 10, "the content sync")

local ABManager = host.type("Zarn::ABManager")
ABManager.Initialize()
ABManager.LoadAssetBundle("terrains.ab")
wait_until(function() return ABManager.IsAssetbundleLoaded("terrains.ab") end, 5, "the terrain bundle")

-- The first scene's own ground makes way for the terrains.
find("/Ground"):SetActive(false)
local eye = find("/Main Camera"):GetTransform()
local Quaternion = host.type("engine::Quaternion")

-- Where each terrain is seen from: x, height, z, pitch down and heading.
local views = {
    HL = { -300, 820, -4300, 9, 10 },
    HG = { -2600, 1300, -3900, 12, 25 },
    HM = { -500, 1500, -4600, 8, 5 },
    XS = { 0, 900, -4400, 9, 0 },
    HY = { -400, 600, -3900, 7, 5 },
    DXG = { 200, 700, -3600, 5, 0 },
    PY = { -1200, 700, -4200, 8, 15 },
}
local TerrainScene = host.type("Zarn::TerrainScene")
for _, name in ipairs({ "HL", "HG", "HM", "XS", "HY", "DXG", "PY" }) do
    local terrain = TerrainScene.Open(name)
    local v = views[name]
    eye:SetPosition({ x = v[1], y = v[2], z = v[3] })
    eye:SetRotation(Quaternion.Euler(v[4], v[5], 0))
    wait(0.1)
    assert(exists("/" .. name .. "/Ground/Chunk_0_0"), name .. " has its ground")
    shot(name)
    if name == "HL" then
        window_size(1024, 768)
        shot("HL_4x3")
        window_size(1280, 720)
    end
    terrain:SetActive(false)
end
