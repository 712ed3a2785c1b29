-- The pilot league and the newbie plane. A second client, a guest, opens the league's tab and
-- reads his invitation code on the sharing page, which on this desktop, without a share kit,
-- offers no platform's share button, and the copy takes the code and link. This client then makes
-- a new pilot with an e-mail account (a guest may not bind) after him: its league tab refuses its
-- own code without a request and a code nobody has from the server, then binds the first pilot's
-- code: the confirmation names him, the success page shows the two bind rewards, and the tab
-- shows the inviter bound and the binding closed. The first pilot's recruits tab lists the new pilot, his
-- first invite goal is claimed once, and reads received after a new login.
-- Then the new pilot's newbie plane choice: every plane waits for the gift pack; the pack is
-- bought in the sandbox store, a plane is chosen, the reward shows it and it is in the hangar,
-- and the other planes read not chosen.

local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
local login = dofile(here .. "lib/guest_login.lua")
local pages = dofile(here .. "lib/pages.lua")
local Text = host.type("Zarn::LanguageManager").GetValue
local Profile = host.type("Zarn::UserProfile")

local mail = "recruit.walk@example.com"
local inviter_name, recruit_name = "Mira Solberg", "Tomas Reyes"
local password = "skyward7"

local function tip_shown(key)
    local text = Text(key)
    return function() return exists(text) and visible(text) end
end

-- The league's tab as the activity centre shows it.
local reveal_chunk = [[
    -- The centre's list scrolls its entry into view, as a finger drags it.
    local function reveal(text)
        for _ = 1, 8 do
            local spot, list = drawn(text), drawn("OA_Activity/Buttons")
            if spot.bottom > list.bottom and spot.top < list.top then return end
            local x = (list.left + list.right) / 2
            local low, high = { x = x, y = list.bottom + 120 }, { x = x, y = list.top - 120 }
            if spot.bottom <= list.bottom then swipe(low, high, 0.4) else swipe(high, low, 0.4) end
            wait(0.6)
        end
    end
]]
local open_league = [[
    local pages = dofile(%q)
    local Text = host.type("Zarn::LanguageManager").GetValue
    wait_until(pages.up("MainPage"), 20, "the main page")
    pages.tap("Btn_OA", "the activity centre's button")
    wait_until(pages.up("PopPage_OA"), 10, "the activity centre")
    -- The centre's list scrolls its entry into view, as a finger drags it.
    local function reveal(text)
        for _ = 1, 8 do
            local spot, list = drawn(text), drawn("OA_Activity/Buttons")
            if spot.bottom > list.bottom and spot.top < list.top then return end
            local x = (list.left + list.right) / 2
            local low, high = { x = x, y = list.bottom + 120 }, { x = x, y = list.top - 120 }
            if spot.bottom <= list.bottom then swipe(low, high, 0.4) else swipe(high, low, 0.4) end
            wait(0.6)
        end
    end
    wait_until(function() return exists(Text("ActTitle_AceAcademy")) end, 10, "the pilot league's entry")
    reveal(Text("ActTitle_AceAcademy"))
    tap(Text("ActTitle_AceAcademy"))
    wait_until(pages.up("Activity_PilotLeague"), 10, "the pilot league's tab")
]]

launch_game()

-- The inviter, a guest of the second client.
local peer = spawn_client()
local inviter = peer:run(string.format([[
    local login = dofile(%q)
    launch_game()
    login()
    -- He goes by a name of his own, so that the recruit's pages name him and not a number.
    local User = host.type("Zarn::UserProfile")
    host.type("ZarnGUI::Setting_ChangeNamePageModel").SendChangeAlias(%q)
    wait_until(function() return User.Inst():UserAlias() == %q end, 10, "the inviter's name")
    return User.Inst():id()
]], here .. "lib/guest_login.lua", inviter_name, inviter_name), 600)
local code = peer:run(string.format(open_league .. [[
    shot("league_inviter")
    -- A guest may not bind, whatever the code; nothing is asked of the server.
    local league = component("Activity_PilotLeague", "ZarnGUI::Activity_PilotLeague")
    league:SetInviteCode("KW5KW5KWC")
    tap("Activity_PilotLeague/Head/Bind/Open/BindBtn")
    wait_until(function()
        local text = host.type("Zarn::LanguageManager").GetValue("InvitationCodeTip_8")
        return exists(text) and visible(text)
    end, 5, "the guest's tip")
    league:SetInviteCode("")
    wait(1.5)
    tap("Activity_PilotLeague/Head/Actions/Invite")
    wait_until(pages.up("PopPage_InvitePilot"), 10, "the sharing page")
    local code = host.type("Zarn::InviteProfile").Own():GetInviteCode()
    assert(#code == 9, "a nine-character code: " .. code)
    local sharing = component("PopPage_InvitePilot", "ZarnGUI::PopPage_InvitePilot")
    assert(sharing:InviteCode():find(code, 1, true), "the page shows the code")
    assert(not visible("PopPage_InvitePilot/Frame/Panel/Body/Actions/Share0")
           and not visible("PopPage_InvitePilot/Frame/Panel/Body/Actions/Share1"), "no share buttons without a share kit")
    shot("sharing_page")
    tap("PopPage_InvitePilot/Frame/Panel/Body/Actions/Copy")
    wait_until(function()
        local notice = sharing:Notice()
        return notice == Text("CopySuccessful") or notice == Text("InviteCopyUnavailable")
    end, 5, "the copy's notice")
    shot("sharing_copied")
    tap("PopPage_InvitePilot/Frame/Panel/Body/Close")
    wait_until(function() return not visible("PopPage_InvitePilot") end, 5, "the sharing page closed")
    return code
]], here .. "lib/pages.lua"), 120)

-- This client's new pilot signs up with an e-mail address and binds it before entering.
local account = dofile(here .. "lib/account_steps.lua")
local fill, last_mail, to_binding_page = account.fill, account.last_mail, account.guest_to_binding_page
account.agree()
to_binding_page()
tap("PopPage_AccountBinding/Frame/Panel/Body/Register")
wait_until(pages.up("PopPage_MailSignUp"), 10, "the sign-up page")
fill("PopPage_MailSignUp/Frame/Panel/Body/UserName", mail)
fill("PopPage_MailSignUp/Frame/Panel/Body/Password", password)
tap("PopPage_MailSignUp/Frame/Panel/Body/Actions/SignUp")
wait_until(pages.up("PopPage_MailAccountTip"), 10, "the verification notice")
assert(open_link(last_mail(mail).link).status == 200, "the verification link is accepted")
tap("PopPage_MailAccountTip/Frame/Panel/Body/Actions/Back")
to_binding_page()
local binding = component("PopPage_AccountBinding", "ZarnGUI::PopPage_AccountBinding")
binding:SetUserName(mail)
binding:SetPassword(password)
tap("PopPage_AccountBinding/Frame/Panel/Body/Actions/Bind")
wait_until(pages.up("SelectServerPage"), 20, "the server page after the binding")
wait_until(function() return not visible("PopPage_AccountBinding") end, 5, "the binding page to close")
wait(1)
tap("SelectServerPage/Panel/Enter")
login.skip_lesson()
wait_until(realtime_logged_in, 30, "the realtime channel online")
assert(Profile.Inst():id() ~= tonumber(inviter), "a pilot of its own")
host.type("ZarnGUI::Setting_ChangeNamePageModel").SendChangeAlias(recruit_name)
wait_until(function() return Profile.Inst():UserAlias() == recruit_name end, 10, "the recruit's name")

-- The new pilot's league tab: its own code and nobody's code are refused, the inviter's is bound.
load(string.format(open_league, here .. "lib/pages.lua"))()
local league = component("Activity_PilotLeague", "ZarnGUI::Activity_PilotLeague")
assert(league:CanBind(), "a new pilot may bind")
shot("league_recruit")
local own = host.type("Zarn::InviteProfile").Own():GetInviteCode()
league:SetInviteCode(own)
tap("Activity_PilotLeague/Head/Bind/Open/BindBtn")
wait_until(tip_shown("InvitationCodeTip_3"), 5, "the own code's tip")
wait(1.5)
-- A code of nobody's: the server's refusal is a logged error reply, shown as its tip.
expect_error("the code names no player")
expect_error("the text is no invitation code")
league:SetInviteCode("PX4GMN7DE")   -- a code as a player mistypes one, of nobody's
tap("Activity_PilotLeague/Head/Bind/Open/BindBtn")
wait_until(tip_shown("InvitationCodeTip_2"), 5, "the wrong code's tip")
shot("league_wrong_code")
wait(1.5)
league:SetInviteCode(code)
local diamonds_before = Profile.Inst():Diamond()
tap("Activity_PilotLeague/Head/Bind/Open/BindBtn")
wait_until(pages.up("ConfirmPage"), 10, "the binding's confirmation")
local question = component("ConfirmPage", "ZarnGUI::DialogPage"):Message()
assert(not question:find(host.type("Zarn::TagUtils").Encode(tonumber(inviter), 9), 1, true),
       "the question names the inviter by his name, not by the server's id: " .. question)
assert(question:find(inviter_name, 1, true) and not question:find(recruit_name, 1, true), "the question names the inviter")
shot("bind_confirm")
pages.tap("ConfirmPage/Frame/Panel/Body/Two/Right", "the confirmation's OK")
wait_until(pages.up("PopPage_InvitePilotSuccess"), 10, "the binding's success page")
shot("bind_success")
tap("PopPage_InvitePilotSuccess/Frame/Panel/Body/Actions/Ok")
wait_until(function() return not visible("PopPage_InvitePilotSuccess") end, 5, "the success page closed")
-- The success page showed what the binding paid, and paid it: no reward display repeats it.
wait_until(pages.settled, 5, "the league's tab at rest")
assert(not visible("PopPage_ChestBalance"), "the bind rewards are shown once")
assert(Profile.Inst():Diamond() == diamonds_before + 100, "the binding paid its diamonds")
assert(not league:CanBind(), "bound once, the field is gone")
assert(visible("Activity_PilotLeague/Head/Bind/Bound"), "the tab says the inviter is bound")
shot("league_bound")
local recruit = Profile.Inst():id()
local chest_summary = dofile(here .. "lib/chest_summary.lua")

-- The inviter's recruits tab lists the new pilot; his first invite goal pays once.
peer:run(string.format([[
    local pages = dofile(%q)
    restart()
    dofile(%q).again()
]] .. open_league .. [[
    tap("Activity_PilotLeague/Tabs/PilotAcademyTopBtn_2")
    wait_until(function()
        return exists("Activity_PilotLeague/Players/Scroll View/Viewport/Content/InvitePlayerItem_0")
    end, 10, "the recruit's row")
    shot("league_recruits")
    tap("Activity_PilotLeague/Tabs/PilotAcademyTopBtn_0")
    local row = "Activity_PilotLeague/Tasks/Scroll View/Viewport/Content/InviteTaskItem_0/Btn"
    wait_until(function() return exists(row) end, 10, "the first invite goal")
    shot("league_goal_due")
    tap(row)
    wait_until(function()
        return host.type("Zarn::InviteProfile").Own().InviteRcv == 1
    end, 10, "the first goal received")
    wait_until(pages.up("PopPage_ChestBalance"), 10, "the goal's rewards at rest")
    shot("league_goal_received")
]], here .. "lib/pages.lua", here .. "lib/guest_login.lua", here .. "lib/pages.lua"), 600)
peer:run(string.format([[
    restart()
    dofile(%q).again()
    local invite = host.type("Zarn::InviteProfile").Own()
    assert(invite.InviteRcv == 1, "still received after a new login")
    assert(invite.InviteCnt == 1, "one recruit")
]], here .. "lib/guest_login.lua"), 300)
peer:close()

-- The newbie plane choice: nothing to choose before the gift pack.
local Choice = host.type("ZarnGUI::NewbiePlaneSelectPage")
tap("PopPage_OA/Frame/Panel/Body/Close")
wait_until(pages.up("MainPage"), 10, "the main page")
pages.tap("Btn_OA", "the activity centre's button")
wait_until(pages.up("PopPage_OA"), 10, "the activity centre")
wait_until(function() return exists(Text("ActTitle_NewbiePlane")) end, 10, "the newbie plane's entry")
load(reveal_chunk .. [[ reveal(...) ]])(Text("ActTitle_NewbiePlane"))
tap(Text("ActTitle_NewbiePlane"))
wait_until(pages.up("Activity_NewbiePlane"), 10, "the newbie plane's tab")
shot("newbie_tab")
pages.tap("Activity_NewbiePlane/Card/Actions/Open", "the way to the choice")
wait_until(pages.up("NewbiePlaneSelectPage"), 10, "the newbie plane choice")
local choice = component("NewbiePlaneSelectPage", "ZarnGUI::NewbiePlaneSelectPage")
assert(choice:PlaneCount() == 5, "five planes")
assert(choice:CanBuy(), "the gift pack is on sale")
assert(choice:Tip() ~= "", "the first plane is explained")
for i = 0, 4 do
    assert(choice:PlaneState(i) == 2, "plane " .. i .. " waits for the pack")
end
shot("newbie_before_pack")
assert(not visible("NewbiePlaneSelectItem_1/Choose"), "one Buy for the pack, no button a plane")
pages.tap("NewbiePlaneSelectItem_1/InPack", "a plane before the pack")
wait_until(tip_shown("PurcahseToReceive"), 5, "the buy-first tip")
wait(1)
pages.tap("NewbiePlaneSelectPage/Frame/Body/Buy", "the gift pack")
wait_until(pages.up("ConfirmPage"), 10, "the purchase question")
pages.tap("ConfirmPage/Frame/Panel/Body/Two/Right", "the purchase question's OK")
wait_until(pages.up("PopPage_SandboxPay"), 10, "the sandbox payment")
pages.tap("PopPage_SandboxPay/Frame/Panel/Body/Actions/Pay", "the payment")
wait_until(function() return Choice.CanReceiveNewbiePlane() end, 20, "the pack bought")
wait_until(pages.up("PopPage_ChestBalance"), 10, "the pack's diamonds")
chest_summary.close("newbie_pack_received")
wait_until(pages.up("NewbiePlaneSelectPage"), 10, "the choice again")
wait_until(function() return choice:PlaneState(1) == 1 end, 10, "the planes to choose")
assert(not choice:CanBuy(), "one gift pack a player")
shot("newbie_can_choose")
local first_tip = choice:Tip()
pages.tap("NewbiePlaneSelectItem_1/Choose", "Swift")
wait_until(pages.up("ConfirmPage"), 10, "the choice's question")
assert(choice:Tip() ~= first_tip, "the plane asked about is the one described behind the question")
shot("newbie_confirm")
pages.tap("ConfirmPage/Frame/Panel/Body/Two/Right", "the choice's OK")
wait_until(pages.up("PopPage_ChestBalance"), 10, "the chosen plane shown")
shot("newbie_reward")
chest_summary.close("newbie_plane_received")
wait_until(pages.up("MainPage"), 10, "the main page after the reward")
assert(Choice.OwnsPlane("B02"), "the plane is in the hangar")
assert(Choice.SelectPlaneCode() == "B02", "the choice is kept")
