-- A page bound to its model with no wiring by hand: a thousand-row list in a recycling grid
-- flung to its end and back and a middle row removed, a call sign typed into a field that
-- writes it into the model, a launch button whose click binding calls the model's command,
-- and a fuel bar that follows the model.
local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
local objects = dofile(here .. "lib/objects.lua")

local RT = host.type("engine::RectTransform")

local comp = objects.component

window_size(1280, 720)
local canvas = ui.canvas("BindingCanvas")
local page = ui.template(canvas, [[
<Object name="Hangar">
  <RectTransform _anchorMin="0,0" _anchorMax="1,1" _sizeDelta="0,0"/>
  <UIImage _color="#0A1220"/>
  <WalkHangarModel/>
  <RootModelView DefaultContext="."/>
  <Object name="Shelf">
    <RectTransform _sizeDelta="760,900"/>
    <UIImage _color="#13213A"/>
    <ScrollRect content="Shelf/Viewport/Content" viewport="Shelf/Viewport" horizontal="false" decelerationRate="0.3"/>
    <Object name="Viewport">
      <RectTransform _anchorMin="0,0" _anchorMax="1,1" _sizeDelta="0,0"/>
      <RectMask2D/>
      <Object name="Content">
        <RectTransform/>
        <GridLayoutContainer Template="Shelf/Viewport/Content/Row" m_Spacing="0,12" m_constraintCount="1"
                             m_VerticalFit="PreferredSize" _padding="16,16,16,16"/>
        <ViewLoopExtendBinding Path="Rows"/>
        <Object name="Row" active="false">
          <RectTransform _sizeDelta="728,84"/>
          <UIImage _color="#1D3152"/>
          <Object name="Label">
            <RectTransform _anchorMin="0,0" _anchorMax="1,1" _sizeDelta="-40,0"/>
            <Text _fontSize="38" _color="#EEF4FF" _alignment="MiddleLeft" _raycastTarget="false"/>
            <ViewTextBinding Path="Name"/>
          </Object>
        </Object>
      </Object>
    </Object>
  </Object>
  <Object name="Callsign">
    <RectTransform _sizeDelta="760,96"/>
    <UIImage _color="#22324A"/>
    <InputField _targetGraphic="." textComponent="Callsign/Label" _characterLimit="16"/>
    <ViewInputBinding Path="Callsign"/>
    <Object name="Label">
      <RectTransform _anchorMin="0,0" _anchorMax="1,1" _sizeDelta="-40,0"/>
      <Text _fontSize="40" _color="#FFFFFF" _alignment="MiddleLeft" _richText="false"/>
    </Object>
  </Object>
  <Object name="Greeting">
    <RectTransform _sizeDelta="760,70"/>
    <Text _fontSize="36" _color="#9FB4D6" _alignment="MiddleLeft" _raycastTarget="false"/>
    <ViewTextBinding Path="Callsign" Format="Cleared for take-off, {0}"/>
  </Object>
  <Object name="Tank">
    <RectTransform _sizeDelta="760,48"/>
    <UIImage _color="#22324A"/>
    <Object name="Fuel">
      <RectTransform _anchorMin="0,0" _anchorMax="1,1" _sizeDelta="0,0"/>
      <UIImage _color="#3CC8FF"/>
      <AnchorProgressBar/>
      <ProgressBarBinding Path="Fuel" Max="100"/>
    </Object>
  </Object>
  <Object name="FuelText">
    <RectTransform _sizeDelta="760,60"/>
    <Text _fontSize="34" _color="#9FB4D6" _alignment="MiddleLeft" _raycastTarget="false"/>
    <ViewTextBinding Path="Fuel" Format="Fuel {0}%"/>
  </Object>
  <Object name="Launch">
    <RectTransform _sizeDelta="480,120"/>
    <UIImage _color="#FFB02E"/>
    <Button/>
    <ViewOnClickBinding Path="Launch"/>
    <Object name="Label">
      <RectTransform _anchorMin="0,0" _anchorMax="1,1" _sizeDelta="0,0"/>
      <Text _text="Launch" _fontSize="44" _color="#0A1220" _alignment="MiddleCenter" _raycastTarget="false"/>
    </Object>
  </Object>
  <Object name="Launches">
    <RectTransform _sizeDelta="760,60"/>
    <Text _fontSize="34" _color="#9FB4D6" _alignment="MiddleLeft" _raycastTarget="false"/>
    <ViewTextBinding Path="Launches" Format="Launches: {0}"/>
  </Object>
</Object>]])

for path, at in pairs({ ["Hangar/Shelf"] = { -480, 0 }, ["Hangar/Callsign"] = { 480, 360 },
                        ["Hangar/Greeting"] = { 480, 270 }, ["Hangar/Tank"] = { 480, 120 },
                        ["Hangar/FuelText"] = { 480, 60 }, ["Hangar/Launch"] = { 480, -160 },
                        ["Hangar/Launches"] = { 480, -280 } }) do
    RT.Of(find(path)):SetAnchoredPosition({ x = at[1], y = at[2] })
end

local model = comp(page, "walks::WalkHangarModel")
local content = find("Shelf/Viewport/Content")
local grid = comp(content, "Zarn::GridLayoutContainer")
model:Fill(1000)
wait_until(function() return grid:ItemsCount() == 1000 end, 2, "the grid counting the bound collection")

local function pool() return content:GetTransform():ChildCount() - 1 end
local alive = pool()
assert(alive <= 14, "only a screenful of rows is alive: " .. alive)

-- Every row in view is the pool item of its position and shows the name of the item there.
local function check_view(what)
    local first, last = grid.startItemIdx, math.min(grid.endItemIdx, grid:ItemsCount() - 1)
    assert(last > first, "rows are in view (" .. what .. ")")
    for i = first, last do
        local path = "Shelf/Viewport/Content/Row_" .. i
        assert(exists(path), what .. ": row " .. i .. " is shown")
        assert(text_of(path) == model:RowName(i),
               what .. ": row " .. i .. " shows " .. text_of(path) .. ", not " .. model:RowName(i))
    end
    assert(pool() == alive, "the pool keeps its size (" .. what .. ")")
end
check_view("top")
assert(text_of("Shelf/Viewport/Content/Row_0") == "Plane 0")

-- Fling upwards until the last row shows, and back.
local shelf = { x = 640 - 480 * 720 / 1080, y = 360 }
local function fling_until(done, up, what)
    for _ = 1, 120 do
        if done() then break end
        local d = up and 220 or -220
        swipe({ x = shelf.x, y = shelf.y - d }, { x = shelf.x, y = shelf.y + d }, 0.1)
        wait(0.3)
    end
    wait_until(done, 5, what)
    wait(0.8)
end
fling_until(function() return exists("Shelf/Viewport/Content/Row_999") and grid.endItemIdx >= 998 end, true,
            "the list's last row")
check_view("end")
shot("list_end")
fling_until(function() return exists("Shelf/Viewport/Content/Row_0") and grid.startItemIdx == 0 end, false,
            "the list's first row")
check_view("back at the top")

-- Into the middle, and a row there goes: every row below it now shows the next item.
comp(find("Hangar/Shelf"), "engine::ScrollRect"):SetVerticalNormalizedPosition(0.5)
wait(0.5)
local middle = grid.startItemIdx + 2
local next_name = model:RowName(middle + 1)
model:RemoveRow(middle)
wait_until(function()
    return grid:ItemsCount() == 999 and text_of("Shelf/Viewport/Content/Row_" .. middle) == next_name
end, 2, "the grid following the remove, the removed row's place showing the next item, " .. next_name)
check_view("after a remove")
shot("list_removed")

-- The field writes what is typed into the model, which the greeting shows.
assert(text_of("Callsign/Label") == "Falcon", "the field shows the model's call sign")
tap("Callsign")
for _ = 1, 6 do key("Backspace") end
type("Osprey")
wait_until(function() return model:Callsign() == "Osprey" end, 2, "the model taking the typed call sign")
assert(text_of("Greeting") == "Cleared for take-off, Osprey")

-- The launch button's click binding calls the model's command, which the bar and the texts show.
local fuel = RT.Of(find("Tank/Fuel"))
assert(math.abs(fuel:GetAnchorMax().x - 1) < 1e-6, "a full tank at the start")
tap("Launch")
wait(0.6)
tap("Launch")
wait_until(function() return model:Launches() == 2 end, 2, "two launches")
assert(math.abs(fuel:GetAnchorMax().x - 0.5) < 1e-6, "half a tank after two launches")
assert(text_of("FuelText") == "Fuel 50%")
assert(text_of("Launches") == "Launches: 2")
tap("Launch")
wait(0.1)
assert(model:Launches() == 2, "a second tap within half a second does not launch again")
shot("bound_page")
