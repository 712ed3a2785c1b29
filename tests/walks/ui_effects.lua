-- The decorating widgets on one screen: a plane's radar chart growing out of its centre, a burst
-- of sparks drawn inside the interface, a band of light sweeping a launch button, a card drawn
-- as a fading stack, and a list of hangars whose rows hold sideways strips of planes, scrolled
-- both ways by one finger.

window_size(1280, 720)
local canvas = ui.canvas("EffectsCanvas")
ui.template(canvas, [[
<Object name="Screen">
  <RectTransform _anchorMin="0,0" _anchorMax="1,1" _sizeDelta="0,0"/>
  <Object name="Backdrop">
    <RectTransform _anchorMin="0,0" _anchorMax="1,1" _sizeDelta="0,0"/>
    <UIImage _color="#0A1220" _raycastTarget="false"/>
  </Object>
  <Object name="ChartPanel">
    <RectTransform _sizeDelta="620,620"/>
    <UIImage _color="#13213A" _raycastTarget="false"/>
    <Object name="Title">
      <RectTransform _anchorMin="0,1" _anchorMax="1,1" _pivot="0.5,1" _sizeDelta="0,70"/>
      <Text _text="Falcon MK II" _fontSize="40" _color="#EEF4FF" _alignment="MiddleCenter" _raycastTarget="false"/>
    </Object>
    <Object name="Grid">
      <RectTransform _sizeDelta="440,440"/>
      <DimensionImage dimension="6" startAngle="30" _color="#1D3152" _raycastTarget="false"/>
    </Object>
    <Object name="Inner">
      <RectTransform _sizeDelta="220,220"/>
      <DimensionImage dimension="6" startAngle="30" _color="#24406A" _raycastTarget="false"/>
    </Object>
    <Object name="Chart">
      <RectTransform _sizeDelta="440,440"/>
      <DimensionImage dimension="6" startAngle="30" useAnim="true" animTime="0.6" _color="#3CC8FFC0" _raycastTarget="false"/>
    </Object>
  </Object>
  <Object name="Stack">
    <RectTransform _sizeDelta="260,170"/>
    <UIImage _color="#FFB02E96" _raycastTarget="false"/>
    <StackedPictures hierarchy="3" offset="-22,-22" ahpla="60"/>
    <Object name="Label">
      <RectTransform _anchorMin="0,0" _anchorMax="1,1" _sizeDelta="0,0"/>
      <Text _text="Reward" _fontSize="38" _color="#0A1220" _alignment="MiddleCenter" _raycastTarget="false"/>
    </Object>
  </Object>
  <Object name="Launch">
    <RectTransform _sizeDelta="420,120"/>
    <UIImage _color="#FFB02E"/>
    <RectMask2D/>
    <Object name="Label">
      <RectTransform _anchorMin="0,0" _anchorMax="1,1" _sizeDelta="0,0"/>
      <Text _text="Launch" _fontSize="44" _color="#0A1220" _alignment="MiddleCenter" _raycastTarget="false"/>
    </Object>
    <Object name="Light">
      <RectTransform _anchorMin="0,0" _anchorMax="1,1" _sizeDelta="0,0"/>
      <UIImage _color="#FFFFFF" _raycastTarget="false"/>
      <ScanningLight duration="1.2" PuaseTime="0.6" size="26"/>
    </Object>
  </Object>
  <Object name="Sparks">
    <RectTransform _sizeDelta="10,10"/>
    <ParticleSystem/>
    <ParticleSystemRenderer/>
    <UIParticleUnit _color="#FFC24A" m_UseParticleColor="false" m_BlendRatio="0.6" _raycastTarget="false"/>
  </Object>
  <Object name="Hangars">
    <RectTransform _sizeDelta="760,560"/>
    <UIImage _color="#13213A"/>
    <RectMask2D/>
    <ScrollRect content="Hangars/Rows" vertical="true" horizontal="false" inertia="false"/>
    <Object name="Rows">
      <RectTransform _anchorMin="0,1" _anchorMax="1,1" _pivot="0.5,1" _sizeDelta="0,1320"/>
      <VerticalLayoutGroup _spacing="20" _padding="20,20,20,20" _childControlWidth="true" _childControlHeight="false"
                           _childForceExpandWidth="true" _childForceExpandHeight="false"/>
    </Object>
  </Object>
</Object>]])

-- One row per hangar: a caption and a sideways strip of planes that hands upward drags to the list.
local Rect = host.type("engine::RectTransform")
local rows = find("Hangars/Rows")
for h = 1, 4 do
    ui.template(Rect.Of(rows), string.format([[
<Object name="Hangar_%d">
  <RectTransform _sizeDelta="720,300"/>
  <UIImage _color="#1A2C4A"/>
  <Object name="Caption">
    <RectTransform _anchorMin="0,1" _anchorMax="1,1" _pivot="0.5,1" _sizeDelta="-40,60"/>
    <Text _text="Hangar %d" _fontSize="34" _color="#EEF4FF" _alignment="MiddleLeft" _raycastTarget="false"/>
  </Object>
  <Object name="Strip">
    <RectTransform _anchorMin="0,0" _anchorMax="1,0" _pivot="0.5,0" _sizeDelta="-40,220"/>
    <UIImage _color="#0F1B30"/>
    <RectMask2D/>
    <NestedScrollRect content="~/Cards" vertical="false" horizontal="true" inertia="false" sensitivity="0.5"/>
    <Object name="Cards">
      <RectTransform _anchorMin="0,0" _anchorMax="0,1" _pivot="0,0.5" _sizeDelta="1760,0"/>
      <HorizontalLayoutGroup _spacing="20" _padding="20,20,20,20" _childAlignment="MiddleLeft"
                             _childControlWidth="false" _childControlHeight="false"
                             _childForceExpandWidth="false" _childForceExpandHeight="false"/>
    </Object>
  </Object>
</Object>]], h, h))
    local cards = Rect.Of(find("Hangar_" .. h .. "/Strip/Cards"))
    for p = 1, 8 do
        ui.template(cards, string.format([[
<Object name="Plane_%d_%d">
  <RectTransform _sizeDelta="190,180"/>
  <UIImage _color="#2A4B7C"/>
  <Object name="Label">
    <RectTransform _anchorMin="0,0" _anchorMax="1,1" _sizeDelta="0,0"/>
    <Text _text="Wing %d" _fontSize="32" _color="#EEF4FF" _alignment="MiddleCenter" _raycastTarget="false"/>
  </Object>
</Object>]], h, p, p))
    end
    component("Hangar_" .. h .. "/Strip", "Zarn::NestedScrollRect").associateScrollRect =
        component("Hangars", "engine::ScrollRect")
end

for path, at in pairs({ ["Screen/ChartPanel"] = { -600, 150 }, ["Screen/Stack"] = { -600, -330 },
                        ["Screen/Launch"] = { -160, -330 }, ["Screen/Sparks"] = { -160, -100 },
                        ["Screen/Hangars"] = { 520, 0 } }) do
    Rect.Of(find(path)):SetAnchoredPosition({ x = at[1], y = at[2] })
end

-- The charts draw with a texture; white lets their colours show as they are.
local white = host.type("engine::Texture2D").White()
for _, path in ipairs({ "ChartPanel/Grid", "ChartPanel/Inner", "ChartPanel/Chart" }) do
    component(path, "Zarn::DimensionImage").texture = white
end
component("ChartPanel/Grid", "Zarn::DimensionImage"):SetPercents({ 1, 1, 1, 1, 1, 1 })
component("ChartPanel/Inner", "Zarn::DimensionImage"):SetPercents({ 1, 1, 1, 1, 1, 1 })
local chart = component("ChartPanel/Chart", "Zarn::DimensionImage")
chart:SetPercents({ 0.9, 0.7, 0.85, 0.55, 0.75 })   -- five of six attributes known: the last counts as 0
assert(#chart.percents == 6, "the chart keeps one value per spoke")
wait(0.3)
assert(chart.percents[1] > 0.1 and chart.percents[1] < 0.85, "the chart grows out of its centre: " .. chart.percents[1])
wait_until(function() return not chart:IsAnimating() end, 3, "the chart's growth")
assert(math.abs(chart.percents[1] - 0.9) < 1e-4 and chart.percents[6] == 0,
       "the chart shows its values, missing ones as nothing")

-- A burst of sparks, drawn as quads of the interface in a blend of the unit's gold and their white.
local sparks = component("Sparks", "engine::ParticleSystem")
sparks.main.startSize.constant = 20
sparks.main.startRotation.constant = 45
sparks.main.startSpeed.constant = 170
sparks.main.startLifetime.constant = 1.4
sparks.shape.shape = "Sphere"
sparks.shape.radius = 8
sparks.emission.rateOverTime.constant = 14
local unit = component("Sparks", "Zarn::UIParticleUnit")
unit:Play()
wait_until(function() return sparks:ParticleCount() >= 10 end, 3, "a screenful of sparks")
assert(sparks:ParticleCount() <= 15, "the unit caps its system at 15 particles")

-- The light band sweeps the launch button.
local light = component("Launch/Light", "Zarn::ScanningLight")
wait_until(function() return light.range > -0.2 and light.range < 0.3 end, 3, "the light band mid-way")
local stack = component("Stack", "Zarn::StackedPictures")
assert(stack.hierarchy == 3)
shot("effects")

-- The hangar list: an upward drag on a strip moves the list, a sideways one the strip alone.
local rowsRect = Rect.Of(rows)
local cards1 = Rect.Of(find("Hangar_1/Strip/Cards"))
local listY, cardsX = rowsRect:GetAnchoredPosition().y, cards1:GetAnchoredPosition().x
drag("Hangar_1/Strip", { x = 987, y = 600 }, 0.5)
wait_until(function() return rowsRect:GetAnchoredPosition().y > listY + 100 end, 2, "an upward drag scrolling the list")
assert(cards1:GetAnchoredPosition().x == cardsX, "the strip keeps still while the list scrolls")
local strip = "Hangar_2/Strip"
wait_until(function() return visible(strip) end, 1, "the second hangar")
local cards2 = Rect.Of(find("Hangar_2/Strip/Cards"))
local stripX, nowY = cards2:GetAnchoredPosition().x, rowsRect:GetAnchoredPosition().y
-- The strip's pivot is its bottom middle; its centre is 110 units above, in pixels at 720 / 1080.
local base = find(strip):GetTransform():GetPosition()
drag(strip, { x = base.x - 320, y = base.y + 110 * 720 / 1080 }, 0.5)
wait_until(function() return cards2:GetAnchoredPosition().x < stripX - 100 end, 2, "a sideways drag scrolling the strip")
assert(math.abs(rowsRect:GetAnchoredPosition().y - nowY) < 1, "the list keeps still while the strip scrolls")
shot("nested_scrolled")
