-- Steps of the team search and the founding and editing pages, for the team walks (teams.lua
-- strings them into the whole story). Each step plays the pages as a player does and checks what
-- the player would see; paths are those of the tabs inside "PopPage_Team".
--   find.open(tab)               the team pop-up at "Team_Search" or "Team_Create"
--   find.pick_avatar(flag, badge) the avatar editor from the founding page, stepped to the pair
--   find.found(name, desc, opts)  founds a team: the name typed, the avatar picked, the join rule
--                                 and medals stepped, the price paid; returns the gold it cost
--   find.refusals(taken)         the names the founding page refuses, each with its readable text
--   find.search(text)            a search typed and sent; returns the rows shown
--   find.open_row(i)             taps a row of the list, which opens that team's information
--   find.edit(desc, flag, badge, shot)  edits the player's own team and saves
local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/lib/"
local pages = dofile(here .. "pages.lua")
local store_walk = dofile(here .. "store_walk.lua")
local find = {}

local PageMgr = host.type("ZarnGUI::PageMgr")
local Profile = host.type("Zarn::UserProfile")
local Text = host.type("Zarn::LanguageManager").GetValue
local kCreate = "Team_Create"
local kSearch = "Team_Search"
local kEditor = "Team_EditAvatar"
local kTip = "TipsParent/TipsTemplate/Label"
local kRows = "Team_Search/List/Viewport/Content/TeamSearchItem_"

local function page(name, class)
    return component(name, "ZarnGUI::" .. (class or name))
end

function find.create_page() return page(kCreate) end
function find.search_page() return page(kSearch) end

-- The tip showing now, or nil.
local function tip()
    if not visible(kTip) then return nil end
    return text_of(kTip)
end

-- Waits for a tip with this text.
function find.wait_tip(text, what)
    wait_until(function() return tip() == text end, 10, what or ("the tip \"" .. text .. "\""))
end

function find.open(tab)
    PageMgr.ShowPopTabPage("PopPage_Team", tab, nil)
    wait_until(pages.up(tab), 10, "the tab " .. tab)
end

-- The way a player without a squadron takes to it: the social page's squadron tab, and its
-- button to found one ("Create") or to find one ("Search").
function find.open_from_hub(button)
    wait_until(pages.up("MainPage"), 20, "the main page")
    pages.tap("MainPage/Right/Btns/Btn_Social")
    wait_until(pages.up("SocialPage"), 10, "the social page")
    pages.tap("SocialPage/Frame/Body/Tabs/Tab1")
    wait_until(pages.up("Social_NoTeam"), 10, "the squadron tab of a pilot in no squadron")
    pages.tap("Social_NoTeam/Card/" .. button)
    local tab = button == "Create" and kCreate or kSearch
    wait_until(pages.up(tab), 10, "the tab " .. tab)
end

-- Types into a field of a tab: a tap focuses it, what was there is cleared by the field's own
-- select-all on focus, and the text is committed as the keyboard would.
local function fill(path, text)
    local field = component(path, "engine::InputField")
    field:SetText("")
    tap(path)
    type(text)
    key("Return")
end
find.fill = fill

local function field_text(path)
    return component(path, "engine::InputField"):GetText()
end
find.field_text = field_text

-- Steps a stepper row until its check holds, at most `limit` taps.
local function step_until(row, up, check, limit, what)
    for _ = 1, limit do
        if check() then return end
        pages.tap(row .. (up and "/Up" or "/Down"))
    end
    assert(check(), what)
end

function find.pick_avatar(flag, badge)
    pages.tap(kCreate .. "/AvatarSide/ChangeAvatar")
    wait_until(pages.up(kEditor), 10, "the avatar editor")
    local editor = page(kEditor)
    step_until(kEditor .. "/Flag", true, function() return editor:FlagIndex() == flag end, 9, "the flag " .. flag)
    step_until(kEditor .. "/Badge", false, function() return editor:BadgeIndex() == badge end, 9, "the badge " .. badge)
    assert(editor:BackIcon() == "Team_B_" .. flag and editor:ForeIcon() == "Team_F_" .. badge, "the preview follows")
    if find.editor_shot then store_walk.both_shapes(find.editor_shot, { width = 1920, height = 1080 }) end
    pages.tap(kEditor .. "/Confirm")
    wait_until(pages.up(kCreate), 10, "back on the founding page")
    assert(page(kCreate):TeamAvatar() == tostring(flag) .. tostring(badge), "the avatar came back from the editor")
end

-- opts: type (0 open, 1 on approval, 2 closed), require (medals), flag, badge, shot (the name of
-- the filled page's pictures, at 16:9 and 4:3, back at `opts.size`).
function find.found(name, desc, opts)
    opts = opts or {}
    if not visible(kCreate) then find.open(kCreate) end
    local create = page(kCreate)
    assert(not create:InTeam(), "a player without a team founds one")
    fill(kCreate .. "/NameField", name)
    fill(kCreate .. "/DescField", desc)
    step_until(kCreate .. "/JoinType", true, function() return create:TeamType() == (opts.type or 0) end, 3,
               "the join rule")
    -- The medals stepper runs from 0 to the table's highest requirement and wraps at both ends.
    pages.tap(kCreate .. "/Require/Down")
    assert(create:Condition2() == 3000, "below 0 the requirement wraps to the highest, not " .. create:Condition2())
    pages.tap(kCreate .. "/Require/Up")
    assert(create:Condition2() == 0, "and past the highest back to 0")
    step_until(kCreate .. "/Require", true, function() return create:Condition2() == (opts.require or 0) end, 40,
               "the medal requirement")
    -- The avatar editor's return changes the avatar only: the rule, the medals and the typed texts stay.
    find.pick_avatar(opts.flag or 1, opts.badge or 1)
    assert(create:TeamType() == (opts.type or 0), "the join rule survives the avatar editor")
    assert(create:Condition2() == (opts.require or 0), "the medal requirement survives the avatar editor")
    assert(field_text(kCreate .. "/NameField") == name and field_text(kCreate .. "/DescField") == desc,
           "the typed texts survive the avatar editor")
    -- The pictures show what a player would write (`opts.shot_desc`); the description founded
    -- with is the one given.
    if opts.shot then
        if opts.shot_desc then fill(kCreate .. "/DescField", opts.shot_desc) end
        store_walk.both_shapes(opts.shot, opts.size or { width = 1920, height = 1080 })
        if opts.shot_desc then fill(kCreate .. "/DescField", desc) end
    end
    local gold = Profile.Inst():Gold()
    local cost = create:CostVal()
    assert(create:MoneyEnough(), "the walk gives the founder the gold first")
    pages.tap(kCreate .. "/Found/Create")
    wait_until(function() return Profile.Inst():InTeam() end, 20, "the new team")
    wait_until(pages.up("Team_MyTeamInfo"), 10, "the new team's own page")
    wait_until(function() return Profile.Inst():Gold() == gold - cost end, 10, "the founding price taken")
    return cost
end

-- What the founding page refuses, each with the text the player reads; nothing is charged.
function find.refusals(taken)
    if not visible(kCreate) then find.open(kCreate) end
    local gold = Profile.Inst():Gold()
    fill(kCreate .. "/NameField", "   ")
    pages.tap(kCreate .. "/Found/Create")
    find.wait_tip(Text("TeamNameIsNull"), "the empty name's tip")
    -- A forbidden word is masked as it is typed, and the player is told why.
    fill(kCreate .. "/NameField", "Hack Squad")
    find.wait_tip(Text("TeamTextFiltered"), "the forbidden word's tip")
    assert(not field_text(kCreate .. "/NameField"):lower():find("hack"), "the forbidden word is masked")
    -- A name is one line and cut to its limit as it is typed.
    fill(kCreate .. "/NameField", "Sky Lancers Of The North")
    assert(#field_text(kCreate .. "/NameField") == 12, "a long name is cut to twelve characters")
    if taken then
        expect_error("-50103")
        fill(kCreate .. "/NameField", taken)
        pages.tap(kCreate .. "/Found/Create")
        find.wait_tip(Text("RequestResult_-50103"), "the taken name's refusal")
        assert(not Profile.Inst():InTeam(), "a taken name founds nothing")
    end
    assert(Profile.Inst():Gold() == gold, "nothing was charged for a refused name")
end

-- The rows of the list shown now.
local function shown_rows()
    local shown = 0
    for i = 0, 99 do
        if not exists(kRows .. i) or not visible(kRows .. i) then break end
        shown = shown + 1
    end
    return shown
end

-- The search tab of a player without a team: the recommended squadrons (the server's seeded
-- ones at least); returns how many are listed.
function find.recommended()
    find.open(kSearch)
    local search = page(kSearch)
    wait_until(function() return search:SearchResultLabel() == Text("RecommendResultLabel") end, 20,
               "the recommended squadrons")
    wait_until(function() return not search:IsFilling() end, 10, "the rows filled, one a frame")
    return shown_rows()
end

-- The limits behind Filters: the medal stepper wraps below 0 to its top, and a search closes them.
function find.filters(shot_name)
    local search = page(kSearch)
    pages.tap(kSearch .. "/Filters")
    wait_until(function() return visible(kSearch .. "/Senior") end, 5, "the filters")
    pages.tap(kSearch .. "/Senior/Medal/Down")
    assert(search:MinMedal() > 0, "the medal stepper wraps from 0 to its top")
    pages.tap(kSearch .. "/Senior/Medal/Up")
    assert(search:MinMedal() == 0, "and back to 0 past the top")
    pages.tap(kSearch .. "/Senior/MaxMember/Up")
    assert(search:MaxMember() == search:MinMember(), "the largest count past the limit comes back to the least")
    pages.tap(kSearch .. "/Senior/MaxMember/Down")
    pages.tap(kSearch .. "/Senior/CanJoin/Switch")
    assert(search:JoinLimit(), "only joinable squadrons")
    if shot_name then shot(shot_name) end
    pages.tap(kSearch .. "/Senior/CanJoin/Switch")
    pages.tap(kSearch .. "/Filters")
    wait_until(function() return not visible(kSearch .. "/Senior") end, 5, "the filters closed")
end

-- Closes the team pop-up with its close button, as a player does.
function find.close()
    if not visible("PopPage_Team") then return end
    pages.tap("PopPage_Team/Frame/Panel/Body/Close")
    wait_until(function() return not visible("PopPage_Team") and pages.settled() end, 5, "the team pop-up closed")
end

-- Returns the number of rows shown. The tab comes in afresh, so that the heading it waits for is
-- this search's and not the last one's.
function find.search(text)
    find.close()
    find.open(kSearch)
    fill(kSearch .. "/Search", text)
    pages.tap(kSearch .. "/SearchButton")
    local search = page(kSearch)
    wait_until(function() return search:SearchResultLabel() == Text("FindResultLabel") end, 20, "the search's result")
    wait_until(function() return not search:IsFilling() end, 10, "the rows filled, one a frame")
    return shown_rows()
end

function find.row(i) return kRows .. i end

function find.open_row(i)
    pages.tap(find.row(i))
    wait_until(pages.up("Team_OtherTeamInfo"), 20, "the team's information")
end

-- Edits the player's own team: the name stays fixed, the rest is saved and comes back in the
-- team record.
function find.edit(desc, flag, badge, shot_name)
    find.open(kCreate)
    local create = page(kCreate)
    assert(create:InTeam(), "a member edits his own team")
    local name = field_text(kCreate .. "/NameField")
    assert(not component(kCreate .. "/NameField", "engine::InputField"):IsInteractable(), "the name cannot be changed")
    fill(kCreate .. "/DescField", desc)
    if flag then find.pick_avatar(flag, badge) end
    assert(field_text(kCreate .. "/DescField") == desc, "the typed description survives the avatar editor")
    if shot_name then store_walk.both_shapes(shot_name, { width = 1920, height = 1080 }) end
    pages.tap(kCreate .. "/Edit/Confirm")
    wait_until(pages.up("Team_MyTeamInfo"), 20, "the team's own page after saving")
    return name
end

-- The server's record of a team, as any client's "TeamLogic:GetTeamInfo" gets it.
function find.record(team_id)
    return server_call("TeamLogic:GetTeamInfo", team_id)["#result"]
end

return find
