-- A guest makes an account and binds it: sign up with an e-mail address, verify it from the
-- mail, bind it from the guest's binding invitation, sign in with it, and reset a forgotten
-- password. A wrong password shows its tip; a closed mail notice leads back to the login page.

local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
local skip_lesson = dofile(here .. "lib/guest_login.lua").skip_lesson
local screen = dofile(here .. "lib/screen.lua")
local Prefs = host.type("engine::Preferences")
local LoginType = host.type("Zarn::AccountLoginTypeMgr")

host.patch("Zarn::Level1", "HotfixCheck", function(self) end)

local mail = "lena.hart@skypost.net"
local password = "skyward7"

local pages = dofile(here .. "lib/pages.lua")
local Text = host.type("Zarn::LanguageManager").GetValue
local page_up = pages.up

local function tip_shown(text)
    return function() return exists(text) and visible(text) end
end

-- The server page's account and agreement buttons stand in one row, centred on the panel, with
-- like gaps between them (in pixels), whether two or three of them show.
local function row_centred(names)
    local panel = screen.world("SelectServerPage/Panel")
    local first = screen.world("SelectServerPage/Panel/Links/" .. names[1])
    local left, right = first.left, first.right
    local gaps = {}
    for i = 2, #names do
        local link = screen.world("SelectServerPage/Panel/Links/" .. names[i])
        gaps[#gaps + 1] = link.left - right
        right = link.right
    end
    local middle = (panel.left + panel.right) / 2
    assert(math.abs((left + right) / 2 - middle) < 2,
           "the server page's buttons are centred: " .. left .. ".." .. right .. " about " .. middle)
    for _, gap in ipairs(gaps) do
        assert(gap > 8 and math.abs(gap - gaps[1]) < 1, "the server page's buttons are evenly apart: " .. gap)
    end
end

local account = dofile(here .. "lib/account_steps.lua")
local fill, last_mail, guest_to_binding_page = account.fill, account.last_mail, account.guest_to_binding_page

launch_game()
account.agree()
wait_until(page_up("PopPage_AccountLogin"), 10, "the login page")

-- The guest's invitation leads to the binding page, and from there to a new account.
guest_to_binding_page()
shot("binding_page")
tap("PopPage_AccountBinding/Frame/Panel/Body/Register")
wait_until(page_up("PopPage_MailSignUp"), 10, "the sign-up page")
fill("PopPage_MailSignUp/Frame/Panel/Body/UserName", mail)
fill("PopPage_MailSignUp/Frame/Panel/Body/Password", "short")
tap("PopPage_MailSignUp/Frame/Panel/Body/Actions/SignUp")
wait_until(tip_shown(Text("PasswordLengthIncorrect")), 5, "the password length tip")
shot("sign_up_short_password")
-- Typing adds to what the field holds: the password becomes "short" and this.
fill("PopPage_MailSignUp/Frame/Panel/Body/Password", password)
password = "short" .. password
-- A button takes one press at a time: give it a moment after the refused one.
wait(2)
tap("PopPage_MailSignUp/Frame/Panel/Body/Actions/SignUp")
wait_until(page_up("PopPage_MailAccountTip"), 10, "the verification notice")
shot("verify_notice")
assert(text_of("PopPage_MailAccountTip/Frame/Panel/Body/Actions/ReSend"):match("%d+ " .. Text("s") .. "%)$") and
       text_of("PopPage_MailAccountTip/Frame/Panel/Body/Actions/ReSend"):find(Text("ReSendIn"):match("^[^(]*"), 1, true),
       "the resend control names its action and counts down in the language's seconds: " ..
       text_of("PopPage_MailAccountTip/Frame/Panel/Body/Actions/ReSend"))
assert(text_of("PopPage_MailAccountTip/Frame/Panel/Body/Msg"):find(mail, 1, true), "the notice names the address")

-- Closing the notice in the login scene leaves the player the login page, not an empty screen.
tap("PopPage_MailAccountTip/Frame/Panel/Body/Close")
wait_until(page_up("PopPage_AccountLogin"), 10, "the login page after the closed notice")

-- Binding the address before it is verified asks to verify it first.
guest_to_binding_page()
component("PopPage_AccountBinding", "ZarnGUI::PopPage_AccountBinding"):SetUserName(mail)
component("PopPage_AccountBinding", "ZarnGUI::PopPage_AccountBinding"):SetPassword(password)
tap("PopPage_AccountBinding/Frame/Panel/Body/Actions/Bind")
wait_until(page_up("PopPage_MailAccountTip"), 10, "the verify-again notice")
shot("verify_again")

-- The mail's link verifies the address, as the player's browser would open it.
local opened = open_link(last_mail(mail).link)
assert(opened.status == 200, "the verification link is accepted")
tap("PopPage_MailAccountTip/Frame/Panel/Body/Actions/Back")
wait_until(page_up("PopPage_AccountLogin"), 10, "the login page after the notice")
-- The game server has no player for the guest until it enters a server; its note of the
-- bound address ("BindAccount") waits for the game login.
guest_to_binding_page()
local binding = component("PopPage_AccountBinding", "ZarnGUI::PopPage_AccountBinding")
binding:SetUserName(mail)
binding:SetPassword(password)
tap("PopPage_AccountBinding/Frame/Panel/Body/Actions/Bind")
wait_until(page_up("SelectServerPage"), 20, "the server page after the binding")
wait_until(tip_shown(Text("BindingSuccessful")), 5, "the binding tip")
wait_until(function() return not visible("PopPage_AccountBinding") end, 5, "the binding page to close")
wait_until(page_up("SelectServerPage"), 5, "the server page at rest")
row_centred({ "Account" })
-- The full agreement opens in the game where the build has no web page for it; Back closes it
-- and leaves the server page as it was.
tap("SelectServerPage/Panel/AgreementWeb")
wait_until(function() return visible("PopPage_Agreement/Frame/Panel/Body/Confirm/Sure") end, 5, "the full agreement")
local heading = Text("UserAgreementContent"):match("^[^\n\\]+")
assert(text_of("PopPage_Agreement/Frame/Panel/Body/Full/FullText"):find(heading, 1, true) == 1, "the agreement's own text")
tap("PopPage_Agreement/Frame/Panel/Body/Confirm/Sure")
wait_until(function() return not visible("PopPage_Agreement") end, 5, "the agreement to close")
-- The tip stands in its band near the top of the screen, clear of the server page's panel: its
-- server box, its links and its Enter.
do
    local tip, panel = screen.rect(Text("BindingSuccessful")), screen.rect("SelectServerPage/Panel")
    assert(not screen.overlap(tip, panel),
           "the tip (" .. tip.bottom .. ".." .. tip.top .. ") stays clear of the panel (" .. panel.bottom .. ".." ..
               panel.top .. ")")
end
shot("bound")
assert(LoginType.GetLoginType() == host.type("Zarn::AccountLoginType").Official, "the login type is official")

-- Another sign-in: a wrong password shows its tip, the right one gets in.
tap("SelectServerPage/Panel/Links/Account")
wait_until(page_up("PopPage_AccountLogin"), 20, "the login page after switching account")
local login = component("PopPage_AccountLogin", "ZarnGUI::PopPage_AccountLogin")
login:SetUserName(mail)
login:SetPassword("wrong-password")
tap("PopPage_AccountLogin/Frame/Panel/Body/Actions/Login")
wait_until(tip_shown(Text("AcountResult_201")), 10, "the wrong password tip")
shot("wrong_password")

-- A forgotten password: the reset mail's link gives a new one.
wait_until(page_up("PopPage_AccountLogin"), 10, "the login page")
tap("PopPage_AccountLogin/Frame/Panel/Body/Forgot")
wait_until(page_up("PopPage_MailResetPassword"), 10, "the reset page")
component("PopPage_MailResetPassword", "ZarnGUI::PopPage_MailResetPassword"):SetMail(mail)
wait(0.5)
shot("reset_page")
tap("PopPage_MailResetPassword/Frame/Panel/Body/Actions/Ok")
wait_until(page_up("PopPage_MailAccountTip"), 10, "the reset notice")
shot("reset_notice")
local reset = open_link(last_mail(mail).link)
assert(reset.status == 200, "the reset link is accepted")
local fresh = reset.body:match("Your new password is (%x+)")
assert(fresh, "the reset page shows the new password")
tap("PopPage_MailAccountTip/Frame/Panel/Body/Close")
wait_until(page_up("PopPage_AccountLogin"), 10, "the login page after the reset")
login = component("PopPage_AccountLogin", "ZarnGUI::PopPage_AccountLogin")
login:SetUserName(mail)
login:SetPassword(fresh)
tap("PopPage_AccountLogin/Frame/Panel/Body/Actions/Login")
wait_until(page_up("SelectServerPage"), 20, "the server page with the new password")
wait_until(function() return not visible("PopPage_AccountLogin") end, 5, "the login page to close")
wait_until(page_up("SelectServerPage"), 5, "the server page at rest")
shot("signed_in")
assert(Prefs.GetString("OfficialUserName", "") == mail, "the account's address is remembered")

-- A stopped server: entering fails with its dialog, and once the server is back the player gets in.
stop_server()
expect_error("HttpTransportError: Couldn.t connect to server")
wait(1)
tap("SelectServerPage/Panel/Enter")
wait_until(page_up("ConfirmPage"), 60, "the dialog of the stopped server")
shot("server_stopped")
local stopped = text_of("ConfirmPage/Frame/Panel/Body/Message")
assert(stopped:find(Text("ConnectFailedMsg"), 1, true) or stopped:find(Text("RequestResult_400"), 1, true),
       "the dialog says the servers cannot be reached: " .. stopped)
start_server()
if visible("ConfirmPage/Frame/Panel/Body/One") then
    tap("ConfirmPage/Frame/Panel/Body/One/Center")
else
    tap("ConfirmPage/Frame/Panel/Body/Two/Right")
end
local Scenes = host.type("engine::SceneManager")
local function lesson_up() return Scenes.GetSceneByName("Level4"):IsValid() end
wait_until(function() return visible("MainPage") or visible("SelectServerPage") or lesson_up() end, 60,
           "the way in after the server came back")
if visible("SelectServerPage") and not visible("MainPage") and not lesson_up() then
    wait_until(page_up("SelectServerPage"), 10, "the server page at rest")
    tap("SelectServerPage/Panel/Enter")
end
-- The bound account enters for the first time: its pilot skips the first battle's lesson.
skip_lesson()
wait_until(page_up("MainPage"), 60, "the hangar after the server came back")
-- Its game login carried the note of the address bound on the login scene.
local Profiles = host.type("Zarn::ProfileMgr")
wait_until(function() return Profiles.GameEtcProfile():HasBindAccount() end, 10, "the server's note of the bound address")

-- Maintenance: the server page says so and offers only to quit; a later start gets in.
local Paths = host.type("engine::Paths")
local state_file = Paths.PersistentDataFolder() .. "/server/state.json"
local file = assert(io.open(state_file, "wb"))
file:write('{"state": {"Global": false}}')
file:close()
restart()
wait_until(page_up("SelectServerPage"), 60, "the server page during maintenance")
tap("SelectServerPage/Panel/Enter")
wait_until(function() return visible("ConfirmPage") and text_of("ConfirmPage/Frame/Panel/Body/Message")
                                                          :find(Text("QuitGameNotice"), 1, true) end, 10,
           "the maintenance dialog")
assert(text_of("ConfirmPage/Frame/Panel/Body/One/Center") == Text("QuitGame"), "maintenance offers only to quit")
os.remove(state_file)
restart()
wait_until(page_up("SelectServerPage"), 60, "the server page after the maintenance")
tap("SelectServerPage/Panel/Enter")
wait_until(page_up("MainPage"), 60, "the hangar after the maintenance")

-- The server page of a build for China's own store carries the publisher's notice from the
-- settings bundle, and the age rating.
local GameConfig = host.type("Zarn::GameConfig")
local PageMgr = host.type("ZarnGUI::PageMgr")
GameConfig.SetPlatform(0)
local serverPage = PageMgr.ShowPopPage("SelectServerPage", nil)
serverPage:ShowTip()
wait_until(function()
    return pages.ready("SelectServerPage") and text_of("SelectServerPage/Notice/Text"):find("健康生活", 1, true)
end, 5, "the server page with the publisher's notice")
local notice = text_of("SelectServerPage/Notice/Text")
assert(notice:find("健康生活", 1, true) and not notice:find("开发", 1, true), "the publisher's notice is shown: " .. notice)
assert(visible("SelectServerPage/Panel/Links/AgeRating"), "the age rating is offered")
row_centred({ "Account", "AgeRating" })
shot("china_server_page")
serverPage:HideNow(true)
GameConfig.SetPlatform(2)

-- A China build on a store's channel signs in through the channel service, which a desktop
-- lacks: the sign-in is refused at once with the retry dialog, and retrying asks again.
local channel = GameConfig.ChannelId()
GameConfig.SetPlatform(3)
GameConfig.SetChannelId("huawei")
host.type("Zarn::LoginHelper").PlatformCheck()
wait_until(page_up("ConfirmPage"), 10, "the channel sign-in's dialog")
assert(exists(Text("LoginFailed")), "the refused channel sign-in is told")
assert(text_of("ConfirmPage/Frame/Panel/Body/One/Center") == Text("Retry"), "the dialog offers a retry")
shot("channel_sign_in_refused")
tap("ConfirmPage/Frame/Panel/Body/One/Center")
wait(0.5)
wait_until(page_up("ConfirmPage"), 10, "the dialog again after the retry")
assert(exists(Text("LoginFailed")), "the retry is refused the same way")

GameConfig.SetPlatform(2)
GameConfig.SetChannelId(channel)
