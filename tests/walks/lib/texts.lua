-- What a player reads on screen, checked against the language the game is in: a label in another
-- language, a character the font cannot draw, or a text too big for its box. `texts.load(member)`
-- reads a language's own texts; `texts.check(member, where)` looks at every label on screen
-- and returns the findings as lines, without failing.
local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/lib/"

local texts = {}

-- A language's own texts as its writers wrote them, from every "<member>.txt" under content/lang
-- (the packed table fills a language's gaps from English, so it cannot tell a gap from a text
-- that is the same in both). Read as the packer reads them: "Key = text", quotes kept off, a
-- written line break made one.
local lang_folder = here .. "../../../content/lang"
local function read_table(member)
    local dict = {}
    local list = assert(io.popen("find '" .. lang_folder .. "' -name '" .. member .. ".txt'"))
    for path in list:lines() do
        for line in io.lines(path) do
            line = line:match("^%s*(.-)%s*$")
            local key, text = line:match("^(.-)%s+=%s+(.*)$")
            if key ~= nil and not line:find("^#") then
                if #text >= 2 and text:sub(1, 1) == "\"" and text:sub(-1) == "\"" then text = text:sub(2, -2) end
                dict[key] = text:gsub("\\n", "\n")
            end
        end
    end
    list:close()
    return dict
end

local tables = {}
function texts.load(member)
    tables[member] = tables[member] or read_table(member)
    return tables[member]
end

-- The scripts a language writes in, by the code points' blocks.
local function script_of(code)
    if (code >= 0x41 and code <= 0x5A) or (code >= 0x61 and code <= 0x7A) or (code >= 0xC0 and code <= 0x24F and
        code ~= 0xD7 and code ~= 0xF7) then
        return "latin"
    elseif code >= 0x400 and code <= 0x4FF then
        return "cyrillic"
    elseif (code >= 0x1100 and code <= 0x11FF) or (code >= 0x3130 and code <= 0x318F) or
           (code >= 0xAC00 and code <= 0xD7AF) then
        return "hangul"
    elseif code >= 0x3040 and code <= 0x30FF then
        return "kana"
    elseif (code >= 0x3400 and code <= 0x4DBF) or (code >= 0x4E00 and code <= 0x9FFF) or
           (code >= 0xF900 and code <= 0xFAFF) then
        return "han"
    end
    return nil
end

local own_scripts = {
    English = { latin = true }, German = { latin = true }, Spanish = { latin = true }, French = { latin = true },
    Italian = { latin = true }, Portuguese = { latin = true }, Russian = { cyrillic = true },
    ChineseSimplified = { han = true }, ChineseTraditional = { han = true }, Japanese = { han = true, kana = true },
    Korean = { hangul = true, han = true },
}

-- The language's words, lower-cased runs of letters of its table's texts.
local function words_of(text)
    local found = {}
    for word in text:gsub("<[^>]*>", " "):gmatch("[%a\128-\255]+") do found[#found + 1] = word:lower() end
    return found
end

local word_sets = {}
local function words_of_table(member)
    if word_sets[member] == nil then
        local set = {}
        for _, text in pairs(texts.load(member)) do
            for _, word in ipairs(words_of(text)) do set[word] = true end
        end
        word_sets[member] = set
    end
    return word_sets[member]
end

-- The English texts that the language writes otherwise: shown as they stand, they were never
-- looked up in the language's table.
local untranslated = {}
local function english_only(member)
    if untranslated[member] == nil then
        local own, english, set = texts.load(member), texts.load("English"), {}
        for key, text in pairs(english) do
            if own[key] ~= text then set[text] = true end
        end
        untranslated[member] = set
    end
    return untranslated[member]
end

-- Names stand as they are in every language: the languages' own names on the language page, and
-- what `names` holds (pilots' names read from the game).
local language_names = { "English", "Deutsch", "Español", "Français", "Italiano", "简体中文", "繁體中文", "日本語",
                         "Português", "Русский", "한국어" }

-- What is wrong with one label's language in `member`, or nil.
local function foreign(member, label, names)
    local text = label.text:gsub("<[^>]*>", "")
    for _, name in ipairs(names) do
        if text == name then return nil end
    end
    for _, name in ipairs(language_names) do
        if text == name then return nil end
    end
    if member ~= "English" and english_only(member)[label.text] then return "the English text" end
    local own = own_scripts[member]
    for _, code in utf8.codes(text) do
        local script = script_of(code)
        if script ~= nil and not own[script] then
            -- Latin names (planes, codes, the game's title) are kept where the language's own
            -- table keeps them.
            if script ~= "latin" then return "a " .. script .. " character" end
        end
    end
    -- A word that only English uses, in a language that does not write it.
    if member ~= "English" then
        local own_words, english_words = words_of_table(member), words_of_table("English")
        for _, word in ipairs(words_of(text)) do
            local latin = word:find("^[a-z]+$") ~= nil
            if latin and not own_words[word] and (english_words[word] or not own.latin) and #word >= 2 then
                return "the word \"" .. word .. "\""
            end
        end
    end
    return nil
end

-- How far drawn glyphs may reach past their box, and a line's room beyond it, in canvas units.
local kSlack = 2

local function overflow(label)
    -- Scripts without blanks break between any two characters; others must not break a word.
    local spaced = not label.text:find("[\227-\237]")
    if label.wraps and spaced and label.widest_word > label.width + kSlack then
        return string.format("a word %.0f wide breaks in a box %.0f wide", label.widest_word, label.width)
    end
    if label.truncates and label.need_height > label.height + kSlack then
        return string.format("%.0f high in a box %.0f high: lines are cut", label.need_height, label.height)
    end
    if label.spill > kSlack then
        return string.format("drawn %.0f past its box (%.0f × %.0f)", label.spill, label.width, label.height)
    end
    return nil
end

-- Every finding among the labels on screen now: "<where>: <path> \"<text>\": <what>".
-- A key's text in the game's language now, its "{0}", "{1}"... filled by the arguments in turn,
-- each given as the player reads it ("1,280", not 1280): what a label built from that key shows.
function texts.say(key, ...)
    local text = host.type("Zarn::LanguageManager").GetValue(key):gsub("\\n", "\n")
    for i, value in ipairs({ ... }) do
        text = text:gsub("{" .. (i - 1) .. "[^}]*}", (tostring(value):gsub("%%", "%%%%")))
    end
    return text
end

-- Stands for an argument whose value the walk does not know (a generated name) in `texts.reads`.
texts.any = {}

-- Whether a shown text reads as the key's text with the arguments filled in, `texts.any` taking
-- whatever stands in its place.
function texts.reads(shown, key, ...)
    local template = host.type("Zarn::LanguageManager").GetValue(key):gsub("\\n", "\n")
    local args = { ... }
    local pattern = template:gsub("[%^%$%(%)%%%.%[%]%*%+%-%?]", "%%%0"):gsub("{(%d+)[^}]*}", function(index)
        local value = args[tonumber(index) + 1]
        if value == nil or value == texts.any then return ".-" end
        return (tostring(value):gsub("[%^%$%(%)%%%.%[%]%*%+%-%?]", "%%%0"))
    end)
    return shown:find("^" .. pattern .. "$") ~= nil
end

-- Each language under its own name, as the language page and the settings' row name it.
texts.own_names = {
    English = "English", German = "Deutsch", Spanish = "Español", French = "Français", Italian = "Italiano",
    ChineseSimplified = "简体中文", ChineseTraditional = "繁體中文", Japanese = "日本語", Portuguese = "Português",
    Russian = "Русский", Korean = "한국어",
}

-- The language the game shows now: the one whose own texts agree most with what the game's lookup
-- gives for the same keys (a walk starts in the language its environment names).
function texts.current()
    local lookup = host.type("Zarn::LanguageManager").GetValue
    local keys = {}
    for key in pairs(texts.load("English")) do keys[#keys + 1] = key end
    table.sort(keys)
    local best, best_count = nil, -1
    for member in pairs(texts.own_names) do
        local own, count = texts.load(member), 0
        for i = 1, #keys, math.max(1, #keys // 200) do
            if own[keys[i]] ~= nil and own[keys[i]] == lookup(keys[i]) then count = count + 1 end
        end
        if count > best_count then best, best_count = member, count end
    end
    return best
end

function texts.check(member, where, names)
    local found = { foreign = {}, overflow = {}, missing = {} }
    for _, label in ipairs(labels()) do
        local line = where .. ": " .. label.path .. " \"" .. label.text:gsub("\n", "\\n") .. "\": "
        local wrong = foreign(member, label, names or {})
        if wrong ~= nil then found.foreign[#found.foreign + 1] = line .. wrong end
        local spill = overflow(label)
        if spill ~= nil then found.overflow[#found.overflow + 1] = line .. spill end
        if label.missing ~= "" then found.missing[#found.missing + 1] = line .. "no glyph for " .. label.missing end
    end
    return found
end

return texts
