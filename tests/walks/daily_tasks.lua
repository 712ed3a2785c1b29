-- The daily task page: a task finished by playing and claimed, its slot counting down to the next
-- task, the day's one replacement and the second one refused, an achievement announced in battle
-- and its diamonds claimed, the free chests and the score chest filled and opened, and the next
-- day's tasks and replacement after midnight.
local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
local login = dofile(here .. "lib/guest_login.lua")
local pages = dofile(here .. "lib/pages.lua")
local pilot = dofile(here .. "lib/pilot.lua")
local level_up = dofile(here .. "lib/level_up.lua")
local chest_summary = dofile(here .. "lib/chest_summary.lua")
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

local function open_page(entry)
    pages.tap(entry or "MainPage/Right/Btns/Btn_Task")
    wait_until(pages.up("PopPage_DailyTask"), 5, "the daily task page")
    wait_until(function() return visible("DailyTask_TaskCollection") end, 5, "the day's tab")
end
-- Taps a part of the day's list once the list has been scrolled to show it: `at` is the list's
-- position (1 its top, 0 its bottom), held while the page's own focus would move it.
local function show_in_list(path)
    local view = component("DailyTask_TaskCollection/List", "engine::ScrollRect")
    local function inside()
        for _, control in ipairs(shown_controls()) do
            if control.path:sub(-#path) == path then return true end
        end
        return false
    end
    -- The list is walked from its top until the part is whole in view; the page's own focus may
    -- move it meanwhile, so each step is looked at after a frame has laid it out.
    local at = 1.0
    wait_until(function()
        if pages.settled() and inside() then return true end
        view:SetVerticalNormalizedPosition(at)
        at = at > 0 and at - 0.05 or 1.0
        return false
    end, 10, "the list to show " .. path)
end
local function tap_in_list(path)
    show_in_list(path)
    pages.tap(path)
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
pilot.win(301, 0, "the first defence", "battle")
pilot.settings.on_result = nil
assert(announced, "the notice played in battle")
-- The battle was flown from the campaign map, which comes back with its own entry to the page.
wait_until(function() return visible("MapUIPage") and pages.settled() end, 20, "the campaign map after the battle")
shot("map_entry")
open_page("MapUIPage/Right/Task")
wait_until(function() return slot_state("s1") == 1 end, 10, "the first task to be done")
show_in_list(List .. "Task_1/Task/Receive")
shot("task_done")
local diamonds = User.Inst():Diamond()
local gold = User.Inst():Gold()
tap_in_list(List .. "Task_1/Task/Receive")
wait_until(function() return slot_state("s1") == 2 end, 10, "the claim to be paid")
wait_until(function() return visible(Task1 .. "Timing/Next") end, 5, "the slot to count down")
assert(User.Inst():Gold() > gold or User.Inst():Diamond() > diamonds, "the claim paid its reward")
local function tips_gone()
    return not visible("TipsParent/RewardAnim") and pages.settled()
end
wait_until(tips_gone, 10, "the reward tips to land")
show_in_list(List .. "Task_2/Task/Replace")
shot("task_claimed")

-- The day's one replacement of a task in progress, then the second refused.
local before = Tasks.Shared():SlotTaskId("s2")
tap_in_list(List .. "Task_2/Task/Replace")
wait_until(pages.up("ConfirmPage"), 5, "the replacement's question")
shot("replace_asked")
pages.tap("ConfirmPage/Frame/Panel/Body/Two/Right")
wait_until(function()
    return Tasks.Shared():SlotTaskId("s2") ~= before
end, 10, "another task in the second slot")
assert(not Tasks.Shared():CanReplaceToday(), "the day's replacement is used")
tap_in_list(List .. "Task_3/Task/Replace")
local limit = host.type("Zarn::LanguageManager").GetValue("ChangeTaskLimit")
local function says(text)
    return function()
        for _, label in ipairs(labels()) do
            if label.text == text then return true end
        end
        return false
    end
end
wait_until(says(limit), 5, "the refusal's tip")
shot("replace_refused")
assert(not visible("ConfirmPage"), "a second replacement is not even asked")

-- The free chests: the first at once; the second after its wait.
tap_in_list(List .. "FreeChest/Row/FreeChestItem_0")
wait_until(function() return FreeChests.Shared():GetFreeChestStateBrief(1) == 1 end, 10,
           "the first free chest")
-- Its gold and its score rise from the tile that was taken, side by side, and land.
wait_until(function() return visible("TipsParent/RewardAnim") end, 5, "the free chest's tips")
local tile = drawn(List .. "FreeChest/Row/FreeChestItem_0")
local rising = drawn("TipsParent/RewardAnim")
assert(rising.left < tile.right and rising.right > tile.left and rising.bottom < tile.top,
       "the tips start on the tile that was taken")
wait_until(tips_gone, 10, "the free chest's tips to land")
shot("free_chest_taken")
set_server_clock(301)
-- The page learns the server's time from its next reply, as a player's next request would bring it.
host.type("Zarn::Client").Request("TaskLogic:RequestRefreshFreeChest", {})
wait_until(function() return FreeChests.Shared():GetFreeChestStateBrief(2) == 0 end, 15,
           "the second free chest to come due")
tap_in_list(List .. "FreeChest/Row/FreeChestItem_1")
wait_until(function() return ScoreChest.Shared():CanReceive() end, 10,
           "the score to reach the score chest")
wait_until(function() return visible("TipsParent/RewardAnim") end, 5, "the second chest's tips")
wait_until(tips_gone, 10, "the second chest's tips to land")
show_in_list(List .. "ScoreChest/Receive")
shot("score_chest_full")
tap_in_list(List .. "ScoreChest/Receive")
wait_until(function() return visible("PopPage_ChestOpen") end, 10, "the score chest opening")
-- The opening page plays the chest and shows what it held; the player takes it and is back. Its
-- picture is of the chest landed, not of the page fading in over the list.
local Tweens = host.type("engine::Tweens")
wait_until(function()
    local page = component("PopPage_ChestOpen", "ZarnGUI::PopPage_ChestOpen")
    return pages.ready("PopPage_ChestOpen") and page:GotResponse() and #Tweens.Of(page.chestImage:GetTransform()) == 0
end, 15, "the score chest landed with its contents")
shot("score_chest_open")
tap("PopPage_ChestOpen/Skip/Button")
wait_until(pages.up("PopPage_ChestBalance"), 10, "the score chest's summary")
chest_summary.close("score_chest_summary", "the score chest's summary to close")
wait_until(function() return not ScoreChest.Shared():CanReceive() end, 10, "the score chest to be opened")
-- The bar starts again for the next chest, and the card says the day's chest is opened.
assert(ScoreChest.Shared():OpenedToday() == 1, "one chest opened today")
wait_until(function() return text_of(List .. "ScoreChest/Tip"):find(tostring(ScoreChest.Shared():TargetScore() - ScoreChest.Shared():CurrentScore()), 1, true) ~= nil
                             and text_of(List .. "ScoreChest/Tip") ~= host.type("Zarn::LanguageManager").GetValue("DailyTaskIntro") end,
           5, "the card to say the chest is opened")
shot("score_chest_opened")

-- The achievement reached in battle pays its diamonds on the second tab.
pages.tap(Page .. "Tabs/Tab_Achievements")
wait_until(function() return visible("DailyTask_Achievement") and pages.settled() end, 5, "the achievements tab")
shot("achievements")
local diamondsBefore = User.Inst():Diamond()
pages.tap("DailyTask_Achievement/List/Viewport/Content/AchievementItem_0/Claim")
wait_until(function() return User.Inst():Diamond() == diamondsBefore + 10 end, 10, "the achievement's diamonds")
wait_until(tips_gone, 10, "the diamonds' tip to land")
shot("achievement_claimed")
pages.tap(Page .. "Tabs/Tab_Tasks")
wait_until(function() return visible("DailyTask_TaskCollection") and pages.settled() end, 5, "the day's tab again")

-- Past midnight the day's records start again: new tasks, and a replacement to make.
local Time = host.type("Zarn::TimeManager")
set_server_clock(Time.InstAC():SecondsToTomorrow() + 60)
host.type("Zarn::Client").Request("TaskLogic:RequestRefreshFreeChest", {})
wait_until(function() return Tasks.Shared():SlotState("s1") == 0 end, 15, "the new day's first task")
assert(Tasks.Shared():CanReplaceToday(), "the new day brings its replacement")
assert(not visible(List .. "Task_1/Task/Receive"), "a task not done offers no claim")
show_in_list(List .. "Task_1/Task/Replace")
shot("next_day")
