-- A scripted pilot for campaign battles that uses only the player's controls: the stick keys,
-- boost, the cannon key and the missile button. It turns onto the nearest enemy, pulls up off the
-- ground, fires missiles once locked and the cannon when close. `fight` plays one level from the
-- hangar to its result page and back, and returns the result.
local Scenes = host.type("engine::SceneManager")
local User = host.type("Zarn::UserProfile")
local Battle = host.type("Zarn::CampaignBattle")
local Level3 = host.type("Zarn::Level3")
local Data = host.type("Zarn::FightStatusDataMgr")
local GameResult = host.type("Zarn::GameResult")

local function loaded(name)
    return Scenes.GetSceneByName(name):IsLoaded()
end

local function comp(object, typeName)
    for i = 0, object:ComponentCount() - 1 do
        local c = object:ComponentAt(i)
        if tostring(c):find(typeName .. ":", 1, true) == 1 then
            return c
        end
    end
end

local held = {}
local function hold_key(name, down)
    if down and not held[name] then
        key_down(name)
    elseif not down and held[name] then
        key_up(name)
    end
    held[name] = down or nil
end
local function release_all()
    for name in pairs(held) do
        key_up(name)
    end
    held = {}
end

-- The nearest living enemy of the player's plane, from the battle's registry.
local function nearest_enemy(units, me)
    local best, best_d
    local mine = me:GetTransform():GetPosition()
    for _, unit in ipairs(units:GetAllUnits()) do
        local ok, camp = pcall(function() return unit.Camp end)
        if ok and camp == 1 and unit.Action ~= nil and unit.Action:IsAlive() then
            local p = unit:GetTransform():GetPosition()
            local d = (p.x - mine.x) ^ 2 + (p.y - mine.y) ^ 2 + (p.z - mine.z) ^ 2
            if best_d == nil or d < best_d then
                best, best_d = unit, d
            end
        end
    end
    return best, best_d and math.sqrt(best_d)
end

-- One pilot step of a tenth of a second: the stick keys toward the enemy, the fire keys at it.
local function pilot_step(units, me)
    local plane = me:GetTransform()
    local height = plane:GetPosition().y
    local enemy, distance = nearest_enemy(units, me)
    local yaw, pitch = 0, 0
    if enemy ~= nil then
        local aim = plane:InverseTransformPoint(enemy:GetTransform():GetPosition())
        yaw = math.deg(math.atan(aim.x, aim.z))
        pitch = math.deg(math.atan(aim.y, math.sqrt(aim.x ^ 2 + aim.z ^ 2)))
    end
    local low = height < 450
    hold_key("D", not low and yaw > 2)
    hold_key("A", not low and yaw < -2)
    hold_key("W", low or pitch > 2)
    hold_key("S", not low and pitch < -2 and height > 700)
    hold_key("Left Shift", enemy ~= nil and distance > 700)
    hold_key("J", enemy ~= nil and distance < 900 and math.abs(yaw) < 10 and math.abs(pitch) < 10)
    local locker = comp(me, "Zarn::TargetLockerManager")
    if enemy ~= nil and locker ~= nil and locker:FirstLockedUnit() ~= nil then
        tap("HUDPage/Right/PosAdapter/Container/FireBtns/MissileBtn")
    end
    wait(0.05)
end

-- Plays one campaign level to its end; returns the result page's outcome. Without a level, `mode`
-- is a function that starts the battle the player's way (the campaign map's attack button).
local function fight(mode, level, terrain, what, photo)
    local gold = User.Inst():Gold()
    -- The same seed gives the same battle.
    host.type("engine::Random").Shared():InitState(7)
    if level == nil then
        mode()
    else
        assert(Battle.Start(mode, level, terrain), what .. " starts")
    end
    wait_until(function() return loaded("Level4") and not loaded("Level3") end, 30, what .. ": the battle scene")
    local manager = component("/Level4/BattleManager", "Zarn::BattleManager")
    local units = component("/Level4/BattlefieldUnitsMgr", "Zarn::BattlefieldUnitsMgr")
    wait_until(function() return units:Player() ~= nil end, 15, what .. ": the player's plane")
    local me = units:Player()
    wait_until(function() return visible("HUDPage/Right/PosAdapter/Container/FireBtns/MissileBtn") end, 10,
               what .. ": the HUD")
    wait_until(function() return units:EnemyUnitCount() > 0 end, 20, what .. ": the enemies")
    local shot_taken = false
    local started = game_time()
    while not manager:IsFinished() do
        assert(game_time() - started < 500, what .. " is still not over")
        if host.isnull(me) then
            wait_until(function() return manager:IsFinished() or units:Player() ~= nil end, 15, what .. ": a revive")
            me = units:Player()
        else
            pilot_step(units, me)
            local t = game_time() - started
            if math.floor(t / 10) ~= math.floor((t - 0.05) / 10) then
                local e, d = nearest_enemy(units, me)
                print(string.format("%s at %.0f s: height %.0f, nearest enemy %.0f away with %.0f hit points",
                    what, t, me:GetTransform():GetPosition().y, d or -1, e and e.Action.HP or -1))
            end
            if not shot_taken and game_time() - started > 20 then
                shot(photo)
                shot_taken = true
            end
        end
    end
    release_all()
    wait_until(function() return visible("PopPage_GameOverMap") end, 20, what .. ": the result page")
    shot(photo .. "_result")
    local result = Data.GameResult()
    if result == GameResult.Win then
        wait_until(function() return User.Inst():Gold() > gold end, 20, what .. ": the reward credited")
    end
    Level3.BackToLevel2()
    wait_until(function() return exists("/Hangar") and not loaded("Level4") end, 30, what .. ": back in the hangar")
    wait(1)
    return result
end

return {
    fight = fight,
    step = pilot_step,
    nearest_enemy = nearest_enemy,
    release_all = release_all,
    component_of = comp,
    loaded = loaded,
}
