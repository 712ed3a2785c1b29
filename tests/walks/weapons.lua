-- The weapon page from the hangar: a new pilot buys missiles in packs, sees them under the wings of
-- the hangar plane, and switches missiles and cannons; the balances are checked after each step.

host.patch("Zarn::Level1", "HotfixCheck", function(self) end)

local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
local guest_sign_in = dofile(here .. "lib/guest_login.lua")
local User = host.type("Zarn::UserProfile")

local Text = host.type("Zarn::LanguageManager").GetValue
local pages = dofile(here .. "lib/pages.lua")
local page_up = pages.up

local function login(first)
    if first then guest_sign_in() else guest_sign_in.again() end
    wait_until(page_up("MainPage"), 20, "the main page")
end

local steps = dofile(here .. "lib/refit_steps.lua")
local Missiles = steps.missiles
local Cannons = "Weapon_Cannon/Scroll View/Viewport/Content/"
local open_weapons, back_to_hangar, hung = steps.open_weapons, steps.back_to_hangar, steps.hung

launch_game()
login(true)
local gold = User.Inst():Gold()
assert(gold >= 1400, "a new pilot can pay two packs of missiles and a pack of cannon shells")
assert(text_of("MainPage/Bottom/Weapon/Missile/Name") ~= "", "the main page names the missile flown with")
shot("hangar_before")

-- The missile tab lists every missile; the free one is flown with and unlimited. Two packs of
-- Viper missiles, 20 for 1000 gold, hang under the wings back in the hangar.
steps.buy_vipers()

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
tap(steps.guide.path.cannon_tab)
wait_until(page_up("Weapon_Cannon"), 5, "the cannon tab")
shot("cannon_tab")
local overrun = dofile(here .. "lib/screen.lua").overrun("Main_Weapon/Top/Economy")
assert(#overrun == 0, "the currency bar overruns: " .. table.concat(overrun, ", "))
assert(visible(Cannons .. "WeaponItem_0/NotInMarket/Free/Equipped"), "the free cannon is equipped")
tap(Cannons .. "WeaponItem_1/NotInMarket/NotFree/Buy")
wait_until(page_up("PopPage_BuyWeapon"), 5, "the purchase page for shells")
assert(text_of("PopPage_BuyWeapon/Frame/Panel/Body/Chunk/Amount") == "+400 " .. Text("AMMO"),
       "the page keeps the two packs chosen before")
tap("PopPage_BuyWeapon/Frame/Panel/Body/Chunk/Reduce")
wait_until(function() return text_of("PopPage_BuyWeapon/Frame/Panel/Body/Chunk/Amount") == "+200 " .. Text("AMMO") end, 5,
           "one pack of shells")
tap("PopPage_BuyWeapon/Purchase")
wait_until(function() return User.Inst():Gold() == gold - 1400 end, 10, "the shells to be paid")
tap("PopPage_BuyWeapon/Close")
wait_until(function() return not visible("PopPage_BuyWeapon") end, 5, "the purchase page to close")
wait_until(pages.settled, 5, "the pages at rest")
assert(visible(Cannons .. "WeaponItem_1/NotInMarket/NotFree/Own/Equipped"), "the bought cannon is equipped")
tap(Cannons .. "WeaponItem_0/NotInMarket/Free/Button_Active")
wait_until(function() return visible(Cannons .. "WeaponItem_0/NotInMarket/Free/Equipped") end, 5,
           "the free cannon equipped again")
back_to_hangar()
shot("hangar_after")

-- The server holds what was bought: the stocks and gold of the last reply are its own.
assert(User.Inst():Gold() == gold - 1400, "the gold spent stays spent")
assert(text_of("MainPage/Bottom/Weapon/Missile/Amount") == "20", "the twenty missiles are held")
assert(text_of("MainPage/Bottom/Weapon/Cannon/Name") == Text("wpName_C1"), "the free cannon is the one flown with")

-- After a restart the server's stocks come back, and drawing the hangar and the weapon page again
-- works as before.
restart()
login(false)
wait_until(page_up("MainPage"), 10, "the hangar after the restart")
shot("hangar_after_restart")
assert(User.Inst():Gold() == gold - 1400, "the gold spent stays spent after a restart")
assert(text_of("MainPage/Bottom/Weapon/Missile/Amount") == "20", "the twenty missiles are held after a restart")
assert(text_of("MainPage/Bottom/Weapon/Cannon/Name") == Text("wpName_C1"), "the free cannon is still flown with")
wait_until(function() return hung("M2") end, 5, "the Vipers under the wings after a restart")
open_weapons("Missile")
shot("missile_tab_after_restart")
assert(text_of(Missiles .. "WeaponItem_1/Amount") == Text("AMMO") .. Text(":") .. "20", "the list shows the twenty missiles after a restart")
assert(visible(Missiles .. "WeaponItem_1/NotInMarket/NotFree/Own/Equipped"), "the Viper stays equipped")
back_to_hangar()
