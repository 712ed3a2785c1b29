/*
 * Gives page tests a small UI tree and a page loader that builds pages from XML text held in a
 * map, so no content files are needed. A name asked of the page manager is looked up in that map,
 * parsed and turned into a template whose RecordingPage notes the hooks it receives. The manager's
 * root, loader and path recording are static, so they are set before each test and reset after it.
 */
#pragma once

#include "engine/assets/scene_template.h"
#include "engine/assets/xml_element.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_fixture.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"
#include "game/ui/pages/page_caches.h"
#include "game/ui/pages/page_mgr.h"
#include "tests/game/ui/pages/test_pages.h"

#include <map>
#include <memory>
#include <string>

namespace ZarnGUI::testing {

/// A UI root with the page roots and a page loader over templates written in the test. Every
/// page of `kPlain` comes in and goes at once; those of `kTweened` take a quarter second each way.
class PageTest : public SceneTest {
protected:
    // The SubPage child is the place where tabs are hung.
    static constexpr const char* kPlain = R"(<Object name="P"><RectTransform/><RootModelView/><RecordingPage/>
      <Object name="SubPage"><RectTransform/></Object></Object>)";
    static constexpr const char* kTweened = R"(<Object name="P"><RectTransform/><RootModelView/><RecordingPage/>
      <PageScaleTweener Duration="0.25" From="0.5,0.5,1" To="1,1,1"/></Object>)";

    void SetUp() override {
        SceneTest::SetUp();
        // The raised limit lets the large steps that tests pass to Frame count in full.
        engine::Time::SetMaximumDeltaTime(10.0f);
        engine::GameObject& ui = engine::GameObject::Create("UIParent");
        for (const char* root : {"BaseParent", "PopParent", "SurfaceParent", "BlockParent"})
            engine::GameObject::Create(root, &ui.GetTransform());
        PageMgr::SetUIParent(&ui.GetTransform());
        PageMgr::SetPathRecording(true);
        // The map is read at the time of the call, so a test may add or replace a template until
        // the page is first loaded. A name not found gives null, like a page that does not exist.
        PageMgr::PageLoader = [this](const std::string& name) -> std::shared_ptr<engine::SceneTemplate> {
            const auto found = sources.find(name);
            if (found == sources.end())
                return nullptr;
            const engine::XmlElement root = engine::XmlElement::Parse(found->second, name);
            return std::make_shared<engine::SceneTemplate>(engine::SceneTemplate::FromXml(root, name));
        };
        for (const char* name : {"MainPage", "Hangar", "Store", "CloseUpPage", "A", "B", "C", "Tip", "Surface",
                                 "Bubble", "Block", "TabA", "TabB"})
            sources[name] = kPlain;
        sources["Slow"] = kTweened;
        sources["SlowPop"] = kTweened;
    }
    // The loader holds a pointer to this fixture, so it is taken away first, before the scene is
    // torn down.
    void TearDown() override {
        PageMgr::PageLoader = nullptr;
        PageMgr::SetUIParent(nullptr);
        PageMgr::SetPathRecording(false);
        engine::Tweens::Clear();
        SceneTest::TearDown();
    }

    // The page must come from a template with a RecordingPage, as both templates above do.
    static RecordingPage& Page(AbstractPage* page) {
        EXPECT_NE(page, nullptr);
        return *dynamic_cast<RecordingPage*>(page);
    }
    // Finds hidden pages too, so hooks can be read after a page has gone.
    static RecordingPage& Cached(const std::string& name) { return Page(PageMgr::GetExistedPage(name)); }
    static bool On(const std::string& name) { return PageMgr::IsPageActive(name); }
    // Ask for the point again after each move: going to another base page or back can make a
    // different point the current one.
    static PagePathPoint& Current() { return *PageCaches::Inst()->CurrentPathPoint; }
    static std::string ParentOf(const std::string& name) { return Cached(name).GetTransform().GetParent()->GetName(); }

    std::map<std::string, std::string> sources;
};

} // namespace ZarnGUI::testing
