-- The steps of an online battle that walks share: knowing the battle scene is up, finding the
-- own plane and the other side's, and flying the scripted pilot at the other side until the result
-- page. A second client loads this file too, so it needs nothing of the walk that loads it.
local battle_steps = {}

local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/lib/"
local pages = dofile(here .. "pages.lua")
local first_frames = dofile(here .. "first_frames.lua")
local Scenes = host.type("engine::SceneManager")
battle_steps.first_frames = first_frames
battle_steps.kMissileButton = "HUDPage/Right/PosAdapter/Container/FireBtns/MissileBtn"
-- The result page the battle ends on; a walk of another mode's battles names its own.
battle_steps.result_page = "PopPage_GameOverVersus"

-- The battle's scene is loaded and the hangar's is gone.
function battle_steps.in_battle()
    return Scenes.GetSceneByName("Level4"):IsLoaded() and not Scenes.GetSceneByName("Level3"):IsLoaded()
end

function battle_steps.registry()
    return component("/Level4/BattlefieldUnitsMgr", "Zarn::BattlefieldUnitsMgr")
end

-- A plane of another camp than `camp`, or nil.
function battle_steps.other_plane(units, camp)
    for _, unit in ipairs(units:GetAllUnits()) do
        local ok, c = pcall(function() return unit.Camp end)
        if ok and c ~= camp then
            return unit
        end
    end
end

-- Waits for the battle scene, the own plane, another side's plane and the HUD; gives the units
-- and the own camp. The battle's first frames look from outside the plane, the ground and the
-- clouds, for whichever seat this client was born in.
function battle_steps.meet(what)
    first_frames.watch(what)
    wait_until(battle_steps.in_battle, 90, what .. ": the battle scene")
    wait_until(function() return battle_steps.registry() ~= nil and battle_steps.registry():Player() ~= nil end, 30,
               what .. ": the own plane")
    local units = battle_steps.registry()
    local camp = units.PlayerUnitManager.Camp
    wait_until(function() return battle_steps.other_plane(units, camp) ~= nil end, 30, what .. ": the other plane")
    wait_until(function() return visible(battle_steps.kMissileButton) end, 30, what .. ": the HUD")
    return units, camp
end

-- Flies the walk's scripted pilot (lib/pilot.lua, as its settings say) until the result page
-- shows; `what` names the battle in the failure after `limit` seconds, and `watch`, when given, is
-- called at every step with the seconds since the start. The battle may end in the middle of a
-- step, and its HUD go with the fire buttons.
function battle_steps.fly_to_result(pilot, units, what, limit, watch)
    local started = game_time()
    while not visible(battle_steps.result_page) do
        assert(game_time() - started < limit, what .. " ends")
        local plane = units:Player()
        if plane == nil or host.isnull(plane) or not visible(battle_steps.kMissileButton) or
           visible("ReconnectPage") then
            -- Shot down, the battle over and its HUD gone, or the room's link being mended under
            -- the reconnection page.
            pilot.release_all()
            wait(0.1)
        else
            local ok, reason = pcall(pilot.step, units, plane)
            if not ok and visible(battle_steps.kMissileButton) then
                error(reason, 0)
            end
        end
        if watch ~= nil then
            watch(game_time() - started)
        end
    end
    pilot.release_all()
end

-- The hangar's versus entry, the choice page and one-a-side matching, as the player taps them.
function battle_steps.enter_1v1()
    pages.tap("Owned/Versus", "the hangar's versus button")
    wait_until(pages.up("PopPage_ChoosePvp"), 10, "the versus choice")
    pages.tap("PopPage_ChoosePvp/Frame/Panel/Body/Modes/Mode1v1", "one a side")
    wait_until(function() return visible("PopPage_Versus") end, 20, "the versus page")
end

-- Flies the scripted pilot at the other side's plane of a one-a-side battle until the result
-- page, going as low as that plane flies (and no lower than that needs). Gives how often this
-- client saw the other plane shot down. `watch`, when given, is called at every step with the
-- seconds since the start.
function battle_steps.chase_to_result(pilot, units, camp, what, limit, watch)
    pilot.settings.enemy_camp = camp == 1 and 2 or 1
    pilot.settings.pursuit = true
    local enemy = battle_steps.other_plane(units, camp)
    local downed, was_alive = 0, true
    battle_steps.fly_to_result(pilot, units, what, limit, function(seconds)
        if watch ~= nil then watch(seconds) end
        -- The battle's objects go as it ends, before its result page shows.
        if host.isnull(enemy) then return end
        local alive = enemy.Action ~= nil and enemy.Action:IsAlive()
        if alive then
            pilot.settings.floor = math.max(300, math.min(1100, enemy:GetTransform():GetPosition().y - 250))
        elseif was_alive then
            downed = downed + 1
        end
        was_alive = alive
    end)
    return downed
end

-- Flies straight and slow, the brake held and no stick, until the result page: a plane for the
-- other client's pilot to shoot down. A plane born again brakes at its own press.
function battle_steps.drift_to_result(units, what, limit)
    local started, alive = game_time(), true
    key_down("Left Ctrl")
    while not visible(battle_steps.result_page) do
        assert(game_time() - started < limit, what .. " ends")
        local me = units.PlayerUnitManager
        local flying = me ~= nil and not host.isnull(me) and me.Action ~= nil and me.Action:IsAlive()
        if flying and not alive then
            key_up("Left Ctrl")
            wait(0.1)
            key_down("Left Ctrl")
        end
        alive = flying
        wait(0.05)
    end
    key_up("Left Ctrl")
end

-- The result page at rest, its rewards counted in: the level-up page that the battle's experience
-- may bring fades in over it once they are, so it is read first, and the result then stands alone.
function battle_steps.result_at_rest(what)
    local result = battle_steps.result_page
    wait_until(pages.up(result), 10, what .. ": the result page")
    wait_until(function() return component(result, "ZarnGUI::" .. result):IsAnimationFinished() end, 15,
               what .. ": the result's rewards revealed")
    local flow = component("FightFinishPageController", "Zarn::FightFinishPageController")
    wait_until(function() return visible("PopPage_LevelUpPage") or not flow:IsBlocked() end, 10,
               what .. ": the level-up page or the end of the result's flow")
    if visible("PopPage_LevelUpPage") then dofile(here .. "level_up.lua").close() end
    wait_until(pages.up(result), 10, what .. ": the result page again")
end

-- From the result page back to the hangar, as the player leaves it: the level-up page that the
-- battle's experience may bring comes over the result page, and is read first. The hangar opens on
-- `landing` (the main page unless named; a player still in a group lands on the social page).
function battle_steps.back_to_hangar(landing)
    landing = landing or "MainPage"
    local level_up = dofile(here .. "level_up.lua")
    local result = battle_steps.result_page
    local function hangar() return exists("/Hangar") and not battle_steps.in_battle() end
    local started = game_time()
    while not hangar() do
        assert(game_time() - started < 90, "back in the hangar from the result page")
        if visible("PopPage_LevelUpPage") then
            level_up.close()
        elseif pages.up(result)() and component(result, "ZarnGUI::" .. result):IsAnimationFinished() and
               pages.takes_taps(result .. "/Frame/Panel/Body/MainButton") then
            tap(result .. "/Frame/Panel/Body/MainButton")
            wait_until(function() return not visible(result) or visible("PopPage_LevelUpPage") end, 10,
                       "the result page left")
        else
            wait(0.1)
        end
    end
    wait_until(function() return pages.up(landing)() or visible("PopPage_LevelUpPage") end, 20, landing)
    if visible("PopPage_LevelUpPage") then level_up.close() end
    wait_until(pages.up(landing), 20, landing .. " after the battle")
end

return battle_steps
