-- The rows a battle's result page shows under its banner, top to bottom: the reward cells, the
-- rewards' tip when it has a text, and the hints after a lost battle. `body` is the page's body
-- path, ending in "/".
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

return { rows = rows }
