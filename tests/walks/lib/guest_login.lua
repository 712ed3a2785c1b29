-- A new guest's first login, as a player makes it: the agreement, the guest button, the binding
-- invitation put off, the server entered, the first battle's lesson skipped; returns once the
-- hangar scene stands. `login.again()` is the same login after a restart, when the agreement has
-- been answered already. `login.skip_lesson()` is the last step alone, for walks that sign in their
-- own way: a new pilot's login opens the lesson, and a player who does not want it picks a control,
-- taps the lesson's skip button and confirms. Both close the pages the hangar shows by itself on
-- arrival (the first-purchase reward, the equipment offers), as a player who wants the hangar
-- does, unless `login.keep_start_up` is set by a walk that looks at them. The season-end page, which
-- has no close button, is received (its chest opened) unless `login.keep_season_chest` is set.
local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/lib/"
local pages = dofile(here .. "pages.lua")
-- Every picture a walk that loads this takes is checked for overlaps (page_check.lua).
dofile(here .. "screen.lua")
local Scenes = host.type("engine::SceneManager")

local function hangar_up()
    return exists("/Hangar") and not Scenes.GetSceneByName("Level1"):IsValid()
end

local function in_lesson()
    return Scenes.GetSceneByName("Level4"):IsValid()
end

local start_up = { "PopPage_NewerSign", "PopPage_SignIn", "PopPage_OA", "PopPage_FristPurchasePage", "PopPage_EquipGift",
                   "TipPage_EmpireOpen", "PopPage_PilotAcademy", "PopPage_SeasonManualOpen", "PopPage_ReunionAirBattle",
                   "PopPage_ReturnActivity" }
-- Where each start-up page is closed; the academy's close button has the place the hangar guide knows.
local close_of = { PopPage_PilotAcademy = "PopPage_PilotAcademy/TitleInfoBg/CloseBtn" }
local keep = {}

local receive_season_chest = dofile(here .. "season_chest.lua")

-- The start-up pages come one after another, each a frame after the last one closed.
local function close_start_up()
    if keep.start_up or not exists("/Hangar") then return end
    local AutoPop = host.type("Zarn::AutoPopPageManager")
    local quiet = 0
    for _ = 1, 40 do
        wait(0.25)
        local shown
        for _, name in ipairs(start_up) do
            if visible(name) then shown = name end
        end
        if not shown and not keep.season_chest and visible("PopPage_SeasonChest") then
            quiet = 0
            wait_until(pages.up("PopPage_SeasonChest"), 5, "the season-end page")
            receive_season_chest()
        elseif shown then
            quiet = 0
            wait_until(pages.up(shown), 5, "the start-up page " .. shown)
            -- The same close button may come back at once with the next offer, and its click
            -- binding lets one click through per half second: a tap that came too soon after the
            -- last one is made again.
            local close = close_of[shown] or (shown .. "/Frame/Panel/Body/Close")
            local function closed() return not visible(shown) end
            pages.tap(close, "the close button of " .. shown)
            local gone = pcall(wait_until, closed, 1.5, "the start-up page " .. shown .. " closed")
            if not gone then
                pages.tap(close, "the close button of " .. shown)
                wait_until(closed, 5, "the start-up page " .. shown .. " closed")
            end
        elseif AutoPop.Exist() and AutoPop.Inst().IsComplete and pages.settled() then
            quiet = quiet + 1
            if quiet >= 3 then return end
        end
    end
end

local function skip_lesson()
    wait_until(function() return hangar_up() or in_lesson() end, 60, "the hangar or the first battle's lesson")
    if in_lesson() then
        wait_until(pages.up("PopPage_ControlPage"), 40, "the lesson's control choice")
        tap("PopPage_ControlPage/Frame/Panel/Body/ControlPad")
        tap("PopPage_ControlPage/Frame/Panel/Body/Confirm")
        wait_until(pages.up("HUDTutorialPage_View/Skip"), 20, "the lesson's skip button")
        tap("HUDTutorialPage_View/Skip")
        wait_until(pages.up("PopPage_SkipTutorial"), 5, "the skip question")
        tap("PopPage_SkipTutorial/Frame/Panel/Body/Skip")
    end
    wait_until(hangar_up, 60, "the hangar scene")
    wait_until(pages.settled, 10, "the hangar's pages at rest")
    close_start_up()
end

local function login(first)
    if first then
        wait_until(pages.up("PopPage_Agreement"), 30, "the user agreement")
        tap("PopPage_Agreement/Frame/Panel/Body/Answer/Agree")
        wait_until(function() return visible("PopPage_Agreement/Frame/Panel/Body/Confirm/Sure") end, 10,
                   "the login notice")
        wait_until(function() return not component("PopPage_Agreement", "ZarnGUI::PopPage_Agreement"):IsInCountdown() end,
                   10, "the login notice's countdown")
        tap("PopPage_Agreement/Frame/Panel/Body/Confirm/Sure")
    end
    wait_until(function() return visible("PopPage_AccountLogin") end, 40, "the login page")
    tap("PopPage_AccountLogin/Frame/Panel/Body/Actions/Guest")
    wait_until(function() return visible("PopPage_AccountBindingTips") end, 20, "the binding invitation")
    tap("PopPage_AccountBindingTips/Frame/Panel/Body/Actions/Later")
    wait_until(function() return visible("SelectServerPage") end, 10, "the server page")
    tap("SelectServerPage/Panel/Enter")
    local function online() return realtime_logged_in() end
    if first then
        wait_until(online, 30, "the realtime channel online")
        skip_lesson()
    else
        skip_lesson()
        wait_until(online, 30, "the realtime channel online")
    end
    wait_until(pages.settled, 10, "the hangar's pages at rest")
end

return setmetatable({ skip_lesson = skip_lesson, again = function() login(false) end },
                    { __call = function(_) login(true) end,
                      __newindex = function(_, key, value)
                          if key == "keep_start_up" then
                              keep.start_up = value
                          elseif key == "keep_season_chest" then
                              keep.season_chest = value
                          else
                              rawset(_, key, value)
                          end
                      end })
