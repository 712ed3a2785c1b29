-- The campaign played on a new account with nothing seeded: in from the hangar, the map dragged and
-- zoomed, a mission's dialog and briefing; the first duel attacked from its dialog and won by the
-- scripted pilot, back to the map's win animation and the chest it brought flying into the chest
-- button; the chest's timer started, waited out on the server's clock and the chest opened; the
-- boss attacked from its dialog until it falls, the chest it leaves opened and its base risen in
-- its place; the base's store collected hours later; and a second plane bought with the gold.
-- Balances are checked against the server's answers.

host.patch("Zarn::Level1", "HotfixCheck", function(self) end)

local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
-- The game's own texts, so that the walk reads the same in every language.
local Text = host.type("Zarn::LanguageManager").GetValue
local login = dofile(here .. "lib/guest_login.lua")
local pilot = dofile(here .. "lib/pilot.lua")
local geometry = dofile(here .. "lib/screen.lua")
local User = host.type("Zarn::UserProfile")
local GameResult = host.type("Zarn::GameResult")

local pages = dofile(here .. "lib/pages.lua")
local page_up = pages.up

local function number(path)
    return tonumber((text_of(path):gsub("[^0-9]", "")))
end

local gold_path = "MainPage/Top/Economy/EconomyItem_0/Gold/Amount"
local slots = "PopPage_Chest/Grid/"
local function slot(i, part)
    return slots .. "BattleChestItem_" .. i .. (part and ("/" .. part) or "")
end
local function building(posId)
    return "MapUI/UIMapBuildingMgr/" .. posId .. "/TapTweenLayer/ForBubble"
end

-- After a restart: the guest signs in again.
local function sign_in_again()
    wait_until(page_up("PopPage_AccountLogin"), 40, "the login page")
    tap("PopPage_AccountLogin/Frame/Panel/Body/Actions/Guest")
    wait_until(page_up("PopPage_AccountBindingTips"), 20, "the binding invitation")
    tap("PopPage_AccountBindingTips/Frame/Panel/Body/Actions/Later")
    wait_until(page_up("SelectServerPage"), 10, "the server page")
    tap("SelectServerPage/Panel/Enter")
    login.skip_lesson()
    wait_until(page_up("MainPage"), 40, "the hangar's main page")
    wait_until(function() return exists(gold_path) and text_of(gold_path) ~= "" end, 10, "the balances")
end

local camera
local function cam()
    camera = camera or component("MapUI", "Zarn::ViewMapController")
    return camera
end

-- The hangar's music, which steps back while the map is open.
local function music_volume()
    return component("BGMController", "Zarn::BGMController").audioSource.volume
end
local hangar_volume

local function enter_map()
    hangar_volume = music_volume()
    tap("MainPage/Bottom/Btns/Map")
    wait_until(page_up("MapUIPage"), 5, "the map page")
    wait_until(function() return visible("MapUI") end, 5, "the map canvas")
    wait_until(function() return exists(building("p1")) end, 15, "the missions on the map")
    wait_until(function() return not visible("MapMaskPage") end, 10, "the map settling")
    assert(music_volume() < hangar_volume * 0.7, "the music steps back on the map")
    wait(1)
end

local function leave_map()
    tap("MapUIPage/BackButton")
    wait_until(page_up("MainPage"), 5, "the hangar again")
    wait_until(function() return not visible("MapUI") end, 5, "the map canvas off")
    assert(math.abs(music_volume() - hangar_volume) < 1e-3, "the hangar's music is back to its volume")
    wait(1)
end

-- Taps the building's view and its dialog's attack button; the scripted pilot flies the battle.
-- Returns to the map the battle was started from.
local function attack(posId, what, photo, from_briefing)
    camera = nil
    cam():FocusBuildingImmediate(posId, 10)
    wait(1)
    tap(building(posId))
    wait_until(function() return visible("MapDialog_Common/BKG/Btn") end, 5, what .. ": the dialog")
    wait(0.5)
    local function start()
        if from_briefing then
            -- The briefing's own attack button starts the same battle.
            tap("MapDialog_Common/BKG/Info")
            wait_until(page_up("PopPage_MapBattleInfo"), 5, what .. ": the briefing")
            assert(text_of("PopPage_MapBattleInfo/Frame/Panel/Body/Attack") == Text("Attack"), "the briefing's attack button")
            tap("PopPage_MapBattleInfo/Frame/Panel/Body/Attack")
        else
            tap("MapDialog_Common/BKG/Btn")
        end
        -- The battle starts once the camera has flown to the building; from there the same seed
        -- gives the same battle.
        wait_until(function() return pilot.loaded("Level3") or pilot.loaded("Level4") end, 15,
                   what .. ": the battle starting")
        host.type("engine::Random").Shared():InitState(7)
    end
    local result = pilot.fight(start, nil, nil, what, photo)
    wait_until(page_up("MapUIPage"), 20, what .. ": back on the map")
    camera = nil
    return result
end

local take_chest = dofile(here .. "lib/chest_open.lua")

-- Every name plate on the map keeps the interface's spacing from the hint at the bottom: as a
-- base near the bottom edge comes over the hint, its plate rises clear of it. A base that stands
-- in the hint's band itself lifts its plate no higher than its middle.
local Rect = host.type("engine::RectTransform")
local CanvasGroup = host.type("engine::CanvasGroup")
local function plates_clear_of_hint(what)
    local box = geometry.world
    local scale = find("MapUI"):GetTransform():GetLossyScale().y
    local hint = box(find("MapUI/Hint"))
    local views, near = find("MapUI/UIMapBuildingMgr"):GetTransform(), 0
    for i = 0, views:ChildCount() - 1 do
        local view = views:GetChild(i):GetGameObject()
        for _, name in ipairs({ "Frame", "NamePlate" }) do
            local plate = view:GetTransform():Find(name)
            if plate ~= nil and plate:GetGameObject():IsActiveInHierarchy() and
               CanvasGroup.InheritedAlpha(plate:GetGameObject()) > 0 then
                local b = box(plate:GetGameObject())
                local gap = math.max(hint.left - b.right, b.left - hint.right, b.bottom - hint.top,
                                     hint.bottom - b.top) / scale
                local rect = Rect.Of(plate:GetGameObject())
                local highest = rect:GetAnchoredPosition().y + rect:GetSizeDelta().y / 2 > -0.5
                assert(gap >= 15.9 or highest, string.format("%s: the plate of %s stands %.0f from the map's hint",
                                                             what, view:GetName(), gap))
                if gap < 120 and not highest then near = near + 1 end
            end
        end
    end
    return near
end

-- No name plate shown on the map stands under the page's panels or past the screen's edges: a
-- plate slides clear of the button column and the edges, and one whose building lies off the
-- screen or under the top bar or the column hides with it. Gives the plates shown and those hidden.
local function plates_clear_of_panels(what)
    local box = geometry.world
    local panels = {}
    local function panel(path)
        if visible(path) then panels[#panels + 1] = { path = path, box = box(find(path)) } end
    end
    for _, path in ipairs({ "MapUIPage/BackButton", "MapUIPage/Top/Player", "MapUIPage/Right/KeyChest",
                            "MapUIPage/Right/Chest" }) do
        panel(path)
    end
    local overrun = geometry.overrun("MapUIPage/Top/Economy")
    assert(#overrun == 0, what .. ": the currency bar overruns: " .. table.concat(overrun, ", "))
    local economy = find("MapUIPage/Top/Economy"):GetTransform()
    for i = 0, economy:ChildCount() - 1 do
        panel("MapUIPage/Top/Economy/" .. economy:GetChild(i):GetGameObject():GetName())
    end
    assert(#panels >= 6, what .. ": the page's panels are up")
    local screen = box(find("MapUI"))
    local views, shown, hidden = find("MapUI/UIMapBuildingMgr"):GetTransform(), 0, 0
    for i = 0, views:ChildCount() - 1 do
        local view = views:GetChild(i):GetGameObject()
        for _, name in ipairs({ "Frame", "NamePlate" }) do
            local plate = view:GetTransform():Find(name)
            if plate ~= nil and plate:GetGameObject():IsActiveInHierarchy() then
                if CanvasGroup.InheritedAlpha(plate:GetGameObject()) == 0 then
                    hidden = hidden + 1
                else
                    local b = box(plate:GetGameObject())
                    local on = b.right > screen.left and b.left < screen.right and b.top > screen.bottom and
                               b.bottom < screen.top
                    if on then
                        shown = shown + 1
                        local whole = b.left >= screen.left - 0.5 and b.right <= screen.right + 0.5 and
                                      b.bottom >= screen.bottom - 0.5 and b.top <= screen.top + 0.5
                        assert(whole, string.format("%s: the plate of %s is cut by the screen's edge", what,
                                                    view:GetName()))
                        for _, p in ipairs(panels) do
                            local apart = b.right <= p.box.left or p.box.right <= b.left or b.top <= p.box.bottom or
                                          p.box.top <= b.bottom
                            assert(apart, string.format("%s: the plate of %s stands under %s", what, view:GetName(),
                                                        p.path))
                        end
                    end
                end
            end
        end
    end
    print(string.format("%s: %d name plates shown, %d hidden with their buildings", what, shown, hidden))
    return shown, hidden
end

launch_game()
login()
wait_until(function() return exists(gold_path) and text_of(gold_path) ~= "" end, 10, "the balances")
local gold = number(gold_path)
assert(gold == 5000, "a new pilot starts with 5,000 gold")

-- In from the hangar's map entry; the server's first refresh places the missions and the boss.
enter_map()
shot("map")
-- At 16:9 the first view has plates near the hint, which keep their spacing; other shapes frame
-- the map otherwise.
local near_hint = plates_clear_of_hint("the first view")
local input = host.type("engine::Input").Main()
if math.abs(input:ScreenWidth() / input:ScreenHeight() - 16 / 9) < 0.01 then
    assert(near_hint > 0, "the first view has name plates near the map's hint")
end
plates_clear_of_panels("the first view")
-- A tip given on the map rises above the map's hint, not over it.
host.type("ZarnGUI::TipsMgr").Inst():Create("TipSaved", host.type("engine::Color").Clear())
wait_until(function() return visible("TipsParent/TipsTemplate/Label") end, 2, "a tip on the map")
dofile(here .. "lib/tip_clear.lua")("MapUI/Hint", "the map's hint", 1.0)
-- The hint on moving about stays on screen over the building views, which are clipped above it: the
-- mission at the bottom edge of this first view shows no part of itself under the hint.
assert(visible("MapUI/Hint") and not exists("MapUIPage/Hint"), "the map's hint lies on the map's canvas")
assert(find("MapUI/Hint"):GetTransform():GetSiblingIndex() > find("MapUI/UIMapBuildingMgr"):GetTransform():GetSiblingIndex(),
    "the map's hint lies over the building views")
for _, c in ipairs(controls()) do
    if c.path:find("/UIMapBuildingMgr/", 1, true) then
        local r, hint = drawn(c.path), drawn("MapUI/Hint")
        assert(r.bottom >= hint.top, c.path .. " reaches down under the map's hint")
    end
end
assert(visible("MapUI/UIMapBuildingMgr/p1/New"), "a mission never attacked is marked new")
assert(exists(building("b1")), "the first boss stands on the map")
-- It is marked new, as every building not yet attacked; but it stood there from the account's
-- start, so no story introduces it and the camera's new-boss ring does not call the player away
-- from the first duel.
assert(visible("MapUI/UIMapBuildingMgr/b1/New"), "the first boss, never attacked, is marked new")
assert(not visible("MapUI/UIMapBuildingMgr/b1/NewBoss") and not visible("StoryDialog_View"),
    "the first boss is not announced as newly opened")

-- Drag the map across, then zoom out.
drag("MapUI", { x = 200, y = 500 }, 0.5)
wait(5)
cam():Zoom(-40, true)
wait(2)
assert(cam():CurrentCameraSize() > 10.2, "pinching in zooms out")
shot("map_zoomed_out")
plates_clear_of_hint("the view zoomed out")
plates_clear_of_panels("the view zoomed out")
cam():FocusBuildingImmediate("p1", 10)
wait(1)

-- The mission's dialog and its briefing, opened from the base's name plate as well as the base.
tap("MapUI/UIMapBuildingMgr/p1/Frame")
wait_until(function() return visible("MapDialog_Common/BKG/Btn") end, 5, "the mission dialog")
wait(0.5)
shot("mission_dialog")
assert(text_of("MapDialog_Common/BKG/Title") == Text("Map_Defence"), "the dialog names the mission")
assert(text_of("MapDialog_Common/BKG/Btn") == Text("Defend"), "a defence mission is defended, not attacked")
tap("MapDialog_Common/BKG/Info")
wait_until(page_up("PopPage_MapBattleInfo"), 5, "the briefing")
shot("mission_briefing")
assert(text_of("PopPage_MapBattleInfo/Frame/Panel/Body/Attack") == Text("Defend"), "the briefing's button agrees")
assert(text_of("PopPage_MapBattleInfo/Frame/Panel/Body/Target") ~= "", "the briefing gives the target")
tap("PopPage_MapBattleInfo/Frame/Panel/Body/Close")
wait_until(function() return not visible("PopPage_MapBattleInfo") end, 5, "the briefing closed")
wait_until(pages.settled, 5, "the pages at rest")
-- The briefing's close button leaves the mission's dialog open, its attack button at hand.
assert(visible("MapDialog_Common/BKG/Btn"), "the mission dialog stays open when its briefing closes")
-- A tap on the sea beside it closes it.
swipe({ x = 200, y = 560 }, { x = 200, y = 560 }, 0)
wait_until(function() return not visible("MapDialog_Common/BKG/Btn") end, 5, "the dialog closed by a tap beside it")

-- Attack: the first duel from the map, until it is won.
local won = false
for try = 1, 5 do
    if attack("p3", "the first duel (try " .. try .. ")", "mission_1", try == 1) == GameResult.Win then
        won = true
        break
    end
end
assert(won, "the first duel is won")

-- Back on the map: the camera returns to the building, the win animation plays there, and the
-- chest the battle brought flies into the chest button.
wait_until(function() return exists("MapUI/UIMapBuildingMgr/MapWinAnim") end, 15, "the win animation")
wait(0.4)
shot("win_animation")
wait_until(function() return visible("PopPage_ChestAnim") end, 15, "the new chest's flight")
wait(0.6)
shot("new_chest")
wait_until(function() return not visible("PopPage_ChestAnim") end, 10, "the chest in its button")
-- The camera, back at its size before the battle, centred on the won duel: the bases round it
-- keep their plates clear of the page's panels.
wait_until(function() return not cam():IsMovingToFocus() end, 10, "the camera at rest")
wait(1)
shot("map_after_win")
local after_shown = plates_clear_of_panels("back from the first duel")
assert(after_shown > 0, "back from the first duel the map shows name plates")
assert(User.Inst():Gold() > gold, "the battle's gold was paid")
gold = User.Inst():Gold()

-- The chest waits in the first slot; its timer is started from the map's chest button.
tap("MapUIPage/Right/Chest")
wait_until(page_up("PopPage_Chest"), 5, "the chest slots")
assert(visible(slot(0, "Locked")), "the won chest waits locked")
tap(slot(0))
wait_until(page_up("PopPage_UnlockChest"), 5, "the chest's details")
tap("PopPage_UnlockChest/Background/BKG/LockingState/UnlockHolder/Unlock")
wait_until(function() return visible(slot(0, "Timing")) end, 10, "the chest's timer")
wait(1)
shot("chest_timing")
tap("PopPage_Chest/Frame/Panel/Body/Close")
wait_until(function() return not visible("PopPage_Chest") end, 5, "the slots page to close")
wait_until(pages.settled, 5, "the pages at rest")

-- The chest's time, waited out on the server's clock; the next login brings the server's time.
leave_map()
set_server_clock(3600)
restart()
sign_in_again()
gold = number(gold_path)
tap("MainPage/Right/Btns/Chest")
wait_until(page_up("PopPage_Chest"), 5, "the chest slots")
wait_until(function() return visible(slot(0, "Ready")) end, 5, "the chest to be ready")
wait(0.6)
shot("chest_ready")
tap(slot(0))
take_chest("chest_open")
assert(visible(slot(0, "Empty")), "the opened chest's slot is empty again")
tap("PopPage_Chest/Frame/Panel/Body/Close")
wait_until(function() return not visible("PopPage_Chest") end, 5, "the slots page to close")
wait_until(pages.settled, 5, "the pages at rest")
assert(number(gold_path) > gold, "the chest's gold reached the balance")

-- The boss, attacked from its dialog until it falls. A boss that still stands after a battle is
-- still there to be attacked.
enter_map()
local fallen = false
for try = 1, 4 do
    if attack("b1", "the first boss (try " .. try .. ")", "boss_" .. try) == GameResult.Win then
        fallen = true
        break
    end
    wait_until(function() return not visible("MapMaskPage") end, 30, "the map after the boss")
    wait_until(pages.settled, 5, "the pages at rest")
    assert(exists(building("b1")), "a boss that won still stands")
end
assert(fallen, "the first boss falls")

-- Back on the map the ruin gives up the chest the boss left, and the player's base rises there.
take_chest("boss_chest")
local plate = "MapUI/UIMapBuildingMgr/b1/NamePlate"
wait_until(function() return visible(plate) end, 15, "the base's name plate")
wait_until(function() return not visible("MapMaskPage") end, 30, "the map after the boss")
wait_until(pages.settled, 5, "the pages at rest")
shot("base")
assert(text_of(plate .. "/Name") ~= "", "the base is named")
assert(not exists("MapUI/UIMapBuildingMgr/b1/TapTweenLayer/Building") or
       component("MapUI/UIMapBuildingMgr/b1", "Zarn::ViewMapBuilding_Resource") ~= nil, "the boss's place is a base now")

-- A while later the base has filled its store; a tap collects it.
leave_map()
set_server_clock(7200)
restart()
sign_in_again()
enter_map()
camera = nil
cam():FocusBuildingImmediate("b1", 10)
local prompt = "MapUI/UIMapBuildingMgr/b1/Prompt"
wait_until(function() return visible(prompt) end, 10, "the base's collect prompt")
wait(0.6)
shot("base_full")
local stored = number(plate .. "/Amount")
assert(stored > 0, "the base shows what it stores")
gold = User.Inst():Gold()
tap(prompt)
wait_until(function() return User.Inst():Gold() > gold end, 10, "the collected gold")
assert(User.Inst():Gold() == gold + stored, "the base paid what it showed: " .. stored)
wait_until(function() return not visible(prompt) end, 5, "the prompt gone")
wait(1.5)
shot("base_collected")
-- Collected again at once, there is nothing yet: the bubble opens instead of a request.
tap("MapUI/UIMapBuildingMgr/b1/TapTweenLayer/ForBubble")
wait_until(function() return visible("MapDialog_Resource") end, 5, "the base's bubble")
wait(0.6)
shot("base_bubble")
-- With nothing stored, collecting is not on offer: the button is plain, takes no tap and says so.
assert(not component("MapDialog_Resource/BKG/Btn", "engine::Button"):IsInteractable(), "an empty base's collect takes no tap")
assert(text_of("MapDialog_Resource/BKG/Btn") == Text("NothingStored"), "the button says nothing is stored")
assert(User.Inst():Gold() == gold + stored, "nothing more was paid")
-- The bubble's information: what the base makes an hour and how much it stores.
tap("MapDialog_Resource/BKG/Info")
wait_until(page_up("PopPage_MapResource"), 5, "the base's information")
shot("base_info")
local info = "PopPage_MapResource/Frame/Panel/Body/"
assert(text_of(info .. "Storage/Value") == tostring(stored), "the base stores what it showed when full")
assert(text_of(info .. "Speed/Value"):find("^60/1"), "the speed is per hour")
tap(info .. "Close")
wait_until(function() return not visible("PopPage_MapResource") end, 5, "the information to close")
wait_until(pages.settled, 5, "the pages at rest")

-- Gold planes come with the pilot's second level: the defence mission is played on until then.
for try = 1, 4 do
    if User.Inst():Level() >= 2 then
        break
    end
    attack("p1", "the defence (battle " .. try .. ")", "defence_" .. try)
    wait_until(function() return not visible("MapMaskPage") end, 30, "the map after the defence")
    wait_until(pages.settled, 5, "the pages at rest")
end
assert(User.Inst():Level() >= 2, "the pilot reached level 2")
leave_map()

-- A second plane, bought with gold the campaign brought in: the first plane on from the starter
-- that asks for gold.
local plane_name = "MainPage/PlanePanel/Name"
local earned = User.Inst():Gold() - 5000
local price
for step = 1, 6 do
    wait(0.6)
    tap("MainPage/Btn_NextPlane")
    wait(1)
    if visible("MainPage/State/Buy/Button/Coin/Mark") and not visible("MainPage/State/Buy/Short") then
        price = number("MainPage/State/Buy/Button/Amount")
        break
    end
end
assert(price ~= nil, "a plane for gold is on offer")
local second = text_of(plane_name)
print(string.format("level %d, %d gold (%d earned), %s for %d", User.Inst():Level(), User.Inst():Gold(), earned,
                    text_of(plane_name), price))
assert(earned > 0 and User.Inst():Gold() >= price, "the campaign earned " .. earned .. " gold")
gold = User.Inst():Gold()
tap("MainPage/State/Buy/Button")
wait_until(page_up("PopPage_PlaneInfo"), 5, "the purchase page")
shot("second_plane")
tap("PopPage_PlaneInfo/Frame/Panel/Body/Left/Actions/Buy/Button")
wait_until(function() return not visible("PopPage_PlaneInfo") end, 10, "the purchase")
wait_until(function() return visible("MainPage/State/Owned") end, 5, second .. " owned")
wait_until(function() return User.Inst():Gold() == gold - price end, 10, "the price paid")
wait(1)
shot("second_plane_owned")

-- After a restart the plane is still the player's and the balance is the server's.
restart()
sign_in_again()
assert(number(gold_path) == gold - price, "the gold after the purchase survives a restart")
