-- A content update as the launch runs it, against a real update service: a published version
-- whose changed bundles come as binary patches changes a text on screen and brings a new main
-- script with its patch; a download that breaks half-way resumes from where it stopped; and a
-- version with a file whose bytes do not match is refused, and the installed content plays on; a
-- later version patches the enciphered script bundle that the first update installed.

local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
local objects = dofile(here .. "lib/objects.lua")
local AB = host.type("Zarn::ABManager")
local Paths = host.type("engine::Paths")
local UpdateMgr = host.type("Zarn::UpdateMgr")
local Level0 = host.type("Zarn::Level0")
local LuaUtils = host.type("Zarn::LuaUtils")
local GameObject = host.type("engine::GameObject")

local server = content_server()
publish_content({})

-- The built-in manifest in the data folder, as the start-up sync leaves it.
local data = Paths.PersistentDataFolder()
os.execute("mkdir -p '" .. data .. "/Linux'")
local function copy(from, to)
    local source = assert(io.open(from, "rb"))
    local target = assert(io.open(to, "wb"))
    target:write(source:read("a"))
    source:close()
    target:close()
end
copy(Paths.StreamingAssetsFolder() .. "/Linux/Linux.json", data .. "/Linux/Linux.json")
local function read(path)
    local file = io.open(path, "rb")
    if not file then return nil end
    local text = file:read("a")
    file:close()
    return text
end

-- The screen: what the content says, and what the main script answers.
local canvas = ui.canvas("UpdateWalk", 10)
ui.panel(canvas, "Sheet", { x = 0, y = 0, w = 760, h = 300, color = { 0.93, 0.94, 0.96, 1 } })
ui.label(canvas, "Heading", "Installed content", { x = 0, y = 110, w = 700, h = 40 })
local textLabel = ui.label(canvas, "ContentText", "", { x = 0, y = 55, w = 700, h = 40 })
local scriptLabel = ui.label(canvas, "ScriptAnswer", "", { x = 0, y = 5, w = 700, h = 40 })
local versionLabel = ui.label(canvas, "Version", "", { x = 0, y = -45, w = 700, h = 40 })
local checkLabel = ui.label(canvas, "LastCheck", "Last check: none yet", { x = 0, y = -100, w = 700, h = 40 })

local comp = objects.component
local languages = comp(ui.template(canvas, [[<Object name="Languages"><LanguageManager/></Object>]]),
                       "Zarn::LanguageManager")

-- The bundles open as the launch opens them, with its settings: a downloaded "encrypted" bundle
-- lies enciphered in the data folder and is deciphered under the sealed bundle key.
local function load_content()
    local loaded = false
    Level0.InitializeAssetBundles()
    AB.Initialize()
    AB.Inst():LoadAllAssetbundles(function() loaded = true end)
    wait_until(function() return loaded end, 20, "every bundle")
    Level0.Load()
    languages:SetLanguage("English")
    textLabel:SetText("Monday: " .. host.type("Zarn::LanguageManager").GetValue("Monday"))
    scriptLabel:SetText("Script answer: " .. tostring(LuaUtils.GetLength("abc")))
    local manifest = read(data .. "/Linux/Linux.json")
    versionLabel:SetText("Installed content version " .. manifest:match('"VersionCode"%s*:%s*(%d+)'))
end

-- Runs the update as the launch does and answers every question with Continue.
local function update(answers)
    local holder = GameObject.Create("Launch")
    local manager = UpdateMgr.AddTo(holder, server.base .. "/Backstage")
    local seen = {}
    manager.OnAssetUpdate = function(total) table.insert(seen, "ask"); manager:Continue() end
    manager.OnDownloadCompleted = function() table.insert(seen, "downloaded") end
    manager.OnDownloadFailed = function() table.insert(seen, "download failed"); manager:Continue() end
    manager.OnPatchFailed = function() table.insert(seen, "patch failed"); manager:Continue() end
    manager.OnProcessAssetCompleted = function() table.insert(seen, "installed") end
    manager:Check()
    wait_until(function() return manager.CheckCompleted end, 60, "the content check")
    host.type("engine::Object").Destroy(holder, 0)
    checkLabel:SetText("Last check: " .. table.concat(seen, ", "))
    return table.concat(seen, ", ")
end

-- After an install the launch drops the bundles and the script state and loads them again.
local function reload()
    Level0.Unload()
    AB.Inst():Unload()
    wait(0.1)
    load_content()
end

-- The SHA-1 that a manifest's text names for a bundle.
local function sha1_of(manifest, bundle)
    local at = assert(manifest:find('"' .. bundle .. '"', 1, true), bundle .. " is in the manifest")
    return manifest:match('"Sha1"%s*:%s*"(%x+)"', at):lower()
end

-- Whether an installed bundle lies in the data folder as a plain bundle file.
local function installed_plain(bundle)
    local bytes = read(data .. "/Linux/" .. bundle)
    assert(bytes, bundle .. " is installed")
    return bytes:sub(1, 8) == "CWBUNDLE"
end

load_content()
assert(textLabel:GetText() == "Monday: Monday", textLabel:GetText())
assert(scriptLabel:GetText() == "Script answer: 3", scriptLabel:GetText())
shot("1_before_update")

-- Version 2: a new text and a main script that patches a helper; the first download breaks
-- half-way through its body, and its next attempt resumes from the file's length.
publish_content({
    { bundle = "languages.ab", entry = "English.json", replace = { '"Monday": "Monday"', '"Monday": "Monday, from the new content"' } },
    { bundle = "encrypted/luascripts.core.ab", entry = "KQ3GameRuntime.lua", replace = {
        "-- The login scene runs",
        "host.patch(host.type('Zarn::LuaUtils'), 'GetLength', function(src) return 42 end)\n-- The login scene runs" } },
})
local breaks = assert(io.open(server.data .. "/update/break.json", "wb"))
breaks:write('{"downloads": 1, "afterBytes": 200}')
breaks:close()
assert(update() == "ask, downloaded, installed")
assert(read(server.data .. "/update/break.json"):find('"downloads":0', 1, true), "the break was used")
assert(installed_plain("languages.ab"), "a plain bundle is installed as it came")
assert(not installed_plain("encrypted/luascripts.core.ab"), "the script bundle is installed enciphered")
reload()
assert(textLabel:GetText() == "Monday: Monday, from the new content", textLabel:GetText())
assert(scriptLabel:GetText() == "Script answer: 42", "the new main script patched the helper")
shot("2_after_update")

-- Version 3: a further text and a new bundle whose stored bytes are damaged. Three attempts fail
-- their check, the player skips, nothing is installed, and version 2 plays on.
publish_content({
    { bundle = "languages.ab", entry = "English.json", replace = { '"Monday": "Monday"', '"Monday": "Monday, damaged version"' } },
    { bundle = "ui/extra.ab", entry = "Note.txt", text = "a bundle of its own" },
})
corrupt_published("ui/extra.ab")
local installedManifest = read(data .. "/Linux/Linux.json")
expect_error("Sha1值不一致|文件下载失败")
assert(update() == "ask, download failed")
assert(read(data .. "/Linux/Linux.json") == installedManifest, "the manifest stays")
reload()
assert(textLabel:GetText() == "Monday: Monday, from the new content", textLabel:GetText())
shot("3_corrupt_refused")

-- Version 4: the script bundle changes again, and its helper now comes from a new script bundle.
-- The changed bundle's patch is made from the enciphered copy that version 2 installed, the new
-- one comes whole and enciphered, and both open through the launch's deciphering.
local scriptsBefore = sha1_of(read(data .. "/Linux/Linux.json"), "encrypted/luascripts.core.ab")
publish_content({
    { bundle = "encrypted/luascripts.core.ab", entry = "KQ3GameRuntime.lua", replace = {
        "-- The login scene runs",
        "host.patch(host.type('Zarn::LuaUtils'), 'GetLength', function(src) return require('extra.Answer') end)\n"
            .. "-- The login scene runs" } },
    { bundle = "encrypted/luascripts.extra.ab", entry = "Answer.lua", text = "return 7" },
})
assert(update() == "ask, downloaded, installed")
local scriptsAfter = sha1_of(read(data .. "/Linux/Linux.json"), "encrypted/luascripts.core.ab")
assert(scriptsAfter ~= scriptsBefore, "a new script bundle is installed")
assert(read(server.data .. "/update/patches/" .. scriptsBefore .. "-" .. scriptsAfter), "it came as a patch")
assert(not installed_plain("encrypted/luascripts.core.ab"), "the patched script bundle is enciphered")
assert(not installed_plain("encrypted/luascripts.extra.ab"), "the new script bundle is enciphered")
reload()
assert(scriptLabel:GetText() == "Script answer: 7", scriptLabel:GetText())
assert(textLabel:GetText() == "Monday: Monday", textLabel:GetText())
shot("4_enciphered_patched")
