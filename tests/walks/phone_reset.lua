-- A player of a phone build registers with a text-message code, forgets the password, and resets
-- it from the login page with a new code sent to the same number. A code for the number is no
-- good for another one, and the new password signs in.

local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
local pages = dofile(here .. "lib/pages.lua")
local Text = host.type("Zarn::LanguageManager").GetValue
local GameConfig = host.type("Zarn::GameConfig")
local page_up = pages.up

host.patch("Zarn::Level1", "HotfixCheck", function(self) end)

local phone = "13800138000"
local Registration = "PopPage_AccountRegistration"

local function tip_shown(text)
    return function() return exists(text) and visible(text) end
end

-- The code of the newest text message to that number.
local function last_code(to)
    local found = nil
    for _, message in ipairs(outbox()) do
        if message.kind == "sms" and message.to == to then found = message.code end
    end
    assert(found, "the account service texted " .. to)
    return found
end

local function registration()
    return component(Registration, "ZarnGUI::PopPage_AccountRegistration")
end

-- The number, then a fresh code once the resend countdown allows one.
local function number_and_code(number)
    registration():SetPhoneNum(number)
    tap(Registration .. "/Frame/Panel/Body/Actions/Forward/Next")
    wait_until(function() return registration():Step() == 2 end, 5, "the code step")
    wait_until(function() return registration():CanRequestSmsCode() end, 70, "the resend countdown")
    tap(Registration .. "/Frame/Panel/Body/Step2/GetCode")
    wait_until(function() return not registration():CanRequestSmsCode() end, 10, "the code to be sent")
    return last_code(number)
end

launch_game()
wait_until(page_up("PopPage_Agreement"), 40, "the user agreement")
tap("PopPage_Agreement/Frame/Panel/Body/Answer/Agree")
wait_until(function() return visible("PopPage_Agreement/Frame/Panel/Body/Confirm/Sure") end, 10, "the login notice")
wait_until(function() return not component("PopPage_Agreement", "ZarnGUI::PopPage_Agreement"):IsInCountdown() end, 10,
           "the login notice's countdown")
-- From here on the build is one whose accounts are phone numbers.
GameConfig.SetPlatform(0)
tap("PopPage_Agreement/Frame/Panel/Body/Confirm/Sure")
wait_until(page_up("PopPage_AccountLogin"), 10, "the login page")

-- A new account by text message.
tap("PopPage_AccountLogin/Frame/Panel/Body/Register")
wait_until(page_up(Registration), 10, "the registration page")
local code = number_and_code(phone)
registration():SetSmsCode(code)
registration():SetPassword("first-pass")
tap(Registration .. "/Frame/Panel/Body/Actions/Forward/Commit")
wait_until(tip_shown(Text("RegisterSuccess")), 10, "the registration tip")
wait_until(page_up("PopPage_AccountLogin"), 20, "the login page after registering")

-- The password is forgotten: the login page's forgot control opens the same page in reset mode.
tap("PopPage_AccountLogin/Frame/Panel/Body/Forgot")
wait_until(page_up(Registration), 10, "the reset page")
code = number_and_code(phone)
shot("reset_code_step")

-- The code was sent to this number: on another one it is wrong.
wait(2)
tap(Registration .. "/Frame/Panel/Body/Actions/Back")
wait_until(function() return registration():Step() == 1 end, 5, "the number step again")
registration():SetPhoneNum("13900139000")
tap(Registration .. "/Frame/Panel/Body/Actions/Forward/Next")
wait_until(function() return registration():Step() == 2 end, 5, "the code step again")
registration():SetSmsCode(code)
registration():SetPassword("second-pass")
tap(Registration .. "/Frame/Panel/Body/Actions/Forward/Commit")
wait_until(tip_shown(Text("AcountResult_203")), 10, "the wrong code tip")
shot("code_of_another_number")

-- On its own number it resets the password.
wait(2)
tap(Registration .. "/Frame/Panel/Body/Actions/Back")
wait_until(function() return registration():Step() == 1 end, 5, "the number step once more")
registration():SetPhoneNum(phone)
tap(Registration .. "/Frame/Panel/Body/Actions/Forward/Next")
wait_until(function() return registration():Step() == 2 end, 5, "the code step once more")
registration():SetSmsCode(code)
registration():SetPassword("second-pass")
tap(Registration .. "/Frame/Panel/Body/Actions/Forward/Commit")
wait_until(tip_shown(Text("ResetPasswordSuccess")), 10, "the reset tip")
wait_until(page_up("PopPage_AccountLogin"), 10, "the login page after the reset")
shot("reset_done")

local login = component("PopPage_AccountLogin", "ZarnGUI::PopPage_AccountLogin")
login:SetUserName(phone)
login:SetPassword("second-pass")
tap("PopPage_AccountLogin/Frame/Panel/Body/Actions/Login")
wait_until(page_up("SelectServerPage"), 20, "the server page with the new password")
