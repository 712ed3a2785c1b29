-- The pilot's information: the hangar's plate opens his profile, whose sub-tabs show his record,
-- medals, reputation, planes and the support form (a ticket is sent); an avatar is bought with
-- gold and worn, and both the profile and the hangar's plate show it; then a second pilot's
-- information and medals open by his player id, and an id that is no pilot's opens nothing.

host.patch("Zarn::Level1", "HotfixCheck", function(self) end)

local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
local pages = dofile(here .. "lib/pages.lua")
local store_walk = dofile(here .. "lib/store_walk.lua")
local profile = dofile(here .. "lib/profile_steps.lua")
local User = host.type("Zarn::UserProfile")
local Text = host.type("Zarn::LanguageManager").GetValue
dofile(here .. "lib/page_check.lua").allow("TipsParent/TipsTemplate/Label", ".+", "a tip over the page it answers")
dofile(here .. "lib/page_check.lua").allow(".+", "TipsParent/TipsTemplate/Label", "a tip over the page it answers")

local function both_shapes(name)
    store_walk.both_shapes(name, { width = 1920, height = 1080 })
end

launch_game()
store_walk.login(true)
-- The pilot goes by a call-sign of his own, as his plate and his profile show it.
dofile(here .. "lib/call_sign.lua").give("Theo Marsh")
restart()
store_walk.login(false)
window_size(1920, 1080)
wait(0.2)

-- The plate shows the free portrait the new pilot was given and opens the profile.
local worn = User.Inst():UserAvatar()
assert(({ ["1"] = true, ["2"] = true, ["3"] = true, ["4"] = true })[worn], "a new pilot wears a free avatar")
assert(profile.sprite_of("MainPage/Top/Player/Avatar") == "Avatar_" .. worn, "the hangar shows the avatar worn")
profile.open()
assert(text_of(profile.header .. "Alias") == User.Inst():UserAlias(), "the header shows the pilot's name")
both_shapes("info")
-- Its second tab is the friends page; a new pilot's says when the friends open.
pages.tap(profile.root .. "Tabs/Tab2", "the friends tab")
wait_until(pages.up(profile.root .. "SubPage/LockPage"), 5, "the friends tab's lock page")
assert(text_of(profile.root .. "SubPage/LockPage/Card/Title") == Text("Friends"), "the lock page names the friends")
both_shapes("friends_locked")
pages.tap(profile.root .. "Tabs/Tab1", "the information tab")
wait_until(pages.up(profile.person .. "SubPage/Person_Info"), 10, "the information again")
-- The VIP plate of the pilot's own header opens his VIP status; without VIP time the status
-- page closes itself at once.
local vip_opened = 0
host.patch("ZarnGUI::PopPage_VipInfo", "OnBringIn", function(self)
    vip_opened = vip_opened + 1
    return host.original(self, "OnBringIn")
end)
pages.tap(profile.header .. "Vip", "the VIP plate")
wait_until(function() return vip_opened == 1 and not visible("PopPage_VipInfo") and pages.settled() end, 5,
           "the VIP status, opened and closed")

profile.tab(4, "Person_Medal")
both_shapes("medal")
profile.tab(5, "Person_Reputation")
assert(text_of(profile.person .. "SubPage/Person_Reputation/Score/Value") == "100", "a new pilot's reputation is 100")
both_shapes("reputation")
pages.tap(profile.person .. "SubPage/Person_Reputation/Info", "the reputation rules")
wait_until(pages.up("PopPage_CreditScoreHelper"), 10, "the reputation rules")
shot("reputation_rules")
pages.tap("PopPage_CreditScoreHelper/Frame/Panel/Body/Close", "the rules' close button")
wait_until(function() return not visible("PopPage_CreditScoreHelper") end, 5, "the rules closed")
profile.tab(3, "Person_Plane")
both_shapes("planes")

-- The support form: a malformed address is refused on the spot, a good ticket is thanked for.
profile.tab(2, "Person_CustomService")
local service = profile.person .. "SubPage/Person_CustomService/"
pages.tap(service .. "Form/Question", "the question kinds")
wait_until(function() return visible(service .. "Drop/List") end, 5, "the question list")
shot("service_questions")
pages.tap(service .. "Drop/List/QuestionItem_1", "the payment question")
wait_until(function() return not visible(service .. "Drop") end, 5, "the list closed")
assert(text_of(service .. "Form/Question") == Text("PaymentIssue"), "the chosen kind shows")
pages.tap(service .. "Form/Detail", "the description")
type("My plane vanished from the hangar after a purchase")
pages.tap(service .. "Form/Email", "the address")
type("pilot.one@example.org")
both_shapes("service_form")
-- Leaving a half-written ticket asks first; "Cancel" keeps it.
pages.tap(profile.tabs .. "Tab1", "the record tab")
wait_until(pages.up("ConfirmPage"), 5, "the question before leaving the ticket")
assert(text_of("ConfirmPage/Frame/Panel/Body/Message") == Text("QuitEditConfirmMsg"), "it asks about the ticket")
shot("service_leave")
pages.tap("ConfirmPage/Frame/Panel/Body/Two/Left", "cancel")
wait_until(function() return not visible("ConfirmPage") and pages.settled() end, 5, "the question gone")
assert(visible(service .. "Form/Detail"), "the ticket is still there")
-- Markup, a quote and an emoji in the description; a malformed address.
pages.tap(service .. "Form/Detail", "the description")
type(" <b>plane</b> \"vanished\" 🛩")
local form = component(service:sub(1, -2), "ZarnGUI::Person_CustomService")
form:SetCommonUsedEmail("pilot..one@example")
pages.tap(service .. "Form/Commit", "send")
wait_until(function() return exists(Text("IncorrectEmailFormat")) end, 5, "the address refused")
assert(form:Detail():find("*", 1, true), "the emoji became a star: " .. form:Detail())
assert(form:Detail():find("<b>plane</b>", 1, true), "the markup is kept as typed: " .. form:Detail())
assert(not form:Detail():find("\n", 1, true), "no line break in the description")
form:SetCommonUsedEmail("  pilot.one@example.org  ")
pages.tap(service .. "Form/Commit", "send")
wait_until(function() return visible(service .. "Thanks") end, 10, "the thank-you panel")
both_shapes("service_thanks")
pages.tap(service .. "Thanks/Ok", "the thank-you panel's button")
wait_until(function() return visible(service .. "Form") end, 5, "the form again")

-- An avatar bought with gold and worn: the profile and the hangar show it.
profile.tab(1, "Person_Info")
local gold = User.Inst():Gold()
pages.tap(profile.header .. "Avatar", "the profile's portrait")
wait_until(pages.up(profile.root .. "SubPage/Person_Avatar"), 10, "the avatar choice")
wait_until(function() return component("Person_Avatar", "ZarnGUI::Person_Avatar"):IsCreated() end, 5, "the groups")
both_shapes("avatars")
pages.tap(profile.root .. "Back", "back")
wait_until(pages.up(profile.person .. "SubPage/Person_Info"), 10, "the profile again")
profile.buy_and_wear("20", "Recommend", 1)
assert(User.Inst():Gold() == gold - 3000, "the avatar cost 3000 gold")
both_shapes("worn")
profile.close()
wait_until(function() return profile.sprite_of("MainPage/Top/Player/Avatar") == "Avatar_20" end, 5,
           "the hangar's plate showing the new avatar")
shot("hangar_avatar")

-- A second pilot, seen by player id: his information and medals; his name is text, not markup.
local peer = spawn_client()
local peer_name = '<i>Ace</i>"\u{1F6E9}'
local peer_reply = peer:run(string.format([[
    local login = dofile(%q)
    launch_game()
    login()
    -- He names himself with markup, a quote and an emoji, through the settings' naming page.
    local settings = "PopPage_SettingPage/Frame/Panel/Body/"
    tap("MainPage/Right/Btns/Btn_Setting")
    wait_until(function() return visible(settings .. "SubPage/Setting_Settings") end, 10, "the settings")
    tap("Setting_Settings/Rows/ChangeName/Control")
    wait_until(function() return visible("Setting_ChangeNamePage/Frame/Panel/Body/Name") end, 10, "the naming page")
    tap("Setting_ChangeNamePage/Frame/Panel/Body/Name")
    type(%q)
    wait(0.6)
    tap("Setting_ChangeNamePage/Frame/Panel/Body/Actions/Ok")
    wait_until(function() return visible("ConfirmPage/Frame/Panel/Body/One/Center") end, 5, "the name confirmation")
    tap("ConfirmPage/Frame/Panel/Body/One/Center")
    local User = host.type("Zarn::UserProfile")
    wait_until(function() return User.Inst():UserAlias():find("<i>Ace</i>", 1, true) end, 10, "the new name")
    return tostring(User.Inst():id()) .. " " .. User.Inst():UserAlias()
]], here .. "lib/guest_login.lua", peer_name), 600)
local peer_id = tonumber(peer_reply:match("^(%d+) "))
peer_name = peer_reply:match("^%d+ (.*)$")
assert(peer_id and peer_id ~= User.Inst():id(), "the second pilot has an id of his own")
peer:close()

local Pool = host.type("Zarn::PlayerProfilePool")
local info = "PopPage_ChatInfo/Frame/Panel/Body/SubPage/Profile_Person/"
Pool.ShowPlayerInfo(peer_id, "PopPage_ChatInfo")
wait_until(function() return visible(info .. "Header") and pages.settled() and
                      text_of(info .. "Header/Alias") == peer_name end, 10, "the second pilot's information")
assert(not component(info .. "Header/Alias", "engine::Text"):GetSupportRichText(), "his name is shown as text")
assert(not visible(info .. "Tabs/Tab2") and not visible(info .. "Tabs/Tab3"), "no support or planes tab for another pilot")
pages.tap(info .. "Tabs/Tab4", "his medals")
wait_until(pages.up(info .. "SubPage/Person_Medal"), 10, "his medals")
-- His header takes no taps meant for the pilot's own page.
pages.tap(info .. "Header/Rank", "his rank")
wait(0.5)
assert(not visible("ConfirmPage"), "another pilot's rank explains nothing")
local function close_info()
    pages.tap("PopPage_ChatInfo/Frame/Panel/Body/Close", "the information's close button")
    wait_until(function() return not visible("PopPage_ChatInfo") and pages.settled() end, 10, "his information closed")
end
close_info()

-- The pictures of another pilot's pages, of one named as players name themselves.
local ace_name = "Ace Calloway"
local ace = seed_pilot(ace_name)
seed_res("exp", 2610, ace)
Pool.ShowPlayerInfo(ace, "PopPage_ChatInfo")
wait_until(function() return visible(info .. "Header") and pages.settled() and
                      text_of(info .. "Header/Alias") == ace_name end, 10, "another pilot's information")
both_shapes("other_info")
pages.tap(info .. "Tabs/Tab4", "his medals")
wait_until(pages.up(info .. "SubPage/Person_Medal"), 10, "his medals")
both_shapes("other_medal")
close_info()

-- An id that is no pilot's is refused by the server and opens nothing.
expect_error("GetPlayerInfo")
Pool.ShowPlayerInfo(987654, "PopPage_ChatInfo")
wait(2)
assert(not visible("PopPage_ChatInfo"), "no page for a pilot who does not exist")
