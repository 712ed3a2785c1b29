/*
 * Checks the life cycle of the singleton bases: one that finds a placed component, one that
 * creates its component on demand, and a plain one without a scene. Managers derived from them
 * count their construct and release hooks, and the tests follow these counts through destruction,
 * scene loads and the quitting of the engine. The counts are static and never reset, so the tests
 * that check them use different manager classes.
 */
#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "game/core/base/component_singleton.h"
#include "game/core/base/component_singleton_ac.h"
#include "game/core/base/dont_destroy.h"
#include "game/core/base/singleton.h"
#include "game/core/base/status_manager.h"

#include "engine/scene/scene_fixture.h"

using engine::LogLevel;

namespace Zarn::SingletonTests {

/// Counts its hooks, per manager class, so each test can use a class of its own.
template <typename Tag>
struct Counts {
    static inline int constructs = 0;
    static inline int releases = 0;
};

// Self is the final manager class. It picks the counters and the Inst that Construct asks, while
// Base decides how an instance is found or made.
template <typename Base, typename Self>
class CountingManager : public Base {
public:
    bool sawItselfInConstruct = false;

protected:
    void Construct() override {
        ++Counts<Self>::constructs;
        // Records whether the instance is already registered when the hook runs, so that set-up
        // code may use Inst.
        sawItselfInConstruct = Self::Inst() == this;
    }
    void Release() override { ++Counts<Self>::releases; }
};

class PlacedManager : public CountingManager<ComponentSingleton<PlacedManager>, PlacedManager> {};
class MissingManager : public CountingManager<ComponentSingleton<MissingManager>, MissingManager> {};
class AutoManager : public CountingManager<ComponentSingletonAC<AutoManager>, AutoManager> {};
class QuitManager : public CountingManager<ComponentSingletonAC<QuitManager>, QuitManager> {};

class PlainManager : public Singleton<PlainManager> {
public:
    // Zero until a test writes to it, so reading back another number proves that the instance was
    // kept.
    int value = 0;
};

class SingletonBases : public SceneTest {};

TEST_F(SingletonBases, PlacedManagerIsFoundAndSetUpOnce) {
    // Adding the component is enough to run Construct; Inst has not been called from outside yet.
    PlacedManager& placed = engine::GameObject::Create("Mgr").AddComponent<PlacedManager>();
    EXPECT_TRUE(placed.sawItselfInConstruct) << "Inst answers inside Construct";
    EXPECT_TRUE(PlacedManager::Exist());
    EXPECT_EQ(PlacedManager::Inst(), &placed);
    EXPECT_EQ(Counts<PlacedManager>::constructs, 1);

    // Destruction is deferred: Exist stays true until the frame has run, and the release hook is
    // counted only once.
    PlacedManager::Destroy();
    EXPECT_TRUE(PlacedManager::Exist()) << "destruction waits for the end of the frame";
    Frame();
    EXPECT_FALSE(PlacedManager::Exist());
    EXPECT_EQ(Counts<PlacedManager>::releases, 1);
    EXPECT_TRUE(engine::GameObject::Find("Mgr")) << "only the component goes";
    PlacedManager::Destroy(); // nothing left: does nothing
    Frame();
    EXPECT_EQ(Counts<PlacedManager>::releases, 1);
}

TEST_F(SingletonBases, FindingAccessReportsEveryMissAndCreatesNothing) {
    engine::LogCapture log;
    EXPECT_EQ(MissingManager::Inst(), nullptr);
    // Asked twice on purpose: the error is logged for every miss, not just the first, hence the
    // count of 2 below.
    EXPECT_EQ(MissingManager::Inst(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error, "No instance of Zarn.SingletonTests.MissingManager, if you want auto create "
                                         "please use InstAC (AutoCreate) or inherit ComponentSingletonAC"),
              2);
    EXPECT_FALSE(MissingManager::Exist());

    // The explicit creating access works on the finding base as well, and Inst finds the made
    // instance afterwards.
    MissingManager* made = MissingManager::InstAC();
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(
        log.Has(LogLevel::Debug, "No instance of Zarn.SingletonTests.MissingManager, a temporary one is created."));
    EXPECT_EQ(log.Count(LogLevel::Warning), 0) << "creating on first use is the base's normal work";
    EXPECT_EQ(made->GetName(), "A Temp Instance of Zarn.SingletonTests.MissingManager");
    EXPECT_EQ(Counts<MissingManager>::constructs, 1);
    EXPECT_EQ(MissingManager::Inst(), made);
}

TEST_F(SingletonBases, CreatingAccessMakesOneInstanceAndMakesAnotherAfterASceneLoad) {
    // The next scene is registered empty, so a manager seen after the load cannot have come from
    // it.
    engine::SceneManager::Register("SingletonNext", [](engine::Scene) {});
    engine::LogCapture log;
    AutoManager* first = AutoManager::Inst();
    ASSERT_NE(first, nullptr);
    // The second access returns the same object, so the creation message is logged once.
    EXPECT_EQ(AutoManager::Inst(), first);
    EXPECT_EQ(log.Count(LogLevel::Debug, "a temporary one is created."), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    EXPECT_EQ(Counts<AutoManager>::constructs, 1);

    engine::SceneManager::LoadScene("SingletonNext");
    EXPECT_FALSE(AutoManager::Exist()) << "the bases keep nothing across scene loads";
    EXPECT_EQ(Counts<AutoManager>::releases, 1);
    // Access after the load makes a fresh instance, and the construct count goes to 2. The
    // addresses are not compared, since memory of a destroyed object can be reused.
    AutoManager* second = AutoManager::Inst();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(Counts<AutoManager>::constructs, 2);
}

TEST_F(SingletonBases, AfterQuitEveryAccessWarnsAndAnswersNone) {
    // An instance must be alive before quitting, or there would be nothing to release.
    ASSERT_NE(QuitManager::Inst(), nullptr);
    engine::LogCapture log;
    engine->Quit();
    EXPECT_FALSE(QuitManager::Exist());
    // After the quit even the creating base answers null instead of making an instance, and it
    // warns on each call.
    EXPECT_EQ(QuitManager::Inst(), nullptr);
    EXPECT_EQ(QuitManager::Inst(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning, "Application Quit "), 2);
    EXPECT_EQ(Counts<QuitManager>::releases, 1) << "tear-down still runs as objects go";
}

TEST_F(SingletonBases, QuitOfAnEarlierRunDoesNotCarryOver) {
    // The previous test quit its engine with a live QuitManager; this is a new run.
    EXPECT_NE(QuitManager::Inst(), nullptr);
}

TEST_F(SingletonBases, DontDestroyKeepsItsObjectAcrossSceneLoads) {
    engine::SceneManager::Register("SingletonOther", [](engine::Scene) {});
    // Only "Kept" carries the component, so the plain object beside it shows that the load really
    // drops things.
    engine::GameObject::Create("Kept").AddComponent<DontDestroy>();
    engine::GameObject::Create("Dropped");
    engine::SceneManager::LoadScene("SingletonOther");
    EXPECT_TRUE(engine::GameObject::Find("Kept"));
    EXPECT_FALSE(engine::GameObject::Find("Dropped"));
}

TEST_F(SingletonBases, StatusManagerStartsWithBothFlagsDown) {
    // The base finds the added component by itself, so Inst answers this very object.
    const StatusManager& status = engine::GameObject::Create("Hangar").AddComponent<StatusManager>();
    EXPECT_FALSE(status.CanPlaySwitchWeaponTween);
    EXPECT_FALSE(status.DailyTaskDelayChangeState);
    EXPECT_EQ(StatusManager::Inst(), &status);
}

TEST(Singleton, MadeOnFirstAccessAndKept) {
    // Holds because no other test in this file touches PlainManager, and asking Exist does not
    // create the instance.
    EXPECT_FALSE(PlainManager::Exist());
    PlainManager::Inst().value = 7;
    EXPECT_TRUE(PlainManager::Exist());
    EXPECT_EQ(&PlainManager::Inst(), &PlainManager::Inst());
    EXPECT_EQ(PlainManager::Inst().value, 7);
}

} // namespace Zarn::SingletonTests
