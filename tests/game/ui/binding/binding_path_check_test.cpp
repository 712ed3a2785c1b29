/*
 * Checks that binding paths are verified against reflected classes, first by direct calls and then
 * through the packer. The direct tests ask BindingPathCheck about ShopModel and about the path
 * fields of binding types. The later ones hand PackItem a piece of template XML and look at the
 * exit code and the printed message. A correct template is packed next to the misspelt ones, to
 * show that failures come from the path.
 */
#include "engine/reflect/type_info.h"
#include "game/ui/binding/binding_path_check.h"
#include "game/ui/binding/view_item_collection_binding.h"
#include "game/ui/binding/view_text_binding.h"
#include "support/temp_folder.h"
#include "tests/game/ui/binding/binding_models.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace Zarn::testing {
namespace {

using Kind = BindingPathCheck::PathKind;

TEST(BindingPathCheckTest, PathsAreCheckedAgainstTheReflectedClass) {
    const engine::TypeInfo& shop = *engine::Reflection::Of<ShopModel>();
    struct Case {
        const char* path;
        Kind kind;
        bool fine;
    };
    // A name has to fit the kind as well as exist: CanBuy returns bool, so it is a Func and not an
    // Action, and Price is no Collection. Dotted paths check each part, as Owner exists but Levle
    // does not. Stock is reached through StockProperty(), since its field is not named like the
    // others.
    const Case cases[] = {
        {"Price", Kind::Property, true},
        {"Prcie", Kind::Property, false},
        {"Stock", Kind::Property, true},
        {"Owner.Level", Kind::Property, true},
        {"Partner.Name", Kind::Property, true},
        {"Owner.Levle", Kind::Property, false},
        {"Goods", Kind::Collection, true},
        {"Price", Kind::Collection, false},
        {"OnTapBuy", Kind::Action, true},
        {"OnTapBuyy", Kind::Action, false},
        {"CanBuy", Kind::Func, true},
        {"CanBuy", Kind::Action, false},
        {"OnTapWith", Kind::ParamsAction, true},
    };
    // An empty text from Problem means the path is fine.
    for (const Case& c : cases)
        EXPECT_EQ(BindingPathCheck::Problem(shop, c.path, c.kind).empty(), c.fine) << c.path;
    EXPECT_NE(BindingPathCheck::Problem(shop, "Prcie", Kind::Property).find("has no property Prcie"),
              std::string::npos);
}

TEST(BindingPathCheckTest, EachBindingKnowsItsPathFields) {
    const auto text = BindingPathCheck::PathFields(*engine::Reflection::Of<ViewTextBinding>());
    // Stops before text[0] is read if the list came back empty.
    ASSERT_EQ(text.size(), 1u);
    EXPECT_EQ(text[0].kind, Kind::Property);
    const auto list = BindingPathCheck::PathFields(*engine::Reflection::Of<ViewItemCollectionBinding>());
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].kind, Kind::Collection);
    // A model is not a binding, so it has no path fields.
    EXPECT_EQ(BindingPathCheck::PathFields(*engine::Reflection::Of<ShopModel>()).size(), 0u);
}

// The real packer over a content folder with the shared binding shorthands and one item template.
std::pair<int, std::string> PackItem(const std::string& body) {
    namespace fs = std::filesystem;
    // Lives until the function returns, so the content is there for the whole packer run.
    testing_support::TempFolder folder;
    const fs::path content = folder.Path() / "content";
    fs::create_directories(content / "ui/theme");
    fs::create_directories(content / "ui/shop");
    fs::create_directories(content / "lang/ui");
    // Defines the Title key that the $Title$ format in a test below refers to.
    std::ofstream(content / "lang/ui/English.txt") << "Title = Title\n";
    for (const char* theme : {"bindings.xml", "control_bindings.xml"})
        fs::copy_file(fs::path(CW_SOURCE_DIR) / "content/ui/theme" / theme, content / "ui/theme" / theme);
    std::ofstream(content / "ui/shop/RowItem.xml") << "<Object name=\"RowItem\">\n"
                                                   << "  <ItemModel context=\"Zarn::ItemContext\"/>\n"
                                                   << body << "\n</Object>\n";
    // The quotes keep paths with spaces in one piece, and 2>&1 sends error output into the pipe,
    // which would otherwise carry standard output alone.
    const std::string command = std::string(CW_PACK_EXE) + " --content '" + content.string() + "' --out '" +
                                (folder.Path() / "out").string() + "' 2>&1";
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    std::array<char, 512> buffer{};
    // Each call takes up to 511 characters, so longer lines arrive in pieces and are joined again
    // by appending. Reading goes on to the end of the output before the process is closed.
    while (fgets(buffer.data(), buffer.size(), pipe) != nullptr)
        output += buffer.data();
    const int status = pclose(pipe);
    // pclose returns a wait status, not the exit code itself. A packer that did not exit normally
    // gives -1, which matches neither the 0 nor the 1 the tests expect.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

TEST(BindingPathCheckTest, AMisspeltPathFailsThePackWithFileAndLine) {
    const auto [bad, said] = PackItem("  <Object name=\"Label\">\n    <BindText path=\"Nmae\"/>\n  </Object>");
    EXPECT_EQ(bad, 1);
    EXPECT_NE(said.find("RowItem.xml:4:"), std::string::npos) << said;
    EXPECT_NE(said.find("binding path 'Nmae': ItemContext has no property Nmae"), std::string::npos) << said;
    const auto [wrongClass, about] =
        PackItem("  <Object name=\"Inner\"><ItemModel context=\"Zarn::NoSuchItem\"/></Object>");
    EXPECT_EQ(wrongClass, 1);
    EXPECT_NE(about.find("there is no class 'Zarn::NoSuchItem'"), std::string::npos) << about;
    // A BindText with a format and no path passes the check.
    const auto [fine, quiet] = PackItem("  <Object name=\"Label\">\n    <BindText format=\"$Title$\"/>\n  </Object>");
    EXPECT_EQ(fine, 0) << quiet;
}

TEST(BindingPathCheckTest, AMisspeltCommandFailsThePack) {
    const auto [bad, said] =
        PackItem("  <Object name=\"Row\">\n    <Button/>\n    <BindClick path=\"Clik\"/>\n  </Object>");
    EXPECT_EQ(bad, 1);
    EXPECT_NE(said.find("RowItem.xml:5:"), std::string::npos) << said;
    EXPECT_NE(said.find("ItemContext has no command Clik"), std::string::npos) << said;
    const auto [fine, quiet] =
        PackItem("  <Object name=\"Row\">\n    <Button/>\n    <BindClick path=\"Click\"/>\n  </Object>");
    EXPECT_EQ(fine, 0) << quiet;
}

} // namespace
} // namespace Zarn::testing
