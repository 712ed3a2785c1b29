-- The season-end page has no close button: a player receives its chest, taps it open, taps
-- through what it holds and closes the summary. The module is that step.
local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/lib/"
local pages = dofile(here .. "pages.lua")

local function receive_season_chest()
    pages.tap("PopPage_SeasonChest/Frame/Panel/Body/Actions/Receive", "the season chest's Receive")
    local Tweens = host.type("engine::Tweens")
    wait_until(function()
        local page = pages.ready("PopPage_ChestOpen") and component("PopPage_ChestOpen", "ZarnGUI::PopPage_ChestOpen")
        return page and page:GotResponse() and #Tweens.Of(page.chestImage:GetTransform()) == 0
    end, 10, "the season chest landed")
    tap("PopPage_ChestOpen/Chest")
    for _ = 1, 40 do
        wait(0.5)
        if visible("PopPage_ChestBalance") then break end
        if visible("PopPage_ChestInclude/Backdrop") then tap("PopPage_ChestInclude/Backdrop") end
    end
    wait(2.5)
    for _ = 1, 4 do
        if not visible("PopPage_ChestBalance") then break end
        tap("PopPage_ChestBalance/View")
        wait(0.6)
    end
    wait_until(function() return not visible("PopPage_ChestBalance") and not visible("PopPage_SeasonChest") end, 5,
               "the season chest received")
end

return receive_season_chest
