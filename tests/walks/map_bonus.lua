-- The campaign map's bonuses on a new account: the star chest's stages, all locked at first; a
-- mission won from the map, which brings its star (four more come as seeded wins) and drops a
-- bonus package between the buildings; the package collected for the amount it shows; the first
-- stage of the star chest collected for its gold, then shown as collected.

host.patch("Zarn::Level1", "HotfixCheck", function(self) end)

local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
local login = dofile(here .. "lib/guest_login.lua")
local texts = dofile(here .. "lib/texts.lua")
local pilot = dofile(here .. "lib/pilot.lua")
local chest_summary = dofile(here .. "lib/chest_summary.lua")
local User = host.type("Zarn::UserProfile")
local GameResult = host.type("Zarn::GameResult")

local packages_layer = "MapUI/UIMapBuildingMgr/UIRndBonusPkgMgr/"
local star_chest = "MapUIPage/Right/KeyChest"
local stage = "KeyBonusBubble/Body/Stages/KeyBonusStageItem_"

local pages = dofile(here .. "lib/pages.lua")
local Text = host.type("Zarn::LanguageManager").GetValue
local page_up = pages.up

local function camera()
    return component("MapUI", "Zarn::ViewMapController")
end

local function enter_map()
    tap("MainPage/Bottom/Btns/Map")
    wait_until(page_up("MapUIPage"), 5, "the map page")
    wait_until(function() return exists("MapUI/UIMapBuildingMgr/p1") end, 15, "the missions on the map")
    wait_until(function() return not visible("MapMaskPage") end, 10, "the map settling")
    wait_until(pages.settled, 5, "the pages at rest")
end

local function open_star_chest(what)
    tap(star_chest)
    wait_until(page_up("KeyBonusBubble"), 5, what)
end

local function close_bubble()
    tap("MapUIPage/Top/Player")
    wait_until(function() return not visible("KeyBonusBubble") end, 5, "the star chest's bubble to close")
    wait_until(pages.settled, 5, "the pages at rest")
end

launch_game()
login()
-- Four wins already on the server; the client learns of them with its next reply.
seed_account(1, 4)
enter_map()
assert(text_of(star_chest .. "/Stars") == "0", "a new pilot's star chest has no stars")
assert(not visible(star_chest .. "/Badge/Dot"), "and nothing to collect")
open_star_chest("the star chest's stages")
for i = 0, 2 do
    assert(visible(stage .. i .. "/Btns/Locked"), "stage " .. i .. " is locked")
end
assert(text_of(stage .. "0/SubTitle") == (Text("KeyChestRequirement"):gsub("{0}", "5")), "the first stage needs five stars")
shot("star_chest_locked")
tap(stage .. "0/Btns/Locked")
wait_until(function() return exists(texts.say("KeyChestRequirementTip", 5)) end, 3, "the locked stage's tip")
close_bubble()

-- A mission attacked from the map: the scripted pilot flies it until it is won, and the battle
-- returns to the map.
local won = false
for try = 1, 5 do
    camera():FocusBuildingImmediate("p3", 10)
    wait(1)
    tap("MapUI/UIMapBuildingMgr/p3/TapTweenLayer/ForBubble")
    wait_until(function() return visible("MapDialog_Common/BKG/Btn") end, 5, "the mission dialog")
    wait(0.5)
    local result = pilot.fight(function()
        tap("MapDialog_Common/BKG/Btn")
        wait_until(function() return pilot.loaded("Level3") or pilot.loaded("Level4") end, 15, "the battle starting")
        host.type("engine::Random").Shared():InitState(7)
    end, nil, nil, "the first duel (try " .. try .. ")", "duel")
    wait_until(page_up("MapUIPage"), 20, "back on the map")
    wait_until(function() return not visible("MapMaskPage") end, 15, "the map settling after the battle")
    if result == GameResult.Win then
        won = true
        break
    end
end
assert(won, "the first duel is won")

-- The won battle's star makes five: the star chest counts up to them and marks a stage to collect.
wait_until(function() return text_of(star_chest .. "/Stars") == "5" end, 10, "the stars counting up")
assert(visible(star_chest .. "/Badge/Dot") and (tonumber(text_of(star_chest .. "/Badge/Dot/Num")) or 0) >= 1,
       "a stage waits to be collected, and the badge counts it")
shot("star_chest_ready")

-- The battle dropped a package at one of the table's positions.
local posId
wait_until(function()
    for i = 1, 5 do
        if exists(packages_layer .. "r" .. i .. "/Crate") then
            posId = "r" .. i
            return true
        end
    end
    return false
end, 5, "a bonus package on the map")
local package = packages_layer .. posId
camera():FocusBuildingImmediate(posId, 10)
wait(1.5)
shot("bonus_package")
local gold, diamonds = User.Inst():Gold(), User.Inst():Diamond()
local amount = tonumber((text_of(package .. "/Plate/Amount"):gsub("[^0-9]", "")))
tap(package .. "/Crate")
wait_until(function() return not exists(package) end, 10, "the collected package to leave the map")
assert(User.Inst():Gold() + User.Inst():Diamond() == gold + diamonds + amount, "the package paid what it showed")
wait(0.6)
shot("bonus_collected")

-- The first stage of the star chest: collected for its gold, then marked as collected.
open_star_chest("the star chest's stages again")
assert(visible(stage .. "0/Btns/Receive"), "the first stage can be collected")
assert(visible(stage .. "1/Btns/Locked"), "the second needs fifteen stars")
shot("star_chest_collectable")
gold = User.Inst():Gold()
tap(stage .. "0/Btns/Receive")
wait_until(function() return User.Inst():Gold() == gold + 100 end, 10, "the first stage's gold")
-- What it paid is summed up over the map.
wait_until(page_up("PopPage_ChestBalance"), 10, "the stage's reward")
chest_summary.close("star_chest_reward", "the reward to close")
if visible("KeyBonusBubble") then
    close_bubble()
end
assert(not visible(star_chest .. "/Badge/Dot"), "nothing more to collect")

-- Opened again, the stage shows as collected and a tap says so; the server pays it no more.
open_star_chest("the star chest after the first stage")
assert(visible(stage .. "0/Btns/Received"), "the first stage is marked collected")
shot("star_chest_collected")
tap(stage .. "0/Btns/Received")
wait_until(function() return exists(Text("YouReceived")) end, 3, "the collected stage's tip")
close_bubble()
assert(User.Inst():Gold() == gold + 100, "the stage paid once")
