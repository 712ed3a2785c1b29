-- A story conversation over the campaign map, read as a player reads it: each line waited for in
-- its bubble under its speaker's name, beside the speaker's own portrait, then tapped on until the
-- dialog closes.
-- `story.read(keys, what, photo)` checks that the lines are the texts of those keys in order and
-- pictures each line when `photo` names it; `story.read_through(what)` only reads on, for a walk
-- that meets a conversation on its way to something else.
local story = {}
local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/lib/"
local shapes = dofile(here .. "shapes.lua")
local Text = host.type("Zarn::LanguageManager").GetValue

local View = "StoryDialog_View"
story.view = View

-- The side whose bubble shows a line now, and that line.
local function spoken()
    for _, side in ipairs({ "Left", "Right" }) do
        local msg = View .. "/" .. side .. "/Bubble/Msg"
        if visible(msg) then
            local ok, text = pcall(text_of, msg)
            if ok and text ~= "" then return side, text end
        end
    end
end

function story.up()
    return visible(View .. "/Mask")
end

function story.read(keys, what, photo)
    wait_until(story.up, 15, what .. ": the story dialog")
    for i, key in ipairs(keys) do
        local want = Text(key)
        local side
        wait_until(function()
            local s, text = spoken()
            side = s
            return text == want
        end, 10, string.format("%s: line %d (%s)", what, i, key))
        -- The speaker stands beside the line with a portrait of their own, never the plain glyph.
        assert(visible(View .. "/" .. side .. "/Figure/Picture") and not visible(View .. "/" .. side .. "/Figure/Portrait"),
               string.format("%s: line %d is spoken beside a portrait", what, i))
        assert(text_of(View .. "/" .. side .. "/Bubble/Name") ~= "", string.format("%s: line %d names its speaker", what, i))
        wait(0.5)
        if photo then shapes.shots(photo .. "_" .. i) end
        tap(View .. "/Mask")
    end
    wait_until(function() return not visible(View) end, 10, what .. ": the story dialog to close")
end

-- A map that has just settled may still open a conversation: it comes within a few seconds.
local kStoryComes = 4

function story.read_through(what)
    pcall(wait_until, story.up, kStoryComes, what .. ": a story dialog")
    local taps = 0
    while story.up() do
        assert(taps < 20, what .. ": the story dialog ends")
        wait(1)
        if story.up() then tap(View .. "/Mask") end
        taps = taps + 1
    end
    wait_until(function() return not visible(View) end, 10, what .. ": the story dialog closed")
end

return story
