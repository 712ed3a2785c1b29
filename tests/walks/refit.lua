-- Developing a plane from the hangar: a new guest's level-up page for the starting plane, a
-- level-up not on offer for want of blueprints, and the spending flow's diamond offer for a price in
-- gold the player cannot pay, refused and then accepted; then the refit page, researching the
-- first technology position to its top level. Balances are read from the player's
-- profile after each step and again after a restart.

local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
-- The game's own texts, so that the walk reads the same in every language.
local Text = host.type("Zarn::LanguageManager").GetValue
local guest_login = dofile(here .. "lib/guest_login.lua")
local screen = dofile(here .. "lib/screen.lua")
local PM = host.type("ZarnGUI::PageMgr")
local User = host.type("Zarn::UserProfile")

local function page_up(name)
    return function() return visible(name) end
end
local function param(entries)
    local p = host.new("ZarnGUI::PageParam")
    for key, value in pairs(entries) do
        p:Set(key, value)
    end
    return p
end

-- A guest's login, as a new player makes it, then again after a restart.
local function login(first)
    if first then guest_login() else guest_login.again() end
end

launch_game()
login(true)
local gold, diamond = User.Inst():Gold(), User.Inst():Diamond()
assert(gold > 0 and diamond > 0, "a new player starts with gold and diamonds")

-- The level-up page, opened as the hangar's plane entry opens it.
PM.ShowPopPage("PopPage_UpgradePlanePage", param({ planeCode = "C01" }))
wait_until(page_up("PopPage_UpgradePlanePage"), 5, "the level-up page")
wait(1)
shot("upgrade_page")
assert(text_of("PopPage_UpgradePlanePage/Frame/Panel/Body/Levels/LevelFrom") == Text("Lev"):gsub("{0}", "1"),
       "the plane stands at level 1")
assert(text_of("PopPage_UpgradePlanePage/Frame/Panel/Body/BpItem/Hint"):find("^0/"), "no blueprints held yet")

-- Without the blueprints the level-up is not on offer: the button stands in its plain form, takes
-- no tap, and says how many blueprints are missing where the price stands otherwise.
local level_up = "PopPage_UpgradePlanePage/CenterButton_Green"
assert(not component(level_up, "engine::Button"):IsInteractable(), "a level-up without the blueprints takes no tap")
assert(not visible(level_up .. "/Price"), "no price is shown for a level-up that cannot be had")
assert(text_of(level_up .. "/BpMissing") == Text("BpMissing"):gsub("{0}", "10"), "the missing blueprints are named")
tap(level_up)
-- The tip the hangar shows for a refused spend, which the offer below must leave room for.
host.type("ZarnGUI::TipsMgr").Inst():Create("NeedMoreBp", host.type("engine::Color").Red())
wait(0.3)
shot("need_more_blueprints")
assert(not visible("PopPage_NeedMoreMoney"), "no payment is asked for without blueprints")
assert(User.Inst():Gold() == gold, "no gold was spent")
tap("PopPage_UpgradePlanePage/Frame/Panel/Body/Close")
wait_until(function() return not visible("PopPage_UpgradePlanePage") end, 5, "the level-up page to close")

-- A price above the gold held: the missing-resources page, as the spending flow shows it, offers
-- diamonds for what is missing (gold at 100 a diamond).
local paid, cancelled = 0, 0
local function shortfall(missing, tip)
    -- A refused spend says so, and the offer comes with it.
    if tip then host.type("ZarnGUI::TipsMgr").Inst():Create(tip, host.type("engine::Color").Red()) end
    PM.ShowTipPage("PopPage_NeedMoreMoney", param({ missingList = missing, diamond = 0,
        handle = function() paid = paid + 1 end, onTapClose = function() cancelled = cancelled + 1 end }))
    wait_until(page_up("PopPage_NeedMoreMoney"), 5, "the missing-resources page")
    wait(1)
end
shortfall({ "gold:1000" }, "NotEnoughGoldShort")
-- The refusal's tip, still rising, stands clear of the offer's frame, above it, and off the
-- hangar's bottom buttons.
do
    local tip, frame = screen.rect("TipsParent/TipsTemplate"), screen.rect("PopPage_NeedMoreMoney/Frame/Panel")
    local buttons = screen.rect("MainPage/Bottom/Btns/Alteration")
    assert(text_of("TipsParent/TipsTemplate/Label") == Text("NotEnoughGoldShort"), "the refusal's tip is still up")
    assert(tip.bottom >= frame.top and tip.bottom >= buttons.top,
           string.format("the tip (bottom %.0f, top %.0f) is not above the frame (top %.0f) and the buttons (top %.0f)",
                         tip.bottom, tip.top, frame.top, buttons.top))
end
assert(text_of("PopPage_NeedMoreMoney/Frame/Panel/Body/Offer/NeedDiamond") == "10", "1000 gold short costs 10 diamonds")
-- The diamond mark and its price stand apart (the price's label is read from its left edge).
local mark = screen.rect("PopPage_NeedMoreMoney/Frame/Panel/Body/Offer/DiamondIcon")
local price = screen.rect("PopPage_NeedMoreMoney/Frame/Panel/Body/Offer/NeedDiamond")
assert(screen.gap(mark, price, "x") > 0, "the diamond mark runs into its price")
tap("PopPage_NeedMoreMoney/Frame/Panel/Body/Close")
wait_until(function() return not visible("PopPage_NeedMoreMoney") end, 5, "the offer to close")
assert(cancelled == 1 and paid == 0, "a refused offer pays nothing")

shortfall({ "gold:1000" })
-- The offer as the spending flow brings it, with no refusal's tip over it.
shot("diamond_offer")
tap("PopPage_NeedMoreMoney/Frame/Panel/Body/Use/UseDiamond")
wait_until(function() return not visible("PopPage_NeedMoreMoney") end, 5, "the accepted offer to close")
assert(paid == 1, "an accepted offer runs the purchase once")

-- More than the diamonds can cover: the page says so and where diamonds are earned, and offers
-- no way to a store that this build does not have.
shortfall({ "gold:" .. ((diamond + 1) * 100) })
shot("not_enough_diamonds")
assert(not exists("PopPage_NeedMoreMoney/Frame/Panel/Body/Short/Shop"), "no button to a store")
assert(not text_of("PopPage_NeedMoreMoney/Frame/Panel/Body/Warn"):find("store"), "the text sends nobody to a store")
tap("PopPage_NeedMoreMoney/Frame/Panel/Body/Short/Cancel")
wait_until(function() return not visible("PopPage_NeedMoreMoney") end, 5, "the dear offer to close")
assert(paid == 1, "nothing more was paid")
assert(User.Inst():Gold() == gold and User.Inst():Diamond() == diamond, "no balance changed")

-- The refit page from the hangar's refit button: the technology tree of the starting plane, its
-- first position researched to its top level.
local steps = dofile(here .. "lib/refit_steps.lua")
local position = steps.position
steps.open_refit()
shot("technology_tree")
-- The tree opens with the first open position at the top of its view and the positions it leads
-- to beneath it: at every shape the first three rows show whole, and no row is cut at the foot.
do
    local view = screen.rect("PopPage_TechPage/Scroll View/Viewport")
    for i = 0, 6 do
        local item = screen.rect("PopPage_TechPage/Scroll View/Viewport/Content/Tree/TechItem_" .. i)
        local whole = item.top <= view.top and item.bottom >= view.bottom
        local out = item.top <= view.bottom
        assert(whole or (i > 3 and out),
               string.format("position %d is %s (from %.0f to %.0f, the view %.0f to %.0f)", i + 1,
                             i > 3 and "cut" or "not whole", item.bottom, item.top, view.bottom, view.top))
    end
end
assert(visible("PopPage_Alteration/ButtonGroup/BKG1"), "the technology tab button")
steps.research_first_position()
-- The research's experience may raise the pilot's level, which pays the level-up's diamonds.
gold, diamond = User.Inst():Gold(), User.Inst():Diamond()
tap(steps.guide.path.refit_back)
wait_until(page_up("MainPage"), 5, "the main page after the refit page")

-- After a restart the balances are the server's, unchanged.
restart()
login(false)
assert(User.Inst():Gold() == gold and User.Inst():Diamond() == diamond, "the balances survive the restart")
steps.open_refit()
assert(position(1) == Text("UpgradeCompleted") and position(6) == steps.level_label(0), "the research survives the restart")
shot("technology_after_restart")
