-- Must fail: the main action's amber on a button that takes no tap fails at the picture. An amber
-- button that takes taps and a plain one that does not pass first.
local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/failing/"
local check = dofile(here .. "../lib/page_check.lua")
dofile(here .. "../lib/screen.lua")
local canvas = ui.canvas("C")
local function button(name, x, colour, interactable)
    ui.template(canvas, string.format([[
      <Object name="%s">
        <RectTransform _sizeDelta="280,96" _anchoredPosition="%d,0"/>
        <engine.UIImage _color="%s"/>
        <engine.Button _targetGraphic="~" _interactable="%s"/>
      </Object>]], name, x, colour, interactable))
end
button("Go", -400, "#FFB02EFF", "true")
button("Wait", 0, "#1D3152FF", "false")
shot("both_right")
assert(#check.idle_main_actions() == 0, "an amber button that takes taps and a plain idle one pass")
button("Idle", 400, "#FFB02EFF", "false")
shot("amber_idle")
