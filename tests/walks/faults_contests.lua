-- Broken exchanges in the contests: the opening of a squadron chest that versus kills filled, a
-- squadron's bid for a region of the world map, a stake on a series of the champions cup and the
-- collection of the won stake. At each, the reply is lost,
-- the server dies before answering, or the game dies before reading the answer. Back in the game
-- (logging in again, the server started again, or the game launched again) the squadron's funds,
-- the pilot's gold and the server's records are wholly before the request or wholly after it, and
-- doing it again pays once.
host.patch("Zarn::Level1", "HotfixCheck", function(self) end)

local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
local login = dofile(here .. "lib/guest_login.lua")
local call_sign = dofile(here .. "lib/call_sign.lua")
local pages = dofile(here .. "lib/pages.lua")
local steps = dofile(here .. "lib/territory_steps.lua")
local teams = dofile(here .. "lib/teams_info.lua")
local hub = dofile(here .. "lib/teams_hub.lua")
local MapMgr = host.type("Zarn::MapMgr")
local TimeManager = host.type("Zarn::TimeManager")
local User = host.type("Zarn::UserProfile")

-- A broken link is the disconnect page's business; the log names each failure.
expect_error("AsyncJsonRPC")
expect_error("the connection broke before the reply")
expect_error("Couldn't connect")
expect_error("signature expired")

local kFaults = { "drop_reply", "kill_server", "kill_client" }
local kTeam = "Gale Riders"

local function sign_in_again()
    login.again()
    wait_until(function() return visible("MainPage") and pages.settled() end, 40, "the hangar's main page at rest")
end

local broken_exchange = dofile(here .. "lib/broken_exchange.lua")
local function come_back(fault) broken_exchange(fault, sign_in_again) end

launch_game()
login()
seed_res("exp", 20000)
seed_wallet(200000, 0)
call_sign.give("Caspar Lind")
restart()
sign_in_again()

server_call("TeamLogic:CreateTeam", kTeam, "85", 1, 0, "We hold the line.")

-- ## A squadron chest
-- The founder counts for the chest from the week after the founding. In each of three weeks his
-- versus kills of the Tuesday fill it, and in the week's closing window (Sunday from 12:00, UTC+8)
-- he opens it from the squadron tab, through one fault each week. Back in the game the chest was
-- opened and its gold came once, or it is still his to open and no gold came, and opening it again
-- pays once; the server refuses a second opening.
local Bonus = host.type("Zarn::TeamPvpBonusProfile")
local TimeUtil = host.type("Zarn::TimeUtil")
local function chest_ready() return Bonus.Own():IsPlayerCanReceive() end
for _, fault in ipairs(kFaults) do
    local now = TimeManager.InstAC():ServerTimestamp()
    local monday = TimeUtil.GetMondayTimestamp(now, 8 * 3600)
    set_server_clock(monday + 8 * 86400 - now)
    restart()
    sign_in_again()
    seed_pvp_kills(12)
    set_server_clock(5 * 86400 + 14 * 3600)
    restart()
    sign_in_again()
    hub.open()
    wait_until(chest_ready, 10, fault .. ": the chest the founder's to open")
    local before = User.Inst():Gold()
    fault_next("MapLogic:ReceiveTeamPvpBonus", fault)
    pages.tap(hub.Tab .. "Side/ChestPanel", "the chest panel")
    come_back(fault)
    hub.open()
    if chest_ready() then
        assert(User.Inst():Gold() == before,
               string.format("%s: the chest waits, yet %d gold came", fault, User.Inst():Gold() - before))
        local gained = hub.open_chest_once()
        print(string.format("  %s: the chest waited; opened again it paid %d", fault, gained))
    else
        assert(User.Inst():Gold() > before, fault .. ": the chest reads opened and its gold came")
        print(string.format("  %s: the chest opened once, %d", fault, User.Inst():Gold() - before))
    end
    local kept = User.Inst():Gold()
    local again, why = pcall(server_call, "MapLogic:ReceiveTeamPvpBonus")
    assert(not again and tostring(why):find("opened"), fault .. ": the server opens the chest once: " .. tostring(why))
    shot("chest_" .. fault)
    pages.tap("SocialPage/Frame/TopBar/Back", "the social page's back button")
    wait_until(pages.up("MainPage"), 10, "the main page")
    restart()
    sign_in_again()
    assert(User.Inst():Gold() == kept, fault .. ": the gold stands after a new login")
end

-- ## A bid for a region
-- The pilot commands a squadron with funds. Each fault hits a declaration of war on a region of
-- the west zone, in a week of its own (a squadron declares three times a week), an hour into the
-- zone's declarations. Back on the map the region names the squadron as its declarer and the
-- funds lost the bid once, or the declaration was outbid at once and the bid came back, with one
-- declaration fewer left; or nothing happened, the funds are whole and the count of declarations
-- too, and declaring again takes the bid once.
local function funds() return host.type("ZarnGUI::PopPage_Team").OwnTeam().Money end
-- Wednesday 15:00 at UTC+8: an hour into the west zone's declarations.
local kInWestWindow = 63 * 3600

-- The count of declarations left this week, as the panel's button counts them ("Declare war
-- (2/3)"): three less the regions the squadron is the highest bidder for. The button of a region
-- the squadron leads says so instead of counting.
local kDeclarations = 3
local function declarations_left()
    local team = host.type("ZarnGUI::PopPage_Team").OwnTeam():TeamId()
    return kDeclarations - host.type("Zarn::TerritoryProfile").Own():BidTerritoryCount(team)
end

-- The declaration on `region` at the least bid, its confirm tapped; gives the bid. The pop-up is
-- left to the fault: a lost reply leaves it up behind the disconnect page.
local function bid_on(region)
    local panel = steps.open_panel(region)
    assert(panel:CanDeclare(), "the commander may declare war on region " .. region)
    pages.tap(steps.Panel .. "/Actions/Declare", "the declare button")
    wait_until(pages.up("PopPage_DeclareWarFee/Frame"), 5, "the declaration")
    local bid = component("PopPage_DeclareWarFee", "ZarnGUI::PopPage_DeclareWarFee"):CurCost()
    pages.tap(steps.Fee .. "Actions/Declare", "the declaration's confirm button")
    return bid
end

-- Once a declaration has gone through: the squadron declares on the region, or was outbid at once
-- and its bid came back (the outbid notice says so and is put away).
local function outbid_notice()
    wait(1)
    if visible("PopPage_ReplaceDeclare/Frame") then
        tap("PopPage_ReplaceDeclare/Frame/Panel/Body/Actions/Ok")
        wait_until(function() return not visible("PopPage_ReplaceDeclare/Frame") end, 5, "the outbid notice put away")
    end
end

-- Each round starts from the same 20,000 funds: the bids of the rounds before are topped up.
local kFunds = 20000
for round, fault in ipairs(kFaults) do
    local short = kFunds - (host.type("ZarnGUI::PopPage_Team").OwnTeam() and funds() or 0)
    if short > 0 then seed_res("moneyT", short) end
    steps.clock_to(kInWestWindow)
    restart()
    sign_in_again()
    steps.close_start_up()
    assert(teams.my_title() == 30, "the founder commands his squadron")
    steps.enter_map()
    local region = steps.declarable(1001, 1999)
    assert(region ~= 0, fault .. ": a region of the west zone takes the squadron's declaration")
    local panel = steps.open_panel(region)
    local before, left = funds(), declarations_left()
    assert(before == kFunds, fault .. ": the round starts from the squadron's 20,000 funds: " .. before)
    assert(left and left >= 1, fault .. ": a declaration is left this week: " .. panel:DeclareLb())
    fault_next("TerritoryLogic:BidTerritory", fault)
    local bid = bid_on(region)
    come_back(fault)
    steps.close_start_up()
    steps.enter_map()
    panel = steps.open_panel(region)
    outbid_notice()
    local paid, now_left = before - funds(), declarations_left()
    local ours = panel:Declarator() == kTeam
    if now_left == left then
        assert(paid == 0 and not ours,
               string.format("%s: no declaration counted, yet %d was paid (declarer %s)", fault, paid, panel:Declarator()))
        bid = bid_on(region)
        wait_until(function() return not visible("PopPage_DeclareWarFee/Frame") end, 5, "the declaration closed")
        outbid_notice()
        panel = steps.open_panel(region)
        ours = panel:Declarator() == kTeam
        assert(declarations_left() == left - 1, fault .. ": declaring again counts once")
        assert(before - funds() == (ours and bid or 0),
               string.format("%s: declared again, %d paid at a bid of %d", fault, before - funds(), bid))
        print(string.format("  %s: the bid waited; declared again it took %d", fault, before - funds()))
    else
        assert(now_left == left - 1, string.format("%s: one declaration went: %d of %d left", fault, now_left, left))
        assert(paid == (ours and bid or 0),
               string.format("%s: the declaration went through, %d paid at a bid of %d (declarer %s)", fault, paid,
                             bid, panel:Declarator()))
        print(string.format("  %s: the bid went through once, %d%s", fault, paid, ours and "" or " (outbid, refunded)"))
    end
    shot("bid_" .. fault)
    local kept = funds()
    MapMgr.ExitMap()
    wait(0.5)
    restart()
    sign_in_again()
    assert(funds() == kept, fault .. ": the funds stand after a new login")
end

-- ## A stake on a series of the champions cup, and its collection
-- A pilot of level 20, on the group stage's first morning, stakes gold on three series of group A
-- from the stake page, each on the side that the server's draw will make the winner, and each
-- stake through one fault. Back in the game the stake is held and its gold gone once, or it is not
-- held and no gold went, and staking again takes it once. Once the day's rounds are flown, each won
-- stake is collected through one fault: paid once, or not at all and then once.
local draw = dofile(here .. "lib/league_draw.lua")
local PM = host.type("ZarnGUI::PageMgr")
local kDay = 86400
local Stakes = "PopPage_ChampionsStake/Frame/Panel/Body/"
local Record = "PopPage_ChampionsStakeRecord/List/Viewport/Content/ChampionsStakeRecordItem_"

local function now() return math.floor(TimeManager.InstAC():ServerTimestamp()) end
local function gold() return User.Inst():Gold() end
local function stakes() return server_call("ChampionsLeagueLogic:GetChampionsStake").ChampionsStake.ChampionsStakeInfos end
local function stake_on(battle)
    for _, stake in ipairs(stakes()) do
        if stake.StakeId == battle then return stake end
    end
    return nil
end

-- The stake button of a side of the stake page's series item, once the list shows it whole.
local function stake_button(item, side)
    local suffix = "ChampionsRoundStakeItem_" .. item .. "/" .. side
    local view = component("PopPage_ChampionsRoundStake/List", "engine::ScrollRect")
    local found, at = nil, 1.0
    wait_until(function()
        for _, control in ipairs(shown_controls()) do
            if control.path:find(suffix, 1, true) and control.path:match("/Stake/Button$") then found = control.path end
        end
        if found and pages.settled() then return true end
        view:SetVerticalNormalizedPosition(at)
        at = at > 0 and at - 0.1 or 1.0
        return false
    end, 10, "the stake button of series item " .. item)
    return found
end

-- Stakes the least amount offered on one side of a series from the stake page, through the amount
-- choice and the question; the fault, if armed, hits the request.
local function stake_from_page(item, side)
    PM.ShowPopPage("PopPage_ChampionsStake", nil)
    wait_until(pages.up("PopPage_ChampionsRoundStake"), 10, "the series stakes")
    pages.tap(stake_button(item, side), "the stake on the " .. side .. " of series item " .. item)
    wait_until(pages.up("PopPage_SelectStakeGlod/Frame/Panel/Body/Actions/Sure"), 5, "the amount choice")
    pages.tap("PopPage_SelectStakeGlod/Frame/Panel/Body/Actions/Sure", "the amount's confirm")
    wait_until(function() return visible("ConfirmPage") end, 5, "the stake's question")
    wait_until(pages.settled, 5, "the question at rest")
    local yes = visible("ConfirmPage/Frame/Panel/Body/Two/Right") and "ConfirmPage/Frame/Panel/Body/Two/Right"
                or "ConfirmPage/Frame/Panel/Body/One/Center"
    pages.tap(yes, "the stake's confirm")
end

local function close_stakes()
    if visible("PopPage_ChampionsStake") then PM.Hide("PopPage_ChampionsStake", false, true) end
    wait_until(pages.settled, 5, "the stake page closed")
end

local season, start, morning = draw.next_group_morning(now())
set_server_clock(morning - now())
seed_wallet(20000, 0)
seed_res("exp", 3000000)
restart()
sign_in_again()
-- The bracket is seeded by the first request of the stage; group A's series are its first four,
-- listed on the stake page's first tab in their order.
local ladder = server_call("ChampionsLeagueLogic:GetFinalizationRankInfo").ChampionsRank
assert(#ladder >= 32, "thirty-two seats: " .. #ladder)
local staked = {}
for item, fault in ipairs(kFaults) do
    local battle = draw.last_round(season, item)
    local side = draw.attacker_takes_series(battle) and "Attacker" or "Defender"
    assert(stake_on(battle) == nil, fault .. ": no stake on series " .. item .. " yet")
    local before = gold()
    fault_next("ChampionsLeagueLogic:Stake", fault)
    stake_from_page(item, side)
    come_back(fault)
    local held = stake_on(battle)
    if held == nil then
        assert(gold() == before, string.format("%s: no stake held, yet %d gold went", fault, before - gold()))
        stake_from_page(item, side)
        wait_until(function() return stake_on(battle) ~= nil end, 10, "the stake placed again")
        held = stake_on(battle)
        wait_until(function() return gold() == before - held.StakeGold end, 10, "the stake's gold taken once")
        close_stakes()
        print(string.format("  %s: the stake waited; placed again it took %d", fault, held.StakeGold))
    else
        assert(before - gold() == held.StakeGold,
               string.format("%s: the stake is held; %d gold went of %d", fault, before - gold(), held.StakeGold))
        print(string.format("  %s: the stake went through once, %d", fault, held.StakeGold))
    end
    local again = pcall(server_call, "ChampionsLeagueLogic:Stake", battle, held.StakePlayerId, 1, held.StakeGold)
    assert(not again, fault .. ": a second stake on the series is refused")
    staked[#staked + 1] = held
    local kept = gold()
    restart()
    sign_in_again()
    assert(gold() == kept, fault .. ": the gold stands after a new login")
end

-- The day's rounds are flown; each stake won is collected from the stake record through a fault.
set_server_clock(start + draw.kGroupStartDay * kDay + draw.kFirstBattle + 2 * draw.kRoundGap + 3600 - now())
restart()
sign_in_again()
local won = 0
for _, stake in ipairs(stakes()) do
    if stake.StakeResult == 2 then won = won + 1 end
end
assert(won == #staked, string.format("every stake was on the side the draw makes the winner: %d of %d won", won, #staked))
for _, fault in ipairs(kFaults) do
    PM.ShowPopPage("PopPage_ChampionsStake", nil)
    wait_until(pages.up("PopPage_ChampionsRoundStake"), 10, "the stake page")
    pages.tap(Stakes .. "Tab2", "the stake record's tab")
    local before, waiting = gold(), 0
    for _, stake in ipairs(stakes()) do
        if stake.RcvState == 0 and stake.StakeResult == 2 then waiting = waiting + 1 end
    end
    -- The record lists the stakes newest first, a collect button on each stake won (grey once
    -- collected); the first one waiting is tapped.
    local rows = stakes()
    table.sort(rows, function(a, b) return a.id > b.id end)
    local collect
    for i, stake in ipairs(rows) do
        if not collect and stake.RcvState == 0 and stake.StakeResult == 2 then
            collect = Record .. (i - 1) .. "/Gold/Collect"
        end
    end
    wait_until(function() return visible(collect) and pages.settled() end, 10, "the collect button of a stake won")
    local pays = staked[1].StakeGold * 3 // 2
    fault_next("ChampionsLeagueLogic:ReceiveStakeResult", fault)
    pages.tap(collect, "the collect button")
    come_back(fault)
    local left = 0
    for _, stake in ipairs(stakes()) do
        if stake.RcvState == 0 and stake.StakeResult == 2 then left = left + 1 end
    end
    if left == waiting then
        assert(gold() == before, string.format("%s: nothing collected, yet %d came", fault, gold() - before))
        PM.ShowPopPage("PopPage_ChampionsStake", nil)
        wait_until(pages.up("PopPage_ChampionsRoundStake"), 10, "the stake page")
        pages.tap(Stakes .. "Tab2", "the stake record's tab")
        wait_until(function() return visible(collect) end, 5, "the collect button again")
        pages.tap(collect, "the collect button again")
        wait_until(function() return gold() == before + pays end, 10, "the winnings once")
        close_stakes()
        print(string.format("  %s: the collection waited; collected again it paid %d", fault, pays))
    else
        assert(left == waiting - 1 and gold() - before == pays,
               string.format("%s: one stake collected (%d left of %d), %d came of %d", fault, left, waiting,
                             gold() - before, pays))
        print(string.format("  %s: the collection went through once, %d", fault, pays))
    end
    -- Pictured on the stake record, where the stake now stands collected beside the ones
    -- still to collect: each variant collects the next stake won.
    close_stakes()
    PM.ShowPopPage("PopPage_ChampionsStake", nil)
    wait_until(pages.up("PopPage_ChampionsRoundStake"), 10, "the stake page")
    pages.tap(Stakes .. "Tab2", "the stake record's tab")
    local collected = collect:gsub("/Collect$", "/Collected")
    wait_until(function() return (visible(collect) or visible(collected)) and pages.settled() end, 10,
               "the stake record")
    shot("stake_collected_" .. fault)
    close_stakes()
    local kept = gold()
    restart()
    sign_in_again()
    assert(gold() == kept, fault .. ": the winnings stand after a new login")
end
for _, stake in ipairs(stakes()) do
    assert(not pcall(server_call, "ChampionsLeagueLogic:ReceiveStakeResult", stake.id),
           "a collected stake is refused a second time")
end
