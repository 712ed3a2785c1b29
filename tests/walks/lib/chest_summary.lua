-- The summary of what a chest or a reward paid (PopPage_ChestBalance). `close` lets its reveal
-- settle, photographs it when given a picture's name, and taps it away: the first tap may only
-- finish the reveal, so a second follows while the page is still up.
local chest_summary = {}
local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/lib/"
local pages = dofile(here .. "pages.lua")

local Page = "PopPage_ChestBalance"

function chest_summary.close(photo, what)
    wait(2.5)
    if photo then shot(photo) end
    tap(Page .. "/View")
    wait(0.6)
    if visible(Page) then
        tap(Page .. "/View")
    end
    wait_until(function() return not visible(Page) and not visible("PopPage_ChestInclude") end, 5,
               what or "the reward pages to close")
    wait_until(pages.settled, 5, "the pages under the rewards at rest")
end

return chest_summary
