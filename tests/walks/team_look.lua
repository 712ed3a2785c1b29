-- Another team seen from the friend list: a new pilot befriends Juno Calder, one of the server's own
-- pilots and the commander of Calder's Flight; the friend bubble's team button opens that team's
-- information in the friend's information pop-up: name, tag, joining rule, members with their
-- titles, and the button to ask to join, since the pilot is in no team.
local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
local login = dofile(here .. "lib/guest_login.lua")
local pages = dofile(here .. "lib/pages.lua")
local store_walk = dofile(here .. "lib/store_walk.lua")
local User = host.type("Zarn::UserProfile")
local Friends = host.type("Zarn::FriendSysProfile")

local Rows = "SocialPage/Frame/Body/SubPage/Social_Friend/SubPage/Friend_MyFriend/Friends/List/Viewport/Content/"

launch_game()
login()
seed_res("exp", 4000)
local found = server_call("FriendLogic:SearchFriends", "Juno Calder")
local kestrel
for _, entry in ipairs(found["#searchFriends"]) do
    if entry.UserAlias == "Juno Calder" then kestrel = entry.id end
end
assert(kestrel ~= nil, "the server's pilot Juno Calder is found by name")
server_call("FriendLogic:ApplyForFriend", kestrel)
restart()
login.again()
assert(not User.Inst():InTeam(), "the new pilot is in no team")

tap("MainPage/Right/Btns/Btn_Social")
wait_until(pages.up("SocialPage"), 10, "the social page")
pages.tap("SocialPage/Frame/Body/Tabs/Tab3")
wait_until(pages.up("Friend_MyFriend"), 10, "the friend list")
local function kestrel_row()
    for i = 0, 9 do
        local path = Rows .. "FriendChatRow_" .. i
        if not exists(path) then return nil end
        if text_of(path .. "/Name") == "Juno Calder" then return path end
    end
end
wait_until(function() return kestrel_row() ~= nil end, 10, "Juno Calder's row")
local team_id = Friends.Inst():GetFriendInfo(kestrel).TeamId
assert(team_id ~= 0, "Juno Calder flies in a team")

pages.tap(kestrel_row() .. "/Avatar")
wait_until(pages.up("FriendBubble"), 5, "the friend bubble")
assert(visible("FriendBubble/Body/Team"), "the bubble offers his team")
pages.tap("FriendBubble/Body/Team")
wait_until(pages.up("Team_OtherTeamInfo"), 15, "Juno Calder's team")
wait_until(pages.settled, 5, "the pages at rest")
-- His squadron is open to all but asks for medals he has not won yet: the button is the one for an
-- open squadron, dimmed, and the line beside it says what he lacks.
local Text = host.type("Zarn::LanguageManager").GetValue
local bar = "PopPage_ChatInfo/Frame/Panel/Body/SubPage/Team_OtherTeamInfo/Scroll/Viewport/Content/Header/JoinBar/"
assert(visible(bar .. "Join/Refused") and not visible(bar .. "Join/Ask"), "a pilot short of medals cannot join")
assert(text_of(bar .. "Join/Refused/Label") == Text("TeamInfoJoinNow"), "an open squadron is joined, not asked")
assert(text_of(bar .. "Refusal"):find("300", 1, true) ~= nil, "the line beside the button names the medals needed")
store_walk.both_shapes("team_look_other", { width = 1920, height = 1080 })
tap("PopPage_ChatInfo/Frame/Panel/Body/Close")
wait_until(function() return not visible("PopPage_ChatInfo") end, 5, "the team's information closed")
