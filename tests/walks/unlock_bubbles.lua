-- The guide's unlock bubbles on the main page, over the campaign, missile, social and versus
-- buttons, each with its own unlock's line, read whole in every window shape: a bubble over a
-- button at the screen's edge slides back inside the screen, its arrow still on the button, and
-- it stands over the buttons the page draws after its own.
host.patch("Zarn::Level1", "HotfixCheck", function(self) end)

local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
local screen = dofile(here .. "lib/screen.lua")
local shapes = dofile(here .. "lib/shapes.lua")
local Language = host.type("Zarn::LanguageManager")
local check = dofile(here .. "lib/page_check.lua")
-- A bubble points at its button from above, over the buttons beside it.
check.allow("BubbleUnit/Body/Msg", ".+", "an unlock bubble over the buttons beside its own")
check.allow(".+", "BubbleUnit/Body", "an unlock bubble over the buttons beside its own")
local pages = dofile(here .. "lib/pages.lua")
local guest_login = dofile(here .. "lib/guest_login.lua")

local Guider = host.type("Zarn::HangarGuider")
-- The stages whose bubbles the guide hangs on the main page, each over the button that leads to
-- what has opened, and the line it must carry there.
local bubbles = {
    { stage = "PilotAcademyTip", canStart = true, area = "MainPage/Bottom/Btns/Map", key = "JoinBattle",
      name = "Map" },
    { stage = "PrototypeEquip", area = "MainPage/Bottom/Weapon/Missile", key = "UnlockBubble_Prototype",
      name = "Missile" },
    { stage = "TeamUnlock", area = "MainPage/Right/Btns/Btn_Social", key = "UnlockBubble_Squadrons",
      name = "Btn_Social" },
    { stage = "VS_4", area = "MainPage/State/Owned/Versus", key = "UnlockBubble_FourASide", name = "Versus" },
    { stage = "TerritoryUnlock", area = "MainPage/Right/Btns/Btn_Social", key = "UnlockBubble_Territory",
      name = "Territory" },
}

launch_game()
guest_login()
wait_until(pages.up("MainPage"), 40, "the hangar's main page")

for _, shape in ipairs(shapes.list) do
    window_size(shape[2], shape[3])
    wait(0.3)
    local whole = screen.world("BaseParent")
    local lines = {}
    for _, b in ipairs(bubbles) do
        local area = b.area
        if visible(area) then
            -- The guide's own bubble for the stage, as its refresh shows it.
            Guider.Inst():StartTutorialTip(b.stage, b.canStart == true)
            wait_until(function() return exists(area .. "/BubbleUnit/Body/Msg") end, 5, "the bubble of " .. b.stage)
            wait(0.1)
            local line = text_of(area .. "/BubbleUnit/Body/Msg")
            assert(line == Language.GetValue(b.key), string.format("the bubble of %s over %s at %s reads its own"
                       .. " unlock's line, not \"%s\"", b.stage, area, shape[1], line))
            for stage, other in pairs(lines) do
                assert(other ~= line, b.stage .. " and " .. stage .. " share the line \"" .. line .. "\"")
            end
            lines[b.stage] = line
            local body = screen.world(area .. "/BubbleUnit/Body")
            assert(body.left >= whole.left - 1 and body.right <= whole.right + 1
                       and body.bottom >= whole.bottom - 1 and body.top <= whole.top + 1,
                   string.format("the bubble over %s at %s stands inside the screen (%.0f..%.0f of %.0f..%.0f)",
                                 area, shape[1], body.left, body.right, whole.left, whole.right))
            local arrow = screen.world(area .. "/BubbleUnit/Arrow")
            local button = screen.world(area)
            -- On whichever side the bubble opened, its arrow stands at the button's edge and
            -- points at the button's middle.
            local x, y = (arrow.left + arrow.right) / 2, (arrow.bottom + arrow.top) / 2
            local reach = math.max(arrow.right - arrow.left, arrow.top - arrow.bottom)
            assert(x >= button.left - reach and x <= button.right + reach and y >= button.bottom - reach
                       and y <= button.top + reach
                       and ((x >= button.left and x <= button.right) or (y >= button.bottom and y <= button.top)),
                   "the arrow of the bubble over " .. area .. " still points at its button at " .. shape[1])
            -- The bubble stands over every control near it, those the page draws after its
            -- button too: nothing covers its line, and each text under its body is drawn first.
            shot("unlock_bubble_" .. b.name .. "_" .. shape[1])
            local plate = drawn(area .. "/BubbleUnit/Body")
            for _, t in ipairs(texts()) do
                if t.path:find("BubbleUnit/Body/Msg", 1, true) then
                    assert(t.over == "", "the line of the bubble over " .. area .. " at " .. shape[1]
                               .. " lies under " .. t.over)
                elseif t.path:find("MainPage/", 1, true) and not t.path:find("BubbleUnit", 1, true) then
                    local x, y = (t.left + t.right) / 2, (t.bottom + t.top) / 2
                    if x > plate.left and x < plate.right and y > plate.bottom and y < plate.top then
                        assert(t.over:find("BubbleUnit", 1, true) ~= nil, "the bubble over " .. area .. " at "
                                   .. shape[1] .. " lies under " .. t.path)
                    end
                end
            end
            host.type("engine::Object").DestroyImmediate(find(area .. "/BubbleUnit"))
            wait(0.1)
        end
    end
end
window_size(1280, 720)
