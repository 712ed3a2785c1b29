#include "game/platform/sdk/record_png.h"
#include "game/platform/social/share_mgr.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

using Zarn::ShareMgr;
using State = ShareMgr::ResponseState;

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(SharePicture, IsSavedOnceToThePicturesFolderAndAnsweredSuccess) {
    testing_support::TempFolder folder;
    testing_support::ScopedEnv pictures("XDG_PICTURES_DIR", (folder.Path() / "Pictures").string());
    ASSERT_EQ(ShareMgr::PicturesFolder(), (folder.Path() / "Pictures").string());

    auto bytes = std::make_shared<const std::vector<std::uint8_t>>(std::vector<std::uint8_t>{0xFF, 0xD8, 1, 2});
    std::vector<State> answers;
    ShareMgr::Share(bytes, "../../shot.jpg", [&](State state) { answers.push_back(state); });
    const std::string saved = (folder.Path() / "Pictures" / "shot.jpg").string();
    ASSERT_EQ(answers, std::vector<State>{State::Success});
    EXPECT_EQ(ShareMgr::SavedPath(bytes), saved); // the name's folders never lead out of the pictures folder
    EXPECT_EQ(ReadFile(saved), std::string("\xFF\xD8\x01\x02", 4));

    // The same bytes again reuse the saved file: it is not written a second time.
    std::filesystem::remove(saved);
    ShareMgr::Share(bytes, "other.jpg", [&](State state) { answers.push_back(state); });
    EXPECT_EQ(answers.size(), 2u);
    EXPECT_FALSE(std::filesystem::exists(saved));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "Pictures" / "other.jpg"));
}

TEST(SharePicture, APendingShareHearsOnlyItsEndOnce) {
    testing_support::TempFolder folder;
    // A file where the folder should be: the picture cannot be saved.
    std::ofstream(folder.Path() / "Pictures") << "x";
    testing_support::ScopedEnv pictures("XDG_PICTURES_DIR", (folder.Path() / "Pictures").string());
    auto bytes = std::make_shared<const std::vector<std::uint8_t>>(std::vector<std::uint8_t>{1});
    std::vector<State> answers;
    ShareMgr::Share(bytes, "a.jpg", [&](State state) { answers.push_back(state); });
    ShareMgr::OnShareResultHandler(State::Success);
    EXPECT_EQ(answers, std::vector<State>{State::Fail});
    EXPECT_TRUE(ShareMgr::SavedPath(bytes).empty());
}

engine::Image Picture(int width, int height, std::initializer_list<std::pair<int, int>> drawn) {
    engine::Image picture;
    picture.width = width;
    picture.height = height;
    picture.rgba.assign(static_cast<std::size_t>(width) * height * 4, 0);
    for (const auto& [x, y] : drawn)
        picture.rgba[(static_cast<std::size_t>(y) * width + x) * 4 + 3] = 255;
    return picture;
}

TEST(PlanePictures, AreTrimmedToTheirDrawnPixels) {
    EXPECT_FALSE(Zarn::RecordPNG::Trim(Picture(4, 3, {})).has_value());
    const auto part = Zarn::RecordPNG::Trim(Picture(6, 5, {{1, 1}, {3, 2}}));
    ASSERT_TRUE(part.has_value());
    EXPECT_EQ(part->width, 3);
    EXPECT_EQ(part->height, 2);
    EXPECT_EQ(part->rgba[3], 255); // (1, 1) is the corner
    EXPECT_EQ(part->rgba[(1 * 3 + 2) * 4 + 3], 255);
    const auto whole = Zarn::RecordPNG::Trim(Picture(2, 2, {{0, 0}, {1, 1}}));
    ASSERT_TRUE(whole.has_value());
    EXPECT_EQ(whole->width, 2);
    EXPECT_EQ(whole->height, 2);
}

} // namespace
