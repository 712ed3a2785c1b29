-- What a player would frown at on a page, measured on the frame just drawn: two texts over each
-- other, a text over a control that is not its own, the main action's amber on a control that
-- takes no tap, and a figure that does not say what it measures. A text is taken where its glyphs are
-- drawn (clipped by the masks above it); a text that something drawn later covers at its centre
-- (a pop-up over the page) is not on show. Controls are those a tap would reach now, less the
-- full-screen ones (a page's backdrop, the mask round a pop-up).
local check = {}

-- Designed cases, few and named: a text path and an other path (a text or a control) that are
-- meant to share room, as Lua patterns on the end of the paths. The list is one for the walk,
-- whichever library loaded this file.
check.allowed = rawget(_G, "page_check_allowed") or {}
rawset(_G, "page_check_allowed", check.allowed)

-- Lets the text at `a` and the text or control at `b` share room, for the reason given. With
-- `same` the two must stand in one object: the paths agree up to where the patterns begin (a
-- map base's name and the base's own tap area, not another base's).
function check.allow(a, b, why, same)
    assert(why ~= nil and why ~= "", "an allowed overlap says why")
    check.allowed[#check.allowed + 1] = { a, b, why, same = same }
end

-- Overlaps found and not yet mended, each named with what it is: they are printed as "OPEN
-- OVERLAP" lines at every picture that shows them, rather than failing the walk.
check.open_cases = rawget(_G, "page_check_open") or {}
rawset(_G, "page_check_open", check.open_cases)
function check.open(a, b, what)
    assert(what ~= nil and what ~= "", "an open overlap says what it is")
    check.open_cases[#check.open_cases + 1] = { a, b, what }
end

-- A campaign map's base carries its name, level and "NEW" mark over its own tap area.
-- The lesson's pointing hand points at the control it teaches, the map's victory banner plays over
-- the map, an enemy's bracket passes under the reticle as the pilot aims at it, and a lock closes in
-- round its target's name. The HUD's moving markers (an enemy's frame and name, the radar's and the
-- missile warning's arrows) stand where the planes are: they pass under the HUD's fixed texts,
-- which are drawn over them.
if #check.allowed == 0 then
    check.allow("/Frame/.+", "/TapTweenLayer/ForBubble", "a map base's name and level on its own tap area", true)
    check.allow("/New/Mark/Text", "/TapTweenLayer/ForBubble", "a map base's NEW mark on its own tap area", true)
    check.allow("HUDTutorialPage_View/Finger/Hand", ".+", "the lesson's hand points at what it teaches")
    check.allow("Tutorial_ClickItem/Target/Anchor/Finger/.+", ".+", "the hangar guide's hand points into its control")
    check.allow("MapWinAnim/Text", "/TapTweenLayer/ForBubble", "the victory banner plays over the whole map")
    check.allow("TargetRects/TargetRect/AliasText", "BattleHUD/Reticle", "an enemy's name under the reticle aimed at it")
    check.allow("/Rect%a+/Lock/M%d+", "/AliasText", "a target's lock marks close in round it over its own name", true)
    check.allow("ArrowEntity/.+", ".+", "a radar or missile arrow points where a plane is, under the HUD's texts")
    check.allow("TargetRects/TargetRect/.+", ".+", "an enemy's frame follows its plane, under the HUD's texts")
    check.allow("PopPage_GameOverMsgPage/Banner/Hint", "HUDPage/.+",
                "the outcome banner fades in over the HUD as the HUD fades out")
    check.allow("KeyBonusBubble/.+", "UIMapBuildingMgr/.+",
                "the star chest's bubble, opened by the player, stands over the map until the next tap closes it")
    check.allow("GeneralBubble/Body/.+", ".+",
                "a bubble, opened by the player, stands on its plate beside what was tapped until the next tap")
end

-- Overlaps of less than this many pixels either way are glyph edges touching, not text on text.
local kSlack = 2

local function share(a, b)
    local w = math.min(a.right, b.right) - math.max(a.left, b.left)
    local h = math.min(a.top, b.top) - math.max(a.bottom, b.bottom)
    return w > kSlack and h > kSlack
end

local function within(path, ancestor)
    return path == ancestor or path:sub(1, #ancestor + 1) == ancestor .. "/"
end

local function matches(cases, a, b)
    for _, case in ipairs(cases) do
        for _, pair in ipairs({ { a, b }, { b, a } }) do
            local one, other = pair[1]:match("^(.-)" .. case[1] .. "$"), pair[2]:match("^(.-)" .. case[2] .. "$")
            if one ~= nil and other ~= nil and (not case.same or one == other) then
                return case
            end
        end
    end
    return nil
end

local function allowed(a, b)
    return matches(check.allowed, a, b) ~= nil
end

-- A text of icon glyphs alone (the private-use characters of the icon font) is a drawing: icons
-- are built of stacked glyphs, a ring round a symbol.
local function icon(text)
    for _, code in utf8.codes(text) do
        if code < 0xE000 or code > 0xF8FF then
            return false
        end
    end
    return true
end

local function short(path)
    return path:match("([^/]+/[^/]+/[^/]+)$") or path
end

local function path_of(object)
    local names = {}
    local t = object:GetTransform()
    while t ~= nil do
        table.insert(names, 1, t:GetGameObject():GetName())
        t = t:GetParent()
    end
    return table.concat(names, "/")
end

-- The designed overlays on screen now: the bubble the player opened (a page on the bubble base)
-- and the floating tips. They stand over the page they speak of on purpose and may lie over its
-- texts and controls, but a bubble never over the point it was opened at, and an overlay's own
-- texts stay on its plate. Each is { root, plate, arrow, anchor }: paths (a tip has no arrow
-- and no anchor).
local function overlays()
    local found = {}
    local tips = find("/UIParent/TipsParent")
    if tips ~= nil then
        local t = tips:GetTransform()
        for i = 0, t:ChildCount() - 1 do
            local root = path_of(t:GetChild(i):GetGameObject())
            found[#found + 1] = { root = root, plate = root }
        end
    end
    -- The notice of an achievement reached: a banner that takes no taps and slides away by itself.
    if visible("PopPage_Achieve/Banner") then
        local root = path_of(find("PopPage_Achieve/Banner"))
        found[#found + 1] = { root = root, plate = root }
    end
    local Bubbles = host.type("ZarnGUI::BubbleManager")
    local manager = Bubbles.Exist() and Bubbles.Inst() or nil
    local bubble = manager and manager.CurrentBubble
    if bubble ~= nil and bubble.Shown then
        local root = path_of(bubble:GetGameObject())
        local body, arrow = bubble.bodyRect, bubble.arrowRect
        local anchor = manager.lastClickGo
        found[#found + 1] = { root = root, plate = body and path_of(body:GetGameObject()) or root,
                              arrow = arrow and path_of(arrow:GetGameObject()) or nil,
                              anchor = anchor and path_of(anchor) or nil }
    end
    return found
end

-- Every overlap on screen now, as { line, a, b }: a line that names both parties, and their paths.
function check.faults()
    local found = {}
    local function add(a, b, line)
        found[#found + 1] = { line = line, a = a, b = b }
    end
    local over = overlays()
    local function overlay_of(path)
        for _, o in ipairs(over) do
            if within(path, o.root) then return o end
        end
        return nil
    end
    -- Whether the overlay of one party lies over the other as designed: the other is of the page
    -- beneath (two overlays, or two texts of one, are measured as any texts are).
    local function designed(a, b)
        local oa, ob = overlay_of(a), overlay_of(b)
        return oa ~= ob and (oa == nil or ob == nil)
    end
    local shown = {}
    for _, t in ipairs(texts()) do
        if t.over == "" or t.over_order < t.order then
            shown[#shown + 1] = t
        end
    end
    local taps = controls()
    -- A caption on its own button's icon is the button's face, as a ring round a symbol is: the
    -- other text stands in the icon's own object, or in the same control.
    local function one_control(a, b)
        for _, pair in ipairs({ { a, b }, { b, a } }) do
            local holder = pair[1].path:match("^(.*)/[^/]+$")
            if icon(pair[1].text) and holder ~= nil and within(pair[2].path, holder) then
                return true
            end
        end
        for _, c in ipairs(taps) do
            if within(a.path, c.path) and within(b.path, c.path) then
                return true
            end
        end
        return false
    end
    for i = 1, #shown do
        for j = i + 1, #shown do
            local a, b = shown[i], shown[j]
            local drawing = icon(a.text) or icon(b.text)
            if not within(a.path, b.path) and not within(b.path, a.path) and share(a, b) and
               not (icon(a.text) and icon(b.text)) and not (drawing and one_control(a, b)) and
               not allowed(a.path, b.path) and not designed(a.path, b.path) then
                add(a.path, b.path, string.format("the text \"%s\" (%s) overlaps the text \"%s\" (%s)", a.text,
                                                  short(a.path), b.text, short(b.path)))
            end
        end
    end
    local input = host.type("engine::Input").Main()
    local screen_area = input:ScreenWidth() * input:ScreenHeight()
    for _, c in ipairs(taps) do
        local r = drawn(c.path)
        if (r.right - r.left) * (r.top - r.bottom) < screen_area * 0.5 then
            for _, t in ipairs(shown) do
                if not within(t.path, c.path) and share(r, t) and not allowed(t.path, c.path) and
                   not designed(t.path, c.path) then
                    add(t.path, c.path, string.format("the text \"%s\" (%s) overlaps the control %s", t.text,
                                                      short(t.path), short(c.path)))
                end
            end
        end
    end
    for _, o in ipairs(over) do
        local plate = exists("/" .. o.plate) and drawn("/" .. o.plate) or nil
        for _, t in ipairs(shown) do
            if plate ~= nil and within(t.path, o.root) and not allowed(t.path, o.plate) and
               (t.left < plate.left - kSlack or t.right > plate.right + kSlack or
                t.bottom < plate.bottom - kSlack or t.top > plate.top + kSlack) then
                add(t.path, o.plate, string.format("the text \"%s\" (%s) runs past its plate %s", t.text, short(t.path),
                                                   short(o.plate)))
            end
        end
        -- A bubble's arrow points at the element it was opened at from the edge of its plate: a
        -- plate pushed back onto the screen over the element hides the arrow and what it speaks
        -- of. A wide row may lie under the plate's far end.
        if o.anchor ~= nil and o.arrow ~= nil and plate ~= nil and visible("/" .. o.arrow) then
            local at = drawn("/" .. o.arrow)
            local x, y = (at.left + at.right) / 2, (at.bottom + at.top) / 2
            if x > plate.left + kSlack and x < plate.right - kSlack and y > plate.bottom + kSlack and
               y < plate.top - kSlack then
                add(o.plate, o.anchor, string.format("the bubble %s hides its arrow and %s, which it was opened at",
                                                     short(o.plate), short(o.anchor)))
            end
        end
    end
    return found
end

-- The main action's amber (look.md), within what blending and rounding leave of it.
local kAmber = { r = 1.0, g = 0.690, b = 0.180 }
local kAmberSlack = 0.06

function check.amber(c)
    return c.a >= 0.5 and math.abs(c.r - kAmber.r) <= kAmberSlack and math.abs(c.g - kAmber.g) <= kAmberSlack and
           math.abs(c.b - kAmber.b) <= kAmberSlack
end

-- Every control on show in the main action's amber that does not take a tap now: amber promises
-- an action the player can take, so one that cannot be taken shows its neutral form instead.
function check.idle_main_actions()
    local found = {}
    for _, c in ipairs(shown_controls()) do
        if not c.interactable and check.amber(c) then
            found[#found + 1] = string.format("the control %s is in the main action's amber but takes no tap",
                                              short(c.path))
        end
    end
    return found
end

-- Every figure on show that gives a unit and no name ("60 ms"): the player cannot tell what it
-- measures.
function check.bare_figures()
    local found = {}
    for _, t in ipairs(texts()) do
        if t.text:match("^%s*[%d.,]+%s*ms%s*$") then
            found[#found + 1] = string.format("the figure \"%s\" (%s) says not what it measures", t.text, short(t.path))
        end
    end
    return found
end

-- Fails naming every overlap on screen now that is not an open one, every main action shown
-- where it cannot be taken and every figure without its name; `what` names the page. The failure
-- points at the line `level` calls up (1, the default, is the caller's).
function check.page(what, level)
    local failed = check.idle_main_actions()
    for _, line in ipairs(check.bare_figures()) do
        failed[#failed + 1] = line
    end
    for _, fault in ipairs(check.faults()) do
        local open = matches(check.open_cases, fault.a, fault.b)
        if open ~= nil then
            print(string.format("OPEN OVERLAP %s: %s (%s)", what, fault.line, open[3]))
        elseif os.getenv("CW_PAGE_CHECK") == "report" then
            print(string.format("OVERLAP %s: %s", what, fault.line))
        else
            failed[#failed + 1] = fault.line
        end
    end
    if #failed > 0 then
        error(string.format("%s: %d faults: %s", what, #failed, table.concat(failed, "; ")), (level or 1) + 1)
    end
end

return check
