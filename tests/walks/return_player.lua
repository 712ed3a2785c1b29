-- A pilot who comes back after eight days away: the server opens the return-player event at his
-- login, the hangar welcomes him with its pop-up, and its button leads into the event. Day 1's
-- login reward is claimed; the diamond store is drawn again for free, then for 10 diamonds; a
-- row of the store is bought. The clock is pinned to the morning, so no midnight falls inside.
local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
local login = dofile(here .. "lib/guest_login.lua")
local pages = dofile(here .. "lib/pages.lua")
local chest_summary = dofile(here .. "lib/chest_summary.lua")
local User = host.type("Zarn::UserProfile")
local Event = host.type("Zarn::ReturnProfile")
local Clock = host.type("Zarn::TimeManager")
local Texts = host.type("Zarn::LanguageManager")
local function say(key) return Texts.GetValue(key) end

local Welcome = "PopPage_ReunionAirBattle"
local Page = "PopPage_ReturnActivity"
local Body = Page .. "/Frame/Panel/Body/"
local function tab(index) return Body .. "Tabs/ReturnTabBtn_" .. index end
local Login = "ReturnActivity_Login"
local Store = "ReturnActivity_Store"
local function store() return component(Store, "ZarnGUI::ReturnActivity_Store") end

-- The page in the window's three shapes, back at 16:9 after.
local shots = dofile(here .. "lib/shapes.lua").shots

launch_game()
login()
wait_until(function() return visible("MainPage") end, 40, "the hangar")
assert(not Event.Own():IsActive(), "a new pilot has no return event")

-- Eight days away, back at ten in the morning of his own day; a purse for the store meanwhile.
local now = math.floor(Clock.Inst():ServerTimestamp() + Clock.Zoom())
local morning = now - now % 86400 + 8 * 86400 + 10 * 3600
set_server_clock(morning - now)
seed_wallet(60000, 300)
restart()
login.keep_start_up = true
login.again()

-- The start-up pages of the new day come one after another, the day's sign-in and the activity
-- centre first; the welcome is among them, after the others.
local start_up = { "PopPage_NewerSign", "PopPage_SignIn", "PopPage_OA", "PopPage_FristPurchasePage",
                   "PopPage_EquipGift", "TipPage_EmpireOpen", "PopPage_PilotAcademy" }
local close_of = { PopPage_PilotAcademy = "PopPage_PilotAcademy/TitleInfoBg/CloseBtn" }
wait_until(function()
    for _, name in ipairs(start_up) do
        local close = close_of[name] or (name .. "/Frame/Panel/Body/Close")
        if pages.ready(name) and pages.takes_taps(close) then tap(close) end
    end
    return pages.ready(Welcome)
end, 40, "the welcome of the return event")
assert(Event.Own():IsActive() and Event.Own():GetPassDays() == 0, "the event runs from today")
assert(Event.Own():LoginNum() == 1, "today is the event's first login day")
wait(0.6)
shots("welcome")

-- Its button opens the event on the login tab, with day 1 to claim.
pages.tap(Welcome .. "/Frame/Panel/Body/Go")
wait_until(pages.up(Page), 10, "the return event")
wait_until(pages.up(Login), 10, "the login tab")
assert(text_of(tab(0) .. "/Badge/Dot/Num") == "1", "the login tab counts one reward to claim")
shots("login")

local gold = User.Inst():Gold()
pages.tap(Login .. "/Days/ReturnLoginItem_0")
wait_until(pages.up("PopPage_ChestBalance"), 10, "day 1's reward")
chest_summary.close("day1_reward")
wait_until(function() return Event.Own():GetSumLoginReceiveState(1) == 2 end, 5, "day 1 marked claimed")
assert(User.Inst():Gold() == gold + 5000, "day 1 paid its gold")
assert(visible(Login .. "/Days/ReturnLoginItem_0/Claimed"), "day 1's tile says it is claimed")
assert(not visible(tab(0) .. "/Badge"), "the login tab has nothing more to claim today")
-- Day 2 waits for tomorrow's login: a tap shows what it holds.
pages.tap(Login .. "/Days/ReturnLoginItem_1")
wait_until(pages.up("GeneralBubble"), 5, "day 2's reward bubble")
shot("day2_bubble")
swipe({ x = 40, y = 40 }, { x = 40, y = 40 }, 0)
wait_until(function() return not visible("GeneralBubble") end, 5, "the bubble closed")

-- The other tabs, as a player looks through them: the tasks of the day, the investment with its
-- three payouts, the gifts, and the recharge stages.
for index, name in ipairs({ "tasks", "investment", "gifts", "recharge" }) do
    pages.tap(tab(index))
    local shown = ({ "ReturnActivity_Task", "ReturnActivity_GoodFortune", "ReturnActivity_Offer",
                     "ReturnActivity_SumRecharge" })[index]
    wait_until(pages.up(shown), 10, "the " .. name .. " tab")
    wait(0.5)
    shots(name)
end

-- The investment, bought through the store (no money changes hands here), pays its first
-- payout at once. Its rules name the days of this player's event.
local Fortune = "ReturnActivity_GoodFortune"
pages.tap(tab(2))
wait_until(pages.up(Fortune), 10, "the investment tab")
pages.tap(Fortune .. "/Info", "the investment's rules")
wait_until(pages.up("PopPage_Info"), 10, "the investment's rules")
local rules = {}
for _, shown in ipairs(texts()) do
    if shown.path:find("PopPage_Info/", 1, true) and shown.text ~= "" then rules[#rules + 1] = shown.text end
end
assert(#rules >= 4, "the rules' title and their three lines: " .. table.concat(rules, " | "))
shot("investment_rules")
pages.tap("PopPage_Info/Frame/Panel/Body/Close", "the rules closed")
wait_until(function() return not visible("PopPage_Info") end, 5, "the rules closed")
pages.tap(Fortune .. "/Btn")
wait_until(pages.up("PopPage_SandboxPay"), 10, "the investment's payment")
shot("investment_payment")
tap("PopPage_SandboxPay/Frame/Panel/Body/Actions/Pay")
wait_until(function() return Event.Own():IsGoodFortuneOpen() end, 15, "the investment bought")
wait_until(function() return not visible("PopPage_SandboxPay") and pages.settled() end, 10, "the payment closed")
wait_until(function() return text_of(Fortune .. "/Btn") == say("Claim") end, 5, "the first payout to claim")
pages.tap(Fortune .. "/Btn")
wait_until(pages.up("PopPage_ChestBalance"), 10, "the first payout")
chest_summary.close("payout")
wait_until(function() return Event.Own():GoodFortuneRcvTimes() == 1 end, 5, "the first payout counted")
assert(not Event.Own():CanReceivegoodFortune(), "the next payout waits for tomorrow")
shots("investment_paid")

-- The exchange store: the first refresh is free and asked with a plain question.
pages.tap(tab(5))
wait_until(pages.up(Store), 10, "the store tab")
assert(store():CostNum() == 0 and store():RefreshText() == say("FreeRefresh"), "the first refresh is free")
shots("store")
local function offer()
    local ids = {}
    for _, id in ipairs(Event.Own():GetDiamondStoreGoods()) do ids[#ids + 1] = tostring(id) end
    return table.concat(ids, ",")
end
local first_offer = offer()
local before_free = User.Inst():Diamond()
pages.tap(Store .. "/Refresh/Btn")
wait_until(pages.up("ConfirmPage"), 5, "the free refresh's question")
shot("refresh_free_question")
pages.tap("ConfirmPage/Frame/Panel/Body/Two/Right")
wait_until(function() return Event.Own():RefreshCnt() == 1 end, 10, "the free refresh")
wait_until(function() return visible("TipsParent/TipsTemplate") end, 5, "the refresh's tip")
assert(offer() ~= first_offer, "the free refresh drew other rows")
assert(User.Inst():Diamond() == before_free, "the free refresh took no diamonds")

-- The next costs 10 diamonds, as the page says before it asks with the price; the one after, 20.
wait_until(function() return store():CostNum() == 10 end, 5, "the paid refresh's price")
shot("store_after_free")
local diamonds = User.Inst():Diamond()
pages.tap(Store .. "/Refresh/Btn")
wait_until(pages.up("PayConfirmPage"), 5, "the paid refresh's question")
shot("refresh_paid_question")
-- The free refresh's tip still rising under the question stands clear of every frame's border:
-- the question's and the reunion page's beneath it.
local screen = dofile(here .. "lib/screen.lua")
assert(visible("TipsParent/TipsTemplate"), "the free refresh's tip still shows")
local tip = screen.rect("TipsParent/TipsTemplate")
for _, frame in ipairs({ Page .. "/Frame/Panel", "PayConfirmPage/Frame/Panel" }) do
    local edge = screen.rect(frame).bottom
    assert(tip.bottom >= edge or tip.top <= edge,
           string.format("the tip (%.0f to %.0f) runs across the border of %s at %.0f", tip.bottom, tip.top, frame, edge))
end
pages.tap("PayConfirmPage/Frame/Panel/Body/Two/Right/Pay")
wait_until(function() return Event.Own():RefreshCnt() == 2 end, 10, "the paid refresh")
assert(User.Inst():Diamond() == diamonds - 10, "the refresh took 10 diamonds")
wait_until(function() return store():CostNum() == 20 end, 5, "the next refresh's price")
shots("store_refreshed")

-- A row of the store bought: its limit goes down by one.
local row = Store .. "/Rows/ReturnStoreItem_0"
-- The first row shown is the first of the diamond store's offer.
local id = Event.Own():GetDiamondStoreGoods()[1]
assert(Event.Own():GetStoreGoodBuyTime(1, id) == 0, "the row was not bought yet")
pages.tap(row .. "/Buy")
wait_until(pages.up("PayConfirmPage"), 5, "the purchase's question")
pages.tap("PayConfirmPage/Frame/Panel/Body/Two/Right/Pay")
wait_until(pages.up("PopPage_ChestBalance"), 10, "the bought row's goods")
chest_summary.close("bought")
wait_until(function() return Event.Own():GetStoreGoodBuyTime(1, id) == 1 end, 5, "the row counted bought")
shots("store_bought")

pages.tap(Body .. "Close")
wait_until(function() return not visible(Page) end, 5, "the event closed")
assert(visible("MainPage/ReturnActivity") or exists("ReturnActivity/Bg"), "the hangar keeps the event's entry")
