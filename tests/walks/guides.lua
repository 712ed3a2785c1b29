-- A new pilot led through the hangar lessons from the first battle on, tapping only inside the
-- guide's holes: the name, the welcome gift, the first attack from the campaign map, the first
-- chest, the blueprint upgrade, the technology step, the plane carousel, the pilot academy and the
-- weapons; then, as the pilot's level opens them, the academy's tip, the laboratory's first piece
-- and the blueprint props. Every hole is checked to lie over its control, a tap beside it does
-- nothing, and each is pictured in the three window shapes. A new login repeats none of the
-- finished lessons.
local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
local login = dofile(here .. "lib/guest_login.lua")
local pages = dofile(here .. "lib/pages.lua")
local pilot = dofile(here .. "lib/pilot.lua")
local steps = dofile(here .. "lib/guide_steps.lua")
local chest_summary = dofile(here .. "lib/chest_summary.lua")
local take_chest = dofile(here .. "lib/chest_open.lua")

launch_game()
guided_accounts(true)
login.keep_start_up = true
login()

-- Stages 1 to 3: the name, the welcome gift and the way to the first attack.
steps.to_the_attack("Skyhawk", function()
    login.keep_start_up = true
    login.again()
end)
pilot.fight(function() steps.tap_hole("MapDialog_Common/BKG/Btn", "the attack") end, nil, nil, "the first attack", "s3_first_attack")

-- Stage 4: the first chest, opened for free.
wait_until(steps.at(400), 40, "the chest's line back on the map")
steps.read("s4_chest")
steps.hole("s4_chest_button", "MapUIPage/Right/Chest", 401)
steps.tap_hole("MapUIPage/Right/Chest")
wait_until(steps.at(402), 10, "the chest slot step")
steps.hole("s4_chest_slot", "PopPage_Chest/Grid/BattleChestItem_0", 402)
steps.tap_hole("PopPage_Chest/Grid/BattleChestItem_0")
local open = "PopPage_UnlockChest/Background/BKG/LockingState/Lock/Btn_OpenByKey"
wait_until(steps.at(403), 10, "the open step")
steps.hole("s4_open", open, 403)
steps.tap_hole(open)
take_chest("s4_first_chest")
-- The chest's lesson is done: the blueprint lesson follows on the map.
wait_until(steps.at(500), 15, "the blueprint lesson's line")


local finger, dialog = steps.finger, steps.dialog

-- Stage 5: the blueprint upgrade, from the map back to the hangar.
dialog("s5_blueprints", 500)
finger("s5_map_back", 501, "MapUIPage/BackButton")
finger("s5_refit", 502, "MainPage/Bottom/Btns/Alteration")
finger("s5_blueprint_item", 503)
finger("s5_upgrade", 504, "PopPage_UpgradePlanePage/CenterButton_Green")
wait_until(steps.at(505), 15, "the upgrade's line")
if pcall(wait_until, pages.up("PopPage_LevelUpPage"), 3, "the pilot's level-up") then
    shot("s5_level_up")
    pages.tap("PopPage_LevelUpPage", "the level-up page")
end
steps.read("s5_upgraded")

-- Stage 6: technology.
wait_until(function() return steps.step() == 601 or steps.step() == 602 or steps.step() == 600 end, 20, "the technology lesson")
if steps.step() == 600 then steps.read("s6_technology") end
if steps.step() == 601 then finger("s6_refit", 601, "MainPage/Bottom/Btns/Alteration") end
if steps.step() == 602 then finger("s6_tech_tab", 602, "PopPage_Alteration/ButtonGroup/BKG1") end
finger("s6_tech_item", 603)
finger("s6_tech_upgrade", 604, "PopPage_TechUpgrade/NotFull/CenterButton")
dialog("s6_researched", 605)
finger("s6_tech_close", 606, "PopPage_TechUpgrade/BackgroundNoTab/Close")
finger("s6_refit_back", 607, "PopPage_Alteration/FullScreenTop/BackButton")

-- Stage 7: the plane carousel.
dialog("s7_planes", 700)
finger("s7_next_plane", 701, "MainPage/Btn_NextPlane")
dialog("s7_well_done", 702)
finger("s7_previous_plane", 703, "MainPage/Btn_PrePlane")


-- The guide goes on with the next lesson whose conditions hold.
local function next_lesson(candidates, what)
    wait_until(function()
        local at = steps.step()
        for _, step in ipairs(candidates) do
            if at == step then return true end
        end
        return false
    end, 20, what)
    return steps.step()
end

-- Stage 8: the pilot academy.
if next_lesson({ 800, 900 }, "the academy's or the weapons' lesson") == 800 then
    dialog("s8_academy", 800)
    finger("s8_academy_button", 801)
    if next_lesson({ 802, 803 }, "the academy's first reward or its close button") == 802 then
        finger("s8_academy_reward", 802)
        wait_until(pages.up("PopPage_ChestBalance"), 10, "the academy's first reward")
        chest_summary.close("s8_academy_reward_page", "the academy's reward closed")
    end
    finger("s8_academy_close", 803)
end

-- A new login repeats none of the lessons behind the pilot.
local function no_repeats(below, what)
    wait_until(pages.up("MainPage"), 30, "the main page after the new login")
    for _ = 1, 8 do
        local at = steps.step()
        assert(at == 0 or at >= below, what .. ": a new login repeats the lesson step " .. at)
        wait(0.5)
    end
end

-- Stage 9: the weapons. The lesson waits for a weapon to switch to: the pilot buys missiles, and
-- the lesson comes at the next login.
if not pcall(wait_until, steps.at(900), 5, "the weapons' lesson") then
    -- The missiles are paid from a loan the walk takes back at once: the pilot holds what he earned.
    seed_wallet(100000, 1000)
    server_call("StoreLogic:PurchaseWeaponV2", "M2", 5)
    seed_wallet(-100000, -1000)
    restart()
    login.again()
    no_repeats(900, "after the academy")
end
dialog("s9_weapons", 900)
if next_lesson({ 901, 902 }, "the weapon button") == 901 then
    finger("s9_missile", 901, "MainPage/Bottom/Weapon/Missile")
    finger("s9_missile_item", 903)
    if next_lesson({ 904, 906 }, "the cannon tab or the weapons' last line") == 904 then
        finger("s9_cannon_tab", 904, "Main_Weapon/BottomBtns/Button_Cannon")
        finger("s9_cannon_item", 905)
    end
else
    finger("s9_cannon", 902, "MainPage/Bottom/Weapon/Cannon")
    finger("s9_cannon_item", 905)
end
dialog("s9_armed", 906)
finger("s9_weapon_back", 907, "Main_Weapon/Top/BackButton")
wait_until(function() return steps.step() == 0 end, 10, "the guide idle after the weapons")
print("guides: the first nine lessons done, the guide stands at " .. steps.step())

-- A new login repeats none of the nine.
restart()
login.again()
no_repeats(1000, "after the weapons")
print("guides: after a new login the guide stands at " .. steps.step())

-- The later lessons come as their features open and their pages come up. Each step is met as the
-- player meets it: a line read on, a hole tapped, a reward page closed.
local kDialog, kFinger, kReward, kBare = 1, 2, 3, 4
local later = {
    [1000] = kDialog, [1001] = kBare, [1100] = kDialog, [1101] = kFinger, [1200] = kDialog,
    [1300] = kDialog, [1301] = kReward, [1302] = kFinger, [1303] = kFinger, [1304] = kFinger,
    [1500] = kDialog, [1600] = kDialog, [1700] = kDialog,
    [1800] = kDialog, [1801] = kFinger, [1802] = kDialog, [1803] = kReward, [1804] = kFinger,
    [1805] = kFinger, [1806] = kFinger, [1807] = kFinger, [1808] = kDialog, [1809] = kFinger,
    [1810] = kDialog, [1900] = kDialog, [1901] = kBare, [2000] = kDialog, [2100] = kDialog,
    [2200] = kDialog, [2201] = kFinger, [2202] = kReward, [2203] = kDialog, [2204] = kDialog,
    [2205] = kFinger, [2300] = kDialog, [2301] = kDialog,
}
local met = {}

-- Runs the guide's steps until it has stood idle for `quiet` seconds.
local function follow(quiet)
    local idle = 0
    while idle < quiet do
        local at = steps.step()
        local kind = later[at]
        if kind == nil then
            wait(0.5)
            idle = at == 0 and idle + 0.5 or 0
        else
            idle = 0
            local name = "s" .. math.floor(at / 100) .. "_" .. at
            met[#met + 1] = at
            if kind == kDialog then
                steps.read(name)
            elseif kind == kReward then
                wait_until(pages.up("PopPage_ChestBalance"), 10, name .. ": the lesson's reward")
                wait(1.5)
                chest_summary.close(name, name .. ": the reward closed")
            elseif kind == kBare then
                -- The finger shows without a mask; the tap opens the feature's page.
                wait_until(function() return visible("Tutorial_ClickItem") end, 10, name .. ": the finger")
                wait(0.6)
                shot(name)
                local path = at == 1001 and "MainPage/PilotAcademy/Bg" or "PopPage_ChoosePvp/Frame/Panel/Body/Modes/Mode4v4"
                pages.tap(path, name)
                wait(1)
                if at == 1001 and visible("PopPage_PilotAcademy") then
                    pages.tap("PopPage_PilotAcademy/TitleInfoBg/CloseBtn", "the academy's close button")
                end
            else
                finger(name, at)
                if at == 1304 then take_chest(name .. "_chest") end
            end
            wait_until(function() return steps.step() ~= at end, 15, name .. ": the guide moving on")
        end
    end
end

-- The academy's tip follows the automatic pop-ups of the main page.
follow(6)

-- The laboratory opens at level 10. The pages the hangar shows on arrival are closed, as a player
-- who wants the hangar does.
seed_res("exp", 3000)
login.keep_start_up = false
restart()
login.again()
no_repeats(1000, "after the level")
-- The laboratory's first line is pictured once, as the lesson's own step.
follow(8)
shot("later_idle")

-- Back on the main page the blueprint props' lesson starts (they open at level 9).
pages.tap("PopPage_Alteration/FullScreenTop/BackButton", "the refit page's back button")
wait_until(pages.up("MainPage"), 10, "the main page")
follow(8)

shot("later_blueprint_props")
local seen = {}
for _, step in ipairs(met) do seen[#seen + 1] = tostring(step) end
print("guides: the later steps met: " .. table.concat(seen, " "))
