-- The activity centre as a player meets it. The new pilot's days and the weekly sign-in: a new
-- account gets the new pilot's days among its start-up pages and signs day 1; past midnight day 2
-- is there to claim; after the window of nine days the weekly sign-in takes their place. A gift
-- code from the owner's book on the server pays once, then the tab says "-32061"; every other
-- refusal has its own text. The server's clock is pinned to the morning where a day matters.
local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
local login = dofile(here .. "lib/guest_login.lua")
local pages = dofile(here .. "lib/pages.lua")
local chest_summary = dofile(here .. "lib/chest_summary.lua")
dofile(here .. "lib/page_check.lua").allow("TipsParent/TipsTemplate/Label", ".+", "a tip over the page it answers")
dofile(here .. "lib/page_check.lua").allow(".+", "TipsParent/TipsTemplate/Label", "a tip over the page it answers")
local User = host.type("Zarn::UserProfile")
local Texts = host.type("Zarn::LanguageManager")
local function say(key) return Texts.GetValue(key) end

launch_game()

-- ## The new pilot's days and the weekly sign-in
-- A new account meets the new pilot's days first among the start-up pages and signs day 1; one
-- sign a calendar day, so the next day waits for tomorrow. Past midnight day 2 is there to claim,
-- and once the nine days of the window are over the weekly sign-in takes their place.
local Register = host.type("Zarn::RegisterRewardProfile")
local SignInRecord = host.type("Zarn::SignInRewardProfile")
local Clock = host.type("Zarn::TimeManager")
local Newer = "PopPage_NewerSign"
local Daily = "PopPage_SignIn"
local function day_list(page) return component(page, "ZarnGUI::SignInDayListPage") end
local function tile(page, day) return page .. "/Frame/Panel/Body/Days/SignInItem_" .. (day - 1) end
local function sign(page) return page .. "/Frame/Panel/Body/Sign" end
local function close(page) return page .. "/Frame/Panel/Body/Close" end

-- The start-up pages after the sign-in ones, closed as a player who wants the hangar does.
local function close_rest()
    for _ = 1, 12 do
        wait(1)
        local open
        for _, page in ipairs({ "PopPage_OA", "PopPage_FristPurchasePage", "PopPage_EquipGift", "TipPage_EmpireOpen",
                                "PopPage_PilotAcademy" }) do
            if visible(page) then open = page end
        end
        if not open then
            if pages.settled() then return end
        elseif open == "PopPage_PilotAcademy" then
            pages.tap("PopPage_PilotAcademy/TitleInfoBg/CloseBtn")
        else
            pages.tap(open .. "/Frame/Panel/Body/Close", "the close button of " .. open)
        end
    end
end

local function claim(page, day, photo)
    wait_until(pages.up(sign(page)), 10, "the sign button of " .. page)
    assert(visible(tile(page, day) .. "/Ready"), "day " .. day .. " can be claimed")
    if photo then shot(photo) end
    pages.tap(sign(page))
    wait_until(pages.up("PopPage_ChestBalance"), 10, "day " .. day .. "'s reward")
    chest_summary.close()
    wait_until(function() return visible(tile(page, day) .. "/Check") end, 5, "day " .. day .. " checked")
    assert(day_list(page):Signed(), "today is signed")
    assert(not visible(tile(page, day + 1) .. "/Ready"), "the next day waits for tomorrow")
end

login.keep_start_up = true
login()
wait_until(pages.up(Newer), 20, "the new pilot's days on arrival")
assert(not visible(Daily), "the weekly sign-in waits while the new pilot's days run")
local register = Register.Own()
claim(Newer, 1, "newer_sign_day1")
shot("newer_sign_signed")
-- A second tap on the sign button sends nothing and says why.
pages.tap(sign(Newer))
wait_until(function() return visible("TipsParent/TipsTemplate/Label")
                             and text_of("TipsParent/TipsTemplate/Label") == say("ReceivedRewardToday") end,
           3, "the tip that today is signed")
local paid, why = pcall(server_call, "OALogic:ReceiveRegisterReward", 2)
assert(not paid and tostring(why):find("claimed today"), "the server refuses a second day on the same calendar day: " .. tostring(why))
pages.tap(close(Newer))
wait_until(function() return not visible(Newer) end, 5, "the new pilot's days closed")
close_rest()
login.keep_start_up = false

-- The next day at ten in the morning: day 2 is there to claim.
set_server_clock(Clock.Inst():SecondsToTomorrow() + 10 * 3600)
restart()
login.keep_start_up = true
login.again()
wait_until(pages.up(Newer), 20, "the new pilot's days on the next day")
assert(Register.Own().ReceivedDay == 1, "day 1 stays claimed")
claim(Newer, 2, "newer_sign_day2")
pages.tap(close(Newer))
wait_until(function() return not visible(Newer) end, 5, "the new pilot's days closed")
close_rest()

-- Eight days on the window of nine days is over: the weekly sign-in takes the new pilot's place.
set_server_clock(8 * 86400)
restart()
login.again()
wait_until(pages.up(Daily), 20, "the weekly sign-in after the new pilot's days")
assert(not visible(Newer), "the new pilot's days are over")
assert(Register.Own():IsOpenDailyLoginReward(), "the weekly sign-in is open")
claim(Daily, 1, "daily_sign_day1")
pages.tap(close(Daily))
wait_until(function() return not visible(Daily) end, 5, "the weekly sign-in closed")
-- The activity centre comes next among the start-up pages.
wait_until(pages.up("PopPage_OA"), 10, "the activity centre after the sign-in")

-- ## A gift code
-- The owner's book of codes on the server: one for every pilot, one made for another pilot and
-- one that has expired. A code pays once; the second time the tab says so ("-32061"), and each
-- other refusal has its own text.
local Paths = host.type("engine::Paths")
local book = assert(io.open(Paths.PersistentDataFolder() .. "/server/gift_codes.json", "wb"))
book:write([[{"codes": [
  {"code": "CLOUDWING-WELCOME", "rwd": "diamond:50,gold:5000"},
  {"code": "FOR-ANOTHER-PILOT", "rwd": "diamond:500", "player": 999999},
  {"code": "LAST-YEAR", "rwd": "diamond:500", "until": "2020-01-01 00:00:00"}
]}]])
book:close()
local Gift = "Activity_GiftCode"
local field = Gift .. "/Field"
local function tip_says(text)
    return function()
        return visible("TipsParent/TipsTemplate/Label") and text_of("TipsParent/TipsTemplate/Label") == text
    end
end
local function redeem(code)
    pages.tap(field)
    type(code)
    key("Return")
    pages.tap(Gift .. "/Exchange")
end

shot("centre_fund")
-- The gift-code tab sits low in the list of running events: the list is scrolled to it.
local list = drawn("OA_Activity/Buttons")
local middle = (list.left + list.right) / 2
for _ = 1, 6 do
    local button = drawn(say("ActTitle_GiftCode"))
    if button and button.bottom > list.bottom and button.top < list.top then break end
    swipe({ x = middle, y = list.bottom + 40 }, { x = middle, y = list.top - 40 }, 0.4)
    wait(0.8)
end
-- The weekly sign-in has its tab there too, with the way to its days.
pages.tap(say("ActTitle_SignIn"))
wait_until(pages.up("Activity_SignReward/Go"), 10, "the weekly sign-in's tab")
shot("sign_reward_tab")
pages.tap(say("ActTitle_GiftCode"))
wait_until(pages.up(Gift .. "/Exchange"), 10, "the gift-code tab")
shot("gift_code")
-- Nothing typed: the tab says so and sends nothing.
pages.tap(Gift .. "/Exchange")
wait_until(tip_says(say("-32059")), 3, "the tip for a blank code")
local diamonds = User.Inst():Diamond()
redeem("CLOUDWING-WELCOME")
wait_until(pages.up("PopPage_ChestBalance"), 10, "the gift code's reward")
chest_summary.close("gift_code_reward")
assert(User.Inst():Diamond() == diamonds + 50, "the code paid its diamonds")
assert(text_of(field .. "/Text") == "", "the field empties after a redeem")
-- The same code again: refused on the spot, and by the server too.
redeem("CLOUDWING-WELCOME")
wait_until(tip_says(say("-32061")), 3, "the tip for a used code")
shot("gift_code_used")
local reply = server_call("OALogic:ExchangeGiftCode", "CLOUDWING-WELCOME")
assert(reply.EP_GCReward and reply.EP_GCReward.errorcode == "-32061", "the server refuses a used code")
assert(User.Inst():Diamond() == diamonds + 50, "nothing is paid twice")
for _, case in ipairs({ { "NO-SUCH-CODE", "-32060" }, { "LAST-YEAR", "-32062" }, { "FOR-ANOTHER-PILOT", "-32063" } }) do
    local code, error = case[1], case[2]
    redeem(code)
    wait_until(tip_says(say(error)), 5, "the tip " .. error .. " for " .. code)
    wait(2)
end
assert(User.Inst():Diamond() == diamonds + 50, "a refused code pays nothing")

pages.tap("PopPage_OA/Frame/Panel/Body/Close")
wait_until(function() return not visible("PopPage_OA") end, 5, "the activity centre closed")
close_rest()
login.keep_start_up = false
