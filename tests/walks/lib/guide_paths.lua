-- The object paths by which the hangar guides find the controls they point at, and a few that the
-- pages' own animations look for, counted from the UI root. A template that renames or moves one
-- of these objects leaves a guide pointing at nothing, so the walks tap these controls by these
-- paths, and `check` asserts that the named ones are there and shown.
local paths = {
    -- The main page.
    map = "BaseParent/MainPage/Bottom/Btns/Map",
    refit = "BaseParent/MainPage/Bottom/Btns/Alteration",
    next_plane = "BaseParent/MainPage/Btn_NextPlane",
    previous_plane = "BaseParent/MainPage/Btn_PrePlane",
    missile = "BaseParent/MainPage/Bottom/Weapon/Missile",
    cannon = "BaseParent/MainPage/Bottom/Weapon/Cannon",
    chests = "BaseParent/MainPage/Right/Btns/Chest",
    academy = "BaseParent/MainPage/PilotAcademy/Bg",
    -- Where a chest won in battle starts its flight to the chest button.
    buy_or_fight = "BaseParent/MainPage/Bottom/Btns/BuyOrFight",
    -- The refit page and its pop-ups.
    technology_tab = "BaseParent/PopPage_Alteration/ButtonGroup/BKG1",
    first_technology = "BaseParent/PopPage_Alteration/SubPage/PopPage_TechPage/Scroll View/Viewport/Content/Tree/TechItem_0",
    research = "PopParent/PopPage_TechUpgrade/NotFull/CenterButton",
    research_close = "PopParent/PopPage_TechUpgrade/BackgroundNoTab/Close",
    refit_back = "BaseParent/PopPage_Alteration/FullScreenTop/BackButton",
    blueprint_list = "BaseParent/PopPage_Alteration/SubPage/Alteration_BlueprintPage/SubPage/PopPage_BlueprintPage/Scroll View/Viewport/Content",
    first_blueprint_plane = "BaseParent/PopPage_Alteration/SubPage/Alteration_BlueprintPage/SubPage/PopPage_BlueprintPage/Scroll View/Viewport/Content/OwnedPlane/BlueprintItem_0",
    first_blueprint_prop = "BaseParent/PopPage_Alteration/SubPage/Alteration_BlueprintPage/SubPage/Blueprint_ExchangePage/Unlock/Scroll View/Viewport/Content/BlueprintPropItem_0",
    plane_level_up = "PopParent/PopPage_UpgradePlanePage/CenterButton_Green",
    -- The pilot's level-up page, whose parts come in one after another.
    level_up_container = "PopParent/PopPage_LevelUpPage/Container",
    level_up_items = "PopParent/PopPage_LevelUpPage/Grid/ItemList",
    -- The weapon page.
    cannon_tab = "BaseParent/Main_Weapon/BottomBtns/Button_Cannon",
    weapon_back = "BaseParent/Main_Weapon/Top/BackButton",
    -- The pilot academy: its close button and the button of the first row of its goals.
    academy_close = "PopParent/PopPage_PilotAcademy/TitleInfoBg/CloseBtn",
    academy_first_row = "PopParent/PopPage_PilotAcademy/Scroll View/Viewport/Content/PilotAcademyItem_0/Btn",
    -- The chests.
    first_chest_slot = "PopParent/PopPage_Chest/Grid/BattleChestItem_0",
    open_by_key = "PopParent/PopPage_UnlockChest/Background/BKG/LockingState/Lock/Btn_OpenByKey",
}

local guide = { path = paths }

-- Asserts that each named control is there and shown, found by the guide's own path.
function guide.check(...)
    for _, name in ipairs({ ... }) do
        local path = assert(paths[name], "no guide path is called " .. tostring(name))
        assert(visible(path), "the guide's path " .. path .. " leads to a shown control")
    end
end

return guide
