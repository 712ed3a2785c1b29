-- The mesh flame and the heat haze, played as a player meets them: a pilot rich enough for Zephyr
-- King buys it, looks at it in the hangar's close-up, where its twin mesh flames burn with the haze
-- shimmering behind them, and flies it in a campaign battle, where the flames stretch on a boost
-- and shrink when braking, and the chase camera's picture shimmers behind the nozzles.

local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
local login = dofile(here .. "lib/guest_login.lua")
local pages = dofile(here .. "lib/pages.lua")
local pilot = dofile(here .. "lib/pilot.lua")
local Scenes = host.type("engine::SceneManager")
local Battle = host.type("Zarn::CampaignBattle")
local Level3 = host.type("Zarn::Level3")
local Text = host.type("Zarn::LanguageManager").GetValue
local comp = pilot.component_of
local plane_name = "MainPage/PlanePanel/Name"

-- Every component of a type at or below an object, with its object active in the scene.
local function live(object, typeName, found)
    found = found or {}
    if object:IsActiveInHierarchy() then
        local c = comp(object, typeName)
        if c ~= nil and c:IsEnabled() then found[#found + 1] = c end
    end
    local t = object:GetTransform()
    for i = 0, t:ChildCount() - 1 do
        live(t:GetChild(i):GetGameObject(), typeName, found)
    end
    return found
end

window_size(1280, 720)
launch_game()
login()
seed_wallet(5000000, 500000)
seed_res("exp", 3000000)
server_call("PlaneLogic:PurchasePlane", "S01", 1)
restart()
login.again()
wait_until(function() return visible("MainPage") end, 40, "the hangar's main page")

-- Zephyr King on the stand, and its close-up: only its two flames burn, the haze with them.
for category = 0, 3 do
    local tab = "MainPage/Categories/PlaneCategoryItem_" .. category
    if exists(tab) and text_of(tab .. "/Label") == "S" then tap(tab) end
end
wait_until(function() return text_of(plane_name) == Text("planeName_S01") end, 10, "Zephyr King on the stand")
wait(1)
local hangar = find("/Hangar")
local haze = comp(find("/Hangar/CameraRotate/CameraTilt/CameraDistance/Main Camera"), "Zarn::EngineFlameDistortEffect")
assert(#live(hangar, "Zarn::EngineFlameV6") == 0, "the flames wait for the close-up")
assert(not haze:IsEnabled(), "so does the haze")
pages.tap("MainPage/Bottom/Btns/CloseUp")
wait_until(function() return visible("CloseUpPage") end, 5, "the close-up")
wait(1.5)
local flames = live(hangar, "Zarn::EngineFlameV6")
assert(#flames == 2, "both nozzles burn (" .. #flames .. ")")
assert(haze:IsEnabled(), "the haze switched on with them")
-- The view turned round behind the plane and to its rear quarter, as a drag across the stand turns it.
local view = comp(hangar, "Zarn::ViewControl")
view.targetDistance = view.targetDistance + 8
for _, pose in ipairs({ { "rear", 25, 4 }, { "quarter", 55, 6 } }) do
    view.inputX, view.inputY = pose[2], pose[3]
    wait(0.5)
    shot("hangar_close_up_" .. pose[1])
end
assert(haze:MaskTexture() ~= nil, "the haze mask was drawn")
pages.tap("CloseUpPage/Top/Back")
wait_until(function() return visible("MainPage") end, 5, "the main page after the close-up")
wait_until(function() return #live(hangar, "Zarn::EngineFlameV6") == 0 and not haze:IsEnabled() end, 2,
           "leaving the close-up putting them out")

-- The battle: the flames follow the throttle.
assert(Battle.Start(301, 1, 0), "a campaign battle starts")
wait_until(function() return Scenes.GetSceneByName("Level4"):IsLoaded() end, 30, "the battle scene")
local units = component("/Level4/BattlefieldUnitsMgr", "Zarn::BattlefieldUnitsMgr")
wait_until(function() return units:Player() ~= nil end, 15, "the player's plane")
wait(4)
flames = live(units:Player(), "Zarn::EngineFlameV6")
assert(#flames == 2, "Zephyr King flies with its two mesh flames (" .. #flames .. ")")
local flame = flames[1]
local camera = find("PlayerCamera")
local battleHaze = comp(camera, "Zarn::EngineFlameDistortEffect")
assert(battleHaze:IsEnabled(), "the chase camera's haze is on")
assert(math.abs(flame.majorScaleZ - 1) < 0.1, "cruise length (" .. flame.majorScaleZ .. ")")
shot("battle_cruise")
assert(battleHaze:MaskTexture() ~= nil, "the battle's haze mask was drawn")

key_down("Left Shift")
wait(1.2)
shot("battle_boost")
assert(flame.majorScaleZ > 1.8, "the boost stretched the flame (" .. flame.majorScaleZ .. ")")
key_up("Left Shift")
wait(0.3)
key_down("Left Ctrl")
wait(1.5)
shot("battle_brake")
assert(flame.majorScaleZ < 0.75, "braking shrank it (" .. flame.majorScaleZ .. ")")
key_up("Left Ctrl")

Level3.BackToLevel2()
wait_until(function() return exists("/Hangar") and not Scenes.GetSceneByName("Level4"):IsLoaded() end, 30,
           "back in the hangar")
