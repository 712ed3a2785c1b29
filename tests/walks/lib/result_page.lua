-- The rows a battle's result page shows under its banner, top to bottom: the reward cells, the
-- rewards' tip when it has a text, and the hints after a lost battle. `body` is the page's body
-- path, ending in "/".
local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/lib/"
local pages = dofile(here .. "pages.lua")

local function rows(body)
    local found = {}
    local i = 0
    while exists(body .. "Bounds/GameOverBoundItem_" .. i) do
        found[#found + 1] = body .. "Bounds/GameOverBoundItem_" .. i
        i = i + 1
    end
    if text_of(body .. "BoundsTip") ~= "" then found[#found + 1] = body .. "BoundsTip" end
    i = 0
    while visible(body .. "FailHelp") and exists(body .. "FailHelp/GameOverFailHelpItem_" .. i) do
        found[#found + 1] = body .. "FailHelp/GameOverFailHelpItem_" .. i
        i = i + 1
    end
    return found
end

-- Waits until a result page stands at rest for its picture: come in, every reward revealed, no
-- page coming or going and none (the level-up page) over it. `path` names the page.
local function rest(path, what)
    wait_until(function()
        local page = component(path, "ZarnGUI::PopPage_GameOverPage")
        return pages.ready(path) and (page == nil or page:IsAnimationFinished()) and not visible("PopPage_LevelUpPage")
    end, 15, (what or path) .. ": the result page at rest")
end

-- Pictures a result page once it stands at rest.
local function shot_at_rest(path, name, what)
    rest(path, what)
    return shot(name)
end

return { rows = rows, rest = rest, shot = shot_at_rest }
