-- A newcomer's first launch against the local server: the loading page, the user agreement, the
-- account-login notice, a guest login, the server choice, the signed-in player with the realtime
-- channel online, and the hangar. After a restart it is the same player, and the agreement is
-- not asked again.

local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
local skip_lesson = dofile(here .. "lib/guest_login.lua").skip_lesson
local screen = dofile(here .. "lib/screen.lua")
local Prefs = host.type("engine::Preferences")
local Identifys = host.type("Zarn::Identifys")
local Scenes = host.type("engine::SceneManager")


-- The server's side of the realtime channel: a client that logged in with its signature.
local function channel_online()
    return realtime_online() == 1
end

local pages = dofile(here .. "lib/pages.lua")
local Text = host.type("Zarn::LanguageManager").GetValue
local page_up = pages.up

launch_game()

wait_until(page_up("LoadingPage"), 30, "the loading page")
-- A fresh data folder: the agreement comes first, and Decline would end the game.
wait_until(page_up("PopPage_Agreement"), 30, "the user agreement")
shot("agreement")
-- Nothing loads while the game waits on the answer, and nothing says so beneath the question.
assert(not visible("LoadingPage/Bottom/Status"), "the loading page says it is loading under the agreement")
-- The guide's links lead to the agreement's own texts, and each of those reads whole: every line
-- of it fits the frame, and Back returns to the guide.
do
    local Body = "PopPage_Agreement/Frame/Panel/Body/"
    local Language = host.type("Zarn::LanguageManager")
    local guide = text_of(Body .. "Guide/GuideText")
    for link in guide:gmatch("<a href=([^:>]+)") do
        assert(link == "zarn1" or link == "zarn2" or link == "mi", "the guide links to " .. link .. ", which opens nothing")
    end
    for _, read in ipairs({ { "AgreementLink", "UserAgreementContent", "agreement_text" },
                            { "PrivacyLink", "PrivacyPolicyContent", "privacy_text" } }) do
        tap(Body .. "Guide/" .. read[1])
        local whole = Language.GetValue(read[2])
        wait_until(function() return visible(Body .. "Full/FullText") and text_of(Body .. "Full/FullText") == whole end, 5,
                   "the whole " .. read[2])
        wait(0.5)
        local label = component(Body .. "Full/FullText", "engine::Text")
        local box = screen.rect(Body .. "Full/FullText")
        assert(#whole > 300 and label:PreferredHeight() <= box.height + 1,
               string.format("%s reads whole: %d characters, %.0f units high in a box of %.0f", read[2], #whole,
                             label:PreferredHeight(), box.height))
        shot(read[3])
        tap(Body .. "Confirm/Sure")
        wait_until(function() return visible(Body .. "Answer/Agree") end, 5, "the guide again")
    end
end
tap("PopPage_Agreement/Frame/Panel/Body/Answer/Agree")

-- A Google Play build asks once to read the account-login notice, with a countdown.
wait_until(function() return visible("PopPage_Agreement/Frame/Panel/Body/Confirm/Sure") end, 10, "the login notice")
wait(2)
shot("login_notice")
-- The notice's frame closes round its text: the button follows the text's last line, and the
-- text stays inside the frame.
do
    local Body = "PopPage_Agreement/Frame/Panel/Body/"
    local text = component(Body .. "Full/FullText", "engine::Text")
    local text_top = screen.rect(Body .. "Full/FullText").top
    local text_bottom = text_top - text:PreferredHeight()
    local button_top = screen.rect(Body .. "Confirm/Sure").top
    local panel = screen.rect("PopPage_Agreement/Frame/Panel")
    local panel_bottom, panel_top = panel.bottom, panel.top
    assert(text_top < panel_top and text_bottom > button_top,
           "the notice's text (" .. text_bottom .. ".." .. text_top .. ") stands in the frame above its button (" .. button_top .. ")")
    assert(text_bottom - button_top <= 96,
           "the notice's button follows its text: " .. (text_bottom - button_top) .. " units between them")
    assert(button_top > panel_bottom, "the button stands in the frame")
end
wait_until(function() return not component("PopPage_Agreement", "ZarnGUI::PopPage_Agreement"):IsInCountdown() end, 10,
           "the login notice's countdown")
tap("PopPage_Agreement/Frame/Panel/Body/Confirm/Sure")
wait_until(page_up("PopPage_AccountLogin"), 10, "the login page")
shot("login_page")
tap("PopPage_AccountLogin/Frame/Panel/Body/Actions/Guest")

wait_until(page_up("PopPage_AccountBindingTips"), 20, "the binding invitation")
shot("binding_tips")
tap("PopPage_AccountBindingTips/Frame/Panel/Body/Actions/Later")

wait_until(page_up("SelectServerPage"), 10, "the server page")
wait_until(function() return text_of("UIParent/SurfaceParent/WelcomePage/Banner/Tip"):find(Text("Guest"), 1, true) end,
           2, "the banner greeting the guest")
wait(2)
shot("server_choice")
-- The panel keeps to what it holds: no empty stretch under its last row.
do
    local panel, last = screen.rect("SelectServerPage/Panel"), screen.rect("SelectServerPage/Panel/PolicyWeb")
    assert(last.bottom - panel.bottom < 80, "the server panel runs on empty beneath its links")
    assert(last.bottom >= panel.bottom, "the server panel holds its links")
end
assert(text_of("SelectServerPage/Panel/Server/ServerName") ~= "", "the server page names its region")
tap("SelectServerPage/Panel/Enter")
-- The login's own loading screen, at dusk, once it has faded in over the pages it replaces; a fast
-- login may take it away soon after, so its version line is read at once.
wait_until(page_up("LoadingPage"), 10, "the loading page of the login")
local version = text_of("LoadingPage/Version")
shot("loading")
-- The corner shows the version as a player reads it, with no build's channel run into it.
do
    local channel = host.type("Zarn::GameConfig").ChannelId()
    assert(version:find("^v%d+%.%d+%.%d+") and not version:find(channel, 1, true) and not version:find("[()&_]"),
           "the loading page's version line: " .. version)
end

wait_until(channel_online, 30, "the realtime channel online")
-- A guest is this device's identifier, random and kept in the data folder.
local device = Prefs.GetString("DeviceId", "")
assert(#device >= 32, "the guest has a device identifier")
assert(Identifys.UserIdMd5() ~= nil, "the account service gave the guest a user id")
-- A new pilot's login opens the first battle's lesson; this one skips it.
skip_lesson()

wait_until(function() return exists("/Hangar") and not Scenes.GetSceneByName("Level1"):IsValid() end, 30,
           "the hangar scene")
-- The slot holds the plane and, under it, the plane's ground shadow.
wait_until(function()
    return exists("/Hangar/PlaneSlot/ShadowAnchor/PlaneShadow") and find("PlaneSlot"):GetTransform():ChildCount() == 2
end, 5, "the player's plane on the platform")
wait_until(page_up("MainPage"), 10, "the hangar's main page")
shot("hangar")

-- The same machine, the same data folder: the same guest, and no agreement this time.
restart()
-- Nothing asked this time: the launch's own loading screen (the sky over the sea by day, the
-- emblem and the game's name) shows while the content is checked.
wait_until(page_up("LoadingPage"), 30, "the launch's loading page after the restart")
shot("launch_loading")
wait_until(page_up("PopPage_AccountLogin"), 40, "the login page after the restart")
assert(not visible("PopPage_Agreement"), "an accepted agreement is not asked again")
tap("PopPage_AccountLogin/Frame/Panel/Body/Actions/Guest")
wait_until(page_up("PopPage_AccountBindingTips"), 20, "the binding invitation")
tap("PopPage_AccountBindingTips/Frame/Panel/Body/Actions/Later")
wait_until(page_up("SelectServerPage"), 10, "the server page")
-- The region list knows, from the region's own server, that this guest has a pilot there.
tap("SelectServerPage/Panel/Server")
wait_until(page_up("PopPage_SelectServer"), 10, "the region list")
local pilot_mark = "PopPage_SelectServer/Frame/Panel/Body/Rows/ServerItem_0/Pilot"
wait_until(function() return exists(pilot_mark) and text_of(pilot_mark) == Text("HasPilotHere") end, 10,
           "the pilot mark of the region")
wait(1)
tap("PopPage_SelectServer/Frame/Panel/Body/Rows/ServerItem_0")
wait_until(function() return not visible("PopPage_SelectServer") end, 5, "the region list to close")
tap("SelectServerPage/Panel/Enter")
wait_until(channel_online, 30, "the realtime channel online")
assert(Prefs.GetString("DeviceId", "") == device, "the restarted client is the same guest")
wait_until(function() return exists("/Hangar") end, 30, "the hangar again")
