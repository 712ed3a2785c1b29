-- The world around a battle on every terrain: a level starts from the hangar under the black
-- cover, which clears as the mission starts; the sky keeps over the camera at the terrain's
-- height, the clouds fade in around the plane and the fog reaches the shaders; the sea mirrors
-- the sky through its reflection camera, the trees and rocks are drawn instanced, the sun has its
-- flare, and the storm coast (DXG) and the peaks (HM) have their weather. The lowest quality hides the flare
-- and the highest shows it. Pictures in mid-flight on each terrain. The HUD gives the plane's
-- speed in the figure and unit of its top speed in the hangar, and its altitude in metres; it is
-- pictured over each world at 16:9, 4:3 and 21:9.

local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
local login = dofile(here .. "lib/guest_login.lua")
local pilot = dofile(here .. "lib/pilot.lua")
local pages = dofile(here .. "lib/pages.lua")
local shapes = dofile(here .. "lib/shapes.lua")
local loaded = pilot.loaded

local Battle = host.type("Zarn::CampaignBattle")
local Level3 = host.type("Zarn::Level3")
local Shader = host.type("engine::Shader")
local Terrain = host.type("Zarn::TerrainName")
local Quality = host.type("Zarn::QualityController")
local QualityLevel = host.type("Zarn::QualityLevel")
local Light = host.type("engine::Light")
local Hud = host.type("Zarn::HudBattleState")

launch_game()
login()

-- The plane's top speed as its information page in the hangar lists it.
local Text = host.type("Zarn::LanguageManager").GetValue
pages.tap("MainPage/Bottom/Btns/PlaneInfo")
wait_until(pages.up("PopPage_PlaneInfo"), 5, "the plane information")
local speed_row = "PopPage_PlaneInfo/Frame/Panel/Body/Groups/Viewport/Content/AttrList1/PlaneAttrItem_2"
assert(text_of(speed_row .. "/Label") == Text("attr_Speed"), "the first group's third line is the top speed")
local top_speed = text_of(speed_row .. "/Value")
print("the hangar's top speed: " .. top_speed)
assert(top_speed:match("^[%d,]+ ") and top_speed:sub(-#Text("SpeedUnit")) == Text("SpeedUnit"),
    "the top speed in the battle's unit, not " .. top_speed)
tap("PopPage_PlaneInfo/Frame/Panel/Body/Close")
wait_until(function() return not visible("PopPage_PlaneInfo") end, 5, "the information to close")
local readout = "HUDPage/Bottom/PosAdapter/Container/SpeedAndAltitude/"

local weather = { DXG = true, HM = true }
for index, name in ipairs({ "HL", "HG", "HM", "XS", "HY", "DXG", "PY" }) do
    -- Alternate the quality levels, which the flare follows.
    local level = index % 2 == 1 and QualityLevel.High or QualityLevel.Low
    Quality.ApplyQualityLevel(level)
    local what = "the defence level on " .. name
    assert(Battle.Start(301, 1, Terrain[name]), what .. " starts")
    wait_until(function() return loaded("Level4") and not loaded("Level3") end, 30, what .. ": the battle scene")
    local units = component("/Level4/BattlefieldUnitsMgr", "Zarn::BattlefieldUnitsMgr")
    wait_until(function() return units:Player() ~= nil end, 15, what .. ": the player's plane")
    -- Flying in at its cruising speed, the plane reads the hangar's figure.
    if index == 1 then
        wait_until(function() return visible(readout .. "SpeedText") end, 5, what .. ": the speed readout")
        assert(Hud.EnterAnimPlaying(), what .. ": the plane still flies in")
        local speed, height = text_of(readout .. "SpeedText"), text_of(readout .. "HeightText")
        print(what .. ": the HUD reads " .. speed .. ", " .. height)
        assert(speed == Text("SpeedShort") .. " " .. top_speed, what .. ": the HUD's " .. speed .. " against the hangar's " .. top_speed)
        assert(height:match(" " .. Text("AltitudeUnit") .. "$"), what .. ": the altitude reads " .. height)
    end

    -- The cover clears in a second of real time once the mission starts.
    wait_until(function() return not visible("/Level4/FadeControl/Cover") or
        not component("/Level4/FadeControl/Cover", "engine::UIImage"):IsEnabled() end, 5, what .. ": the cover cleared")

    local sky = component("/" .. name .. "/Sky", "Zarn::SkyBoxController")
    assert(sky ~= nil, what .. ": a sky controller")
    -- The plane flies in on its entry cinematic first; the flight starts when it ends.
    wait_until(function() return not Hud.EnterAnimPlaying() end, 10, what .. ": the entry cinematic")
    -- The live camera rides just behind the player's plane, and the sky follows it there.
    local function eye_and_sky()
        return units:Player():GetTransform():GetPosition(), find("/" .. name .. "/Sky"):GetTransform():GetPosition()
    end
    wait_until(function()
        local eye, at = eye_and_sky()
        return math.abs(at.x - eye.x) < 300 and math.abs(at.z - eye.z) < 300
    end, 5, what .. ": the sky over the camera")
    local eye, at = eye_and_sky()
    print(string.format("%s: camera at %.0f, %.0f, %.0f; sky at %.0f, %.0f, %.0f", name, eye.x, eye.y, eye.z,
        at.x, at.y, at.z))
    assert(math.abs(at.x - eye.x) < 300 and math.abs(at.z - eye.z) < 300,
        what .. ": the sky is over the camera, not at " .. at.x .. ", " .. at.z)
    assert(at.y < eye.y, what .. ": the sky's centre is below the camera at " .. at.y)
    -- The aiming reticle stands in view while the plane flies, leaning from the guns' line
    -- towards the plane's head.
    local reticle = find("Reticle"):GetTransform():GetLocalPosition()
    assert(not Hud.PlayerAlive() or reticle.y > -10000, what .. ": the reticle is parked out of view")
    print(string.format("%s: the reticle at %.0f, %.0f (%s)", name, reticle.x, reticle.y,
        Hud.PlayerAlive() and "flying" or "down"))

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

    -- The scenery is gathered for the live camera.
    local scenery = component("/" .. name .. "/InstanceObjMgr", "Zarn::InstanceObjMgr")
    assert(scenery ~= nil and scenery.Inited, what .. ": the instanced scenery")
    local drawn = scenery:GatheredInstances()
    print(string.format("%s: %d trees and rocks in view", name, drawn))
    assert(drawn > 0, what .. ": no scenery in view")
    assert(Light.Main() ~= nil, what .. ": the sun")
    assert(visible("/" .. name .. "/Sky/LensFlare") == (level == QualityLevel.High),
        what .. ": the flare follows the quality level")
    assert(exists("/" .. name .. "/Weather") == (weather[name] == true), what .. ": the weather")
    -- The mode's title and goal, over whatever sky this world has, stand on their dark plate.
    assert(visible("Labels/GameMode/Body/Plate/SubHint") and text_of("Labels/GameMode/Body/Plate/SubHint") ~= "",
        what .. ": the mode's goal shows under its title")
    assert(visible("Labels/GameMode/Body/Plate"), what .. ": the mode's title stands on its plate")
    shot("world_" .. name)
    -- The HUD over this world in the window's three shapes.
    shapes.shots("hud_" .. name)
    -- The sea drew its mirror image of the sky for that picture.
    local reflection = component("/" .. name .. "/Sea", "Zarn::WaterReflection")
    assert(reflection ~= nil and reflection:ReflectionCamera() ~= nil, what .. ": the sea's reflection camera")
    assert(reflection.mat:GetTexture("_ReflectionTex") ~= nil, what .. ": the reflection reaches the sea")

    Level3.BackToLevel2()
    wait_until(function() return exists("/Hangar") and not loaded("Level4") end, 30, what .. ": back in the hangar")
    wait_until(pages.up("MainPage"), 20, what .. ": the hangar's main page")
end
