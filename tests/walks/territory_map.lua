-- The territory war's world map as a player moves about it: opened from the hangar, seen whole,
-- zoomed in on a region, dragged and flung, a region tapped for its glow, the wheel zooming in and
-- out, and the overview again, where the coast alone outlines the land. Pictures at three zoom
-- levels at 16:9, 4:3 and 21:9.

host.patch("Zarn::Level1", "HotfixCheck", function(self) end)

local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
local login = dofile(here .. "lib/guest_login.lua")
local MapMgr = host.type("Zarn::MapMgr")
local Input = host.type("engine::Input")

launch_game()
login()

local function map() return MapMgr.Inst() end
local function interaction() return map():Interaction() end
local function camera_at() return find("/MapCamera"):GetTransform():GetPosition() end
local function distance() return interaction():Distance() end
local function settled() return not interaction():CameraTweenning() end
local function centre()
    local w, h = host.type("engine::Screen").width, host.type("engine::Screen").height
    return { x = w / 2, y = h / 2 }
end

MapMgr.EnterMap()
wait_until(function() return MapMgr.Exist() and map():InMapScene() end, 5, "the world map")
wait(0.5)
-- Outside a new territory season the old map stands, whose home region is 2001.
local root = exists("/WorldMap") and "/WorldMap" or "/WorldMapOld"
local home = root == "/WorldMap" and 2303 or 2001

-- Zoomed in on the home region, at the critical level: region content shows.
map():CenterCountry(home, 2)
wait(0.2)
map():UpdateChildVisible()
assert(not map():IsOverView(), "level 2 is no overview")
assert(visible(root .. "/Countries"), "the regions show zoomed in")
assert(visible(root .. "/UIParent/Ctry" .. home), "the home region's marker shows zoomed in")

-- Zoom in to the closest level.
interaction():SetFocusLevel(0)
wait_until(settled, 3, "the flight to level 0")
assert(math.abs(distance() - 8) < 0.01, "level 0 stands at distance 8, not " .. distance())
shot("level0_16x9")

-- A drag moves the map with the finger; a quick one leaves it gliding after the finger lifts.
local before = camera_at()
swipe({ x = centre().x + 200, y = centre().y }, { x = centre().x - 200, y = centre().y }, 0.5)
wait(0.1)
local after_drag = camera_at()
assert(after_drag.x > before.x + 0.5, "a drag to the left moves the view right")
swipe({ x = centre().x, y = centre().y - 150 }, { x = centre().x, y = centre().y + 150 }, 0.12)
local lifted = camera_at()
wait(0.3)
assert(camera_at().y < lifted.y - 0.05, "a fling glides on after the finger lifts")
wait(3)

-- A tap on the region under the screen's middle lights it; the next tap clears it.
map():CenterCountry(home, 1)
wait(0.2)
swipe(centre(), centre(), 0.05)
wait(0.1)
local selected = interaction().SelectedTerritory
assert(selected ~= 0, "a tap on land selects its region")
assert(component(root .. "/Countries/Country_" .. selected, "Zarn::CountryObj"):GlowOn(), "the tapped region glows")
shot("level1_glow_16x9")
-- The tapped region's panel opens beside the map with its name, holder and declaration.
wait_until(function() return visible("TerritoryMapPage/InfoPanel/Info") end, 2, "the region's panel")
local info = component("TerritoryMapPage/InfoPanel/Info", "ZarnGUI::TerritoryInfoPage")
assert(info:TerritoryId() == selected, "the panel shows the tapped region")
assert(info:TerritoryName() ~= "", "the panel names the region")
shot("level1_panel_16x9")
-- A won battle's region flashes twice and ends clear.
component(root .. "/Twinkle", "Zarn::TwinkleRegionMgr"):TestPlay(selected)
wait(0.25)
assert(visible(root .. "/Twinkle/Twinkle0"), "the flash over the region")
wait(1)
swipe(centre(), centre(), 0.05)
wait(0.1)
assert(interaction().SelectedTerritory == 0, "the second tap clears the selection")
wait(0.1)
assert(not visible("TerritoryMapPage/InfoPanel/Info"), "and the panel closes with it")
assert(not component(root .. "/Countries/Country_" .. selected, "Zarn::CountryObj"):GlowOn(), "and its glow")

-- The wheel: rolled towards the player zooms out, away from the player zooms in.
map():CenterCountry(home, 1)
wait(0.2)
local d0 = distance()
for _ = 1, 6 do Input.Main():InjectWheel(-1); wait(0.05) end
wait(0.5)
assert(distance() > d0 + 1, "the wheel zooms out: " .. d0 .. " to " .. distance())
local d1 = distance()
for _ = 1, 6 do Input.Main():InjectWheel(1); wait(0.05) end
wait(0.5)
assert(distance() < d1 - 1, "the wheel zooms in: " .. d1 .. " to " .. distance())

-- The overview: the whole map, the coast line alone outlining the land.
interaction():SetFocusLevel(4)
wait_until(settled, 3, "the flight to the overview")
wait(0.2)
assert(map():IsOverView(), "the far level is the overview")
assert(not map().TerritoryUIVisible, "the region content is hidden in the overview")
assert(not visible(root .. "/UIParent/Ctry" .. home), "the markers give way to the overview")
shot("overview_16x9")

for _, size in ipairs({ { 1024, 768, "4x3" }, { 1680, 720, "21x9" } }) do
    window_size(size[1], size[2])
    wait(0.3)
    interaction():ReloadLimitScale()
    interaction():SetFocusLevel(4)
    wait_until(settled, 3, "the overview at " .. size[3])
    shot("overview_" .. size[3])
    map():CenterCountry(home, 2)
    wait(0.3)
    map():UpdateChildVisible()
    shot("level2_" .. size[3])
end
-- The map's help, from its button, and the war rules of the squadron territory page.
window_size(1920, 1080)
wait(0.3)
tap("TerritoryMapPage/Help")
wait_until(function() return visible("PopPage_TerritoryMapIntro/Frame") end, 3, "the map's help")
wait(0.5)
shot("intro_16x9")
tap("PopPage_TerritoryMapIntro/Frame/Panel/Body/Close")
wait(0.5)
local PageMgr = host.type("ZarnGUI::PageMgr")
PageMgr.ShowPopPage("PopPage_TerritoryWarRule", nil)
wait_until(function() return visible("PopPage_TerritoryWarRule/Frame") end, 3, "the war rules")
wait(0.5)
shot("rules_16x9")
tap("PopPage_TerritoryWarRule/Frame/Panel/Body/Close")
wait(0.5)
MapMgr.ExitMap()
wait(0.5)
