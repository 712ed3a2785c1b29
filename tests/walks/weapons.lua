-- The weapon page from the hangar: a new pilot buys missiles in packs, sees them under the wings of
-- the hangar plane, and switches missiles and cannons; the balances are checked after each step.

host.patch("Zarn::Level1", "HotfixCheck", function(self) end)

local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
local guest_sign_in = dofile(here .. "lib/guest_login.lua")
local User = host.type("Zarn::UserProfile")

local function page_up(name)
    return function() return visible(name) end
end

local function login(first)
    if first then guest_sign_in() else guest_sign_in.again() end
    wait_until(page_up("MainPage"), 20, "the main page")
end

local function guest_login()
    wait_until(page_up("PopPage_AccountLogin"), 40, "the login page")
    login(false)
end

local Missiles = "Weapon_Missile/Scroll View/Viewport/Content/"
local Cannons = "Weapon_Cannon/Scroll View/Viewport/Content/"

local function open_weapons(which)
    tap("MainPage/Bottom/Weapon/" .. which)
    wait_until(page_up("Main_Weapon"), 5, "the weapon page")
    wait(1)
end

local function back_to_hangar()
    tap("Main_Weapon/Top/BackButton")
    wait_until(page_up("MainPage"), 5, "the main page again")
    wait(1)
end

-- The missile hung under the plane's first left and right mounts, when it shows there.
local function hung(code)
    return visible("ML0/" .. code) and visible("MR0/" .. code)
end

launch_game()
login(true)
local gold = User.Inst():Gold()
assert(gold >= 1400, "a new pilot can pay two packs of missiles and a pack of cannon shells")
assert(text_of("MainPage/Bottom/Weapon/Missile/Name") ~= "", "the main page names the missile flown with")
shot("hangar_before")

-- The missile tab lists every missile; the free one is flown with and unlimited.
open_weapons("Missile")
shot("missile_tab")
assert(visible(Missiles .. "WeaponItem_0/NotInMarket/Free/Equipped"), "the free missile is equipped")
assert(text_of(Missiles .. "WeaponItem_0/NotInMarket/Free/Tip") == "Free, unlimited", "the free missile costs nothing")
assert(not visible(Missiles .. "WeaponItem_1/NotInMarket/NotFree/Own"), "no Viper missiles are held yet")

-- Two packs of Viper missiles: 20 missiles for 1000 gold.
tap(Missiles .. "WeaponItem_1/NotInMarket/NotFree/Buy")
wait_until(page_up("PopPage_BuyWeapon"), 5, "the weapon purchase page")
wait(0.5)
assert(text_of("PopPage_BuyWeapon/Frame/Panel/Body/Chunk/Amount") == "+10 Ammo", "one pack holds ten missiles")
tap("PopPage_BuyWeapon/Frame/Panel/Body/Chunk/Reduce")
wait(0.3)
assert(text_of("PopPage_BuyWeapon/Frame/Panel/Body/Chunk/Amount") == "+10 Ammo", "the minus stops at one pack")
tap("PopPage_BuyWeapon/Frame/Panel/Body/Chunk/Plus")
wait(0.3)
assert(text_of("PopPage_BuyWeapon/Frame/Panel/Body/Chunk/Amount") == "+20 Ammo", "two packs hold twenty")
assert(text_of("PopPage_BuyWeapon/Purchase/Value") == "1,000", "two packs cost 1000 gold")
shot("buy_missiles")
tap("PopPage_BuyWeapon/Purchase")
wait_until(function() return User.Inst():Gold() == gold - 1000 end, 10, "the purchase to be paid")
wait_until(function() return text_of("PopPage_BuyWeapon/Frame/Panel/Body/Current") == "Ammo: 20" end, 5,
           "the page to show the missiles held")
assert(text_of("PopPage_BuyWeapon/Frame/Panel/Body/ActiveTag") == "Equipped", "a bought missile is equipped")
tap("PopPage_BuyWeapon/Close")
wait_until(function() return not visible("PopPage_BuyWeapon") end, 5, "the purchase page to close")
wait(1)
shot("missile_bought")
assert(text_of(Missiles .. "WeaponItem_1/Amount") == "AMMO:20", "the list shows the twenty missiles")
assert(visible(Missiles .. "WeaponItem_1/NotInMarket/NotFree/Own/Equipped"), "the Viper is now equipped")
assert(visible(Missiles .. "WeaponItem_0/NotInMarket/Free/Button_Active"), "the free missile can be equipped again")

-- Back in the hangar the Vipers hang under the wings.
back_to_hangar()
shot("missiles_under_wings")
assert(hung("M2"), "the Viper pair hangs under the wings")
assert(text_of("MainPage/Bottom/Weapon/Missile/Amount") == "20", "the main page counts the missiles")

-- Switching back to the free missile changes the pair at once; switching again brings the Vipers.
-- The list opens scrolled to the Viper; a swipe brings the free missile back into view.
open_weapons("Missile")
swipe({ x = 300, y = 400 }, { x = 1000, y = 400 }, 0.3)
wait(1)
tap(Missiles .. "WeaponItem_0/NotInMarket/Free/Button_Active")
wait_until(function() return visible(Missiles .. "WeaponItem_0/NotInMarket/Free/Equipped") end, 5,
           "the free missile equipped")
back_to_hangar()
assert(hung("M1") and not hung("M2"), "the free missiles hang in place of the Vipers")
open_weapons("Missile")
tap(Missiles .. "WeaponItem_1/NotInMarket/NotFree/Own/Button_Active")
wait_until(function() return visible(Missiles .. "WeaponItem_1/NotInMarket/NotFree/Own/Equipped") end, 5,
           "the Viper equipped again")

-- The cannon tab: a pack of shells for the second cannon, which then flies; the free one again.
tap("Main_Weapon/BottomBtns/Button_Cannon")
wait_until(page_up("Weapon_Cannon"), 5, "the cannon tab")
wait(1)
shot("cannon_tab")
assert(visible(Cannons .. "WeaponItem_0/NotInMarket/Free/Equipped"), "the free cannon is equipped")
tap(Cannons .. "WeaponItem_1/NotInMarket/NotFree/Buy")
wait_until(page_up("PopPage_BuyWeapon"), 5, "the purchase page for shells")
wait(0.5)
assert(text_of("PopPage_BuyWeapon/Frame/Panel/Body/Chunk/Amount") == "+400 Ammo",
       "the page keeps the two packs chosen before")
tap("PopPage_BuyWeapon/Frame/Panel/Body/Chunk/Reduce")
wait(0.3)
assert(text_of("PopPage_BuyWeapon/Frame/Panel/Body/Chunk/Amount") == "+200 Ammo", "one pack of shells")
tap("PopPage_BuyWeapon/Purchase")
wait_until(function() return User.Inst():Gold() == gold - 1400 end, 10, "the shells to be paid")
tap("PopPage_BuyWeapon/Close")
wait_until(function() return not visible("PopPage_BuyWeapon") end, 5, "the purchase page to close")
wait(1)
assert(visible(Cannons .. "WeaponItem_1/NotInMarket/NotFree/Own/Equipped"), "the bought cannon is equipped")
tap(Cannons .. "WeaponItem_0/NotInMarket/Free/Button_Active")
wait_until(function() return visible(Cannons .. "WeaponItem_0/NotInMarket/Free/Equipped") end, 5,
           "the free cannon equipped again")
back_to_hangar()
shot("hangar_after")

-- The server holds what was bought: the stocks and gold of the last reply are its own.
assert(User.Inst():Gold() == gold - 1400, "the gold spent stays spent")
assert(text_of("MainPage/Bottom/Weapon/Missile/Amount") == "20", "the twenty missiles are held")
assert(text_of("MainPage/Bottom/Weapon/Cannon/Name") == "Twin guns", "the free cannon is the one flown with")
-- PENDING(hangar/weapons): the same after restart(), once the driver's restart no longer crashes drawing
-- the first frame after the weapon pages' pictures were shown
