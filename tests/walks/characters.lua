-- A plane's characters from the refit page: researching the starting plane's technology to the
-- share that opens its exclusive slot, where its own character is announced; developing that
-- slot and replacing its character; opening sub slot 1, developing it and keeping the first
-- result, giving the next one up and taking the one after; locking it and seeing the diamonds a
-- locked development costs. Balances are the server's, read from the player's profile. Then
-- Low Flyer in battle: offline, where the plane runs it, and online against a second client,
-- where the room judges it from the flight this client reports.

local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
local guest_login = dofile(here .. "lib/guest_login.lua")
local pages = dofile(here .. "lib/pages.lua")
local steps = dofile(here .. "lib/refit_steps.lua")
local User = host.type("Zarn::UserProfile")
local Text = host.type("Zarn::LanguageManager").GetValue

local Slots = "PopPage_TechPage/PlaneCharArea/PlaneCharList/"
local Dev = "PopPage_PlaneCharDev/Frame/Panel/Body/"
local Current = Dev .. "Items/PlaneCharDevItem_0/Shown/"
local Drawn = Dev .. "Items/PlaneCharDevItem_1/Shown/"

-- The name of the slot's character on the development page, and of the result waiting beside it.
local function held()
    return visible(Current .. "Character") and text_of(Current .. "Character/Name") or nil
end
local function drawn()
    return visible(Drawn .. "Character") and text_of(Drawn .. "Character/Name") or nil
end
-- The chips the technology page shows beside the slots, which the top bar counts too.
local function panel_chips()
    for _, label in ipairs(labels()) do
        if label.path:find("PopPage_TechPage/", 1, true) and label.path:find("/Chips/", 1, true) and
            label.path:sub(-7) == "/Amount" then
            return label.text
        end
    end
end
local function chips_agree(when)
    local held = tostring(host.type("Zarn::ResHelper").GetResAmount("T1"))
    assert(panel_chips() == held, when .. ": the panel shows " .. tostring(panel_chips()) .. " chips, the player holds " .. held)
end

local function both_shapes(name)
    shot(name)
    window_size(1440, 1080)
    wait(0.2)
    shot(name .. "_4x3")
    window_size(1920, 1080)
    wait(0.2)
end
local function confirm()
    wait_until(pages.up("ConfirmPage_ReplacePlaneChar"), 5, "the question")
    both_shapes("confirm")
    pages.tap("ConfirmPage_ReplacePlaneChar/Frame/Panel/Body/Actions/Right")
    wait_until(function() return not visible("ConfirmPage_ReplacePlaneChar") end, 5, "the question to close")
end

-- A development; a character at its class's top level asks first.
local function develop()
    pages.tap(Dev .. "Develop/Can/Research")
    wait(0.3)
    if visible("ConfirmPage_ReplacePlaneChar") then
        assert(text_of("ConfirmPage_ReplacePlaneChar/Frame/Panel/Body/Message") == Text("ResearchAgainConfirmMsg"),
               "only a character at its top level asks before a development")
        confirm()
    end
end

launch_game()
guest_login()
seed_wallet(200000, 200)
seed_res("T1", 200)
-- Nineteen of the tree's hundred levels on the server: positions 1 to 3 full, position 4 at 4.
for _, pos in ipairs({ 1, 2, 3 }) do
    for _ = 1, 5 do server_call("PlaneLogic:UpgradeTech", "C01", pos) end
end
for _ = 1, 4 do server_call("PlaneLogic:UpgradeTech", "C01", 4) end
restart()
guest_login.again()

steps.open_refit()
wait_until(function() return exists(Slots .. "PlaneCharSloatItem_3") end, 5, "the four character slots")
assert(visible(Slots .. "PlaneCharSloatItem_0/Closed"), "the exclusive slot is closed")
assert(visible(Slots .. "PlaneCharSloatItem_0/Icon"), "and shows the plane's own character")
both_shapes("tech_slots_closed")

-- The closed exclusive slot shows its character and how far the tree has to go.
tap(Slots .. "PlaneCharSloatItem_0")
wait_until(pages.up("PopPage_PlaneCharDev"), 5, "the development page")
assert(visible(Dev .. "TechProgress"), "the research still needed")
assert(text_of(Dev .. "TechProgress/Value") == "19%", "nineteen of a hundred levels")
assert(text_of(Current .. "Character/Name") == Text("EXCBlan"), "the starter's own character")
assert(not visible(Dev .. "Develop") and not visible(Dev .. "Costs"),
       "a closed slot offers no development and names no price, only what opens it")
both_shapes("exclusive_closed")
pages.tap("PopPage_PlaneCharDev/Frame/Panel/Body/Close")
wait_until(function() return not visible("PopPage_PlaneCharDev") end, 5, "the page to close")

-- The twentieth level opens the slot: the announcement plays, and waits to be tapped.
tap(steps.tree .. "TechItem_3")
wait_until(pages.up("PopPage_TechUpgrade"), 5, "the fourth position's upgrade")
tap(steps.guide.path.research)
wait_until(function() return visible("PopPage_PlaneCharUnlocked") end, 10, "the announcement")
wait(0.3)
shot("unlocked_playing")
tap("PopPage_PlaneCharUnlocked/Backdrop")
assert(visible("PopPage_PlaneCharUnlocked"), "a tap before the card settles does nothing")
wait_until(function() return visible("PopPage_PlaneCharUnlocked/TapTxt") end, 5, "the invitation to tap")
wait(1.2)
both_shapes("unlocked")
assert(text_of("PopPage_PlaneCharUnlocked/Card/Name") == Text("EXCBlan"), "the card names the character")
-- The research's tip waits for the card: it never stands over the invitation to tap.
local done = Text("TechUpgradeSuccess")
assert(not (exists(done) and visible(done)), "no research tip over the announcement")
tap("PopPage_PlaneCharUnlocked/Backdrop")
wait_until(function() return exists(done) and visible(done) end, 5, "the research tip once the card is closed")
wait_until(function() return not visible("PopPage_PlaneCharUnlocked") and not visible("PopPage_TechUpgrade") end, 5,
           "the announcement and the upgrade to close")
wait_until(pages.up("PopPage_TechPage"), 5, "the technology page")
assert(not visible(Slots .. "PlaneCharSloatItem_0/Closed"), "the exclusive slot is open")

-- Developing the exclusive slot draws a new level of its character; replacing asks first.
local gold = User.Inst():Gold()
tap(Slots .. "PlaneCharSloatItem_0")
wait_until(pages.up("PopPage_PlaneCharDev"), 5, "the development page")
assert(text_of(Dev .. "Develop/Can/Research") == Text("ResearchAgain"), "the exclusive slot is developed again")
both_shapes("exclusive_open")
develop()
wait_until(function() return visible(Dev .. "TakeOrGiveUp") end, 10, "take or give up")
assert(User.Inst():Gold() == gold - 2000, "a development costs 2,000 gold")
assert(drawn() == Text("EXCBlan"), "the exclusive slot keeps its character")
chips_agree("a drawn level")
both_shapes("exclusive_drawn")
pages.tap(Dev .. "TakeOrGiveUp/Replace")
confirm()
wait_until(function() return visible(Dev .. "Develop") and not visible(Drawn) end, 10, "the result taken")
pages.tap("PopPage_PlaneCharDev/Frame/Panel/Body/Close")
wait_until(function() return not visible("PopPage_PlaneCharDev") end, 5, "the page to close")

-- Sub slot 1 waits for 40 levels; the server researches the rest of positions 4 to 8.
for _, pos in ipairs({ 5, 6, 7, 8 }) do
    for _ = 1, 5 do server_call("PlaneLogic:UpgradeTech", "C01", pos) end
end
tap(Slots .. "PlaneCharSloatItem_2")
wait(0.3)
shot("slot_2_requirement")
assert(text_of("TipsParent/TipsTemplate/Label") == Text("SubAttributeRequirement2"), "slot 2 waits for slot 1")
-- The tip speaks of the refit page: it goes at once when the store comes over it from the gold.
local function tip_shown()
    for _, label in ipairs(labels()) do
        if label.path:find("TipsTemplate/Label", 1, true) then return true end
    end
    return false
end
assert(tip_shown(), "the tip shows over the refit page")
tap("PopPage_Alteration/FullScreenTop/Economy/EconomyItem_1/Gold")
wait_until(pages.up("PopPage_Store"), 5, "the store from the refit page's gold")
shot("store_over_slot_tip")
assert(not tip_shown(), "the slot's tip closed when the store came over the refit page")
tap("PopPage_Store/Top/BackButton")
wait_until(pages.up("PopPage_Alteration"), 5, "the refit page again")
tap(steps.guide.path.refit_back)
wait_until(pages.up("MainPage"), 5, "the main page")
restart()
guest_login.again()
steps.open_refit()
wait_until(function() return visible(Slots .. "PlaneCharSloatItem_1/Plus") end, 5, "slot 1 open to activate")

gold = User.Inst():Gold()
tap(Slots .. "PlaneCharSloatItem_1")
wait_until(pages.up("PopPage_ActivatePlaneChar"), 5, "the activation page")
both_shapes("activate")
pages.tap("PopPage_ActivatePlaneChar/Frame/Panel/Body/Actions/Activate")
wait_until(function() return not visible(Slots .. "PlaneCharSloatItem_1/Plus") end, 10, "slot 1 to be active")
assert(User.Inst():Gold() == gold - 8000, "slot 1 costs 8,000 gold")
wait(0.4)
shot("slot_1_activated")

-- The first result of an empty slot can only be kept.
tap(Slots .. "PlaneCharSloatItem_1")
wait_until(pages.up("PopPage_PlaneCharDev"), 5, "the slot's development")
assert(visible(Current .. "Empty"), "the slot holds no character yet")
assert(text_of(Dev .. "Develop/Can/Research") == Text("Research"), "a first development")
both_shapes("sub_empty")
develop()
wait_until(function() return visible(Dev .. "TakeOnly") end, 10, "keep the first result")
local first = drawn()
chips_agree("a first result")
both_shapes("sub_first_result")
pages.tap(Dev .. "TakeOnly/Replace")
wait_until(function() return held() == first and visible(Dev .. "Develop") end, 10, "the first result kept")

-- A second result given up leaves the first; a third one taken replaces it.
develop()
wait_until(function() return visible(Dev .. "TakeOrGiveUp") end, 10, "the second result")
both_shapes("sub_second_result")
pages.tap(Dev .. "TakeOrGiveUp/Giveup")
wait_until(function() return visible(Dev .. "Develop") end, 10, "the result given up")
assert(held() == first, "giving up keeps the character")
develop()
wait_until(function() return visible(Dev .. "TakeOrGiveUp") end, 10, "the third result")
local third = drawn()
pages.tap(Dev .. "TakeOrGiveUp/Replace")
confirm()
wait_until(function() return held() == third and visible(Dev .. "Develop") end, 10, "the third result taken")

-- A locked slot's development costs diamonds on top; the lock's help explains it.
assert(not visible(Dev .. "Costs/Diamonds"), "an unlocked development costs no diamonds")
pages.tap(Current .. "Lock")
wait_until(function() return visible(Current .. "Lock/Closed") end, 10, "the lock")
wait_until(function() return visible(Dev .. "Costs/Diamonds") end, 5, "the diamond price")
both_shapes("sub_locked")
assert(text_of(Dev .. "Costs/Diamonds/Amount") == "10",
       "a locked development costs 10 diamonds, not " .. text_of(Dev .. "Costs/Diamonds/Amount"))
local diamonds = User.Inst():Diamond()
develop()
wait_until(function() return visible(Dev .. "TakeOrGiveUp") end, 10, "the locked result")
assert(User.Inst():Diamond() == diamonds - 10, "the lock's diamonds were paid")
assert(drawn() == third, "a locked slot keeps its character's type")
pages.tap(Dev .. "TakeOrGiveUp/Giveup")
wait_until(function() return visible(Dev .. "Develop") end, 10, "the locked result given up")

-- The overview of what the slot can still draw, and how developing works.
pages.tap(Dev .. "Overview/Preview")
wait_until(pages.up("PopPage_PlaneCharPreview"), 5, "the overview's preview")
both_shapes("preview")
pages.tap("PopPage_PlaneCharMisc/Frame/Panel/Body/Tabs/Rules")
wait_until(pages.up("PopPage_PlaneCharDevSort"), 5, "the rules tab")
both_shapes("rules")
pages.tap("PopPage_PlaneCharMisc/Frame/Panel/Body/Close")
wait_until(function() return not visible("PopPage_PlaneCharMisc") end, 5, "the overview to close")
pages.tap("PopPage_PlaneCharDev/Frame/Panel/Body/Close")
wait_until(function() return not visible("PopPage_PlaneCharDev") end, 5, "the development page to close")

-- A character whose condition the player makes and ends: Low Flyer acts below 400 m. The server
-- draws slot 1 again (unlocked) until it is Low Flyer, as a player would by developing.
server_call("PlaneCharLogic:SetLocked", "C01", 1, false)
seed_res("T1", 400)
local low_flyer = held() == Text("SUBLOWF")
for _ = 1, 60 do
    if low_flyer then break end
    local reply = server_call("PlaneCharLogic:Development", "C01", 1, false)
    local id = assert(tostring(reply.OwnerPlaneCharacter):match('"t1":{"id":"(%w+)"'), "a drawn result")
    low_flyer = id:sub(1, 7) == "SUBLOWF"
    server_call(low_flyer and "PlaneCharLogic:Replace" or "PlaneCharLogic:Giveup", "C01", 1)
end
assert(low_flyer, "slot 1 holds Low Flyer")
tap(steps.guide.path.refit_back)
wait_until(pages.up("MainPage"), 5, "the main page")
restart()
guest_login.again()
wait_until(pages.up("MainPage"), 10, "the hangar")

-- The plane's information lists its characters under its values.
pages.tap("MainPage/Bottom/Btns/PlaneInfo")
wait_until(pages.up("PopPage_PlaneInfo"), 5, "the plane information")
local Groups = "PopPage_PlaneInfo/Frame/Panel/Body/Groups/"
assert(text_of(Groups .. "Viewport/Content/AttrList6/PlaneInfoCharItem_0/Name") == Text("EXCBlan"), "its own character")
assert(text_of(Groups .. "Viewport/Content/AttrList6/PlaneInfoCharItem_1/Name") == Text("SUBLOWF"), "and slot 1's")
component("PopPage_PlaneInfo/Frame/Panel/Body/Groups", "engine::ScrollRect"):SetVerticalNormalizedPosition(0)
wait(0.3)
both_shapes("plane_info_characters")
pages.tap("PopPage_PlaneInfo/Frame/Panel/Body/Close")
wait_until(function() return not visible("PopPage_PlaneInfo") end, 5, "the information to close")

local pilot = dofile(here .. "lib/pilot.lua")
local Battle = host.type("Zarn::CampaignBattle")
-- The first duel over the open sea, where the plane can fly low.
assert(Battle.Start(302, 1, 4), "the duel starts")
wait_until(function() return pilot.loaded("Level4") and not pilot.loaded("Level3") end, 30, "the battle scene")
local units = component("/Level4/BattlefieldUnitsMgr", "Zarn::BattlefieldUnitsMgr")
wait_until(function() return units:Player() ~= nil end, 15, "the player's plane")
local me = units:Player()
local plane = pilot.component_of(me, "Zarn::PlayerPlaneAction")
local Chars = "HUDPage/TopLeft/PosAdapter/Container/PlaneChars/"
wait_until(function() return visible(Chars .. "HudPlaneCharItem_1") end, 15, "the characters on the HUD")
local function height() return me:GetTransform():GetPosition().y end
local function lit(i) return not visible(Chars .. "HudPlaneCharItem_" .. i .. "/Plate/Idle") end
local function agility() return plane.PlaneProperty.RotateSpeed end
assert(height() > 450, "the duel starts above 400 m, not " .. height())
assert(lit(0), "the plane's own character acts from the start")
assert(not lit(1), "Low Flyer waits for low flight")
local high = agility()
shot("battle_high")

-- Down below 400 m in a shallow dive: the badge lights and the plane turns faster.
local start = height()
key_down("S")
wait_until(function() return height() < start - 60 end, 20, "the nose to go down")
key_up("S")
wait_until(function() return height() < 380 end, 60, "the plane below 400 m")
key_down("W")
wait_until(function() return lit(1) end, 2, "Low Flyer to act")
assert(agility() > high, "agility rises under 400 m: " .. agility() .. " after " .. high)
shot("battle_low")
-- Back up: the condition ends, and three seconds later so does the character.
wait_until(function() return height() > 450 end, 60, "the plane above 400 m")
key_up("W")
wait_until(function() return not lit(1) end, 8, "Low Flyer to stop, its three seconds after the climb")
assert(agility() == high, "agility is back to " .. high .. ", not " .. agility())
shot("battle_high_again")

-- The online duel keeps the room's real-time clock, which a client slowed by the sanitizers falls
-- behind; like the other online fights it is flown in the other builds.
if sanitized() then
    return
end

-- Online, one a side against a second pilot: no client runs the characters there, the room does,
-- from the flight this client reports. The plane's own character acts from the start; Low Flyer
-- lights below 400 m, the room's values make the plane turn faster, the other client's picture
-- of this plane carries it too, and it ends a few seconds after the climb.
local steps_online = dofile(here .. "lib/battle_steps.lua")
local kClockSkew = "Room 客户端时间和服务端时间相差巨大"
expect_error(kClockSkew)
local peer = spawn_client()
peer:run(string.format([[
    local login = dofile(%q)
    launch_game()
    login()
]], here .. "lib/guest_login.lua"), 600)
restart()
guest_login.again()
wait_until(pages.up("MainPage"), 20, "the hangar")
local function enter_1v1(pages_lib)
    return string.format("local pages = dofile(%q)\n", pages_lib) .. [[
        pages.tap("Owned/Versus")
        wait_until(pages.up("PopPage_ChoosePvp"), 10, "the versus choice")
        pages.tap("PopPage_ChoosePvp/Frame/Panel/Body/Modes/Mode1v1")
        wait_until(function() return visible("PopPage_Versus") end, 20, "the versus page")
    ]]
end
-- The second client watches this one's plane for Low Flyer in the list the room sent it.
peer:start(enter_1v1(here .. "lib/pages.lua") .. string.format("local steps = dofile(%q)\n", here .. "lib/battle_steps.lua") ..
           string.format("expect_error(%q)\n", kClockSkew) .. [[
    local units, camp = steps.meet("the second client")
    local other = steps.other_plane(units, camp)
    local seen = ""
    wait_until(function()
        if host.isnull(other) or other.Action == nil then return false end
        seen = other.Action.PlaneCharProperty:ToJson()
        return seen:find('"at":true') ~= nil
    end, 240, "the other plane's acting character")
    return seen
]])
load(enter_1v1(here .. "lib/pages.lua"))()
local units_online = steps_online.meet("the online duel")
me = units_online:Player()
plane = pilot.component_of(me, "Zarn::PlayerPlaneAction")
wait_until(function() return visible(Chars .. "HudPlaneCharItem_1") end, 15, "the room's characters on the HUD")
assert(lit(0), "online too the plane's own character acts from the start")
assert(not lit(1), "Low Flyer waits for low flight")
high = agility()
wait(1.5)
shot("online_high")
local seen = peer:result(120)
print("the second client's list of this plane: " .. seen)
-- Low flight needs low ground: the room picks the terrain, and over the hills and mountains of
-- some the band under 400 m runs into the ground, so the dive is flown over the others only.
local Scenes = host.type("engine::SceneManager")
local low_ground = true
for _, name in ipairs({ "HG", "HM", "DXG", "PY" }) do
    local scene = Scenes.GetSceneByName(name)
    low_ground = low_ground and not (scene ~= nil and scene:IsLoaded())
end
if not low_ground then
    print("the online duel's terrain has no low ground: Low Flyer online is left to the room's test")
    return
end
-- The duel starts higher online: a steeper dive first, then a shallow one into the band, with
-- the stick held to a pitch.
local held = {}
local function hold(name, down)
    if held[name] ~= down then
        if down then key_down(name) else key_up(name) end
        held[name] = down
    end
end
local function hold_pitch(pitch)
    local y = me:GetTransform():Forward().y
    hold("S", y > pitch + 0.03)
    hold("W", y < pitch - 0.03)
end
wait_until(function()
    hold_pitch(height() > 600 and -0.35 or -0.2)
    return height() < 380
end, 120, "the plane below 400 m")
hold("S", false)
hold("W", true)
wait_until(function() return lit(1) end, 3, "the room's Low Flyer")
wait_until(function() return agility() > high end, 2, "the room's values of Low Flyer")
both_shapes("online_low")
wait_until(function() return height() > 450 end, 60, "the plane above 400 m")
hold("W", false)
wait_until(function() return not lit(1) end, 8, "Low Flyer to stop a few seconds after the climb")
assert(agility() == high, "agility is back to " .. high .. ", not " .. agility())
shot("online_high_again")
