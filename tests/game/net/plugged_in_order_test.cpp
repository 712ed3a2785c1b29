// The orders that features plug into: the places the reply keys of the player's profile and the
// reply loaders claim when they register from their own folders.
#include "engine/reflect/type_info.h"
#include "game/data/profiles/property_import.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/profiles/user_profile_routes.h"
#include "game/net/rpc_result_processer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Zarn {
namespace {

// The fixed order of the reply loaders; a loader's place is its line here, counted from 1.
const std::vector<std::string> kLoaderOrder{
    "pilot academy",
    "territory",
    "friends",
    "team",
    "season",
    "chat",
    "anti-addiction",
    "champions league",
    "invitation",
    "temporary chest content",
    "extra reward",
    "page record",
    "newly opened boss",
    "server configuration files",
};

// Puts each clash on its own line for the failure message.
std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

TEST(PluggedInOrder, TheProfilesKeysClaimTheirPlacesOnceInTheFixedOrder) {
    // The places come from what the features registered in this program, not from a list made up
    // here.
    const std::vector<UserProfile::WeightedKey> places = UserProfile::ImportPlaces();
    EXPECT_TRUE(UserProfile::ImportOrderClashes(places).empty()) << Lines(UserProfile::ImportOrderClashes(places));

    std::vector<UserProfile::WeightedKey> named;
    // Keys among the others share one weight and have no fixed order between them, so they are
    // left out of the comparison.
    std::copy_if(places.begin(), places.end(), std::back_inserter(named),
                 [](const auto& key) { return key.weight != UserProfile::kImportAmongOthers; });
    // The heavier weight comes first. The key settles a tie, so that two keys of one weight still
    // give a steady order in the failure message.
    std::sort(named.begin(), named.end(),
              [](const auto& a, const auto& b) { return a.weight != b.weight ? a.weight > b.weight : a.key < b.key; });
    std::vector<std::string> order;
    for (const auto& key : named)
        order.push_back(key.key);
    EXPECT_EQ(order, (std::vector<std::string>{"id", "Zoom", "MiscRes", "LuaDebug"}));
    // Weapon stands for the keys in the middle: Zoom comes before it and MiscRes after it.
    EXPECT_GT(UserProfile::ImportPriority("Zoom"), UserProfile::ImportPriority("Weapon"));
    EXPECT_LT(UserProfile::ImportPriority("MiscRes"), UserProfile::ImportPriority("Weapon"));
    EXPECT_NE(UserProfileRoutes::Find("Weapon"), nullptr) << "a feature's registration file was not linked in";
    // A key may have a route or a property setter but not both, or it would have two ways into the
    // profile.
    for (const UserProfileRoutes::Entry& route : UserProfileRoutes::All())
        EXPECT_EQ(PropertyImport::FindSetter(engine::Reflection::Of<UserProfile>(), route.key), nullptr)
            << "\"" << route.key << "\" is routed and a property of the profile too";
}

TEST(PluggedInOrder, TheReplyLoadersStandAtTheirPlacesOfTheFixedOrder) {
    const std::vector<ReplyImports::Entry> loaders = ReplyImports::InOrder();
    EXPECT_TRUE(ReplyImports::Clashes(loaders).empty()) << Lines(ReplyImports::Clashes(loaders));
    for (const ReplyImports::Entry& loader : loaders) {
        // The name is the link between a registration and the order above, so renaming a loader
        // means changing both.
        const auto it = std::find(kLoaderOrder.begin(), kLoaderOrder.end(), loader.name);
        ASSERT_NE(it, kLoaderOrder.end()) << loader.name << " has no place in the order";
        // The iterator distance counts from 0 and the places from 1: "territory" has distance 1
        // and place 2.
        EXPECT_EQ(loader.place, it - kLoaderOrder.begin() + 1) << loader.name;
    }
    std::vector<std::string> names;
    for (const ReplyImports::Entry& loader : loaders)
        names.push_back(loader.name);
    // These six have to be registered. The other names of the order may be absent, and the loop
    // above accepts the gap.
    for (const char* builtHere :
         {"season", "anti-addiction", "temporary chest content", "extra reward", "page record", "newly opened boss"})
        EXPECT_NE(std::find(names.begin(), names.end(), builtHere), names.end()) << builtHere << " is not linked in";
}

TEST(PluggedInOrder, TwoRegistrationsOfOnePlaceAreNamed) {
    using Key = UserProfile::WeightedKey;
    // Weight 0 may be shared by different keys, but the same key twice is a clash even there. The
    // named weights hold one key each, and each further key counts as one clash: three keys on
    // kImportLast give 2.
    const struct {
        std::vector<Key> keys;
        std::size_t clashes;
    } cases[] = {
        {{{"id", UserProfile::kImportFirst}, {"Gold", 0}, {"Weapon", 0}}, 0},
        {{{"Weapon", 0}, {"Weapon", 0}}, 1},
        {{{"MiscRes", UserProfile::kImportAfterOthers}, {"RawMat", UserProfile::kImportAfterOthers}}, 1},
        {{{"LuaDebug", UserProfile::kImportLast},
          {"Extra", UserProfile::kImportLast},
          {"More", UserProfile::kImportLast}},
         2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UserProfile::ImportOrderClashes(c.keys).size(), c.clashes) << c.keys.back().key;

    // The loaders do nothing, because Clashes is asked about names and places alone.
    const auto load = [](const JsonRPCResult&) {};
    // The two claims of place 5 are kept apart by another loader, so the clash must be found
    // between entries that are not neighbours. The message names the later claim first.
    const std::vector<ReplyImports::Entry> loaders{{5, "season", load}, {7, "anti-addiction", load}, {5, "chat", load}};
    EXPECT_EQ(ReplyImports::Clashes(loaders), std::vector<std::string>{"chat claims place 5 of season"});
    // Places start at 1, so a loader at place 0 is reported even when it stands alone.
    EXPECT_EQ(ReplyImports::Clashes(std::vector<ReplyImports::Entry>{{0, "nowhere", load}}).size(), 1u);
}

} // namespace
} // namespace Zarn
