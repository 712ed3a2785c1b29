-- The hangar lessons that come late, as the pilot's level and progress open their features: the
-- chest opened with keys, the campaign map's news, the prototype weapons, the squadrons, friends
-- and group battles, four a side, the season pass, the territory war, the paid team battles and
-- the plane characters.
-- A pilot whose first lessons are behind him has these ahead; what each needs is given as play
-- gives it (levels, won levels of the map, a chest, a captured base, a squadron, technology
-- bought). Each lesson starts on its own page and is followed step by step, tapping only inside
-- the holes, and pictured in the three window shapes; a new login repeats none of them.
local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
local login = dofile(here .. "lib/guest_login.lua")
local pages = dofile(here .. "lib/pages.lua")
local story = dofile(here .. "lib/story.lua")
local steps = dofile(here .. "lib/guide_steps.lua")
local shapes = dofile(here .. "lib/shapes.lua")
local chest_summary = dofile(here .. "lib/chest_summary.lua")
local take_chest = dofile(here .. "lib/chest_open.lua")
local Utils = host.type("Zarn::TutorialUtils")
local check = dofile(here .. "lib/page_check.lua")
-- An unlock bubble points at its button from above, over the buttons beside it.
check.allow("BubbleUnit/Body/Msg", ".+", "an unlock bubble over the buttons beside its own")
check.allow(".+", "BubbleUnit/Body", "an unlock bubble over the buttons beside its own")

local late = { "ShowPlaneChar", "MapRefresh", "OpenChestByKey", "LevelChallenge", "PrototypeEquip", "TeamUnlock",
               "FriendUnlock", "VS_4", "GroupUnlock", "TerritoryUnlock", "SznManUnlock" }
local number = { ShowPlaneChar = 11, MapRefresh = 12, OpenChestByKey = 13, LevelChallenge = 14, PrototypeEquip = 15,
                 TeamUnlock = 16, FriendUnlock = 17, VS_4 = 19, GroupUnlock = 20, TerritoryUnlock = 21,
                 SznManUnlock = 23 }

local function complete(stage)
    return Utils.IsComplete(number[stage])
end

launch_game()
login()

-- The pilot of the squadrons' level, with two won levels of the map, a campaign chest won in battle
-- waiting in a slot and a captured base producing prototype modules.
seed_res("level", 4)
seed_res("mapWin", 2)
seed_account(3, 1)
seed_base("P1")
for _, stage in ipairs(late) do open_tutorial_stage(stage) end

-- A new login, then a few seconds on the main page: the guide repeats no lesson the pilot has
-- done, and the one that may start on the main page starts.
local function sign_in(what)
    restart()
    login.again()
    wait_until(pages.up("MainPage"), 30, "the main page " .. what)
end
sign_in("at level 4")
for _, stage in ipairs(late) do
    assert(not complete(stage), stage .. " lies ahead after the login")
end
-- A lesson's dialog, read on; when the lesson does not come, the failure says why.
local function dialog(name, step)
    local stage = step // 100
    local ok, failure = pcall(steps.dialog, name, step)
    if not ok then
        shot(name .. "_missing")
        error(string.format("%s (stage %d: done %s, its progress %s, its page %s, the map's messages %s, the guide at %d)",
                            failure, stage, tostring(Utils.IsComplete(stage)), tostring(Utils.CheckLogic(stage)),
                            tostring(Utils.CheckUI(stage)), tostring(Utils.BanChestKey_MapDialog), steps.step()), 0)
    end
end

-- Stage 13 starts on the free main page: thirty keys, then the chest opened with them.
dialog("s13_open_chest", 1300)
wait_until(pages.up("PopPage_ChestBalance"), 10, "the keys' reward")
chest_summary.close("s13_keys", "the keys' reward closed")
steps.finger("s13_chest_button", 1302, "MainPage/Right/Btns/Chest")
steps.finger("s13_chest_slot", 1303)
steps.finger("s13_open_by_key", 1304, "PopPage_UnlockChest/Background/BKG/LockingState/Lock/Btn_OpenByKey")
take_chest("s13_chest")
wait_until(function() return complete("OpenChestByKey") end, 10, "the keys' lesson done")
-- The slots stay up over the main page; the pilot closes them.
wait_until(pages.up("PopPage_Chest/Frame/Panel/Body/Close"), 10, "the chest slots")
pages.tap("PopPage_Chest/Frame/Panel/Body/Close", "the chest slots' close button")
wait_until(function() return not visible("PopPage_Chest") end, 5, "the chest slots closed")

-- The lesson over, the unlock bubbles come, one at a time: the prototypes' on the missile button
-- first, while the squadrons' waits.
wait_until(function() return steps.step() == 0 end, 10, "the guide idle on the main page")
local function bubble(button) return visible(button .. "/BubbleUnit") end
wait_until(function() return bubble("MainPage/Bottom/Weapon/Missile") end, 10, "the prototypes' bubble")
assert(not bubble("MainPage/Right/Btns/Btn_Social"), "one unlock bubble at a time")
shapes.shots("s15_bubble")

-- Stage 12 on the campaign map.
pages.tap("MainPage/Bottom/Btns/Map", "the map button")
wait_until(pages.up("MapUIPage"), 20, "the campaign map")
-- The stars of the won battles filled the map's star chest: it opens first, and the map's news
-- waits for it.
if pcall(wait_until, pages.up("PopPage_ChestOpen"), 8, "the star chest") then take_chest("s12_star_chest") end
dialog("s12_map_refresh", 1200)
wait_until(function() return complete("MapRefresh") end, 10, "the map's lesson done")
pages.tap("MapUIPage/BackButton", "the map's back button")
wait_until(pages.up("MainPage"), 20, "the main page")

-- Stage 15 on the weapon page.
pages.tap("MainPage/Bottom/Weapon/Missile", "the missile button")
wait_until(pages.up("Main_Weapon"), 10, "the weapon page")
dialog("s15_prototype", 1500)
wait_until(function() return complete("PrototypeEquip") end, 10, "the prototype's lesson done")
pages.tap("Main_Weapon/Top/BackButton", "the weapon page's back button")
wait_until(pages.up("MainPage"), 20, "the main page")
-- The squadrons' lesson waits for the social page: its bubble now points at the social button.
wait_until(function() return bubble("MainPage/Right/Btns/Btn_Social") end, 10, "the squadrons' bubble")
assert(not bubble("MainPage/Bottom/Weapon/Missile"), "the prototypes' bubble gone with its lesson")
shapes.shots("s16_bubble")

-- Stage 16 on the social page.
local function social()
    pages.tap("MainPage/Right/Btns/Btn_Social", "the social button")
    wait_until(pages.up("SocialPage"), 10, "the social page")
end
local function social_back()
    pages.tap("SocialPage/Frame/TopBar/Back", "the social page's back button")
    wait_until(pages.up("MainPage"), 20, "the main page")
end
social()
dialog("s16_team", 1600)
wait_until(function() return complete("TeamUnlock") end, 10, "the squadrons' lesson done")
assert(not complete("FriendUnlock"), "the friends' lesson waits for its level")
social_back()

-- Stage 17 at the friends' level, on the friends' tab.
seed_res("level", 5)
sign_in("at level 5")
social()
-- The social page may open on the friends' tab by itself.
if not pcall(wait_until, steps.at(1700), 3, "the friends' lesson") then
    pages.tap("SocialPage/Frame/Body/Tabs/Tab3", "the friends tab")
end
dialog("s17_friends", 1700)
wait_until(function() return complete("FriendUnlock") end, 10, "the friends' lesson done")
social_back()

-- Stages 20, 19 and 23 at the level of four a side: the group battles' tab, the versus choice and
-- the season pass.
-- The season pass runs by the calendar: the clock moves on to the second day of the next season.
local season_pass = dofile(here .. "lib/season_pass.lua")
local kDay = 86400
local now = math.floor(host.type("Zarn::TimeManager").InstAC():ServerTimestamp())
set_server_clock(season_pass.next_start(now) + kDay + 10 * 3600 - now)
seed_res("level", 7)
sign_in("at level 7")
shapes.shots("s19_s20_bubbles")
social()
if not pcall(wait_until, steps.at(2000), 3, "the group battles' lesson") then
    pages.tap("SocialPage/Frame/Body/Tabs/Tab4", "the group battles tab")
end
dialog("s20_group", 2000)
wait_until(function() return complete("GroupUnlock") end, 10, "the group battles' lesson done")
social_back()

-- The line, then the finger on the four-a-side card without a mask; the pilot closes the choice,
-- which ends the lesson too.
pages.tap("MainPage/State/Owned/Versus", "the versus button")
wait_until(pages.up("PopPage_ChoosePvp"), 10, "the versus choice")
dialog("s19_four_a_side", 1900)
wait_until(steps.at(1901), 10, "the four-a-side finger step")
wait_until(function() return visible("Tutorial_ClickItem") end, 10, "the finger on the four-a-side card")
wait(0.6)
shapes.shots("s19_four_a_side_card")
pages.tap("PopPage_ChoosePvp/Frame/Panel/Body/Close", "the versus choice's close button")
wait_until(function() return steps.step() ~= 1901 end, 10, "the four-a-side step done")
assert(complete("VS_4"), "the four-a-side lesson done")
wait_until(pages.up("MainPage"), 20, "the main page")

season_pass.open(true)
dialog("s23_season_pass", 2300)
if steps.step() == 2301 then dialog("s23_season_pass_intro", 2301) end
wait_until(function() return complete("SznManUnlock") end, 10, "the season pass's lesson done")

-- Stage 21 at the territory war's level, from the squadron tab's territory button of a squadron
-- the pilot founds; and stage 11, once he has bought half his plane's technology.
-- And stage 14 on the page of the paid team battles, whose C tier is open on Monday afternoons.
seed_res("level", 15)
local TimeManager = host.type("Zarn::TimeManager")
local kMonday = 1704067200
local here_now = math.floor(TimeManager.InstAC():ServerTimestamp() + TimeManager.Zoom())
local monday = kMonday + ((here_now - kMonday) // (7 * kDay) + 1) * 7 * kDay
set_server_clock(monday + 12 * 3600 - here_now)
local kPurseGold, kPurseDiamonds = 24000, 320
seed_wallet(50000000, 100000)
server_call("TeamLogic:CreateTeam", "Late Lessons", "37", 1, 0, "We learn.")
-- A new account flies the first plane, "C01". Its technology, bought position by position, in
-- passes, as the tree opens.
local bought = 0
for _ = 1, 3 do
    for pos = 1, 40 do
        while pcall(server_call, "PlaneLogic:UpgradeTech", "C01", pos) do bought = bought + 1 end
    end
end
print("guides_late: bought " .. bought .. " technology levels")
sign_in("at level 15")
-- What is left of the loan for the squadron and the technology goes back, but for a purse a pilot
-- of this level would have saved: the lessons after show what a player holds, not the walk's
-- millions.
local User = host.type("Zarn::UserProfile")
seed_wallet(-math.max(0, User.Inst():Gold() - kPurseGold), -math.max(0, User.Inst():Diamond() - kPurseDiamonds))
sign_in("with a pilot's purse")
assert(User.Inst():Gold() <= kPurseGold and User.Inst():Diamond() <= kPurseDiamonds, "the loan went back")
social()
pages.tap("SocialPage/Frame/Body/Tabs/Tab1", "the squadron tab")
wait_until(pages.up("SocialPage/Frame/Body/SubPage/Social_Team/Side/Territory"), 10, "the squadron tab")
pages.tap("SocialPage/Frame/Body/SubPage/Social_Team/Side/Territory", "the territory battles button")
wait_until(pages.up("TerritoryPage"), 10, "the territory page")
dialog("s21_territory", 2100)
wait_until(function() return complete("TerritoryUnlock") end, 10, "the territory's lesson done")
pages.tap("TerritoryPage/Frame/TopBar/Back", "the territory page's back button")
wait_until(function() return not visible("TerritoryPage") end, 10, "the territory page closed")
if visible("SocialPage") then social_back() end
wait_until(pages.up("MainPage"), 20, "the main page")

-- The paid team battles' base on the campaign map, the camera brought over it as a drag would.
pages.tap("MainPage/Bottom/Btns/Map", "the map button")
wait_until(pages.up("MapUIPage"), 20, "the campaign map")
wait_until(function() return not visible("MapMaskPage") end, 10, "the map settling")
-- A pilot of this level meets Dr Ghost's arrival on the map first; its end flies the camera to his
-- base.
story.read_through("the map")
wait_until(pages.settled, 5, "the pages at rest")
local map_camera = component("MapUI", "Zarn::ViewMapController")
wait_until(function() return not map_camera:IsMovingToFocus() end, 10, "the camera at rest")
map_camera:FocusBuildingImmediate("v6", 10)
wait(1)
wait_until(function() return visible("MapUI/UIMapBuildingMgr/v6/Activity/Building") end, 5, "the team battles' base")
tap("MapUI/UIMapBuildingMgr/v6/Activity/Building")
wait_until(pages.up("PopPage_CPA"), 10, "the team battles' page")
wait_until(pages.up("StoryDialog_View/Mask"), 10, "the team battles' lesson")
steps.read("s14_level_challenge")
wait_until(function() return Utils.IsComplete(14) end, 10, "the team battles' lesson done")
pages.tap("PopPage_CPA/Frame/Panel/Body/CloseSlot/Close", "the team battles' close button")
wait_until(function() return not visible("PopPage_CPA") end, 10, "the team battles' page closed")
pages.tap("MapUIPage/BackButton", "the map's back button")
wait_until(pages.up("MainPage"), 20, "the main page")

-- Stage 11 on the technology tab of the refit page.
pages.tap("MainPage/Bottom/Btns/Alteration", "the refit button")
wait_until(pages.up("PopPage_Alteration"), 10, "the refit page")
-- The refit page may open on the technology tab by itself.
if not pcall(wait_until, steps.at(1100), 3, "the characters' lesson") then
    pages.tap("PopPage_Alteration/ButtonGroup/BKG1", "the technology tab")
end
dialog("s11_plane_chars", 1100)
steps.finger("s11_char_slot", 1101,
             "PopPage_Alteration/SubPage/PopPage_TechPage/PlaneCharArea/PlaneCharList/PlaneCharSloatItem_0")
wait_until(function() return complete("ShowPlaneChar") end, 10, "the characters' lesson done")
wait_until(pages.settled, 10, "the pages at rest")
shapes.shots("s11_after")

-- A new login repeats none of them.
restart()
login.again()
wait_until(pages.up("MainPage"), 30, "the main page after the new login")
for _ = 1, 8 do
    local at = steps.step()
    assert(at == 0, "a new login repeats the lesson step " .. at)
    wait(0.5)
end
for _, stage in ipairs(late) do
    assert(complete(stage), stage .. " stays done after a new login")
end
