-- Walk steps of the squadron hub: the social page's squadron tab, a blueprint request and a
-- donation to it from the chat row, a share of a squadron gift, and the squadron chest opened
-- once. Each step works on the client that runs it; a walk with a second client runs the other
-- side's steps there (`peer:run`).
local hub = {}
local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/lib/"
local pages = dofile(here .. "pages.lua")
local User = host.type("Zarn::UserProfile")
local Text = host.type("Zarn::LanguageManager").GetValue

hub.Tab = "SocialPage/Frame/Body/SubPage/Social_Team/"
hub.List = hub.Tab .. "Chat/List/Viewport/Content"
hub.Request = "PopPage_DonateRequest/Frame/Panel/Body/"
hub.Tip = "TipsParent/TipsTemplate/Label"

local function team()
    return host.type("Zarn::TeamProfile").Own()
end

local function blocked()
    return visible("UIParent/BlockParent/BlockPage")
end

-- The squadron tab of the social page, from the hangar.
function hub.open()
    tap("MainPage/Right/Btns/Btn_Social")
    wait_until(pages.up("SocialPage"), 10, "the social page")
    pages.tap("SocialPage/Frame/Body/Tabs/Tab1", "the squadron tab")
    wait_until(pages.up(hub.Tab .. "Chat/List"), 10, "the squadron tab")
end

-- The player's own open request in his squadron's record, or nil.
function hub.own_request()
    local me = team():GetTeamMember(User.Inst():id())
    if me == nil or me.DonationRequestProfile.PlaneCode == "" then return nil end
    return me.DonationRequestProfile
end

-- Asks the squadron for blueprints of the first plane the pop-up offers; returns its code.
function hub.ask_blueprints()
    wait_until(function() return not blocked() end, 10, "the tab's requests answered")
    pages.tap(hub.Tab .. "Chat/Ask/Request", "the blueprint request button")
    wait_until(pages.up("PopPage_DonateRequest"), 10, "the blueprint request pop-up")
    local popup = component("PopPage_DonateRequest", "ZarnGUI::PopPage_DonateRequest")
    local plane = popup:SelectedPlane()
    assert(plane ~= "" and popup:CanRequest(), "the first plane that may be asked for is chosen: " .. plane)
    pages.tap(hub.Request .. "Actions/Request", "the request")
    wait_until(function() return not visible("PopPage_DonateRequest") end, 10, "the pop-up closed by the request")
    wait_until(function() local r = hub.own_request(); return r ~= nil and r.PlaneCode == plane end, 10,
               "the request in the squadron's record")
    return plane
end

-- The chat row of an open request of another pilot, by his player id, and its path.
function hub.request_row(requester)
    for n = 0, 7 do
        local path = hub.List .. "/TeamDonationRequestItem_" .. n
        if exists(path) and visible(path) then
            local row = component(path, "ZarnGUI::TeamDonationRequestItem")
            if row ~= nil and row:RequesterId() == requester then return row, path end
        end
    end
    return nil
end

-- The player's blueprints of a plane, as the blueprint request pop-up's tile of it shows them
-- ("held/needed"); the pop-up is opened from the hub and closed again.
function hub.stock_of(plane)
    wait_until(function() return not blocked() end, 10, "the tab's requests answered")
    pages.tap(hub.Tab .. "Chat/Ask/Request", "the blueprint request button")
    wait_until(pages.up("PopPage_DonateRequest"), 10, "the blueprint request pop-up")
    local name = host.type("Zarn::LocalizeUtils").GetPlaneShortName(plane)
    local held
    for _, grid in ipairs({ "Allow", "Ban" }) do
        for n = 0, 40 do
            local tile = hub.Request .. "List/Viewport/Content/" .. grid .. "/DonationBpTile_" .. n
            if exists(tile) and visible(tile) and text_of(tile .. "/Name") == name then
                held = tonumber(text_of(tile .. "/Count"):match("^(%d+)/"))
            end
        end
    end
    pages.tap(hub.Request .. "Close", "the pop-up's close button")
    wait_until(function() return not visible("PopPage_DonateRequest") end, 5, "the pop-up closed")
    assert(held ~= nil, "the pop-up shows the plane " .. plane)
    return held
end

-- Donates one blueprint to the mate's request from its chat row: the request's progress rises,
-- the donor's stock falls and the gold tip shows. Returns the gold the donation earned.
function hub.donate_from_row(requester, plane)
    wait_until(function() return hub.request_row(requester) ~= nil end, 15, "the mate's request in the chat")
    local stock, gold = hub.stock_of(plane), User.Inst():Gold()
    local request = team():GetTeamMember(requester).DonationRequestProfile
    local received = request.ReceiveNum
    wait_until(function() local r = hub.request_row(requester); return r ~= nil and r:CanDonation() end, 5,
               "the row offering the donation")
    local row, path = hub.request_row(requester)
    local limit = tonumber(row:ProgressText():match("/(%d+)$"))
    pages.tap(path .. "/Action/Donate/Button", "the donate button")
    wait_until(function() return exists(hub.Tip) and visible(hub.Tip) and text_of(hub.Tip):sub(1, 1) == "+" end, 10,
               "the gold tip of the donation")
    wait_until(function() return User.Inst():Gold() > gold end, 10, "the donation's gold")
    wait_until(function() return team():GetTeamMember(requester).DonationRequestProfile.ReceiveNum == received + 1 end,
               10, "the request's progress rising")
    -- The row moves with the record at once, while the tip still shows; a request that is full
    -- may leave the chat.
    wait_until(function()
        local shown = hub.request_row(requester)
        if shown == nil then return received + 1 >= limit end
        return shown:ProgressText() == string.format("%d/%d", received + 1, limit)
    end, 2, "the row's progress " .. (received + 1) .. "/" .. limit)
    shot("donation_tip")
    assert(hub.stock_of(plane) == stock - 1, "the donor's stock falls by one")
    return User.Inst():Gold() - gold
end

-- Takes a share of the squadron's newest gift from the hub's panel; returns the diamonds it gave.
function hub.receive_gift()
    wait_until(function() return team():GetCanReceiveTeamGiftCount() > 0 end, 10, "a squadron gift to take")
    pages.tap(hub.Tab .. "Side/GiftPanel", "the gift panel")
    wait_until(pages.up("PopPage_TeamGiftDetail"), 10, "the squadron gifts")
    local diamonds = User.Inst():Diamond()
    pages.tap("PopPage_TeamGiftDetail/Frame/Panel/Body/List/Viewport/Content/TeamGiftRow_0/Action/Receive/Take",
              "the share of the gift")
    wait_until(function() return User.Inst():Diamond() > diamonds end, 10, "the share's diamonds")
    return User.Inst():Diamond() - diamonds
end

-- Opens the squadron chest from the hub's chest panel once it is the player's: the opening page
-- comes up and claims it. A second tap on the panel opens the chest tab instead of the chest.
function hub.open_chest_once()
    local bonus = host.type("Zarn::TeamPvpBonusProfile").Own()
    wait_until(function() return bonus:IsPlayerCanReceive() end, 10, "the chest the player's to open")
    local gold = User.Inst():Gold()
    pages.tap(hub.Tab .. "Side/ChestPanel", "the chest panel")
    wait_until(function() return visible("PopPage_ChestOpen") end, 10, "the chest opening")
    wait_until(function() return User.Inst():Gold() > gold end, 15, "the chest's gold")
    assert(not bonus:IsPlayerCanReceive(), "the chest is claimed")
    -- Through the opening, the reveal and the summary, as a player taps them.
    local Tweens = host.type("engine::Tweens")
    wait_until(function()
        local page = pages.ready("PopPage_ChestOpen") and component("PopPage_ChestOpen", "ZarnGUI::PopPage_ChestOpen")
        return page and page:GotResponse() and #Tweens.Of(page.chestImage:GetTransform()) == 0
    end, 10, "the opening page with the chest landed")
    shot("chest_opened")
    tap("PopPage_ChestOpen/Chest")
    wait_until(function() return visible("PopPage_ChestInclude") or visible("PopPage_ChestBalance") end, 10,
               "the reveal")
    local taps = 0
    while visible("PopPage_ChestInclude") and taps < 20 do
        wait(0.8)
        if visible("PopPage_ChestInclude/Backdrop") then tap("PopPage_ChestInclude/Backdrop") end
        taps = taps + 1
    end
    wait_until(pages.up("PopPage_ChestBalance"), 10, "the summary")
    dofile(here .. "chest_summary.lua").close("chest_summary")
    return User.Inst():Gold() - gold
end

return hub
