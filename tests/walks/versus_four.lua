-- Four a side alone: a new guest with the experience of level 9 (four a side opens at 7) enters
-- matching; alone there, it gets computer pilots in the seven other seats, flies the computer
-- planes as the room's master and plays the battle to its end, through the same lossy link as
-- the two-client battles.

local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
local login = dofile(here .. "lib/guest_login.lua")
local pilot = dofile(here .. "lib/pilot.lua")
local Scenes = host.type("engine::SceneManager")
local Fight = host.type("Zarn::FightStatusDataMgr")
local kMissileButton = "HUDPage/Right/PosAdapter/Container/FireBtns/MissileBtn"

local function versus()
    return component("PopPage_Versus", "ZarnGUI::PopPage_Versus")
end
local function in_battle()
    return Scenes.GetSceneByName("Level4"):IsLoaded() and not Scenes.GetSceneByName("Level3"):IsLoaded()
end

lossy_link{ delay = 0.15, jitter = 0.02, loss = 0.05 }
launch_game()
login()
seed_res("exp", 2610)
restart()
login.again()
tap("Owned/Versus")
wait_until(function() return visible("PopPage_ChoosePvp") end, 10, "the versus choice again")
wait(0.5)
tap("PopPage_ChoosePvp/Frame/Panel/Body/Modes/Mode4v4")
wait_until(function() return visible("PopPage_Versus") end, 20, "the versus page of four a side")
wait_until(function() return versus():MatchSuccess() end, 90, "computer pilots in the empty seats")
shot("matched_4v4")
wait_until(in_battle, 90, "the battle scene")
local units = component("/Level4/BattlefieldUnitsMgr", "Zarn::BattlefieldUnitsMgr")
wait_until(function() return units:Player() ~= nil end, 30, "the own plane")
local my_camp = units.PlayerUnitManager.Camp
wait_until(function() return #units:GetAllUnits() == 8 end, 30, "eight planes")
wait_until(function() return visible(kMissileButton) end, 30, "the HUD")
-- The computer planes of both sides fly: this client, the room's master, flies them.
local function places()
    local at = {}
    for _, unit in ipairs(units:GetAllUnits()) do
        local p = unit:GetTransform():GetPosition()
        at[unit.HashCode] = { x = p.x, y = p.y, z = p.z, camp = unit.Camp }
    end
    return at
end
local before = places()
wait(3)
local flying, sides = 0, {}
for hash, p in pairs(places()) do
    local q = before[hash]
    if q ~= nil and hash ~= units.PlayerUnitManager.HashCode and
       math.sqrt((p.x - q.x) ^ 2 + (p.y - q.y) ^ 2 + (p.z - q.z) ^ 2) > 100 then
        flying = flying + 1
        sides[p.camp] = (sides[p.camp] or 0) + 1
    end
end
assert(flying == 7, "the seven computer planes fly: " .. flying)
assert(sides[my_camp] == 3, "three of them are wingmen")
pilot.settings.enemy_camp = my_camp == 1 and 2 or 1
local started = game_time()
local shot_taken = false
while not visible("PopPage_GameOverVersus") do
    assert(game_time() - started < 420, "the battle of four a side ends")
    local me = units:Player()
    if me == nil or host.isnull(me) or not visible(kMissileButton) then
        -- Shot down, or the battle is over and its HUD gone.
        pilot.release_all()
        wait(0.1)
    else
        -- The battle may end in the middle of a step, and its HUD go with the fire buttons.
        local ok, reason = pcall(pilot.step, units, me)
        if not ok and visible(kMissileButton) then
            error(reason, 0)
        end
    end
    if not shot_taken and game_time() - started > 30 then
        shot("fight_4v4")
        shot_taken = true
    end
end
pilot.release_all()
wait(2)
-- A pilot who levels up reads the level-up page first.
if visible("PopPage_LevelUpPage/Continue") then
    shot("level_up_4v4")
    tap("PopPage_LevelUpPage/Continue")
    wait(1.5)
end
shot("result_4v4")
print("four a side: result " .. tostring(Fight.GameResult()) .. ", " .. Fight.TeammateScore() .. " to " ..
      Fight.OpponentScore())
assert(Fight.TeammateScore() + Fight.OpponentScore() > 0, "planes were shot down in the battle")
