-- The pilot academy of a new pilot: from the hangar's entry, day 1's daily gift and first
-- checkpoint claimed, the first chest of the merit bar opened and the next one's contents shown,
-- the day's bargain bought; day 2 is locked (the server refuses its goals too) until the midnight
-- after the registration, and opens once the clock has passed it.
local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
local login = dofile(here .. "lib/guest_login.lua")
local pages = dofile(here .. "lib/pages.lua")
local guide = dofile(here .. "lib/guide_paths.lua")
local chest_summary = dofile(here .. "lib/chest_summary.lua")
local User = host.type("Zarn::UserProfile")
local Academy = host.type("Zarn::PilotAcademyProfile")
local Clock = host.type("Zarn::TimeManager")
-- The texts as the player's language writes them, so that the walk plays in any language.
local Texts = host.type("Zarn::LanguageManager")
local function say(key) return Texts.GetValue(key) end
local Page = "PopPage_PilotAcademy"
local Rows = Page .. "/Scroll View/Viewport/Content/"
local function page() return component(Page, "ZarnGUI::PopPage_PilotAcademy") end
local function row_button(index) return Rows .. "PilotAcademyItem_" .. index .. "/Btn" end

launch_game()
login()

-- A new pilot's programme runs from his registration: the hangar shows its entry.
wait_until(function() return Academy.Own().PilotAcademyEnable end, 10, "the academy record")
guide.check("academy")
pages.tap(guide.path.academy)
wait_until(pages.up(Page), 5, "the academy page")
-- It opens on today, day 1, at the tab with something to claim: the checkpoints, whose first
-- step (pilot level 1) is reached already.
assert(page():SelectedDay() == 1, "the academy opens on day 1")
assert(page():BtnIdx() == 0, "it opens on the checkpoints")
assert(text_of(row_button(0)) == say("AcademyReceive"), "the first checkpoint can be claimed")
assert(visible(Page .. "/Days/PilotAcademyLeftBtn_1/Lock"), "day 2 is locked")
shot("day1")

-- The daily gift.
pages.tap(Page .. "/Tabs/PilotAcademyTopBtn_3")
wait_until(function() return page():BtnIdx() == 3 end, 5, "the daily gift's tab")
local gold = User.Inst():Gold()
pages.tap(row_button(0))
wait_until(pages.up("PopPage_ChestBalance"), 10, "the daily gift's reward")
chest_summary.close("gift_reward")
wait_until(function() return text_of(row_button(0)) == say("Received") end, 5, "the gift marked claimed")
assert(User.Inst():Gold() == gold + 2000, "the gift paid its gold")

-- The first checkpoint, by the button the hangar guide points at.
pages.tap(Page .. "/Tabs/PilotAcademyTopBtn_0")
wait_until(function() return page():BtnIdx() == 0 end, 5, "the checkpoints' tab")
guide.check("academy_first_row", "academy_close")
pages.tap(guide.path.academy_first_row)
wait_until(pages.up("PopPage_ChestBalance"), 10, "the checkpoint's reward")
chest_summary.close("checkpoint_reward")
wait_until(function() return Academy.Own():GetCompleteTaskNum() == 10 end, 5, "the checkpoint's merits")
assert(text_of(row_button(0)) == say("Received"), "the checkpoint marked claimed")
assert(not Academy.Own():NeedTutorialGuide(), "the guide's checkpoint is done")
assert(text_of(Page .. "/Medals/Count"):find("10", 1, true), "the merit bar counts them")
shot("checkpoint_claimed")

-- Ten merits open the first chest of the bar; the second shows what it holds.
local box = Page .. "/Medals/Boxes/PilotAcademySumBoxItem_"
assert(visible(box .. "0/Box/Badge"), "the first chest waits to be opened")
pages.tap(box .. "0/Box")
wait_until(pages.up("PopPage_ChestBalance"), 10, "the first chest's reward")
chest_summary.close("chest_reward")
wait_until(function() return visible(box .. "0/Box/Tick") end, 5, "the first chest marked opened")
pages.tap(box .. "1/Box")
wait_until(function() return visible("ChestBubble") and text_of("ChestBubble/Body/Name") == say("AviationAcademyBox2") end, 5,
           "the second chest's contents")
wait_until(pages.up("ChestBubble"), 5, "the bubble come in")
shot("chest_bubble")
-- A tap beside the bubble, on the merit count, closes it.
swipe({ x = 130, y = 544 }, { x = 130, y = 544 }, 0)
wait_until(function() return not visible("ChestBubble") end, 5, "the bubble closed")

-- The day's bargain, for diamonds.
pages.tap(Page .. "/Tabs/PilotAcademyTopBtn_2")
wait_until(function() return visible(Page .. "/Exchange") end, 5, "the bargain")
local function left(count)
    return function() return text_of(Page .. "/Exchange/Limit"):match("%d+$") == tostring(count) end
end
wait_until(left(2), 5, "two bargains a day, not " .. text_of(Page .. "/Exchange/Limit"))
local diamonds = User.Inst():Diamond()
pages.tap(Page .. "/Exchange/Buy")
wait_until(pages.up("PopPage_ChestBalance"), 10, "the bargain's reward")
chest_summary.close("bargain_reward")
wait_until(left(1), 5, "one bargain left")
assert(User.Inst():Diamond() == diamonds - 30, "the bargain cost its diamonds")
shot("bargain")

-- Day 2 is not open yet: its goals show so, and the server will not pay them.
pages.tap(Page .. "/Days/PilotAcademyLeftBtn_1")
wait_until(function() return page():SelectedDay() == 2 end, 5, "day 2 chosen")
pages.tap(Page .. "/Tabs/PilotAcademyTopBtn_3")
wait_until(function() return text_of(row_button(0)) == say("NotOpen") end, 5, "day 2's gift not open")
shot("day2_locked")
local paid, why = pcall(server_call, "PilotAcademyLogic:ReceiveBenefits", 1002)
assert(not paid and tostring(why):find("not begun"), "the server refuses day 2's gift: " .. tostring(why))
pages.tap(guide.path.academy_close)
wait_until(function() return not visible(Page) end, 5, "the academy closed")

-- Past midnight the next launch opens the academy by itself, on day 2, whose gift waits.
set_server_clock(Clock.Inst():SecondsToTomorrow() + 60)
restart()
login.keep_start_up = true
login.again()
-- The start-up pages come one after another: the new pilot's second day, the activity centre and
-- the first-purchase reward are closed on the way.
wait_until(function()
    if pages.ready("PopPage_NewerSign") then tap("PopPage_NewerSign/Frame/Panel/Body/Close") end
    if pages.ready("PopPage_OA") then tap("PopPage_OA/Frame/Panel/Body/Close") end
    if pages.ready("PopPage_FristPurchasePage") then tap("PopPage_FristPurchasePage/Frame/Panel/Body/Close") end
    return pages.ready(Page)
end, 30, "the academy, shown at the day's first launch")
assert(page():SelectedDay() == 2, "the academy opens on day 2")
assert(not visible(Page .. "/Days/PilotAcademyLeftBtn_1/Lock"), "day 2 is open")
pages.tap(Page .. "/Tabs/PilotAcademyTopBtn_3")
wait_until(function() return text_of(row_button(0)) == say("AcademyReceive") end, 5, "day 2's gift to claim")
shot("day2_open")
-- Day 2's gift pays what its card shows, not day 1's.
gold, diamonds = User.Inst():Gold(), User.Inst():Diamond()
pages.tap(row_button(0))
wait_until(pages.up("PopPage_ChestBalance"), 10, "day 2's gift")
chest_summary.close("day2_gift")
assert(User.Inst():Gold() == gold + 3000 and User.Inst():Diamond() == diamonds + 20,
       "day 2's gift paid 3,000 gold and 20 diamonds")
pages.tap(guide.path.academy_close)
wait_until(function() return not visible(Page) end, 5, "the academy closed")
