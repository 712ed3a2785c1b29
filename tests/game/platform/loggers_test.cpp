#include "engine/base/log.h"
#include "game/platform/debug/debugger.h"
#include "game/platform/debug/rich_debug.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Zarn::Debugger;
namespace Rich = Zarn::RichDebug;

class Loggers : public ::testing::Test {
protected:
    void TearDown() override {
        Debugger::SetLogLevel(Debugger::kErrors);
        Rich::Debug::Enable = true;
        Rich::Debug::DefaultTag.reset();
    }
};

TEST_F(Loggers, OnlyErrorsPrintUntilTheLevelIsRaised) {
    {
        engine::LogCapture log;
        Debugger::Log("note");
        Debugger::LogFormat("note {0}", {1});
        Debugger::LogWarning("careful");
        Debugger::LogError("broken");
        Debugger::LogErrorFormat("broken {0}", {2});
        EXPECT_EQ(log.Entries().size(), 2u);
        EXPECT_TRUE(log.Has(engine::LogLevel::Error, "broken 2"));
    }
    Debugger::SetLogLevel(7);
    engine::LogCapture log;
    Debugger::Log("note");
    Debugger::LogFormat("note {0}", {1});
    Debugger::LogWarning("careful");
    Debugger::LogError("broken");
    Debugger::LogErrorFormat("broken {0}", {2});
    EXPECT_EQ(log.Entries().size(), 5u);
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "note 1"));
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "careful"));
}

TEST_F(Loggers, LongTextsAreCutIntoPiecesOf900Characters) {
    const auto sizes = [](const std::vector<std::string>& pieces) {
        std::vector<std::size_t> out;
        for (const std::string& piece : pieces)
            out.push_back(piece.size());
        return out;
    };
    EXPECT_EQ(sizes(Debugger::SplitPieces(std::string(2000, 'x'))), (std::vector<std::size_t>{900, 900, 200}));
    EXPECT_EQ(sizes(Debugger::SplitPieces(std::string(1800, 'x'))), (std::vector<std::size_t>{900, 900}));
    EXPECT_EQ(sizes(Debugger::SplitPieces(std::string(901, 'x'))), (std::vector<std::size_t>{900, 1}));
    EXPECT_EQ(sizes(Debugger::SplitPieces("")), (std::vector<std::size_t>{0}));
    // Pieces count characters: a piece of 900 three-byte characters is 2700 bytes, none cut.
    std::string wide;
    for (int i = 0; i < 901; ++i)
        wide += "机";
    EXPECT_EQ(sizes(Debugger::SplitPieces(wide)), (std::vector<std::size_t>{2700, 3}));
    // A desktop is no phone: one piece, the whole text.
    EXPECT_EQ(Debugger::SplitLongMessage(std::string(2000, 'x')).size(), 1u);
    EXPECT_EQ(Rich::Debug::SplitLongMessage(std::string(2000, 'x')).size(), 1u);
}

TEST_F(Loggers, TheFormattingLoggerPrintsTheBareTextAndHonoursEnableExceptForErrors) {
    {
        engine::LogCapture log;
        Rich::Debug::Log("plain", engine::Color::Red(), std::string("Net"));
        ASSERT_EQ(log.Entries().size(), 1u);
        EXPECT_EQ(log.Entries()[0].message, "plain");
    }
    Rich::Debug::Enable = false;
    engine::LogCapture log;
    Rich::Debug::Log("hidden");
    Rich::Debug::LogBold("hidden");
    Rich::Debug::LogError("shown");
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].level, engine::LogLevel::Error);
}

TEST_F(Loggers, TheEditorFormatPutsTheTagBeforeTheStyledBody) {
    EXPECT_EQ(Rich::Debug::EditorMessage("hi", std::string("Net"), engine::Color::Red(), false, false),
              "[Net]<color=#FF0000>hi</color>");
    EXPECT_EQ(Rich::Debug::EditorMessage("hi", std::nullopt, engine::Color::Clear(), true, true), "<i><b>hi</b></i>");
    Rich::Debug::DefaultTag = "Room";
    EXPECT_EQ(Rich::Debug::EditorMessage("hi", std::nullopt, engine::Color::Clear(), false, false), "[Room]hi");
}

} // namespace
