-- The device link of an Overseas and of an Amazon build: the settings tab shows its button, the tab asks the player
-- to sign in to the store's account, and a desktop, which has no such account, says the sign-in
-- failed instead of pretending; the way back leads to the settings tab.

local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
local skip_lesson = dofile(here .. "lib/guest_login.lua").skip_lesson
local GameConfig = host.type("Zarn::GameConfig")

host.patch("Zarn::Level1", "HotfixCheck", function(self) end)

local pages = dofile(here .. "lib/pages.lua")
local Text = host.type("Zarn::LanguageManager").GetValue
local page_up = pages.up

local settings = "PopPage_SettingPage/Frame/Panel/Body/"
local link = "Setting_DeviceLink/"

launch_game()
wait_until(page_up("PopPage_Agreement"), 30, "the user agreement")
tap("PopPage_Agreement/Frame/Panel/Body/Answer/Agree")
wait_until(function() return visible("PopPage_Agreement/Frame/Panel/Body/Confirm/Sure") end, 10, "the login notice")
wait_until(function() return not component("PopPage_Agreement", "ZarnGUI::PopPage_Agreement"):IsInCountdown() end,
           10, "the login notice's countdown")
tap("PopPage_Agreement/Frame/Panel/Body/Confirm/Sure")
wait_until(page_up("PopPage_AccountLogin"), 40, "the login page")
tap("PopPage_AccountLogin/Frame/Panel/Body/Actions/Guest")
wait_until(page_up("PopPage_AccountBindingTips"), 20, "the binding invitation")
tap("PopPage_AccountBindingTips/Frame/Panel/Body/Actions/Later")
wait_until(page_up("SelectServerPage"), 20, "the server page")
tap("SelectServerPage/Panel/Enter")
skip_lesson()
wait_until(page_up("MainPage"), 40, "the hangar's main page")

-- First an Overseas build, which has no store account at all: its panel says why no link can
-- start instead of standing empty.
GameConfig.SetPlatform(5)
tap("MainPage/Right/Btns/Btn_Setting")
wait_until(page_up("Setting_Settings"), 5, "the settings tab")
assert(visible("Setting_Settings/Rows/Account/DeviceLink"), "an Overseas build shows the device link")
tap("Setting_Settings/Rows/Account/DeviceLink")
wait_until(page_up("Setting_DeviceLink"), 5, "the device-link tab")
assert(visible(link .. "Step3"), "signed out, the Overseas tab asks for an account")
assert(text_of(link .. "Step3/Title") == Text("NotLoginOverseasTitle"), "the Overseas title: " .. tostring(text_of(link .. "Step3/Title")))
assert(text_of(link .. "Step3/Msg") ~= "", "the Overseas message is not empty")
shot("device_link_overseas")
tap(settings .. "Return")
wait_until(page_up("Setting_Settings"), 5, "the settings tab again")

-- The store build of this run: Amazon, whose players move devices with their Amazon account.
GameConfig.SetPlatform(4)
assert(visible("Setting_Settings/Rows/Account/DeviceLink"), "an Amazon build shows the device link")
shot("settings_with_device_link")
pages.tap("Setting_Settings/Rows/Account/DeviceLink", "the device link to take a second tap")
wait_until(page_up("Setting_DeviceLink"), 5, "the device-link tab")
assert(visible(link .. "Step3"), "signed out, the tab asks for the store account")
assert(text_of(link .. "Step3/Title") == Text("NotLoginAmazonTitle"), "the Amazon sign-in title")
assert(visible(settings .. "Return"), "the tab leaves a way back")
shot("device_link_sign_in")

-- A desktop has no Amazon account: the sign-in fails and says so.
tap(link .. "Step3/Button")
wait_until(page_up("ConfirmPage"), 5, "the failed sign-in")
shot("device_link_sign_in_failed")
assert(exists(Text("LoginFailed")), "the failure is told")
tap("ConfirmPage/Frame/Panel/Body/One/Center")
wait_until(function() return not visible("ConfirmPage") end, 5, "the dialog closed")
wait_until(pages.settled, 5, "the pages at rest")

tap(settings .. "Return")
wait_until(page_up("Setting_Settings"), 5, "the settings tab again")
assert(not visible(settings .. "Return"), "the way back is used up")
GameConfig.SetPlatform(2)
