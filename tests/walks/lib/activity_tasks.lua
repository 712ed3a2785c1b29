-- The activity centre's task and festival tabs, as tests/walks/activities.lua plays them: the daily
-- fight activity from Go through a won battle to its claim, still claimed after a new login, and
-- a festival offer exchanged to its limit. Each step takes the walk's login and pilot libraries.
local steps = {}

local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/lib/"
local pages = dofile(here .. "pages.lua")
local chest_summary = dofile(here .. "chest_summary.lua")
local User = host.type("Zarn::UserProfile")
local Texts = host.type("Zarn::LanguageManager")
-- A text with its numbers put in, as the game formats small whole numbers.
local function say(key, ...)
    local text = Texts.GetValue(key)
    for index, value in ipairs({...}) do
        text = text:gsub("{" .. (index - 1) .. "[^}]*}", tostring(value))
    end
    return text
end

local TimeManager = host.type("Zarn::TimeManager")
local Centre = "PopPage_OA"
local Tab = Centre .. "/Frame/Panel/Body/SubPage/OA_Activity/"
local Buttons = Tab .. "Buttons/Viewport/Content/"

-- The path of the centre's list button titled with that text key, or nil.
function steps.button_of(title_key)
    for index = 0, 30 do
        local path = Buttons .. "ActivityBtn_" .. index
        if not exists(path) then return nil end
        if text_of(path .. "/Title") == say(title_key) then return path end
    end
    return nil
end
-- A button's red dot: its count, or nil while it is out.
function steps.dot_of(path)
    if not visible(path .. "/Badge/Dot") then return nil end
    return text_of(path .. "/Badge/Dot/Num")
end
local button_of, dot_of = steps.button_of, steps.dot_of

-- Opens the centre on the activity titled so, as a page that leads to one opens it.
local function open_on(title_key, page, what, type)
    host.type("ZarnGUI::PageHepler").ToActivity(type)
    wait_until(pages.up(Centre), 5, "the activity centre")
    local button
    wait_until(function() button = button_of(title_key); return button ~= nil end, 5, what .. " listed")
    if not visible(Tab .. "SubPage/" .. page) then
        pages.tap(button, what .. "'s button")
    end
    wait_until(function() return visible(Tab .. "SubPage/" .. page) end, 5, what .. "'s tab")
    wait_until(pages.up(Tab .. "SubPage/" .. page), 5, what .. "'s tab come in")
    return button
end
-- The summary of what a claim paid, shown over the centre, closed.
local function close_summary(photo, what)
    wait_until(pages.up("PopPage_ChestBalance"), 10, what .. ": the reward's summary")
    chest_summary.close(photo)
end
local function close_centre()
    pages.tap(Centre .. "/Frame/Panel/Body/Close", "the centre's close")
    wait_until(function() return not visible(Centre) end, 5, "the centre to close")
end

local Fight = Tab .. "SubPage/Activity_DailyFight/Body/List/Viewport/Content/RewardTaskItem_"
local function row(index) return Fight .. index .. "/" end
local function fight_record() return host.type("Zarn::DailyFestivalFightRwdProfile") end

-- Moves the server's clock on to the next Monday, 09:00 of the player's zone, and signs in again:
-- the day's goals and the festival's week then hold for the whole walk.
function steps.pin_monday(login)
    local kMonday, kWeek = 1704067200, 7 * 86400
    local now = math.floor(TimeManager.InstAC():ServerTimestamp() + TimeManager.Zoom())
    local monday = kMonday + (math.floor((now - kMonday) / kWeek) + 1) * kWeek
    set_server_clock(monday + 9 * 3600 - now)
    restart()
    login.again()
end

-- The daily fight activity: its first goal, one battle, is done by flying; Go leaves the centre,
-- a won battle raises its progress and its dot; the claims pay, the dot goes out, and a new login
-- finds the goals claimed.
function steps.daily_fight(login, pilot)
    local button = open_on("ActTitle_DailyFight", "Activity_DailyFight", "the daily battles", 202)
    assert(text_of(row(0) .. "Count") == "0/1", "the first goal wants one battle")
    assert(text_of(row(0) .. "Tip") == say("ActTarget_Fight_C", 0, 1), "the goal says what it counts")
    assert(text_of(row(0) .. "Btn/Label") == say("OATaskGo"), "an unfinished goal offers Go")
    shot("daily_fight_new")
    pages.tap(row(0) .. "Btn", "the first goal's Go")
    wait_until(function() return not visible(Centre) end, 5, "Go to leave the centre")

    pilot.win(301, 0, "a battle for the daily goals", "daily_fight_battle")
    wait_until(function() return (visible("MapUIPage") or visible("MainPage")) and pages.settled() end, 30,
               "back from the battle")
    button = open_on("ActTitle_DailyFight", "Activity_DailyFight", "the daily battles", 202)
    wait_until(function() return text_of(row(0) .. "Count") == "1/1" end, 10, "the battle counted")
    assert(text_of(row(1) .. "Count") == "1/1", "and the win")
    wait_until(function() return dot_of(button) == "2" end, 5, "the dot counts the two goals to claim")
    assert(text_of(row(0) .. "Btn/Label") == say("Claim"), "a done goal offers Claim")
    shot("daily_fight_done")

    local gold = User.Inst():Gold()
    pages.tap(row(0) .. "Btn", "the first goal's claim")
    wait_until(function() return text_of(row(0) .. "Btn/Label") == say("Received") end, 10, "the goal claimed")
    wait_until(function() return User.Inst():Gold() > gold end, 10, "the goal's gold")
    close_summary("daily_fight_reward", "the first goal")
    wait_until(function() return dot_of(button) == "1" end, 5, "one goal left to claim")
    shot("daily_fight_one_left")
    pages.tap(row(1) .. "Btn", "the win's claim")
    wait_until(function() return text_of(row(1) .. "Btn/Label") == say("Received") end, 10, "the win claimed")
    close_summary(nil, "the win")
    wait_until(function() return dot_of(button) == nil end, 5, "the dot to go out")
    shot("daily_fight_claimed")
    close_centre()

    restart()
    login.again()
    open_on("ActTitle_DailyFight", "Activity_DailyFight", "the daily battles after a new login", 202)
    assert(text_of(row(0) .. "Btn/Label") == say("Received"), "the first goal is still claimed")
    assert(text_of(row(1) .. "Btn/Label") == say("Received"), "the win is still claimed")
    close_centre()
end

local Offers = Tab .. "SubPage/Activity_FestivalExchange/Body/List/Viewport/Content/FestivalExchangeItem_"
local Confirm = "ConfirmPage/Frame/Panel/Body/"

-- The festival exchange: the first offer, three times at most, taken for tokens until it is
-- sold out; what is held shows on its cost, and a sold-out offer takes no more.
function steps.festival_exchange(login)
    seed_res("_R-SkyToken", 45)
    restart()
    login.again()
    local button = open_on("ActTitle_SkyFestivalExchange", "Activity_FestivalExchange", "the festival exchange", 210)
    local offer = Offers .. "0/"
    assert(text_of(offer .. "Costs/FestivalExchangeCostItem_0/Amount") == "45/10", "the cost against what is held")
    assert(text_of(offer .. "Tip") == say("CanExchangeTip", 0, 3), "none of three taken")
    assert(dot_of(button) ~= nil, "offers to take wear the dot")
    shot("exchange_new")
    for taken = 1, 3 do
        pages.tap(offer .. "Btn", "the offer's exchange " .. taken)
        wait_until(pages.up("ConfirmPage"), 5, "the exchange's question")
        if taken == 1 then shot("exchange_confirm") end
        pages.tap(Confirm .. "Two/Right", "the exchange's confirm")
        close_summary(taken == 1 and "exchange_reward" or nil, "exchange " .. taken)
        wait_until(function() return text_of(offer .. "Tip") == say("CanExchangeTip", taken, 3) end, 10,
                   "exchange " .. taken)
    end
    wait_until(function() return text_of(offer .. "Btn/Label") == say("OAExchangeSoldOut") end, 5, "sold out")
    assert(text_of(offer .. "Costs/FestivalExchangeCostItem_0/Amount") == "15/10", "thirty tokens paid")
    shot("exchange_sold_out")
    pages.tap(offer .. "Btn", "the sold-out offer")
    wait(1)
    assert(not visible("ConfirmPage"), "a sold-out offer asks nothing")
    close_centre()
end

return steps
