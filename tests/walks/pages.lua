-- The shared pages as the hangar uses them: a full-screen base page, pop pages over it, a tab
-- page inside a pop-up, the question dialog as a tip page, a second base page and the way back
-- along the navigation path, the waiting cover swallowing taps, floating tips, bubbles beside
-- tapped elements (one at the screen's edge) and a hint under a button, the back key's question,
-- a chat line typed, edited, given an emoji, sent with its forbidden word masked and its link
-- tapped, the same pages in a second language (Chinese, or English when the walk runs in
-- Chinese), at 16:9 and at 4:3, and red dots that count, clear and stay cleared after a restart.

local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
local screen = dofile(here .. "lib/screen.lua")
local objects = dofile(here .. "lib/objects.lua")
local AB = host.type("Zarn::ABManager")
local Loader = host.type("Zarn::Loader")
local PM = host.type("ZarnGUI::PageMgr")
local Caches = host.type("ZarnGUI::PageCaches")
local Dialog = host.type("ZarnGUI::DialogPage")
local Language = host.type("Zarn::LanguageManager")

local comp = objects.component

local RT = host.type("engine::RectTransform")
local languages, loaded, ui_parent
-- The client as start-up leaves it: the built-in manifest synced into the data folder, every
-- bundle loaded, the loaders installed, the page canvas and the language manager, in the hangar
-- where the navigation path is recorded, in the language the device names as on a first start.
-- Run again after a restart.
local function boot()
    -- The built-in manifest, as the launch scene syncs it into the data folder.
    local Paths = host.type("engine::Paths")
    os.execute("mkdir -p '" .. Paths.PersistentDataFolder() .. "/Linux'")
    local source = io.open(Paths.StreamingAssetsFolder() .. "/Linux/Linux.json", "rb")
    local copy = io.open(Paths.PersistentDataFolder() .. "/Linux/Linux.json", "wb")
    copy:write(source:read("a"))
    source:close()
    copy:close()
    AB.Initialize()
    -- Every bundle of the build, as start-up loads them; the back key waits for that.
    loaded = false
    AB.Inst():LoadAllAssetbundles(function() loaded = true end)
    wait_until(function() return loaded end, 20, "every bundle")
    Loader.InstallGlobalLoaders()
    ui_parent = Loader.InstantiateUITemplate("UIParent", nil)
    -- The scene's language manager, as the login scene holds one.
    languages = comp(ui.template(RT.Of(ui_parent), [[<Object name="Languages"><LanguageManager/></Object>]]),
                     "Zarn::LanguageManager")
    languages:LoadLanguage()
    wait(0.1)
    -- The walk stands in the hangar, where the navigation path is recorded.
    PM.SetPathRecording(true)
end
boot()
-- The walk reads English or Chinese, as its environment names; its second language is the other.
local chinese = Language.IsChineseSimplified()
local own_item, other_item = chinese and 5 or 0, chinese and 0 or 5
local other_language = chinese and "English" or "ChineseSimplified"

local function param(entries)
    local p = host.new("ZarnGUI::PageParam")
    for key, value in pairs(entries) do
        p:Set(key, value)
    end
    return p
end
-- A text with its written line breaks made real, as a caller's formatted lookup gives it.
local function lines(key)
    return (Language.GetValue(key):gsub("\\n", "\n"))
end
local function settled()
    wait(0.5)
end

-- The first base page, full screen: a feature still locked to the walk's new pilot, whose lock
-- text names the level the tables open it at.
local Funcs = host.type("Zarn::GameFuncMgr")
local team_level = Funcs.TeamLimit()
assert(team_level > 1, "squadrons open above the first pilot level")
local function opens_at(level)
    return (Language.GetValue("UnlockAtPlayerLevel"):gsub("{0}", tostring(level)))
end
PM.ShowBasePage("LockPage", param({ Func = "Team" }))
settled()
assert(text_of("LockPage/Card/Title") == Language.GetValue("TeamChat"), "the lock page names its feature")
assert(text_of("LockPage/Card/LockHint") == opens_at(team_level), "the lock page names the level: " .. text_of("LockPage/Card/LockHint"))
shot("base_page")

-- A pop page over it: the rules, one line each.
PM.ShowPopPage("PopPage_Info", param({ tipsKey = "BattleRulesKey" }))
wait(0.05)
shot("pop_page_coming_in")
settled()
do
    local rules = {}
    for line in lines("BattleRulesKey"):gmatch("[^\n]+") do
        rules[#rules + 1] = line
    end
    assert(rules[5] and text_of("RuleLineItem_4"):find(rules[5], 1, true), "the fifth rule line shows its own text")
end
shot("pop_page")
-- A rule that wraps onto a second line reads whole: each plate grows with its text, and the
-- lines stay in the frame.
PM.Hide("PopPage_Info", false, true)
PM.ShowPopPage("PopPage_Info", param({ tipsKey = "WeaponDes" }))
settled()
do
    local frame = screen.rect("PopPage_Info/Frame/Panel")
    local i = 0
    while visible("RuleLineItem_" .. i) do
        local text = component("RuleLineItem_" .. i .. "/Text", "engine::Text")
        local box, plate = screen.rect("RuleLineItem_" .. i .. "/Text"), screen.rect("RuleLineItem_" .. i)
        assert(text:PreferredHeight() <= box.height + 1,
               string.format("rule line %d is %.0f units high in a box of %.0f: %s", i, text:PreferredHeight(),
                             box.height, text:GetText()))
        assert(plate.bottom >= frame.bottom, "rule line " .. i .. " stays in the frame")
        if i > 0 then
            local above = screen.rect("RuleLineItem_" .. (i - 1))
            assert(above.bottom >= plate.top, string.format("rule line %d (top %.0f) runs under the line above (bottom %.0f)",
                                                            i, plate.top, above.bottom))
        end
        i = i + 1
    end
    assert(i == 3, "the weapons help has its three rules, not " .. i)
end
shot("wrapped_rules")
PM.Hide("PopPage_Info", false, true)
PM.ShowPopPage("PopPage_Info", param({ tipsKey = "BattleRulesKey" }))
settled()

-- The question dialog is a tip page in front of everything; its right button answers it.
local answer = nil
Dialog.Show("Quit", "ExitInfo", "", "Cancel", function() answer = "left" end, "Quit", function() answer = "right" end,
            true, true, nil)
settled()
shot("dialog_two_buttons")
tap("Two/Right")
wait_until(function() return answer == "right" end, 2, "the right button's handler")
assert(not visible("ConfirmPage"), "the dialog has gone")
-- One button this time; the left and right handlers of the last question are gone.
answer = nil
Dialog.Show("ClickTeamTitle", "NotInTeamMsg", "", "Ok", function() answer = "centre" end, true, true, nil)
settled()
shot("dialog_one_button")
tap("One/Center")
wait_until(function() return answer == "centre" end, 2, "the centre button's handler")

-- A second base page: the pop page goes, but stays recorded on the path.
PM.ShowBasePage("PopPage_LongInfo", param({ title = Language.GetValue("FlightSchoolTitle"),
                                           content = lines("FlightSchoolText") }))
settled()
assert(not visible("PopPage_Info") and not visible("LockPage"), "the first base page and its pop page left")
shot("second_base_page")

-- Back along the path: the first base page returns with its pop page in front.
PM.ReturnPage()
settled()
assert(visible("LockPage") and visible("PopPage_Info"), "the first point came back whole")
assert(not visible("PopPage_LongInfo"), "the second base page left")
shot("returned")

-- The waiting cover takes every tap; when it goes, the close button works again.
PM.ShowBlockPage("BlockPage", nil)
wait(0.1)
shot("block_page")
expect_fail(function() tap("PopPage_Info/Frame/Panel/Body/Close") end)
PM.Hide("BlockPage", false, false)
tap("PopPage_Info/Frame/Panel/Body/Close")
settled()
assert(not visible("PopPage_Info"), "the close button closed the pop page")

-- A tip over the stack: the floating line rises over the base page and fades out.
local Tips = host.type("ZarnGUI::TipsMgr")
local Bubbles = host.type("ZarnGUI::BubbleManager")
local function scale()
    return ui_parent:GetTransform():GetLocalScale().x
end
local Color = host.type("engine::Color")
Tips.Inst():Create("TipSaved", Color.Clear())
wait(0.3)
assert(text_of("TipsParent/TipsTemplate/Label") == Language.GetValue("TipSaved"), "the tip shows its text")
local rising = RT.Of(find("TipsParent/TipsTemplate")):GetAnchoredPosition().y
shot("tip_rising")
-- A second tip cuts the first off and starts again from the bottom.
Tips.Inst():Create("TipNotEnoughGold", Color.Red())
wait(0.05)
assert(text_of("TipsParent/TipsTemplate/Label") == Language.GetValue("TipNotEnoughGold"))
assert(RT.Of(find("TipsParent/TipsTemplate")):GetAnchoredPosition().y < rising, "the new tip starts low again")
wait(3)
assert(comp(find("TipsParent/TipsTemplate"), "engine::CanvasGroup"):GetAlpha() < 0.05, "the tip has faded")
-- A collected reward flies up from where it was taken, and says when it is done; a line still
-- fading from an earlier tap goes as it comes, so that it is not read as said of the reward.
local flown = false
local from = find("LockPage/Card/Padlock"):GetTransform():GetPosition()
Tips.Inst():Create("TipNotEnoughGold", Color.Red())
wait(0.3)
Tips.Inst():CreateRewardTip("Icon_Gold", Language.GetValue("RewardGold"):gsub("{0}", "250"), from, 0.2,
                            function() flown = true end)
wait(0.6)
assert(comp(find("TipsParent/TipsTemplate"), "engine::CanvasGroup"):GetAlpha() < 0.05, "the earlier line went")
assert(text_of("TipsParent/RewardAnim/Count") == "+250", "the reward tip shows its amount")
shot("reward_tip")
wait_until(function() return flown end, 3, "the reward tip's end")
wait_until(function() return not exists("TipsParent/RewardAnim") end, 2, "the reward tip gone")

-- Two elements on the base page that explain themselves in a bubble: one in the middle, one at
-- the screen's right edge.
local lock_card = RT.Of(find("LockPage/Card"))
-- A real button, so that a press selects it as it does the game's controls.
local function selectable_button(name, x, y, w, caption, fn)
    local button = ui.template(lock_card, ([[<Object name="%s">
    <RectTransform _sizeDelta="%d,88"/>
    <UIImage _color="#1D3152FF"/>
    <CutCorners cut="14" lineWidth="2" lineColor="#34507CFF"/>
    <engine::Button _targetGraphic="~"/>
    <walks::WalkPressModel/>
    <RootModelView DefaultContext="."/>
    <ViewOnClickBinding Path="Press"/>
    <Object name="Label">
      <RectTransform _anchorMin="0,0" _anchorMax="1,1" _sizeDelta="0,0"/>
      <Text _text="%s" _fontSize="28" _alignment="MiddleCenter" _color="#EEF4FFFF" _raycastTarget="false"/>
    </Object>
  </Object>]]):format(name, w, caption))
    RT.Of(button):SetAnchoredPosition({ x = x, y = y })
    comp(button, "walks::WalkPressModel").onPress = fn
    return button
end
local function bubble_button(name, x, y, title, msg, side)
    return selectable_button(name, x, y, 200, Language.GetValue(title), function()
        Bubbles.Inst():Show("GeneralBubble", side, param({ title = Language.GetValue(title),
                                                           msg = Language.GetValue(msg) }))
    end)
end
bubble_button("HangarInfo", 0, -300, "BubbleHangarTitle", "BubbleHangarMsg", 4)
-- The card is 840 wide in the middle of a 1920 canvas: this one sits against the right edge.
bubble_button("GoldInfo", 840, 300, "BubbleGoldTitle", "BubbleGoldMsg", 1)
tap("HangarInfo")
settled()
assert(visible("GeneralBubble"), "the bubble opened")
assert(text_of("GeneralBubble/Body/Title") == Language.GetValue("BubbleHangarTitle"))
shot("bubble_page")
-- A second tap on the same element closes its bubble.
tap("HangarInfo")
settled()
assert(not visible("GeneralBubble"), "a second tap closed the bubble")
-- At the right edge the body is pushed back onto the screen.
tap("GoldInfo")
settled()
assert(visible("GeneralBubble") and text_of("GeneralBubble/Body/Title") == Language.GetValue("BubbleGoldTitle"))
local right_edge = screen.world("GeneralBubble/Body").right
assert(right_edge <= host.type("engine::Input").Main():ScreenWidth() + 1,
       "the body's right edge is on screen: " .. right_edge)
shot("bubble_at_edge")
-- A tap elsewhere closes it.
tap("LockPage/Card")
settled()
assert(not visible("GeneralBubble"), "a tap elsewhere closed the bubble")

-- A hint hung under an element; its button confirms it and takes it away.
local hinted = false
local hint_button = selectable_button("NewWeapon", -300, -300, 240, Language.GetValue("BubbleNewWeaponTitle"),
                                      function() end)
host.type("ZarnGUI::BubbleUnit").ShowBubble(RT.Of(hint_button), param({ title = Language.GetValue("BubbleNewWeaponTitle"),
                                                                  msg = Language.GetValue("BubbleNewWeapon"),
                                                                  callBack = function() hinted = true end }), 4)
wait_until(function() return visible("NewWeapon/BubbleUnit") end, 2, "the hint under its element")
shot("bubble_unit")
tap("NewWeapon")
wait_until(function() return hinted and not exists("NewWeapon/BubbleUnit") end, 2, "the element's button confirming the hint")
-- The walk's own buttons leave the card, which the tab page below shows again.
for _, name in ipairs({ "HangarInfo", "GoldInfo", "NewWeapon" }) do
    host.type("engine::Object").Destroy(find("LockPage/Card/" .. name), 0)
end
wait(0.05)
assert(not exists("LockPage/Card/NewWeapon"), "the walk's buttons are gone")

-- The back key asks before the game quits; Cancel keeps it running.
back()
settled()
assert(visible("ConfirmPage"), "the back key asks")
back()
settled()
shot("back_key")
tap("Two/Left")
settled()
assert(not visible("ConfirmPage"), "cancelled")

-- A pop-up that holds tab pages: the lock page now serves as its tab.
PM.ShowPopTabPage("PopPage_Tabs", "LockPage", param({ Title = "Lab", Func = "Lab" }))
settled()
assert(text_of("PopPage_Tabs/Frame/Panel/Body/SubPage/LockPage/Card/Title") == Language.GetValue("Lab"), "the tab shows its feature")
shot("tab_page")
tap("PopPage_Tabs/Frame/Panel/Body/Close")
settled()

-- The lock pop page at 4:3.
window_size(1024, 768)
PM.ShowPopPage("PopPage_Lock", param({ title = Language.GetValue("TeamChat"),
                                        msg = opens_at(team_level),
                                        hint = Language.GetValue("IntroTeamFunc") }))
settled()
shot("lock_4x3")
tap("PopPage_Lock/Frame/Panel/Body/Ok")
settled()
assert(not visible("PopPage_Lock"), "its button closed it")
PM.ShowPopPage("PopPage_Info", param({ tipsKey = "BattleRulesKey" }))
settled()
shot("pop_page_4x3")
PM.Hide("PopPage_Info", false, true)
window_size(1280, 720)

-- A chat line on a pop-up panel: typing with caret editing and an emoji, a forbidden word
-- masked when it is sent, and a link tapped in the sent message.
local Filter = host.type("Zarn::FilterWordManager")
Filter.Init()
wait_until(function() return Filter.Inited() end, 10, "the word list")
-- The walk's own chat panel stands over the pages it left open.
dofile(here .. "lib/page_check.lua").allow("ChatCanvas/.+", ".+", "the walk's chat panel over the pages it left open")
local chat_canvas = ui.canvas("ChatCanvas")
ui.panel(chat_canvas, "Dim", { x = 0, y = 0, w = 4000, h = 4000, color = { 0.04, 0.07, 0.125, 1 } })
local chat_panel = ui.template(chat_canvas, [[<Object name="ChatPanel">
  <RectTransform _sizeDelta="1200,560"/>
  <UIImage _color="#13213AFF"/>
  <CutCorners cut="24" lineWidth="2" lineColor="#34507CFF"/>
  <Object name="ChatField">
    <RectTransform _sizeDelta="1000,72" _anchoredPosition="0,180"/>
    <UIImage _color="#1D3152FF"/>
    <EmojiInputField _targetGraphic="~" m_TextComponent="~/Label" m_Placeholder="~/Hint" m_CharacterLimit="60"
                     m_CustomCaretColor="true" m_CaretColor="#3CC8FFFF" m_CaretWidth="3"/>
    <Object name="Label"><RectTransform _sizeDelta="960,60"/>
      <CustomText _fontSize="34" _alignment="MiddleLeft" _horizontalOverflow="Overflow" _color="#EEF4FFFF"
                  _richText="false"/></Object>
    <Object name="Hint"><RectTransform _sizeDelta="960,60"/>
      <CustomText _fontSize="34" _alignment="MiddleLeft" _color="#93A7C7FF"/></Object>
  </Object>
  <Object name="Chat">
    <RectTransform _sizeDelta="1000,200" _anchoredPosition="0,-40"/>
    <LinkImageText _fontSize="34" _color="#EEF4FFFF" _alignment="UpperLeft" m_EmojiSize="40" m_EmojiOffsetY="-4"/>
    <walks::WalkChatModel/>
    <RootModelView DefaultContext="~"/>
    <LinkTextOnClickBinding Path="OpenLink"/>
  </Object>
</Object>]])
local field = comp(find("ChatPanel/ChatField"), "Zarn::EmojiUI::EmojiInputField")
tap("ChatPanel/ChatField")
wait_until(function() return field:IsFocused() end, 1, "the field takes the keyboard")
type("Form up you cheater at the gate")
for _ = 1, 4 do
    key("Left")
end
for _ = 1, 4 do
    key("Backspace")
end
assert(field:GetTextUtf8() == "Form up you cheater at gate", field:GetTextUtf8())
type("west ")
assert(field:GetTextUtf8() == "Form up you cheater at west gate", field:GetTextUtf8())
-- The picture shows the line as typed; the emoji's code, which the field holds as it is, comes after.
shot("chat_typing")
field:InsertEmoji(4)
-- Sent: the forbidden word is masked, the emoji drawn, and the link is a link.
local sent = host.type("Zarn::InputFilter").Filter(field:GetTextUtf8(), 60)
assert(not sent:find("cheater"), "the forbidden word is masked: " .. sent)
local chat_text = comp(find("ChatPanel/Chat"), "Zarn::LinkImageText")
chat_text:SetText("Maverick: " .. sent .. " Meet at <a href=base7:#FFB02E>the forward base</a>")
key("Escape")
wait(0.2)
local box = chat_text:HrefInfos()[1].boxes[1]
local chat_object = find("ChatPanel/Chat")
local pivot = chat_object:GetTransform():GetPosition()
local at = { x = pivot.x + (box.x + box.width / 2) * scale(), y = pivot.y + (box.y + box.height / 2) * scale() }
swipe(at, at, 0.05)
local chat_model = comp(chat_object, "walks::WalkChatModel")
wait_until(function() return chat_model:Opened() == 1 end, 2, "the link reaches the page's command")
assert(chat_model:LastLink() == "base7")
shot("chat_sent")
find("ChatCanvas"):SetActive(false)

-- The language tab, as the settings pop-up shows it: every language under its own name, the one
-- in use marked; another asks first, and Cancel keeps the language.
PM.ShowPopTabPage("PopPage_Tabs", "Setting_Language", param({ Title = "LanguageTab" }))
settled()
assert(text_of("Setting_Language/Languages/LanguageItem_5/Name") == "简体中文", "the sixth language is named in itself")
local function item(i)
    return "Setting_Language/Languages/LanguageItem_" .. i
end
assert(visible(item(own_item) .. "/Selected"), "the language in use is marked")
assert(not visible(item(other_item) .. "/Selected"))
shot("language_tab")
tap(item(other_item))
settled()
assert(visible("ConfirmPage"), "another language asks first")
tap("Two/Left")
settled()
assert(visible(item(own_item) .. "/Selected"), "cancelled: the language in use stays marked")
tap("PopPage_Tabs/Frame/Panel/Body/Close")
settled()

-- The same pages in the other language: the cached pages are made again with the new texts.
languages:SetLanguage(other_language)
comp(find("PageCaches"), "ZarnGUI::PageCaches"):Unload()
PM.ShowBasePage("PopPage_LongInfo", param({ title = Language.GetValue("FlightSchoolTitle"),
                                           content = lines("FlightSchoolText") }))
settled()
shot("base_page_" .. (chinese and "english" or "chinese"))
PM.ShowPopPage("PopPage_Info", param({ tipsKey = "BattleRulesKey" }))
settled()
shot("pop_page_" .. (chinese and "english" or "chinese"))
Dialog.Show("Quit", "ExitInfo", "", "Cancel", nil, "Quit", nil, true, true, nil)
settled()
shot("dialog_" .. (chinese and "english" or "chinese"))
tap("Two/Left")
settled()

-- Marks on a settings card: the parent counts its three children; a look at one clears it,
-- lowers the parent's count, and stays recorded after a restart. The records are the player's.
local function sign_in()
    host.type("Zarn::UserProfile").Inst():SetId(42)
end
sign_in()
local function mark_row(name, id, key, y)
    return ([[
  <Object name="%s">
    <RectTransform _sizeDelta="640,88" _anchoredPosition="0,%d"/>
    <UIImage _color="#1D3152FF"/>
    <CutCorners cut="14" lineWidth="2" lineColor="#34507CFF"/>
    <engine::Button _targetGraphic="~"/>
    <ViewMark id="%d" anchorOffset="-8,-8"/>
    <Object name="Label">
      <RectTransform _anchorMin="0,0" _anchorMax="1,1" _sizeDelta="-48,0"/>
      <Text _fontSize="34" _alignment="MiddleLeft" _color="#EEF4FFFF" _raycastTarget="false"/>
      <ViewLocalizeBinding Format="$%s$"/>
    </Object>
  </Object>]]):format(name, y, id, key)
end
local function settings_card()
    host.type("Zarn::MarkMgr").Init()
    ui.template(ui.canvas("MarkCanvas"), [[<Object name="Marks">
  <RectTransform _sizeDelta="720,480"/>
  <UIImage _color="#13213AFF"/>
  <CutCorners cut="24" lineWidth="2" lineColor="#34507CFF"/>]] ..
        mark_row("Settings", 154, "MarkSettings", 168) .. mark_row("Custom", 158, "MarkCustomService", 56) ..
        mark_row("Guide", 159, "MarkUserGuide", -56) .. mark_row("Privacy", 160, "MarkPrivacy", -168) .. "</Object>")
    wait(0.2)
end
local function dot(row)
    local mark = comp(find("Marks/" .. row), "Zarn::ViewMark")
    if not mark:IsActive() then
        return nil
    end
    return text_of("Marks/" .. row .. "/PromptNum_Bold/Num")
end
-- The walk's own card of marks stands over the rules page it left open.
dofile(here .. "lib/page_check.lua").allow("RuleLineItem_%d+/Text", "Marks/[^/]+.*", "the walk's card over the page it left open")
settings_card()
local before = tonumber(dot("Settings"))
assert(before and before >= 3, "the parent counts its children: " .. tostring(dot("Settings")))
assert(dot("Custom") == "1" and dot("Guide") == "1" and dot("Privacy") == "1", "each child shows its own dot")
shot("marks_counting")
tap("Marks/Guide")
wait_until(function() return dot("Guide") == nil end, 2, "the look clearing the child's dot")
assert(tonumber(dot("Settings")) == before - 1, "the parent's count fell by one: " .. tostring(dot("Settings")))
shot("marks_after_look")
-- After a restart the walk takes no more pictures: the new window is not drawn into here.
restart()
boot()
sign_in()
settings_card()
assert(dot("Guide") == nil, "the look is remembered after a restart")
assert(tonumber(dot("Settings")) == before - 1, "and so is the parent's lower count")
assert(dot("Custom") == "1", "the marks not looked at still show")
