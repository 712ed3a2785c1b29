-- The mail page. A new pilot opens it from the hangar's mail entry and finds it empty; while the
-- pilot plays, the server sends a reward mail, which the realtime channel announces and the hangar
-- fetches: the entry's dot and the page show it. The pilot opens it, receives its gold (the reward
-- summary shows, the balance rises) and the attachment shows as received; two more reward mails
-- are received at once with Receive all, and Delete read clears every finished mail. After a
-- restart the deleted mails do not come back, and a claim whose reply is lost, or whose game dies
-- before it reads the reply, pays once. Then an online battle of four a side, alone among
-- computer pilots: back in the hangar its report is listed on the battle-report tab and opens
-- with the battle's result, kills and reward.

local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
local login = dofile(here .. "lib/guest_login.lua")
local pages = dofile(here .. "lib/pages.lua")
local Profile = host.type("Zarn::UserProfile")

local kPage = "MailPage/Frame/Body/"

local function mail_page()
    return component("MailPage", "ZarnGUI::MailPage")
end

local function sys_mails()
    return component("MailHandler", "Zarn::SysMailHandler")
end

local function open_mail()
    pages.tap("Right/Btns/Btn_Mail")
    wait_until(pages.up("MailPage"), 10, "the mail page")
end

local function close_mail()
    pages.tap("MailPage/Frame/TopBar/Back")
    wait_until(pages.up("MainPage"), 10, "the main page")
end

local function row(index)
    return kPage .. "List/Scroll View/Viewport/Content/MailItem_" .. index
end

local function mail_count()
    local n = 0
    while visible(row(n)) do
        n = n + 1
    end
    return n
end

-- Taps the dialog's button once it is up.
local function answer(button)
    wait_until(pages.up("ConfirmPage"), 10, "the question")
    pages.tap(button)
    wait_until(function() return not visible("ConfirmPage") end, 10, "the question answered")
end

launch_game()
login()
-- The pilot goes by a call-sign of his own, as the hangar and the squadron mail show it.
dofile(here .. "lib/call_sign.lua").give("Nadia Vos")
restart()
login.again()
wait_until(pages.up("MainPage"), 20, "the main page")

-- An empty box says where mail will come from.
open_mail()
assert(mail_count() == 0, "a new pilot has no mail")
assert(visible(kPage .. "List/Empty"), "the empty box explains itself")
assert(not mail_page():CanReadAll() and not mail_page():CanDeleteRead() and not mail_page():CanReceiveAll(),
    "an empty box lights none of its buttons")
shot("empty")
close_mail()

-- A reward mail while playing: the server sends it, the push brings it in.
send_mail("MT_PilotReward", "MC_PilotReward", "gold:500")
wait_until(function() return sys_mails() ~= nil and sys_mails():MailsCnt() == 1 end, 15, "the reward mail fetched")
wait(0.5)
shot("hangar_mail_dot")
open_mail()
wait_until(function() return mail_count() == 1 end, 5, "the reward mail listed")
assert(text_of(row(0) .. "/MailTitle") ~= "MT_PilotReward", "the title is written out")
wait_until(function() return mail_page():CanReceive() end, 5, "the attachment waiting")
shot("reward_mail")
window_size(1024, 768)
wait(0.5)
shot("reward_mail_4x3")
window_size(1280, 720)
wait(0.5)

local gold = Profile.Inst():Gold()
pages.tap(kPage .. "Detail/Shown/ReceiveBar/Receive")
wait_until(pages.up("PopPage_ChestBalance"), 15, "the reward summary")
shot("reward_summary")
assert(Profile.Inst():Gold() == gold + 500, "the mail's gold is paid: " .. Profile.Inst():Gold() - gold)
dofile(here .. "lib/chest_summary.lua").close()
wait_until(function() return mail_page():IsReceive() end, 10, "the attachment shows as received")
shot("received")

-- Two more, received together.
send_mail("MT_PilotReward", "MC_PilotReward", "gold:100")
send_mail("MT_PilotReward", "MC_PilotReward", "gold:200,diamond:5")
wait_until(function() return mail_count() == 3 end, 15, "two more reward mails")
gold = Profile.Inst():Gold()
local gems = Profile.Inst():Diamond()
pages.tap(kPage .. "Foot/ReceiveAll")
wait_until(function() return visible("PopPage_ChestBalance") end, 15, "the summary of both")
assert(Profile.Inst():Gold() == gold + 300, "both mails' gold is paid")
assert(Profile.Inst():Diamond() == gems + 5, "and the diamonds")
wait_until(function() return not mail_page():CanReceiveAll() end, 5, "Claim all unlit once nothing waits")
dofile(here .. "lib/chest_summary.lua").close()

-- Every mail is read and received: Delete read clears them all.
pages.tap(kPage .. "DeleteRead")
answer("ConfirmPage/Frame/Panel/Body/Two/Right")
wait_until(function() return mail_count() == 0 end, 5, "the read mails deleted")
shot("deleted")
close_mail()

-- A restart: what was deleted stays deleted.
restart()
login.again()
wait_until(pages.up("MainPage"), 20, "the main page again")
wait(3)
open_mail()
wait(1)
assert(mail_count() == 0, "deleted mails do not come back: " .. mail_count())
close_mail()

-- A claim through a broken exchange pays once: the server marks the attachment received, and the
-- synchronisation after the new login tells the box so.
expect_error("AsyncJsonRPC")
expect_error("the connection broke before the reply")
for _, fault in ipairs({ "drop_reply", "kill_client" }) do
    send_mail("MT_PilotReward", "MC_PilotReward", "gold:50")
    wait_until(function() return sys_mails() ~= nil and sys_mails():MailsCnt() == 1 end, 15, fault .. ": a mail to claim")
    open_mail()
    wait_until(function() return mail_page():CanReceive() end, 5, fault .. ": the attachment waiting")
    local before = Profile.Inst():Gold()
    fault_next("MailLogic:ReceiveSysMailReward", fault)
    tap(kPage .. "Detail/Shown/ReceiveBar/Receive")
    wait_until(fault_fired, 20, "the " .. fault .. " at the claim")
    if fault ~= "kill_client" then
        wait_until(pages.up("DisconnectPage"), 20, "the disconnect page")
        tap("DisconnectPage/Frame/Panel/Body/Ok")
    end
    restart()
    login.again()
    wait_until(pages.up("MainPage"), 30, fault .. ": the main page again")
    wait_until(function() return sys_mails() ~= nil and sys_mails():MailsCnt() == 0 end, 15,
               fault .. ": the server's word that the attachment was received")
    assert(Profile.Inst():Gold() == before + 50, fault .. ": paid once: " .. Profile.Inst():Gold() - before)
    open_mail()
    assert(not mail_page():CanReceive(), fault .. ": nothing left to receive")
    close_mail()
end

-- An online battle: four a side (open at level 7), alone among computer pilots, flown to its end
-- by the scripted pilot.
local pilot = dofile(here .. "lib/pilot.lua")
local battle = dofile(here .. "lib/battle_steps.lua")
expect_error("Room 客户端时间和服务端时间相差巨大")
seed_res("exp", 2610)
restart()
login.again()
wait_until(pages.up("MainPage"), 20, "the main page of a level 9 pilot")
pages.tap("Owned/Versus")
wait_until(pages.up("PopPage_ChoosePvp"), 10, "the versus choice")
pages.tap("PopPage_ChoosePvp/Frame/Panel/Body/Modes/Mode4v4")
wait_until(battle.in_battle, 180, "the battle of four a side")
local units = battle.registry()
wait_until(function() return units:Player() ~= nil end, 30, "the own plane")
local my_camp = units.PlayerUnitManager.Camp
pilot.settings.enemy_camp = my_camp == 1 and 2 or 1
pilot.settings.floor = 450
pilot.settings.pursuit = false
battle.fly_to_result(pilot, units, "the battle", 420)
-- A pilot who levels up reads the level-up page first.
if visible("PopPage_LevelUpPage") then
    dofile(here .. "lib/level_up.lua").close()
end
wait_until(pages.up("PopPage_GameOverVersus"), 10, "the result page")
local result = component("PopPage_GameOverVersus", "ZarnGUI::PopPage_GameOverVersus")
wait_until(function() return result:IsAnimationFinished() end, 15, "the result's rewards revealed")
-- Back to the hangar as the player leaves the result page, reading a level-up page that comes
-- up meanwhile.
local function back_home()
    return exists("/Hangar") and not battle.in_battle()
end
local leaving = game_time()
while not back_home() do
    assert(game_time() - leaving < 90, "back in the hangar")
    if visible("PopPage_LevelUpPage") then
        dofile(here .. "lib/level_up.lua").close()
    elseif visible("PopPage_GameOverVersus") and pages.takes_taps("PopPage_GameOverVersus/Frame/Panel/Body/MainButton") then
        tap("PopPage_GameOverVersus/Frame/Panel/Body/MainButton")
        wait(2)
    else
        wait(0.5)
    end
end
wait_until(pages.up("MainPage"), 30, "the main page after the battle")

-- The battle's report: listed on its tab, unread, and opened with the battle's lines.
local reports = function() return component("MailHandler", "Zarn::BattleReportHandler") end
wait_until(function() return reports():MailsCnt() == 1 end, 15, "the battle's report fetched")
open_mail()
pages.tap(kPage .. "Tab_Report")
wait_until(function() return mail_count() == 1 end, 5, "the report listed")
local content = mail_page():MailContent()
print("the report: " .. content)
local Language = host.type("Zarn::LanguageManager")
assert(content:find(Language.GetValue("EmailTitle_4V4"), 1, true), "the report names the mode")
assert(content:find(Language.GetValue("BRP_Kills"), 1, true), "and the kills")
assert(reports():MailsCnt() == 0, "the opened report is read")
shot("report")
window_size(1024, 768)
wait(0.5)
shot("report_4x3")
window_size(1280, 720)
close_mail()
