-- The activity centre's task and festival tabs, as tests/walks/activities.lua plays them: the daily
-- fight activity from Go through a won battle to its claim, still claimed after a new login, and
-- a festival offer exchanged to its limit. Each step takes the walk's login and pilot libraries.
local steps = {}

local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/lib/"
local pages = dofile(here .. "pages.lua")
local chest_summary = dofile(here .. "chest_summary.lua")
local shapes = dofile(here .. "shapes.lua")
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
    assert(text_of(row(0) .. "Go/Label") == say("OATaskGo") and not visible(row(0) .. "Btn"), "an unfinished goal offers Go")
    shot("daily_fight_new")
    pages.tap(row(0) .. "Go", "the first goal's Go")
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
    local cost = offer .. "Costs/FestivalExchangeCostItem_0/"
    assert(text_of(cost .. "Amount") == "×10", "what the offer costs")
    assert(text_of(cost .. "Name") == say("OAExchangeHeld", 45), "and what is held: " .. text_of(cost .. "Name"))
    assert(text_of(offer .. "Tip") == say("CanExchangeTip", 0, 3), "none of three taken")
    assert(dot_of(button) ~= nil, "offers to take wear the dot")
    -- One main action in the list: the first offer that can be taken; the next one that can is a
    -- plain button.
    assert(not visible(offer .. "Btn/More") and visible(Offers .. "1/Btn/More"), "one amber exchange")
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
    assert(text_of(cost .. "Name") == say("OAExchangeHeld", 15), "thirty tokens paid")
    shot("exchange_sold_out")
    pages.tap(offer .. "Btn", "the sold-out offer")
    wait(1)
    assert(not visible("ConfirmPage"), "a sold-out offer asks nothing")
    close_centre()
end

-- The tabs of the timed events and the standing ones that no other step plays, each pictured in
-- the window's three shapes, in English and then in Chinese.
local kPictured = {
    { "ActTitle_SkyFestivalLogin", "Activity_FestivalLogin", 201, "festival_login" },
    { "ActTitle_DailyPeriod", "Activity_DailyPeriod", 303, "meal_window" },
    { "ActTitle_DailyCharge", "Activity_DailyCharge", 205, "daily_charge" },
    { "ActTitle_SumCharge", "Activity_SumCharge", 206, "week_charge" },
    { "ActTitle_DailyConsume", "Activity_DailyConsume", 207, "daily_consume" },
    { "ActTitle_SumConsume", "Activity_SumConsume", 208, "week_consume" },
}
-- The double diamonds run three days of a fortnight: the clock moves on a day at a time, each
-- with a new login, until the centre lists them. The walk's clock stays there.
local kDoubleDiamond = { "ActTitle_DoubleDiamond", "Activity_CNNewYearDouble", 0, "double_diamond" }
local function picture(tabs)
    local Language = host.type("Zarn::LanguageManager")
    for _, language in ipairs({ { "English", "" }, { "ChineseSimplified", "zh_" } }) do
        Language.Inst():SetLanguage(language[1])
        component("PageCaches", "ZarnGUI::PageCaches"):Unload()
        for _, tab in ipairs(tabs) do
            open_on(tab[1], tab[2], tab[4], tab[3])
            wait(0.5)
            shapes.shots(language[2] .. tab[4])
            close_centre()
        end
    end
    Language.Inst():SetLanguage("English")
    component("PageCaches", "ZarnGUI::PageCaches"):Unload()
end
function steps.tab_pictures(login)
    -- A desktop has no share kit, so the share events, whose rewards no share here could earn,
    -- are not listed.
    host.type("ZarnGUI::PageHepler").ToActivity(0)
    wait_until(pages.up(Centre), 5, "the activity centre")
    wait_until(function() return button_of("ActTitle_DailyPeriod") ~= nil end, 5, "the centre's list")
    assert(button_of("ActTitle_DailyShare") == nil, "no daily share without a share kit")
    assert(button_of("ActTitle_SkyFestivalShare") == nil, "no festival share without a share kit")
    close_centre()
    -- The festival's own dates at the same hour as its weekly events' pictures: their week lies
    -- within the festival's fortnight.
    host.type("ZarnGUI::PageHepler").ToActivity(200)
    wait_until(pages.up(Centre), 5, "the activity centre")
    wait_until(function() return visible(Tab .. "SubPage/Activity_Overview") end, 5, "the festival's overview")
    wait_until(pages.up(Tab .. "SubPage/Activity_Overview"), 5, "the overview come in")
    shot("festival_overview_week")
    close_centre()
    picture(kPictured)
    for _ = 1, 14 do
        host.type("ZarnGUI::PageHepler").ToActivity(0)
        wait_until(pages.up(Centre), 5, "the activity centre")
        wait(1)
        local listed = button_of("ActTitle_DoubleDiamond") ~= nil
        close_centre()
        if listed then break end
        set_server_clock(86400)
        restart()
        login.again()
    end
    picture({ kDoubleDiamond })
end

local Recommend = Tab .. "SubPage/Activity_QWRecommendWV6/"
local function task_row(index) return Recommend .. "Tasks/Scroll View/Viewport/Content/InviteTaskItem_" .. index .. "/" end
local function recommend_record() return host.type("Zarn::QWRecommendWV6Profile").Own() end

-- The cross-promotion: the other game's first goal reached there is claimed here once; three
-- friends recommended make two of this game's three goals claimable, and the third leads to the
-- page that shares the recommendation code. The store's discount tab leads to the other game's
-- page, which a desktop cannot open: it says so.
function steps.cross_promotion(login)
    seed_recommend(3, "t1", 1)
    restart()
    login.again()
    local entry
    -- The store's discount tab leads to the other game while its first reward is not received.
    entry = "Store_Discount/Scroll View/Viewport/Content/DiamondSection/Head/QWRecommend"
    pages.tap("MainPage/Top/Economy/EconomyItem_0/Gold", "the store's gold")
    wait_until(pages.up("Store_Discount"), 10, "the store's discount tab")
    wait_until(function() return visible(entry) end, 10, "the cross-promotion's entry in the store")
    component("Store_Discount", "ZarnGUI::Store_Discount"):ScrollInternal(1)
    wait(1)
    shot("recommend_store_entry")
    pages.tap(entry, "the cross-promotion's entry")
    wait_until(pages.up("PopPage_QWRecommend"), 10, "the recommended game")
    shapes.shots("recommend_store")
    pages.tap("PopPage_QWRecommend/Frame/Panel/Body/Actions/Go", "the way to the store page")
    wait_until(function() return exists(say("RecommendOpenUnavailable")) end, 5, "the desktop's notice")
    pages.tap("PopPage_QWRecommend/Frame/Panel/Body/Close", "the recommended game's close")
    wait_until(function() return not visible("PopPage_QWRecommend") end, 5, "the recommended game closed")
    tap("PopPage_Store/Top/BackButton")
    wait_until(function() return visible("MainPage") and pages.settled() end, 10, "back in the hangar")
    local button = open_on("ActTitle_ZarnGameRecommend", "Activity_QWRecommendWV6", "the cross-promotion", 302)
    wait_until(function() return text_of(task_row(0) .. "Goal/Progress") == "1/1" end, 5, "the first goal reached")
    assert(text_of(task_row(0) .. "Btn/Label") == say("DailyTaskClaim"), "a reached goal offers its claim")
    assert(text_of(task_row(1) .. "Btn/Label") == say("Unfinished"), "the second goal is not reached")
    assert(text_of(Recommend .. "Head/Intro/Code"):find(host.type("Zarn::QWRecommendWV6Profile").GetInviteCode(), 1, true),
           "the tab shows the recommendation code")
    assert(dot_of(button) == "3", "the dot counts the three goals to claim")
    shapes.shots("recommend_other_game")

    local diamonds = User.Inst():Diamond()
    pages.tap(task_row(0) .. "Btn", "the first goal's claim")
    close_summary("recommend_reward", "the first goal")
    wait_until(function() return text_of(task_row(0) .. "Btn/Label") == say("Received") end, 10, "the goal claimed")
    assert(User.Inst():Diamond() == diamonds + 100, "the goal paid its diamonds")
    assert(recommend_record():HasReceiveFirstRwd(), "the first reward is received")
    -- Claimed once: the server refuses it again.
    local refused = pcall(server_call, "ZarnGameRecommendLogic:RecevieOtherGameTaskReward", "t1", "WV6")
    assert(not refused, "a claimed goal is not paid twice")

    pages.tap(Recommend .. "Tabs/Tab1", "this game's goals")
    wait_until(function() return text_of(task_row(2) .. "Goal/Progress") == "3/5" end, 5, "three friends counted")
    assert(text_of(task_row(1) .. "Btn/Label") == say("DailyTaskClaim"), "three friends reach the second goal")
    assert(text_of(task_row(2) .. "Btn/Label") == say("Unfinished"), "but not the third")
    wait_until(function() return dot_of(button) == "2" end, 5, "two goals left to claim")
    shapes.shots("recommend_friends")
    swipe(task_row(1) .. "Goal", task_row(0) .. "Goal", 0.3)
    wait(0.8)
    pages.tap(task_row(2) .. "Btn", "the unfinished goal")
    wait_until(pages.up("PopPage_InvitePilot"), 10, "the page that shares the code")
    local sharing = component("PopPage_InvitePilot", "ZarnGUI::PopPage_InvitePilot")
    assert(sharing:InviteCode():find(host.type("Zarn::QWRecommendWV6Profile").GetInviteCode(), 1, true), "it shares the recommendation code")
    assert(sharing:InviteUrl():find("shareType=QWRecommendWV6", 1, true), "and its link")
    shapes.shots("recommend_share")
    pages.tap("PopPage_InvitePilot/Frame/Panel/Body/Close", "the sharing page's close")
    wait_until(function() return not visible("PopPage_InvitePilot") end, 5, "the sharing page closed")
    close_centre()

    -- Its first reward received, the store no longer offers the other game.
    pages.tap("MainPage/Top/Economy/EconomyItem_0/Gold", "the store's gold")
    wait_until(pages.up("Store_Discount"), 10, "the store's discount tab")
    assert(not visible(entry), "no cross-promotion in the store once its first reward is received")
    tap("PopPage_Store/Top/BackButton")
    wait_until(function() return visible("MainPage") and pages.settled() end, 10, "back in the hangar")

    -- The same pages in Chinese, and back to English after.
    local Language = host.type("Zarn::LanguageManager")
    local function in_language(name)
        Language.Inst():SetLanguage(name)
        component("PageCaches", "ZarnGUI::PageCaches"):Unload()
    end
    in_language("ChineseSimplified")
    open_on("ActTitle_ZarnGameRecommend", "Activity_QWRecommendWV6", "the cross-promotion in Chinese", 302)
    shapes.shots("zh_recommend_other_game")
    pages.tap(Recommend .. "Tabs/Tab1", "this game's goals in Chinese")
    wait_until(function() return text_of(task_row(2) .. "Goal/Progress") == "3/5" end, 5, "the goals in Chinese")
    shapes.shots("zh_recommend_friends")
    close_centre()
    host.type("ZarnGUI::PageMgr").ShowPopPage("PopPage_QWRecommend", nil)
    wait_until(pages.up("PopPage_QWRecommend"), 10, "the recommended game in Chinese")
    shapes.shots("zh_recommend_store")
    pages.tap("PopPage_QWRecommend/Frame/Panel/Body/Close", "the recommended game's close")
    wait_until(function() return not visible("PopPage_QWRecommend") end, 5, "the recommended game closed")
    in_language("English")
end

return steps
