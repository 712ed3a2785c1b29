#include "engine/scene/game_object.h"
#include "game/core/time/time_manager.h"
#include "game/data/local/local_user_profile.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/net/account/identifys.h"
#include "game/platform/ads/offer_wall_ad.h"
#include "game/platform/ads/video_ads_ad_impl.h"
#include "game/platform/ads/video_ads_package.h"
#include "tests/engine/scene/scene_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Zarn::Interstitial;
using Zarn::VideoAdsAdImpl;
using Zarn::VideoAdsPackage;

// User ids have 32 characters.
const std::string kPilotA(32, 'a');
const std::string kPilotB(32, 'b');

// A package that fills every request with one advert and remembers what it was told.
class FillingPackage final : public VideoAdsPackage {
public:
    void Configure(const std::string&, const Options& options, const std::string&) override {
        userIds->push_back(options.userId);
    }
    // The advert is delivered inside the request itself, so a test can check availability on the
    // next line without running frames.
    void RequestInterstitial(const std::string& zone) override {
        ++*requests;
        // The callback may be unset, and calling an empty std::function would throw.
        if (onInterstitialReady)
            onInterstitialReady(std::make_shared<Interstitial>(Interstitial{zone, false}));
    }
    void Show(Interstitial&) override { ++*shown; }

    std::shared_ptr<std::vector<std::string>> userIds = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<int> requests = std::make_shared<int>(0);
    std::shared_ptr<int> shown = std::make_shared<int>(0);
};

class Adverts : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        engine::GameObject::Create("Time").AddComponent<Zarn::TimeManager>();
        SignIn(kPilotA, 101);
    }
    void TearDown() override {
        // The installed package outlives a single test, so it is removed here; otherwise the next
        // test would start with this one's adverts.
        VideoAdsPackage::Install(nullptr);
        SceneTest::TearDown();
    }
    static void SignIn(const std::string& userId, std::int32_t playerId) {
        Zarn::Identifys::SetUserId(userId);
        Zarn::UserProfile::Inst().SetId(playerId);
        // Values cached under the previous user's keys would otherwise be read for the new one.
        Zarn::LocalUserProfile::ClearKeyCaches();
    }
    // The record must carry the server's day in this exact format, or it would count as a record
    // of another day.
    static std::string Today() {
        return Zarn::TimeManager::Inst()->ServerDateTimeAtServerTimeZoom().ToString("yyyy-MM-dd");
    }
    // Writes for whoever is signed in at that moment, so SignIn has to come first.
    static void Record(const std::string& date, int count) {
        Zarn::ProfileMgr::LocalUserProfile()->SetAdShowRecord(Zarn::ViewAdShowRecord{date, count}.ToJson());
    }
    // Ownership passes to VideoAdsPackage. The reference is taken before the move and stays valid
    // until TearDown or another Install replaces the package.
    FillingPackage& Install() {
        auto package = std::make_unique<FillingPackage>();
        FillingPackage& kept = *package;
        VideoAdsPackage::Install(std::move(package));
        return kept;
    }
};

TEST_F(Adverts, ADesktopHasNoAdvertToShowSoNothingIsCounted) {
    auto& video = engine::GameObject::Create("Ad").AddComponent<VideoAdsAdImpl>();
    auto& wall = video.GetGameObject().AddComponent<Zarn::OfferWallAd>();
    Frames(2);
    video.RequestAd();
    wall.RequestAd();
    EXPECT_FALSE(video.IsAdAvailable());
    EXPECT_FALSE(wall.IsAdAvailable());
    EXPECT_FALSE(wall.Connected());
    // With no package installed nothing can be shown, and playing must then leave the count at 0.
    video.PlayAd();
    wall.PlayAd();
    EXPECT_EQ(video.ShowRecord().Count, 0);
}

TEST_F(Adverts, TheDailyLimitHoldsUntilTheNextServerDay) {
    FillingPackage& package = Install();
    Record(Today(), 10);
    auto& video = engine::GameObject::Create("Ad").AddComponent<VideoAdsAdImpl>();
    video.RequestAd();
    EXPECT_EQ(*package.requests, 0) << "over the limit nothing is asked for";
    EXPECT_FALSE(video.IsAdAvailable());

    // A record of another day starts again at 0 on the first check.
    Record("2000-01-01", 10);
    auto& fresh = engine::GameObject::Create("Ad2").AddComponent<VideoAdsAdImpl>();
    // The availability check is what resets the old record: the count goes from 10 to 0, and only
    // then is there room for the request below.
    EXPECT_FALSE(fresh.IsAdAvailable());
    EXPECT_EQ(fresh.ShowRecord().Count, 0);
    fresh.RequestAd();
    ASSERT_TRUE(fresh.IsAdAvailable());
    fresh.PlayAd();
    EXPECT_EQ(*package.shown, 1);
    // Reads the stored text back, so the count of 1 is known to be saved and not just held in the
    // component.
    EXPECT_EQ(Zarn::ViewAdShowRecord::Parse(Zarn::ProfileMgr::LocalUserProfile()->AdShowRecord()).Count, 1);
}

TEST_F(Adverts, AnotherPlayerGetsHisOwnIdRecordAndNoAdvertOfTheLast) {
    SignIn(kPilotB, 202);
    Record(Today(), 10); // the second pilot has used up his day
    SignIn(kPilotA, 101);
    Record(Today(), 2);
    FillingPackage& package = Install();
    auto& video = engine::GameObject::Create("Ad").AddComponent<VideoAdsAdImpl>();
    video.RequestAd();
    ASSERT_TRUE(video.IsAdAvailable());
    EXPECT_EQ(package.userIds->back(), kPilotA + ":Global");

    SignIn(kPilotB, 202);
    // Nothing is requested after the switch. The check itself has to notice the new pilot, drop
    // the held advert, pass on the new id and load his record, which already stands at 10.
    EXPECT_FALSE(video.IsAdAvailable()) << "the advert held for the first pilot is gone";
    EXPECT_FALSE(video.HoldsAdvert());
    EXPECT_EQ(package.userIds->back(), kPilotB + ":Global");
    EXPECT_EQ(video.ShowRecord().Count, 10);
    video.PlayAd();
    EXPECT_EQ(*package.shown, 0);

    SignIn(kPilotA, 101);
    // Coming back does not restore the dropped advert, so a new request is needed. The count is
    // the first pilot's own 2 and not the 10 of the other.
    video.RequestAd();
    EXPECT_EQ(package.userIds->back(), kPilotA + ":Global");
    EXPECT_EQ(video.ShowRecord().Count, 2);
    video.PlayAd();
    EXPECT_EQ(*package.shown, 1);
}

} // namespace
