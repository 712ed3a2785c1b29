-- Blueprint props on a new pilot's starter: without a scroll, the level-up tapped short of
-- blueprints only says more are needed; with a class C blueprint scroll, the same tap offers it,
-- and it makes up the ten that level 2 needs. Then the stock-full question: a blueprint card arriving
-- while the pilot holds the level's limit of them is received only once the player agrees to
-- what it turns into. The stock and the blueprints are checked after a restart.

host.patch("Zarn::Level1", "HotfixCheck", function(self) end)

local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
local guest_login = dofile(here .. "lib/guest_login.lua")
local Res = host.type("Zarn::ResHelper")
local Helper = host.type("ZarnGUI::PageHepler")
local Text = host.type("Zarn::LanguageManager").GetValue

local pages = dofile(here .. "lib/pages.lua")
local page_up = pages.up

local function held(resId)
    return Res.GetResAmount(resId)
end

local List = "PopPage_BlueprintPage/Scroll View/Viewport/Content/OwnedPlane/"
local Scroll = "PopPage_UseBPScroll/Frame/Panel/Body/"
local Upgrade = "PopPage_UpgradePlanePage/CenterButton_Green"

local function sign_in(first)
    if first then guest_login() else guest_login.again() end
    wait_until(page_up("MainPage"), 40, "the hangar's main page")
end

-- The refit page's blueprint tab, and the starter's level-up page from its card.
local function open_level_up()
    tap("MainPage/Bottom/Btns/Alteration")
    wait_until(page_up("PopPage_TechPage"), 5, "the refit page")
    tap("PopPage_Alteration/ButtonGroup/BKG2")
    wait_until(function() return exists(List .. "BlueprintItem_0") end, 5, "the blueprint list")
    wait(1)
    -- The hangar's plane, the starter, is framed, a new pilot's first list included.
    local frame = List .. "BlueprintItem_0/Highlight"
    assert(exists(frame) and visible(frame) and component(frame, "engine::UIImage"):IsEnabled(),
           "the hangar's plane's card is framed")
    local hint = text_of(List .. "BlueprintItem_0/Hint")
    tap(List .. "BlueprintItem_0")
    wait_until(page_up("PopPage_UpgradePlanePage"), 5, "Sparrow's level-up page")
    return hint
end

local function close_refit()
    if visible("PopPage_UpgradePlanePage") then
        tap("PopPage_UpgradePlanePage/Frame/Panel/Body/Close")
        wait_until(function() return not visible("PopPage_UpgradePlanePage") end, 5, "the level-up page to close")
        wait_until(pages.settled, 5, "the pages at rest")
    end
    tap("PopPage_Alteration/FullScreenTop/BackButton")
    wait_until(page_up("MainPage"), 5, "the main page")
end

launch_game()
sign_in(true)

-- Without a scroll, the level-up tapped short of blueprints only says so.
assert(open_level_up() == "0/10", "the starter has none of the ten blueprints level 2 needs")
tap(Upgrade)
wait(1)
assert(not visible("PopPage_UseBPScroll"), "no scroll, no scroll page")
assert(visible("PopPage_UpgradePlanePage"), "the level-up page stays")
close_refit()

-- One class C scroll and the level's five class C cards, given on the server; the next login
-- brings them.
seed_res("LTJZ_C", 1)
seed_res("LTZHK_C", 5)
restart()
sign_in(false)
assert(held("LTJZ_C") == 1 and held("LTZHK_C") == 5, "the seeded props arrive with the login")

-- The level-up tapped without the blueprints: the page offers the scroll for Sparrow.
assert(open_level_up() == "0/10", "the starter has no blueprints yet")
shot("level_up_short")
tap(Upgrade)
wait_until(page_up("PopPage_UseBPScroll"), 5, "the scroll page")
shot("scroll_page")
assert(text_of(Scroll .. "Plane/PlaneName") == Text("planeName_C01"), "the scroll page names the plane by its name")
assert(text_of(Scroll .. "Tip"):find("C"), "the question names the scroll's class")

-- Confirmed: the scroll is spent once, and the reveal shows the ten blueprints it made up.
tap(Scroll .. "Confirm")
wait_until(page_up("PopPage_ChestInclude"), 10, "the blueprints revealed")
shot("scroll_reward")
assert(text_of("PopPage_ChestInclude/Num"):find("10"), "the reveal shows ten blueprints")
local taps = 0
while (visible("PopPage_ChestInclude") or visible("PopPage_ChestBalance")) and taps < 20 do
    if visible("PopPage_ChestInclude/Backdrop") then
        tap("PopPage_ChestInclude/Backdrop")
    elseif visible("PopPage_ChestBalance/View") then
        tap("PopPage_ChestBalance/View")
    end
    wait(0.8)
    taps = taps + 1
end
assert(not visible("PopPage_ChestInclude"), "the reveal closes")
assert(held("LTJZ_C") == 0, "the scroll is spent")
wait_until(function() return text_of("PopPage_UpgradePlanePage/Frame/Panel/Body/BpItem/Hint") == "10/10" end, 5,
           "Sparrow's ten blueprints on the level-up page")
assert(not visible("PopPage_UseBPScroll"), "the scroll page closed with its success")
close_refit()

-- The stock-full question: the pilot holds the five cards the level allows, so a card reward asks
-- first. Closing the question receives nothing; agreeing receives once.
local received = 0
local function receive() received = received + 1 end
assert(Helper.NeedShowTransformRewardPage("LTZHK_C", 2, receive), "a card over the limit asks first")
wait_until(page_up("PopPage_TransformReward"), 5, "the stock-full question")
shot("stock_full")
local Full = "PopPage_TransformReward/Frame/Panel/Body/"
assert(text_of(Full .. "From/Amount") == "×2", "two cards come")
assert(text_of(Full .. "To/Amount") == "×2", "they turn into two blueprints of their class")
tap(Full .. "Confirm")
wait_until(function() return not visible("PopPage_TransformReward") end, 5, "the question to close")
assert(received == 1, "agreeing receives the reward once")
assert(not Helper.NeedShowTransformRewardPage("LTJZ_C", 1, receive), "a scroll under its limit is received directly")
assert(not visible("PopPage_TransformReward") and received == 1, "and asks nothing")

-- After a restart the stock and the blueprints are as the server keeps them.
restart()
sign_in(false)
assert(held("LTJZ_C") == 0 and held("LTZHK_C") == 5, "the props after a restart")
assert(open_level_up() == "10/10", "Sparrow's blueprints after a restart")
close_refit()
