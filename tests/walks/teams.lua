-- A team's story, with a second client. A new pilot founds a squadron: the empty, the filtered and
-- the long name are refused or mended as he types, he picks his flag and badge in the avatar
-- editor (the join rule and medals chosen before it stay), pays the founding gold and lands on his
-- team's page. A second pilot first tries the same name and is refused, sees the squadrons looking
-- for pilots and the search's limits, finds the squadron by "#" and its tag, opens it from the
-- list and asks to join. The founder accepts him and promotes him, and the team log shows both;
-- the mate asks for blueprints and the founder donates one from the chat row; the founder writes
-- to the team and the mate reads it. The next week the two fly a versus battle one a side, in
-- which the founder shoots his mate down; in the week's closing window the founder opens the
-- squadron chest those kills filled, once. The mate leaves. The founder edits the team (its name
-- stays fixed), and after a restart the team and its edit are still there.

local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
local login = dofile(here .. "lib/guest_login.lua")
local pages = dofile(here .. "lib/pages.lua")
local store_walk = dofile(here .. "lib/store_walk.lua")
local find = dofile(here .. "lib/teams_find.lua")
local tinfo = dofile(here .. "lib/teams_info.lua")
local tmail = dofile(here .. "lib/teams_mail.lua")
local hub = dofile(here .. "lib/teams_hub.lua")
local call_sign = dofile(here .. "lib/call_sign.lua")
dofile(here .. "lib/page_check.lua").allow("TipsParent/TipsTemplate/Label", ".+", "a tip over the page it answers")
dofile(here .. "lib/page_check.lua").allow(".+", "TipsParent/TipsTemplate/Label", "a tip over the page it answers")
local Profile = host.type("Zarn::UserProfile")
local Tag = host.type("Zarn::TagUtils").Encode
local kName = "Night \"Owls\""
local kDesc = "Dusk patrols over the western coast; all pilots welcome"
-- What a player may type that looks like markup: it is shown as he typed it, never as style.
local kMarkupDesc = "<b>Night</b> flights only"
local kSize = { width = 1920, height = 1080 }
-- Squadrons open at level 8; this much experience makes a new guest level 9.
local kTeamExp = 2610

launch_game()
login()
seed_wallet(60000, 0)
seed_res("exp", kTeamExp)
-- Cards that turn into any plane's blueprints, for the donation later.
seed_res("LTZHK_C", 5)
call_sign.give("Ilsa Brandt")
restart()
login.again()

-- The founder: what the name field refuses, then the squadron with flag 4 and badge 7, joined on
-- approval by pilots of any medals.
find.open_from_hub("Create")
find.refusals()
find.editor_shot = "avatar_editor"
local cost = find.found(kName, kDesc, { type = 1, require = 0, flag = 4, badge = 7, shot = "create_filled" })
assert(cost == 50000, "the founding price is the table's")
local team_id = Profile.Inst():TeamId()
local tag = Tag(team_id, 6)
local record = find.record(team_id)
assert(record.TeamName == kName and record.TeamAvatar == "47", "the server keeps the name and the avatar as sent")
assert(record.TeamDesc == kDesc, "and the description")
assert(tonumber(record.TeamType) == 1 and tonumber(record.TeamRequire) == 0, "and the join rule and medals")
find.editor_shot = nil
find.close()
pages.tap("SocialPage/Frame/TopBar/Back", "the social page's back button")
wait_until(pages.up("MainPage"), 10, "the main page")

-- The second pilot: the founder's name is taken; "#" and the tag find the squadron.
local peer = spawn_client()
local peer_id = peer:run(string.format([[
    launch_game()
    dofile(%q)()
    return host.type("Zarn::UserProfile").Inst():id()
]], here .. "lib/guest_login.lua"), 600)
seed_res("gold", 60000, tonumber(peer_id))
seed_res("exp", kTeamExp, tonumber(peer_id))
call_sign.give("Owen Hale", peer_id)
peer:run(string.format([[
    restart()
    dofile(%q).again()
    dofile(%q).refusals(%q)
]], here .. "lib/guest_login.lua", here .. "lib/teams_find.lua", kName), 300)
local found = peer:run(string.format([[
    local find = dofile(%q)
    local Text = host.type("Zarn::LanguageManager").GetValue
    assert(find.recommended() > 0, "a pilot without a squadron is shown squadrons to join")
    -- The founding form's refusal went with the form: the search tab shows none of it.
    for _, drawn in ipairs(texts()) do
        assert(drawn.text ~= Text("RequestResult_-50103"), "the taken name's refusal left on the search")
    end
    -- Every row's members count has the room its text needs.
    for _, label in ipairs(labels()) do
        if label.path:find("TeamSearchItem_%%d+/Members$") then
            assert(label.need_width <= label.width, "the members count is whole: " .. label.text)
        end
    end
    dofile(%q).both_shapes("peer_recommended", { width = 1920, height = 1080 })
    find.filters("peer_filters")
    assert(find.search("Nobody flies under this name") == 0, "a name nobody has finds nothing")
    assert(find.search_page():ResultText() == Text("NoResultFound"), "and says so")
    local rows = find.search("#" .. %q)
    assert(rows == 1, "one squadron has the tag, not " .. rows)
    assert(text_of(find.row(0) .. "/Names/Name") == %q, "the row shows the name as typed, tags and quotes as text")
    assert(text_of(find.row(0) .. "/Names/Tag") == "#" .. %q, "and its tag")
    dofile(%q).both_shapes("peer_found", { width = 1920, height = 1080 })
    find.open_row(0)
    local tinfo = dofile(%q)
    assert(text_of(tinfo.Other .. tinfo.Header .. "Desc") == %q, "the description as the founder wrote it")
    shot("peer_team_info")
    -- The squadron takes pilots on approval: he asks, and waits for an officer.
    local pages = dofile(%q)
    pages.tap(tinfo.Other .. tinfo.Header .. "JoinBar/Join/Ask")
    wait_until(function() return text_of(tinfo.Other .. tinfo.Header .. "JoinBar/JoinTip") ~= "" end, 10,
               "the request sent")
    find.close()
    return rows
]], here .. "lib/teams_find.lua", here .. "lib/store_walk.lua", tag, kName, tag, here .. "lib/store_walk.lua",
    here .. "lib/teams_info.lua", kDesc, here .. "lib/pages.lua"), 120)
assert(found == "1", "the second pilot found the squadron")
local peer_alias = peer:run("return host.type('Zarn::UserProfile').Inst():UserAlias()", 10)

-- The founder accepts him and promotes him; the log tells both by name.
tinfo.accept_request(peer_alias)
wait_until(function() return tinfo.is_member(tonumber(peer_id)) end, 20, "the mate in the squadron")
tinfo.promote(tonumber(peer_id))
tmail.read_log({ peer_alias })
shot("team_log")
tmail.close_log()

-- An hour after joining the mate asks for blueprints from the hub; the founder donates one from
-- the chat row: the request's progress rises, his stock falls and a gold tip shows.
set_server_clock(3700)
-- An hour's jump of the server's clock outlives the founder's realtime signature: the channel
-- drops him until he signs in again.
expect_error("signature expired")
local plane = peer:run(string.format([[
    local here = %q
    restart()
    dofile(here .. "lib/guest_login.lua").again()
    local hub = dofile(here .. "lib/teams_hub.lua")
    hub.open()
    local plane = hub.ask_blueprints()
    dofile(here .. "lib/pages.lua").tap("SocialPage/Frame/TopBar/Back", "the social page's back button")
    return plane
]], here), 300)
-- The founder holds blueprints of that plane from his cards, and signs in again beside his mate.
server_call("PlaneLogic:UseBpRedeemCard", "LTZHK_C", plane)
restart()
login.again()
hub.open()
assert(hub.donate_from_row(tonumber(peer_id), plane) > 0, "the donation earns the donor gold")
pages.tap("SocialPage/Frame/TopBar/Back", "the social page's back button")
wait_until(pages.up("MainPage"), 10, "the main page")

-- Team mail: the founder writes, the mate reads it; a second mail that looks like markup is read
-- as plain text, as it was typed.
local function mate_reads(title, text, picture)
    tmail.send(title, text)
    wait_until(function() return not visible("PopPage_SendTeamMail") end, 5, "the send page closed after sending")
    peer:run(string.format([[
        local tmail = dofile(%q)
        tmail.wait_mail(%q)
        tmail.read(%q, %q)
        if %q ~= "" then shot(%q) end
        tmail.close_mail()
    ]], here .. "lib/teams_mail.lua", title, title, text, picture, picture), 120)
end
mate_reads("Dusk patrol", "Meet at the north strip at eight; bring flares and a full tank.", "mate_reads_mail")
mate_reads("Flare drill", "Bring <b>two</b> flares; \"spare\" ones too", "")

-- The squadron chest. The founder counts for it from the week after the founding: on its Tuesday
-- (the open window, UTC+8) the two fly a versus battle one a side, matched with each other. The
-- founder's pilot shoots the mate down, who flies straight and slow, and the room's referee counts
-- the kills when it pays the battle. In the week's closing window (Sunday from 12:00) the founder
-- opens the chest, once.
local Clock = host.type("Zarn::TimeManager").Inst()
local Fight = host.type("Zarn::FightStatusDataMgr")
local Bonus = host.type("Zarn::TeamPvpBonusProfile")
local now = Clock:ServerTimestamp()
local monday = host.type("Zarn::TimeUtil").GetMondayTimestamp(now, 8 * 3600)
set_server_clock(monday + 8 * 86400 - now)
-- The jump outlives both realtime signatures: both sign in again, the mate first, so that the
-- founder's sign-in counts him online.
local sign_in_again = string.format([[
    expect_error("signature expired")
    restart()
    dofile(%q).again()
    return "ok"
]], here .. "lib/guest_login.lua")
peer:run(sign_in_again, 300)
restart()
login.again()
local battle_steps = dofile(here .. "lib/battle_steps.lua")
local pilot = dofile(here .. "lib/pilot.lua")
local me = Profile.Inst():id()
assert(Bonus.Own():IsPlayerCanParticipate(), "the founder counts for this week's chest")
assert(Bonus.Own():GetTeamMemberKills(me) == 0, "no kills counted before the battle")
-- One battle of the founder against his drifting mate, from the versus button to the hangar;
-- gives the founder's kills. The room runs in real time, so a machine loaded with other work may
-- leave the founder's pilot too few frames to catch his mate before its time is up: a battle
-- without a kill is flown again, as a player would, up to three times.
local function fly_against_the_mate(try)
    local what = "the founder's battle (try " .. try .. ")"
    peer:start(string.format([[
        local battle_steps = dofile(%q)
        battle_steps.enter_1v1()
        local alias = "PopPage_Versus/Frame/Enemy/VersusItem_0/Card/Seated/Alias"
        wait_until(function() return visible(alias) and text_of(alias) ~= "" end, 60, "the opponent's card")
        local seen = text_of(alias)
        local units = battle_steps.meet("the mate")
        battle_steps.drift_to_result(units, "the mate's battle", 400)
        -- The result is pictured once its panel has come in whole, not through its fade.
        wait_until(dofile(%q).settled, 5, "the result at rest")
        shot("mate_result")
        battle_steps.back_to_hangar()
        return seen
    ]], here .. "lib/battle_steps.lua", here .. "lib/pages.lua"))
    battle_steps.enter_1v1()
    local opponent = "PopPage_Versus/Frame/Enemy/VersusItem_0/Card/Seated/Alias"
    wait_until(function() return visible(opponent) and text_of(opponent) ~= "" end, 60, "the opponent's card")
    assert(text_of(opponent) == peer_alias, "the founder is matched with his mate: " .. text_of(opponent))
    wait_until(pages.up("PopPage_Versus"), 10, "the matched sides at rest")
    if try == 1 then shot("versus_matched") end
    local units, camp = battle_steps.meet("the founder")
    local downed = battle_steps.chase_to_result(pilot, units, camp, what, 400)
    battle_steps.result_at_rest(what)
    local kills = Fight.TeammateScore()
    print(string.format("%s: %d to %d, the mate's plane seen shot down %d times", what, kills, Fight.OpponentScore(),
                        downed))
    assert(Fight.TeamChestContributeScore() == kills, "the result page counts every kill for the squadron chest: " ..
           Fight.TeamChestContributeScore() .. " of " .. kills)
    local shot_down = kills >= 1 and downed >= 1
    if shot_down then shot("versus_result") end
    battle_steps.back_to_hangar()
    local seen = peer:result(120)
    assert(seen == Profile.Inst():UserAlias(), "the mate was matched with the founder: " .. seen)
    return shot_down, kills
end
local kills = 0
for try = 1, 3 do
    local shot_down, scored = fly_against_the_mate(try)
    kills = kills + scored
    if shot_down then break end
    assert(try < 3, "the founder shot his mate down in one of three battles")
end

-- The referee's kills are the squadron's: at his next sign-in the chest tab ranks the founder by
-- them.
restart()
login.again()
hub.open()
assert(Bonus.Own():GetTeamMemberKills(me) == kills, "every kill of the battle counts: " ..
       Bonus.Own():GetTeamMemberKills(me) .. " of " .. kills)
assert(not Bonus.Own():IsPlayerCanReceive(), "the chest is not to be opened while the week runs")
pages.tap(hub.Tab .. "Side/ChestPanel", "the chest panel")
wait_until(function() return visible("PopPage_Team/Frame/Panel/Body/SubPage/Team_Chest/InTeam") end, 10, "the chest tab")
wait_until(pages.up("PopPage_Team"), 10, "the squadron pop-up at its chest tab")
store_walk.both_shapes("chest_kills", kSize)
tinfo.close()

-- Sunday afternoon: the chest is his to open, once; the panel then opens the chest tab.
set_server_clock(5 * 86400 + 14 * 3600)
-- Both sign in again after the jump, the mate first.
peer:run(sign_in_again, 300)
restart()
login.again()
hub.open()
wait_until(function() return Bonus.Own():IsPlayerCanReceive() end, 10, "the chest the founder's to open")
store_walk.both_shapes("chest_ready", kSize)
-- A few kills settle a level-1 chest, and the panel names the level that opening it pays.
local stage
for _, shown in ipairs(texts()) do
    if shown.path:find("Social_Team/Side/ChestPanel/", 1, true) and shown.path:match("/Stage$") then
        stage = shown.text
    end
end
assert(Bonus.Own():BoxLevel() == 1 and stage ~= nil and stage:find("1/", 1, true),
       "the ready chest shows its own level: " .. tostring(stage))
local gold = hub.open_chest_once()
assert(gold > 0, "the chest held gold")
wait_until(function() return pages.up(hub.Tab .. "Side/ChestPanel")() end, 20, "the squadron tab again")
local after = Profile.Inst():Gold()
pages.tap(hub.Tab .. "Side/ChestPanel", "the chest panel, once more")
wait_until(function() return visible("PopPage_Team/Frame/Panel/Body/SubPage/Team_Chest/InTeam") end, 10,
           "the chest tab instead of a second chest")
assert(not visible("PopPage_ChestOpen"), "no second chest opening")
wait_until(pages.up("PopPage_Team"), 10, "the squadron pop-up at its chest tab")
store_walk.both_shapes("chest_received", kSize)
tinfo.close()
local claimed, why = pcall(server_call, "MapLogic:ReceiveTeamPvpBonus")
assert(not claimed and tostring(why):find("opened"), "the server pays the chest once: " .. tostring(why))
assert(Profile.Inst():Gold() == after, "the second tap paid nothing")
pages.tap("SocialPage/Frame/TopBar/Back", "the social page's back button")
wait_until(pages.up("MainPage"), 10, "the main page")

-- The mate leaves.
peer:run(string.format("dofile(%q).leave()", here .. "lib/teams_info.lua"), 120)
wait_until(function() return not tinfo.is_member(tonumber(peer_id)) end, 20, "the mate gone from the squadron")

-- The founder edits his squadron: a new description and badge; the name stays.
local name = find.edit("Night flights only", 4, 2, "edit_team")
assert(name == kName, "the edit page shows the team's name")
record = find.record(team_id)
assert(record.TeamDesc == "Night flights only" and record.TeamAvatar == "42", "the edit reached the server")
assert(record.TeamName == kName, "the name did not change")
-- A description that looks like markup is kept and shown as typed.
find.edit(kMarkupDesc)
assert(find.record(team_id).TeamDesc == kMarkupDesc, "the server keeps the description as typed")
-- Its angle brackets are drawn as look-alikes, so no tag of the text engine takes effect.
local function as_typed(shown) return (shown:gsub("‹", "<"):gsub("›", ">")) end
wait_until(function()
    local shown = text_of(tinfo.My .. tinfo.Header .. "Desc")
    return shown ~= kMarkupDesc and as_typed(shown) == kMarkupDesc
end, 5, "the own page showing the markup as text")

-- A restart keeps it all.
peer:close()
restart()
login.again()
assert(Profile.Inst():TeamId() == team_id, "the founder is still in his squadron")
record = find.record(team_id)
assert(record.TeamDesc == kMarkupDesc and record.TeamAvatar == "42", "the edit survived the restart")
tmail.read_log({ peer_alias })
tmail.close_log()
