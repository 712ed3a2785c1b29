// The squadron hub's own pieces: team gifts as the record lists them and as a row shows them,
// the size of a grid of tiles, and a refused donation's blueprint given back.
#include "engine/base/json.h"
#include "engine/scene/game_object.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/rect_transform.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/planes/progression/blueprint_profile.h"
#include "game/teams/gifts/gift_model.h"
#include "game/teams/gifts/team_gift.h"
#include "game/teams/hub/grid_rect_size.h"
#include "game/teams/hub/team_donation_request_item.h"
#include "tests/game/data/profile_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Zarn::TeamGift;
using ZarnGUI::GiftModel;

constexpr std::int32_t kOwnId = 7001;
/// The fixture's server clock: Monday 2023-11-13 12:00 UTC.
constexpr std::int64_t kNow = 1699876800;

class TeamHubTest : public testing_support::ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        SignIn(kOwnId);
    }
};

engine::Value Element(const std::string& json) {
    return engine::Json::Parse(json);
}

std::string Gift(std::int64_t time, std::int32_t buyer, std::int32_t left, const std::string& takers) {
    return R"({"id":4,"TId":)" + std::to_string(buyer) + R"(,"TA":"Tess","V":0,"Q":300,"LC":)" + std::to_string(left) +
           R"(,"T":)" + std::to_string(time) + R"(,"RI":")" + takers + R"("})";
}

TEST_F(TeamHubTest, AGiftLoadsFromNumbersOrTheirTextsAndAMalformedOneIsLeftOut) {
    const auto loaded = TeamGift::Load(Element(R"({"id":"4","TId":12,"TA":"Tess","V":"1","Q":300,"LC":"9",)"
                                               R"("T":1700000000,"GT":1,"RI":"[12,\"13\"]"})"));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->id, 4);
    EXPECT_TRUE(loaded->IsVip);
    EXPECT_EQ(loaded->LeftCount, 9);
    EXPECT_EQ(loaded->GiftType, TeamGift::kSeasonManualGift);
    EXPECT_EQ(loaded->ReceiveInfo, (std::vector<std::int32_t>{12, 13}));

    const auto noType = TeamGift::Load(Element(Gift(kNow, 12, 3, "not a list")));
    ASSERT_TRUE(noType);
    EXPECT_EQ(noType->GiftType, TeamGift::kDiamondGift);
    EXPECT_TRUE(noType->ReceiveInfo.empty()) << "an \"RI\" that is no list means nobody took a share";

    const char* broken[] = {
        R"({"TId":12,"TA":"Tess","V":0,"Q":300,"LC":3,"T":1,"RI":"[]"})",           // no id
        R"({"id":4,"TId":12,"TA":"Tess","V":0,"Q":"many","LC":3,"T":1,"RI":"[]"})", // not a number
        R"({"id":4,"TId":12,"V":0,"Q":300,"LC":3,"T":1,"RI":"[]"})",                // no buyer's name
        R"({"id":4,"TId":12,"TA":"Tess","V":0,"Q":300,"LC":3,"T":1,"RI":"[1,\"x\"]"})",
        R"([1,2])",
    };
    for (const char* element : broken)
        EXPECT_FALSE(TeamGift::Load(Element(element))) << element;
}

TEST_F(TeamHubTest, ARowOffersAShareOnlyToAMateWhoHasNotTakenOneWhileSharesAreLeft) {
    struct Case {
        const char* what;
        std::int32_t buyer;
        std::int32_t left;
        const char* takers;
        std::int32_t state;
    };
    const Case cases[] = {
        {"a share to take", 12, 3, "[12]", GiftModel::kCanReceive},
        {"taken while shares are left", 12, 3, "[7001]", GiftModel::kReceived},
        {"none left", 12, 0, "[]", GiftModel::kNoneLeft},
    };
    for (const Case& c : cases) {
        GiftModel row;
        row.SetUp(*TeamGift::Load(Element(Gift(kNow - 60, c.buyer, c.left, c.takers))));
        EXPECT_FALSE(row.YouAreTycoon()) << c.what;
        EXPECT_EQ(row.State(), c.state) << c.what;
        EXPECT_EQ(row.TycoonName(), "Tess") << c.what;
    }
    GiftModel own;
    own.SetUp(*TeamGift::Load(Element(Gift(kNow - 60, kOwnId, 0, "[]"))));
    EXPECT_TRUE(own.YouAreTycoon());
    EXPECT_EQ(own.State(), GiftModel::kCanReceive) << "the buyer's own gift leaves the state as it was";
    EXPECT_TRUE(own.TycoonName().empty());
}

TEST_F(TeamHubTest, ARowHidesItselfOnceItsGiftIsADayOld) {
    GiftModel row;
    row.SetUp(*TeamGift::Load(Element(Gift(kNow - 86400 + 60, 12, 3, "[]"))));
    EXPECT_TRUE(row.Visible());
    EXPECT_FALSE(row.LeftTime().empty());
    timeManager->ResetServerTime((kNow + 60) * 1000);
    row.UpdatePerSec();
    EXPECT_FALSE(row.Visible());
}

TEST_F(TeamHubTest, AGridOfThreeColumnsHoldsSevenTilesInThreeRows) {
    engine::GameObject& object = engine::GameObject::Create("Grid");
    object.AddComponent<engine::RectTransform>().SetSizeDelta({900.0f, 10.0f});
    auto& grid = object.AddComponent<engine::GridLayoutGroup>();
    grid.SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    grid.SetConstraintCount(3);
    grid.SetCellSize({260.0f, 300.0f});
    grid.SetSpacing({18.0f, 20.0f});
    grid.SetPadding({0, 0, 12, 16});
    const engine::Vector2 size = ZarnGUI::CalcLayoutRectSize(&grid, 7);
    EXPECT_FLOAT_EQ(size.x, 900.0f);
    EXPECT_FLOAT_EQ(size.y, 3 * (300.0f + 20.0f) + 12.0f + 16.0f - 20.0f);
    EXPECT_EQ(ZarnGUI::CalcLayoutRectSize(nullptr, 7), engine::Vector2{});
}

TEST_F(TeamHubTest, ARefusedDonationGivesTheBlueprintBackUnlessTheStockWasReloadedMeanwhile) {
    Zarn::BlueprintProfile stock;
    stock.LoadProfile(std::string(R"({"C02":2})"));
    std::uint64_t loads = stock.LoadCount();
    ASSERT_TRUE(stock.SubBlueprint("C02", 1));
    ZarnGUI::TeamDonationRequestItem::PutBackAfterRefusal(stock, "C02", loads);
    EXPECT_EQ(stock.GetOwnBlueprint("C02"), 2);

    loads = stock.LoadCount();
    ASSERT_TRUE(stock.SubBlueprint("C02", 1));
    stock.LoadProfile(std::string(R"({"C02":5})"));
    ZarnGUI::TeamDonationRequestItem::PutBackAfterRefusal(stock, "C02", loads);
    EXPECT_EQ(stock.GetOwnBlueprint("C02"), 5) << "the server's count is the true one";
}

} // namespace
