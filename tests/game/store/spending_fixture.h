#pragma once

#include "engine/assets/scene_template.h"
#include "engine/assets/xml_element.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/tween/tweens.h"
#include "game/data/profiles/user_profile.h"
#include "game/ui/pages/page_mgr.h"
#include "tests/game/data/profile_fixture.h"

#include <map>
#include <memory>
#include <string>

namespace testing_support {

/// The player data of `ProfileFixture` with the page roots and a loader over page templates written
/// in the test: what a spending page needs to come up and be tapped.
class SpendingFixture : public ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        engine::Time::SetMaximumDeltaTime(10.0f);
        // Gold 100 a diamond, chips 10 a diamond.
        WriteConfig("miscCfg", R"({"DM_Gold": 100, "DM_T1": 10})");
        engine::GameObject& ui = engine::GameObject::Create("UIParent");
        for (const char* root : {"BaseParent", "PopParent", "SurfaceParent", "BlockParent"})
            engine::GameObject::Create(root, &ui.GetTransform());
        ZarnGUI::PageMgr::SetUIParent(&ui.GetTransform());
        ZarnGUI::PageMgr::PageLoader = [this](const std::string& name) -> std::shared_ptr<engine::SceneTemplate> {
            const auto found = pages.find(name);
            if (found == pages.end())
                return nullptr;
            const engine::XmlElement root = engine::XmlElement::Parse(found->second, name);
            return std::make_shared<engine::SceneTemplate>(engine::SceneTemplate::FromXml(root, name));
        };
    }
    void TearDown() override {
        ZarnGUI::PageMgr::PageLoader = nullptr;
        ZarnGUI::PageMgr::SetUIParent(nullptr);
        engine::Tweens::Clear();
        ProfileFixture::TearDown();
    }

    /// A bare page template whose root carries the page class.
    void AddPage(const std::string& name, const std::string& component) {
        pages[name] = "<Object name=\"P\"><RectTransform/><RootModelView/><" + component + "/></Object>";
    }
    static void Hold(std::int32_t gold, std::int32_t diamond) {
        Zarn::UserProfile::Inst().SetGold(gold);
        Zarn::UserProfile::Inst().SetDiamond(diamond);
    }

    std::map<std::string, std::string> pages;
};

} // namespace testing_support
