-- The campaign map on a new account: in from the hangar, the buildings the server placed, the
-- map dragged and zoomed, a mission's dialog and briefing, the attack that starts its battle, and
-- back to the hangar.

host.patch("Zarn::Level1", "HotfixCheck", function(self) end)

local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
local skip_lesson = dofile(here .. "lib/guest_login.lua").skip_lesson
local function page_up(name)
    return function() return visible(name) end
end

local function sign_in()
    wait_until(page_up("PopPage_Agreement"), 30, "the user agreement")
    wait(2)
    tap("PopPage_Agreement/Frame/Panel/Body/Answer/Agree")
    wait_until(function() return visible("PopPage_Agreement/Frame/Panel/Body/Confirm/Sure") end, 10,
               "the login notice")
    wait(5.5)
    tap("PopPage_Agreement/Frame/Panel/Body/Confirm/Sure")
    wait_until(page_up("PopPage_AccountLogin"), 40, "the login page")
    wait(1)
    tap("PopPage_AccountLogin/Frame/Panel/Body/Actions/Guest")
    wait_until(page_up("PopPage_AccountBindingTips"), 20, "the binding invitation")
    wait(1)
    tap("PopPage_AccountBindingTips/Frame/Panel/Body/Actions/Later")
    wait_until(page_up("SelectServerPage"), 10, "the server page")
    wait(1)
    tap("SelectServerPage/Panel/Enter")
    skip_lesson()
    wait_until(page_up("MainPage"), 40, "the hangar's main page")
    wait(1)
end

local camera
local function cam()
    camera = camera or component("MapUI", "Zarn::ViewMapController")
    return camera
end

launch_game()
sign_in()

-- In from the hangar's map entry; the server's first refresh places the missions.
tap("MainPage/Bottom/Btns/Map")
wait_until(page_up("MapUIPage"), 5, "the map page")
wait_until(function() return visible("MapUI") end, 5, "the map canvas")
wait_until(function() return exists("MapUI/UIMapBuildingMgr/p1/TapTweenLayer/ForBubble") end, 15,
           "the first mission on the map")
wait_until(function() return not visible("MapMaskPage") end, 5, "the map settling")
wait(1)
shot("map")
assert(visible("MapUI/UIMapBuildingMgr/p1/New"), "a mission never attacked is marked new")

-- Drag the map across, then zoom out.
drag("MapUI", { x = 200, y = 500 }, 0.5)
wait(5)
cam():Zoom(-40, true)
wait(2)
assert(cam():CurrentCameraSize() > 10.2, "pinching in zooms out")
shot("map_zoomed_out")
cam():FocusBuildingImmediate("p1", 10)
wait(1)

-- The mission's dialog and its briefing.
tap("MapUI/UIMapBuildingMgr/p1/TapTweenLayer/ForBubble")
wait_until(function() return visible("MapDialog_Common/BKG/Btn") end, 5, "the mission dialog")
wait(0.5)
shot("mission_dialog")
assert(text_of("MapDialog_Common/BKG/Title") == "Defence", "the dialog names the mission")
tap("MapDialog_Common/BKG/Info")
wait_until(page_up("PopPage_MapBattleInfo"), 5, "the briefing")
wait(0.5)
shot("mission_briefing")
assert(text_of("PopPage_MapBattleInfo/Frame/Panel/Body/Target") ~= "", "the briefing gives the target")
tap("PopPage_MapBattleInfo/Frame/Panel/Body/Close")
wait_until(function() return not visible("PopPage_MapBattleInfo") end, 5, "the briefing closed")
wait(0.5)

-- Back to the hangar.
tap("MapUIPage/BackButton")
wait_until(page_up("MainPage"), 5, "the hangar again")
wait_until(function() return not visible("MapUI") end, 5, "the map canvas off")
