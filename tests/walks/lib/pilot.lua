-- A scripted pilot for campaign battles that uses only the player's controls: the stick keys,
-- boost, brake, the cannon key, the missile button and the pause menu. It goes for the mission's
-- targets first, then the boss, then the nearest plane; it leads a moving enemy by the shells'
-- flight time, pulls up off the ground, fires missiles once locked and the cannon when on target.
-- `fight` plays one level from the hangar to its result page (through a level-up page or the
-- boss's last word) and back, and returns the result; `win` gives a level three tries.
local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/lib/"
local level_up = dofile(here .. "level_up.lua")
local result_page = dofile(here .. "result_page.lua")
local screen = dofile(here .. "screen.lua")
local pages = dofile(here .. "pages.lua")
local Scenes = host.type("engine::SceneManager")
local User = host.type("Zarn::UserProfile")
local Battle = host.type("Zarn::CampaignBattle")
local Level3 = host.type("Zarn::Level3")
local Data = host.type("Zarn::FightStatusDataMgr")
local GameResult = host.type("Zarn::GameResult")
local Language = host.type("Zarn::LanguageManager")

-- The gold the HUD floated over the battle's kills ("+24 Gold"), as the player read it.
local hud_gold = 0
host.patch("Zarn::InGameRewardGoldItem", "ShowRewardGold", function(self, text)
    hud_gold = hud_gold + assert(tonumber(text:match("^%+(%d+) ")), "the HUD's gold reads " .. text)
    host.original(self, "ShowRewardGold", text)
end)

local function loaded(name)
    return Scenes.GetSceneByName(name):IsLoaded()
end

local comp = dofile(here .. "objects.lua").component_of

-- The seed of the shared random state each battle starts with, and the height the pilot keeps
-- above when no ground target calls it lower: clear of the highest ground of each terrain.
-- `enemy_camp` is the side the pilot fights (1, red: every campaign enemy; an online battle's
-- other side).
-- `pursuit` (online battles) leads the enemy by its measured speed along its heading, which a
-- plane moved by network updates gives more steadily than its last step, and holds the pilot's
-- speed to the enemy's once close behind it. `on_result`, when set, is called with the battle's
-- name while its result page stands with every reward revealed.
local settings = { seed = 7, floor = 450, enemy_camp = 1, pursuit = false }
-- How many tries of a level came before this one: a player's next try is another battle, so each
-- starts the shared random state one further on.
local retry = 0
-- How far above the nose the reticle and the guns aim, in degrees: 25 m up at 1000 m ahead.
local kReticleAbove = math.deg(math.atan(25, 1000))
local kClearOfGround = { [0] = 1070, [1] = 1040, [2] = 1900, [3] = 470, [4] = 450, [5] = 760, [6] = 570 }

local held = {}
local function hold_key(name, down)
    if down and not held[name] then
        key_down(name)
    elseif not down and held[name] then
        key_up(name)
    end
    held[name] = down or nil
end
local function release_all()
    for name in pairs(held) do
        key_up(name)
    end
    held = {}
end

-- The enemy the pilot goes for: a mission target first (a marked plane, a balloon, a gun or a
-- radar), then the boss, then the nearest plane.
local function is_ground(unit)
    local t = unit.SpecificType
    return t == 4 or t == 5 or t == 6
end
local function priority(unit)
    if unit.UnitFlag == 1 or is_ground(unit) or unit.SpecificType == 3 then
        return 0
    elseif unit.SpecificType == 2 then
        return 1
    end
    return 2
end
-- The pilot keeps its current enemy until one of a higher rank comes up or another of the same
-- rank is less than half as far: chasing whichever plane is nearest this instant wins no fight.
local chosen = nil
local function nearest_enemy(units, me)
    local best, best_d, best_p
    local current, current_d
    local mine = me:GetTransform():GetPosition()
    for _, unit in ipairs(units:GetAllUnits()) do
        local ok, camp = pcall(function() return unit.Camp end)
        if ok and camp == settings.enemy_camp and unit.Action ~= nil and unit.Action:IsAlive() then
            local p = unit:GetTransform():GetPosition()
            local d = (p.x - mine.x) ^ 2 + (p.y - mine.y) ^ 2 + (p.z - mine.z) ^ 2
            local rank = priority(unit)
            if unit.HashCode == chosen then
                current, current_d = unit, d
            end
            if best_d == nil or rank < best_p or (rank == best_p and d < best_d) then
                best, best_d, best_p = unit, d, rank
            end
        end
    end
    if current ~= nil and priority(current) <= best_p and best_d * 4 > current_d then
        best, best_d = current, current_d
    end
    chosen = best and best.HashCode
    return best, best_d and math.sqrt(best_d)
end

-- Where to point the nose: ahead of a moving enemy by the cannon shells' flight time, from its
-- motion since the last step.
local last = { unit = nil, at = nil, time = 0 }
local function shell_speed(me)
    local ok, speed = pcall(function() return me.Action.CannonProperty.Speed end)
    if not ok or speed == nil or speed <= 0 then
        speed = 800
    end
    return speed
end
local function lead(enemy, at, me, distance)
    local now = game_time()
    local ahead = at
    if settings.pursuit then
        local ok, speed = pcall(function() return enemy.Action:GetSpeed() end)
        if ok and speed ~= nil then
            local forward = enemy:GetTransform():Forward()
            local t = distance / shell_speed(me)
            ahead = { x = at.x + forward.x * speed * t, y = at.y + forward.y * speed * t, z = at.z + forward.z * speed * t }
        end
        return ahead
    end
    if last.unit == enemy.HashCode and last.at ~= nil and now > last.time then
        local speed = shell_speed(me)
        local k = (distance / speed) / (now - last.time)
        ahead = {
            x = at.x + (at.x - last.at.x) * k,
            y = at.y + (at.y - last.at.y) * k,
            z = at.z + (at.z - last.at.z) * k,
        }
    end
    last.unit, last.at, last.time = enemy.HashCode, { x = at.x, y = at.y, z = at.z }, now
    return ahead
end

local flown = { at = nil }
-- The ground target being run in on, and whether the pilot is flying out to turn for a new run.
local run_in = { target = nil, away = false }

-- One pilot step of a twentieth of a second: the stick keys toward the enemy, the fire keys at it.
-- Ground targets get strafing runs down to just above them; otherwise the pilot keeps clear of
-- the ground.
local function pilot_step(units, me)
    local plane = me:GetTransform()
    local height = plane:GetPosition().y
    local enemy, distance = nearest_enemy(units, me)
    local yaw, pitch = 0, 0
    local floor = settings.floor
    local ground = false
    local fire_off = nil
    if enemy ~= nil then
        local at = enemy:GetTransform():GetPosition()
        ground = is_ground(enemy)
        local point = lead(enemy, at, me, distance)
        if ground then
            local direct = plane:InverseTransformPoint(at)
            fire_off = math.max(math.abs(math.deg(math.atan(direct.x, direct.z))),
                                math.abs(math.deg(math.atan(direct.y, math.sqrt(direct.x ^ 2 + direct.z ^ 2)))))
            -- A strafing run: a glide path down onto the target, then up and round once past it,
            -- never lower than the crash check allows for the ground around the target.
            if distance > 900 then
                point = { x = at.x, y = at.y + 300, z = at.z }
            end
            -- Circling close round a target never lines up a shot: fly out to a run-in distance,
            -- then turn and come back straight at it.
            if run_in.target ~= enemy.HashCode then
                run_in.target, run_in.away = enemy.HashCode, false
            end
            if run_in.away and distance > 1300 then
                run_in.away = false
            elseif not run_in.away and distance < 650 and fire_off > 45 then
                run_in.away = true
            end
            if run_in.away then
                local mine = plane:GetPosition()
                local dx, dz = mine.x - at.x, mine.z - at.z
                local flat = math.max(1, math.sqrt(dx ^ 2 + dz ^ 2))
                point = { x = mine.x + dx / flat * 800, y = math.max(at.y + 350, settings.floor),
                          z = mine.z + dz / flat * 800 }
            end
            -- Flying out, the plane keeps clear of the whole terrain's hills, not only the target's.
            floor = run_in.away and math.max(at.y + 300, settings.floor) or at.y + (distance < 350 and 300 or 120)
        end
        local aim = plane:InverseTransformPoint(point)
        yaw = math.deg(math.atan(aim.x, aim.z))
        -- The guns are aimed at the reticle, a little above the nose: the pilot points that at the
        -- enemy.
        pitch = math.deg(math.atan(aim.y, math.sqrt(aim.x ^ 2 + aim.z ^ 2))) - kReticleAbove
    end
    -- How steeply the plane is going down, from its move since the last step: a dive steeper than
    -- 25 degrees is pulled out of, and no steeper than 15 is pushed into, when going for the ground.
    local here_now = plane:GetPosition()
    local dive = 0
    if flown.at ~= nil then
        local dx, dy, dz = here_now.x - flown.at.x, here_now.y - flown.at.y, here_now.z - flown.at.z
        dive = -math.deg(math.atan(dy, math.sqrt(dx ^ 2 + dz ^ 2)))
    end
    flown.at = { x = here_now.x, y = here_now.y, z = here_now.z }
    local low = height < floor or (ground and dive > 25)
    hold_key("D", not low and yaw > 2)
    hold_key("A", not low and yaw < -2)
    hold_key("W", low or pitch > 2)
    hold_key("S", not low and pitch < -2 and height > floor + (ground and 0 or 250) and not (ground and dive > 15))
    -- Close behind an enemy that turns away, the brake tightens the turn.
    local off = math.max(math.abs(yaw), math.abs(pitch))
    local braking = enemy ~= nil and not low and distance < 400 and off > 25
    -- Boost only with energy to spend: pressing it on an empty tank only brings up the warning.
    local ok, energy = pcall(function() return comp(me, "Zarn::PlayerPlaneAction"):GetEnergyProgress() end)
    local boosting = held["Left Shift"] and 0.05 or 0.3
    local boost = enemy ~= nil and distance > 700
    if settings.pursuit and enemy ~= nil and not low and off < 30 then
        -- Close behind: as slow as the enemy, so the burst stays on it.
        braking = braking or distance < 350
        boost = distance > 550
    end
    hold_key("Left Shift", boost and not braking and ok and energy ~= nil and energy > boosting)
    hold_key("Left Ctrl", braking)
    hold_key("J", enemy ~= nil and distance < 900 and (fire_off or off) < 12)
    local locker = comp(me, "Zarn::TargetLockerManager")
    if enemy ~= nil and locker ~= nil and locker:FirstLockedUnit() ~= nil then
        tap("HUDPage/Right/PosAdapter/Container/FireBtns/MissileBtn")
    end
    wait(0.05)
end

-- Giving up through the pause menu.
local function surrender()
    release_all()
    tap("HUDPage/TopRight/PosAdapter/Container/PauseBtn")
    wait_until(function() return visible("PopPage_PausePage/Frame/Panel/Body/Exit/Surrender") end, 5,
               "the pause menu's surrender")
    wait(0.5)
    shot("surrender_pause")
    -- The exit stands one step under the last button above it, with or without recalibration.
    local RT = host.type("engine::RectTransform")
    local body = "PopPage_PausePage/Frame/Panel/Body/"
    local above = visible(body .. "Recalibrate") and "Recalibrate" or "Setting"
    local step = RT.Of(find(body .. above)):GetAnchoredPosition().y - RT.Of(find(body .. "Exit")):GetAnchoredPosition().y
    assert(math.abs(step - 120) < 1, string.format("the pause menu's exit stands %.0f under %s, not 120", step, above))
    -- The frame ends a margin under the exit, as it does with all four buttons: the button
    -- does not touch the edge, and no empty band is left.
    local panel, exit = RT.Of(find("PopPage_PausePage/Frame/Panel")), RT.Of(find(body .. "Exit"))
    local inner = RT.Of(find(body:sub(1, -2)))
    local exit_bottom = -inner:GetAnchoredPosition().y + inner:GetRect().height / 2 - exit:GetAnchoredPosition().y
                        + exit:GetRect().height / 2
    local band = panel:GetRect().height - exit_bottom
    assert(band >= 24 and band <= 48, string.format("the pause menu's frame ends %.0f under its last button", band))
    tap("PopPage_PausePage/Frame/Panel/Body/Exit/Surrender")
end

-- Once the battle is over, no target frame, radar or missile arrow, nor the reticle, stands over
-- the outcome's banner or the result page; the arrows and the missile warning hide.
local CanvasGroup = host.type("engine::CanvasGroup")
local function markers_clear(what)
    local ends = {}
    for _, path in ipairs({ "PopPage_GameOverMsgPage/Banner", "PopPage_GameOverMap/Frame/Panel" }) do
        if visible(path) then ends[#ends + 1] = { path = path, box = screen.rect(path) } end
    end
    local function clear_of_ends(object, name)
        for _, e in ipairs(ends) do
            assert(not screen.overlap(screen.rect(object), e.box),
                   what .. ": " .. name .. " stands over " .. e.path .. " after the game over")
        end
    end
    local frames = find("BattleHUD/TargetRects"):GetTransform()
    for i = 0, frames:ChildCount() - 1 do
        clear_of_ends(frames:GetChild(i):GetGameObject(), "a target frame")
    end
    clear_of_ends(find("BattleHUD/Reticle"), "the reticle")
    if #ends > 0 and visible("BattleHUD/MissileWarning") then
        -- Its text and plate fade together; the flash round them has a fading of its own.
        local text = comp(find("BattleHUD/MissileWarning/Text"), "engine::Text"):GetColor().a
        local alpha = math.max(text, CanvasGroup.InheritedAlpha(find("BattleHUD/MissileWarning/Flash")))
        assert(alpha == 0, string.format("%s: the missile warning is up (alpha %.2f) after the game over", what, alpha))
    end
    for _, radar in ipairs({ "BattleHUD/Radar", "BattleHUD/MissileRadar" }) do
        local arrows = find(radar):GetTransform()
        for i = 0, arrows:ChildCount() - 1 do
            local arrow = comp(arrows:GetChild(i):GetGameObject(), "Zarn::ArrowBehaviour")
            assert(arrow == nil or not arrow:IsShown(), what .. ": an arrow of " .. radar .. " is up after the game over")
        end
    end
    return #ends
end

-- The result page's frame fits what it shows: the button stands a spacing under the last row
-- shown (the rewards, or the hints after a lost battle), the frame ends a margin under the button,
-- and the rewards lie within the frame.
local function result_fits(what)
    local body = "PopPage_GameOverMap/Frame/Panel/Body/"
    local panel, button = screen.rect("PopPage_GameOverMap/Frame/Panel"), screen.rect(body .. "MainButton")
    local rows, last = result_page.rows(body), nil
    assert(#rows > 0, what .. ": the result page shows rewards or their tip")
    for _, path in ipairs(rows) do
        local b = screen.rect(path)
        assert(b.left >= panel.left and b.right <= panel.right, what .. ": " .. path .. " runs out of the result's frame")
        last = math.min(last or b.bottom, b.bottom)
    end
    local gap, band = last - button.top, button.bottom - panel.bottom
    print(string.format("%s: the result's button stands %.0f under the last row, the frame ends %.0f under it",
                        what, gap, band))
    assert(gap >= 16 and gap <= 40, string.format("%s: the result's button stands %.0f under the last row", what, gap))
    assert(band >= 16 and band <= 40, string.format("%s: the result's frame ends %.0f under its button", what, band))
end

-- Plays one campaign level to its end; returns the result page's outcome. Without a level, `mode`
-- is a function that starts the battle the player's way (the campaign map's attack button).
-- `tactic` is "win" (the default), "idle" (no input at all), "dive" (nose down into the ground or
-- the sea), "surrender" or "until" (flown to win until `watch` says to give up); `watch`, when given, is called with the registry, the player's plane and
-- the seconds since the enemies came up at every step while the player's plane flies, and an idle
-- or "until" player gives up through the pause menu once it returns true.
-- The outcome banner, when a battle ends as its picture is due, zooms in from thrice its size:
-- the picture waits until it has come to rest at full strength, and its line then fits the screen.
local function banner_settled(what)
    local page = "PopPage_GameOverMsgPage"
    if not visible(page .. "/Banner/Hint") then
        return
    end
    local band = component(page .. "/Banner", "engine::CanvasGroup")
    wait_until(function()
        -- Its strength and its size come in together: at full strength it has its size.
        return not visible(page .. "/Banner/Hint") or band:GetAlpha() >= 0.999
    end, 3, what .. ": the outcome banner at rest")
    -- A window just given a new shape lays the banner out again within a frame or two.
    local path = page .. "/Banner/Hint"
    local function fits()
        if not visible(path) then
            return true
        end
        local line, scale = screen.world(path), find(path):GetTransform():GetLossyScale().x
        local width = host.type("engine::Input").Main():ScreenWidth()
        return line.left >= -1 and line.right <= width + 1
            and component(path, "engine::Text"):PreferredWidth() * scale <= line.right - line.left
    end
    wait_until(fits, 1, what .. ": the banner's line fitting the screen")
end

-- The mode's HUD in the window's three shapes, in a moment of the fight. Returns whether the
-- outcome banner was up, and nothing of the HUD stood over it.
-- How long a wave's announcement stays up after its planes have come.
local kAnnouncementSeconds = 5

local function fight_shots(what, photo)
    banner_settled(what)
    shot(photo)
    local banner = visible("PopPage_GameOverMsgPage/Banner/Hint") and markers_clear(what) > 0
    for _, shape in ipairs({ { "4x3", 1024, 768 }, { "21x9", 1680, 720 } }) do
        window_size(shape[2], shape[3])
        wait(0.1)
        banner_settled(what .. " at " .. shape[1])
        shot(photo .. "_" .. shape[1])
    end
    window_size(1280, 720)
    wait(0.05)
    return banner
end

local function fight(mode, level, terrain, what, photo, tactic, watch)
    tactic = tactic or "win"
    local gold = User.Inst():Gold()
    hud_gold = 0
    -- The same seed gives the same battle (a try after a lost one plays another).
    host.type("engine::Random").Shared():InitState(settings.seed + retry)
    settings.floor = kClearOfGround[terrain] or 450
    if level == nil then
        mode()
    else
        assert(Battle.Start(mode, level, terrain), what .. " starts")
    end
    wait_until(function() return loaded("Level4") and not loaded("Level3") end, 30, what .. ": the battle scene")
    local manager = component("/Level4/BattleManager", "Zarn::BattleManager")
    local units = component("/Level4/BattlefieldUnitsMgr", "Zarn::BattlefieldUnitsMgr")
    wait_until(function() return units:Player() ~= nil end, 15, what .. ": the player's plane")
    local me = units:Player()
    wait_until(function() return visible("HUDPage/Right/PosAdapter/Container/FireBtns/MissileBtn") end, 10,
               what .. ": the HUD")
    -- Survival's first wave comes after its announcement; the pilot keeps clear of the ground
    -- meanwhile.
    local waiting = game_time()
    while units:EnemyUnitCount() == 0 and not manager:IsFinished() do
        assert(game_time() - waiting < 45, what .. ": the enemies")
        if tactic == "win" and not host.isnull(me) then
            pilot_step(units, me)
        else
            wait(0.05)
        end
    end
    local shot_taken = false
    local last_height, last_position = nil, nil
    local give_up = false
    local started = game_time()
    local enemy_since
    while not manager:IsFinished() do
        assert(game_time() - started < 500, what .. " is still not over")
        if watch ~= nil and not host.isnull(me) and watch(units, me, game_time() - started) then
            give_up = true
        end
        if host.isnull(me) then
            wait_until(function() return manager:IsFinished() or units:Player() ~= nil end, 15, what .. ": a revive")
            me = units:Player()
        elseif tactic == "surrender" or ((tactic == "idle" or tactic == "until") and give_up) then
            -- A pilot about to give up flies on without input.
            if game_time() - started > 8 or give_up then
                surrender()
                wait_until(function() return manager:IsFinished() end, 10, what .. ": the surrender ends the battle")
            else
                release_all()
                wait(0.5)
            end
        elseif tactic == "dive" then
            -- Nose down with the stick until the plane meets the ground or the sea.
            assert(game_time() - started < 60, what .. ": the dive ends in a crash")
            local plane = comp(me, "Zarn::PlayerPlaneAction")
            local flying = plane ~= nil and plane:IsAlive()
            hold_key("S", flying)
            if flying then
                last_position = me:GetTransform():GetPosition()
                last_height = last_position.y
            end
            wait(0.05)
        elseif tactic == "idle" then
            assert(game_time() - started < 300, what .. ": the battle ends while the plane idles")
            release_all()
            wait(0.5)
        else
            pilot_step(units, me)
            local t = game_time() - started
            if math.floor(t / 10) ~= math.floor((t - 0.05) / 10) then
                local e, d = nearest_enemy(units, me)
                print(string.format("%s at %.0f s: height %.0f, nearest enemy %.0f away with %.0f hit points",
                    what, t, me:GetTransform():GetPosition().y, d or -1, e and e.Action.HP or -1))
            end
            -- Mid-fight means with an enemy up: a battle between its waves is pictured once the
            -- next one (the boss's, say) has come and its announcement has gone, unless none
            -- comes for a long while.
            if nearest_enemy(units, me) == nil then
                enemy_since = nil
            elseif enemy_since == nil then
                enemy_since = t
            end
            local announced = visible("BattleHUD/Labels/GameInfo/Body")
                and CanvasGroup.InheritedAlpha(find("BattleHUD/Labels/GameInfo/Body")) > 0
            local settled = enemy_since ~= nil and t - enemy_since > kAnnouncementSeconds and not announced
            if not shot_taken and t > 20 and (settled or t > 45) then
                fight_shots(what, photo)
                shot_taken = true
            end
        end
    end
    release_all()
    -- A battle won before its picture was due is pictured as it ends, under its banner.
    local banner_seen = false
    if not shot_taken and tactic == "win" then
        local ended = game_time()
        while not visible("PopPage_GameOverMsgPage/Banner/Hint") and game_time() - ended < 3 do
            wait(0.05)
        end
        banner_seen = fight_shots(what, photo)
    end
    if tactic == "dive" then
        -- The crash itself: the plane blows up where it hit, and the camera has backed out of the
        -- blast far enough to show it as a fireball.
        wait(0.6)
        shot(photo .. "_crash")
        do
            local eye = host.type("Zarn::CameraManager").Inst():CurrentCamera():GetTransform():GetPosition()
            local p = last_position
            local away = math.sqrt((eye.x - p.x) ^ 2 + (eye.y - p.y) ^ 2 + (eye.z - p.z) ^ 2)
            assert(away > 150, string.format("%s: the camera watches the crash from %.0f units, inside its blast", what, away))
        end
        -- The crash check stops the plane at the surface; it does not sink through it.
        assert(last_height ~= nil and last_height > -40 and last_height < 200,
               what .. ": the plane was last seen at height " .. tostring(last_height))
    end
    -- A beaten boss has its last word first; a tap reads on. The end texts come up with no
    -- marker of the HUD over them.
    local story, waited, banner_checked = false, 0, banner_seen
    while not visible("PopPage_GameOverMap") do
        banner_checked = markers_clear(what) > 0 or banner_checked
        assert(waited < 20, what .. ": the result page")
        if visible("StoryDialog_View/Mask") then
            if not story then
                wait(1)
                shot(photo .. "_story")
                story = true
            end
            tap("StoryDialog_View/Mask")
        end
        wait(0.25)
        waited = waited + 0.25
    end
    -- The rewards come in one by one.
    local page = component("PopPage_GameOverMap", "ZarnGUI::PopPage_GameOverMap")
    wait_until(function() return page:IsAnimationFinished() end, 15, what .. ": the rewards' reveal")
    -- The picture meets the page at rest, with nothing coming over it.
    result_page.rest("PopPage_GameOverMap", what)
    assert(banner_checked or story, what .. ": the outcome's banner was up before the result page")
    markers_clear(what)
    result_fits(what)
    shot(photo .. "_result")
    if settings.on_result ~= nil then settings.on_result(what) end
    local result = Data.GameResult()
    -- Every reward says what it is: a name under its number.
    local cells = "PopPage_GameOverMap/Frame/Panel/Body/Bounds/GameOverBoundItem_"
    if result == GameResult.Win then
        -- The result goes to the server as the page comes up, and the server's answer names the
        -- chest it put into a slot, or that no slot was free: the chest leads the revealed row.
        local chest = Data.RewardChestId()
        assert(chest ~= 0, what .. ": the server names the won battle's chest before the rewards are revealed")
        if chest >= 3011 and chest <= 3015 then chest = 301 end
        local expected = chest > 0 and Language.GetValue("ChestName_" .. chest) or Language.GetValue("ChestFull")
        local head = text_of(cells .. "0/Name")
        assert(head == expected, what .. ": the revealed row starts with " .. head .. ", not the chest " .. expected)
    end
    -- A pilot who levels up reads the level-up page over the result page next.
    local flow = component("FightFinishPageController", "Zarn::FightFinishPageController")
    wait_until(function() return visible("PopPage_LevelUpPage") or not flow:IsBlocked() end, 5,
               what .. ": the level-up page or the end of the flow")
    if visible("PopPage_LevelUpPage") then
        level_up.watch_opening(what)
        level_up.close(photo .. "_level_up", photo .. "_level_up_story")
    end
    local i, shown_gold, kill_gold = 0, 0, 0
    while exists(cells .. i) do
        local amount, label = text_of(cells .. i .. "/Amount"), text_of(cells .. i .. "/Name")
        local icon = component(cells .. i .. "/Icon", "engine::UIImage"):GetSprite()
        -- The medal and the experience say what they are by their icons alone.
        local self_evident = icon.name == "RW_Icon_xp" or icon.name == "RW_Medal"
        assert(label ~= "" or self_evident or not amount:match("^[-+]?%d"),
               what .. ": the reward " .. amount .. " has no label")
        -- The kills' gold is named after what the mode shoots down: planes, balloons or ground targets.
        local win_bonus = Language.GetValue("WinBonus")
        local kills = label == Language.GetValue("Kill") or label == Language.GetValue("KillBalloons") or
                      label == Language.GetValue("KillGroundTargets")
        if (label == win_bonus or kills) and icon.name == "RW_Icon_Gold" then
            shown_gold = shown_gold + tonumber(amount:match("%d+"))
            if kills then kill_gold = kill_gold + tonumber(amount:match("%d+")) end
        end
        i = i + 1
    end
    -- Each kill pays the gold the HUD floated over it.
    assert(kill_gold == hud_gold,
           string.format("%s: the HUD floated %d gold over the kills, the result pays %d", what, hud_gold, kill_gold))
    print(string.format("%s: the kills floated %d gold on the HUD and pay %d", what, hud_gold, kill_gold))
    if mode == 302 then
        -- A duel's result shows its score as it stood when the duel ended.
        local Duel = host.type("Zarn::MapCtl_Duel")
        local score = text_of("PopPage_GameOverMap/Frame/Panel/Body/Score")
        local expected = string.format("%d:%d", Duel.GetPlayerScore(), Duel.GetAiScore())
        assert(score == expected, what .. ": the result's score reads " .. score .. ", the duel ended " .. expected)
        assert(result ~= GameResult.Win or Duel.GetPlayerScore() > 0, what .. ": a duel won with no kill")
    end
    if result == GameResult.Win then
        -- The page shows the gold the server pays: the win bonus and the kills' gold.
        wait_until(function() return User.Inst():Gold() > gold end, 20, what .. ": the reward is credited")
        assert(User.Inst():Gold() - gold == shown_gold,
               string.format("%s: %d gold paid, the result shows %d", what, User.Inst():Gold() - gold, shown_gold))
    elseif tactic ~= "win" and hud_gold == 0 then
        wait(2)
        assert(User.Inst():Gold() == gold, what .. ": a battle lost without a kill pays no gold")
    end
    -- A battle given up needs no hints; another lost battle's hints explain themselves on a tap.
    local help = "PopPage_GameOverMap/Frame/Panel/Body/FailHelp/"
    if tactic == "surrender" then
        assert(not visible(help .. "GameOverFailHelpItem_0"), what .. ": a battle given up shows hints")
    elseif result ~= GameResult.Win and visible(help .. "GameOverFailHelpItem_0") then
        local last = 0
        while exists(help .. "GameOverFailHelpItem_" .. (last + 1)) do last = last + 1 end
        local hint = help .. "GameOverFailHelpItem_" .. last
        local label = text_of(hint .. "/Label")
        tap(hint)
        wait_until(pages.up("GeneralBubble"), 5, what .. ": the hint's bubble")
        shot(photo .. "_hint")
        assert(text_of("GeneralBubble/Body/Title") == label, what .. ": the bubble names the hint")
        -- It stands clear of the rewards above the hints, whose values and names it would hide.
        local body = screen.rect("GeneralBubble/Body")
        local tiles = find("PopPage_GameOverMap/Frame/Panel/Body/Bounds"):GetTransform()
        for i = 0, tiles:ChildCount() - 1 do
            local tile = tiles:GetChild(i):GetGameObject()
            if tile:IsActiveInHierarchy() then
                assert(not screen.overlap(body, screen.rect(tile)),
                       what .. ": the hint's bubble stands over the reward " .. tile:GetName())
            end
        end
        pages.tap(hint)
        wait_until(function() return not visible("GeneralBubble") end, 5, what .. ": the hint's bubble to close")
    end
    Level3.BackToLevel2()
    wait_until(function() return exists("/Hangar") and not loaded("Level4") end, 30, what .. ": back in the hangar")
    wait(1)
    return result
end

-- Wins the first level of `mode` on `terrain`: a player may need a second try, the third must win.
-- `watch` is passed on to `fight`.
local function win(mode, terrain, what, photo, watch)
    for try = 1, 3 do
        retry = try - 1
        local result = fight(mode, 1, terrain, what .. " (try " .. try .. ")", photo, "win", watch)
        retry = 0
        if result == GameResult.Win then
            return
        end
    end
    error(what .. " is not won in three tries")
end

-- Starts the first duel on the first terrain with the shared random state at 7 and waits until the
-- player's plane flies with its enemy up and the HUD's `button` (a fire button's name) shown;
-- returns the registry, the player's plane, its action and the enemy.
local function first_duel(button)
    host.type("engine::Random").Shared():InitState(7)
    assert(Battle.Start(302, 1, 1), "the first duel starts")
    wait_until(function() return loaded("Level4") and not loaded("Level3") end, 30, "the battle scene")
    local units = component("/Level4/BattlefieldUnitsMgr", "Zarn::BattlefieldUnitsMgr")
    wait_until(function() return units:Player() ~= nil end, 15, "the player's plane")
    wait_until(function() return units:EnemyUnitCount() > 0 end, 20, "the enemy")
    wait_until(function() return visible("HUDPage/Right/PosAdapter/Container/FireBtns/" .. button) end, 10, "the HUD")
    wait(2)
    local me = units:Player()
    local enemy = nearest_enemy(units, me)
    assert(enemy ~= nil, "the duel has an enemy")
    return units, me, comp(me, "Zarn::PlayerPlaneAction"), enemy
end

return {
    first_duel = first_duel,
    settings = settings,
    fight = fight,
    win = win,
    step = pilot_step,
    nearest_enemy = nearest_enemy,
    release_all = release_all,
    component_of = comp,
    loaded = loaded,
    markers_clear = markers_clear,
}
