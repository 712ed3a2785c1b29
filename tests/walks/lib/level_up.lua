-- The pilot's level-up page: it opens with its lines coming in one by one and refuses to close
-- meanwhile; every fifth level a line of story follows on top. `close` waits for all that, reads
-- the story on, and closes the page.
local level_up = {}

local Page = "PopPage_LevelUpPage"
local Story = "StoryDialog_View/Mask"

local function page()
    return component(Page, "ZarnGUI::PopPage_LevelUpPage")
end

-- The page is up and its opening, story line included, is over.
function level_up.ready()
    local shown = page()
    return visible(Page) and shown ~= nil and not shown:IsOpening()
end

-- Reads the page to its end: `photo` names a picture of the settled page, `story_photo` one of
-- the story line when there is one. Returns whether there was one.
function level_up.close(photo, story_photo)
    local waited, story = 0, false
    while not level_up.ready() do
        assert(waited < 20, "the level-up page settles")
        if visible(Story) and not story then
            -- The speaker comes in before the line can be read on.
            wait(1)
            if story_photo then shot(story_photo) end
            -- The instructor speaks with her own portrait, not the plain person glyph.
            assert(visible("StoryDialog_View/Left/Figure/Picture") and not visible("StoryDialog_View/Left/Figure/Portrait"),
                   "the instructor's portrait in the story line")
            story = true
            tap(Story)
        elseif visible(Story) and waited > 10 then
            tap(Story)
        end
        wait(0.25)
        waited = waited + 0.25
    end
    if photo then shot(photo) end
    tap(Page .. "/Continue")
    wait_until(function() return not visible(Page) end, 5, "the level-up page to close")
    return story
end

return level_up
