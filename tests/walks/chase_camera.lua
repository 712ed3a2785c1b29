-- The chase camera of each plane class, as a player who owns one plane of every class flies it in a
-- campaign battle: the plane is a part of the picture, never most of it, and a bigger plane takes a
-- wider part. The span is measured between the wing tips that the model's recipe places, seen
-- through the battle's own camera at cruise. In the battle's light the plane reads in its own
-- colours, about as bright as in the hangar, on every terrain, and the sun lights every plane. The
-- battle's first frames look at it from outside it, the ground and the clouds.

local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
local login = dofile(here .. "lib/guest_login.lua")
local pilot = dofile(here .. "lib/pilot.lua")
local light = dofile(here .. "lib/plane_light.lua")
local first_frames = dofile(here .. "lib/first_frames.lua")
local call_sign = dofile(here .. "lib/call_sign.lua")
local Scenes = host.type("engine::SceneManager")
local Battle = host.type("Zarn::CampaignBattle")
local Level3 = host.type("Zarn::Level3")
local Light = host.type("engine::Light")
local comp = pilot.component_of

-- From the smallest plane to the biggest: Sparrow comes with the account, the others are bought.
local planes = { "C01", "B01", "A01", "S01" }

-- The pilot who owns them: at level 26 (the S class opens at 25), past the new pilot's days and
-- flying every few days, with what a few battles leave in the wallet once the planes are paid for.
local planes_price = 15000 + 60000 + 200000
window_size(1280, 720)
launch_game()
login()
call_sign.give("Rhea Solberg")
seed_wallet(planes_price + 38450, 260)
seed_res("level", 26)
for i = 2, #planes do
    server_call("PlaneLogic:PurchasePlane", planes[i], 1)
end
local day = 24 * 3600
set_server_clock(5 * day)
restart()
login.again()
set_server_clock(5 * day)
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

-- The plane of that code shown in the hangar, and how bright it stands there.
local shown = {}
local function choose(code)
    wait(2)
    for category = 0, 3 do
        local tab = "MainPage/Categories/PlaneCategoryItem_" .. category
        if exists(tab) and text_of(tab .. "/Label") == code:sub(1, 1) then tap(tab) end
    end
    wait(1.5)
    shown[code] = light.measure("hangar_" .. code, light.hangar_view())
end

-- The battle on that terrain (0 to 6, HL first) with its player's plane in the air.
local function fly(terrain)
    assert(Battle.Start(301, 1, terrain), "a campaign battle starts")
    -- From the loading page through the entry cinematic to the chase camera, no frame looks from
    -- inside the plane, the ground or a cloud.
    first_frames.watch("the battle on terrain " .. terrain)
    wait_until(function() return Scenes.GetSceneByName("Level4"):IsLoaded() end, 30, "the battle scene")
    local units = component("/Level4/BattlefieldUnitsMgr", "Zarn::BattlefieldUnitsMgr")
    wait_until(function() return units:Player() ~= nil end, 15, "the player's plane")
    wait(4)
    return units, comp(units:Player(), "Zarn::UnitManager")
end

-- Every lit mesh of the unit's model takes the battle's sunlight (its flames glow on their own).
local function sunlit(unit, who)
    local sun = assert(Light.Main(), "the battle has a sun")
    for _, m in ipairs(light.meshes(unit.Keeper.Model:GetGameObject())) do
        local layer = m.object:GetLayer()
        local material = m.renderer:SharedMaterial()
        assert(not material or material:GetShader():Name() ~= "Lit" or sun:Lights(layer),
               string.format("%s's %s lies on layer %d, which the sun leaves dark", who, m.object:GetName(), layer))
    end
end

-- Lit by the sun and the sky, the plane keeps most of the brightness it has in the hangar; lit by
-- the sky alone it fell to under half of it, a dull grey-blue.
local function bright(name, eye, plane, code)
    local seen = light.measure(name, eye, plane.Keeper.Model:GetGameObject())
    local ratio = seen.luma / shown[code].luma
    assert(ratio > 0.7 and ratio < 1.15,
           string.format("%s stands at %.2f of its brightness in the hangar (%.0f against %.0f)", name, ratio, seen.luma,
                         shown[code].luma))
end

local function back()
    Level3.BackToLevel2()
    wait_until(function() return visible("MainPage") and not Scenes.GetSceneByName("Level4"):IsLoaded() end, 30,
               "back in the hangar")
end

local last = 0
for _, code in ipairs(planes) do
    choose(code)
    local units, plane = fly(0)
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
    sunlit(plane, code)
    bright("cruise_" .. code, eye, plane, code)
    back()
end

-- Sparrow over the other six terrains, each under its own sun and sky; the enemies that come up
-- are lit as the player's plane is.
choose("C01")
for terrain, map in ipairs({ "HG", "HM", "XS", "HY", "DXG", "PY" }) do
    local units, plane = fly(terrain)
    bright("cruise_" .. map, comp(find("PlayerCamera"), "engine::Camera"), plane, "C01")
    if map == "HG" then
        local others = {}
        wait_until(function()
            others = {}
            for _, unit in ipairs(units:GetOtherUnits()) do
                if unit.Keeper.Model then others[#others + 1] = unit end
            end
            return #others > 0
        end, 30, "the first enemies")
        for _, unit in ipairs(others) do sunlit(unit, unit:GetGameObject():GetName()) end
        print(string.format("%d other units take the sun", #others))
    end
    back()
end
