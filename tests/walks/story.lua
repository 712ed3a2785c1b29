-- The campaign's story on the map, on a new account: no story for the boss that stood on the
-- first map; the second boss's opening lines once a level opens it, and the camera flown to it
-- after; the conversations after a stage of Col Sato's and of Lt Gen Victor's runs is won; and
-- Dr Ghost's arrival once the pilot's level opens him, told once. Every line is read in its
-- bubble beside its speaker's portrait and pictured at 16:9, 4:3 and 21:9; a conversation or a
-- figure missing from the tables logs an error, which fails the walk.

host.patch("Zarn::Level1", "HotfixCheck", function(self) end)

local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
local login = dofile(here .. "lib/guest_login.lua")
local pages = dofile(here .. "lib/pages.lua")
local level_up = dofile(here .. "lib/level_up.lua")
local story = dofile(here .. "lib/story.lua")
local User = host.type("Zarn::UserProfile")
local SGData = host.type("Zarn::SGData")
local kGameScope = 1

local function camera()
    return component("MapUI", "Zarn::ViewMapController")
end

local function enter_map()
    tap("MainPage/Bottom/Btns/Map")
    wait_until(pages.up("MapUIPage"), 5, "the map page")
    wait_until(function() return exists("MapUI/UIMapBuildingMgr/p1") end, 15, "the missions on the map")
    wait_until(function() return not visible("MapMaskPage") end, 10, "the map settling")
end

local function leave_map()
    wait_until(pages.settled, 5, "the map's pages at rest")
    tap("MapUIPage/BackButton")
    wait_until(pages.up("MainPage"), 5, "the hangar again")
end

-- The seeded experience reaches the client with the next login, and the map's next refresh, due
-- every five minutes, opens what the new level brings; the level-up page is read on.
local kRefreshMapInterval = 300
local function sign_in_again(level)
    set_server_clock(kRefreshMapInterval + 1)
    restart()
    login.again()
    wait_until(function() return visible("MainPage") end, 40, "the hangar's main page")
    wait_until(function() return User.Inst():Level() >= level end, 10, "level " .. level)
    wait(1)
    if visible("PopPage_LevelUpPage") then level_up.close() end
    wait_until(pages.settled, 10, "the hangar's pages at rest")
end

-- No story while nothing new has happened.
local function quiet(what)
    wait(3)
    assert(not visible(story.view), what .. ": no story dialog")
end

launch_game()
login()
enter_map()
quiet("the first map, whose boss stood there from the start")
leave_map()

-- ## The second boss, opened at level 5
seed_res("exp", 600)
sign_in_again(5)
enter_map()
story.read({ "Drama_OpenBoss_2_0", "Drama_OpenBoss_2_1" }, "the second boss's opening", "open_boss_2")
-- Then the camera flies to the boss it introduced.
wait_until(function() return camera():IsMovingToFocus() end, 5, "the camera setting off")
wait_until(function() return not camera():IsMovingToFocus() end, 15, "the camera at rest")
local input = host.type("engine::Input").Main()
local boss = drawn("MapUI/UIMapBuildingMgr/bx1")
local x, y = (boss.left + boss.right) / 2, (boss.bottom + boss.top) / 2
assert(math.abs(x - input:ScreenWidth() / 2) < input:ScreenWidth() / 4 and
       math.abs(y - input:ScreenHeight() / 2) < input:ScreenHeight() / 4, "the camera over the second boss")
shot("open_boss_2_focused")
leave_map()
enter_map()
quiet("the second visit, with the boss introduced")
leave_map()

-- ## A stage of each officer's run won: the battle's result leaves the stage for the map.
SGData.Put("Mark_DefeateColSato", 3, kGameScope)
enter_map()
story.read({ "Drama_KillColSato_3_0", "Drama_KillColSato_3_1" }, "Col Sato's third stage won", "kill_col_sato_3")
leave_map()
SGData.Put("Mark_DefeateLtGenVictor", 10, kGameScope)
enter_map()
story.read({ "Drama_KillLtGenVictor_10_0", "Drama_KillLtGenVictor_10_1" }, "Lt Gen Victor's last stage won",
           "kill_lt_gen_victor_10")
leave_map()
enter_map()
quiet("the map again, each defeat told once")
leave_map()

-- ## Dr Ghost, once the pilot's level opens him
seed_res("exp", 3600)
sign_in_again(12)
enter_map()
story.read({ "Drama_OpenDrGhost_0", "Drama_OpenDrGhost_1" }, "Dr Ghost's arrival", "open_dr_ghost")
leave_map()
enter_map()
quiet("Dr Ghost told once")
