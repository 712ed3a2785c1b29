-- Versus battles between two real clients, then four a side. Two new guests (this walk's client
-- and a second client process) open the versus choice from the hangar; the first enters
-- one-a-side matching, cancels and tries again while the second enters too, and the two are
-- matched with each other: the versus page shows each the other's name, counts down and both join
-- the battle room the server named, through a link that holds each datagram 150 ms (with 20 ms of
-- jitter) and loses 5%. The room's referee starts the battle: each client sees the other's plane
-- fly; this client's scripted pilot hits the second's plane and shoots it down, its missiles drawn
-- on the second client too, and both see it born again; both get the same result, one a win and
-- one a loss, with opposite medal changes. Both then ask for a rematch on the result page and meet
-- again in the rematch's battle, where the second client quits: its plane's frame shows it gone.
-- This client keeps off until the time is up, and goes for the kill in overtime when it is level. Last, this
-- client, with the experience of level 9 (four a side opens at 7), enters four-a-side matching;
-- alone there, it gets computer pilots in the seven other seats, flies the computer planes as the
-- room's master and plays the battle to its end.

local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
local login = dofile(here .. "lib/guest_login.lua")
local pages = dofile(here .. "lib/pages.lua")
local call_sign = dofile(here .. "lib/call_sign.lua")
local Relay = host.type("engine::RelayClient")
local Profile = host.type("Zarn::UserProfile")
local Text = host.type("Zarn::LanguageManager").GetValue

local function versus()
    return component("PopPage_Versus", "ZarnGUI::PopPage_Versus")
end

-- The hangar's entry, the choice page and one-a-side, as the player taps them.
local function enter_1v1()
    tap("Owned/Versus")
    wait_until(pages.up("PopPage_ChoosePvp"), 10, "the versus choice")
    tap("PopPage_ChoosePvp/Frame/Panel/Body/Modes/Mode1v1")
    wait_until(function() return visible("PopPage_Versus") end, 20, "the versus page")
end

lossy_link{ delay = 0.15, jitter = 0.02, loss = 0.05 }
launch_game()
login()
-- The two pilots go by call-signs of their own, as the line-up and the result show them.
call_sign.give("Ilsa Brandt")
restart()
login.again()
local me = Profile.Inst():UserAlias()

local peer = spawn_client()
local peer_id = peer:run(string.format([[
    launch_game()
    dofile(%q)()
    return host.type("Zarn::UserProfile").Inst():id()
]], here .. "lib/guest_login.lua"), 600)
call_sign.give("Owen Hale", peer_id)
local peer_me = peer:run(string.format([[
    restart()
    dofile(%q).again()
    return host.type("Zarn::UserProfile").Inst():UserAlias()
]], here .. "lib/guest_login.lua"), 600)
assert(peer_me ~= "" and peer_me ~= me, "the second client is another pilot: " .. peer_me)

-- The choice page: one-a-side is open to a new pilot, the two larger battles show their levels.
tap("Owned/Versus")
wait_until(pages.up("PopPage_ChoosePvp"), 10, "the versus choice")
shot("choose")
local choice = component("PopPage_ChoosePvp", "ZarnGUI::PopPage_ChoosePvp")
assert(choice:BtnSprite_2v2() == "Icon_2v2_gray", "two-a-side is locked for a new pilot")
assert(choice:LockedHint_4v4():find("7"), "four-a-side names its level: " .. choice:LockedHint_4v4())
tap("PopPage_ChoosePvp/Frame/Panel/Body/Modes/Mode2v2")
wait_until(function() return visible("PopPage_Lock") end, 5, "the lock page of two-a-side")
tap("PopPage_Lock/Frame/Panel/Body/Ok")
wait_until(function() return not visible("PopPage_Lock") end, 5, "the lock page closed")

-- Matching, then a change of mind: the cancel button leaves the group and the page.
tap("PopPage_ChoosePvp/Frame/Panel/Body/Modes/Mode1v1")
wait_until(pages.up("PopPage_Versus"), 20, "the versus page")
shot("matching")
assert(text_of("PopPage_Versus/Frame/Enemy/VersusItem_0/Card/Empty/Hint") ~= "", "the enemy seat waits")
tap("PopPage_Versus/Frame/Matching/Cancel/CancelButton")
wait_until(function() return not visible("PopPage_Versus") end, 10, "the versus page closed by its cancel")

-- Both try: the second client enters while this one does.
peer:start(string.format("local pages = dofile(%q)\n", here .. "lib/pages.lua") .. [[
    tap("Owned/Versus")
    wait_until(pages.up("PopPage_ChoosePvp"), 10, "the versus choice")
    pages.tap("PopPage_ChoosePvp/Frame/Panel/Body/Modes/Mode1v1")
    wait_until(function() return visible("PopPage_Versus") end, 20, "the versus page")
    local enemy = "PopPage_Versus/Frame/Enemy/VersusItem_0/Card/Seated/Alias"
    wait_until(function() return visible(enemy) and text_of(enemy) ~= "" end, 60, "the opponent's card")
    local seen = text_of(enemy)
    local Relay = host.type("engine::RelayClient")
    wait_until(function() return Relay.InRoom() end, 60, "the battle room")
    return seen
]])
enter_1v1()
wait_until(function() return versus():MatchSuccess() end, 60, "the match")
-- The matched page at rest: the choice gone and the seats shown over the dimmed hangar.
wait_until(function() return pages.ready("PopPage_Versus") end, 10, "the matched page at rest")
shot("matched")
assert(text_of("PopPage_Versus/Frame/Enemy/VersusItem_0/Card/Seated/Alias") == peer_me,
       "this client meets the second: " .. text_of("PopPage_Versus/Frame/Enemy/VersusItem_0/Card/Seated/Alias"))
-- The countdown starts with the match and runs in real time while the room is joined; the battle
-- loads once both are done. A slow join may outlast it, so it is looked for first.
local countdown = "PopPage_Versus/Frame/Countdown"
wait_until(function() return visible(countdown) and text_of(countdown) ~= "" end, 10, "the countdown")
shot("countdown")
wait_until(function() return Relay.InRoom() end, 60, "the battle room")
local seen = peer:result(120)
local link = link_stats()
assert(link.forwarded > 0, "the battle room is reached through the lossy link")
assert(seen == me, "the second client meets this one: " .. seen)

-- The battle. Both clients load it from the room's start-load; each sees two planes, its own and
-- the other's, and the other's moves as its client reports it. This client's pilot goes for the
-- other plane with the player's keys while the second client flies on without input.
-- A client that a loaded machine holds back sees the room's clock run ahead; it goes over to its
-- own reckoning of the room's time, and logs that, and the battle goes on.
local kClockSkew = "Room 客户端时间和服务端时间相差巨大"
expect_error(kClockSkew)
local in_battle_lib = string.format("local screen = dofile(%q)\nlocal result_page = dofile(%q)\nlocal pages = dofile(%q)\n" ..
                                     "local battle_steps = dofile(%q)\n",
                                     here .. "lib/screen.lua", here .. "lib/result_page.lua",
                                     here .. "lib/pages.lua", here .. "lib/battle_steps.lua") .. [[
    expect_error("]] .. kClockSkew .. [[")
    -- The result page's frame fits what it shows, once its rewards are revealed: Return stands a
    -- spacing under the last row shown (the rewards, or the hints after a lost battle), with room
    -- for the rematch tip's line above the Rematch button when the offer is on the page, and the
    -- frame ends a margin under Return. The reputation and the Rematch button with its countdown
    -- stand level with Return; the tip stands over the Rematch button, clear of every row.
    local function result_fits(what, photo)
        local page = component("PopPage_GameOverVersus", "ZarnGUI::PopPage_GameOverVersus")
        wait_until(function() return page:IsAnimationFinished() end, 15, what .. ": the result's rewards revealed")
        local body = "PopPage_GameOverVersus/Frame/Panel/Body/"
        local panel, button = screen.rect("PopPage_GameOverVersus/Frame/Panel"), screen.rect(body .. "MainButton")
        local rows, last = result_page.rows(body), nil
        assert(#rows > 0, what .. ": the result page shows rewards or their tip")
        local rematch = visible(body .. "Rematch")
        local tip = rematch and text_of(body .. "Rematch/Tip") ~= "" and screen.rect(body .. "Rematch/Tip") or nil
        for _, path in ipairs(rows) do
            local b = screen.rect(path)
            assert(b.left >= panel.left and b.right <= panel.right, what .. ": " .. path .. " runs out of the result's frame")
            assert(tip == nil or not screen.overlap(b, tip), what .. ": the rematch tip stands over " .. path)
            last = math.min(last or b.bottom, b.bottom)
        end
        local gap, band = last - button.top, button.bottom - panel.bottom
        print(string.format("%s: the result's Return stands %.0f under the last row, the frame ends %.0f under it%s",
                            what, gap, band, rematch and " (with the rematch offer)" or ""))
        assert(gap >= 16 and gap <= (rematch and 72 or 40),
               string.format("%s: the result's Return stands %.0f under the last row", what, gap))
        assert(band >= 16 and band <= 40, string.format("%s: the result's frame ends %.0f under Return", what, band))
        local middle = (button.top + button.bottom) / 2
        local function level_with_return(path)
            local r = screen.rect(path)
            assert(math.abs((r.top + r.bottom) / 2 - middle) < 2, what .. ": " .. path .. " stands level with Return")
            assert(not screen.overlap(r, button), what .. ": " .. path .. " stands over Return")
            return r
        end
        level_with_return(body .. "Reputation")
        if rematch and visible(body .. "Rematch/Offer") then
            local offer = level_with_return(body .. "Rematch/Offer/RematchButton")
            level_with_return(body .. "Rematch/Offer/CountDown")
            assert(tip == nil or screen.gap(tip, offer, "y") >= 0, what .. ": the rematch tip stands over its button")
        end
        if tip ~= nil then
            assert(tip.top <= panel.top and tip.bottom >= panel.bottom and tip.right <= panel.right,
                   what .. ": the rematch tip stands in the result's frame")
        end
        -- The score has room of its own between the banner and the first row: on the picture its
        -- glyphs end at least 24 canvas units above that row.
        shot(photo)
        local drawn_panel = drawn("PopPage_GameOverVersus/Frame/Panel")
        local pixels = (drawn_panel.right - drawn_panel.left) / (panel.right - panel.left)
        local room = nil
        for _, t in ipairs(texts()) do
            if t.path:sub(-#"Body/Result/Score") == "Body/Result/Score" then
                room = (t.bottom - drawn(rows[1]).top) / pixels
            end
        end
        assert(room ~= nil, what .. ": the result shows the score")
        print(string.format("%s: the score stands %.0f units above the rewards", what, room))
        assert(room >= 24, string.format("%s: the score stands %.0f units above the rewards", what, room))
    end
    -- The labels above the result page's rewards, in order, joined by commas.
    local function reward_labels()
        local cells, labels, i = "PopPage_GameOverVersus/Frame/Panel/Body/Bounds/GameOverBoundItem_", {}, 0
        while exists(cells .. i) do
            labels[#labels + 1] = text_of(cells .. i .. "/Name")
            i = i + 1
        end
        return table.concat(labels, ",")
    end
    local in_battle, registry = battle_steps.in_battle, battle_steps.registry
    -- The other client's plane on this one, by camp.
    local other_plane = battle_steps.other_plane
    local function position(unit)
        local p = unit:GetTransform():GetPosition()
        return { x = p.x, y = p.y, z = p.z }
    end
    local function moved(a, b)
        return math.sqrt((a.x - b.x) ^ 2 + (a.y - b.y) ^ 2 + (a.z - b.z) ^ 2)
    end
    -- Waits for the battle scene and both planes, then for the other plane to cover ground; the
    -- battle's first frames look from outside the plane, the ground and the clouds on each client.
    local function meet(what)
        battle_steps.first_frames.watch(what)
        wait_until(in_battle, 90, what .. ": the battle scene")
        wait_until(function() return registry() ~= nil and registry():Player() ~= nil end, 30, what .. ": the own plane")
        local units = registry()
        local me = units:Player()
        local my_camp = units.PlayerUnitManager.Camp
        wait_until(function() return other_plane(units, my_camp) ~= nil end, 30, what .. ": the other plane")
        wait_until(function() return visible("HUDPage/Right/PosAdapter/Container/FireBtns/MissileBtn") end, 30,
                   what .. ": the HUD")
        -- The other client's plane moves as that client flies it, once its own scene is there.
        local from = position(other_plane(units, my_camp))
        local distance = 0
        wait_until(function()
            distance = moved(from, position(other_plane(units, my_camp)))
            return distance > 300
        end, 30, what .. ": the other plane flies")
        return units, my_camp, distance
    end
]]
local battle = load(in_battle_lib .. " return { steps = battle_steps, meet = meet, other_plane = other_plane, registry = registry, in_battle = in_battle, reward_labels = reward_labels, result_fits = result_fits }")()

local Fight = host.type("Zarn::FightStatusDataMgr")
local GameResult = host.type("Zarn::GameResult")
local pilot = dofile(here .. "lib/pilot.lua")
local kMissileButton = "HUDPage/Right/PosAdapter/Container/FireBtns/MissileBtn"

local function distance(a, b)
    local p, q = a:GetTransform():GetPosition(), b:GetTransform():GetPosition()
    return math.sqrt((p.x - q.x) ^ 2 + (p.y - q.y) ^ 2 + (p.z - q.z) ^ 2)
end
-- The network mark on the frame of a unit, empty while none shows.
local function network_icon(unit)
    local rects = component("BattleHUD/TargetRects", "Zarn::TargetRectMgr")
    local rect = rects ~= nil and rects:GetTargetRect(unit.HashCode) or nil
    return rect ~= nil and rect:NetworkIconName() or ""
end

-- One a side, the pilot may go as low as the other plane flies, and no lower than that needs.
local function follow_height(enemy)
    if enemy.Action ~= nil and enemy.Action:IsAlive() then
        local y = enemy:GetTransform():GetPosition().y
        pilot.settings.floor = math.max(300, math.min(1100, y - 250))
    end
end

-- Flies this client's pilot at the other side until the result page, and waits for it at rest.
local function fight_to_the_end(units, what, limit, watch)
    battle.steps.fly_to_result(pilot, units, what, limit, watch)
    wait_until(pages.up("PopPage_GameOverVersus"), 10, "the result page at rest")
end

-- The second client flies straight and slow (the brake held, no stick), counting the times its
-- plane is lost and born again, until its result page. Missiles of the other client that chase
-- its plane are drawn here too: the missile warning counts them, and one is photographed as it
-- closes in. It reports what it saw.
peer:start(in_battle_lib .. [[
    local units, my_camp, distance = meet("the second client")
    shot("fight_peer")
    local deaths, births, alive = 0, 0, true
    local missiles, photographed = 0, false
    local last_hp, last_hit = nil, -10
    key_down("Left Ctrl")
    while not visible("PopPage_GameOverVersus") do
        local me = units.PlayerUnitManager
        local flying = me ~= nil and not host.isnull(me) and me.Action ~= nil and me.Action:IsAlive()
        if alive and not flying then
            deaths = deaths + 1
        elseif flying and not alive then
            births = births + 1
            -- A new plane brakes at its own press.
            key_up("Left Ctrl")
            wait(0.1)
            key_down("Left Ctrl")
        end
        alive = flying
        -- This client fires nothing: every missile in flight is the other's.
        local radar = component("BattleHUD/MissileRadar", "Zarn::MissileRadar")
        local count = radar ~= nil and radar:MissileCount() or 0
        missiles = math.max(missiles, count)
        -- A hit reddens the screen for a moment.
        local hp = flying and me.Action.HP or nil
        if hp ~= nil and last_hp ~= nil and hp < last_hp then
            last_hit = game_time()
        end
        last_hp = hp
        if count > 0 and flying and not photographed and game_time() - last_hit > 1.0 then
            -- One coming from ahead is in view of the chase camera.
            local plane = units:Player():GetTransform()
            for _, trace in ipairs(radar:Traces()) do
                local at = plane:InverseTransformPoint(trace:TraceTransform():GetPosition())
                local d = math.sqrt(at.x ^ 2 + at.y ^ 2 + at.z ^ 2)
                if at.z > 40 and d < 450 and math.abs(at.x) < at.z and math.abs(at.y) < at.z then
                    shot("remote_missile_peer")
                    photographed = true
                    break
                end
            end
        end
        wait(0.05)
    end
    key_up("Left Ctrl")
    wait_until(pages.up("PopPage_GameOverVersus"), 10, "the result page at rest")
    result_fits("the second client", "result_peer")
    local Fight = host.type("Zarn::FightStatusDataMgr")
    return string.format("%d %d %s %d %d %s|%s", deaths, births, tostring(Fight.GameResult()), Fight.RewardMedal(),
                         missiles, tostring(photographed), reward_labels())
]])

local units, my_camp = battle.meet("this client")
pilot.settings.enemy_camp = my_camp == 1 and 2 or 1
pilot.settings.pursuit = true
local enemy = battle.other_plane(units, my_camp)
local full_hp = enemy.Action.HP
local hit, kills, revived, was_alive = false, 0, 0, true
local shot_taken, ping_seen, slow_seen, smoke_seen = false, "", false, false
fight_to_the_end(units, "the versus battle", 400, function(t)
    -- The battle's objects go as it ends, before its result page shows.
    if host.isnull(enemy) then
        return
    end
    follow_height(enemy)
    local alive = enemy.Action ~= nil and enemy.Action:IsAlive()
    hit = hit or (alive and enemy.Action.HP < full_hp)
    if was_alive and not alive then
        kills = kills + 1
        print(string.format("at %.0f s: the other plane is shot down", t))
    elseif alive and not was_alive then
        revived = revived + 1
    end
    was_alive = alive
    smoke_seen = smoke_seen or (alive and enemy.Action:PlaneSmoke() ~= nil)
    -- Each frame of a slow link's other player shows its mark.
    slow_seen = slow_seen or network_icon(enemy) == "Wiff_Slow"
    local me = units:Player()
    if math.floor(t / 20) ~= math.floor((t - 0.05) / 20) and alive and me ~= nil and not host.isnull(me) then
        print(string.format("at %.0f s: the other plane %.0f away at height %.0f (this one %.0f) with %.0f of %.0f hit points; %d kills; ping %s",
            t, distance(me, enemy), enemy:GetTransform():GetPosition().y, me:GetTransform():GetPosition().y,
            enemy.Action.HP, full_hp, kills, text_of("HUDPage/BottomLeft/PosAdapter/Container/Online/Network")))
    end
    if hit and not shot_taken and visible(kMissileButton) then
        ping_seen = text_of("HUDPage/BottomLeft/PosAdapter/Container/Online/Network")
        shot("fight")
        shot_taken = true
    end
end)
battle.result_fits("this client", "result")
assert(hit, "this client's fire hits the other plane")
assert(kills >= 1 and revived >= 1, string.format("the other plane is shot down (%d) and born again (%d)", kills, revived))
assert(ping_seen:match("^" .. Text("PingLabel") .. " %d+%+? ms$"), "the HUD names and shows the link's round trip: " .. ping_seen)
print("the other plane's smoke seen: " .. tostring(smoke_seen) .. "; its slow-link mark seen: " .. tostring(slow_seen))
local result, medal, labels = Fight.GameResult(), Fight.RewardMedal(), battle.reward_labels()
local peer_seen = peer:result(120)
local deaths, births, peer_result, peer_medal, missiles, photographed, peer_labels =
    peer_seen:match("(%d+) (%d+) (%S+) (%-?%d+) (%d+) (%S+)|(.*)")
print("this client: result " .. tostring(result) .. ", medals " .. medal .. "; the second: " .. peer_seen)
assert(tonumber(deaths) >= 1 and tonumber(births) >= 1, "the second client sees its plane lost and born again: " .. peer_seen)
assert(peer_result ~= tostring(result), "one client won, the other lost")
assert(tonumber(peer_medal) == -medal and medal ~= 0, "opposite medal changes: " .. medal .. " and " .. peer_medal)
assert(tonumber(missiles) >= 1, "the second client draws this one's missiles: " .. peer_seen)
-- Both are paid gold for the battle: the winner's result page calls its share the win bonus, the
-- loser's its battle pay.
local won, lost = labels, peer_labels
if result ~= GameResult.Win then won, lost = peer_labels, labels end
assert(won:find(Text("WinBonus"), 1, true) and not won:find(Text("BattlePay"), 1, true),
       "the winner's gold for the battle is a win bonus: " .. won)
assert(lost:find(Text("BattlePay"), 1, true) and not lost:find(Text("WinBonus"), 1, true),
       "the loser's gold for the battle is its battle pay: " .. lost)

-- The rematch: both ask on the result page; each leaves the room for the rematch group, which
-- matchmaking puts into a battle room of its own, and the battle loads again with the same two.
peer:start(in_battle_lib .. [[
    wait_until(function() return visible("Rematch/Offer/RematchButton") end, 20, "the rematch offer")
    tap("Rematch/Offer/RematchButton")
    wait_until(function() return not in_battle() end, 60, "the second client's rematch loads")
    meet("the second client's rematch")
    shot("rematch_peer")
    return "ok"
]])
wait_until(function() return visible("Rematch/Offer/RematchButton") end, 20, "the rematch offer")
shot("rematch_offer")
tap("Rematch/Offer/RematchButton")
wait_until(function() return not battle.in_battle() end, 60, "the rematch loads")
-- The HUD's clock comes in with its time, not as an empty plate while the rematch's room starts.
local kClock = "HUDPage/Top/Clock/LabelTopMiddle"
local first_clock = nil
wait_until(function()
    if visible(kClock) then first_clock = component("HUDPage", "Zarn::HUDPage"):LabelTopMiddle() end
    return first_clock ~= nil
end, 90, "the rematch's HUD")
assert(first_clock:match("^%d+:%d%d$"), "the rematch's clock comes in with its time: '" .. first_clock .. "'")
units, my_camp = battle.meet("this client's rematch")
shot("rematch")
assert(peer:result(120) == "ok", "the second client is in the rematch")

-- The second client quits in the middle of it: its plane's frame here marks the player gone.
-- This client keeps clear of the plane left behind until the time is up: level at 0:0, the
-- battle goes into overtime, where this client's pilot goes for the first kill, which decides.
peer:close()
enemy = battle.other_plane(units, my_camp)
local kOvertime = "HUDPage/Top/Clock/Overtime"
local fighting_camp = pilot.settings.enemy_camp
pilot.settings.enemy_camp = 0
pilot.settings.floor = 1950
local kNotice = "BattleHUD/Labels/GameInfo/Body"
local CanvasGroup = host.type("engine::CanvasGroup")
local gone_shot = false
local gone_seen, overtime_at, overtime_text, smoke_at, smoke, smoke_shot = false, nil, "", nil, nil, false
-- The room's time left (overtime's own once it runs) as last seen before the end, and as last
-- seen before overtime, in milliseconds.
local left_at_end, left_before_overtime = nil, nil
fight_to_the_end(units, "the rematch", 400, function(t)
    if exists("/Level4/BattlefieldMgr") then
        local left = component("/Level4/BattlefieldMgr", "Zarn::BattlefieldMgr"):LeftTime()
        if overtime_at == nil and visible(kOvertime) then
            left_before_overtime = left_at_end
        end
        if left >= 0 then
            left_at_end = left
        end
    end
    if host.isnull(enemy) then
        return
    end
    if not gone_seen and enemy.Action ~= nil and enemy.Action:IsAlive() and network_icon(enemy) == "Wiff_Disconnect" then
        gone_seen = true
        print(string.format("at %.0f s: the other player is gone", t))
    end
    -- The battle says so in words too; the moment is pictured once the notice stands in full.
    if gone_seen and not gone_shot and visible(kNotice) and text_of(kNotice .. "/Plate/Hint") == Text("OppLeft") and
       CanvasGroup.InheritedAlpha(find(kNotice)) > 0.99 then
        gone_shot = true
        shot("rematch_gone")
    end
    if overtime_at == nil and visible(kOvertime) then
        overtime_at = t
        overtime_text = text_of(kOvertime)
        print(string.format("at %.0f s: overtime", t))
        wait(1)
        shot("rematch_overtime")
        pilot.settings.enemy_camp = fighting_camp
    end
    if overtime_at == nil then
        return
    end
    follow_height(enemy)
    -- The plane left behind trails smoke once the room reports it nearly down; until the next
    -- report of its hit points, which takes the smoke away again.
    local me = units:Player()
    local near = false
    if me ~= nil and not host.isnull(me) and enemy.Action ~= nil and enemy.Action:IsAlive() then
        -- Ahead of this plane, in view of its chase camera.
        local at = me:GetTransform():InverseTransformPoint(enemy:GetTransform():GetPosition())
        near = at.z > 100 and at.z < 1200 and math.abs(at.x) < at.z / 2 and math.abs(at.y) < at.z / 2
    end
    if gone_seen and smoke_at == nil and near then
        enemy.Action:UpdateUnitData({ [103] = 20.0, [121] = enemy.Action.LifeCount })
        smoke_at = t
        smoke = enemy.Action:PlaneSmoke()
    elseif smoke_at ~= nil and not smoke_shot and t - smoke_at > 0.4 then
        smoke_shot = true
        shot("rematch_smoke")
    end
end)
battle.result_fits("the rematch", "rematch_result")
assert(gone_seen, "the frame of the plane of a player who quit shows the player gone")
assert(gone_shot, "the battle says in words that the other player has left")
print("the rematch: " .. Fight.TeammateScore() .. " to " .. Fight.OpponentScore())
-- The plane left behind is flown by a computer pilot, which may score before the time is up. The
-- room's rules: three kills win at once; otherwise the camp ahead when the time is up wins, and
-- level camps go into overtime, where the first kill decides.
local ours, theirs = Fight.TeammateScore(), Fight.OpponentScore()
assert(left_at_end ~= nil, "the rematch's clock was seen")
if overtime_at ~= nil then
    -- By the room's own clock: the walk's seconds fall behind it on a loaded machine.
    assert(left_before_overtime ~= nil and left_before_overtime < 5000,
           string.format("overtime comes only once the time is up, not at %.0f s with %s ms left", overtime_at,
                         tostring(left_before_overtime)))
    assert(overtime_text ~= "" and not overtime_text:find("%$"), "the clock says overtime: " .. overtime_text)
    assert(smoke ~= nil, "a plane nearly down trails smoke")
    -- Level at the time, then decided by one kill or drawn.
    assert(math.abs(ours - theirs) <= 1, "overtime ends at its first kill: " .. ours .. " to " .. theirs)
else
    assert(ours ~= theirs, "a rematch level at its time goes into overtime: " .. ours .. " to " .. theirs)
    assert(math.max(ours, theirs) >= 3 or left_at_end < 5000,
           string.format("a rematch won by %d to %d ends only at three kills or once the time is up (%d ms left)", ours,
                         theirs, left_at_end))
    print(string.format("the rematch was decided without overtime, %d to %d with %d ms left", ours, theirs, left_at_end))
end

-- Back to the hangar, as the player leaves the result page; then four a side alone, after a
-- restart with the experience of level 9.
tap("PopPage_GameOverVersus/Frame/Panel/Body/MainButton")
wait_until(function() return exists("/Hangar") and not battle.in_battle() end, 60, "back in the hangar")
-- The hangar comes back whole: the loading page of the way back has gone with it.
wait_until(pages.up("MainPage"), 20, "the main page after the battle")
-- The first duel won is an achievement: its notice slides over the top of the hangar and away.
wait_until(function() return not visible("PopPage_Achieve/Banner") end, 15, "the achievement notice gone")
shot("hangar_after_battle")
assert(not visible("LoadingPage/Bottom/Status"), "the loading page of the way back still shows through the hangar")
seed_res("exp", 2610)
restart()
login.again()
tap("Owned/Versus")
wait_until(pages.up("PopPage_ChoosePvp"), 10, "the versus choice again")
tap("PopPage_ChoosePvp/Frame/Panel/Body/Modes/Mode4v4")
wait_until(function() return visible("PopPage_Versus") end, 20, "the versus page of four a side")
wait_until(function() return versus():MatchSuccess() end, 90, "computer pilots in the empty seats")
shot("matched_4v4")
wait_until(battle.in_battle, 90, "the battle scene of four a side")
units = battle.registry()
wait_until(function() return units:Player() ~= nil end, 30, "the own plane")
my_camp = units.PlayerUnitManager.Camp
wait_until(function() return #units:GetAllUnits() == 8 end, 30, "eight planes")
wait_until(function() return visible(kMissileButton) end, 30, "the HUD")
-- The computer planes of both sides fly: this client, the room's master, flies them.
local function places()
    local at = {}
    for _, unit in ipairs(units:GetAllUnits()) do
        local p = unit:GetTransform():GetPosition()
        at[unit.HashCode] = { x = p.x, y = p.y, z = p.z, camp = unit.Camp }
    end
    return at
end
local before = places()
wait(3)
local flying, sides = 0, {}
for hash, p in pairs(places()) do
    local q = before[hash]
    if q ~= nil and hash ~= units.PlayerUnitManager.HashCode and
       math.sqrt((p.x - q.x) ^ 2 + (p.y - q.y) ^ 2 + (p.z - q.z) ^ 2) > 100 then
        flying = flying + 1
        sides[p.camp] = (sides[p.camp] or 0) + 1
    end
end
assert(flying == 7, "the seven computer planes fly: " .. flying)
assert(sides[my_camp] == 3, "three of them are wingmen")
-- Among eight planes the pilot flies as in the campaign: the nearest enemy changes too often for
-- a chase at its speed.
pilot.settings.enemy_camp = my_camp == 1 and 2 or 1
pilot.settings.floor = 450
pilot.settings.pursuit = false
local shot_4v4 = false
fight_to_the_end(units, "the battle of four a side", 420, function(t)
    if not shot_4v4 and t > 30 and visible(kMissileButton) then
        shot("fight_4v4")
        shot_4v4 = true
    end
end)
-- A pilot who levels up reads the level-up page first.
if visible("PopPage_LevelUpPage") then
    dofile(here .. "lib/level_up.lua").close("level_up_4v4")
end
battle.result_fits("four a side", "result_4v4")
print("four a side: result " .. tostring(Fight.GameResult()) .. ", " .. Fight.TeammateScore() .. " to " ..
      Fight.OpponentScore())
assert(Fight.TeammateScore() + Fight.OpponentScore() > 0, "planes were shot down in the battle")
