-- Broken exchanges: at a chest slot's purchase, at chest openings, at a battle's result, at an
-- activity claim, a market purchase, an engine's making, a team's founding, a donation, a
-- season reward and a task, the reply is lost, the server dies before answering, or the game dies before reading the answer. After each the player comes
-- back (logging in again, the server started again, or the game launched again) to an account
-- that is wholly before the request or wholly after it, and doing it again pays once.

host.patch("Zarn::Level1", "HotfixCheck", function(self) end)

local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
local guest_login = dofile(here .. "lib/guest_login.lua")
local pages = dofile(here .. "lib/pages.lua")
local pilot = dofile(here .. "lib/pilot.lua")
local User = host.type("Zarn::UserProfile")
local Battle = host.type("Zarn::CampaignBattle")
local Level3 = host.type("Zarn::Level3")

local gold_path = "MainPage/Top/Economy/EconomyItem_0/Gold/Amount"
local gems_path = "MainPage/Top/Economy/EconomyItem_1/Gems/Amount"
local slots = "PopPage_Chest/Grid/"

-- A broken link is the disconnect page's business; the log names each failure.
expect_error("AsyncJsonRPC")
expect_error("the connection broke before the reply")
expect_error("Couldn't connect")

local function slot(i, part)
    return slots .. "BattleChestItem_" .. i .. (part and ("/" .. part) or "")
end

local function number(path)
    return tonumber((text_of(path):gsub("[^0-9]", "")))
end

local function balances()
    return { gold = number(gold_path), gems = number(gems_path) }
end

local function hangar_ready()
    return visible("MainPage") and exists(gold_path) and text_of(gold_path) ~= ""
end

local function sign_in_again()
    guest_login.again()
    wait_until(hangar_ready, 40, "the hangar's main page")
    wait_until(pages.settled, 5, "the hangar's pages at rest")
end

local function open_slots()
    pages.tap("MainPage/Right/Btns/Chest", "the chest button to take a tap")
    wait_until(pages.up("PopPage_Chest"), 5, "the chest slots")
end

local function close_slots()
    tap("PopPage_Chest/Frame/Panel/Body/Close")
    wait_until(function() return not visible("PopPage_Chest") end, 5, "the slots page to close")
    wait_until(pages.settled, 5, "the pages at rest")
end

-- Back after the fault, with a picture of the disconnect page.
local broken_exchange = dofile(here .. "lib/broken_exchange.lua")
local function come_back(fault) broken_exchange(fault, sign_in_again, "disconnect_") end

-- Buys the slot with the fault at its request; returns whether the purchase went through.
local function buy_slot(index, fault)
    open_slots()
    tap(slot(index))
    wait_until(pages.up("PayConfirmPage"), 5, "the slot's price question")
    if fault then
        fault_next("BattleChestLogic:PurchaseBattleChestSlot", fault)
    end
    tap(visible("PayConfirmPage/Frame/Panel/Body/Two") and "PayConfirmPage/Frame/Panel/Body/Two/Right/Pay" or "PayConfirmPage/Frame/Panel/Body/One/Center/Pay")
    if fault then
        come_back(fault)
        open_slots()
    else
        wait_until(function() return not visible("PayConfirmPage") end, 10, "the purchase")
        wait_until(pages.settled, 5, "the pages at rest")
    end
    local bought = visible(slot(index, "Empty"))
    close_slots()
    return bought
end

launch_game()
guest_login()
wait_until(hangar_ready, 40, "the hangar's main page")
seed_wallet(0, 5000)
restart()
sign_in_again()

-- The fifth and sixth slots, each bought through a broken exchange.
for _, case in ipairs({ { index = 4, fault = "drop_reply" }, { index = 5, fault = "kill_server" } }) do
    local before = balances()
    open_slots()
    assert(visible(slot(case.index, "ForSale")), "slot " .. case.index .. " is for sale")
    close_slots()
    local bought = buy_slot(case.index, case.fault)
    local after = balances()
    local price = before.gems - after.gems
    assert(after.gold == before.gold, case.fault .. ": the gold is untouched")
    if bought then
        assert(price > 0, case.fault .. ": the bought slot was paid for")
    else
        assert(price == 0, case.fault .. ": a slot not bought cost nothing")
        assert(buy_slot(case.index, nil), case.fault .. ": the slot can be bought again")
        price = before.gems - balances().gems
    end
    -- Paid once: a second purchase of the slot is refused by its state, and nothing more goes.
    local paid = balances()
    open_slots()
    assert(visible(slot(case.index, "Empty")), case.fault .. ": the slot is the player's")
    close_slots()
    assert(price > 0 and price < 5000, case.fault .. ": one price went")
    print(string.format("  %s: slot %d bought for %d diamonds (%s the fault)", case.fault, case.index, price,
                        bought and "through" or "after"))
    assert(balances().gems == paid.gems, case.fault .. ": nothing else was paid")
end

-- Chests opened at once for diamonds, one through each broken exchange.
local faults = { "drop_reply", "kill_server", "kill_client" }
seed_account(3, #faults)
restart()
sign_in_again()
for i, fault in ipairs(faults) do
    local before = balances()
    local index = i - 1
    open_slots()
    assert(visible(slot(index, "Locked")), fault .. ": the chest waits in slot " .. index)
    tap(slot(index))
    wait_until(pages.up("PopPage_UnlockChest"), 5, "the chest's details")
    local price = number("PopPage_UnlockChest/Background/BKG/LockingState/Open/Price")
    fault_next("BattleChestLogic:OpenBattleChest", fault)
    tap("PopPage_UnlockChest/Background/BKG/LockingState/Open")
    come_back(fault)
    local after = balances()
    open_slots()
    local opened = visible(slot(index, "Empty"))
    close_slots()
    if opened then
        assert(after.gems == before.gems - price, fault .. ": the opened chest was paid for once")
        assert(after.gold > before.gold, fault .. ": its gold came")
    else
        assert(after.gems == before.gems and after.gold == before.gold, fault .. ": an unopened chest cost nothing")
    end
    print(string.format("  %s: the chest %s (%d diamonds, gold %d -> %d)", fault, opened and "was opened" or "stayed",
                        before.gems - after.gems, before.gold, after.gold))
end

-- A battle's result, posted through each broken exchange. The game posts it again when the player
-- retries; the server pays a battle once however often it is posted.
local function account()
    return { gold = User.Inst():Gold(), exp = User.Inst():Exp() }
end
for _, fault in ipairs(faults) do
    local before = account()
    assert(Battle.Start(301, 1, 0), fault .. ": the battle starts")
    wait_until(function() return pilot.loaded("Level4") and not pilot.loaded("Level3") end, 30, "the battle scene")
    wait_until(function() return visible("HUDPage/TopRight/PosAdapter/Container/PauseBtn") end, 30, "the battle's HUD")
    wait(3)
    fault_next("CalcBattleResult", fault)
    tap("HUDPage/TopRight/PosAdapter/Container/PauseBtn")
    wait_until(pages.up("PopPage_PausePage/Frame/Panel/Body/Exit/Surrender"), 5, "the pause menu")
    tap("PopPage_PausePage/Frame/Panel/Body/Exit/Surrender")
    wait_until(fault_fired, 30, "the " .. fault .. " at the result")
    if fault == "kill_client" then
        sign_in_again()
    else
        if fault == "kill_server" then
            start_server()
        end
        -- The result's own retry question is the one dialog: no disconnect page over it offers to
        -- log out instead, and its retry posts the result again once the server is back.
        wait_until(pages.up("ConfirmPage"), 20, "the result's retry question")
        shot("result_" .. fault)
        assert(not visible("DisconnectPage"), fault .. ": one Connection Lost dialog, not two")
        tap("ConfirmPage/Frame/Panel/Body/One/Center")
        wait_until(function() return visible("PopPage_GameOverMap") end, 20, "the result page")
        wait(1.5)
        shot("result_page_" .. fault)
        local paid = account()
        Level3.BackToLevel2()
        wait_until(function() return exists("/Hangar") and not pilot.loaded("Level4") end, 30, "back in the hangar")
        assert(account().gold == paid.gold and account().exp == paid.exp, fault .. ": the retry paid nothing more")
        restart()
        sign_in_again()
    end
    local after = account()
    assert(after.gold == before.gold, fault .. ": a surrender pays no gold")
    assert(after.exp >= before.exp, fault .. ": the experience did not go back")
    print(string.format("  %s: the battle's result paid %d experience", fault, after.exp - before.exp))
end
shot("after_the_faults")

-- ## An activity claim
-- The battles above counted for the week's daily battles, whose first goal is one battle. Its claim
-- reads as received at the tap; when the reply is lost the client puts the mark back, so that a
-- failed claim never reads as received, and back in the game the server's record says it was
-- paid, once. The welcome notice's chest goes through a server that dies before answering: the
-- notice is not shown collected while the claim has failed, and afterwards it is collected once.
local Tasks = host.type("Zarn::CommonRewardTaskProfile")
local Notices = host.type("Zarn::BulletinProfile")
local DailyFight = 202
local function task_state(index) return tostring(Tasks.OfType(DailyFight):GetActivePeriodTaskState(index)) end
local function received(state) return state == "Received" or state == "2" end
local before_claim = User.Inst():Gold()
assert(task_state(0) == "CanReceive" or task_state(0) == "1", "the battles made the first goal claimable: " .. task_state(0))
fault_next("OALogic:ReceiveDailyFFRwd", "drop_reply")
Tasks.OfType(DailyFight):ReceiveActivePeriodReward(0)
assert(received(task_state(0)), "the claim reads as received at the tap")
wait_until(fault_fired, 20, "the drop_reply at the claim")
wait_until(pages.up("DisconnectPage"), 20, "the disconnect page")
wait_until(function() return not received(task_state(0)) end, 5, "the failed claim's mark put back")
shot("activity_claim_failed")
tap("DisconnectPage/Frame/Panel/Body/Ok")
restart()
sign_in_again()
assert(received(task_state(0)), "the server paid the claim whose reply was lost")
assert(User.Inst():Gold() == before_claim + 300, "the goal's 300 gold came once")

local Centre = "PopPage_OA/Frame/Panel/Body/"
pages.tap("BaseParent/MainPage/Btn_OA", "the hangar's events entry")
wait_until(pages.up("PopPage_OA"), 5, "the activity centre")
pages.tap(Centre .. "Tabs/Tab_Bulletins", "the notices' tab")
wait_until(pages.up(Centre .. "SubPage/OA_Bulletin"), 5, "the notices")
local notices = component(Centre .. "SubPage/OA_Bulletin", "ZarnGUI::OA_Bulletin")
local welcome = notices:CurrentId()
local collect = Centre .. "SubPage/OA_Bulletin/Content/BotBar/Btn"
assert(visible(collect), "the welcome notice's chest waits")
fault_next("OALogic:CheckBulletin", "kill_server")
pages.tap(collect, "collect")
wait_until(fault_fired, 20, "the kill_server at the notice's claim")
wait_until(function() return not Notices.Own():IsBulletinChecked(welcome) end, 20, "the failed claim's confirmation put back")
start_server()
wait_until(pages.up("DisconnectPage"), 20, "the disconnect page")
tap("DisconnectPage/Frame/Panel/Body/Ok")
restart()
sign_in_again()
assert(Notices.Own():IsBulletinChecked(welcome), "the server confirmed the notice whose answer never came")
local again, why = pcall(server_call, "OALogic:CheckBulletin", welcome)
assert(not again and tostring(why):find("received already"), "a second claim is refused: " .. tostring(why))
shot("after_the_activity_faults")

-- ## A market purchase
-- The second entry of the day's market is a weapon sold for gold. Each fault hits its purchase;
-- back in the store the entry is bought once or not at all, and paid for exactly that often.
local Market = "Store_Discount/Scroll View/Viewport/Content/MarketSection/Grid/"
local Confirm = "PopPage_MarketConfirmPage/Frame/Panel/Body/"
seed_wallet(30000, 0)
-- The store opens at the second level.
seed_res("exp", 400)
restart()
sign_in_again()

-- Whether the entry lies in the scrolled list's window; a tap may still meet the store's bar.
local function market_in_view(target)
    local item, tabs = drawn(target), drawn("PopPage_Store/ButtonGroup")
    return item.bottom >= tabs.top and item.top <= drawn("Store_Discount/Scroll View").top
end

-- Whether a tap on the entry reaches it now.
local function reachable(target)
    for _, control in ipairs(controls()) do
        local at = control.path:find(target, 1, true)
        if at and (at + #target - 1 == #control.path or control.path:sub(at + #target, at + #target) == "/") then
            return true
        end
    end
    return false
end

local function open_market()
    pages.tap("MainPage/Top/Economy/EconomyItem_0/Gold")
    wait_until(pages.up("Store_Discount"), 10, "the store's discount tab")
    local entry = Market .. "MarketItem_1"
    for _ = 1, 12 do
        if reachable(entry) then break end
        if market_in_view(entry) then
            -- In the window but under the store's bar: back a little.
            swipe({ x = 640, y = 300 }, { x = 640, y = 400 }, 0.3)
        else
            swipe({ x = 640, y = 520 }, { x = 640, y = 200 }, 0.3)
        end
        wait(0.8)
    end
    assert(reachable(Market .. "MarketItem_1"), "the market in view")
end

local function close_store()
    tap("PopPage_Store/Top/BackButton")
    wait_until(function() return hangar_ready() and pages.settled() end, 10, "back in the hangar")
end

for _, fault in ipairs({ "drop_reply", "kill_server", "kill_client" }) do
    open_market()
    local before = balances()
    local left = number(Market .. "MarketItem_1/Stock")
    local price = number(Market .. "MarketItem_1/Price/Value")
    tap(Market .. "MarketItem_1")
    wait_until(pages.up("PopPage_MarketConfirmPage"), 5, "the entry's confirm page")
    fault_next("StoreLogic:MarketPurchase", fault)
    pages.tap(Confirm .. "Buy/Purchase")
    come_back(fault)
    local after = balances()
    open_market()
    local left_after = number(Market .. "MarketItem_1/Stock")
    local bought = left - left_after
    assert(bought == 0 or bought == 1, fault .. ": at most one purchase went through")
    assert(before.gold - after.gold == bought * price,
           string.format("%s: %d bought, %d gold paid at %d", fault, bought, before.gold - after.gold, price))
    print(string.format("  %s: the market purchase went through %d time(s)", fault, bought))
    shot("market_" .. fault)
    close_store()
end

-- An engine made in the laboratory through each broken exchange: the parts go with the engine
-- or stay with the player, and making it again after the fault pays once more and makes one.
local Res = host.type("Zarn::ResHelper")
local level_up = dofile(here .. "lib/level_up.lua")
local Lab, Create = "PopPage_EquipmentPage", "Equipment_Create"
local Batch = "PopPage_BatchCreateEquipConfirmPage/Frame/Panel/Body/"
seed_res("exp", 3000)
seed_res("B1", 120)
restart()
guest_login.again()
wait_until(function() return hangar_ready() or level_up.ready() end, 40, "the hangar after the login")
if visible("PopPage_LevelUpPage") then level_up.close() end
wait_until(pages.settled, 5, "the hangar's pages at rest")
local function open_storage()
    pages.tap("BaseParent/MainPage/Bottom/Btns/Alteration")
    wait_until(pages.up("PopPage_TechPage"), 5, "the refit page")
    pages.tap("PopPage_Alteration/ButtonGroup/BKG3")
    wait_until(pages.up(Create), 5, "the laboratory")
    pages.tap(Lab .. "/Top/Tabs/Tab3")
    wait_until(pages.up("Equipment_Storage"), 5, "the storage")
end
local function stock()
    open_storage()
    local n = tonumber(text_of(Lab .. "/Top/StorageBar/Status"):match("(%d+)/"))
    local state = { pieces = n, parts = Res.GetResAmount("B1") }
    pages.tap("PopPage_Alteration/FullScreenTop/BackButton")
    wait_until(pages.up("MainPage"), 10, "the hangar again")
    return state
end
local function make_engine(fault)
    open_storage()
    pages.tap(Lab .. "/Top/Tabs/Tab1")
    wait_until(pages.up(Create), 5, "the creation tab")
    pages.tap(Create .. "/Items/EquipmentItem_0")
    wait_until(pages.up("PopPage_BatchCreateEquipConfirmPage"), 5, "the creation page")
    if fault then fault_next("PlaneLogic:BatchCreateEquipment", fault) end
    tap(Batch .. "Choose/Buy")
    if fault then
        come_back(fault)
    else
        wait_until(function() return visible(Batch .. "Result") end, 10, "the engine made")
        tap(Batch .. "Result/Done")
        wait_until(function() return not visible("PopPage_BatchCreateEquipConfirmPage") end, 5, "the page to close")
        pages.tap("PopPage_Alteration/FullScreenTop/BackButton")
        wait_until(pages.up("MainPage"), 10, "the hangar again")
    end
end
for _, fault in ipairs(faults) do
    local before = stock()
    make_engine(fault)
    local after = stock()
    local made = after.pieces - before.pieces
    assert((made == 0 and after.parts == before.parts) or (made == 1 and after.parts == before.parts - 12),
           string.format("%s: %d engines made for %d parts", fault, made, before.parts - after.parts))
    make_engine(nil)
    local again = stock()
    assert(again.pieces == after.pieces + 1 and again.parts == after.parts - 12,
           fault .. ": making it again makes one and pays once")
    print(string.format("  %s: the engine was made %s the fault", fault, made == 1 and "through" or "after"))
end
shot("after_the_laboratory_faults")

-- ## A team founded through each broken exchange
-- The founding page asks the server to found the team; each fault hits that request. Back in
-- the hangar the pilot leads the team and paid its price once, or has no team and paid nothing;
-- in the second case founding it again pays once. Between the faults he leaves the team again.
local PageMgr = host.type("ZarnGUI::PageMgr")
local Found = "Team_Create/"
seed_res("exp", 4000)
seed_wallet(400000, 0)
restart()
guest_login.again()
wait_until(function() return hangar_ready() or level_up.ready() end, 40, "the hangar after the login")
if visible("PopPage_LevelUpPage") then level_up.close() end
wait_until(pages.settled, 5, "the hangar's pages at rest")
local function fill_in(path, text)
    component(path, "engine::InputField"):SetText("")
    tap(path)
    type(text)
    key("Return")
end
local price = 0
local function found_team(name, fault)
    PageMgr.ShowPopTabPage("PopPage_Team", "Team_Create", nil)
    wait_until(pages.up("Team_Create"), 10, "the founding page")
    price = component("Team_Create", "ZarnGUI::Team_Create"):CostVal()
    fill_in(Found .. "NameField", name)
    fill_in(Found .. "DescField", "Through the storm")
    if fault then fault_next("TeamLogic:CreateTeam", fault) end
    pages.tap(Found .. "Found/Create")
    if fault then
        come_back(fault)
    else
        wait_until(function() return User.Inst():InTeam() end, 20, "the new team")
        pages.tap("PopPage_Team/Frame/Panel/Body/Close")
        wait_until(function() return not visible("PopPage_Team") end, 10, "the team pop-up closed")
    end
end
local function leave_team()
    server_call("TeamLogic:LeftTeam")
    restart()
    sign_in_again()
    assert(not User.Inst():InTeam(), "the pilot left his team")
end
for i, fault in ipairs(faults) do
    local name = "Storm " .. i
    local gold = User.Inst():Gold()
    found_team(name, fault)
    local paid = gold - User.Inst():Gold()
    if User.Inst():InTeam() then
        assert(paid == price, string.format("%s: founded, and paid %d of %d", fault, paid, price))
    else
        assert(paid == 0, string.format("%s: no team, yet %d gold paid", fault, paid))
        found_team(name, nil)
        assert(gold - User.Inst():Gold() == price, fault .. ": founding it again pays once")
    end
    print(string.format("  %s: the team was founded %s the fault", fault, paid > 0 and "through" or "after"))
    leave_team()
end
shot("after_the_team_faults")

-- ## A donation through each broken exchange
-- Both pilots fly in a team this pilot founds, open to all: a second client asks for blueprints
-- of his plane from the team tab, and this pilot, who holds some, donates one from the team chat's
-- request row while each fault hits the donation. A day passes between the rounds, so that every
-- round has a request of its own and a donation allowance left. After the fault and the way back,
-- both sides count the donation once or not at all: the donor's stock, the asker's stock, the
-- request's progress and the donor's gold, which rises by the gold tip's amount per donation.
local hub = dofile(here .. "lib/teams_hub.lua")
local check = dofile(here .. "lib/page_check.lua")
check.allow(hub.Tip, ".+", "a tip over the page it answers")
check.allow(".+", hub.Tip, "a tip over the page it answers")
-- The walk moves the server's clock on by a day while the clients are signed in.
expect_error("signature expired")

found_team("Donors", nil)
local team_id = User.Inst():TeamId()
seed_res("LTZHK_C", 200)
local me = User.Inst():id()

local peer = spawn_client()
local asker = tonumber(peer:run(string.format([[
    expect_error("signature expired")
    -- The server stops under the donation while the mate waits: a pull of his own that meets it
    -- finds a broken link, as the donor's request does.
    expect_error("AsyncJsonRPC")
    expect_error("the connection broke before the reply")
    expect_error("Couldn't connect")
    launch_game()
    dofile(%q)()
    return tostring(host.type("Zarn::UserProfile").Inst():id())
]], here .. "lib/guest_login.lua"), 600))
assert(asker ~= nil and asker ~= me, "the second client is another pilot")
seed_res("exp", 7400, asker)
server_call_as(asker, "TeamLogic:RequestJoinTeam", team_id)

-- The asker's side after a fresh login, as his client holds it: his open request's time and
-- progress, and with `ask` his stock of the plane, read from the request pop-up before he asks for
-- blueprints of it (once he has asked, the pop-up stays shut until the next request is due).
local Plane = "C01"
local function asker_side(ask)
    local state = peer:run(string.format([[
        local here = %q
        local login = dofile(here .. "lib/guest_login.lua")
        local level_up = dofile(here .. "lib/level_up.lua")
        local hub = dofile(here .. "lib/teams_hub.lua")
        local User = host.type("Zarn::UserProfile")
        restart()
        login.again()
        wait_until(function() return exists("/Hangar") or level_up.ready() end, 40, "the hangar")
        if visible("PopPage_LevelUpPage") then level_up.close() end
        local team = host.type("Zarn::TeamProfile").Own()
        wait_until(function() return team:GetTeamMember(User.Inst():id()) ~= nil end, 20, "the team record")
        hub.open()
        local stock = -1
        if %s then
            stock = hub.stock_of(%q)
            assert(hub.ask_blueprints() == %q, "he asks for his own plane")
        end
        local request = hub.own_request()
        return string.format("%%d %%d %%d", stock, request.RequestTime, request.ReceiveNum)
    ]], here, ask and "true" or "false", Plane, Plane), 300)
    local stock, time, received = state:match("^(-?%d+) (%d+) (%d+)$")
    return { stock = tonumber(stock), time = tonumber(time), received = tonumber(received) }
end

local function sign_in_in_team()
    guest_login.again()
    wait_until(function() return hangar_ready() or level_up.ready() end, 40, "the hangar after the login")
    if visible("PopPage_LevelUpPage") then level_up.close() end
    wait_until(pages.settled, 5, "the hangar's pages at rest")
    wait_until(function() return host.type("Zarn::TeamProfile").Own():GetTeamMember(asker) ~= nil end, 20,
               "the mate in the team record")
end

-- The donor's side: his stock, his gold and the request's progress as his team record has them;
-- the team tab stays open.
local function donor_side(plane)
    hub.open()
    local request = host.type("Zarn::TeamProfile").Own():GetTeamMember(asker).DonationRequestProfile
    return { stock = hub.stock_of(plane), gold = User.Inst():Gold(), time = request.RequestTime, received = request.ReceiveNum }
end

-- Donates from the row with the fault at the request. Without a fault it returns the gold the tip
-- names; with one, it comes back through it and says whether the client gave the blueprint back
-- to its stock when the request failed, before any reload.
local function donate(plane, fault)
    wait_until(function() local row = hub.request_row(asker); return row ~= nil and row:CanDonation() end, 15,
               "the mate's request row offering a donation")
    local _, row = hub.request_row(asker)
    -- The row shows the donor's stock of the plane ("You own 5 / 10"), from the client's records.
    local function held() return tonumber(text_of(row .. "/Owned"):match("(%d+)%s*/")) end
    local stock = held()
    if fault then fault_next("TeamLogic:Donation", fault) end
    pages.tap(row .. "/Action/Donate/Button", "the donate button")
    if not fault then
        wait_until(function() return exists(hub.Tip) and visible(hub.Tip) and text_of(hub.Tip):sub(1, 1) == "+" end, 10,
                   "the gold tip of the donation")
        shot("donation_tip")
        return tonumber((text_of(hub.Tip):gsub("[^0-9]", "")))
    end
    if fault ~= "kill_client" then
        wait_until(function() return held() == stock - 1 end, 5, "the blueprint taken off the stock at the tap")
    end
    wait_until(fault_fired, 20, "the " .. fault .. " at the donation")
    local put_back = false
    if fault ~= "kill_client" then
        wait_until(function() return held() == stock end, 20, "the blueprint put back after the failure")
        put_back = true
        wait_until(pages.up("DisconnectPage"), 20, "the disconnect page")
        if fault == "kill_server" then
            start_server()
            -- The mate's channel went down with the server; his client, still running, signs in
            -- again by itself once the server is back.
            assert(peer:run([[
                wait_until(function() return realtime_online() == 1 end, 30, "the channel back with the server")
                return "back"
            ]], 60) == "back", "the mate's client is there after the server's stop")
        end
        tap("DisconnectPage/Frame/Panel/Body/Ok")
    end
    restart()
    sign_in_in_team()
    return put_back
end

local tip_gold, last
for round, fault in ipairs({ false, "drop_reply", "kill_server", "kill_client" }) do
    local what = fault or "no fault"
    -- A day on: the mate may ask again, and the donor's allowance is whole. The asker's stock now
    -- is what the last round left him.
    set_server_clock(86400 + 60)
    local asked = asker_side(true)
    if last then
        assert(asked.stock - last.stock == last.given,
               string.format("%s: %d donated, %d reached the asker", last.what, last.given, asked.stock - last.stock))
    end
    -- Cards fill the donor's stock up to what the plane's next level needs; a full stock is refused.
    local ok, why = pcall(server_call, "PlaneLogic:UseBpRedeemCard", "LTZHK_C", Plane)
    assert(ok or tostring(why):find("has the blueprints for its next level"), tostring(why))
    restart()
    sign_in_in_team()
    local before = donor_side(Plane)
    assert(before.time == asked.time and before.received == asked.received,
           what .. ": both sides see the same request")
    assert(before.stock > 0, what .. ": the donor holds blueprints of " .. Plane)
    local result = donate(Plane, fault)
    if not fault then
        tip_gold = result
        assert(tip_gold ~= nil and tip_gold > 0, "the tip names the donation's gold")
        wait_until(function() return User.Inst():Gold() == before.gold + tip_gold end, 10, "the gold of the donation")
        restart()
        sign_in_in_team()
    end
    local after, got = donor_side(Plane), asker_side(false)
    local given = before.stock - after.stock
    assert(given == 0 or given == 1, string.format("%s: %d blueprints left the donor", what, given))
    assert(after.gold - before.gold == given * tip_gold,
           string.format("%s: %d donated, %d gold earned at %d", what, given, after.gold - before.gold, tip_gold))
    assert(after.received - before.received == given and got.received - asked.received == given,
           string.format("%s: %d donated, the progress rose by %d (donor) and %d (asker)", what, given,
                         after.received - before.received, got.received - asked.received))
    print(string.format("  %s: the donation went through %d time(s)%s", what, given,
                        result == true and "; the client had put the blueprint back until the reload" or ""))
    last = { what = what, given = given, stock = asked.stock }
end
set_server_clock(86400 + 60)
local final = asker_side(true)
assert(final.stock - last.stock == last.given,
       string.format("%s: %d donated, %d reached the asker", last.what, last.given, final.stock - last.stock))
shot("after_the_donation_faults")
peer:close()

-- ## A season reward through each broken exchange
-- On the third day of the next season the pilot has the first three levels of the season pass
-- (the first reached, two bought); each fault hits the claim of one level's free reward. Back on
-- the pass the reward reads received and was paid once, or waits and was paid nothing; in the
-- second case claiming it again pays once, and a further claim is refused.
local chest_summary = dofile(here .. "lib/chest_summary.lua")
local TimeManager = host.type("Zarn::TimeManager")
local Pass = "SeasonManualPage"
local Track = Pass .. "/Frame/Body/Lower/Fill/TrackArea/Track/Viewport/Content/"
local function pass_item(level) return Track .. "SeasonManualRewardItem_" .. (level - 1) end
local function manual() return component(Pass, "ZarnGUI::SeasonManualPage") end
local function free_state(level) return manual():RewardAt(level):CommonState() end
-- The free track pays gold on odd levels and chips on even ones, more on each level.
local function held(level) return level % 2 == 1 and User.Inst():Gold() or Res.GetResAmount("T1") end
local function free_amount(level) return level % 2 == 1 and 400 + 50 * level or 60 + 10 * level end
-- The season calendar of the server: six-week seasons from a Monday, 00:00 in UTC+8.
local season_pass = dofile(here .. "lib/season_pass.lua")
local kDay = 86400

local function open_pass()
    season_pass.open(false)
    wait_until(function() return manual():RewardCount() > 0 end, 5, "the track")
    wait(1.5)
end

local function close_pass()
    pages.tap(Pass .. "/Frame/TopBar/Back", "back")
    wait_until(function() return not visible(Pass) end, 5, "the season pass closed")
    if visible("PopPage_OA") then tap("PopPage_OA/Frame/Panel/Body/Close") end
    wait_until(function() return hangar_ready() and pages.settled() end, 10, "back in the hangar")
end

seed_res("exp", 300000)
seed_wallet(0, 1000)
local now = math.floor(TimeManager.InstAC():ServerTimestamp())
set_server_clock(season_pass.next_start(now) + 2 * kDay + 10 * 3600 - now)
restart()
sign_in_again()
server_call("SznManLogic:TryRefreshSeason")
server_call("SznManLogic:PurchaseLevel")
server_call("SznManLogic:PurchaseLevel")
restart()
sign_in_again()

for level, fault in ipairs({ "drop_reply", "kill_server", "kill_client" }) do
    open_pass()
    assert(manual():CurLevel() >= 3, "the first three levels reached: " .. manual():CurLevel())
    assert(free_state(level) == 1, fault .. ": level " .. level .. "'s free reward waits")
    wait_until(function() return reachable(pass_item(level) .. "/Common") end, 8, "level " .. level .. "'s tile in reach")
    local before = held(level)
    fault_next("SznManLogic:ReceiveSznManLevReward", fault)
    pages.tap(pass_item(level) .. "/Common", "level " .. level .. "'s free reward")
    come_back(fault)
    open_pass()
    local paid = held(level) - before
    local state = free_state(level)
    if state == 1 then
        assert(paid == 0, string.format("%s: the reward waits, yet %d was paid", fault, paid))
        pages.tap(pass_item(level) .. "/Common", "level " .. level .. "'s free reward again")
        wait_until(function() return free_state(level) == 2 end, 10, "the reward marked received")
        if visible("PopPage_ChestBalance") then chest_summary.close("season_reward_" .. fault .. "_summary") end
        wait_until(function() return held(level) == before + free_amount(level) end, 10, "the reward paid once")
        print(string.format("  %s: the season reward waited; claimed again it paid %d", fault, free_amount(level)))
    else
        assert(state == 2, fault .. ": the reward reads received or waiting: " .. tostring(state))
        assert(paid == free_amount(level),
               string.format("%s: the reward reads received; %d came of %d", fault, paid, free_amount(level)))
        print(string.format("  %s: the season reward went through once, %d", fault, paid))
    end
    local paid_once = held(level)
    expect_fail(function() server_call("SznManLogic:ReceiveSznManLevReward", level, 0) end, "received")
    shot("season_reward_" .. fault)
    close_pass()
    restart()
    sign_in_again()
    assert(held(level) == paid_once, fault .. ": nothing more was paid by the refused claim")
end

-- ## A task claim through each broken exchange
-- Each round starts a new day, whose task slots want battles among other things; a battle flown and
-- surrendered makes one done, and each fault hits its claim on the daily task page. Back on the
-- page the task reads received and paid once, or done and paid nothing; in the second case
-- claiming it again pays once, and a further claim is refused.
local Tasks = host.type("Zarn::CommonTaskProfile")
local TaskPage = "PopPage_DailyTask/Frame/Panel/Body/"
local TaskList = "DailyTask_TaskCollection/List/Viewport/Content/"
local function task_claim(index) return TaskList .. "Task_" .. index .. "/Task/Receive" end
local function slot_state(index) return tostring(Tasks.Shared():SlotState("s" .. index)) end
-- The first slot whose task is done, or nil.
local function done_slot()
    for index = 1, 3 do
        if slot_state(index) == "1" then return index end
    end
    return nil
end
local function wallet() return User.Inst():Gold() + User.Inst():Diamond() end

local function fly_and_surrender()
    assert(Battle.Start(301, 1, 0), "the battle starts")
    wait_until(function() return pilot.loaded("Level4") and not pilot.loaded("Level3") end, 30, "the battle scene")
    wait_until(function() return visible("HUDPage/TopRight/PosAdapter/Container/PauseBtn") end, 30, "the battle's HUD")
    wait(3)
    tap("HUDPage/TopRight/PosAdapter/Container/PauseBtn")
    wait_until(pages.up("PopPage_PausePage/Frame/Panel/Body/Exit/Surrender"), 5, "the pause menu")
    tap("PopPage_PausePage/Frame/Panel/Body/Exit/Surrender")
    wait_until(function() return visible("PopPage_GameOverMap") end, 20, "the result page")
    Level3.BackToLevel2()
    wait_until(function() return exists("/Hangar") and not pilot.loaded("Level4") end, 30, "back in the hangar")
    -- What the battle brought (a level's page among it) is met afresh at the next login.
    restart()
    sign_in_again()
end

local function open_tasks(index)
    local claim = task_claim(index)
    pages.tap("MainPage/Right/Btns/Btn_Task")
    wait_until(pages.up("PopPage_DailyTask"), 5, "the daily task page")
    wait_until(function() return visible("DailyTask_TaskCollection") end, 5, "the day's tab")
    -- The list is walked from its top until the claim is whole in view.
    local view = component("DailyTask_TaskCollection/List", "engine::ScrollRect")
    local function inside()
        for _, control in ipairs(shown_controls()) do
            if control.path:sub(-#claim) == claim then return true end
        end
        return false
    end
    local at = 1.0
    wait_until(function()
        if pages.settled() and inside() then return true end
        view:SetVerticalNormalizedPosition(at)
        at = at > 0 and at - 0.05 or 1.0
        return false
    end, 10, "the list to show the claim of task " .. index)
end

local function close_tasks()
    pages.tap(TaskPage .. "Close")
    wait_until(pages.settled, 5, "the daily task page closed")
end

for _, fault in ipairs({ "drop_reply", "kill_server", "kill_client" }) do
    -- A day's tasks are drawn for it: a day whose slots want no battle a surrender counts gives way
    -- to the next.
    local index
    for _ = 1, 4 do
        set_server_clock(86400)
        restart()
        sign_in_again()
        fly_and_surrender()
        index = done_slot()
        if index then break end
    end
    assert(index, fault .. ": a battle made a task done on one of four days")
    open_tasks(index)
    local before = wallet()
    fault_next("TaskLogic:ReceiveCommonTaskReward", fault)
    pages.tap(task_claim(index), "the claim of task " .. index)
    come_back(fault)
    local state = slot_state(index)
    if state == "1" then
        assert(wallet() == before, string.format("%s: the task waits, yet %d was paid", fault, wallet() - before))
        open_tasks(index)
        pages.tap(task_claim(index), "the claim of task " .. index .. " again")
        wait_until(function() return slot_state(index) == "2" end, 10, "the claim paid")
        close_tasks()
        print(string.format("  %s: the task claim waited; claimed again it paid %d", fault, wallet() - before))
    else
        assert(state == "2", fault .. ": the task reads received or done: " .. state)
        assert(wallet() > before, fault .. ": the task reads received and its reward came")
        print(string.format("  %s: the task claim went through once, %d", fault, wallet() - before))
    end
    local paid_once = wallet()
    expect_fail(function() server_call("TaskLogic:ReceiveCommonTaskReward", "s" .. index) end)
    shot("task_claim_" .. fault)
    restart()
    sign_in_again()
    assert(wallet() == paid_once, fault .. ": nothing more was paid by the refused claim")
end
