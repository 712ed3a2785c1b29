-- A team's story, with a second client. A new pilot founds a squadron: the empty, the filtered and
-- the long name are refused or mended as he types, he picks his flag and badge in the avatar
-- editor (the join rule and medals chosen before it stay), pays the founding gold and lands on his
-- team's page. A second pilot first tries the same name and is refused, sees the squadrons looking
-- for pilots and the search's limits, finds the squadron by "#" and its tag, opens it from the
-- list and asks to join. The founder accepts him and promotes him, and the team log shows both;
-- the mate asks for blueprints and the founder donates one from the chat row; the founder writes
-- to the team and the mate reads it; the mate leaves. The founder edits the
-- team (its name stays fixed), and after a restart the team and its edit are still there.

local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
local login = dofile(here .. "lib/guest_login.lua")
local pages = dofile(here .. "lib/pages.lua")
local store_walk = dofile(here .. "lib/store_walk.lua")
local find = dofile(here .. "lib/teams_find.lua")
local tinfo = dofile(here .. "lib/teams_info.lua")
local tmail = dofile(here .. "lib/teams_mail.lua")
local hub = dofile(here .. "lib/teams_hub.lua")
dofile(here .. "lib/page_check.lua").allow("TipsParent/TipsTemplate/Label", ".+", "a tip over the page it answers")
dofile(here .. "lib/page_check.lua").allow(".+", "TipsParent/TipsTemplate/Label", "a tip over the page it answers")
local Profile = host.type("Zarn::UserProfile")
local Tag = host.type("Zarn::TagUtils").Encode
local kName = "Night \"Owls\""
local kDesc = "<b>Dusk</b> patrols; all pilots welcome"
local kSize = { width = 1920, height = 1080 }
-- Squadrons open at level 8; this much experience makes a new guest level 9.
local kTeamExp = 2610

launch_game()
login()
seed_wallet(60000, 0)
seed_res("exp", kTeamExp)
-- Cards that turn into any plane's blueprints, for the donation later.
seed_res("LTZHK_C", 5)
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
peer:run(string.format([[
    restart()
    dofile(%q).again()
    dofile(%q).refusals(%q)
]], here .. "lib/guest_login.lua", here .. "lib/teams_find.lua", kName), 300)
local found = peer:run(string.format([[
    local find = dofile(%q)
    local Text = host.type("Zarn::LanguageManager").GetValue
    assert(find.recommended() > 0, "a pilot without a squadron is shown squadrons to join")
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
    shot("peer_team_info")
    -- The squadron takes pilots on approval: he asks, and waits for an officer.
    local tinfo = dofile(%q)
    local pages = dofile(%q)
    pages.tap(tinfo.Other .. tinfo.Header .. "JoinBar/Join/Ask")
    wait_until(function() return text_of(tinfo.Other .. tinfo.Header .. "JoinBar/JoinTip") ~= "" end, 10,
               "the request sent")
    find.close()
    return rows
]], here .. "lib/teams_find.lua", here .. "lib/store_walk.lua", tag, kName, tag, here .. "lib/store_walk.lua",
    here .. "lib/teams_info.lua", here .. "lib/pages.lua"), 120)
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

-- Team mail: the founder writes, the mate reads it as plain text.
local kTitle = "Dusk patrol"
local kText = "Meet at the <b>north</b> strip; \"bring\" flares"
tmail.send(kTitle, kText)
wait_until(function() return not visible("PopPage_SendTeamMail") end, 5, "the send page closed after sending")
peer:run(string.format([[
    local tmail = dofile(%q)
    tmail.wait_mail(%q)
    tmail.read(%q, %q)
    shot("mate_reads_mail")
    tmail.close_mail()
    dofile(%q).leave()
]], here .. "lib/teams_mail.lua", kTitle, kTitle, kText, here .. "lib/teams_info.lua"), 120)
wait_until(function() return not tinfo.is_member(tonumber(peer_id)) end, 20, "the mate gone from the squadron")

-- The founder edits his squadron: a new description and badge; the name stays.
local name = find.edit("Night flights only", 4, 2, "edit_team")
assert(name == kName, "the edit page shows the team's name")
record = find.record(team_id)
assert(record.TeamDesc == "Night flights only" and record.TeamAvatar == "42", "the edit reached the server")
assert(record.TeamName == kName, "the name did not change")

-- A restart keeps it all.
peer:close()
restart()
login.again()
assert(Profile.Inst():TeamId() == team_id, "the founder is still in his squadron")
record = find.record(team_id)
assert(record.TeamDesc == "Night flights only" and record.TeamAvatar == "42", "the edit survived the restart")
tmail.read_log({ peer_alias })
tmail.close_log()
