-- The chase camera of each plane class, as a player who owns one plane of every class flies it in a
-- campaign battle: the plane is a part of the picture, never most of it, and a bigger plane takes a
-- wider part. The span is measured between the wing tips that the model's recipe places, seen
-- through the battle's own camera at cruise.

local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
local login = dofile(here .. "lib/guest_login.lua")
local pilot = dofile(here .. "lib/pilot.lua")
local Scenes = host.type("engine::SceneManager")
local Battle = host.type("Zarn::CampaignBattle")
local Level3 = host.type("Zarn::Level3")
local comp = pilot.component_of

-- From the smallest plane to the biggest: Sparrow comes with the account, the others are bought.
local planes = { "C01", "B01", "A01", "S01" }

window_size(1280, 720)
launch_game()
login()
seed_wallet(5000000, 500000)
seed_res("exp", 3000000)
for i = 2, #planes do
    server_call("PlaneLogic:PurchasePlane", planes[i], 1)
end
restart()
login.again()
wait_until(function() return visible("MainPage") end, 40, "the hangar's main page")

local function wing_tip(code)
    local file = io.open(here .. "../../content/models/planes/" .. code .. ".loft", "rb")
    local recipe = file:read("a")
    file:close()
    local x, z, span, sweep = recipe:match("\nwing root=([%d.]+),[-%d.]+,([-%d.]+) span=([%d.]+) chord=[%d.,]+ sweep=([%d.]+)")
    return { x = x + span, z = z - span * math.tan(math.rad(sweep)) }
end

local last = 0
for _, code in ipairs(planes) do
    wait(2)
    for category = 0, 3 do
        local tab = "MainPage/Categories/PlaneCategoryItem_" .. category
        if exists(tab) and text_of(tab .. "/Label") == code:sub(1, 1) then tap(tab) end
    end
    wait(1.5)
    assert(Battle.Start(301, 1, 0), "a campaign battle starts")
    wait_until(function() return Scenes.GetSceneByName("Level4"):IsLoaded() end, 30, "the battle scene")
    local units = component("/Level4/BattlefieldUnitsMgr", "Zarn::BattlefieldUnitsMgr")
    wait_until(function() return units:Player() ~= nil end, 15, "the player's plane")
    wait(4)
    local plane = comp(units:Player(), "Zarn::UnitManager")
    assert(plane.Action.PlaneCode == code, "the battle flies " .. code .. ", not " .. plane.Action.PlaneCode)
    local eye, model, tip = comp(find("PlayerCamera"), "engine::Camera"), plane.Keeper.Model, wing_tip(code)
    local function across(side)
        return eye:WorldToViewportPoint(model:TransformPoint({ x = side * tip.x, y = 0, z = tip.z })).x
    end
    local wings = math.abs(across(1) - across(-1))
    print(string.format("%s's wings span %.2f of the screen's width", code, wings))
    assert(wings > 0.2 and wings < 0.42, string.format("%s's wings span %.2f of the screen's width", code, wings))
    assert(wings > last, string.format("%s looks no bigger than the smaller plane before it (%.2f)", code, wings))
    last = wings
    shot("cruise_" .. code)
    Level3.BackToLevel2()
    wait_until(function() return visible("MainPage") and not Scenes.GetSceneByName("Level4"):IsLoaded() end, 30,
               "back in the hangar")
end
