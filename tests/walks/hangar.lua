-- The hangar's browsing: a new pilot's hangar with the starter plane, the carousel stepped both
-- ways, a plane's information and attributes, a plane bought early with gems, a second one the
-- pilot cannot pay for, the close-up, and the sale. The balances are right after each step and
-- after a restart.

host.patch("Zarn::Level1", "HotfixCheck", function(self) end)

local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
local skip_lesson = dofile(here .. "lib/guest_login.lua").skip_lesson
local function page_up(name)
    return function() return visible(name) end
end

local function number(path)
    return tonumber((text_of(path):gsub("[^0-9]", "")))
end

local gold_path = "MainPage/Top/Economy/EconomyItem_0/Gold/Amount"
local gems_path = "MainPage/Top/Economy/EconomyItem_1/Gems/Amount"
local plane_name = "MainPage/PlanePanel/Name"

-- Signs in as this device's guest and waits for the hangar's main page.
local function sign_in(first)
    if first then
        wait_until(page_up("PopPage_Agreement"), 30, "the user agreement")
        wait(2)
        tap("PopPage_Agreement/Frame/Panel/Body/Answer/Agree")
        wait_until(function() return visible("PopPage_Agreement/Frame/Panel/Body/Confirm/Sure") end, 10,
                   "the login notice")
        wait(5.5)
        tap("PopPage_Agreement/Frame/Panel/Body/Confirm/Sure")
    end
    wait_until(page_up("PopPage_AccountLogin"), 40, "the login page")
    wait(1)
    tap("PopPage_AccountLogin/Frame/Panel/Body/Actions/Guest")
    wait_until(page_up("PopPage_AccountBindingTips"), 20, "the binding invitation")
    wait(1)
    tap("PopPage_AccountBindingTips/Frame/Panel/Body/Actions/Later")
    wait_until(page_up("SelectServerPage"), 10, "the server page")
    wait(1)
    tap("SelectServerPage/Panel/Enter")
    skip_lesson()
    wait_until(page_up("MainPage"), 40, "the hangar's main page")
    wait_until(function() return text_of(plane_name) ~= "" end, 10, "the shown plane's name")
    wait(1)
end

launch_game()
sign_in(true)
shot("main_page")
assert(text_of(plane_name) == "Sparrow", "a new pilot's hangar shows the starter plane")
assert(number(gold_path) == 5000 and number(gems_path) == 100, "a new pilot starts with 5,000 gold and 100 gems")
assert(visible("MainPage/Categories/PlaneCategoryItem_0"), "the class tabs are shown")

-- The carousel: on to the next plane and back; the last plane wraps round to the first.
wait(0.6)
tap("MainPage/Btn_NextPlane")
wait_until(function() return text_of(plane_name) == "Kestrel" end, 5, "the next plane")
wait(0.6)
shot("next_plane")
assert(visible("MainPage/State/Buy"), "a plane that may be bought early shows its price")
wait(0.6)
tap("MainPage/Btn_PrePlane")
wait_until(function() return text_of(plane_name) == "Sparrow" end, 5, "the starter again")
wait(0.6)
tap("MainPage/Btn_PrePlane")
wait_until(function() return text_of(plane_name) ~= "Sparrow" end, 5, "the last plane, wrapping round")
wait(0.6)
tap("MainPage/Btn_NextPlane")
wait_until(function() return text_of(plane_name) == "Sparrow" end, 5, "the first plane after the last")

-- The starter's information: its names, summary and attribute groups; it cannot be sold.
wait(0.6)
tap("MainPage/Bottom/Btns/PlaneInfo")
wait_until(page_up("PopPage_PlaneInfo"), 5, "the plane information")
wait(0.5)
shot("plane_info")
assert(text_of("PopPage_PlaneInfo/Frame/Panel/TitleBar/Title") == "Sparrow", "the page names the plane")
assert(exists("PopPage_PlaneInfo/Frame/Panel/Body/Summary/PlaneAttrItem_3"), "the summary lists class, type, level and technology")
assert(exists("PopPage_PlaneInfo/Frame/Panel/Body/Groups/AttrList1/PlaneAttrItem_6"), "the first group lists its seven values")
assert(not visible("PopPage_PlaneInfo/Frame/Panel/Body/Left/Actions/Sell"), "the starter has no sale price")
wait(0.6)
tap("PopPage_PlaneInfo/Frame/Panel/Body/Close")
wait_until(function() return not visible("PopPage_PlaneInfo") end, 5, "the information to close")

-- Kestrel is bought early for 60 gems: one tap, one purchase.
wait(0.6)
tap("MainPage/Btn_NextPlane")
wait_until(function() return text_of(plane_name) == "Kestrel" end, 5, "Kestrel")
wait(0.6)
tap("MainPage/State/Buy/Button")
wait_until(page_up("PopPage_PlaneInfo"), 5, "the purchase page")
wait(0.5)
shot("buy_page")
wait(0.6)
tap("PopPage_PlaneInfo/Frame/Panel/Body/Left/Actions/Buy/Button")
wait_until(function() return not visible("PopPage_PlaneInfo") end, 10, "the purchase")
wait_until(function() return number(gems_path) == 40 end, 10, "the gems to drop by 60")
assert(number(gold_path) == 5000, "an early purchase in gems leaves the gold alone")
wait_until(function() return visible("MainPage/State/Owned") end, 5, "Kestrel owned")
shot("bought")

-- Boar would cost 80 gems, and 40 are left: the price is marked short and the tap explains why.
wait(0.6)
tap("MainPage/Btn_NextPlane")
wait_until(function() return text_of(plane_name) == "Boar" end, 5, "Boar")
assert(visible("MainPage/State/Buy/Short"), "an unaffordable price is marked")
wait(0.6)
tap("MainPage/State/Buy/Button")
wait_until(page_up("PopPage_PlaneInfo"), 5, "Boar's information")
wait(0.6)
tap("PopPage_PlaneInfo/Frame/Panel/Body/Left/Actions/Buy/Button")
wait_until(function() return exists("TipsTemplate/Label") and text_of("TipsTemplate/Label"):find("cannot pay", 1, true) end,
           5, "the tip of too little money")
shot("short_of_money")
assert(number(gems_path) == 40, "a purchase that cannot be paid changes nothing")
wait(0.6)
tap("PopPage_PlaneInfo/Frame/Panel/Body/Close")
wait_until(function() return not visible("PopPage_PlaneInfo") end, 5, "Boar's information to close")

-- The close-up of Kestrel, and back.
wait(0.6)
tap("MainPage/Btn_PrePlane")
wait_until(function() return text_of(plane_name) == "Kestrel" end, 5, "Kestrel again")
wait(0.6)
tap("MainPage/Bottom/Btns/CloseUp")
wait_until(page_up("CloseUpPage"), 5, "the close-up")
wait(1)
shot("close_up")
assert(text_of("CloseUpPage/Top/Name") == "Kestrel", "the close-up names the plane")
wait(0.6)
tap("CloseUpPage/Top/Back")
wait_until(page_up("MainPage"), 5, "the main page after the close-up")
wait(1)

-- Kestrel is sold for 900 gold.
wait(0.6)
tap("MainPage/Bottom/Btns/PlaneInfo")
wait_until(page_up("PopPage_PlaneInfo"), 5, "Kestrel's information")
assert(visible("PopPage_PlaneInfo/Frame/Panel/Body/Left/Actions/Sell"), "an owned plane with a price can be sold")
wait(0.6)
tap("PopPage_PlaneInfo/Frame/Panel/Body/Left/Actions/Sell")
wait_until(page_up("PopPage_PlaneSell"), 5, "the sale")
wait(0.5)
shot("sell")
wait(0.6)
tap("PopPage_PlaneSell/Frame/Panel/Body/Sell")
wait_until(function() return number(gold_path) == 5900 end, 10, "the gold to rise by 900")
assert(number(gems_path) == 40, "a sale leaves the gems alone")
wait_until(function() return exists("TipsTemplate/Label") and text_of("TipsTemplate/Label") == "Kestrel sold." end, 5,
           "the sale's tip")
wait_until(function() return text_of(plane_name) == "Kestrel" and visible("MainPage/State/Buy") end, 5,
           "Kestrel for sale again")

-- After a restart the balances are the server's.
restart()
sign_in(false)
assert(number(gold_path) == 5900 and number(gems_path) == 40, "the balances last across a restart")
-- The restarted client is checked by its numbers; a picture after a restart is left out, as the
-- renderer does not draw again once its context was made anew.
