-- The hangar's browsing: a new pilot's hangar with the starter plane, the carousel stepped both
-- ways, a plane's information and attributes, a plane bought early with gems, a second one the
-- pilot cannot pay for, the close-up, and the sale; then the plane's detail panel, blueprint cards
-- turned into the starter's blueprints, its level-up with the pilot's level-up page, a technology
-- researched to its top level, missiles bought and hung on the pylons, the plane choice, a premium
-- bought once its tab opens, the featured-plane bubble, and the next battle's plane carrying the
-- level, the technology, the missiles and the premium; last, a plane the pilot is short of gold
-- for. The balances are right after each step and after restarts. The controls that the hangar guides point at are reached by the guides' paths.

host.patch("Zarn::Level1", "HotfixCheck", function(self) end)

local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
local screen = dofile(here .. "lib/screen.lua")
local Scenes = host.type("engine::SceneManager")
local PM = host.type("ZarnGUI::PageMgr")
local User = host.type("Zarn::UserProfile")
local Battle = host.type("Zarn::CampaignBattle")
local Level3 = host.type("Zarn::Level3")
local guest_login = dofile(here .. "lib/guest_login.lua")
local texts = dofile(here .. "lib/texts.lua")
local pilot = dofile(here .. "lib/pilot.lua")
local steps = dofile(here .. "lib/refit_steps.lua")
local touch = dofile(here .. "lib/touch_targets.lua")
local geometry = dofile(here .. "lib/screen.lua")
local guide = steps.guide
local level_up = dofile(here .. "lib/level_up.lua")
local objects = dofile(here .. "lib/objects.lua")

-- A price's notes stand over its button, under the medal ladder and left of the side entries,
-- touching none of them.
local function notes_clear(what)
    local ladder = geometry.rect("MainPage/Ladder/Plate")
    local button = geometry.rect("MainPage/State/Buy/Button")
    local chest = geometry.rect("MainPage/Right/Btns/Chest")
    for _, note in ipairs({ "MainPage/State/Buy/Early/Plate", "MainPage/State/Buy/Short/Plate" }) do
        if visible(note) then
            local r = geometry.rect(note)
            assert(geometry.gap(r, button, "y") >= 0, what .. ": " .. note .. " stands over the price button")
            assert(geometry.gap(ladder, r, "y") >= 0,
                   what .. ": " .. note .. " (top " .. r.top .. ") stays under the ladder (bottom " .. ladder.bottom .. ")")
            assert(not geometry.overlap(r, chest), what .. ": " .. note .. " stays clear of the chest entry")
        end
    end
end

-- The bottom and top of an element on the screen, in the window's pixels.
local function rows(path)
    local r = geometry.world(path)
    return r.bottom, r.top
end
local pages = dofile(here .. "lib/pages.lua")
local Text = host.type("Zarn::LanguageManager").GetValue
local page_up = pages.up

local function param(entries)
    local p = host.new("ZarnGUI::PageParam")
    for key, value in pairs(entries) do
        p:Set(key, value)
    end
    return p
end

local function number(path)
    return tonumber((text_of(path):gsub("[^0-9]", "")))
end

local count_with = steps.count_with

local gold_path = "MainPage/Top/Economy/EconomyItem_0/Gold/Amount"
local gems_path = "MainPage/Top/Economy/EconomyItem_1/Gems/Amount"
local plane_name = "MainPage/PlanePanel/Name"

-- Signs in as this device's guest and waits for the hangar's main page.
local function sign_in(first)
    if first then guest_login() else guest_login.again() end
    wait_until(page_up("MainPage"), 40, "the hangar's main page")
    wait_until(function() return text_of(plane_name) ~= "" end, 10, "the shown plane's name")
end

-- The main page's controls are all large enough to tap, but for the gains' rows: eight of them
-- share the room between the score and the "All values" button.
local function main_page_taps()
    touch.check("/MainPage/", { "/PlanePanel/Attrs/" })
end
-- The information's lines take a full tap, but for the six score lines, which stand in the room
-- over the buy button.
local function plane_info_taps()
    touch.check("/PopPage_PlaneInfo/", { "/Left/Scores/" })
end

launch_game()
sign_in(true)
shot("main_page")
-- The currency bar holds its gold and gems: an item past its edge runs under the pilot's panel at 4:3.
assert(#geometry.overrun("MainPage/Top/Economy") == 0, "the currency bar overruns: " ..
       table.concat(geometry.overrun("MainPage/Top/Economy"), ", "))
-- The hangar's first page comes alone: the loading page of the way in has gone, not shown through it.
assert(not visible("LoadingPage/Bottom/Status"), "the loading page still shows through the hangar")
main_page_taps()
-- The starter's guns and missiles are unlimited: the large infinity sign, not the digits' label.
for _, slot in ipairs({ "Cannon", "Missile" }) do
    local amount = "MainPage/Bottom/Weapon/" .. slot .. "/Amount/"
    assert(visible(amount .. "Unlimited") and not visible(amount .. "Digits"), slot .. " shows the infinity sign")
end
-- The plane on the stand: its painted parts hide highlight outlines behind them, and its
-- navigation lights blink.
assert(count_with(find("/Hangar"), "Zarn::StaticOccluderController") > 3, "the shown plane's parts are occluders")
assert(count_with(find("/Hangar"), "Zarn::FlashingController") >= 3, "the shown plane has blinking lights")
assert(text_of(plane_name) == Text("planeName_C01"), "a new pilot's hangar shows the starter plane")
assert(number(gold_path) == 5000 and number(gems_path) == 100, "a new pilot starts with 5,000 gold and 100 gems")
assert(visible("MainPage/Categories/PlaneCategoryItem_0"), "the class tabs are shown")
-- The experience bar shows how far the pilot is into the level: a new pilot has not begun.
local exp_fill = component("MainPage/Top/Player/Exp/Fill", "engine::UIImage"):GetFillAmount()
assert(exp_fill < 0.5, "a new pilot's experience bar is not full, it shows " .. tostring(exp_fill))
guide.check("map", "refit", "next_plane", "previous_plane", "missile", "cannon", "chests", "buy_or_fight")
-- The day's start-up pages: the first hangar of the day starts the day's record, and with
-- nothing of them due the sequence is over at once.
local AutoPop = host.type("Zarn::AutoPopPageManager")
wait_until(function() return AutoPop.Inst().IsComplete end, 5, "the day's start-up pages")
assert(AutoPop.Inst().MainPageReady, "the main page is up for the start-up pages")
assert(AutoPop.Inst():LastShowTime() ~= "" and not AutoPop.Inst():IsNewDay(), "the day's record is written")

-- The starter flies as the standard plane: its list of gains says so rather than stand empty.
assert(visible("Attrs/Viewport/Content/Standard") and text_of("Attrs/Viewport/Content/Standard/Text") == Text("NoGains"),
       "the standard plane's empty list of gains says why")

-- The carousel: on to the next plane and back; the last plane wraps round to the first.
pages.tap(guide.path.next_plane)
wait_until(function() return text_of(plane_name) == Text("planeName_C02") end, 5, "the next plane")
wait(0.6)
shot("next_plane")
assert(visible("MainPage/State/Buy"), "a plane that may be bought early shows its price")
-- Its lit price stands under words that say it may be bought now, not under what reads as a lock.
local early = (Text("BuyEarlyNote"):gsub("{0}", (Text("LevelLock"):gsub("{0}", "2"))))
assert(text_of("Early/Plate/Condition") == early, "the early plane's note reads " .. tostring(text_of("Early/Plate/Condition")))
notes_clear("an early plane")
assert(not visible("Attrs/Viewport/Content/Standard"), "a plane with gains lists them without the standard plane's line")
pages.tap(guide.path.previous_plane)
wait_until(function() return text_of(plane_name) == Text("planeName_C01") end, 5, "the starter again")
pages.tap("MainPage/Btn_PrePlane")
wait_until(function() return text_of(plane_name) ~= Text("planeName_C01") end, 5, "the last plane, wrapping round")
pages.tap("MainPage/Btn_NextPlane")
wait_until(function() return text_of(plane_name) == Text("planeName_C01") end, 5, "the first plane after the last")

-- The starter's information: its names, summary and attribute groups; it cannot be sold.
pages.tap("MainPage/Bottom/Btns/PlaneInfo")
wait_until(page_up("PopPage_PlaneInfo"), 5, "the plane information")
shot("plane_info")
plane_info_taps()
assert(text_of("PopPage_PlaneInfo/Frame/Panel/TitleBar/Title") == Text("planeName_C01"), "the page names the plane")
assert(exists("PopPage_PlaneInfo/Frame/Panel/Body/Summary/Viewport/Content/Facts/PlaneAttrItem_3"), "the summary lists class, type, level and technology")
assert(exists("PopPage_PlaneInfo/Frame/Panel/Body/Groups/Viewport/Content/AttrList1/PlaneAttrItem_6"), "the first group lists its seven values")
assert(not visible("PopPage_PlaneInfo/Frame/Panel/Body/Left/Actions/Sell"), "the starter has no sale price")
local info = component("PopPage_PlaneInfo", "ZarnGUI::PopPage_PlaneInfo")
assert(visible("PopPage_PlaneInfo/Frame/Panel/Body/Left/PlaneIcon") and info:PlaneIcon() == "C01",
    "the information shows Sparrow's own picture, not " .. info:PlaneIcon())
-- Every summary line has its picture; the score lines have none, and hide its place.
for i = 0, 3 do
    local icon = "PopPage_PlaneInfo/Frame/Panel/Body/Summary/Viewport/Content/Facts/PlaneAttrItem_" .. i .. "/Icon"
    local image = component(icon, "engine::UIImage")
    assert(visible(icon) and image and not host.isnull(image:GetSprite()), "summary line " .. i .. " shows its icon")
end
assert(exists("PopPage_PlaneInfo/Frame/Panel/Body/Groups/Viewport/Content/AttrList5/PlaneAttrItem_2"),
    "the groups list all five, down to the jamming resistances")
-- A tap on an attribute explains it in a bubble above the row; a second tap closes it.
tap("PopPage_PlaneInfo/Frame/Panel/Body/Groups/Viewport/Content/AttrList1/PlaneAttrItem_0")
wait_until(pages.up("GeneralBubble"), 5, "the attribute's bubble")
shot("attribute_bubble")
assert(text_of("GeneralBubble/Body/Title") == Text("attr_Agility"), "the bubble names the attribute")
pages.tap("PopPage_PlaneInfo/Frame/Panel/Body/Groups/Viewport/Content/AttrList1/PlaneAttrItem_0")
wait_until(function() return not visible("GeneralBubble") end, 5, "the bubble to close")
wait_until(pages.settled, 5, "the pages at rest")
tap("PopPage_PlaneInfo/Frame/Panel/Body/Close")
wait_until(function() return not visible("PopPage_PlaneInfo") end, 5, "the information to close")

-- A plane with many special values: its summary scrolls within its column down to the last gain,
-- which a tap still explains. The gains stand under a heading that says what they are measured on.
PM.ShowPopPage("PopPage_PlaneInfo", param({ planeCode = "S03", IsViewMode = true }))
wait_until(page_up("PopPage_PlaneInfo"), 5, "the information of a plane with many values")
local Summary = "PopPage_PlaneInfo/Frame/Panel/Body/Summary/Viewport/Content/Gains/"
local last = 0
while exists(Summary .. "PlaneAttrItem_" .. (last + 1)) do last = last + 1 end
assert(last >= 8, "the plane has more summary lines than the column is tall, not " .. (last + 5))
assert(text_of("PopPage_PlaneInfo/Frame/Panel/Body/Summary/Viewport/Content/GainsTitle/Text") == Text("InfoGains"),
    "the gains are headed by what they are measured against")
assert(text_of("PopPage_PlaneInfo/Frame/Panel/Body/Groups/Viewport/Content/ValuesTitle/Text") == Text("InfoValues"),
    "the groups are headed as the plane's values")
shot("plane_info_long")
-- The ratings' names and the grouped score in the long languages and in Chinese.
do
    local function close_info()
        wait_until(pages.settled, 5, "the pages at rest")
        pages.tap("PopPage_PlaneInfo/Frame/Panel/Body/Close")
        wait_until(function() return not visible("PopPage_PlaneInfo") end, 5, "the information to close")
    end
    local Language = host.type("Zarn::LanguageManager")
    for _, language in ipairs({ "German", "Russian", "ChineseSimplified" }) do
        close_info()
        Language.Inst():SetLanguage(language)
        component("PageCaches", "ZarnGUI::PageCaches"):Unload()
        PM.ShowPopPage("PopPage_PlaneInfo", param({ planeCode = "S03", IsViewMode = true }))
        wait_until(page_up("PopPage_PlaneInfo"), 5, "the information in " .. language)
        wait(0.3)
        shot("plane_info_long_" .. language)
    end
    close_info()
    Language.Inst():SetLanguage("English")
    component("PageCaches", "ZarnGUI::PageCaches"):Unload()
    PM.ShowBasePage("MainPage", nil)
    wait_until(page_up("MainPage"), 5, "the main page again")
    PM.ShowPopPage("PopPage_PlaneInfo", param({ planeCode = "S03", IsViewMode = true }))
    wait_until(page_up("PopPage_PlaneInfo"), 5, "the information again")
end
for _ = 1, 3 do
    if visible(Summary .. "PlaneAttrItem_" .. last) then
        local function low(path) return (rows(path)) end
        if low(Summary .. "PlaneAttrItem_" .. last) >= low("PopPage_PlaneInfo/Frame/Panel/Body/Summary/Viewport") then break end
    end
    drag("PopPage_PlaneInfo/Frame/Panel/Body/Summary/Viewport", { x = 640, y = 700 }, 0.5)
    wait(1.5)
end
shot("plane_info_long_scrolled")
tap(Summary .. "PlaneAttrItem_" .. last)
wait_until(function() return visible("GeneralBubble") end, 5, "the last summary line's bubble")
pages.tap(Summary .. "PlaneAttrItem_" .. last)
wait_until(function() return not visible("GeneralBubble") end, 5, "the last line's bubble to close")
tap("PopPage_PlaneInfo/Frame/Panel/Body/Close")
wait_until(function() return not visible("PopPage_PlaneInfo") end, 5, "the long information to close")

-- Kestrel is bought early for 60 gems: one tap, one purchase.
pages.tap("MainPage/Btn_NextPlane")
wait_until(function() return text_of(plane_name) == Text("planeName_C02") end, 5, Text("planeName_C02"))
pages.tap("MainPage/State/Buy/Button")
wait_until(page_up("PopPage_PlaneInfo"), 5, "the purchase page")
shot("buy_page")
pages.tap("PopPage_PlaneInfo/Frame/Panel/Body/Left/Actions/Buy/Button")
wait_until(function() return not visible("PopPage_PlaneInfo") end, 10, "the purchase")
wait_until(function() return number(gems_path) == 40 end, 10, "the gems to drop by 60")
assert(number(gold_path) == 5000, "an early purchase in gems leaves the gold alone")
wait_until(function() return visible("MainPage/State/Owned") end, 5, "Kestrel owned")
shot("bought")
-- The tip of the new plane rises above the main page's bottom buttons and index dots, all the way.
do
    assert(texts.reads(text_of("TipsParent/TipsTemplate/Label"), "GetNewPlaneTip", Text("planeName_C02")), "the new plane's tip")
    local _, buttons_top = rows("MainPage/Bottom/Btns/Alteration")
    local _, dots_top = rows("MainPage/Dots")
    for _ = 1, 6 do
        local tip_bottom = rows("TipsParent/TipsTemplate")
        assert(tip_bottom >= math.max(buttons_top, dots_top),
               string.format("the tip (bottom %.0f) stands above the buttons (%.0f) and the dots (%.0f)", tip_bottom, buttons_top, dots_top))
        wait(0.25)
    end
end

-- Boar would cost 80 gems, and 40 are left: the price is marked short, and the purchase is not on
-- offer, on the main page or in the plane's information: its button is plain and takes no tap.
local function not_on_offer(path, what)
    assert(not component(path, "engine::Button"):IsInteractable(), what .. " takes no tap")
    local plate = component(path, "engine::UIImage"):GetColor()
    assert(plate.g < 0.5, what .. " is not in the main action's amber")
end
pages.tap("MainPage/Btn_NextPlane")
wait_until(function() return text_of(plane_name) == Text("planeName_C03") end, 5, Text("planeName_C03"))
assert(visible("MainPage/State/Buy/Short"), "an unaffordable price is marked")
not_on_offer("MainPage/State/Buy/Button", "a price the pilot cannot pay on the main page")
pages.tap("MainPage/Bottom/Btns/PlaneInfo")
wait_until(page_up("PopPage_PlaneInfo"), 5, "Boar's information")
not_on_offer("PopPage_PlaneInfo/Frame/Panel/Body/Left/Actions/Buy/Button", "a purchase the pilot cannot pay")
assert(visible("PopPage_PlaneInfo/Frame/Panel/Body/Left/Actions/Buy/Short"), "the page says why it cannot be bought")
tap("PopPage_PlaneInfo/Frame/Panel/Body/Left/Actions/Buy/Button")
wait(0.3)
shot("short_of_money")
assert(number(gems_path) == 40, "a purchase that cannot be paid changes nothing")
pages.tap("PopPage_PlaneInfo/Frame/Panel/Body/Close")
wait_until(function() return not visible("PopPage_PlaneInfo") end, 5, "Boar's information to close")

-- The close-up of Kestrel, and back.
pages.tap("MainPage/Btn_PrePlane")
wait_until(function() return text_of(plane_name) == Text("planeName_C02") end, 5, "Kestrel again")
pages.tap("MainPage/Bottom/Btns/CloseUp")
wait_until(page_up("CloseUpPage"), 5, "the close-up")
shot("close_up")
assert(text_of("CloseUpPage/Top/Name") == Text("planeName_C02"), "the close-up names the plane")
do
    local pilot = text_of("CloseUpPage/Top/Pilot")
    assert(pilot == texts.say("FlownBy", host.type("Zarn::UserProfile").Inst():UserAlias()),
           "the close-up names its pilot: " .. pilot)
end
pages.tap("CloseUpPage/Top/Back")
wait_until(page_up("MainPage"), 5, "the main page after the close-up")

-- Kestrel is sold for 900 gold.
pages.tap("MainPage/Bottom/Btns/PlaneInfo")
wait_until(page_up("PopPage_PlaneInfo"), 5, "Kestrel's information")
assert(visible("PopPage_PlaneInfo/Frame/Panel/Body/Left/Actions/Sell"), "an owned plane with a price can be sold")
pages.tap("PopPage_PlaneInfo/Frame/Panel/Body/Left/Actions/Sell")
wait_until(page_up("PopPage_PlaneSell"), 5, "the sale")
shot("sell")
pages.tap("PopPage_PlaneSell/Frame/Panel/Body/Sell")
wait_until(function() return number(gold_path) == 5900 end, 10, "the gold to rise by 900")
assert(number(gems_path) == 40, "a sale leaves the gems alone")
wait_until(function() return exists("TipsTemplate/Label") and text_of("TipsTemplate/Label") == texts.say("PlaneSoldTip", Text("planeName_C02")) end, 5,
           "the sale's tip")
wait_until(function() return not visible("PopPage_PlaneSell") end, 5, "the sale to close")
shot("sold_tip")
-- The information left open offers the plane again, its price marked with its currency.
local again = "PopPage_PlaneInfo/Frame/Panel/Body/Left/Actions/Buy/Again/Coin/"
assert(visible(again .. "Mark") ~= visible(again .. "Gem"), "the second price shows its currency")
wait_until(function() return text_of(plane_name) == Text("planeName_C02") and visible("MainPage/State/Buy") end, 5,
           "Kestrel for sale again")

-- Sparrow's every value in the detail panel; its armour and agility are read again after the
-- level-up and the research.
local Detail = "MainPage/PlaneDetail/"
local Rows = Detail .. "Scroll View/Viewport/Content/DetailAttr/"
-- A figure as the language writes it ("1,250.5", "1.250,5", "1 250,5") read back as a number.
local Numbers = host.type("Zarn::NumberText")
local group, point = Numbers.Count(1000):sub(2, -4), Numbers.Decimal(0.5, 1):sub(2, -2)
local function figure(text)
    if not text then
        return nil
    end
    return tonumber((text:gsub(group:gsub("%p", "%%%0"), ""):gsub(point:gsub("%p", "%%%0"), ".")))
end
local function row_value(index)
    return figure(text_of(Rows .. "PlaneDetailAttrItem_" .. index .. "/Value"):match(">([^<>]+)</color>$"))
end
-- The armour and the agility that the detail panel shows.
local function armour()
    tap("MainPage/PlanePanel/Detail")
    wait_until(function() return exists(Rows .. "PlaneDetailAttrItem_29") end, 5, "the detail panel's thirty rows")
    wait(0.5)
    local value = row_value(1)
    assert(value and value > 0, "the detail panel shows the armour")
    local agility
    for i = 0, 29 do
        local text = visible(Rows .. "PlaneDetailAttrItem_" .. i) and text_of(Rows .. "PlaneDetailAttrItem_" .. i .. "/Value") or ""
        if text:find(Text("attr_Agility"), 1, true) then agility = row_value(i) end
    end
    assert(agility and agility > 0, "the detail panel shows the agility")
    return value, agility
end
local function close_detail()
    tap(Detail .. "Close")
    wait_until(function() return not visible("MainPage/PlaneDetail") end, 5, "the detail panel to close")
end
wait_until(function() return not visible("PopPage_PlaneSell") end, 5, "the sale to close")
if visible("PopPage_PlaneInfo") then
    tap("PopPage_PlaneInfo/Frame/Panel/Body/Close")
    wait_until(function() return not visible("PopPage_PlaneInfo") end, 5, "Kestrel's information to close")
end
pages.tap("MainPage/Btn_PrePlane")
wait_until(function() return text_of(plane_name) == Text("planeName_C01") end, 5, "Sparrow again")
local armour_before, agility_before = armour()
shot("plane_detail")
touch.check("/MainPage/PlaneDetail/")
-- The panel stands between the pilot's box and the bottom buttons, over neither.
do
    local bottom, top = rows("MainPage/PlaneDetail")
    local pilot_bottom = rows("MainPage/Top/Player")
    local _, buttons_top = rows("MainPage/Bottom/Btns/Alteration")
    assert(top <= pilot_bottom and bottom >= buttons_top,
           string.format("the detail panel (%.0f..%.0f) clears the pilot's box (%.0f) and the buttons (%.0f)", bottom, top, pilot_bottom, buttons_top))
end
assert(text_of(Detail .. "PlaneName") == Text("planeName_C01"), "the panel names the shown plane")
assert(not visible(Rows .. "PlaneDetailAttrItem_7"), "the groups are parted by hidden rows")
-- After the first lesson's battle, a drag through the list scrolls it and leaves the stand still.
do
    local view = component("/Hangar", "Zarn::ViewControl")
    local list = drawn(Detail .. "Scroll View/Viewport")
    local x, y = (list.left + list.right) / 2, (list.bottom + list.top) / 2
    local yaw = view:InputX()
    swipe({ x = x, y = y - 80 }, { x = x + 240, y = y + 80 }, 0.5)
    wait(0.5)
    assert(view:InputX() == yaw, "a drag on the list leaves the hangar's camera where it was")
end
close_detail()

-- The pilot is given experience to one short of level 10, and 200 gems on the server; the level
-- stocks five class C blueprint cards at most. Five are spent on Sparrow at once, and the stock
-- filled again; the next login brings them.
seed_res("exp", 2610)
seed_res("LTZHK_C", 5)
server_call("PlaneLogic:UseBpRedeemCard", "LTZHK_C", "C01")
seed_res("LTZHK_C", 5)
seed_res("diamond", 200)
restart()
sign_in(false)
assert(number(gems_path) == 240, "the seeded gems arrive with the login")

-- The refit page's blueprint tab lists Sparrow without blueprints.
local List = "PopPage_BlueprintPage/Scroll View/Viewport/Content/OwnedPlane/"
local Props = "Blueprint_ExchangePage/Unlock/Scroll View/Viewport/Content/"
pages.tap(guide.path.refit)
wait_until(page_up("PopPage_TechPage"), 5, "the refit page")
tap("PopPage_Alteration/ButtonGroup/BKG2")
wait_until(function() return exists(List .. "BlueprintItem_0") end, 5, "the blueprint list")
wait(1)
-- The list's titles and card grids stand one under another, none over the next.
do
    local Content = "PopPage_BlueprintPage/Scroll View/Viewport/Content/"
    local function part_rows(part) return rows(Content .. part) end
    local above_bottom = nil
    for _, part in ipairs({ "OwnedTitle", "OwnedPlane/BlueprintItem_0", "NotOwnedTitle", "NotOwnedPlane/BlueprintItem_0" }) do
        if visible(Content .. part) then
            local bottom, top = part_rows(part)
            assert(above_bottom == nil or top <= above_bottom + 0.5,
                   "the blueprint list's " .. part .. " (top " .. top .. ") stays below the row above it (bottom " .. tostring(above_bottom) .. ")")
            above_bottom = bottom
        end
    end
end
-- The list brings the framed card of the hangar's plane wholly into view, also when it is the
-- first card and the list is longer than its view.
do
    local View = "PopPage_BlueprintPage/Scroll View/Viewport"
    local edges = rows
    assert(exists(List .. "BlueprintItem_0/Highlight"), "the hangar's plane, the first card, is framed")
    local function in_view()
        local bottom, top = edges(List .. "BlueprintItem_0")
        local view_bottom, view_top = edges(View)
        return bottom >= view_bottom - 0.5 and top <= view_top + 0.5, bottom, top, view_bottom, view_top
    end
    local waited = 0
    while not in_view() and waited < 3 do
        wait(0.1)
        waited = waited + 0.1
    end
    local shown, bottom, top, view_bottom, view_top = in_view()
    assert(shown, "the framed card (" .. bottom .. ".." .. top .. ") is brought into the list's view (" ..
           view_bottom .. ".." .. view_top .. ")")
end
shot("blueprint_list")
touch.check("/Alteration_BlueprintPage/Top/")
guide.check("blueprint_list", "first_blueprint_plane")
assert(text_of(List .. "BlueprintItem_0/Hint") == "5/10", "Sparrow holds 5 of the 10 blueprints level 2 needs")

-- The cards on the prop list, a full stock; used on Sparrow, all five go.
tap("Alteration_BlueprintPage/Top/Tabs/Tab2")
wait_until(function() return visible(Props .. "BlueprintPropItem_0") end, 5, "the blueprint props")
wait(0.6)
shot("blueprint_props")
guide.check("first_blueprint_prop")
assert(text_of(Props .. "BlueprintPropItem_0/Amount") == "5/5", "five cards held, five is the stock limit")
-- A prop the level allows none of shows no "0/0" and no bar, only what is held.
do
    local seen = 0
    for i = 0, 9 do
        local item = Props .. "BlueprintPropItem_" .. i
        if exists(item) and visible(item) and visible(item .. "/Held") then
            seen = seen + 1
            assert(not visible(item .. "/Amount") and not visible(item .. "/Progress"),
                   item .. " shows a limit of none")
        end
    end
    assert(seen > 0, "the props the level allows none of are in the list")
end
tap(guide.path.first_blueprint_prop)
wait_until(page_up("PopPage_UseBpProp"), 5, "the card's page")
-- The stock and the limit are two numbers with their words, not one fraction over another.
assert(text_of("PopPage_UseBpProp/Frame/Panel/Body/Stock"):find("5") and
       text_of("PopPage_UseBpProp/Frame/Panel/Body/Stock"):find(Text("StockLimit") .. " 5", 1, true),
       "the card's page reads its stock and its limit apart: " .. text_of("PopPage_UseBpProp/Frame/Panel/Body/Stock"))
shot("blueprint_card")
tap("PopPage_UseBpProp/Frame/Panel/Body/Confirm")
wait_until(page_up("Alteration_BlueprintPage/Top/Exchanging/Cancel"), 5, "the choice of a plane for the cards")
wait_until(function() return visible(List .. "BlueprintItem_0/Exchange/Choice") end, 5, "Sparrow marked as a choice")
wait(0.6)
shot("blueprint_exchange_mode")
touch.check("/Alteration_BlueprintPage/Top/")
-- The tip's coloured words (the class, the cards held) read on the dark top bar.
local tip = text_of("Alteration_BlueprintPage/Top/TopTip")
local coloured = 0
for hex in tip:gmatch("<color=#(%x%x%x%x%x%x)") do
    local r, g, b = tonumber(hex:sub(1, 2), 16), tonumber(hex:sub(3, 4), 16), tonumber(hex:sub(5, 6), 16)
    local light = (0.2126 * r + 0.7152 * g + 0.0722 * b) / 255
    assert(light > 0.45, "the tip's #" .. hex .. " is too dark to read on its bar: " .. tip)
    coloured = coloured + 1
end
assert(coloured == 2, "the tip colours the class and the count: " .. tip)
tap(List .. "BlueprintItem_0")
wait_until(page_up("PopPage_BPExchangeConfirm"), 5, "the exchange question")
shot("blueprint_exchange_confirm")
assert(text_of("PopPage_BPExchangeConfirm/Frame/Panel/Body/Card/Amount") == "×5", "five cards make up the five blueprints still lacking")
tap("PopPage_BPExchangeConfirm/Frame/Panel/Body/Confirm")
-- The bar shows the count written under it, from the page's first frame to the end of its climb.
do
    wait_until(function()
        return visible("TipPage_ExchangeBpSuccess/Hint") and text_of("TipPage_ExchangeBpSuccess/Hint"):find("%d+/%d+")
    end, 10, "the exchange's result")
    local Fill = component("TipPage_ExchangeBpSuccess/Progress/Fill", "engine::UIImage")
    local function agrees(when)
        local have, need = text_of("TipPage_ExchangeBpSuccess/Hint"):match("(%d+)/(%d+)")
        assert(math.abs(Fill:GetFillAmount() - tonumber(have) / tonumber(need)) < 0.06,
               when .. ": the bar (" .. Fill:GetFillAmount() .. ") shows the count " .. have .. "/" .. need)
        return have, need
    end
    agrees("as the result opens")
    wait_until(page_up("TipPage_ExchangeBpSuccess"), 10, "the exchange's result at rest")
    wait(0.8)
    local have, need = agrees("at rest")
    assert(have == need, "the bar ends full at " .. have .. "/" .. need)
end
shot("blueprint_exchange_done")
assert(geometry.veils("TipPage_ExchangeBpSuccess/Backdrop"), "the blueprint page reads through the reveal's backdrop")
assert(text_of("TipPage_ExchangeBpSuccess/Num") == "×5", "five blueprints gained")
tap("TipPage_ExchangeBpSuccess/Backdrop")
wait_until(function() return not visible("TipPage_ExchangeBpSuccess") end, 5, "the result to close")
wait_until(function() return visible(Props .. "BlueprintPropItem_0") end, 5, "back on the prop list")
wait_until(function() return text_of(Props .. "BlueprintPropItem_0/Amount") == "0/5" end, 5, "no card left")

-- Sparrow rises to level 2 for 500 gold; the 20 experience it brings lift the pilot to level 10.
tap("Alteration_BlueprintPage/Top/Tabs/Tab1")
wait_until(function() return text_of(List .. "BlueprintItem_0/Hint") == "10/10" end, 5, "Sparrow's blueprints")
pages.tap(guide.path.first_blueprint_plane)
wait_until(page_up("PopPage_UpgradePlanePage"), 5, "Sparrow's level-up")
shot("sparrow_level_up")
local price = number("PopPage_UpgradePlanePage/CenterButton_Green/Price/NeedGold")
assert(price == 500, "level 2 of Sparrow costs 500 gold, not " .. tostring(price))
tap(guide.path.plane_level_up)
wait_until(page_up("PopPage_LevelUpPage"), 15, "the pilot's level-up page")
-- The page's backdrop hides the page beneath from the start; the banner comes in after it, and
-- Continue once the lines are in, when it can close the page.
assert(not visible("PopPage_LevelUpPage/Continue"), "Continue does not stand alone before the banner")
wait(1)
shot("pilot_level_up_opening")
assert(not level_up.ready(), "the page is still opening")
assert(not visible("PopPage_LevelUpPage/Continue"), "Continue waits for the lines")
guide.check("level_up_container", "level_up_items")
assert(User.Inst():Gold() == 5400, "the level-up cost 500 gold")
-- Every fifth level has a line of story; this level-up reaches level 10.
local story = level_up.close("pilot_level_up", "pilot_level_up_story")
assert(story == (User.Inst():Level() % 5 == 0), "a story line at a fifth level, and only there")
if visible("PopPage_UpgradePlanePage") then
    tap("PopPage_UpgradePlanePage/Frame/Panel/Body/Close")
    wait_until(function() return not visible("PopPage_UpgradePlanePage") end, 5, "Sparrow's level-up to close")
end
-- The technology tab: Sparrow's first position, its agility, researched to level 5 for 3,000 gold.
pages.tap(guide.path.technology_tab)
wait_until(page_up("PopPage_TechPage"), 5, "the technology tab")
guide.check("first_technology")
steps.research_first_position()
assert(User.Inst():Gold() == 2400, "the research left 2,400 gold")
local level = User.Inst():Level()
assert(level >= 10, "the pilot is at level 10 or above")
pages.tap(guide.path.refit_back)
wait_until(page_up("MainPage"), 5, "the main page after the refit page")
local armour_after, agility_after = armour()
assert(armour_after > armour_before, "level 2 raised Sparrow's armour from " .. armour_before .. " to " .. armour_after)
assert(agility_after > agility_before, "the research raised Sparrow's agility from " .. agility_before .. " to " .. agility_after)
close_detail()

-- Two packs of Viper missiles for 1,000 gold, hung on the pylons under Sparrow's wings.
steps.buy_vipers()
assert(User.Inst():Gold() == 1400 and number(gold_path) == 1400, "the missiles left 1,400 gold")

-- The plane choice for a battle of any class: nothing is taken without a pick; Sparrow is picked and
-- handed over. (The only plane of a class a battle asks for comes picked.)
local chosen
PM.ShowPopPage("PopPage_ChoosePlane", param({ mode = 1, actMode = 0, cat = -1, plane = "",
    callback = function(code) chosen = code end }))
local Choice = "PopPage_ChoosePlane/Frame/Panel/Body/"
wait_until(function() return visible(Choice .. "Scroll View/Viewport/Content/PlaneChooseItem_0") end, 5,
           "the plane choice")
wait(1)
shot("choose_plane")
tap(Choice .. "Confirm")
wait(0.3)
assert(visible("PopPage_ChoosePlane") and chosen == nil, "no plane is taken without a pick")
-- Its tip stands in its own band, just under the pop-up's title bar and over its body: clear of
-- the title and of the Confirm it answers, all the while it shows.
local box = geometry.world
local function clear(a, b) return a.top <= b.bottom or b.top <= a.bottom end
assert(text_of("TipsParent/TipsTemplate/Label") == Text("SelectAPlaneToJoin"),
       "the tip asks for a pick: " .. text_of("TipsParent/TipsTemplate/Label"))
shot("choose_plane_tip")
for _ = 1, 6 do
    local tip = box("TipsParent/TipsTemplate")
    assert(clear(tip, box("PopPage_ChoosePlane/Frame/Panel/TitleBar")), "the tip is clear of the pop-up's title bar")
    assert(clear(tip, box(Choice .. "Confirm")), "the tip is clear of the pop-up's Confirm")
    wait(0.25)
end
tap(Choice .. "Scroll View/Viewport/Content/PlaneChooseItem_0")
wait_until(function() return text_of(Choice .. "Detail/Picked/PlaneName") == Text("planeName_C01") end, 5, "Sparrow picked")
wait(0.5)
shot("choose_plane_picked")
-- The detail shows Sparrow's own picture, drawn from its model, not its blueprint.
local page = component("PopPage_ChoosePlane", "ZarnGUI::PopPage_ChoosePlane")
assert(page:PlaneIcon() == "C01", "the choice shows Sparrow's picture, not " .. page:PlaneIcon())
tap(Choice .. "Confirm")
wait_until(function() return not visible("PopPage_ChoosePlane") end, 5, "the choice to close")
assert(chosen == "C01", "the caller got Sparrow")

-- The versus choice of a pilot with no rank: "Unranked" alone stands in the middle of its box.
pages.tap("Owned/Versus")
wait_until(page_up("PopPage_ChoosePvp"), 10, "the versus choice")
shot("versus_choice_unranked")
local Rank = "PopPage_ChoosePvp/Frame/Panel/Body/Rank/"
assert(text_of(Rank .. "Names/Military") == Text("Unranked"), "a new pilot is unranked")
local middle = box(Rank .. "Names")
local title = box(Rank .. "Names/Military")
assert(math.abs((title.top + title.bottom) - (middle.top + middle.bottom)) < 2, "Unranked sits in the middle of its box")
tap("PopPage_ChoosePvp/Frame/Panel/Body/Close")
wait_until(function() return not visible("PopPage_ChoosePvp") end, 5, "the versus choice to close")

-- A premium: its tab opens only once the pilot holds a base that makes prototype modules. The
-- server hands the pilot the first boss's base as if it had been won; the next login brings it.
local Premiums = "Weapon_Premium/Premiums/"
local reduce = Premiums .. "PremiumItem_4/"
pages.tap(guide.path.cannon)
wait_until(page_up("Main_Weapon"), 5, "the weapon page")
guide.check("cannon_tab", "weapon_back")
assert(not visible("Main_Weapon/BottomBtns/Button_Premium"), "no premium tab without a prototype-module base")
tap(guide.path.weapon_back)
wait_until(page_up("MainPage"), 5, "the main page after the weapon page")
seed_base("P1")
restart()
sign_in(false)
pages.tap("MainPage/Bottom/Weapon/Cannon")
wait_until(page_up("Main_Weapon"), 5, "the weapon page with the base")
wait_until(function() return visible("Main_Weapon/BottomBtns/Button_Premium") end, 5, "the premium tab")
pages.tap("Main_Weapon/BottomBtns/Button_Premium")
wait_until(function() return visible(reduce .. "NoTime") end, 5, "the premiums on offer")
wait(1)
shot("premium_tab")
touch.check("/Main_Weapon/")
local day = "+1" .. host.type("Zarn::LanguageManager").GetLanguageSpace() .. Text("d")
assert(text_of(reduce .. "Purchase") == day, "one purchase adds a day, not " .. text_of(reduce .. "Purchase"))
assert(visible("Weapon_Premium/Own/None/Empty"), "with no modules yet the strip says where they come from")
local gems = User.Inst():Diamond() - 80
tap(Premiums .. "PremiumItem_4")
wait_until(page_up("PopPage_BuyPremium"), 5, "the premium's purchase")
shot("premium_buy")
local added = text_of("PopPage_BuyPremium/Frame/Panel/Body/Time")
-- The price stands on the buy button, inside its edges.
local Purchase = "PopPage_BuyPremium/Frame/Panel/Body/Actions/Purchase"
do
    local button, price = screen.rect(Purchase), screen.rect(Purchase .. "/Costs/ButtonCost_0/Val")
    assert(price.left >= button.left and price.right <= button.right and price.top <= button.top and price.bottom >= button.bottom,
           "the premium's price lies on its buy button")
    assert(number(Purchase .. "/Costs/ButtonCost_0/Val") == 80, "the button asks the premium's 80 diamonds")
end
assert(added:find("^" .. Text("SustainTime"):gsub("%p", "%%%0") .. ": %+1%D"), "the purchase adds one day, not " .. added)
tap(Purchase)
wait_until(function() return User.Inst():Diamond() == gems end, 10, "80 gems paid")
wait_until(function() return visible(reduce .. "Left") end, 10, "the premium's time to run")
wait(1.2)
shot("premium_running")
assert(User.Inst():Gold() == 1400, "a premium bought with gems leaves the gold alone")
tap("Main_Weapon/Top/BackButton")
wait_until(page_up("MainPage"), 5, "the main page after the premium")
restart()
sign_in(false)
assert(number(gems_path) == gems and number(gold_path) == 1400, "the premium's price stays paid after a restart")
pages.tap("MainPage/Bottom/Weapon/Cannon")
wait_until(page_up("Main_Weapon"), 5, "the weapon page after the restart")
tap("Main_Weapon/BottomBtns/Button_Premium")
wait_until(function() return visible(reduce .. "Left") end, 5, "the premium still running after the restart")
tap("Main_Weapon/Top/BackButton")
wait_until(page_up("MainPage"), 5, "the main page again")

-- A featured plane of the season: its label on the main page opens the bubble that tells what a
-- trial gives.
local featured = dofile(here .. "lib/featured_plane.lua")
local Theme = featured.theme
assert(featured.find(), "the open season features a plane on the carousel")
shot("featured_plane")
assert(visible(Theme), "the featured plane's label is shown")
-- Its box tells when the free trial opens, not the purchase's condition of another plane.
local trial_text = Text("FreeTestRequirementTip"):gsub("{0}.*$", "")
local condition = text_of("MainPage/State/Locked/Button/Condition")
assert(condition:sub(1, #trial_text) == trial_text, "the featured plane's box reads " .. condition)
main_page_taps()
-- Its many gains scroll in their box and leave the button below them free to tap.
assert(exists("MainPage/PlanePanel/Attrs/Viewport/Content/AttrProgressItem_8"), "the featured plane has many gains")
-- Each gain's name and figure fit their row whole, and the figures stay clear of the carousel's arrow.
local Rect = host.type("engine::RectTransform")
local function box(path)
    local t = find(path):GetTransform()
    local at, half = t:GetPosition().x, Rect.Of(find(path)):GetSizeDelta().x * 0.5 * t:GetLossyScale().x
    return at - half, at + half, t:GetLossyScale().x
end
local arrow_left = box("MainPage/Btn_PrePlane")
for i = 0, 7 do
    local row = "MainPage/PlanePanel/Attrs/Viewport/Content/AttrProgressItem_" .. i .. "/"
    for _, part in ipairs({ "Name", "Value" }) do
        local left, right, scale = box(row .. part)
        local text = component(row .. part, "engine::Text")
        assert(text:PreferredWidth() * scale <= right - left, "the gain's " .. part:lower() .. " " .. text_of(row .. part) .. " fits its row")
    end
    local _, value_right = box(row .. "Value")
    assert(value_right < arrow_left, "the gain's figure " .. text_of(row .. "Value") .. " stays clear of the arrow")
end
tap("MainPage/PlanePanel/Detail")
wait_until(function() return visible("MainPage/PlaneDetail") end, 5, "the featured plane's detail panel")
wait_until(function() return exists(Rows .. "PlaneDetailAttrItem_29") end, 5, "the featured plane's thirty rows")
wait(0.5)
shot("featured_plane_detail")
close_detail()
tap(Theme)
wait_until(page_up("ThemePlaneBubble"), 5, "the featured-plane bubble")
shot("featured_plane_bubble")
assert(texts.reads(text_of("ThemePlaneBubble/Body/Title"), "FeaturedPlaneLabel", texts.any),
       "the bubble names the season's feature")
assert(texts.reads(text_of("ThemePlaneBubble/Body/Tip"), "SeasonFeaturedPlaneIntro", texts.any, texts.any),
       "the bubble tells how long a trial lasts")
tap("MainPage/Btn_NextPlane")
wait_until(function() return not visible("ThemePlaneBubble") end, 5, "the bubble to close on the next tap")
for category = 0, 3 do
    local tab = "MainPage/Categories/PlaneCategoryItem_" .. category
    if exists(tab) and text_of(tab .. "/Label") == "C" then tap(tab) end
end
wait_until(function() return text_of(plane_name) == Text("planeName_C01") end, 5, "Sparrow once more")
wait(1)

-- The next battle flies Sparrow with the armour its new level gave it, the agility of its
-- research, the twenty Vipers, the premium's damage reduction, and its wing-tip trails drawn once
-- it flies faster than its cruise.
assert(Battle.Start(301, 1, 0), "a campaign battle starts")
wait_until(function() return Scenes.GetSceneByName("Level4"):IsLoaded() end, 30, "the battle scene")
local units = component("/Level4/BattlefieldUnitsMgr", "Zarn::BattlefieldUnitsMgr")
wait_until(function() return units:Player() ~= nil end, 15, "the player's plane")
local action = pilot.component_of(units:Player(), "Zarn::PlayerPlaneAction")
local hp = action.PlaneProperty.OriginalHP
assert(hp >= armour_after - 0.5 and hp <= armour_after + 0.5 and hp > armour_before,
       "the battle plane has the upgraded armour (" .. hp .. ", the hangar shows " .. armour_after .. ")")
local agility = action.PlaneProperty.RotateSpeed
assert(math.abs(agility - agility_after) <= 0.05 * agility_after and agility > agility_before,
       "the battle plane turns with the researched agility (" .. agility .. ", the hangar shows " .. agility_after .. ")")
local missile = action.MissileProperty
assert(missile.WeaponName == "M2" and missile.Count == 20,
       "the battle plane carries the twenty Vipers (" .. missile.WeaponName .. " x" .. missile.Count .. ")")
local reduction = action.PlaneProperty.MissileDmgReduce
assert(reduction > 0.085, "the premium adds 6% to the missile damage reduction (" .. reduction .. ")")
assert(count_with(units:Player(), "Zarn::TrailRender", "Trail") == 2, "the player's plane carries a trail at each wing tip")
wait(4)
key_down("Left Shift")
wait(1.5)
shot("battle_trails")
key_up("Left Shift")
Level3.BackToLevel2()
wait_until(function() return exists("/Hangar") and not Scenes.GetSceneByName("Level4"):IsLoaded() end, 30,
           "back in the hangar")
wait_until(page_up("MainPage"), 20, "the main page after the battle")

-- After a restart the balances and the level are the server's.
restart()
sign_in(false)
assert(number(gold_path) == 1400 and number(gems_path) == gems, "the balances last across a restart")
assert(User.Inst():Level() == level, "the pilot keeps the level")
assert(text_of("MainPage/Bottom/Weapon/Missile/Amount") == "20", "the twenty Vipers are still held")
wait_until(function() return steps.hung("M2") end, 5, "the Vipers on the pylons after the restart")
steps.open_refit()
assert(steps.position(1) == Text("UpgradeCompleted"), "the research lasts across a restart")
tap(guide.path.refit_back)
wait_until(page_up("MainPage"), 5, "the main page after the refit page")

-- Short of gold: Bulwark, open from level 10, costs 25,000 gold and the pilot holds 1,400. The
-- price is marked short, and the purchase is refused with its reason and pays nothing.
for category = 0, 3 do
    local tab = "MainPage/Categories/PlaneCategoryItem_" .. category
    if exists(tab) and text_of(tab .. "/Label") == "B" then tap(tab) end
end
wait(0.8)
for _ = 1, 12 do
    if text_of(plane_name) == Text("planeName_B03") then break end
    tap(guide.path.next_plane)
    wait(0.8)
end
assert(text_of(plane_name) == Text("planeName_B03"), "Bulwark is on the class B carousel")
assert(visible("MainPage/State/Buy/Short"), "a gold price above the gold held is marked")
not_on_offer("MainPage/State/Buy/Button", "a gold price above the gold held")
notes_clear("a plane short of gold")
shot("short_of_gold")
tap("MainPage/Bottom/Btns/PlaneInfo")
wait_until(page_up("PopPage_PlaneInfo"), 5, "Bulwark's purchase page")
not_on_offer("PopPage_PlaneInfo/Frame/Panel/Body/Left/Actions/Buy/Button", "a purchase short of gold")
tap("PopPage_PlaneInfo/Frame/Panel/Body/Left/Actions/Buy/Button")
wait(0.3)
assert(User.Inst():Gold() == 1400 and number(gold_path) == 1400, "a purchase short of gold pays nothing")
tap("PopPage_PlaneInfo/Frame/Panel/Body/Close")
wait_until(function() return not visible("PopPage_PlaneInfo") end, 5, "Bulwark's purchase page to close")
assert(User.Inst():Gold() == 1400, "the gold stays")

-- Last, every plane of the carousel stands clear of the gains listed on the left and of the bottom
-- buttons, measured on the screen. The shown plane's box on the screen, in pixels from the bottom left: every vertex of its drawn
-- meshes seen through the hangar's camera.
local function plane_on_screen()
    local each = objects.each
    local component_of = objects.component_of
    local camera
    each(find("/Hangar"), function(object)
        local c = component_of(object, "engine::Camera")
        if c and not camera and object:IsActiveInHierarchy() and c:IsEnabled() then camera = c end
    end)
    assert(camera, "the hangar's camera")
    local box = { left = math.huge, right = -math.huge, bottom = math.huge, top = -math.huge, count = 0 }
    each(find("planePivotTrans"), function(object)
        local renderer = component_of(object, "engine::MeshRenderer")
        if renderer and object:IsActiveInHierarchy() and renderer:IsEnabled() and renderer.mesh then
            local t = object:GetTransform()
            for _, v in ipairs(renderer.mesh:Vertices()) do
                local p = camera:WorldToScreenPoint(t:TransformPoint(v))
                box.left, box.right = math.min(box.left, p.x), math.max(box.right, p.x)
                box.bottom, box.top = math.min(box.bottom, p.y), math.max(box.top, p.y)
                box.count = box.count + 1
            end
        end
    end)
    return box
end
do
    local edges = geometry.world
    local gains, buttons = edges("MainPage/PlanePanel/Attrs"), edges("MainPage/Bottom/Btns/Alteration")
    local seen = 0
    for category = 0, 3 do
        local tab = "MainPage/Categories/PlaneCategoryItem_" .. category
        tap(tab)
        wait(0.8)
        local first = text_of(plane_name)
        for _ = 1, 12 do
            local plane = plane_on_screen()
            assert(plane.count > 0, "the shown plane " .. text_of(plane_name) .. " has drawn meshes")
            assert(plane.left >= gains.right + 8 and plane.bottom >= buttons.top,
                   string.format("%s (%.0f..%.0f across, from %.0f up) clears the gains (to %.0f) and the buttons (to %.0f)",
                                 text_of(plane_name), plane.left, plane.right, plane.bottom, gains.right, buttons.top))
            seen = seen + 1
            tap("MainPage/Btn_NextPlane")
            wait(0.8)
            if text_of(plane_name) == first then break end
        end
    end
    assert(seen >= 12, "the carousel showed its planes, " .. seen .. " of them")
end
