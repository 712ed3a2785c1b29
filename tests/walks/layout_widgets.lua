-- The layout widgets on one screen: a recycling grid of a thousand items flung to its end and
-- back on a small pool, a card strip that snaps to the card nearest its centre, a button that
-- presses and releases, and a backdrop that covers the canvas at 16:9 and at 4:3.

local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
-- Every picture this walk takes is checked for overlaps (lib/page_check.lua).
dofile(here .. "lib/screen.lua")

window_size(1280, 720)
local canvas = ui.canvas("LayoutCanvas")
-- Scaled as the game's pages are: 1080 units high from 21:9 down to 4:3, the screen laid out
-- for 1920 across and shrunk to a squarer one.
local scaler = component("LayoutCanvas", "engine::CanvasScaler")
scaler.referenceResolution = { x = 1440, y = 1080 }
scaler.screenMatchMode = 1
local screen = ui.template(canvas, [[
<Object name="Screen">
  <RectTransform _anchorMin="0,0" _anchorMax="1,1" _sizeDelta="0,0"/>
  <PageFit/>
  <Object name="Backdrop">
    <RectTransform _sizeDelta="1920,1080"/>
    <UIImage _color="#0A1220" _raycastTarget="false"/>
    <ViewBackgroundSizeAdapter rect="Backdrop" originalSize="1920,1080"/>
  </Object>
  <Object name="Title">
    <RectTransform _sizeDelta="1760,80"/>
    <Text _text="Hangar stores" _fontSize="42" _color="#EEF4FF" _alignment="MiddleLeft" _raycastTarget="false"/>
  </Object>
  <Object name="Shelf">
    <RectTransform _sizeDelta="880,840"/>
    <UIImage _color="#13213A"/>
    <ScrollRect content="Shelf/Viewport/Content" viewport="Shelf/Viewport" horizontal="false" decelerationRate="0.3"/>
    <Object name="Viewport">
      <RectTransform _anchorMin="0,0" _anchorMax="1,1" _sizeDelta="0,0"/>
      <RectMask2D/>
      <Object name="Content">
        <RectTransform/>
        <GridLayoutContainer Template="Shelf/Viewport/Content/Cell" m_Spacing="16,16" m_constraintCount="4"
                             m_VerticalFit="PreferredSize" _padding="16,16,16,16"/>
        <Object name="Cell" active="false">
          <RectTransform _sizeDelta="200,180"/>
          <AdvancedImage _color="#1D3152"/>
          <Object name="Label">
            <RectTransform _anchorMin="0,0" _anchorMax="1,1" _sizeDelta="0,0"/>
            <Text _text="" _fontSize="34" _color="#EEF4FF" _alignment="MiddleCenter" _raycastTarget="false"/>
          </Object>
        </Object>
      </Object>
    </Object>
  </Object>
  <Object name="Carousel">
    <RectTransform _sizeDelta="840,300"/>
    <UIImage _color="#13213A"/>
    <RectMask2D/>
    <ElasticScrollRect content="Carousel/Content" vertical="false" m_elasticTime="0.25"/>
    <Object name="Content">
      <RectTransform _anchorMin="0,0.5" _anchorMax="0,0.5" _pivot="0,0.5" _sizeDelta="2136,260"/>
      <HorizontalLayoutGroup _spacing="24" _padding="300,300,0,0" _childAlignment="MiddleLeft"
                             _childControlWidth="false" _childControlHeight="false"
                             _childForceExpandWidth="false" _childForceExpandHeight="false"/>
      <Object name="Card_1"><RectTransform _sizeDelta="240,260"/><UIImage _color="#1D3152"/>
        <Object name="Label"><RectTransform _anchorMin="0,0" _anchorMax="1,1" _sizeDelta="0,0"/>
          <Text _text="Wing 1" _fontSize="34" _color="#EEF4FF" _alignment="MiddleCenter" _raycastTarget="false"/></Object></Object>
      <Object name="Card_2"><RectTransform _sizeDelta="240,260"/><UIImage _color="#1D3152"/>
        <Object name="Label"><RectTransform _anchorMin="0,0" _anchorMax="1,1" _sizeDelta="0,0"/>
          <Text _text="Wing 2" _fontSize="34" _color="#EEF4FF" _alignment="MiddleCenter" _raycastTarget="false"/></Object></Object>
      <Object name="Card_3"><RectTransform _sizeDelta="240,260"/><UIImage _color="#1D3152"/>
        <Object name="Label"><RectTransform _anchorMin="0,0" _anchorMax="1,1" _sizeDelta="0,0"/>
          <Text _text="Wing 3" _fontSize="34" _color="#EEF4FF" _alignment="MiddleCenter" _raycastTarget="false"/></Object></Object>
      <Object name="Card_4"><RectTransform _sizeDelta="240,260"/><UIImage _color="#1D3152"/>
        <Object name="Label"><RectTransform _anchorMin="0,0" _anchorMax="1,1" _sizeDelta="0,0"/>
          <Text _text="Wing 4" _fontSize="34" _color="#EEF4FF" _alignment="MiddleCenter" _raycastTarget="false"/></Object></Object>
      <Object name="Card_5"><RectTransform _sizeDelta="240,260"/><UIImage _color="#1D3152"/>
        <Object name="Label"><RectTransform _anchorMin="0,0" _anchorMax="1,1" _sizeDelta="0,0"/>
          <Text _text="Wing 5" _fontSize="34" _color="#EEF4FF" _alignment="MiddleCenter" _raycastTarget="false"/></Object></Object>
      <Object name="Card_6"><RectTransform _sizeDelta="240,260"/><UIImage _color="#1D3152"/>
        <Object name="Label"><RectTransform _anchorMin="0,0" _anchorMax="1,1" _sizeDelta="0,0"/>
          <Text _text="Wing 6" _fontSize="34" _color="#EEF4FF" _alignment="MiddleCenter" _raycastTarget="false"/></Object></Object>
    </Object>
  </Object>
  <Object name="Launch">
    <RectTransform _sizeDelta="480,120"/>
    <UIImage _color="#FFB02E"/>
    <CustomButton/>
    <Object name="Label">
      <RectTransform _anchorMin="0,0" _anchorMax="1,1" _sizeDelta="0,0"/>
      <Text _text="Launch" _fontSize="42" _color="#0A1220" _alignment="MiddleCenter" _raycastTarget="false"/>
    </Object>
  </Object>
</Object>]])

-- Templates leave placing to their user.
local Rect = host.type("engine::RectTransform")
for path, at in pairs({ ["Screen/Title"] = { 0, 470 }, ["Screen/Shelf"] = { -440, -40 },
                        ["Screen/Carousel"] = { 480, 220 }, ["Screen/Launch"] = { 480, -260 } }) do
    Rect.Of(find(path)):SetAnchoredPosition({ x = at[1], y = at[2] })
end
wait(0.1)
local grid = ui.list("Shelf/Viewport/Content", 1000)
local content = find("Shelf/Viewport/Content")
local function pool() return content:GetTransform():ChildCount() - 1 end
local alive = pool()
assert(alive == grid.InitLine * 4, "the pool is the ring of lines: " .. alive)
assert(alive <= 40, "only a screenful of items is alive: " .. alive)
assert(text_of("Shelf/Viewport/Content/Cell_0") == "Item 0")

-- Every item in view has an item object of its own, labelled with its own index.
local function check_view()
    local first = grid.startItemIdx * 4
    local last = math.min(grid.endItemIdx + 3, 999)
    assert(last > first, "items are in view")
    for i = first, last do
        local path = "Shelf/Viewport/Content/Cell_" .. i
        assert(exists(path), "item " .. i .. " is shown")
        assert(text_of(path) == "Item " .. i, "item " .. i .. " shows its own data")
    end
    assert(pool() == alive, "the pool keeps its size")
end
check_view()
shot("grid_top_16x9")

-- Fling upwards until the last item shows.
local shelf = { x = 640 - 440 * 720 / 1080, y = 360 - 40 * 720 / 1080 }
local function at_end() return exists("Shelf/Viewport/Content/Cell_999") and grid.endItemIdx >= 996 end
for _ = 1, 80 do
    if at_end() then break end
    swipe({ x = shelf.x, y = shelf.y - 220 }, { x = shelf.x, y = shelf.y + 220 }, 0.1)
    wait(0.4)
end
wait_until(at_end, 5, "the grid's last line")
wait(1)
check_view()
shot("grid_end_16x9")

-- And back to the start.
local function at_start() return exists("Shelf/Viewport/Content/Cell_0") and grid.startItemIdx == 0 end
for _ = 1, 80 do
    if at_start() then break end
    swipe({ x = shelf.x, y = shelf.y + 220 }, { x = shelf.x, y = shelf.y - 220 }, 0.1)
    wait(0.4)
end
wait_until(at_start, 5, "the grid's first line")
wait(1)
check_view()

-- The card strip snaps to the card nearest its centre, wherever the drag left it.
local function centre_x(path) return find(path):GetTransform():GetPosition().x end
drag("Carousel/Content/Card_2", { x = 640 + 480 * 720 / 1080 - 110, y = 360 + 220 * 720 / 1080 }, 0.5)
wait(0.6)
local view = centre_x("Carousel")
local nearest = 1e9
for i = 1, 6 do
    nearest = math.min(nearest, math.abs(centre_x("Carousel/Content/Card_" .. i) - view))
end
assert(nearest < 1, "a card stands at the strip's centre (" .. nearest .. " off)")
shot("snapped_16x9")

-- The button presses and releases, and is back at its rest scale.
tap("Launch")
wait(0.5)
local button = find("Launch")
local scale = button:GetTransform():GetLocalScale()
assert(math.abs(scale.x - 1) < 1e-4, "the button is back at its rest scale")

-- At 4:3 the canvas keeps its height and narrows; the backdrop covers it once shown again.
window_size(1024, 768)
local Scaler = host.type("Zarn::CanvasScalerController")
assert(Scaler.ActiveWidth() == 1440 and Scaler.ActiveHeight() == 1080, "a 4:3 canvas is 1440 by 1080")
assert(math.abs(host.type("engine::RectTransform").Of(find("LayoutCanvas")):GetRect().width - 1440) < 1,
       "and the canvas is that wide")
find("Screen/Backdrop"):SetActive(false)
find("Screen/Backdrop"):SetActive(true)
wait(0.1)
check_view()
shot("grid_4x3")
