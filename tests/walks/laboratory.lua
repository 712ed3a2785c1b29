-- The laboratory, from the refit page's third tab: three engines made in one go, one fitted to
-- the starting plane (its score rises), boosted (its effect doubles, the countdown runs on the
-- server's clock and ends), a pod fitted and seen hanging on the plane; the storage filled until
-- creation says it cannot and leads to the storage; two pieces recycled together; storage places
-- bought; every page pictured at 16:9 and 4:3. Balances are read from the profiles after each step.

local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
local guest_login = dofile(here .. "lib/guest_login.lua")
local texts = dofile(here .. "lib/texts.lua")
local pages = dofile(here .. "lib/pages.lua")
local level_up = dofile(here .. "lib/level_up.lua")
local guide = dofile(here .. "lib/guide_paths.lua")
local page_up = pages.up
local check = dofile(here .. "lib/page_check.lua")
local chest_summary = dofile(here .. "lib/chest_summary.lua")
local featured = dofile(here .. "lib/featured_plane.lua")
check.allow("PartsBubble/Body/.+", "Viewport/Content/OwnEquipItem_%d+",
            "a part's bubble opens over the storage; a tap beside it closes it")
local PM = host.type("ZarnGUI::PageMgr")
local PM_Profiles = host.type("Zarn::ProfileMgr")
local User = host.type("Zarn::UserProfile")

local Lab = "PopPage_EquipmentPage"
local Create = "Equipment_Create"
local Install = "Equipment_Install"
local Storage = "Equipment_Storage"
local Batch = "PopPage_BatchCreateEquipConfirmPage"
local Items = Create .. "/Items/"
local Frame = Batch .. "/Frame/Panel/Body/"

local Res = host.type("Zarn::ResHelper")
local Text = host.type("Zarn::LanguageManager").GetValue
local function held(id) return Res.GetResAmount(id) end
local function gone(path) return function() return not visible(path) end end

-- Both shapes of the screen for a page worth looking at.
local function shots(name)
    window_size(1920, 1080)
    wait(0.3)
    shot(name .. "_16x9")
    window_size(1440, 1080)
    wait(1)
    shot(name .. "_4x3")
    window_size(1920, 1080)
    wait(0.3)
end

window_size(1920, 1080)
launch_game()
guest_login()
-- The laboratory opens at level 10; the materials of engines (B1), pods (C1) and boosting (AX).
seed_res("exp", 3000)
seed_res("B1", 200)
seed_res("C1", 60)
seed_res("AX", 10)
seed_wallet(20000, 2000)
restart()
guest_login.again()
window_size(1920, 1080)
wait_until(function() return visible("MainPage") or level_up.ready() or visible("StoryDialog_View/Mask") end, 40,
           "the hangar after the login")
if visible("PopPage_LevelUpPage") then level_up.close() end

-- The laboratory from the hangar's refit button, at one of its tabs.
function open_lab_tab(button, page)
    wait_until(page_up("MainPage"), 20, "the main page")
    pages.tap(guide.path.refit)
    wait_until(page_up("PopPage_TechPage"), 5, "the refit page")
    pages.tap("PopPage_Alteration/ButtonGroup/BKG3")
    wait_until(page_up(Create), 5, "the laboratory's creation tab")
    if button ~= "Tab1" then
        pages.tap(Lab .. "/Top/Tabs/" .. button)
        wait_until(page_up(page), 5, "the laboratory's tab " .. page)
    end
end
open_lab_tab("Tab1", Create)
wait(0.5)
shots("create_tab")


-- Makes `count` pieces of the kind's first rarity on the creation tab (its tab button named).
local function make(kind, count)
    pages.tap(Lab .. "/Top/Tabs/Tab1")
    wait_until(page_up(Create), 5, "the creation tab")
    pages.tap(Create .. "/Kinds/Tabs/" .. kind)
    wait(0.3)
    pages.tap(Items .. "EquipmentItem_0")
    wait_until(page_up(Batch), 5, "the creation page")
    for _ = 2, count do pages.tap(Frame .. "Choose/Count/Plus") end
    pages.tap(Frame .. "Choose/Buy")
    wait_until(function() return visible(Frame .. "Result") end, 10, "the creation's result")
    wait(0.5)
end
local function close_made()
    pages.tap(Frame .. "Result/Done")
    wait_until(gone(Batch), 5, "the creation page to close")
end

-- Three first-grade engines in one go: 12 B1 each, 36 in all, paid once.
assert(text_of(Items .. "EquipmentItem_0/Level") == Text("engine_1"), "the first rarity is the common engine")
pages.tap(Items .. "EquipmentItem_0")
wait_until(page_up(Batch), 5, "the creation page")
pages.tap(Frame .. "Choose/Count/Plus")
pages.tap(Frame .. "Choose/Count/Plus")
wait(0.2)
assert(text_of(Frame .. "Choose/Count/Value") == "3", "three engines chosen")
-- The button tells the count from the price: three made for 36 parts, not 36 made.
do
    local label = text_of(Frame .. "Choose/Buy/Value")
    assert(label:find("×3", 1, true) and label:find("^36") and not label:find(Text("Create") .. " 36", 1, true),
           "the button reads the price and the count apart: " .. label)
end
shots("batch_create")
local b1 = held("B1")
-- Two quick taps buy once: the request under way covers the page, and once its reply is in (a
-- busy machine may take the second tap that late) the button has made way for the result.
tap(Frame .. "Choose/Buy")
expect_fail(function() tap(Frame .. "Choose/Buy") end, "covers it|is hidden")
wait_until(function() return visible(Frame .. "Result") end, 10, "the creation's result")
wait(0.5)
shots("batch_created")
assert(text_of(Frame .. "Result/Got"):find("×3$"), "three engines made")
assert(held("B1") == b1 - 36, "36 B1 paid once, now " .. held("B1"))
pages.tap(Frame .. "Result/Done")
wait_until(gone(Batch), 5, "the creation page to close")

-- The fitting tab shows the plane close up and the three engines that suit it.
pages.tap(Lab .. "/Top/Tabs/Tab2")
wait_until(page_up(Install), 5, "the fitting tab")
local tab = component(Install, "ZarnGUI::Equipment_Install")
local List = Install .. "/Right/Scroll View/Viewport/Content/"
wait_until(function() return tab:ItemType() ~= "" end, 5, "the fitting tab filled")
wait(0.5)
-- The list's items are laid out as the frame is drawn.
shots("install_tab")
-- Engines bound to another nature than the plane's are not offered.
local function offered()
    local n = 0
    while visible(List .. "InstallEquipItem_" .. n) do n = n + 1 end
    return n
end
-- The engine to fit is one whose effect the score weighs visibly (speed or agility; a point
-- of energy or dodge speed may not move the rounded score); should none be offered, three more
-- are made.
local function scoring()
    for i = 0, offered() - 1 do
        local attr = text_of(List .. "InstallEquipItem_" .. i .. "/Attr")
        if attr:find(Text("EquipEff_Speed"), 1, true) == 1 or attr:find(Text("EquipEff_Agility"), 1, true) == 1 then
            return i
        end
    end
end
local fitting = offered()
assert(fitting <= 3, "only the new engines are offered: " .. fitting)
-- Each engine's effect is drawn at random: a few more batches may be needed.
for _ = 1, 8 do
    if scoring() then break end
    make("Engine", 3)
    close_made()
    pages.tap(Lab .. "/Top/Tabs/Tab2")
    wait_until(page_up(Install), 5, "the fitting tab")
    wait_until(function() return tab:ItemType() ~= "" end, 5, "the fitting tab filled")
    wait(0.5)
    shots("install_tab")
end
local pick = assert(scoring(), "an engine to fit")
fitting = offered()
local score = tab:PlaneScore()
local gold = User.Inst():Gold()
-- A pick further down the list is brought up into view first (items are 136 high, 12 apart).
local spare_list = find(Install .. "/Right/Scroll View/Viewport/Content")
host.type("engine::RectTransform").Of(spare_list):SetAnchoredPosition({ x = 0, y = pick * 148 })
wait(0.5)
pages.tap(List .. "InstallEquipItem_" .. pick .. "/Go/Install")
wait_until(page_up("PayConfirmPage"), 5, "the fitting's price")
shots("install_confirm")
local Pay = "PayConfirmPage/Frame/Panel/Body/Two/Right/Pay"
-- The price stands on its button, and the button inside the frame.
do
    local screen = dofile(here .. "lib/screen.lua")
    local pay, price = screen.rect(Pay), screen.rect(Pay .. "/Price/Value")
    local panel = screen.rect("PayConfirmPage/Frame/Panel")
    assert(price.left >= pay.left and price.right <= pay.right and price.bottom >= pay.bottom and price.top <= pay.top,
           "the price stands on its button")
    assert(text_of(Pay .. "/Price/Value") == "800", "the button reads the fitting's price: " .. text_of(Pay .. "/Price/Value"))
    assert(pay.bottom >= panel.bottom, "the button hangs out of the frame by " .. panel.bottom - pay.bottom)
end
pages.tap(Pay)
wait_until(function() return tab:HasEquip() end, 10, "the engine fitted")
wait(0.5)
assert(tab:PlaneScore() > score, string.format("the plane's score rises from %d, now %d", score, tab:PlaneScore()))
assert(User.Inst():Gold() == gold - 800, "the fitting cost 800 gold, paid " .. (gold - User.Inst():Gold()))
shots("installed")
assert(offered() == fitting - 1, "the fitted engine leaves the spare list")

-- Boosting it with AX for an hour: the effect line doubles and a countdown runs.
local plain = text_of(Install .. "/Left/Slot/Fitted/Attr")
local percent = tonumber(plain:match("%+([%d.]+)%%"))
pages.tap(Install .. "/Left/Slot/Actions/Strengthen")
wait_until(page_up("PopPage_Strengthen"), 5, "the boost page")
shots("strengthen")
assert(texts.reads(text_of("PopPage_Strengthen/Frame/Panel/Body/Msg"), "StrengthenEquipmentMsg", texts.any, "1"),
       "an hour's boost")
local ax = held("AX")
local boost_price = component("PopPage_Strengthen", "ZarnGUI::PopPage_Strengthen"):CostVal()
assert(boost_price > 0 and boost_price <= ax, "a boost priced in AX within what is held")
pages.tap("PopPage_Strengthen/Frame/Panel/Body/Confirm/OkBox/Ok")
wait_until(function() return tab:IsStrengthening() end, 10, "the boost under way")
wait(1.5)
local doubled = tonumber(text_of(Install .. "/Left/Slot/Fitted/Attr"):match("%+([%d.]+)%%"))
assert(math.abs(doubled - 2 * percent) < 0.01, string.format("the effect doubles from %s to %s", percent, doubled))
assert(held("AX") == ax - boost_price, "the boost's AX paid once")
local left = text_of(Install .. "/Left/Slot/Fitted/Remain")
shots("strengthening")
wait(2)
assert(text_of(Install .. "/Left/Slot/Fitted/Remain") ~= left, "the countdown runs: " .. left)
-- The server's clock moves past the hour; the next login brings the server's time.
set_server_clock(3700)
restart()
guest_login.again()
window_size(1920, 1080)
open_lab_tab("Tab2", Install)
tab = component(Install, "ZarnGUI::Equipment_Install")
wait_until(function() return not tab:IsStrengthening() end, 10, "the boost to run out")
local after = tonumber(text_of(Install .. "/Left/Slot/Fitted/Attr"):match("%+([%d.]+)%%"))
assert(math.abs(after - percent) < 0.01, "the effect is back to " .. percent .. ", not " .. after)
shots("strengthen_over")

-- A pod: made on the creation tab, fitted on the pod slot, seen hanging under the plane. A pod
-- bound to another nature than the trainer's does not suit it; another is made then. The server
-- draws the nature, and up to three pods in ten may not suit: twenty tries leave a walk that
-- fails by chance about once in 10^10 runs, and the storage's 30 places still hold them all.
for attempt = 1, 20 do
    make("Crane", 1)
    if attempt == 1 then shots("pod_created") end
    close_made()
    pages.tap(Lab .. "/Top/Tabs/Tab2")
    wait_until(page_up(Install), 5, "the fitting tab")
    pages.tap(Install .. "/Left/Kinds/Crane")
    wait_until(function() return tab:ActiveIndex() == 3 end, 5, "the pod slot")
    wait(0.5)
    shots("pod_slot")
    if visible(List .. "InstallEquipItem_0") then break end
end
pages.tap(List .. "InstallEquipItem_0/Go/Install")
wait_until(page_up("PayConfirmPage"), 5, "the pod's fitting price")
pages.tap(Pay)
wait_until(function() return tab:HasEquip() end, 10, "the pod fitted")
wait_until(function() return find("DC") ~= nil and find("DC"):GetTransform():ChildCount() > 0 end, 5,
           "a pod on the plane's pod mount")
wait(1)
shots("pod_fitted")


-- Filling the storage: the rest of its places are filled on the server (engines made there, in
-- batches of ten), seen at the next login. Creation then says it cannot, and leads to the storage.
pages.tap(Lab .. "/Top/Tabs/Tab3")
wait_until(page_up(Storage), 5, "the storage tab")
local function fill()
    local n, cap = text_of(Lab .. "/Top/StorageBar/Status"):match("(%d+)/(%d+)")
    return tonumber(n), tonumber(cap)
end
local n, cap = fill()
assert(cap == 30, "a new storage holds 30 pieces, not " .. cap)
seed_res("B1", (cap - n) * 12)
while n < cap do
    local batch = math.min(10, cap - n)
    server_call("PlaneLogic:BatchCreateEquipment", "E", 1, batch)
    n = n + batch
end
-- The client has not heard yet: it offers to make one, the server refuses, and the page's button
-- works again for the next try (which the server refuses too) rather than standing dead.
expect_error("-88888")
pages.tap(Lab .. "/Top/Tabs/Tab1")
wait_until(page_up(Create), 5, "the creation tab")
pages.tap(Items .. "EquipmentItem_0")
wait_until(page_up(Batch), 5, "the creation page")
local page = component(Batch, "ZarnGUI::PopPage_BatchCreateEquipConfirmPage")
for try = 1, 2 do
    pages.tap(Frame .. "Choose/Buy")
    wait_until(function() return not page:Purchasing() end, 10, "the refused creation " .. try .. " to free the button")
    assert(visible(Frame .. "Choose"), "a refused creation shows no result")
end
pages.tap(Frame .. "Close")
wait_until(gone(Batch), 5, "the creation page to close")
-- A player whose laboratory lesson is still to come reaches the laboratory with a full storage:
-- the lesson, which would make a piece, is skipped, and the parts it gives show on the reward page.
open_tutorial_stage("Laboratory")
restart()
guest_login.again()
window_size(1920, 1080)
local b1 = held("B1")
wait_until(page_up("MainPage"), 20, "the main page")
pages.tap(guide.path.refit)
wait_until(page_up("PopPage_TechPage"), 5, "the refit page")
pages.tap("PopPage_Alteration/ButtonGroup/BKG3")
wait_until(page_up("PopPage_ChestBalance"), 5, "the lesson's reward page")
wait_until(function() return held("B1") == b1 + 12 end, 10, "the lesson's 12 engine parts from the server")
wait(2.5)
shots("lesson_skipped")
chest_summary.close()
pages.tap(Lab .. "/Top/Tabs/Tab3")
wait_until(page_up(Storage), 5, "the storage tab")
wait(0.5)
shots("storage_full")
assert(select(1, fill()) == cap, "the storage is full: " .. text_of(Lab .. "/Top/StorageBar/Status"))
pages.tap(Lab .. "/Top/Tabs/Tab1")
wait_until(page_up(Create), 5, "the creation tab")
pages.tap(Items .. "EquipmentItem_0")
wait_until(page_up("ConfirmPage"), 5, "the full-storage notice")
assert(text_of("ConfirmPage/Frame/Panel/TitleBar/Title") == Text("CantPurchase"), "creation says it cannot")
shots("cant_purchase")
assert(not visible(Batch), "no creation page over a full storage")
pages.tap("ConfirmPage/Frame/Panel/Body/One/Center")
wait_until(page_up(Storage), 5, "the storage tab from the notice")

-- Two pieces recycled together: their parts come back, their places free.
local b1 = held("B1")
local Grid = Storage .. "/Scroll View/Viewport/Content/"
pages.tap(Lab .. "/Top/StorageBar/Batch/BatchRecycle")
wait(0.3)
pages.tap(Grid .. "OwnEquipItem_0")
pages.tap(Grid .. "OwnEquipItem_1")
wait(0.3)
assert(text_of(Lab .. "/Top/StorageBar/Selecting") == Text("EquipChosen"):gsub("{0}", "2"), "two chosen")
shots("storage_selecting")
pages.tap(Lab .. "/Top/StorageBar/RecycleBox/Recycle")
wait_until(page_up("PopPage_BatchRecycleEquip"), 5, "the recycling page")
shots("batch_recycle")
pages.tap("PopPage_BatchRecycleEquip/Frame/Panel/Body/Recycle")
wait_until(function() return select(1, fill()) == cap - 2 end, 10, "two places freed")
assert(held("B1") == b1 + 8, "two engines return 8 B1, got " .. (held("B1") - b1))

-- Storage places bought with diamonds: two at 50 each.
local gems = User.Inst():Diamond()
pages.tap(Lab .. "/Top/StorageBar/Add/AddButton")
wait_until(page_up("PopPage_AddEquipRep"), 5, "the storage places page")
pages.tap("PopPage_AddEquipRep/Frame/Panel/Body/Count/Plus")
wait(0.2)
shots("add_places")
pages.tap("PopPage_AddEquipRep/Frame/Panel/Body/Buy")
wait_until(function() return select(2, fill()) == cap + 2 end, 10, "two more places")
assert(User.Inst():Diamond() == gems - 100, "two places cost 100 diamonds")
wait(3) -- the purchase tip rises and fades before the picture
shots("storage_bought")

-- First-grade engine parts exchanged for second-grade ones, from the laboratory's strip.
local b1, b2 = held("B1"), held("B2")
pages.tap(Lab .. "/Parts/LabPartsItem_3")
wait_until(function() return visible("PartsBubble/Body") end, 5, "the part's bubble")
shots("part_bubble")
pages.tap("PartsBubble/Body/Exchange/ExchangeButton")
wait_until(page_up("PopPage_ExchangeParts"), 5, "the parts exchange")
shots("parts_exchange")
pages.tap("PopPage_ExchangeParts/Frame/Panel/Body/Exchange")
wait_until(function() return held("B2") > b2 end, 10, "second-grade parts")
assert(held("B1") < b1 and (b1 - held("B1")) == 10 * (held("B2") - b2),
       string.format("ten B1 to one B2: %d B1 for %d B2", b1 - held("B1"), held("B2") - b2))
wait(3) -- the exchange's tip rises and fades before the next picture

-- One piece recycled on its own, and the help pages.
pages.tap(Grid .. "OwnEquipItem_0")
wait_until(page_up("PopPage_RecycleEquipPage"), 5, "the recycling page of one piece")
shots("recycle_one")
pages.tap("PopPage_RecycleEquipPage/Frame/Panel/Body/Confirm/OkBox/Ok")
wait_until(function() return select(1, fill()) == cap - 3 end, 10, "one more place freed")
pages.tap(Lab .. "/Top/Tabs/Tab1")
wait_until(page_up(Create), 5, "the creation tab")
pages.tap(Create .. "/Kinds/Info/InfoButton")
wait_until(page_up("PopPage_EquipmentIntroPage"), 5, "the help page")
shots("help_kinds")
pages.tap("PopPage_EquipmentHelpPage/Frame/Panel/Body/Tabs/Sort")
wait_until(page_up("PopPage_EquipmentIntroSort"), 5, "the help's second tab")
shots("help_sort")
pages.tap("PopPage_EquipmentHelpPage/Frame/Panel/Body/Tabs/Kinds")
wait_until(page_up("PopPage_EquipmentIntroPage"), 5, "the help's first tab again")
pages.tap("PopPage_EquipmentIntroPage/Ok")
wait_until(gone("PopPage_EquipmentHelpPage"), 5, "the help page to close")

-- A piece obtained elsewhere, as the reward display shows it: the piece, its effect and what
-- recycling it would return; closing it runs what the display goes on with.
local closed = 0
local p = host.new("ZarnGUI::PageParam")
p:Set("title", "MarketBuyEquip")
p:Set("onCloseCallback", function() closed = closed + 1 end)
PM.ShowPopPage("PopPage_CreateEquipConfirmPage", p)
wait_until(page_up("PopPage_CreateEquipConfirmPage"), 5, "the new piece's page")
component("PopPage_CreateEquipConfirmPage", "ZarnGUI::PopPage_CreateEquipConfirmPage"):ShowPiece("E_3_2_0_2")
wait(0.3)
shots("piece_obtained")
assert(text_of("PopPage_CreateEquipConfirmPage/Frame/Panel/Body/Result/Gain/Value") == "4", "an epic engine returns 4 B3")
pages.tap("PopPage_CreateEquipConfirmPage/Frame/Panel/Body/Result/Done")
wait_until(gone("PopPage_CreateEquipConfirmPage"), 5, "the new piece's page to close")
assert(closed == 1, "the display goes on once")

-- A season's featured plane on the fitting tab: its mark opens the bubble that tells what a trial
-- gives.
pages.tap(guide.path.refit_back)
wait_until(page_up("MainPage"), 5, "the main page")
assert(featured.find(), "the open season features a plane on the carousel")
pages.tap(guide.path.refit)
wait_until(page_up("PopPage_TechPage"), 5, "the refit page")
pages.tap("PopPage_Alteration/ButtonGroup/BKG3")
wait_until(page_up(Create), 5, "the laboratory")
pages.tap(Lab .. "/Top/Tabs/Tab2")
wait_until(page_up(Install), 5, "the fitting tab of the featured plane")
local Mark = Install .. "/Left/Head/Theme"
wait_until(function() return visible(Mark) end, 5, "the featured plane's mark")
shots("featured_install")
pages.tap(Mark)
wait_until(page_up("ThemePlaneBubble"), 5, "the featured-plane bubble")
assert(texts.reads(text_of("ThemePlaneBubble/Body/Tip"), "SeasonFeaturedPlaneIntro", texts.any, texts.any),
       "the bubble tells what a trial gives")
shots("featured_bubble")

-- The featured plane is not owned: the fitting tab says so and leads to its purchase.
pages.tap(Mark)
wait_until(function() return not visible("ThemePlaneBubble") end, 5, "the featured-plane bubble to close")
local BuyPlane = Install .. "/Left/Slot/BuyPlane/Button"
wait_until(function() return visible(BuyPlane) end, 5, "the way to the featured plane's purchase")
pages.tap(BuyPlane)
wait_until(page_up("PopPage_PlaneInfo"), 5, "the featured plane's purchase page")
shots("featured_buy")
