/*
 * Drives the mark manager, the storage behind it and the table of mark links through stub widgets
 * that keep what they were told to show. A look at a mark is recorded in storage, and the mark and
 * those above it are then asked for again, so a parent's number is counted afresh from its
 * children. Profile, preferences and loaded tables outlive single objects, so the cases sign in
 * before they start a manager and run a frame after destroying one. The link table is also tested
 * alone, with rows written in the test and with the shipped content.
 */
#include "engine/base/log.h"
#include "game/data/local/local_user_profile.h"
#include "game/data/profile_fixture.h"
#include "game/ui/pages/marks/i_mark.h"
#include "game/ui/pages/marks/mark_mgr.h"
#include "game/ui/pages/marks/mark_misc_cfg.h"
#include "game/ui/pages/marks/mark_storage.h"

#include <gtest/gtest.h>
#include <map>

namespace Zarn {
namespace {

/// A mark widget as the manager sees it: it keeps what it was told to show.
class TestMark : public IMark {
public:
    explicit TestMark(ConstMark id) : _id(id) {}
    ConstMark Id() const override { return _id; }
    std::string MainKey() const override { return MarkStorage::KeyOf(_id); }
    std::string SubKey() const override { return ""; }
    void ActiveTip(Value value, MarkStatus status) override {
        // The value arrives as a flag or as a number; true becomes 1 and false 0, so both kinds
        // can be compared as counts.
        count = std::holds_alternative<bool>(value) ? std::get<bool>(value) : std::get<std::int32_t>(value);
        shown = count > 0;
        this->status = status;
    }
    // The last count stays as it was, so after a mark is taken down only shown tells its state.
    void DeActiveTip() override { shown = false; }
    bool IsActive() const override { return shown; }

    // Starts at -1 so that a widget never told anything differs from one told zero.
    int count = -1;
    bool shown = false;
    MarkStatus status = MarkStatus::Tiny;

private:
    ConstMark _id;
};

class MarksTest : public testing_support::ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        SignIn(42);
        // A row is an id, a slash and its children. Only 154 has children here, so it is the one
        // parent the counts can rise to; the others have rows with an empty list.
        WriteConfig("markMisc", R"(["154/155,158,159,160", "158/", "159/", "160/", "155/"])");
    }
    void TearDown() override {
        // A test may have destroyed its manager already. The frame that follows lets the
        // destruction finish while the profile still exists.
        if (MarkMgr::Exist())
            engine::Object::Destroy(&MarkMgr::Inst()->GetGameObject());
        Frame();
        ProfileFixture::TearDown();
    }

    /// The hangar start: the manager and a storage that reads the signed-in player's records.
    static MarkMgr& StartHangar() {
        MarkMgr::Init();
        return *MarkMgr::Inst();
    }
    /// A look at a mark: record it, show it again, and refresh the marks above it.
    static void Look(MarkMgr& manager, IMark& mark, std::map<ConstMark, TestMark*> onScreen) {
        // The record must come first: both refreshes below read what it wrote. The map is taken by
        // value, so the lookups of parents may add empty entries without changing the caller's
        // map.
        manager.RecordMark(mark);
        manager.MarkVisible(mark);
        if (const auto parents = CfgDataCollection::GetMarkMiscCfg()->GetAllMarkParent(static_cast<int>(mark.Id()))) {
            for (int parent : *parents) {
                // A parent with no widget on screen yields a null pointer here and is passed over.
                if (TestMark* shown = onScreen[static_cast<ConstMark>(parent)])
                    manager.MarkVisible(*shown);
            }
        }
    }
};

TEST_F(MarksTest, AParentCountsItsChildrenAndFallsWhenOneIsLookedAt) {
    MarkMgr& manager = StartHangar();
    TestMark setting(ConstMark::Setting), custom(ConstMark::Setting_Custom), privacy(ConstMark::Privacy);
    const std::map<ConstMark, TestMark*> onScreen{{ConstMark::Setting, &setting}};
    for (TestMark* mark : {&setting, &custom, &privacy})
        manager.MarkVisible(*mark);
    // The parent shows a sum over its children, while a leaf such as custom shows 1 for itself.
    EXPECT_EQ(setting.count, 3);
    EXPECT_EQ(custom.count, 1);
    EXPECT_EQ(setting.status, MarkStatus::Default);

    // Looking at custom hides its own mark and takes its 1 from the parent: 3 becomes 2.
    Look(manager, custom, onScreen);
    EXPECT_FALSE(custom.shown);
    EXPECT_EQ(setting.count, 2);
    Look(manager, custom, onScreen);
    EXPECT_EQ(setting.count, 2) << "a second look records nothing new";

    // The look survives a restart of the hangar, and a restart of the game.
    engine::Object::Destroy(&manager.GetGameObject());
    Frame();
    // Saving and then reloading makes the next start depend on what was written out, not on values
    // still held in memory.
    engine::Preferences::Save();
    engine::Preferences::Reload();
    SignIn(42);
    MarkMgr& again = StartHangar();
    // New widgets start at -1, so the 2 below can only come from the stored records.
    TestMark setting2(ConstMark::Setting), custom2(ConstMark::Setting_Custom);
    again.MarkVisible(setting2);
    again.MarkVisible(custom2);
    EXPECT_EQ(setting2.count, 2);
    EXPECT_FALSE(custom2.shown);
    EXPECT_FALSE(MarkStorage::HasSaveKey(MarkStorage::TMP_SINGLE_USE)) << "folded into the full record";

    // Another player on the same device sees their own marks.
    engine::Object::Destroy(&again.GetGameObject());
    Frame();
    // The sign-in has to precede the start, since the storage reads the records of whoever is
    // signed in then. Player 7 has looked at nothing and gets the full 3.
    SignIn(7);
    TestMark other(ConstMark::Setting);
    StartHangar().MarkVisible(other);
    EXPECT_EQ(other.count, 3);
}

TEST_F(MarksTest, MarksWithoutAHandlerStayAsTheyAre) {
    MarkMgr& manager = StartHangar();
    TestMark fight(ConstMark::Fight);
    // Lit by hand first, so that a manager which touched the mark, even just to hide it, would be
    // noticed.
    fight.ActiveTip(1, MarkStatus::Default);
    manager.MarkVisible(fight);
    EXPECT_TRUE(fight.shown);
    EXPECT_FALSE(manager.RecordMark(fight));
    TestMark setting(ConstMark::Setting);
    EXPECT_FALSE(manager.RecordMark(setting)) << "the settings button only adds up its children";

    // A second start while the manager lives changes nothing.
    MarkMgr::Init();
    EXPECT_EQ(MarkMgr::Inst(), &manager);
}

TEST_F(MarksTest, StorageRecordsByKind) {
    // The storage is used directly here; no manager has to be started for it.
    MarkStorage& storage = *MarkStorage::Inst();
    EXPECT_TRUE(storage.NeedCheckFriendPage());
    EXPECT_TRUE(storage.HaveDailyStoreGift(52));
    // No codes have been set yet, so none asks for a click.
    EXPECT_FALSE(storage.NeedMultipleClick("C01"));

    // Pages are remembered one by one: checking page 2 leaves page 0 still to be checked.
    storage.CheckedPilotExchangePage(2);
    EXPECT_TRUE(storage.NeedCheckPilotExchangePage(0));
    EXPECT_FALSE(storage.NeedCheckPilotExchangePage(2));

    storage.PeriodSet("WorldMap", "07");
    // The stored "07" and the number 7, written as "7", are different texts, so the period counts
    // as new.
    EXPECT_TRUE(storage.NeedPeriodClick("WorldMap", 7)) << "periods compare as texts";
    // Checking a territory period stores it under the same "WorldMap" key, which is why 101
    // replaces "07" below.
    storage.CheckTerritoryPeriod(101);
    EXPECT_FALSE(storage.IsInTerritoryPeriod(101));
    EXPECT_EQ(storage.PeriodGetInt("WorldMap"), 101);

    // C01 is listed twice, yet one click settles it; B02 keeps waiting for its own.
    storage.MultipleUseSet(std::vector<std::string>{"C01", "B02", "C01"});
    storage.MultipleUseClick("C01");
    EXPECT_FALSE(storage.NeedMultipleClick("C01"));
    EXPECT_TRUE(storage.NeedMultipleClick("B02"));

    storage.SetNeedCheckFriendPage(true);
    EXPECT_TRUE(storage.NeedCheckFriendPage());
    storage.SetNeedCheckFriendPage(false);
    EXPECT_FALSE(storage.NeedCheckFriendPage());
}

class MarkLinksTest : public testing_support::ProfileFixture {
protected:
    // Each call writes a new table and loads it, so a test can go from one set of rows to the
    // next.
    std::shared_ptr<MarkMiscCfg> Links(const std::string& rows) {
        WriteConfig("markMisc", rows);
        return CfgDataCollection::GetMarkMiscCfg();
    }
};

TEST_F(MarkLinksTest, AncestorsNearestFirst) {
    using Parents = std::optional<std::vector<std::int32_t>>;
    // From 136 the walk goes up to 127 and from there to 103, giving {127, 103}. 127 is listed by
    // both 103 and 141, and the earlier row wins.
    const auto links = Links(R"(["103/127,128", "127/136", "136/", "141/127", "112/112", "128/"])");
    EXPECT_EQ(links->GetAllMarkParent(136), (Parents{{127, 103}}));
    EXPECT_EQ(links->GetAllMarkParent(127), (Parents{{103}})) << "the first row that lists it is its parent";
    EXPECT_EQ(links->GetAllMarkParent(103), std::nullopt);
    EXPECT_EQ(links->GetAllMarkParent(112), std::nullopt) << "a row listing itself is no parent of itself";
    EXPECT_EQ(links->GetAllMarkParent(150), std::nullopt);
    // The relation runs from parent to child only, and a row with an empty list contains nothing.
    EXPECT_TRUE(links->ContainsChild(103, 127));
    EXPECT_FALSE(links->ContainsChild(127, 103));
    EXPECT_FALSE(links->ContainsChild(136, 1));

    engine::LogCapture log;
    // 101 and 102 list each other, so the walk up would never end. It gives no parents at all and
    // logs one error.
    const auto loop = Links(R"(["101/102", "102/101"])");
    EXPECT_EQ(loop->GetAllMarkParent(101), std::nullopt);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "出现死循环数据填充错误"), 1);
}

TEST_F(MarkLinksTest, AMalformedTableFailsItsLoad) {
    // In turn: a row without a slash, an id that is not a number, the same id in two rows, and an
    // object where a list is expected.
    for (const char* rows : {R"(["101"])", R"(["10x/"])", R"(["101/", "101/102"])", R"({"101": 1})"}) {
        WriteConfig("markMisc", rows);
        EXPECT_THROW(CfgDataCollection::GetMarkMiscCfg(), engine::FormatError) << rows;
    }
}

TEST(ShippedMarkLinks, EveryMarkHasARowAndNoLoop) {
    testing_support::ScopedEnv content{engine::Paths::kContentDirVariable, CW_BUILD_CONTENT_DIR};
    // Tables loaded by earlier tests are dropped so that the shipped ones are read; the same call
    // at the end keeps these from reaching later tests.
    CfgDataCollection::UnloadAll();
    const auto links = CfgDataCollection::GetMarkMiscCfg();
    engine::LogCapture log;
    // The loop takes each number between the two marks, so a number skipped in the enum would need
    // a row as well.
    for (int id = static_cast<int>(ConstMark::Rank); id <= static_cast<int>(ConstMark::GameRecommend_HavKQ3Reward);
         ++id) {
        EXPECT_NE(links->GetMarkMisc(id), nullptr) << id;
        // The result is not needed: the walk is made for the error it logs on a loop, which the
        // count of errors below would show.
        links->GetAllMarkParent(id);
    }
    EXPECT_EQ(links->GetAllMarkParent(static_cast<int>(ConstMark::Privacy)),
              (std::optional<std::vector<std::int32_t>>{{static_cast<int>(ConstMark::Setting)}}));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    CfgDataCollection::UnloadAll();
}

} // namespace
} // namespace Zarn
