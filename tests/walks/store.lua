-- The store from the hangar: the first-purchase reward and the two equipment offers show by
-- themselves on arrival, the gold "+" opens the store at the gold packages, a gold package is
-- bought with diamonds, "Store" on the missing-resources page leads to the diamond packs, VIP is
-- bought, the monthly card of a new account is claimed once a day, the gift bag lists its offers
-- and a store chest is bought from it and opened. The balances are checked after each step and
-- again after a restart.

host.patch("Zarn::Level1", "HotfixCheck", function(self) end)

local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
local pages = dofile(here .. "lib/pages.lua")
local texts = dofile(here .. "lib/texts.lua")
local chest_summary = dofile(here .. "lib/chest_summary.lua")
local store_walk = dofile(here .. "lib/store_walk.lua")
local login, balances = store_walk.login, store_walk.balances
local function both_shapes(name)
    store_walk.both_shapes(name, { width = 1920, height = 1080 })
end
local page_up = pages.up
local User = host.type("Zarn::UserProfile")
local Text = host.type("Zarn::LanguageManager").GetValue
-- A tip floats over the page whose tap it answers, and fades.
dofile(here .. "lib/page_check.lua").allow("TipsParent/TipsTemplate/Label", ".+", "a tip over the page it answers")
dofile(here .. "lib/page_check.lua").allow(".+", "TipsParent/TipsTemplate/Label", "a tip over the page it answers")

local Store = "PopPage_Store/"
local Discount = "Store_Discount/Scroll View/Viewport/Content/"
local Senior = "Store_Senior/Scroll View/Viewport/Content/"

-- Whether the target stands in the part of the tab a player sees.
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

local function in_view(target, view, whole)
    local item = drawn(target)
    local bottom, top = seen(view)
    -- What `drawn` gives is clipped by the masks, and a tap aims at the whole target's middle: a
    -- target to tap must stand clear of both edges, one to look at needs its middle in view.
    if whole then return item.top - item.bottom > 40 and item.bottom > bottom + 2 and item.top < top - 2 end
    local middle = (item.bottom + item.top) / 2
    return item.top - item.bottom > 100 and middle > bottom + 60 and middle < top - 60
end

-- Drags the tab's list until the target is in view, as a player scrolls to it.
local function scroll_to(target, view)
    for _ = 1, 20 do
        -- A fling runs on after the finger has left: the target must stay in view once it stops.
        if in_view(target, view, true) then
            wait(1.2)
            if in_view(target, view, true) then return end
        end
        local item, top = drawn(target), select(2, seen(view))
        -- Slow, short drags, so that the list does not fly past the target.
        if item.top >= top - 2 then
            swipe({ x = 960, y = 560 }, { x = 960, y = 380 }, 0.8)
        else
            swipe({ x = 960, y = 380 }, { x = 960, y = 560 }, 0.8)
        end
        wait(0.8)
    end
    assert(in_view(target, view, true), "scrolled to " .. target)
end

launch_game()
-- ## What the hangar shows by itself on arrival
-- A new pilot's first day: the new pilot's days, the first-purchase reward, then the newbie
-- equipment offer, then the equipment offers of the pilot's pass, one after the other as each is
-- closed.
store_walk.keep_start_up(true)
login(true)
local EquipGift = "PopPage_EquipGift/Frame/Panel/Body/"
wait_until(page_up("PopPage_NewerSign"), 10, "the new pilot's days on arrival")
tap("PopPage_NewerSign/Frame/Panel/Body/Close")
wait_until(page_up("PopPage_FristPurchasePage"), 10, "the first-purchase reward on arrival")
shot("start_up_first_purchase")
tap("PopPage_FristPurchasePage/Frame/Panel/Body/Close")
wait_until(page_up("PopPage_EquipGift"), 10, "the newbie equipment offer")
both_shapes("equip_offer_newbie")
assert(visible(EquipGift .. "Rewards/PopEquipGiftItem_1") and not visible(EquipGift .. "Rewards/PopEquipGiftItem_2"),
       "the newbie offer shows both rewards of its package")
assert(text_of(EquipGift .. "Time"):find(Text("ExpireIn"), 1, true), "the offer counts down its day")
tap(EquipGift .. "Rewards/PopEquipGiftItem_0")
wait_until(page_up("GeneralBubble"), 5, "what the piece does")
wait(0.5)
shot("equip_offer_bubble")
tap(EquipGift .. "Rewards/PopEquipGiftItem_0")
wait_until(function() return not visible("GeneralBubble") end, 5, "the bubble closed")
tap(EquipGift .. "Close")
wait_until(page_up("PopPage_EquipGift"), 10, "the equipment offers of the pass")
wait_until(function() return visible(EquipGift .. "Rewards/PopEquipGiftItem_2") end, 5, "three rewards")
both_shapes("equip_offer_pass")
tap(EquipGift .. "Close")
wait_until(function() return pages.settled() and not visible("PopPage_EquipGift") end, 10, "the offers closed")
wait(1)
assert(not visible("PopPage_EquipGift") and not visible("PopPage_FristPurchasePage"), "each start-up page shows once")
-- The Versus button carries the fight mark, dark until a level opens a battle mode.
local fight_mark = component("MainPage/State/Owned/Versus", "ZarnGUI::Mark_MainFight")
assert(fight_mark ~= nil and not fight_mark:IsActive(), "the fight mark waits dark on the Versus button")

-- The hangar's gold offer takes a first-level pilot into the store itself, not to a lock.
tap("MainPage/Top/Economy/EconomyItem_0/Gold")
wait_until(page_up("Store_Discount"), 10, "the store's discount tab from the hangar's gold offer")
assert(not visible("PopPage_Store/LockPage") and not exists("LockPage/Card/Title"), "the store is open at level 1")
shot("store_from_gold_offer")
tap("PopPage_Store/Top/BackButton")
wait_until(function() return pages.settled() and not visible("PopPage_Store") end, 10, "the store closed")

-- ## The store and its gold packages
-- The store is open from the first level; the seeded experience lifts the pilot past his first levels.
seed_res("exp", 400)
restart()
login(false)
assert(User.Inst():Level() >= 2, "the seeded experience lifts the pilot past his first level")
wait(2)
assert(not visible("PopPage_EquipGift") and not visible("PopPage_FristPurchasePage"),
       "the start-up pages do not come back the same day")
-- The new pilot's days come back at each start of the game until today's reward is claimed.
wait_until(page_up("PopPage_NewerSign"), 10, "the new pilot's days at the next start")
tap("PopPage_NewerSign/Frame/Panel/Body/Close")
wait_until(function() return pages.settled() and not visible("PopPage_NewerSign") end, 10, "the new pilot's days closed")
store_walk.keep_start_up(false)

local gold, gems = balances()
tap("MainPage/Top/Economy/EconomyItem_0/Gold")
wait_until(page_up("Store_Discount"), 10, "the store's discount tab")
wait(1)
shot("discount_gold")
local overrun = dofile(here .. "lib/screen.lua").overrun("PopPage_Store/Top/Economy")
assert(#overrun == 0, "the currency bar overruns: " .. table.concat(overrun, ", "))
assert(in_view(Discount .. "GoldSection/Grid/GoldItem_0", "Store_Discount/Scroll View"),
       "the store opens with its gold packages in view")

-- A gold package for 50 diamonds: the page shows it big, and one tap buys it once.
tap(Discount .. "GoldSection/Grid/GoldItem_0")
wait_until(page_up("PopPage_BuyGoldPage"), 5, "the gold package page")
both_shapes("buy_gold")
tap("PopPage_BuyGoldPage/Frame/Panel/Body/Actions/Buy")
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
tap("PopPage_BuyGoldPage/Frame/Panel/Body/Actions/Buy")
wait_until(page_up("PopPage_NeedMoreMoney"), 5, "the shortfall page")
shot("short_of_diamonds")
tap("PopPage_NeedMoreMoney/Frame/Panel/Body/Short/Store")
wait_until(function() return pages.settled() and visible(Discount .. "DiamondSection") end, 10, "the diamond packs")
wait(1)
both_shapes("diamond_section")
assert(select(2, balances()) == gems1, "nothing was paid for the package that could not be paid")

-- ## Free diamonds
-- This build has no video or offer-wall source: the diamond packs come without the free-diamond
-- entry, and the free-diamond page, as the entry opens it when a source has something, shows both
-- choices off and says so when tapped. It is not pictured: on a desktop no player reaches it.
local function tip_reads(text)
    return function() return visible("TipsParent/TipsTemplate/Label") and text_of("TipsParent/TipsTemplate/Label") == text end
end
assert(not visible(Discount .. "DiamondSection/Head/FreeDiamond"), "no free-diamond entry without an advert")
host.type("ZarnGUI::PageMgr").ShowPopPage("PopPage_FreeDiamondPage", host.new("ZarnGUI::PageParam"))
wait_until(page_up("PopPage_FreeDiamondPage"), 5, "the free-diamond page")
local Free = "PopPage_FreeDiamondPage/Frame/Panel/Body/"
assert(visible(Free .. "Video/State/Off") and visible(Free .. "Offers/State/Off"), "both sources are off")
tap(Free .. "Video")
wait_until(tip_reads(Text("NoVideoMsg")), 3, "no video")
tap(Free .. "Offers")
wait_until(tip_reads(Text("NoOfferMsg")), 3, "no offers")
wait(3)
tap(Free .. "Close")
wait_until(function() return pages.settled() and not visible("PopPage_FreeDiamondPage") end, 5, "the page closed")

-- ## Monthly card and VIP
-- A new account's monthly card is claimable: its diamonds of the day, then "already claimed".
local function open_privilege()
    tap(Store .. "ButtonGroup/Tab3")
    wait_until(page_up("Store_Senior"), 5, "the privilege tab")
    wait(1)
end
local Card = Senior .. "MonthlyCards/Grid/MonthlyCardItem_0"
local function tip_says(text)
    return function()
        return visible("TipsParent/TipsTemplate/Label") and text_of("TipsParent/TipsTemplate/Label") == text
    end
end

open_privilege()
-- The tab opens at its claimable monthly card, at the top, whatever section the store was opened at before.
assert(component("Store_Senior/Scroll View", "engine::ScrollRect"):GetNormalizedPosition().y > 0.95,
       "the privilege tab opens at its top")
both_shapes("privilege")
-- No text of the tab's cards is cut, in any language: the supply boxes' prices and base lines, and
-- the blueprint box's contents below them.
local function none_cut(where)
    local cut = {}
    for _, line in ipairs(texts.check(texts.current(), where).overflow) do
        if line:find("Store_Senior/", 1, true) then cut[#cut + 1] = line end
    end
    assert(#cut == 0, table.concat(cut, "\n"))
end
for _, width in ipairs({ 1440, 1920 }) do
    window_size(width, 1080)
    wait(0.2)
    none_cut("the privilege tab at " .. width .. " × 1080")
end
scroll_to(Senior .. "VipOffers/Title", "Store_Senior/Scroll View")
both_shapes("privilege_blueprints")
window_size(1440, 1080)
wait(0.2)
none_cut("the blueprint box at 4:3")
window_size(1920, 1080)
wait(0.2)
open_privilege()
assert(visible(Card .. "/CanReceive"), "the seeded monthly card can be claimed")
local gold2, gems2 = balances()
scroll_to(Card, "Store_Senior/Scroll View")
tap(Card)
wait_until(page_up("PopPage_ChestBalance"), 10, "the card's diamonds")
chest_summary.close("monthly_claimed")
assert(select(2, balances()) == gems2 + 100, "the card gives 100 diamonds a day")
assert(visible(Card .. "/Received"), "the card shows it was claimed today")
scroll_to(Card, "Store_Senior/Scroll View")
tap(Card)
wait_until(tip_says(Text("MonthlyReceived")), 3, "the already-claimed tip")
shot("monthly_second_tap")
assert(select(2, balances()) == gems2 + 100, "a second tap the same day gives nothing")

-- VIP for 60 diamonds: the purchase page, then the time left on it.
scroll_to(Senior .. "VipOffers/Grid/StoreVipItem_0", "Store_Senior/Scroll View")
tap(Senior .. "VipOffers/Grid/StoreVipItem_0")
wait_until(page_up("PopPage_BuyVip"), 5, "the VIP page")
both_shapes("buy_vip")
tap("PopPage_BuyVip/Frame/Panel/Body/Actions/Buy")
wait_until(tip_says(texts.say("VIPPurchased", 7)), 5, "the VIP tip")
local gold3, gems3 = balances()
assert(gems3 == gems2 + 100 - 60 and gold3 == gold2, "VIP costs 60 diamonds")
wait_until(pages.settled, 5, "the VIP page closed")
wait(1)
scroll_to(Senior .. "VipOffers/Grid/StoreVipItem_1", "Store_Senior/Scroll View")
tap(Senior .. "VipOffers/Grid/StoreVipItem_1")
wait_until(page_up("PopPage_BuyVip"), 5, "the VIP page again")
assert(visible("PopPage_BuyVip/Frame/Panel/Body/Left"), "the VIP page counts down the VIP time left")
shot("vip_running")
tap("PopPage_BuyVip/Frame/Panel/Body/Close")
wait_until(pages.settled, 5, "the VIP page closed")
-- Ninety days cost more diamonds than are left: the price reads red on a plain button, not the amber
-- of an action that can be taken.
scroll_to(Senior .. "VipOffers/Grid/StoreVipItem_2", "Store_Senior/Scroll View")
tap(Senior .. "VipOffers/Grid/StoreVipItem_2")
wait_until(page_up("PopPage_BuyVip"), 5, "the VIP page for ninety days")
do
    local plate = component("PopPage_BuyVip/Frame/Panel/Body/Actions/Buy", "engine::Graphic"):GetColor()
    assert(not (plate.r > 0.9 and plate.g > 0.6 and plate.b < 0.3), "the Buy button is amber for a price out of reach")
end
both_shapes("buy_vip_short")
tap("PopPage_BuyVip/Frame/Panel/Body/Close")
wait_until(pages.settled, 5, "the VIP page closed")
-- The VIP status page, as the pilot's own card opens it: the time left, counted down.
host.type("ZarnGUI::PageMgr").ShowPopPage("PopPage_VipInfo", host.new("ZarnGUI::PageParam"))
wait_until(page_up("PopPage_VipInfo"), 5, "the VIP status page")
both_shapes("vip_info")
local vip_left = text_of("PopPage_VipInfo/Frame/Panel/Body/Left")
assert(vip_left:find(texts.say("VipLeftTime", ""), 1, true) and vip_left ~= texts.say("VipLeftTime", ""),
       "the status page counts the 7 days down: " .. vip_left)
tap("PopPage_VipInfo/Frame/Panel/Body/Close")
wait_until(pages.settled, 5, "the VIP status page closed")

-- ## The gift bag
-- The equipment offer's button opens the store's gift bag at the equipment gifts.
local GiftBag = "Store_GiftBag/Scroll View/Viewport/Content/"
local function tip_shown(text)
    wait_until(tip_says(text), 3, "the tip " .. text)
    wait(3)
end
local show_param = host.new("ZarnGUI::PageParam")
show_param:Set("type", 1)
host.type("ZarnGUI::PageMgr").ShowTipPage("PopPage_EquipGift", show_param)
wait_until(page_up("PopPage_EquipGift"), 5, "the equipment offers again")
tap(EquipGift .. "Actions/Goto")
wait_until(page_up("Store_GiftBag"), 10, "the gift bag")
wait(1.5)
shot("giftbag_at_equipment")
assert(in_view(GiftBag .. "EquipGiftSection", "Store_GiftBag/Scroll View"), "the gift bag opens at the equipment gifts")
both_shapes("giftbag_equipment")
local Equip = GiftBag .. "EquipGiftSection/Grid/EquipGiftItem_"
assert(visible(Equip .. "2") and text_of(Equip .. "0/Name"):find("(", 1, true), "three gifts, each with its nature")
scroll_to(Equip .. "0", "Store_GiftBag/Scroll View")
-- Each gift is sold on its own Buy button, through the sandbox payment; Cancel buys nothing.
tap(Equip .. "0/State/Buy")
wait_until(page_up("PopPage_SandboxPay"), 5, "the equipment gift's payment")
assert(text_of("PopPage_SandboxPay/Frame/Panel/Body/Price") == texts.say("StorePrice", 68), "the gift's price")
tap("PopPage_SandboxPay/Frame/Panel/Body/Actions/Cancel")
wait_until(function() return pages.settled() and not visible("PopPage_SandboxPay") end, 5, "the payment closed")
tap(Equip .. "0/Info")
wait_until(page_up("PopPage_StoreGiftInfo"), 5, "the equipment gift's contents")
both_shapes("equip_gift_contents")
tap("PopPage_StoreGiftInfo/Frame/Panel/Body/Close")
wait_until(pages.settled, 5, "the contents closed")
scroll_to(GiftBag .. "NewbieEquipGiftSection/List/NewbieEquipGiftItem_0", "Store_GiftBag/Scroll View")
shot("giftbag_newbie_equipment")
scroll_to(GiftBag .. "NewPlayerGiftSection/Grid/NewPlayerGiftItem_0", "Store_GiftBag/Scroll View")
shot("giftbag_new_player")
assert(visible(GiftBag .. "NewPlayerGiftSection/Grid/NewPlayerGiftItem_1"), "the two new-player gifts of the first week")
scroll_to(GiftBag .. "UpgradeOfferSection/Grid/UpgradeOfferItem_0", "Store_GiftBag/Scroll View")
shot("giftbag_upgrade_offer")
assert(text_of(GiftBag .. "UpgradeOfferSection/Grid/UpgradeOfferItem_0/BuyTip") == texts.say("PackagePurchaseLimit", 1, 1),
       "the upgrade offer tells what is left of its limit")
scroll_to(GiftBag .. "FestivalSection/Grid/FestivalGiftItem_0", "Store_GiftBag/Scroll View")
shot("giftbag_festival")

-- ## The next day and a restart
-- The balances come back from the server; the card can be claimed again the next day.
set_server_clock(86400)
restart()
login(false)
assert(select(1, balances()) == gold3 and select(2, balances()) == gems3, "the balances survive the restart")
tap("MainPage/Top/Economy/EconomyItem_1/Gems")
wait_until(page_up("Store_Discount"), 10, "the store at its diamond packs")
open_privilege()
assert(visible(Card .. "/CanReceive"), "the next day the card can be claimed again")
scroll_to(Card, "Store_Senior/Scroll View")
tap(Card)
wait_until(page_up("PopPage_ChestBalance"), 10, "the next day's diamonds")
chest_summary.close()
assert(select(2, balances()) == gems3 + 100, "the next day's claim gives 100 diamonds")

-- ## A store chest
-- A supply crate for 3000 gold, from the gift bag's crates: what it holds at the pilot's league,
-- then bought and opened at once.
local Crate = GiftBag .. "SupplyChestSection/Grid/SupplyBoxItem_0"
pages.tap("PopPage_Store/ButtonGroup/Tab2")
wait_until(page_up("Store_GiftBag"), 10, "the gift bag")
wait(1)
scroll_to(Crate, "Store_GiftBag/Scroll View")
shot("giftbag_supply_crates")
tap(Crate)
wait_until(page_up("PopPage_BuyStoreChestPage"), 5, "the store chest page")
both_shapes("store_chest")
local gold4, gems4 = balances()
tap("PopPage_BuyStoreChestPage/Frame/Panel/Body/Actions/Buy")
wait_until(function() return visible("PopPage_ChestOpen") or visible("PopPage_ChestInclude") or
                             visible("PopPage_ChestBalance") end, 10, "the chest opening")
local Tweens = host.type("engine::Tweens")
wait_until(function()
    local page = component("PopPage_ChestOpen", "ZarnGUI::PopPage_ChestOpen")
    return pages.ready("PopPage_ChestOpen") and page:GotResponse() and #Tweens.Of(page.chestImage:GetTransform()) == 0
end, 10, "the crate landed")
shot("store_chest_landed")
tap("PopPage_ChestOpen/Chest")
local taps = 0
while not visible("PopPage_ChestBalance") and taps < 30 do
    if visible("PopPage_ChestInclude/Backdrop") then tap("PopPage_ChestInclude/Backdrop") end
    wait(0.8)
    taps = taps + 1
end
wait_until(page_up("PopPage_ChestBalance"), 10, "the chest's summary")
chest_summary.close("store_chest_opened")
local gold5, gems5 = balances()
assert(gems5 == gems4 and gold5 >= gold4 - 3000 + 300,
       string.format("the crate costs 3000 gold and brings at least 300 (%d from %d)", gold5, gold4))

-- ## The first-purchase reward
-- Nothing was bought for money yet: the page says what brings a plane and offers no Take. (The
-- hangar's start-up sequence opened the page on arrival; here it is opened as that sequence opens
-- it. The sandbox store's walk buys and takes it.)
host.type("ZarnGUI::PageMgr").ShowTipPage("PopPage_FristPurchasePage", host.new("ZarnGUI::PageParam"))
wait_until(page_up("PopPage_FristPurchasePage"), 5, "the first-purchase page")
both_shapes("first_purchase")
assert(text_of("PopPage_FristPurchasePage/Frame/Panel/Body/Desc") == Text("1stPaymentRewardTip"),
       "the page says that a first purchase brings the plane")
do
    local take = "PopPage_FristPurchasePage/Frame/Panel/Body/First/Receive"
    local plate = component(take, "engine::Graphic"):GetColor()
    assert(not (plate.r > 0.9 and plate.g > 0.6 and plate.b < 0.3), "Take is amber with nothing bought")
    tap(take)
    wait_until(tip_says(Text("1stPaymentRewardTip")), 3, "Take says what brings the plane")
end
tap("PopPage_FristPurchasePage/Frame/Panel/Body/Close")
wait_until(pages.settled, 5, "the page closed")

restart()
login(false)
assert(select(1, balances()) == gold5 and select(2, balances()) == gems5, "the balances survive a second restart")

-- ## The store from the campaign map
-- The map's diamonds open the store in the map's place: the store covers the hangar, whose stage
-- is not drawn under it once the map has gone.
pages.tap("MainPage/Bottom/Btns/Map", "the campaign button")
wait_until(page_up("MapUIPage"), 20, "the campaign map")
wait_until(function() return not visible("MapMaskPage/Mask") end, 20, "the map's cover lifted")
pages.tap("MapUIPage/Top/Economy/EconomyItem_1/Gems", "the map's diamonds")
wait_until(page_up("PopPage_Store"), 10, "the store from the map")
wait_until(function() return not host.type("ZarnGUI::PageMgr").IsPageActive("MapUIPage") end, 5, "the map gone")
wait(1)
local stage = component("/Hangar/CameraRotate/CameraTilt/CameraDistance/Main Camera", "engine::Camera")
assert(not stage:IsEnabled(), "the hangar's stage is not drawn under the store opened from the map")
