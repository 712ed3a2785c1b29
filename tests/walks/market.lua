-- The store's daily market and gift bag: the free market entry is claimed once and its mark
-- clears; a paid entry bought twice costs its price and then twice it; short of gold, the
-- diamonds cover the rest; the pushed plane is refreshed for diamonds, bought and seen in the
-- hangar; the free festival gift is claimed once. Balances are checked after each step.

host.patch("Zarn::Level1", "HotfixCheck", function(self) end)

local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
local pages = dofile(here .. "lib/pages.lua")
local screen = dofile(here .. "lib/screen.lua")
local chest_summary = dofile(here .. "lib/chest_summary.lua")
local store_walk = dofile(here .. "lib/store_walk.lua")
local login, balances = store_walk.login, store_walk.balances
-- The pictures at both shapes, then back to the window the walk was started in, so that a
-- list scrolled there is still where the walk left it.
local started_in
local function both_shapes(name)
    if not started_in then
        local window = drawn("PopPage_Store/Backdrop")
        started_in = { width = math.floor(window.right - window.left + 0.5), height = math.floor(window.top - window.bottom + 0.5) }
    end
    store_walk.both_shapes(name, { width = started_in.width, height = started_in.height, shot = "_720p" })
    -- A scroll view laid out again springs back inside its bounds before it is read.
    wait(0.6)
end
local page_up = pages.up
local User = host.type("Zarn::UserProfile")

local Discount = "Store_Discount/Scroll View/Viewport/Content/"
local Market = Discount .. "MarketSection/Grid/"
local GiftBag = "Store_GiftBag/Scroll View/Viewport/Content/"
local Confirm = "PopPage_MarketConfirmPage/Frame/Panel/Body/"

-- Whether the target lies whole inside the tab's scroll view, below the top bar and above the tab
-- buttons.
local function in_view(target, view)
    -- Whole rectangles, not what the list's mask leaves of them: a tap goes to the centre of the whole.
    local item, box, tabs = screen.rect(target), screen.rect(view), screen.rect("PopPage_Store/ButtonGroup")
    local bar = screen.rect("PopPage_Store/Top")
    return item.bottom >= math.max(box.bottom, tabs.top) and item.top <= math.min(box.top, bar.bottom)
end

-- Drags the tab's list towards the target until it is in view and at rest: up when it lies below
-- the view, down when above, by as far as it still has to go (a long way in strokes of a fixed
-- length), so that the list does not run past it whatever the window's shape.
local function scroll_to(target, view)
    for _ = 1, 24 do
        if in_view(target, view) then
            -- The store's own opening scroll or a stroke's run-out may still carry the list.
            local before = screen.rect(target)
            wait(0.3)
            if in_view(target, view) and math.abs(screen.rect(target).top - before.top) < 1 then return end
        end
        local item, box = screen.rect(target), screen.rect(view)
        local bar, tabs = screen.rect("PopPage_Store/Top"), screen.rect("PopPage_Store/ButtonGroup")
        local top, bottom = math.min(box.top, bar.bottom), math.max(box.bottom, tabs.top)
        -- Units the list must move: down (positive) for a target above the view, up for one below.
        local needed = item.top > top and item.top - top + 16 or -(bottom - item.bottom + 16)
        local window, pixels = screen.rect("PopPage_Store/Backdrop"), drawn("PopPage_Store/Backdrop")
        local per_unit = (pixels.top - pixels.bottom) / window.height
        local stroke = math.max(24, math.min(240, math.abs(needed) * per_unit))
        local lane = drawn(view)
        local x, middle = (lane.left + lane.right) / 2, (lane.bottom + lane.top) / 2
        if needed > 0 then
            swipe({ x = x, y = middle + stroke / 2 }, { x = x, y = middle - stroke / 2 }, 0.6)
        else
            swipe({ x = x, y = middle - stroke / 2 }, { x = x, y = middle + stroke / 2 }, 0.6)
        end
        wait(0.8)
    end
    if not in_view(target, view) then shot("scroll_failed") end
    assert(in_view(target, view), "scrolled to " .. target)
end

local function number_in(target)
    return tonumber((text_of(target):gsub("[^%d]", "")))
end

-- A tip floats over the page for its few seconds; pictures wait until it has gone.
local function tip_gone()
    wait(3)
end

local function open_store()
    tap("MainPage/Top/Economy/EconomyItem_0/Gold")
    wait_until(page_up("Store_Discount"), 10, "the store's discount tab")
    wait(1)
end

-- Buys a market entry from its confirm page: the price shown on the page is the one paid.
local function confirm_purchase()
    wait_until(page_up("PopPage_MarketConfirmPage"), 5, "the market's confirm page")
    pages.tap(Confirm .. "Buy/Purchase")
end

launch_game()
login(true)
-- The pushed planes open at level 6; two of them are held back from a pilot's first eleven days,
-- and the pushed plane is refreshed only while another can be drawn, so the pilot is a fortnight old.
seed_res("exp", 30000)
set_server_clock(14 * 86400)
restart()
login(false)
assert(User.Inst():Level() >= 6, "the seeded experience lifts the pilot to the pushed planes' level")

-- ## The market
open_store()
scroll_to(Market .. "MarketItem_0", "Store_Discount/Scroll View")
both_shapes("market")
scroll_to(Market .. "MarketItem_0", "Store_Discount/Scroll View")

-- The first entry of every day's market is free: its dot shows until it is claimed.
assert(visible(Market .. "MarketItem_0/FreeMark"), "the free entry is marked")
tap(Market .. "MarketItem_0")
confirm_purchase()
wait_until(function() return visible(Market .. "MarketItem_0/Sold") and pages.settled() end, 10, "the free entry claimed")
assert(not visible(Market .. "MarketItem_0/FreeMark"), "the free entry's mark clears once it is claimed")
tip_gone()
shot("market_claimed")
tap(Market .. "MarketItem_0")
wait(0.5)
assert(not visible("PopPage_MarketConfirmPage"), "a claimed entry opens no confirm page")

-- The second entry is a weapon sold for gold; each purchase costs one more base price.
local cost = number_in(Market .. "MarketItem_1/Price/Value")
local gold, gems = balances()
if gold < 3 * cost then
    seed_wallet(3 * cost - gold + cost, 0)
end
seed_wallet(0, 400)
restart()
login(false)
open_store()
scroll_to(Market .. "MarketItem_1", "Store_Discount/Scroll View")
gold, gems = balances()
tap(Market .. "MarketItem_1")
wait_until(page_up("PopPage_MarketConfirmPage"), 5, "the weapon's confirm page")
both_shapes("market_confirm")
pages.tap(Confirm .. "Buy/Purchase")
wait_until(function() return balances() == gold - cost end, 10, "the first purchase paid at the base price")
-- The page stays open for the next purchase, at the price of the record looked up again.
wait_until(function() return number_in(Confirm .. "Buy/Purchase/Price/Value") == 2 * cost end, 10,
           "the next price doubles on the page")
assert(number_in(Market .. "MarketItem_1/Price/Value") == 2 * cost, "and on the market's entry")
tip_gone()
pages.tap(Confirm .. "Buy/Purchase")
wait_until(function() return balances() == gold - 3 * cost end, 10, "the second purchase paid at twice the price")

-- Short of gold: the third purchase takes what gold is left and diamonds for the rest.
local gold2, gems2 = balances()
assert(gold2 < 3 * cost, string.format("%d gold is short of %d", gold2, 3 * cost))
wait_until(function() return number_in(Confirm .. "Buy/Purchase/Price/Value") == 3 * cost end, 10, "the third price")
tip_gone()
pages.tap(Confirm .. "Buy/Purchase")
wait_until(page_up("PopPage_NeedMoreMoney"), 5, "the shortfall page")
shot("market_short_of_gold")
pages.tap("PopPage_NeedMoreMoney/Frame/Panel/Body/Use/UseDiamond")
wait_until(function() local g, d = balances(); return g == 0 and d < gems2 end, 10, "the shortfall covered with diamonds")
wait_until(function() return visible(Market .. "MarketItem_1/Sold") end, 10, "the weapon sold out")
tip_gone()
if visible("PopPage_MarketConfirmPage") then
    pages.tap(Confirm .. "Close")
    wait_until(function() return not visible("PopPage_MarketConfirmPage") end, 5, "the weapon's page to close")
end

-- A plane's blueprints and a piece of equipment have confirm pages of their own: what the
-- blueprints bring the plane towards, what the piece does and what recycling it returns.
for _, entry in ipairs({ { item = "MarketItem_2", page = "PopPage_MarketBluePrintConfirmPage", shot = "market_blueprint_confirm" },
                          { item = "MarketItem_3", page = "PopPage_MarketEquipConfirmPage", shot = "market_equipment_confirm" } }) do
    scroll_to(Market .. entry.item, "Store_Discount/Scroll View")
    tap(Market .. entry.item)
    wait_until(page_up(entry.page), 5, "the confirm page of " .. entry.item)
    both_shapes(entry.shot)
    local asked, listed = text_of(entry.page .. "/Frame/Panel/Body/Buy/Purchase/Price/Value"), text_of(Market .. entry.item .. "/Price/Value")
    assert(number_in(entry.page .. "/Frame/Panel/Body/Buy/Purchase/Price/Value") == number_in(Market .. entry.item .. "/Price/Value"),
           "the page asks the entry's price: " .. asked .. " for " .. listed)
    pages.tap(entry.page .. "/Frame/Panel/Body/Close")
    wait_until(function() return not visible(entry.page) end, 5, "the confirm page to close")
end

-- ## The gift bag
pages.tap("PopPage_Store/ButtonGroup/Tab2")
wait_until(page_up("Store_GiftBag"), 10, "the gift-bag tab")
wait(1)
both_shapes("gift_bag")

-- The free festival gift, once.
gold, gems = balances()
scroll_to(GiftBag .. "FestivalSection/FreeGift", "Store_GiftBag/Scroll View")
pages.tap(GiftBag .. "FestivalSection/FreeGift/Claim/ClaimButton")
wait_until(function() local g, d = balances(); return g > gold and d > gems end, 10, "the free festival gift")
-- A festival with three packages or more lists no free gift once it is claimed; with fewer the
-- gift stays, marked claimed.
wait_until(function()
    return not visible(GiftBag .. "FestivalSection/FreeGift/Claim/ClaimButton")
end, 10, "the claim button gone")
local g1, d1 = balances()
restart()
login(false)
assert(User.Inst():Gold() == g1 and User.Inst():Diamond() == d1, "the gift was kept across a restart")
open_store()
pages.tap("PopPage_Store/ButtonGroup/Tab2")
wait_until(page_up("Store_GiftBag"), 10, "the gift-bag tab")
wait(1)
assert(not visible(GiftBag .. "FestivalSection/FreeGift/Claim/ClaimButton"), "the free gift is claimed once")

-- The pushed plane: another for 20 diamonds, then bought. Its whole section is brought in, its
-- heading with it.
scroll_to(GiftBag .. "PushPlaneSection", "Store_GiftBag/Scroll View")
both_shapes("pushed_plane")
scroll_to(GiftBag .. "PushPlaneSection/List/PushPlaneItem_0/Buy", "Store_GiftBag/Scroll View")
local Push = host.type("Zarn::ProfileMgr")
gold, gems = balances()
pages.tap(GiftBag .. "PushPlaneSection/List/PushPlaneItem_0/Refresh/RefreshButton")
wait_until(page_up("PayConfirmPage"), 5, "the refresh's price")
pages.tap("PayConfirmPage/Frame/Panel/Body/One/Center/Pay")
wait_until(function() return select(2, balances()) == gems - 20 end, 10, "the refresh paid with 20 diamonds")
tip_gone()
shot("pushed_plane_refreshed")
-- The planes on offer today and not bought: the one drawn first and the one drawn for diamonds.
scroll_to(GiftBag .. "PushPlaneSection/PushedRow/Pushed", "Store_GiftBag/Scroll View")
pages.tap(GiftBag .. "PushPlaneSection/PushedRow/Pushed")
wait_until(page_up("PopPage_TodayPushedPlane"), 5, "the planes on offer")
wait_until(function() return visible("PopPage_TodayPushedPlane/Frame/Panel/Body/Scroll/Viewport/Content/PushPlaneItem_1") end,
           5, "both planes on offer listed")
both_shapes("planes_on_offer")
pages.tap("PopPage_TodayPushedPlane/Frame/Panel/Body/Close")
wait_until(function() return not visible("PopPage_TodayPushedPlane") end, 5, "the planes on offer to close")
seed_wallet(0, 4000)
restart()
login(false)
open_store()
pages.tap("PopPage_Store/ButtonGroup/Tab2")
wait_until(page_up("Store_GiftBag"), 10, "the gift-bag tab again")
scroll_to(GiftBag .. "PushPlaneSection/List/PushPlaneItem_0/Buy", "Store_GiftBag/Scroll View")
local bought = text_of(GiftBag .. "PushPlaneSection/List/PushPlaneItem_0/Name")
gold, gems = balances()
pages.tap(GiftBag .. "PushPlaneSection/List/PushPlaneItem_0/Buy")
wait_until(page_up("PopPage_StoreGiftInfo"), 5, "the plane's contents and price")
both_shapes("pushed_plane_buy")
pages.tap("PopPage_StoreGiftInfo/Frame/Panel/Body/Buy/Purchase")
wait_until(page_up("PopPage_ChestBalance"), 10, "the plane received")
local g2, d2 = balances()
assert(g2 < gold or d2 < gems, "the plane was paid for")
chest_summary.close("pushed_plane_bought")

-- The plane bought stands in the hangar: the main page turns to it through its classes and
-- carousels, and it is owned, with no price on it.
tap("PopPage_Store/Top/BackButton")
wait_until(page_up("MainPage"), 10, "the hangar after the store")
local function turn_to(name)
    for category = 0, 3 do
        local tab = "MainPage/Categories/PlaneCategoryItem_" .. category
        if not exists(tab) then return false end
        tap(tab)
        wait(0.8)
        local first = text_of("MainPage/PlanePanel/Name")
        for _ = 1, 16 do
            if text_of("MainPage/PlanePanel/Name") == name then return true end
            tap("MainPage/Btn_NextPlane")
            wait(0.8)
            if text_of("MainPage/PlanePanel/Name") == first then break end
        end
    end
    return false
end
assert(turn_to(bought), "the hangar shows the bought plane " .. bought)
assert(not visible("MainPage/State/Buy"), "the bought plane is owned: no price on it")
shot("pushed_plane_in_hangar")
open_store()
pages.tap("PopPage_Store/ButtonGroup/Tab2")
wait_until(page_up("Store_GiftBag"), 10, "the gift-bag tab after the hangar")

-- ## A blueprint-book gift, for diamonds, up to its limit
local Book = GiftBag .. "BlueprintBookGiftSection/Grid/ExchangeGiftContext_0"
scroll_to(Book, "Store_GiftBag/Scroll View")
both_shapes("blueprint_book_gifts")
scroll_to(Book .. "/Price", "Store_GiftBag/Scroll View")
gold, gems = balances()
pages.tap(Book)
wait_until(page_up("PopPage_ExchangeGiftConfirmPage"), 5, "the gift's confirmation")
both_shapes("exchange_gift_confirm")
pages.tap("PopPage_ExchangeGiftConfirmPage/Frame/Panel/Body/Buy/Purchase")
wait_until(page_up("PopPage_ChestBalance"), 10, "the gift received")
assert(select(2, balances()) < gems, "the gift was paid in diamonds")
chest_summary.close("blueprint_book_gift_bought")

-- ## The blueprint gift: an offer bought once, then shown as bought
local Offer = GiftBag .. "BlueprintGiftSection/Grid/BlueprintGiftItem_0"
scroll_to(Offer .. "/Amount", "Store_GiftBag/Scroll View")
gold, gems = balances()
pages.tap(Offer)
wait_until(page_up("PopPage_BlueprintGiftConfirmPage"), 5, "the offer's confirmation")
both_shapes("blueprint_gift_confirm")
pages.tap("PopPage_BlueprintGiftConfirmPage/Frame/Panel/Body/Buy/Purchase")
wait_until(page_up("PopPage_ChestBalance"), 10, "the blueprints received")
local gold3, gems3 = balances()
assert(gold3 < gold or gems3 < gems, "the offer was paid for")
chest_summary.close("blueprint_gift_bought")
scroll_to(Offer .. "/Amount", "Store_GiftBag/Scroll View")
shot("blueprint_gift_bought_item")
wait_until(function() return visible(Offer .. "/Tips") end, 10, "the offer shown as bought")
