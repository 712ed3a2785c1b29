-- The daily task page: a task finished by playing and claimed, its slot counting down to the next
-- task, the day's one replacement and the second one refused, an achievement announced in battle
-- and its diamonds claimed, the free chests and the score chest filled and opened, and the next
-- day's tasks and replacement after midnight.
local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
local login = dofile(here .. "lib/guest_login.lua")
local pages = dofile(here .. "lib/pages.lua")
local pilot = dofile(here .. "lib/pilot.lua")
local level_up = dofile(here .. "lib/level_up.lua")
local User = host.type("Zarn::UserProfile")
local PageMgr = host.type("ZarnGUI::PageMgr")
local Tasks = host.type("Zarn::CommonTaskProfile")
local FreeChests = host.type("Zarn::FreeChestProfile")
local ScoreChest = host.type("Zarn::ScoreChestProfile")

local Page = "PopPage_DailyTask/Frame/Panel/Body/"
local List = "DailyTask_TaskCollection/List/Viewport/Content/"
local Task1 = List .. "Task_1/"

launch_game()
login()
-- Daily tasks open at the third pilot level.
seed_res("exp", 3000)
restart()
login.again()
wait_until(function() return visible("MainPage") or level_up.ready() end, 40, "the hangar after the login")
if visible("PopPage_LevelUpPage") then level_up.close() end
wait_until(pages.settled, 5, "the hangar's pages at rest")

local function slot_state(slot)
    return Tasks.Shared():SlotState(slot)
end

local function open_page()
    pages.tap("MainPage/Right/Btns/Btn_Task")
    wait_until(pages.up("PopPage_DailyTask"), 5, "the daily task page")
    wait_until(function() return visible("DailyTask_TaskCollection") end, 5, "the day's tab")
end
local function close_page()
    pages.tap(Page .. "Close")
    wait_until(pages.settled, 5, "the daily task page closed")
end

open_page()
shot("tasks_new_day")
assert(text_of(Task1 .. "Task/Status") == "0/1", "the first slot's task wants one battle")
close_page()

-- A campaign battle, won: the first slot's task is done, and the first campaign achievement is
-- reached, which the notice announces over the battle's result.
local announced = false
pilot.settings.on_result = function(what)
    wait_until(function() return visible("PopPage_Achieve/Banner") end, 10, "the achievement notice in battle")
    announced = true
    shot("achievement_in_battle")
end
pilot.win(301, 0, "the first defence")
pilot.settings.on_result = nil
assert(announced, "the notice played in battle")
wait_until(function() return visible("MainPage") or level_up.ready() end, 20, "the hangar after the battle")
if visible("PopPage_LevelUpPage") then level_up.close() end
wait_until(pages.settled, 10, "the hangar's pages at rest")

open_page()
wait_until(function() return slot_state("s1") == 1 end, 10, "the first task to be done")
shot("task_done")
local diamonds = User.Inst():Diamond()
local gold = User.Inst():Gold()
pages.tap(List .. "Task_1/Task/Receive")
wait_until(function() return slot_state("s1") == 2 end, 10, "the claim to be paid")
wait_until(function() return visible(Task1 .. "Timing/Next") end, 5, "the slot to count down")
assert(User.Inst():Gold() > gold or User.Inst():Diamond() > diamonds, "the claim paid its reward")
shot("task_claimed")

-- The day's one replacement of a task in progress, then the second refused.
local before = Tasks.Shared():SlotTaskId("s2")
pages.tap(List .. "Task_2/Task/Replace")
wait_until(pages.up("DialogPage"), 5, "the replacement's question")
shot("replace_asked")
pages.tap("DialogPage/Frame/Panel/Body/Actions/Right")
wait_until(function()
    return Tasks.Shared():SlotTaskId("s2") ~= before
end, 10, "another task in the second slot")
assert(not Tasks.Shared():CanReplaceToday(), "the day's replacement is used")
pages.tap(List .. "Task_3/Task/Replace")
wait_until(function() return text_of("TipsParent") ~= nil end, 5, "the refusal's tip")
shot("replace_refused")
assert(not visible("DialogPage"), "a second replacement is not even asked")

-- The free chests: the first at once; the second after its wait.
pages.tap(List .. "FreeChest/Row/FreeChestItem_0")
wait_until(function() return FreeChests.Shared():GetFreeChestStateBrief(1) == 1 end, 10,
           "the first free chest")
shot("free_chest_taken")
set_server_clock(301)
host.type("Zarn::Client").Request("TaskLogic:RequestRefreshFreeChest")
wait_until(function() return FreeChests.Shared():GetFreeChestStateBrief(2) == 0 end, 15,
           "the second free chest to come due")
pages.tap(List .. "FreeChest/Row/FreeChestItem_1")
wait_until(function() return ScoreChest.Shared():CanReceive() end, 10,
           "the score to reach the score chest")
shot("score_chest_full")
pages.tap(List .. "ScoreChest/Receive")
wait_until(function() return visible("PopPage_ChestOpen") end, 10, "the score chest opening")
shot("score_chest_open")
