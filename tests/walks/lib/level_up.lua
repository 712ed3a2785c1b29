-- The pilot's level-up page: it opens with its lines coming in one by one and refuses to close
-- meanwhile; every fifth level a line of story follows on top. `close` waits for all that, reads
-- the story on, closes the page, and puts off the rating request that some levels bring.
local level_up = {}
local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/lib/"
local pages = dofile(here .. "pages.lua")

local Page = "PopPage_LevelUpPage"
local Story = "StoryDialog_View/Mask"
local CanvasGroup = host.type("engine::CanvasGroup")

local function page()
    return component(Page, "ZarnGUI::PopPage_LevelUpPage")
end

-- The page is up and its opening, story line included, is over.
function level_up.ready()
    local shown = page()
    return visible(Page) and shown ~= nil and not shown:IsOpening()
end

-- Watches the page open from its first frame to the end of its opening (or to its story line,
-- which `close` reads on): once the page has faded in, which every page does, it hides the page
-- beneath (no reward or Return of a result page shows through), the banner comes in with the
-- backdrop (the screen is never dark and empty), and no line shows before the banner has come in.
function level_up.watch_opening(what)
    local lines = Page .. "/Grid/ItemList/LevelUpUnlockItem_"
    wait_until(function()
        if not visible(Page) then
            return false
        end
        local backdrop = component(Page .. "/Backdrop", "engine::CanvasGroup"):GetAlpha()
        assert(backdrop == 1, string.format("%s: the level-up page's backdrop at %.2f lets the page beneath show", what,
                                            backdrop))
        local shown = CanvasGroup.InheritedAlpha(find(Page .. "/Backdrop"))
        local banner = CanvasGroup.InheritedAlpha(find(Page .. "/Container"))
        assert(banner >= shown - 0.01, string.format(
            "%s: the level-up page's backdrop shows at %.2f without its banner (%.2f): the screen is dark and empty",
            what, shown, banner))
        if CanvasGroup.InheritedAlpha(find(Page .. "/Container")) == 0 then
            local i = 0
            while exists(lines .. i) do
                assert(not visible(lines .. i) or CanvasGroup.InheritedAlpha(find(lines .. i)) == 0,
                       what .. ": a level-up line shows before the banner")
                i = i + 1
            end
        end
        return level_up.ready() or visible(Story)
    end, 20, what .. ": the level-up page's opening")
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
    local level = page():Level()
    tap(Page .. "/Continue")
    wait_until(function() return not visible(Page) end, 5, "the level-up page to close")
    -- At levels 5, 8, 11 and so on the closed page asks for a rating, which the player puts off.
    local rate = "PopPage_Appraise"
    if level >= 5 and (level - 5) % 3 == 0 then
        wait_until(pages.up(rate), 5, "the rating request at level " .. level)
        if photo then shot(photo .. "_rate") end
        tap(rate .. "/Frame/Panel/Body/Cancel")
        wait_until(function() return not visible(rate) end, 5, "the rating request to close")
    else
        wait(0.5)
        assert(not visible(rate), "no rating is asked for at level " .. level)
    end
    return story
end

return level_up
