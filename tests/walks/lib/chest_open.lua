-- Opening a chest as the player taps through it: the opening page once the chest has its contents
-- and has landed (no tween moves it any more), photographed under `photo`; the chest tapped open;
-- each revealed item tapped on; and the summary, photographed as `photo` .. "_summary", closed.
local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/lib/"
local pages = dofile(here .. "pages.lua")
local chest_summary = dofile(here .. "chest_summary.lua")
local Tweens = host.type("engine::Tweens")

return function(photo)
    wait_until(function()
        local page = pages.ready("PopPage_ChestOpen") and component("PopPage_ChestOpen", "ZarnGUI::PopPage_ChestOpen")
        return page and page:GotResponse() and #Tweens.Of(page.chestImage:GetTransform()) == 0
    end, 10, "the opening page with the chest landed")
    shot(photo)
    tap("PopPage_ChestOpen/Chest")
    wait_until(function() return visible("PopPage_ChestInclude") or visible("PopPage_ChestBalance") end, 10,
               "the reveal")
    local taps = 0
    while visible("PopPage_ChestInclude") and taps < 20 do
        wait(0.8)
        if visible("PopPage_ChestInclude/Backdrop") then
            tap("PopPage_ChestInclude/Backdrop")
        end
        taps = taps + 1
    end
    wait_until(pages.up("PopPage_ChestBalance"), 10, "the summary")
    chest_summary.close(photo .. "_summary")
end
