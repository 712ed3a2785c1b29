-- The champions cup's notices in the hangar. A scheduled group stage battle of the pilot's, four
-- minutes ahead, raises its notice once: the tip says what it is and counts down, and "Later"
-- closes it; at a minute and a half ahead the second notice comes, and no third. A round that the
-- server settled without a fight shows its page, titled with the season's group stage, whose
-- button leads to the cup's page. Each page is looked at in the window's three shapes.
local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
local login = dofile(here .. "lib/guest_login.lua")
local pages = dofile(here .. "lib/pages.lua")
local TimeManager = host.type("Zarn::TimeManager")
local Profile = host.type("Zarn::UserProfile")
local CLGroupMgr = host.type("Zarn::CLGroupMgr")
local Notifier = host.type("Zarn::ChampionsLeagueNotifier")

local kTip = "ChampionsLeague_NoticeTips"
local kQuickOver = "PopPage_ChampionsBattleQuickOver"
-- The page in the window's three shapes, back at 16:9 after.
local in_shapes = dofile(here .. "lib/shapes.lua").shots

launch_game()
login()
local me = Profile.Inst():id()

-- The pilot's scheduled round, as the server's subscription would bring it.
local battle_time = math.floor(TimeManager.InstAC():ServerTimestamp()) + 240
CLGroupMgr.InstAC():UpdateGroups({ groups = { { id = "walk_0_82401", bId = 301, group = 0, stg = 82401, gm = 102,
    state = 0, aId = me, aNm = Profile.Inst():UserAlias(), dId = 77, dNm = "Juno Calder", btm = battle_time } } })
assert(CLGroupMgr.InstAC():GetCurrentPrepareGroup() ~= nil, "the round is the pilot's next battle")

wait_until(pages.up(kTip), 10, "the five-minute notice")
local tip = component(kTip, "ZarnGUI::" .. kTip)
wait_until(function() return tip:LeftTime() ~= "" end, 5, "the countdown")
assert(tip:Details() == host.type("Zarn::LanguageManager").GetValue("PrepareGroupMatchConfirmMsg"),
       "the notice names the group stage: " .. tip:Details())
in_shapes("notice")
tap("Later")
wait_until(function() return not visible(kTip) end, 5, "the notice put off")

-- The two-minute notice, once.
wait_until(function() return battle_time - TimeManager.InstAC():ServerTimestamp() < 115 end, 200, "two minutes ahead")
wait_until(pages.up(kTip), 10, "the two-minute notice")
tap("Later")
wait_until(function() return not visible(kTip) end, 5, "the second notice put off")
wait(3)
assert(not visible(kTip), "no third notice")

-- A round settled without a fight.
CLGroupMgr.InstAC():ProcessCmdInMainThread({ cmd = "QuickFinish_CL", data = { Battle = { Group = 0 },
    GameMode = "League_Group", ChampionsLeagueBattleId = 301 } }, "")
wait_until(pages.up(kQuickOver), 10, "the page of the round settled without a fight")
local quick = component(kQuickOver, "ZarnGUI::" .. kQuickOver)
assert(quick:GameMode() == 102 and quick:ChampionsLeagueBattleId() == 301, "the page knows its round")
in_shapes("quick_over")
tap(text_of(kQuickOver .. "/Frame/Panel/Body/Return"))
wait_until(function() return not visible(kQuickOver) end, 5, "the page closed")
wait_until(pages.up("ChampionsLeaguePage"), 10, "the cup's page, back towards the series")
