#include "services/game/game_call.h"
#include "services/game/profile_json.h"
#include "services/game/store/server_wallet.h"
#include "services/server_context.h"

#include "support/temp_folder.h"

#include "engine/base/json.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/planes/catalogue/plane_etc_info_cfg_data.h"

#include <gtest/gtest.h>

namespace {

using Zarn::ResCost;
using Zarn::Services::GameCall;
using Zarn::Services::GameFailure;
using Zarn::Services::PlayerRecord;
using Zarn::Services::ServerWallet;

/// One call of a player holding the given profile, on a server context of its own.
class WalletCall {
public:
    explicit WalletCall(engine::ValueDict profile) { _call.SetPlayer(PlayerRecord{1, "user", std::move(profile)}); }
    GameCall& Call() { return _call; }
    std::int32_t Held(const char* id) { return ServerWallet(_call).GetResAmount(id); }

private:
    testing_support::ScopedEnv _content{"CLOUDWING_CONTENT_DIR", CW_BUILD_CONTENT_DIR};
    testing_support::TempFolder _data;
    Zarn::Services::ServerOptions _options{.dataFolder = _data.Path().string()};
    Zarn::Services::ServerClock _clock;
    Zarn::Services::ServerContext _context{_options, _clock};
    Zarn::Services::HttpRequest _http;
    GameCall _call{_context, _http, "Test:Pay", {}, "user"};
};

engine::ValueDict Profile(std::int32_t gold, std::int32_t diamond, const char* rawMat = "{}") {
    engine::ValueDict profile;
    profile.Set("Gold", gold);
    profile.Set("Diamond", diamond);
    profile.Set("RawMat", std::string(rawMat));
    return profile;
}

TEST(ServerWallet, PaysFromHoldingsAndCoversAShortfallWithDiamondsAtTheStorePrice) {
    struct Case {
        const char* what;
        engine::ValueDict profile;
        std::vector<ResCost> costs;
        bool cover;
        std::int32_t gold, diamond, a1, bought;
    };
    // 100 gold and 20 of a grade-one part buy one diamond each (the shipped misc table).
    const Case cases[] = {
        {"held gold", Profile(500, 10), {{"gold", 300}}, false, 200, 10, 0, 0},
        {"gold short, covered", Profile(250, 10), {{"gold", 500}}, true, 0, 7, 0, 3},
        {"part short plus a diamond entry",
         Profile(0, 10, R"({"A1":5})"),
         {{"A1", 25}, {"diamond", 4}},
         true,
         0,
         5,
         0,
         1},
        {"two entries of one id use up the holding in turn",
         Profile(150, 10),
         {{"gold", 100}, {"gold", 100}},
         true,
         0,
         9,
         0,
         1},
    };
    for (const Case& c : cases) {
        WalletCall call(c.profile);
        ServerWallet wallet(call.Call());
        EXPECT_EQ(wallet.Pay(c.costs, c.cover), c.bought) << c.what;
        EXPECT_EQ(call.Held("gold"), c.gold) << c.what;
        EXPECT_EQ(call.Held("diamond"), c.diamond) << c.what;
        EXPECT_EQ(call.Held("A1"), c.a1) << c.what;
        // The changed keys go back to the client in the reply.
        EXPECT_TRUE(call.Call().ProfileChanged()) << c.what;
    }
}

TEST(ServerWallet, APriceThatCannotBePaidFailsAndChangesNothing) {
    struct Case {
        const char* what;
        engine::ValueDict profile;
        std::vector<ResCost> costs;
        bool cover;
    };
    const Case cases[] = {
        {"short, no cover allowed", Profile(100, 1000), {{"gold", 500}}, false},
        {"too few diamonds for the cover", Profile(0, 4), {{"gold", 500}}, true},
        {"a resource diamonds cannot buy", Profile(0, 900000), {{"AX", 1}}, true},
        {"a price below zero", Profile(100, 0), {{"gold", -50}}, true},
    };
    for (const Case& c : cases) {
        WalletCall call(c.profile);
        const engine::ValueDict before = call.Call().Player().profile;
        try {
            ServerWallet(call.Call()).Pay(c.costs, c.cover);
            ADD_FAILURE() << c.what << ": paid";
        } catch (const GameFailure& failure) {
            EXPECT_EQ(failure.code, ServerWallet::kNotEnough) << c.what;
        }
        EXPECT_EQ(engine::Json::Write(engine::Value(std::make_shared<engine::ValueDict>(call.Call().Player().profile))),
                  engine::Json::Write(engine::Value(std::make_shared<engine::ValueDict>(before))))
            << c.what;
        EXPECT_FALSE(call.Call().ProfileChanged()) << c.what;
    }
}

TEST(ServerWallet, GainsLandInTheProfileKeyTheClientReadsThemFrom) {
    WalletCall call(Profile(0, 0));
    ServerWallet wallet(call.Call());
    wallet.Add({"gold", 40});
    wallet.Add({"B2", 3});
    wallet.Add({"CJJB", 7});
    wallet.Add({"gold", 0});
    EXPECT_EQ(call.Held("gold"), 40);
    const auto rawMat = engine::Json::Parse(call.Call().Reply().At("RawMat").ToString()).AsDict();
    EXPECT_EQ(rawMat->At("B2").ToInt32(), 3);
    const auto misc = engine::Json::Parse(call.Call().Reply().At("MiscRes").ToString()).AsDict();
    EXPECT_EQ(misc->At("CJJB").ToInt32(), 7);
}

} // namespace

namespace {

std::int32_t ClassCBlueprints(WalletCall& wallet) {
    const engine::ValueDict blueprints =
        Zarn::Services::ProfileJson::ReadObject(wallet.Call().Player().profile, "Blueprint");
    const auto catalogue = Zarn::CfgDataCollection::GetPlaneEtcInfoCfgData();
    std::int32_t sum = 0;
    for (const auto& [code, count] : blueprints) {
        EXPECT_EQ(catalogue->GetPlaneCategory(code), Zarn::PlaneCategory::C) << code << " is no class C plane";
        sum += count.TryToInt32().value_or(0);
    }
    return sum;
}

// A level-one pilot stocks five class C cards and ten class C scrolls (the shipped prop table). A
// gain into a stock below the limit is taken whole; once the stock is at the limit, a gain is
// turned as the stock-full question says, never stocked.
TEST(ServerWallet, ABlueprintPropStockAtItsLimitTurnsWhatComesMore) {
    WalletCall wallet(Profile(0, 0));
    ServerWallet(wallet.Call()).Add({"LTZHK_C", 3});
    ServerWallet(wallet.Call()).Add({"LTZHK_C", 4});
    EXPECT_EQ(wallet.Held("LTZHK_C"), 7);
    EXPECT_EQ(ClassCBlueprints(wallet), 0);

    // Twelve more into the full stock become blueprints of a class C plane.
    ServerWallet(wallet.Call()).Add({"LTZHK_C", 12});
    EXPECT_EQ(wallet.Held("LTZHK_C"), 7);
    EXPECT_EQ(ClassCBlueprints(wallet), 12);
    EXPECT_EQ(wallet.Held("gold"), 0);

    // A full stock of scrolls is paid for more at its gold value, 60 each.
    ServerWallet(wallet.Call()).Add({"LTJZ_C", 10});
    ServerWallet(wallet.Call()).Add({"LTJZ_C", 3});
    EXPECT_EQ(wallet.Held("LTJZ_C"), 10);
    EXPECT_EQ(wallet.Held("gold"), 180);

    // A level with no limit for a prop stocks it freely.
    ServerWallet(wallet.Call()).Add({"LTZHK_B", 6});
    EXPECT_EQ(wallet.Held("LTZHK_B"), 6);
}

} // namespace
