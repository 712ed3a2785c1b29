-- The settings: music and sound, the language tab and its way back, the pilot's name, the
-- controls and display, and the credits, all as they last after a restart; then the account:
-- bind the guest to an e-mail account, switch to a second account (which keeps the device's
-- sound settings and none of the first pilot's own), and ask to delete it.

local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
-- The game's own texts, so that the walk reads the same in every language.
local Text = host.type("Zarn::LanguageManager").GetValue
local skip_lesson = dofile(here .. "lib/guest_login.lua").skip_lesson
local touch = dofile(here .. "lib/touch_targets.lua")
local screen = dofile(here .. "lib/screen.lua")
local texts = dofile(here .. "lib/texts.lua")
local Prefs = host.type("engine::Preferences")
local LoginType = host.type("Zarn::AccountLoginTypeMgr")

host.patch("Zarn::Level1", "HotfixCheck", function(self) end)

local pages = dofile(here .. "lib/pages.lua")
local page_up = pages.up
local function tip_shown(text)
    return function() return exists(text) and visible(text) end
end

local settings = "PopPage_SettingPage/Frame/Panel/Body/"
local rows = "Setting_Settings/Rows/"
local custom = "Setting_Customize/Rows/"
local alias_label = "MainPage/Top/Player/Alias"

-- Every control of the pop-up is big enough to tap, and the tab's rows (or `items`) stand inside
-- the pop-up's page area, one under another.
local function fits(tab, items)
    touch.check("/PopPage_SettingPage/")
    local area = screen.world(settings .. "SubPage")
    local area_bottom, above = area.bottom, area.top
    for _, name in ipairs(items) do
        local path = settings .. "SubPage/" .. tab .. name
        if visible(path) then
            local row = screen.world(path)
            local bottom, top = row.bottom, row.top
            assert(top <= above + 0.5 and bottom >= area_bottom - 0.5,
                   tab .. name .. " (" .. bottom .. ".." .. top .. ") stands below " .. above .. " and inside the page (bottom " ..
                   area_bottom .. ")")
            above = bottom
        end
    end
end

local function agree_once()
    wait_until(page_up("PopPage_Agreement"), 30, "the user agreement")
    tap("PopPage_Agreement/Frame/Panel/Body/Answer/Agree")
    wait_until(function() return visible("PopPage_Agreement/Frame/Panel/Body/Confirm/Sure") end, 10,
               "the login notice")
    wait_until(function() return not component("PopPage_Agreement", "ZarnGUI::PopPage_Agreement"):IsInCountdown() end,
               10, "the login notice's countdown")
    tap("PopPage_Agreement/Frame/Panel/Body/Confirm/Sure")
end

local function enter_hangar()
    wait_until(page_up("SelectServerPage"), 20, "the server page")
    tap("SelectServerPage/Panel/Enter")
    skip_lesson()
    wait_until(page_up("MainPage"), 40, "the hangar's main page")
    wait_until(function() return text_of(alias_label) ~= "" end, 10, "the pilot's name")
end

local function guest_sign_in()
    wait_until(page_up("PopPage_AccountLogin"), 40, "the login page")
    tap("PopPage_AccountLogin/Frame/Panel/Body/Actions/Guest")
    wait_until(page_up("PopPage_AccountBindingTips"), 20, "the binding invitation")
    tap("PopPage_AccountBindingTips/Frame/Panel/Body/Actions/Later")
    enter_hangar()
end

local function open_settings()
    tap("MainPage/Right/Btns/Btn_Setting")
    wait_until(page_up("Setting_Settings"), 5, "the settings tab")
end

local function close_settings()
    tap(settings .. "Close")
    wait_until(function() return not visible("PopPage_SettingPage") end, 5, "the settings closed")
    wait_until(page_up("MainPage"), 5, "the hangar after the settings")
end

local function state_of(row)
    return text_of(rows .. row .. "/Switch/State")
end

local function selected(choice)
    return visible(custom .. choice .. "/Mark")
end

-- The newest mail of the outbox to that address.
local function last_mail(to)
    local found = nil
    for _, message in ipairs(outbox()) do
        if message.kind == "mail" and message.to == to then found = message end
    end
    assert(found, "the account service mailed " .. to)
    return found
end

launch_game()
agree_once()
guest_sign_in()
local first_alias = text_of(alias_label)

-- Music and sound switch at once and say so.
open_settings()
shot("settings")
fits(rows, { "Music", "Sound", "Language", "ChangeName", "Tutorial", "Account", "More" })
assert(state_of("Music") == Text("On") and state_of("Sound") == Text("On"), "music and sound start on")
assert(not visible(settings .. "Return"), "the return button hides while there is no way back")
tap(rows .. "Music/Switch")
wait_until(function() return state_of("Music") == Text("Off") end, 5, "the music switched off")
tap(rows .. "Sound/Switch")
wait_until(function() return state_of("Sound") == Text("Off") end, 5, "the sound switched off")
assert(state_of("Music") == Text("Off") and state_of("Sound") == Text("Off"), "both switches are off")
assert(Prefs.GetInt("MusicOn", 1) == 0 and Prefs.GetInt("SoundOn", 1) == 0, "the switches are stored")

-- The language tab opens inside the pop-up, and its return button leads back.
assert(text_of(rows .. "Language/Control") == texts.own_names[texts.current()],
       "the language row names the current language")
tap(rows .. "Language/Control")
wait_until(page_up("Setting_Language"), 5, "the language tab")
assert(visible(settings .. "Return"), "the language tab leaves a way back")
shot("language_tab")
fits("Setting_Language/", { "Hint", "Languages/LanguageItem_0", "Languages/LanguageItem_2", "Languages/LanguageItem_4",
                            "Languages/LanguageItem_6", "Languages/LanguageItem_8", "Languages/LanguageItem_10" })
tap(settings .. "Return")
wait_until(page_up("Setting_Settings"), 5, "the settings tab again")
assert(not visible(settings .. "Return"), "the way back is used up")

-- Renaming: a blank name is refused, a new one is confirmed, the first rename is free.
tap(rows .. "ChangeName/Control")
wait_until(page_up("Setting_ChangeNamePage"), 5, "the naming page")
assert(text_of("Setting_ChangeNamePage/Frame/Panel/Body/Msg") == Text("ChangeNameTips_1"), "the first rename is free")
tap("Setting_ChangeNamePage/Frame/Panel/Body/Name")
type("   ")
tap("Setting_ChangeNamePage/Frame/Panel/Body/Actions/Ok")
wait_until(tip_shown(Text("NameIsNull")), 3, "the empty name tip")
component("Setting_ChangeNamePage/Frame/Panel/Body/Name", "engine::InputField"):SetText("")
tap("Setting_ChangeNamePage/Frame/Panel/Body/Name")
type("Red Baron")
-- The refusal goes as soon as a name stands in the field, well before it would fade by itself.
local refusal_drawn = function()
    for _, drawn in ipairs(_G.texts()) do
        if drawn.text == Text("NameIsNull") then return true end
    end
    return false
end
wait_until(function() return not refusal_drawn() end, 0.5, "the empty name tip gone with a name typed")
wait(0.6)
shot("naming")
tap("Setting_ChangeNamePage/Frame/Panel/Body/Actions/Ok")
wait_until(page_up("ConfirmPage"), 5, "the name confirmation")
shot("naming_confirm")
tap("ConfirmPage/Frame/Panel/Body/One/Center")
wait_until(function() return text_of(alias_label) == "Red Baron" end, 10, "the new name on the hangar")
assert(first_alias ~= "Red Baron")

-- The controls and display tab: choices are stored as the tab goes.
tap(settings .. "Tabs/Tab1")
wait_until(page_up("Setting_Customize"), 5, "the controls tab")
-- Start-up applies the stored frame rate, 60 fps for a new player.
assert(selected("Swipe/Choices/Swipe1") and selected("FPS/Choices/FPS1"), "a drag turns the view and 60 fps at first")
tap(custom .. "FPS/Choices/FPS0")
wait_until(function() return selected("FPS/Choices/FPS0") end, 5, "30 fps taken without a question")
tap(custom .. "Swipe/Choices/Swipe0")
tap(custom .. "Cobra/Switch")
wait_until(function() return text_of(custom .. "Cobra/Switch/State") == Text("On") end, 5, "the Cobra forbidden")
tap(custom .. "Quality/Choices/Pic2")
wait_until(function() return selected("Quality/Choices/Pic2") end, 5, "the third picture quality")
tap(custom .. "FPS/Choices/FPS1")
wait_until(page_up("ConfirmPage"), 5, "the frame rate question")
tap("ConfirmPage/Frame/Panel/Body/Two/Left")
wait_until(function() return not visible("ConfirmPage") end, 5, "the question answered")
assert(selected("FPS/Choices/FPS0"), "Cancel keeps the former frame rate")
tap(custom .. "FPS/Choices/FPS1")
wait_until(page_up("ConfirmPage"), 5, "the frame rate question again")
tap("ConfirmPage/Frame/Panel/Body/Two/Right")
wait_until(function() return not visible("ConfirmPage") end, 5, "the question answered again")
assert(selected("FPS/Choices/FPS1"), "OK takes 60 fps")
-- The tab leaves at 30 fps, which start-up never stores of its own accord.
tap(custom .. "FPS/Choices/FPS0")
wait_until(function() return selected("FPS/Choices/FPS0") end, 5, "back to 30 fps, again without a question")
shot("controls_tab")
fits(custom, { "Swipe", "Cobra", "Backflip", "FPS", "Quality", "KeyPosition" })
-- A switch reads as its row says: "On" blocks the manoeuvre, with no "No ...: Off" to untangle.
for _, row in ipairs({ "Cobra", "Backflip" }) do
    local name = text_of(custom .. row .. "/Name")
    assert(name == Text("Ban" .. row), "the " .. row .. " row reads " .. name)
end
-- The battle controls' layout editor opens over the hangar, on its own backdrop, and its back
-- button returns to the settings.
tap(custom .. "KeyPosition/Control")
wait_until(page_up("KeyPositionPage"), 5, "the layout editor")
assert(visible("KeyPositionPage/KeyPosSet_BKG"), "the editor has its backdrop in the hangar")
shot("layout_editor")
tap("KeyPositionPage/Panel/Close")
wait_until(page_up("Setting_Customize"), 5, "the controls tab after the editor")
tap(settings .. "Tabs/Tab0")
wait_until(page_up("Setting_Settings"), 5, "the settings tab after the controls")
wait_until(function() return not visible("Setting_Customize") end, 5, "the controls tab to fade")
assert(Prefs.GetInt("FPSQuality", -1) == 0, "the frame rate is stored when the tab goes")

-- The credits scroll up and close with a tap.
tap(rows .. "More/Credits")
wait_until(page_up("PopPage_CreditPage"), 5, "the credits")
wait(4)
shot("credits")
local credits = text_of("PopPage_CreditPage/Plate/Mask/Label")
local edition_credits = false
for _, key in ipairs({ "CreditMsg_International", "CreditMsg_China", "CreditMsg_Morvi" }) do
    edition_credits = edition_credits or texts.reads(credits, key, texts.any, texts.any)
end
assert(edition_credits, "the credits text")
tap("PopPage_CreditPage/Plate/Close")
wait_until(function() return not visible("PopPage_CreditPage") end, 5, "the credits closed by their close button")
close_settings()

-- Everything lasts after a restart.
restart()
guest_sign_in()
assert(text_of(alias_label) == "Red Baron", "the name lasts")
open_settings()
assert(state_of("Music") == Text("Off") and state_of("Sound") == Text("Off"), "the switches last")
tap(settings .. "Tabs/Tab1")
wait_until(page_up("Setting_Customize"), 5, "the controls tab after the restart")
assert(selected("Swipe/Choices/Swipe0") and selected("FPS/Choices/FPS0") and selected("Quality/Choices/Pic2"),
       "the controls and display choices last, 30 fps among them")
assert(Prefs.GetInt("FPSQuality", -1) == 0, "start-up keeps the stored frame rate")
assert(text_of(custom .. "Cobra/Switch/State") == Text("On"), "the Cobra stays forbidden")
shot("controls_after_restart")
tap(settings .. "Tabs/Tab0")
wait_until(page_up("Setting_Settings"), 5, "the settings tab")

-- Binding the guest to a new e-mail account from the settings.
local mail = "settings.walk@example.com"
local password = "skyward7"
assert(visible(rows .. "Account/Binding"), "a guest is offered the binding")
assert(not visible(rows .. "Account/SwitchAccount"), "a guest has no account to switch from")
tap(rows .. "Account/Binding")
wait_until(page_up("PopPage_AccountBinding"), 10, "the binding page")
tap("PopPage_AccountBinding/Frame/Panel/Body/Register")
wait_until(page_up("PopPage_MailSignUp"), 10, "the sign-up page")
component("PopPage_MailSignUp", "ZarnGUI::PopPage_MailSignUp"):SetUserName(mail)
component("PopPage_MailSignUp", "ZarnGUI::PopPage_MailSignUp"):SetPassword(password)
tap("PopPage_MailSignUp/Frame/Panel/Body/Actions/SignUp")
wait_until(page_up("PopPage_MailAccountTip"), 10, "the verification notice")
assert(open_link(last_mail(mail).link).status == 200, "the verification link is accepted")
tap("PopPage_MailAccountTip/Frame/Panel/Body/Actions/Back")
wait_until(function() return not visible("PopPage_MailAccountTip") end, 5, "the verification notice closed")
if not visible("PopPage_AccountBinding") then
    open_settings()
    tap(rows .. "Account/Binding")
    wait_until(page_up("PopPage_AccountBinding"), 10, "the binding page again")
end
wait_until(page_up("PopPage_AccountBinding"), 5, "the binding page at rest")
local binding = component("PopPage_AccountBinding", "ZarnGUI::PopPage_AccountBinding")
binding:SetUserName(mail)
binding:SetPassword(password)
tap("PopPage_AccountBinding/Frame/Panel/Body/Actions/Bind")
wait_until(tip_shown(Text("BindingSuccessful")), 10, "the binding tip")
if not visible("Setting_Settings") then open_settings() end
wait_until(page_up("Setting_Settings"), 5, "the settings after the binding")
assert(LoginType.GetLoginType() == host.type("Zarn::AccountLoginType").Official, "the login type is official")
assert(not visible(rows .. "Account/Binding"), "a bound account is not offered the binding")
assert(not visible(rows .. "Account/SwitchAccount"), "no switch while the binding is fresh")
close_settings()

-- After a restart the bound account may be switched: a second e-mail account signs up.
restart()
wait_until(page_up("SelectServerPage"), 40, "the server page of the bound account")
enter_hangar()
assert(text_of(alias_label) == "Red Baron", "the bound account is the same pilot")
open_settings()
assert(visible(rows .. "Account/SwitchAccount"), "a bound account can be switched")
tap(rows .. "Account/SwitchAccount")
wait_until(page_up("PopPage_AccountLogin"), 40, "the login page after switching")
local second = "second.pilot@example.com"
tap("PopPage_AccountLogin/Frame/Panel/Body/Register")
wait_until(page_up("PopPage_MailSignUp"), 10, "the sign-up page for a second account")
component("PopPage_MailSignUp", "ZarnGUI::PopPage_MailSignUp"):SetUserName(second)
component("PopPage_MailSignUp", "ZarnGUI::PopPage_MailSignUp"):SetPassword(password)
tap("PopPage_MailSignUp/Frame/Panel/Body/Actions/SignUp")
wait_until(page_up("PopPage_MailAccountTip"), 10, "the second verification notice")
assert(open_link(last_mail(second).link).status == 200, "the second verification link is accepted")
tap("PopPage_MailAccountTip/Frame/Panel/Body/Actions/Back")
wait_until(page_up("PopPage_AccountLogin"), 10, "the login page for the second account")
local login = component("PopPage_AccountLogin", "ZarnGUI::PopPage_AccountLogin")
login:SetUserName(second)
login:SetPassword(password)
tap("PopPage_AccountLogin/Frame/Panel/Body/Actions/Login")
enter_hangar()
assert(text_of(alias_label) ~= "Red Baron", "the second account is another pilot")
open_settings()
assert(state_of("Music") == Text("Off") and state_of("Sound") == Text("Off"), "the sound switches are the device's")
tap(settings .. "Tabs/Tab1")
wait_until(page_up("Setting_Customize"), 5, "the second pilot's controls")
assert(selected("Swipe/Choices/Swipe1"), "the first pilot's swipe choice is not the second's")
assert(text_of(custom .. "Cobra/Switch/State") == Text("Off"), "the first pilot's Cobra choice is not the second's")
tap(settings .. "Tabs/Tab0")
wait_until(page_up("Setting_Settings"), 5, "the settings tab of the second pilot")

-- Deleting the account: the warning, the conditions, the player tag typed, the account service.
tap(rows .. "Account/DeleteAccount")
wait_until(page_up("ConfirmPage"), 5, "the deletion warning")
tap("ConfirmPage/Frame/Panel/Body/Two/Right")
wait_until(page_up("PopPage_Agreement"), 5, "the deletion conditions")
tap("PopPage_Agreement/Frame/Panel/Body/Answer/Agree")
wait(1)
tap("PopPage_Agreement/Frame/Panel/Body/Answer/Agree")
wait_until(page_up("PopPage_ReplaceAccountConfirmPage"), 5, "the player tag question")
local tag = host.type("Zarn::UserProfile").Inst():PlayerTag()
component("PopPage_ReplaceAccountConfirmPage", "ZarnGUI::PopPage_ReplaceAccountConfirmPage"):SetInputCode(tag)
wait(0.5)
tap("PopPage_ReplaceAccountConfirmPage/Frame/Panel/Body/Actions/Ok")
wait_until(function() return visible("ConfirmPage") and text_of("ConfirmPage/Frame/Panel/Body/Message")
                                                          :find(Text("UnregisterSuccess"), 1, true) end, 10,
           "the deletion's answer")
