-- The game's text widgets on one panel: a chat field typed into with caret editing and an
-- emoji, a chat message whose link is tapped, a notice with an inline sprite (and one whose
-- sprite is missing), a name cut with an ellipsis, and a column of text blocks and a picture.
local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
local objects = dofile(here .. "lib/objects.lua")

local RT = host.type("engine::RectTransform")
local AB = host.type("Zarn::ABManager")

local comp = objects.component

local function place(object, x, y)
    RT.Of(object):SetAnchoredPosition({ x = x, y = y })
end

-- The screen point of a point given in an object's own rectangle units.
local function screen_of(object, localPoint)
    local pivot = object:GetTransform():GetPosition()
    local scale = find("TextCanvas"):GetTransform():GetLocalScale().x
    return { x = pivot.x + localPoint.x * scale, y = pivot.y + localPoint.y * scale }
end

-- The atlas and the sprites come from the packed bundles, as in the game: first the launch's
-- copy of the shipped content into the data folder, then the bundles.
local Sync = host.type("Zarn::StreamingAssetSyncMgr")
Sync.CheckVersion()
Sync.StartSync()
wait_until(function() return not Sync.IsSyncing() end, 10, "the content sync")
AB.Initialize()
AB.LoadAssetBundle("ui/textures.ab")
AB.LoadAssetBundle("ui/sprites.ab")
wait_until(function() return AB.IsAssetbundleLoaded("ui/textures.ab") and AB.IsAssetbundleLoaded("ui/sprites.ab") end,
           5, "the texture and sprite bundles")

local canvas = ui.canvas("TextCanvas")
local panel = ui.panel(canvas, "Panel", { x = 0, y = 0, w = 1800, h = 1000, color = { 0.08, 0.11, 0.18, 0.95 } })

-- The chat field: a background, the label it shows its text in and a hint while empty.
local field_object = ui.template(panel, [[
  <Object name="ChatField">
    <RectTransform _sizeDelta="760,72"/>
    <UIImage _color="#22324AFF"/>
    <EmojiInputField _targetGraphic="." m_TextComponent="Label" m_Placeholder="Hint" m_CharacterLimit="40"
                     m_CustomCaretColor="true" m_CaretColor="#FFD24AFF" m_CaretWidth="3"/>
    <Object name="Label"><RectTransform _sizeDelta="720,60"/>
      <EmojiFieldText _fontSize="34" _alignment="MiddleLeft" _horizontalOverflow="Overflow" _color="#FFFFFFFF"
                      _richText="false"/></Object>
    <Object name="Hint"><RectTransform _sizeDelta="720,60"/>
      <CustomText _text="Say something to your wing" _fontSize="34" _alignment="MiddleLeft"
                  _color="#FFFFFF66"/></Object>
  </Object>]])
place(field_object, -330, 400)
local field = comp(field_object, "Zarn::EmojiUI::EmojiInputField")

local chat = ui.template(panel, [[
  <Object name="Chat">
    <RectTransform _sizeDelta="760,150"/>
    <LinkImageText _fontSize="34" _color="#E8EEF8FF" _alignment="UpperLeft" m_EmojiSize="40" m_EmojiOffsetY="-4"
                   m_AnchorOffsetYWhenEmoji="230" m_AnchorOffsetYWhenNoEmoji="230"/>
    <WalkChatModel/>
    <RootModelView DefaultContext="."/>
    <LinkTextOnClickBinding Path="OpenLink"/>
  </Object>]])
place(chat, -330, 230)
local chat_text = comp(chat, "Zarn::LinkImageText")
local link_binding = comp(chat, "Zarn::LinkTextOnClickBinding")

ui.button(panel, "EmojiLove", "Love", { x = 200, y = 400, w = 150, h = 72 }, function() field:InsertEmoji(4) end)
ui.button(panel, "EmojiCool", "Cool", { x = 370, y = 400, w = 150, h = 72 }, function() field:InsertEmoji(6) end)
ui.button(panel, "Send", "Send", { x = 560, y = 400, w = 180, h = 72 }, function()
    chat_text:SetText("Maverick: " .. field:GetTextUtf8() .. " Meet at <a href=base7:#FFB000>the forward base</a> /01E")
end)

-- Typing, then editing in the middle: the caret stays where the deletion happened.
tap("ChatField")
wait_until(function() return field:IsFocused() end, 1, "the field takes the keyboard")
type("Form up at the gate")
key("Left")
key("Left")
key("Left")
key("Left")
for _ = 1, 4 do
    key("Backspace")
end
assert(field:GetTextUtf8() == "Form up at gate", field:GetTextUtf8())
assert(field:GetCaretPosition() == 11, "the caret stands where the deleted text began")
type("west ")
assert(field:GetTextUtf8() == "Form up at west gate", field:GetTextUtf8())
assert(field:GetCaretPosition() == 16, "the caret stands after what was typed")
shot("field_editing")

-- An emoji goes where the caret was when the field let go of the keyboard.
key("Left")
tap("EmojiLove")
assert(field:GetTextUtf8() == "Form up at west/04E gate", field:GetTextUtf8())
-- The field shows the emoji itself, drawn where its code stands, and none of the code's glyphs.
local label = component("ChatField/Label", "Zarn::EmojiFieldText")
assert(#label:CodeStarts() == 1 and label:CodeStarts()[1] == 15, "the code found where it was inserted")
wait_until(function() return visible("ChatField/Label/Emoji_0") end, 1, "the emoji's picture in the field")
assert(not exists("ChatField/Label/Emoji_1") or not visible("ChatField/Label/Emoji_1"), "one picture for one code")
local picture = drawn("ChatField/Label/Emoji_0")
local west = drawn("ChatField/Label")
assert(picture.left > west.left and picture.right < west.right, "the picture stands inside the field's line")
shot("field_emoji")
tap("Send")
wait(0.1)
-- Focused again, the field selects its whole text, drawn as a band behind it.
tap("ChatField")
wait_until(function() return field:IsFocused() end, 1, "the field is focused again")
assert(field:GetSelectedString() ~= nil)
shot("field_selected")
key("Escape")
assert(field:GetTextUtf8() == "Form up at west/04E gate", "escape keeps the text it had")
assert(chat_text:GetOutputText():find("<quad size=40 />", 1, true), chat_text:GetOutputText())
assert(#chat_text:EmojiIndexList() == 2, "two emoji in the message")

-- The link wraps onto a second line; a tap on its second half reaches the binding that opens it,
-- and a tap beside the link does not.
wait(0.1)
local boxes = chat_text:HrefInfos()[1].boxes
assert(#boxes == 2, "the link covers two lines, " .. #boxes)
assert(chat_text:HrefInfos()[1].name == "base7")
local beside = screen_of(chat, { x = -370, y = 70 })
swipe(beside, beside, 0.05)
wait(0.6)
assert(link_binding._lastClickTime < 0, "a tap beside the link opens nothing")
local box = boxes[2]
local on_link = screen_of(chat, { x = box.x + box.width / 2, y = box.y + box.height / 2 })
swipe(on_link, on_link, 0.05)
wait_until(function() return link_binding._lastClickTime > 0 end, 1, "the link click reaches its binding")
local chat_model = comp(chat, "walks::WalkChatModel")
wait_until(function() return chat_model:Opened() == 1 end, 1, "the link click reaches the model's command")
assert(chat_model:LastLink() == "base7", "the command is given the link's name: " .. chat_model:LastLink())

-- A notice with the versus badge between two names, and one whose sprite the game lacks.
expect_error("missing sprite NoSuchBadge")
local notice = ui.template(panel, [[
  <Object name="Notice">
    <RectTransform _sizeDelta="760,60"/>
    <ImageText _text="08:00  Red Eagles &lt;sprite name=VS scale=0.88 /&gt; Blue Hawks" _fontSize="36"
               _alignment="MiddleCenter" _color="#FFFFFFFF" m_OffsetY="0"/>
  </Object>]])
place(notice, -330, 0)
local missing = ui.template(panel, [[
  <Object name="NoticeMissing">
    <RectTransform _sizeDelta="760,60"/>
    <ImageText _text="Gold &lt;sprite name=NoSuchBadge /&gt; still shows" _fontSize="36"
               _alignment="MiddleCenter" _color="#FFFFFFFF"/>
  </Object>]])
place(missing, -330, -80)
wait(0.1)
local notice_text = comp(notice, "Zarn::ImageText")
assert(notice_text:GetOutputText() == "08:00  Red Eagles <quad width=1.5 /> Blue Hawks", notice_text:GetOutputText())
assert(visible("Notice/Icon_0"), "the badge is shown")
assert(not visible("NoticeMissing/Icon_0") or not comp(find("NoticeMissing/Icon_0"), "Zarn::CustomUI::CustomImage"):IsEnabled(),
       "a missing sprite shows no picture")

-- A name too long for its box ends in three dots.
local name = ui.template(panel, [[
  <Object name="PilotName">
    <RectTransform _sizeDelta="360,56"/>
    <CustomText UseEllipsis="true" _text="Squadron Leader Evangeline Thunderbolt" _fontSize="36"
                _alignment="MiddleLeft" _color="#FFD24AFF"/>
  </Object>]])
place(name, -530, -200)
wait_until(function() return comp(name, "Zarn::CustomText"):EllipsisActive() end, 2, "the name cut")

-- A column of text blocks and a picture that grows its frame.
local column_frame = ui.template(panel, [[
  <Object name="BriefingFrame">
    <RectTransform _sizeDelta="640,100" _pivot="0.5,1"/>
    <UIImage _color="#2B3F5CFF"/>
    <Object name="Column">
      <RectTransform _sizeDelta="600,100" _pivot="0.5,1" _anchorMin="0.5,1" _anchorMax="0.5,1"/>
      <VerticalTextLayoutGroup m_Spacing="12" modifyParentSize="true" parentRect="." limitChildPreferWidth="600"
                               _childAlignment="UpperCenter"/>
      <Object name="Heading"><RectTransform _sizeDelta="10,10"/>
        <CustomText _text="Briefing" _fontSize="40" _color="#FFD24AFF" _alignment="UpperCenter"/></Object>
      <Object name="Body"><RectTransform _sizeDelta="10,10"/>
        <CustomText _text="Escort the supply convoy through the canyon and keep the bombers off it until the last truck reaches the base." _fontSize="30" _color="#FFFFFFFF"/></Object>
      <Object name="Badge"><RectTransform _sizeDelta="96,64"/><UIImage _color="#FF4D4DFF"/></Object>
      <Object name="Footer"><RectTransform _sizeDelta="10,10"/>
        <CustomText _text="Reward: 300 gold" _fontSize="30" _color="#9FE3A0FF" _alignment="UpperCenter"/></Object>
    </Object>
  </Object>]])
place(column_frame, 520, 300)
wait(0.2)
local frame_height = RT.Of(column_frame):GetRect().height
assert(frame_height > 250, "the frame grew to its column, " .. frame_height)
assert(RT.Of(find("BriefingFrame/Column/Badge")):GetRect().width == 96, "the picture keeps its size")

shot("text_widgets")
