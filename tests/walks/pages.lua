-- The shared pages as the hangar uses them: a full-screen base page, pop pages over it, a tab
-- page inside a pop-up, the question dialog as a tip page, a second base page and the way back
-- along the navigation path, the waiting cover swallowing taps, the back key's question, and
-- the same pages in Chinese, at 16:9 and at 4:3.

local AB = host.type("Zarn::ABManager")
local Loader = host.type("Zarn::Loader")
local PM = host.type("ZarnGUI::PageMgr")
local Caches = host.type("ZarnGUI::PageCaches")
local Dialog = host.type("ZarnGUI::DialogPage")
local Language = host.type("Zarn::LanguageManager")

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
local loaded = false
AB.Inst():LoadAllAssetbundles(function() loaded = true end)
wait_until(function() return loaded end, 20, "every bundle")

-- The component of a type on an object, found by its class name.
local function comp(object, typeName)
    for i = 0, object:ComponentCount() - 1 do
        local c = object:ComponentAt(i)
        if tostring(c):find(typeName .. ":", 1, true) == 1 then
            return c
        end
    end
    error("no " .. typeName .. " on " .. object:GetName())
end

Loader.InstallGlobalLoaders()
local ui_parent = Loader.InstantiateUITemplate("UIParent", nil)
-- The scene's language manager, as the login scene holds one.
local languages = comp(ui.template(host.type("engine::RectTransform").Of(ui_parent), [[<Object name="Languages"><LanguageManager/></Object>]]),
                       "Zarn::LanguageManager")
languages:SetLanguage("English")
wait(0.1)
-- The walk stands in the hangar, where the navigation path is recorded.
PM.SetPathRecording(true)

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

-- The first base page, full screen: a locked feature.
PM.ShowBasePage("LockPage", param({ Func = "Store" }))
settled()
assert(text_of("LockPage/Card/Title") == "Store", "the lock page names its feature")
shot("base_page")

-- A pop page over it: the rules, one line each.
PM.ShowPopPage("PopPage_Info", param({ tipsKey = "BattleRulesKey" }))
wait(0.05)
shot("pop_page_coming_in")
settled()
assert(text_of("RuleLineItem_4"):find("armour"), "the fifth rule line shows its own text")
shot("pop_page")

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
Dialog.Show("Explanation", "UnlockAtPlayerLevel", "", "OK", function() answer = "centre" end, true, true, nil)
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
assert(text_of("PopPage_Tabs/Frame/Panel/Body/SubPage/LockPage/Card/Title") == "Laboratory", "the tab shows its feature")
shot("tab_page")
tap("PopPage_Tabs/Frame/Panel/Body/Close")
settled()

-- The lock pop page at 4:3.
window_size(1024, 768)
PM.ShowPopPage("PopPage_Lock", param({ title = Language.GetValue("Store"),
                                        msg = (Language.GetValue("UnlockAtPlayerLevel"):gsub("{0}", "5")),
                                        hint = Language.GetValue("IntroStoreFunc") }))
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

-- The same pages in Chinese: the cached pages are made again with the new texts.
languages:SetLanguage("ChineseSimplified")
comp(find("PageCaches"), "ZarnGUI::PageCaches"):Unload()
PM.ShowBasePage("PopPage_LongInfo", param({ title = Language.GetValue("FlightSchoolTitle"),
                                           content = lines("FlightSchoolText") }))
settled()
shot("base_page_chinese")
PM.ShowPopPage("PopPage_Info", param({ tipsKey = "BattleRulesKey" }))
settled()
shot("pop_page_chinese")
Dialog.Show("Quit", "ExitInfo", "", "Cancel", nil, "Quit", nil, true, true, nil)
settled()
shot("dialog_chinese")
