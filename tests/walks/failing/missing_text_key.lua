-- Must fail: a text key built at run time that no language file has shows as the key itself,
-- and the lookup's warning fails the walk.
local languages = host.type("Zarn::LanguageManager")
languages.GetValue("planeName_NoSuchPlane")
wait(0.1)
