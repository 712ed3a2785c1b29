-- The store from the hangar: the gold "+" opens it at the gold packages, a gold package is bought
-- with diamonds, "Store" on the missing-resources page leads to the diamond packs, VIP is bought,
-- the monthly card of a new account is claimed once a day, and a store chest is bought and
-- opened. The balances are checked after each step and again after a restart.

host.patch("Zarn::Level1", "HotfixCheck", function(self) end)

local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
local guest_sign_in = dofile(here .. "lib/guest_login.lua")
local pages = dofile(here .. "lib/pages.lua")
local chest_summary = dofile(here .. "lib/chest_summary.lua")
local page_up = pages.up
local User = host.type("Zarn::UserProfile")

local Store = "PopPage_Store/"
local Discount = "Store_Discount/Scroll View/Viewport/Content/"
local Senior = "Store_Senior/Scroll View/Viewport/Content/"

local function login(first)
    if first then guest_sign_in() else guest_sign_in.again() end
    wait_until(page_up("MainPage"), 20, "the main page")
end

local function balances()
    return User.Inst():Gold(), User.Inst():Diamond()
end

local function both_shapes(name)
    window_size(1920, 1080)
    wait(0.2)
    shot(name .. "_16x9")
    window_size(1440, 1080)
    wait(0.2)
    shot(name .. "_4x3")
    window_size(1920, 1080)
    wait(0.2)
end

-- Whether the target lies whole inside the scroll view of the tab.
local function in_view(target, view)
    local item, box = drawn(target), drawn(view)
    return item.bottom >= box.bottom and item.top <= box.top
end

-- Drags the tab's list up until the target is in view, as a player scrolls down to it.
local function scroll_to(target, view)
    for _ = 1, 6 do
        if in_view(target, view) then return end
        swipe({ x = 960, y = 300 }, { x = 960, y = 700 }, 0.3)
        wait(0.8)
    end
    assert(in_view(target, view), "scrolled to " .. target)
end

launch_game()
login(true)

-- ## The store and its gold packages
-- A new pilot is below the store's level: the store shows only its lock.
seed_res("exp", 400)
restart()
login(false)
assert(User.Inst():Level() >= 2, "the seeded experience lifts the pilot to the store's level")

local gold, gems = balances()
tap("MainPage/Top/Economy/EconomyItem_0/Gold/More")
wait_until(page_up("Store_Discount"), 10, "the store's discount tab")
wait(1)
shot("discount_gold")
assert(in_view(Discount .. "GoldSection/Grid/GoldItem_0", "Store_Discount/Scroll View"),
       "the store opens with its gold packages in view")

-- A gold package for 50 diamonds: the page shows it big, and one tap buys it once.
tap(Discount .. "GoldSection/Grid/GoldItem_0")
wait_until(page_up("PopPage_BuyGoldPage"), 5, "the gold package page")
both_shapes("buy_gold")
tap("PopPage_BuyGoldPage/Buy")
wait_until(page_up("PopPage_ChestBalance"), 10, "the gold received")
local gold1, gems1 = balances()
assert(gold1 == gold + 6000 and gems1 == gems - 50,
       string.format("the pack adds 6000 gold for 50 diamonds (%d, %d from %d, %d)", gold1, gems1, gold, gems))
chest_summary.close("gold_received")

-- Short of diamonds: the 1000-diamond pack leads to the shortfall page, whose "Store" opens the
-- diamond packs.
scroll_to(Discount .. "GoldSection/Grid/GoldItem_3", "Store_Discount/Scroll View")
tap(Discount .. "GoldSection/Grid/GoldItem_3")
wait_until(page_up("PopPage_BuyGoldPage"), 5, "the big gold package page")
tap("PopPage_BuyGoldPage/Buy")
wait_until(page_up("PopPage_NeedMoreMoney"), 5, "the shortfall page")
shot("short_of_diamonds")
tap("PopPage_NeedMoreMoney/Frame/Panel/Body/Short/Store")
wait_until(function() return pages.settled() and visible(Discount .. "DiamondSection") end, 10, "the diamond packs")
wait(1)
both_shapes("diamond_section")
assert(select(2, balances()) == gems1, "nothing was paid for the package that could not be paid")
