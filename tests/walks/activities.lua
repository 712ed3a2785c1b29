-- The activity centre of a new pilot. Each part of the centre plays in a function of its own,
-- in the order of the calls at the end of the file.
local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
local login = dofile(here .. "lib/guest_login.lua")
local pages = dofile(here .. "lib/pages.lua")
local chest_summary = dofile(here .. "lib/chest_summary.lua")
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

-- The path of the list's button titled with that text key, or nil.
local function button_of(title_key)
    for index = 0, 30 do
        local path = Buttons .. "ActivityBtn_" .. index
        if not exists(path) then return nil end
        if text_of(path .. "/Title") == say(title_key) then return path end
    end
    return nil
end
-- A button's red dot: its count, or nil while it is out.
local function dot_of(path)
    if not visible(path .. "/Badge/Dot") then return nil end
    return text_of(path .. "/Badge/Dot/Num")
end

-- The centre from the hangar's entry: the running events down the left, each new one with its dot,
-- the festival's overview first; a look at an event puts its dot out.
local function centre_opens_from_the_hangar()
    pages.tap("BaseParent/MainPage/Btn_OA", "the hangar's events entry")
    wait_until(pages.up(Centre), 5, "the activity centre")
    assert(centre():ActiveIndex() == 1, "it opens on the events")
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

launch_game()
login()
centre_opens_from_the_hangar()
bulletin_chest_and_badge()
bulletin_list_shifts()
centre_opens_from_the_map()
-- On a Monday morning of the player's zone, so that the day's goals and the festival week hold.
tasks.pin_monday(login)
tasks.daily_fight(login, pilot)
tasks.festival_exchange(login)
