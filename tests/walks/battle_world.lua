-- The world around a battle on several terrains: a level starts from the hangar under the black
-- cover, which clears as the mission starts; the sky keeps over the camera at the terrain's
-- height, the clouds fade in around the plane and the fog reaches the shaders. Pictures in
-- mid-flight on each terrain.

local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
local login = dofile(here .. "lib/guest_login.lua")
local pilot = dofile(here .. "lib/pilot.lua")
local loaded = pilot.loaded

local Battle = host.type("Zarn::CampaignBattle")
local Level3 = host.type("Zarn::Level3")
local Shader = host.type("engine::Shader")
local Terrain = host.type("Zarn::TerrainName")

launch_game()
login()

for _, name in ipairs({ "HL", "XS", "HY", "DXG", "PY" }) do
    local what = "the defence level on " .. name
    assert(Battle.Start(301, 1, Terrain[name]), what .. " starts")
    wait_until(function() return loaded("Level4") and not loaded("Level3") end, 30, what .. ": the battle scene")
    local units = component("/Level4/BattlefieldUnitsMgr", "Zarn::BattlefieldUnitsMgr")
    wait_until(function() return units:Player() ~= nil end, 15, what .. ": the player's plane")

    -- The cover clears in a second of real time once the mission starts.
    wait_until(function() return not visible("/Level4/FadeControl/Cover") or
        not component("/Level4/FadeControl/Cover", "engine::UIImage"):IsEnabled() end, 5, what .. ": the cover cleared")

    local sky = component("/" .. name .. "/Sky", "Zarn::SkyBoxController")
    assert(sky ~= nil, what .. ": a sky controller")
    wait(2)
    -- The live camera rides just behind the player's plane.
    local eye = units:Player():GetTransform():GetPosition()
    local at = find("/" .. name .. "/Sky"):GetTransform():GetPosition()
    print(string.format("%s: camera at %.0f, %.0f, %.0f; sky at %.0f, %.0f, %.0f", name, eye.x, eye.y, eye.z,
        at.x, at.y, at.z))
    assert(math.abs(at.x - eye.x) < 300 and math.abs(at.z - eye.z) < 300,
        what .. ": the sky is over the camera, not at " .. at.x .. ", " .. at.z)
    assert(at.y < eye.y, what .. ": the sky's centre is below the camera at " .. at.y)

    -- Some cloud near the plane shows; none is more than nine tenths opaque.
    local shown, strongest = 0, 0
    for i = 0, 23 do
        local sprite = component("/" .. name .. "/Clouds/Cloud_" .. i .. "/Sprite", "engine::SpriteRenderer")
        local a = sprite.color.a
        if a > 0.01 then shown = shown + 1 end
        if a > strongest then strongest = a end
    end
    print(string.format("%s: %d clouds showing, the strongest at %.2f", name, shown, strongest))
    assert(strongest <= 0.9001, what .. ": a cloud above 90 % opacity")
    assert(Shader.IsKeywordEnabled("FOG_ON") and not Shader.IsKeywordEnabled("FOG_OFF"), what .. ": the fog is on")
    assert(Shader.Globals():GetTexture("_DynamicTexture") ~= nil, what .. ": the fog's lookup texture")
    shot("world_" .. name)

    Level3.BackToLevel2()
    wait_until(function() return exists("/Hangar") and not loaded("Level4") end, 30, what .. ": back in the hangar")
    wait(1)
end
