-- The store's offers bought through the sandbox payment, which says that no money is taken: a
-- diamond pack with its first-purchase bonus, the first-purchase plane that the purchase brings,
-- and a monthly card, whose first day's diamonds are then claimed. Cancel buys nothing. The top
-- bar's balances are checked after each step.

host.patch("Zarn::Level1", "HotfixCheck", function(self) end)

local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
local pages = dofile(here .. "lib/pages.lua")
local chest_summary = dofile(here .. "lib/chest_summary.lua")
local store_walk = dofile(here .. "lib/store_walk.lua")
local login, balances = store_walk.login, store_walk.balances
local page_up = pages.up
local Text = host.type("Zarn::LanguageManager").GetValue
local texts = dofile(here .. "lib/texts.lua")
dofile(here .. "lib/page_check.lua").allow("TipsParent/TipsTemplate/Label", ".+", "a tip over the page it answers")
dofile(here .. "lib/page_check.lua").allow(".+", "TipsParent/TipsTemplate/Label", "a tip over the page it answers")

local Store = "PopPage_Store/"
local Discount = "Store_Discount/Scroll View/Viewport/Content/"
local Senior = "Store_Senior/Scroll View/Viewport/Content/"
local Pay = "PopPage_SandboxPay/Frame/Panel/Body/"

-- The top bar's figures, as the player reads them.
local function top_bar()
    return text_of(Store .. "Top/Economy/EconomyItem_0/Gold/Amount"), text_of(Store .. "Top/Economy/EconomyItem_1/Gems/Amount")
end

-- The part of the tab's view a player sees: inside the store's frame, between its top bar and its
-- tab buttons.
local function seen(view)
    local box = drawn(view)
    local bottom, top = box.bottom, box.top
    local framed, frame = pcall(drawn, "PopPage_Store/SubPage")
    if framed then bottom, top = math.max(bottom, frame.bottom), math.min(top, frame.top) end
    if visible("PopPage_Store/ButtonGroup") then bottom = math.max(bottom, drawn("PopPage_Store/ButtonGroup").top) end
    return bottom, top
end

local function in_view(target, view)
    local item = drawn(target)
    local bottom, top = seen(view)
    return item.top - item.bottom > 40 and item.bottom > bottom + 2 and item.top < top - 2
end

-- Drags the tab's list until the target stands whole in view, as a player scrolls to it.
local function scroll_to(target, view)
    for _ = 1, 20 do
        if in_view(target, view) then
            wait(1.2)
            if in_view(target, view) then return end
        end
        local item, top = drawn(target), select(2, seen(view))
        if item.top >= top - 2 then
            swipe({ x = 960, y = 560 }, { x = 960, y = 380 }, 0.8)
        else
            swipe({ x = 960, y = 380 }, { x = 960, y = 560 }, 0.8)
        end
        wait(0.8)
    end
    assert(in_view(target, view), "scrolled to " .. target)
end

local function tip_says(text)
    return function()
        return visible("TipsParent/TipsTemplate/Label") and text_of("TipsParent/TipsTemplate/Label") == text
    end
end

launch_game()
login(true)
local gold, gems = balances()

-- ## A diamond pack
tap("MainPage/Top/Economy/EconomyItem_1/Gems")
wait_until(function() return pages.settled() and visible(Discount .. "DiamondSection") end, 10, "the diamond packs")
local Pack = Discount .. "DiamondSection/Grid/DiamondItem_0"
scroll_to(Pack, "Store_Discount/Scroll View")
store_walk.both_shapes("diamond_packs", { width = 1920, height = 1080 })
scroll_to(Pack, "Store_Discount/Scroll View")
local price = texts.say("StorePrice", 6)
assert(text_of(Pack .. "/Buy") == texts.say("BuyForPrice", price), "the pack's button says Buy and its price: " .. text_of(Pack .. "/Buy"))
assert(visible(Pack .. "/Bonus/Text"), "a pack never bought shows its first-purchase bonus")

-- Cancel closes the payment and buys nothing.
tap(Pack .. "/Buy")
wait_until(page_up("PopPage_SandboxPay"), 5, "the sandbox payment")
store_walk.both_shapes("sandbox_pay", { width = 1920, height = 1080 })
assert(text_of(Pay .. "Price") == price, "the payment shows the pack's price")
assert(text_of(Pay .. "Note") == Text("PayConfirmNote"), "the payment asks to check the order")
tap(Pay .. "Actions/Cancel")
wait_until(function() return pages.settled() and not visible("PopPage_SandboxPay") end, 5, "the payment closed")
assert(select(2, balances()) == gems, "Cancel buys nothing")

-- Pay: the pack's 60 diamonds and the first purchase's 60 more, shown and on the top bar.
tap(Pack .. "/Buy")
wait_until(page_up("PopPage_SandboxPay"), 5, "the sandbox payment again")
tap(Pay .. "Actions/Pay")
wait_until(page_up("PopPage_ChestBalance"), 10, "the diamonds received")
chest_summary.close("diamond_pack_received")
local gold1, gems1 = balances()
assert(gems1 == gems + 120 and gold1 == gold, string.format("the pack brings 120 diamonds (%d from %d)", gems1, gems))
wait_until(function() return select(2, top_bar()) == host.type("Zarn::NumberText").Count(gems1) end, 5,
           "the top bar shows the diamonds")
assert(not visible(Pack .. "/Bonus/Text"), "the bonus is gone once the pack was bought")
shot("diamond_pack_bought")

-- ## The first-purchase plane that the purchase brings
tap(Store .. "Top/BackButton")
wait_until(function() return pages.settled() and not visible("PopPage_Store") end, 10, "the store closed")
host.type("ZarnGUI::PageMgr").ShowTipPage("PopPage_FristPurchasePage", host.new("ZarnGUI::PageParam"))
wait_until(page_up("PopPage_FristPurchasePage"), 5, "the first-purchase page")
assert(visible("PopPage_FristPurchasePage/Frame/Panel/Body/First/Receive"), "the purchase lets a plane be taken")
store_walk.both_shapes("first_purchase_ready", { width = 1920, height = 1080 })
tap("PopPage_FristPurchasePage/Frame/Panel/Body/First/Receive")
wait_until(function() return visible(Text("OK")) end, 5, "the confirmation")
tap(Text("OK"))
wait_until(function() return pages.settled() and not visible("PopPage_FristPurchasePage") end, 10, "the page closed")
wait(1)
host.type("ZarnGUI::PageMgr").ShowTipPage("PopPage_FristPurchasePage", host.new("ZarnGUI::PageParam"))
wait_until(page_up("PopPage_FristPurchasePage"), 5, "the first-purchase page again")
tap("PopPage_FristPurchasePage/Frame/Panel/Body/Second/Receive")
wait_until(tip_says(Text("1stPaymentRewardTaken")), 3, "the reward is taken once")
tap("PopPage_FristPurchasePage/Frame/Panel/Body/Close")
wait_until(function() return pages.settled() and not visible("PopPage_FristPurchasePage") end, 10, "the page closed")

-- ## A monthly card
tap("MainPage/Top/Economy/EconomyItem_1/Gems")
wait_until(function() return pages.settled() and visible(Discount .. "DiamondSection") end, 10, "the store again")
tap(Store .. "ButtonGroup/Tab3")
wait_until(page_up("Store_Senior"), 5, "the privilege tab")
wait(1)
local Card = Senior .. "MonthlyCards/Grid/MonthlyCardItem_1"
scroll_to(Card, "Store_Senior/Scroll View")
store_walk.both_shapes("monthly_cards_on_sale", { width = 1920, height = 1080 })
scroll_to(Card, "Store_Senior/Scroll View")
assert(visible(Card .. "/Buy"), "a card not held has its buy button")
tap(Card .. "/Buy")
wait_until(page_up("PopPage_SandboxPay"), 5, "the card's payment")
shot("monthly_card_pay")
tap(Pay .. "Actions/Pay")
wait_until(tip_says(texts.say("SandboxGranted", Text("IAP_201"))), 10, "the card is the player's")
wait_until(function() return visible(Card .. "/CanReceive") end, 5, "the card's first day can be claimed")
assert(not visible(Card .. "/Buy"), "a running card has no buy button")
wait_until(function() return not visible("PopPage_SandboxPay") and pages.settled() end, 5, "the payment closed")
shot("monthly_card_bought")
local _, gems2 = balances()
assert(gems2 == gems1, "the card itself brings no diamonds")
wait(3)
tap(Card)
wait_until(page_up("PopPage_ChestBalance"), 10, "the card's diamonds")
chest_summary.close("monthly_card_claimed")
local _, gems3 = balances()
assert(gems3 == gems2 + 300, string.format("the card gives 300 diamonds a day (%d from %d)", gems3, gems2))
wait_until(function() return select(2, top_bar()) == host.type("Zarn::NumberText").Count(gems3) end, 5,
           "the top bar shows the card's diamonds")

-- What was bought survives a restart.
restart()
login(false)
assert(select(2, balances()) == gems3, "the balances survive a restart")
