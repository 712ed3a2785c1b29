/*
 * Checks how an announcement manager turns a JSON object of numbered texts into one display
 * string, and how a failing load leaves the earlier texts in place. Each test reuses one manager,
 * so later loads also show that a success replaces the whole list.
 */
#include "engine/base/errors.h"
#include "engine/base/json.h"
#include "game/startup/scenes/announcement_manager.h"

#include <gtest/gtest.h>

namespace {

TEST(Announcements, NewestFirstWithARuleBetweenAndNoneBeforeTheFirst) {
    Zarn::AnnouncementManager announcements;
    EXPECT_EQ(announcements.AnnouncementText(), "");
    const std::string rule = "\n" + std::string(85, '-') + "\n";
    // Keys are compared as numbers, highest first: 10, 7, 3 gives a, b, c. Compared as text,
    // descending order would give b, c, a.
    announcements.InitAnnouncement(*engine::Json::TryParse(R"({"3": "c", "10": "a", "7": "b"})"));
    EXPECT_EQ(announcements.AnnouncementText(), "a" + rule + "b" + rule + "c");
    announcements.InitAnnouncement(*engine::Json::TryParse(R"({"1": "only"})"));
    EXPECT_EQ(announcements.AnnouncementText(), "only");
    announcements.InitAnnouncement(*engine::Json::TryParse("{}"));
    EXPECT_EQ(announcements.AnnouncementText(), "");
    announcements.InitAnnouncement(engine::Value(std::string("not an object")));
    EXPECT_TRUE(announcements.Announcements()->empty());
}

TEST(Announcements, ABadOrRepeatedNumberFailsAndKeepsWhatWasThere) {
    Zarn::AnnouncementManager announcements;
    announcements.InitAnnouncement(*engine::Json::TryParse(R"({"2": "kept"})"));
    EXPECT_ANY_THROW(announcements.InitAnnouncement(*engine::Json::TryParse(R"({"x1": "bad"})")));
    // Both "01" and "1" read as the number 1, so this counts as a repeat although the JSON keys
    // differ.
    EXPECT_ANY_THROW(announcements.InitAnnouncement(*engine::Json::TryParse(R"({"01": "a", "1": "b"})")));
    EXPECT_EQ(announcements.AnnouncementText(), "kept");
}

} // namespace
