-- The device link of an Overseas and of an Amazon build: the settings tab shows its button, the tab asks the player
-- to sign in to the store's account, and a desktop, which has no such account, says the sign-in
-- failed instead of pretending; the way back leads to the settings tab.

local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
local skip_lesson = dofile(here .. "lib/guest_login.lua").skip_lesson
local GameConfig = host.type("Zarn::GameConfig")

host.patch("Zarn::Level1", "HotfixCheck", function(self) end)

local function page_up(name)
    return function() return visible(name) end
end

local settings = "PopPage_SettingPage/Frame/Panel/Body/"
local link = "Setting_DeviceLink/"

launch_game()
wait_until(page_up("PopPage_Agreement"), 30, "the user agreement")
wait(2)
tap("PopPage_Agreement/Frame/Panel/Body/Answer/Agree")
wait_until(function() return visible("PopPage_Agreement/Frame/Panel/Body/Confirm/Sure") end, 10, "the login notice")
wait(5.5)
tap("PopPage_Agreement/Frame/Panel/Body/Confirm/Sure")
wait_until(page_up("PopPage_AccountLogin"), 40, "the login page")
wait(1)
tap("PopPage_AccountLogin/Frame/Panel/Body/Actions/Guest")
wait_until(page_up("PopPage_AccountBindingTips"), 20, "the binding invitation")
wait(1)
tap("PopPage_AccountBindingTips/Frame/Panel/Body/Actions/Later")
wait_until(page_up("SelectServerPage"), 20, "the server page")
wait(1)
tap("SelectServerPage/Panel/Enter")
skip_lesson()
wait_until(page_up("MainPage"), 40, "the hangar's main page")
wait(1)

-- First an Overseas build, which has no store account at all: its panel says why no link can
-- start instead of standing empty.
GameConfig.SetPlatform(5)
tap("MainPage/Right/Btns/Btn_Setting")
wait_until(page_up("Setting_Settings"), 5, "the settings tab")
wait(0.5)
assert(visible("Setting_Settings/Rows/Account/DeviceLink"), "an Overseas build shows the device link")
tap("Setting_Settings/Rows/Account/DeviceLink")
wait_until(page_up("Setting_DeviceLink"), 5, "the device-link tab")
wait(0.5)
assert(visible(link .. "Step3"), "signed out, the Overseas tab asks for an account")
assert(text_of(link .. "Step3/Title") == "Not signed in", "the Overseas title: " .. tostring(text_of(link .. "Step3/Title")))
assert(text_of(link .. "Step3/Msg") ~= "", "the Overseas message is not empty")
shot("device_link_overseas")
tap(settings .. "Return")
wait_until(page_up("Setting_Settings"), 5, "the settings tab again")
wait(0.5)

-- The store build of this run: Amazon, whose players move devices with their Amazon account.
GameConfig.SetPlatform(4)
assert(visible("Setting_Settings/Rows/Account/DeviceLink"), "an Amazon build shows the device link")
shot("settings_with_device_link")
tap("Setting_Settings/Rows/Account/DeviceLink")
wait_until(page_up("Setting_DeviceLink"), 5, "the device-link tab")
wait(0.5)
assert(visible(link .. "Step3"), "signed out, the tab asks for the store account")
assert(text_of(link .. "Step3/Title") == "Not signed in to Amazon", "the Amazon sign-in title")
assert(visible(settings .. "Return"), "the tab leaves a way back")
shot("device_link_sign_in")

-- A desktop has no Amazon account: the sign-in fails and says so.
tap(link .. "Step3/Button")
wait_until(page_up("ConfirmPage"), 5, "the failed sign-in")
wait(0.5)
shot("device_link_sign_in_failed")
assert(exists("Sign-in failed. Please try again."), "the failure is told")
tap("ConfirmPage/Frame/Panel/Body/One/Center")
wait_until(function() return not visible("ConfirmPage") end, 5, "the dialog closed")
wait(0.5)

tap(settings .. "Return")
wait_until(page_up("Setting_Settings"), 5, "the settings tab again")
wait(0.5)
assert(not visible(settings .. "Return"), "the way back is used up")
GameConfig.SetPlatform(2)
