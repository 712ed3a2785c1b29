-- A pilot alone on the local server still finds squadrons: the search tab recommends the teams of
-- the server's own pilots that he can join (not the one that asks for more medals than he has),
-- he asks to join the one that takes players on approval, and its commander, one of the server's
-- pilots, lets him in at once; his own team then lists her as commander and him as a member.
host.patch("Zarn::Level1", "HotfixCheck", function(self) end)

local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
local store_walk = dofile(here .. "lib/store_walk.lua")
local call_sign = dofile(here .. "lib/call_sign.lua")
local pages = dofile(here .. "lib/pages.lua")
local teams = dofile(here .. "lib/teams_info.lua")
local User = host.type("Zarn::UserProfile")
local Text = host.type("Zarn::LanguageManager").GetValue

local Search = "PopPage_Team/Frame/Panel/Body/SubPage/Team_Search"

local function shows(text)
    for _, label in ipairs(labels()) do
        if label.text == text then return true end
    end
    return false
end

launch_game()
store_walk.login(true)
seed_res("exp", 4000)
call_sign.give("Rhea Solberg")
restart()
store_walk.login(false)
assert(not User.Inst():InTeam(), "a new pilot is in no team")

-- The team tab of the social page invites him to search; the search tab recommends.
tap("MainPage/Right/Btns/Btn_Social")
wait_until(pages.up("SocialPage"), 10, "the social page")
pages.tap("SocialPage/Frame/Body/Tabs/Tab1")
wait_until(pages.up("Social_NoTeam"), 10, "the tab of a pilot in no team")
pages.tap("Social_NoTeam/Card/Search")
wait_until(pages.up(Search), 10, "the search tab")
wait_until(function() return shows("Skyhook Wing") and shows("Harrow's Hawks") end, 10,
           "the recommended teams of the server's pilots")
assert(not shows("Calder's Flight"), "the team that asks for 300 medals is not recommended to a pilot without")
store_walk.both_shapes("seeded_recommended", { width = 1920, height = 1080 })

-- The team on approval: its seeded commander accepts the request at once.
local hawks = math.tointeger(teams.seeded_id("Harrow's Hawks"))
assert(teams.ask_to_join(hawks), "the seeded commander lets him in at once")
wait_until(function() return User.Inst():TeamId() == hawks end, 10, "a place in Harrow's Hawks")
local page = teams.open_own()
wait_until(function() return shows("Tess Harrow") and shows(User.Inst():UserAlias()) end, 10,
           "the commander and the new member on the team page")
assert(shows(Text("TeamTitle30")) and shows(Text("TeamTitle10")), "a commander and a member")
store_walk.both_shapes("seeded_joined", { width = 1920, height = 1080 })
assert(visible(page .. teams.Header .. "Name"), "the own team's page stays up")
