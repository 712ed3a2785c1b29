-- Campaign battles from the hangar, the pilotless level, the boss and the air raid: the scripted
-- pilot of lib/pilot.lua wins the first level of each with the player's keys only, going for the
-- marked planes, the boss and the ground targets first; each battle ends on its result page with
-- the reward credited by the server, and the beaten boss has its last word before it. The air
-- raid's guns and radar stand at their places on the ground. Surrendering through the pause menu
-- loses a battle properly.

local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
local login = dofile(here .. "lib/guest_login.lua")
local pilot = dofile(here .. "lib/pilot.lua")
local pages = dofile(here .. "lib/pages.lua")
local results = dofile(here .. "lib/result_page.lua")

local GameResult = host.type("Zarn::GameResult")

launch_game()
login()

pilot.win(307, 6, "the first pilotless level", "pilotless_PY")
pilot.win(309, 1, "the first boss", "boss_HG")

-- The first air raid: two guns and a radar, each on the ground where the level places it.
local targets_seen = 0
local function ground_targets(units)
    local count = 0
    for _, unit in ipairs(units:GetAllUnits()) do
        if unit.SpecificType == 4 or unit.SpecificType == 6 then
            local p = unit:GetTransform():GetPosition()
            assert(p.y > -1 and p.y < 1000, "a ground unit stands on the ground, not at " .. p.y)
            count = count + 1
        end
    end
    targets_seen = math.max(targets_seen, count)
end
pilot.win(308, 0, "the first air raid", "airraid_HL", ground_targets)
assert(targets_seen == 3, "the air raid had two guns and a radar, not " .. targets_seen)

-- Giving up through the pause menu ends the battle as lost, on its result page. The pilot first
-- climbs past the height limit and stays there: the autopilot's hint, repeated every frame, stays
-- up at its size instead of entering anew, and it goes with the HUD when the battle ends. Just
-- before the surrender an enemy flies ahead, its frame in the middle of the view, and an enemy
-- missile closes from behind, its warning up: the frame and the warning leave with the HUD, clear
-- of the outcome's banner.
local CanvasGroup = host.type("engine::CanvasGroup")
local function unseen(path)
    return not visible(path) or CanvasGroup.InheritedAlpha(find(path)) == 0
end
local hint = "BattleHUD/Labels/AutoPilot"
local hint_seen = false
local missile, warned = nil, false
local function too_high(units, me, t)
    if t > 6 and missile == nil then
        missile = ui.template(host.type("engine::RectTransform").Of(find("BattleHUD")),
                              [[<Object name="EnemyMissile"><walks.WalkMissile/></Object>]])
        missile:GetTransform():SetParent(nil, false)
        missile:GetTransform():SetPosition(me:GetTransform():TransformPoint({ x = 0, y = 0, z = -1500 }))
        missile:GetTransform():SetRotation(me:GetTransform():GetRotation())
        local shell = pilot.component_of(missile, "walks::WalkMissile")
        shell.Target = pilot.component_of(me, "Zarn::UnitManager")
        shell.Shooter = pilot.nearest_enemy(units, me)
        shell.Speed = 0
    end
    if missile ~= nil and t > 7.5 then
        local warning = component("BattleHUD/MissileRadar", "Zarn::MissileRadar").MissileWarning
        warned = warned or (warning:Alpha() > 0.9 and CanvasGroup.InheritedAlpha(find("BattleHUD/MissileWarning/Flash")) > 0)
    end
    if t > 1 and t < 7.5 then
        local p = me:GetTransform():GetPosition()
        me:GetTransform():SetPosition({ x = p.x, y = 6000, z = p.z })
    end
    local enemy = t > 7.5 and pilot.nearest_enemy(units, me) or nil
    if enemy ~= nil then
        enemy:GetTransform():SetPosition(me:GetTransform():TransformPoint({ x = 0, y = 0, z = 800 }))
    end
    if visible(hint .. "/Body") then
        -- Seen, too: the last battle's end left the labels' group clear for this one.
        hint_seen = hint_seen or (t > 5 and not unseen(hint .. "/Body"))
        if t > 5 then
            local scale = find(hint):GetTransform():GetLocalScale().x
            assert(scale < 1.01, string.format("the autopilot's hint is held at scale %.2f", scale))
        end
    end
    return false
end
assert(pilot.fight(304, 1, 2, "a surrendered blitz", "surrender_HM", "surrender", too_high) == GameResult.Lose,
       "a surrender loses the blitz")
assert(hint_seen, "the autopilot's hint was up before the surrender")
assert(warned, "the missile warning was up before the surrender")
assert(unseen(hint .. "/Body"), "the autopilot's hint is gone from the result")

-- A battle given up in its first second ends before the mode's intro comes in. The intro still
-- comes when its time is up, but the battle's labels have given way to the result: it never
-- stands over "MISSION FAILED" or the result page.
local Battle = host.type("Zarn::CampaignBattle")
local Level3 = host.type("Zarn::Level3")
assert(Battle.Start(304, 1, 2), "a blitz to give up at once starts")
wait_until(function() return pilot.loaded("Level4") and not pilot.loaded("Level3") end, 30, "the blitz's scene")
wait_until(function() return visible("HUDPage/TopRight/PosAdapter/Container/PauseBtn") end, 30, "the blitz's HUD")
tap("HUDPage/TopRight/PosAdapter/Container/PauseBtn")
wait_until(pages.up("PopPage_PausePage/Frame/Panel/Body/Exit/Surrender"), 5, "the pause menu")
pages.tap("PopPage_PausePage/Frame/Panel/Body/Exit/Surrender")
local intro = "BattleHUD/Labels/GameMode/Body"
wait_until(function() return visible(intro) end, 10, "the intro's time")
wait_until(function() return CanvasGroup.InheritedAlpha(find(intro)) == 0 end, 2, "the intro giving way to the result")
shot("surrender_at_once")
wait_until(pages.up("PopPage_GameOverMap"), 20, "the result page")
assert(CanvasGroup.InheritedAlpha(find(intro)) == 0, "no intro over the result page")
-- A lost battle pays its experience for trying, a surrender too: the cell is there once revealed.
local result_page = component("PopPage_GameOverMap", "ZarnGUI::PopPage_GameOverMap")
wait_until(function() return result_page:IsAnimationFinished() end, 15, "the surrender's rewards revealed")
results.shot("PopPage_GameOverMap", "surrender_at_once_result", "the surrender")
local Data = host.type("Zarn::FightStatusDataMgr")
local exp_cell = false
local cells = "PopPage_GameOverMap/Frame/Panel/Body/Bounds/GameOverBoundItem_"
for i = 0, 9 do
    if exists(cells .. i) and component(cells .. i .. "/Icon", "engine::UIImage"):GetSprite().name == "RW_Icon_xp" then
        exp_cell = text_of(cells .. i .. "/Amount") == "+" .. Data.RewardExp()
            and CanvasGroup.InheritedAlpha(find(cells .. i)) > 0.99
    end
end
assert(Data.RewardExp() > 0 and exp_cell, "the surrender's result shows the experience it earned")
Level3.BackToLevel2()
wait_until(function() return exists("/Hangar") and not pilot.loaded("Level4") end, 30, "back in the hangar")
