-- The activity centre of a new pilot. Each part of the centre plays in a function of its own,
-- in the order of the calls at the end of the file. The new pilot's days and the weekly sign-in:
-- a new account gets the new pilot's days among its start-up pages and signs day 1; past midnight
-- day 2 is there to claim; after the window of nine days the weekly sign-in takes their place. A
-- gift code from the owner's book on the server pays once, then the tab says "-32061"; every other
-- refusal has its own text. The server's clock is pinned to the morning where a day matters.
local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
local login = dofile(here .. "lib/guest_login.lua")
local pages = dofile(here .. "lib/pages.lua")
local chest_summary = dofile(here .. "lib/chest_summary.lua")
dofile(here .. "lib/page_check.lua").allow("TipsParent/TipsTemplate/Label", ".+", "a tip over the page it answers")
dofile(here .. "lib/page_check.lua").allow(".+", "TipsParent/TipsTemplate/Label", "a tip over the page it answers")
-- The task and festival tabs' parts (the daily fight activity, the festival exchange).
local tasks = dofile(here .. "lib/activity_tasks.lua")
local pilot = dofile(here .. "lib/pilot.lua")
local Tweens = host.type("engine::Tweens")
local User = host.type("Zarn::UserProfile")
local Texts = host.type("Zarn::LanguageManager")
local function say(key) return Texts.GetValue(key) end

local Centre = "PopPage_OA"
local Body = Centre .. "/Frame/Panel/Body/"
local Tab = Body .. "SubPage/OA_Activity/"
local Buttons = Tab .. "Buttons/Viewport/Content/"
local function centre() return component(Centre, "ZarnGUI::PopPage_OA") end
local function activity_tab() return component(Centre .. "/Frame/Panel/Body/SubPage/OA_Activity", "ZarnGUI::OA_Activity") end

-- The centre's list buttons and their dots, as the task tabs' steps find them.
local button_of, dot_of = tasks.button_of, tasks.dot_of

-- The centre from the hangar's entry: the running events down the left, each new one with its dot,
-- the festival's overview first; a look at an event puts its dot out.
local function centre_opens_from_the_hangar()
    pages.tap("BaseParent/MainPage/Btn_OA", "the hangar's events entry")
    wait_until(pages.up(Centre), 5, "the activity centre")
    assert(centre():ActiveIndex() == 1, "it opens on the events")
    -- The new pilot's growth fund stands first; the festival's overview is the next button.
    if not visible(Tab .. "SubPage/Activity_Overview") then
        for index = 0, 30 do
            local path = Buttons .. "ActivityBtn_" .. index
            if not exists(path) then break end
            if text_of(path .. "/Theme") == say("ActTheme_FestivalOverview") then
                pages.tap(path, "the festival's button")
                break
            end
        end
    end
    wait_until(function() return visible(Tab .. "SubPage/Activity_Overview") end, 5, "the festival's overview")
    wait_until(pages.up(Tab .. "SubPage/Activity_Overview"), 5, "the overview come in")
    local fights = button_of("ActTitle_DailyFight")
    assert(fights ~= nil, "the daily battles are listed")
    assert(dot_of(fights) == "1", "a new event wears its dot")
    assert(text_of(Tab .. "SubPage/Activity_Overview/Banner/Head") ~= "", "the festival's heading")
    shot("centre")
end

-- The notices: the welcome notice's chest is collected once, through its opening, and its badge
-- shows where the button was; the tab's dot goes out with it.
local Notices = Body .. "SubPage/OA_Bulletin/"
local welcome_id = nil
local function bulletin_chest_and_badge()
    pages.tap(Body .. "Tabs/Tab_Bulletins", "the notices' tab")
    wait_until(pages.up(Body .. "SubPage/OA_Bulletin"), 5, "the notices")
    assert(centre():ActiveIndex() == 2, "the notices' tab is chosen")
    local welcome = nil
    for index = 0, 10 do
        local path = Notices .. "Buttons/Viewport/Content/ActivityBtn_" .. index
        if not exists(path) then break end
        if text_of(path .. "/Title") == say("ActTitle_Welcome") then welcome = path end
    end
    assert(welcome ~= nil, "the welcome notice is listed")
    pages.tap(welcome, "the welcome notice")
    wait_until(function() return text_of(Notices .. "Content/Head") == say("ActHead_Welcome") end, 5, "its heading")
    welcome_id = component(Body .. "SubPage/OA_Bulletin", "ZarnGUI::OA_Bulletin"):CurrentId()
    local button = Notices .. "Content/BotBar/Btn"
    assert(visible(button) and not visible(Notices .. "Content/BotBar/Received"), "its chest waits to be collected")
    assert(dot_of(welcome) == "1", "the notice wears its dot until its chest is collected")
    shot("notice_chest")
    pages.tap(button, "collect")
    wait_until(function()
        local page = pages.ready("PopPage_ChestOpen") and component("PopPage_ChestOpen", "ZarnGUI::PopPage_ChestOpen")
        return page and page:GotResponse() and #Tweens.Of(page.chestImage:GetTransform()) == 0
    end, 10, "the chest's opening")
    tap("PopPage_ChestOpen/Chest")
    wait_until(function() return visible("PopPage_ChestInclude") or visible("PopPage_ChestBalance") end, 10, "the reveal")
    local taps = 0
    while visible("PopPage_ChestInclude") and taps < 20 do
        wait(0.8)
        if visible("PopPage_ChestInclude/Backdrop") then tap("PopPage_ChestInclude/Backdrop") end
        taps = taps + 1
    end
    wait_until(pages.up("PopPage_ChestBalance"), 10, "the chest's summary")
    chest_summary.close("notice_chest_summary")
    wait_until(function() return visible(Notices .. "Content/BotBar/Received") end, 5, "the collected badge")
    assert(not visible(button), "nothing is collected twice")
    assert(dot_of(welcome) == nil, "the dot is out")
    wait_until(pages.up(Body .. "SubPage/OA_Bulletin"), 5, "the notices at rest")
    shot("notice_collected")
end

-- A notice that leaves the list while another one is shown: the tab lists again and the one shown
-- stays the one selected, so that what a tap collects is what the player reads.
local function bulletin_list_shifts()
    local tips = nil
    for index = 0, 10 do
        local path = Notices .. "Buttons/Viewport/Content/ActivityBtn_" .. index
        if not exists(path) then break end
        if text_of(path .. "/Title") == say("ActTitle_Season") then tips = path end
    end
    assert(tips ~= nil and tips:sub(-1) == "1", "the flying tips stand second")
    pages.tap(tips, "the flying tips")
    wait_until(function() return text_of(Notices .. "Content/Head") == say("ActHead_Season") end, 5, "the tips' heading")
    local shown = component(Body .. "SubPage/OA_Bulletin", "ZarnGUI::OA_Bulletin"):CurrentId()
    -- The collected welcome notice stays listed for a day; its time is up on this device.
    host.type("engine::Preferences").DeleteKey(User.Inst():id() .. "_Bulletin_" .. welcome_id)
    pages.tap(Body .. "Tabs/Tab_Activities", "the events' tab")
    wait_until(pages.up(Body .. "SubPage/OA_Activity"), 5, "the events")
    pages.tap(Body .. "Tabs/Tab_Bulletins", "the notices' tab")
    wait_until(pages.up(Body .. "SubPage/OA_Bulletin"), 5, "the notices again")
    local first = Notices .. "Buttons/Viewport/Content/ActivityBtn_0"
    assert(text_of(first .. "/Title") == say("ActTitle_Season"), "the welcome notice is no longer listed")
    assert(visible(first .. "/Selected"), "the tips are still the notice selected")
    assert(component(Body .. "SubPage/OA_Bulletin", "ZarnGUI::OA_Bulletin"):CurrentId() == shown, "and shown")
    assert(text_of(Notices .. "Content/Head") == say("ActHead_Season"), "their heading stays")
    pages.tap(Body .. "Close", "the centre's close button")
    wait_until(function() return not visible(Centre) end, 5, "the centre closed")
    wait_until(pages.settled, 5, "the hangar at rest")
end

-- The campaign map has the centre's entry too, with the same dot.
local function centre_opens_from_the_map()
    tap("MainPage/Bottom/Btns/Map")
    wait_until(pages.up("MapUIPage"), 5, "the map page")
    wait_until(function() return not visible("MapMaskPage") end, 10, "the map settling")
    wait_until(pages.settled, 5, "the pages at rest")
    shot("map_entry")
    pages.tap("MapUIPage/Right/Btn_OA", "the map's events entry")
    wait_until(pages.up(Centre), 5, "the activity centre over the map")
    assert(centre():ActiveIndex() == 1, "it opens on the events again")
    shot("centre_over_map")
    pages.tap(Body .. "Close", "the centre's close button")
    wait_until(function() return not visible(Centre) end, 5, "the centre closed")
end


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


-- The first login: the new pilot's days among the start-up pages, day 1 signed.
local function new_pilots_first_day()
    login.keep_start_up = true
    login()
    wait_until(pages.up(Newer), 20, "the new pilot's days on arrival")
    assert(not visible(Daily), "the weekly sign-in waits while the new pilot's days run")
    local register = Register.Own()
    claim(Newer, 1, "newer_sign_day1")
    shot("newer_sign_day1_signed")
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
end

-- The next morning: day 2.
local function new_pilots_second_day()

    -- The next day at ten in the morning: day 2 is there to claim.
    set_server_clock(Clock.Inst():SecondsToTomorrow() + 10 * 3600)
    restart()
    login.keep_start_up = true
    login.again()
    wait_until(pages.up(Newer), 20, "the new pilot's days on the next day")
    assert(Register.Own().ReceivedDay == 1, "day 1 stays claimed")
    claim(Newer, 2, "newer_sign_day2")
    assert(visible(tile(Newer, 1) .. "/Check") and visible(tile(Newer, 2) .. "/Check"), "days 1 and 2 are ticked")
    shot("newer_sign_day2_signed")
    pages.tap(close(Newer))
    wait_until(function() return not visible(Newer) end, 5, "the new pilot's days closed")
    close_rest()
end

-- Past the window: the weekly sign-in, then the activity centre with its gift-code tab.
local function weekly_sign_in_and_gift_codes()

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
    -- The first start after an install opens the centre on its notices.
    if centre():ActiveIndex() == 2 then
        pages.tap(Body .. "Tabs/Tab_Activities", "the events' tab")
        wait_until(pages.up(Body .. "SubPage/OA_Activity"), 5, "the events")
    end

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

    shot("centre_start_up")
    -- The gift-code tab sits low in the list of running events: the list is scrolled until its
    -- button is drawn whole (a button the list's mask hides has an empty box at the mask's edge).
    local list = drawn("OA_Activity/Buttons")
    local middle = (list.left + list.right) / 2
    local first = drawn(Buttons .. "ActivityBtn_0")
    local row = first.top - first.bottom
    local gift_button = assert(button_of("ActTitle_GiftCode"), "the gift code is listed")
    for _ = 1, 6 do
        local button = drawn(gift_button)
        if button.top - button.bottom >= row - 1 then break end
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
    assert(not component("Activity_GiftCode", "ZarnGUI::Activity_GiftCode"):CanRedeem(),
           "Redeem goes dim for a code this pilot redeemed")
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

end

launch_game()
new_pilots_first_day()
centre_opens_from_the_hangar()
bulletin_chest_and_badge()
bulletin_list_shifts()
centre_opens_from_the_map()
new_pilots_second_day()
weekly_sign_in_and_gift_codes()
-- On a Monday morning of the player's zone, so that the day's goals and the festival week hold.
tasks.pin_monday(login)
tasks.daily_fight(login, pilot)
tasks.festival_exchange(login)
tasks.cross_promotion(login)
-- Last, as it moves the clock on to the double diamonds: the pictures of the tabs no step plays.
tasks.tab_pictures(login)
