/*
 * Checks the bundle format from writing to reading: entries go through a BundleWriter into one
 * byte block, which is then opened from memory, from a file, or from the middle of a larger file.
 * SampleBundle gives the tests the same small bundle, so they can compare bytes and sizes. Damage
 * must show as a null bundle and a logged error, not as an exception, which is why the last test
 * reads a LogCapture.
 */
#include "engine/assets/asset_reader.h"
#include "engine/assets/bundle.h"
#include "engine/base/log.h"
#include "support/temp_folder.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

// Adds b.json before a.txt on purpose, the reverse of name order, so the first test can show that
// the order of adding leaves no trace in the bytes.
std::vector<std::uint8_t> SampleBundle() {
    engine::BundleWriter writer;
    writer.Add("b.json", std::string_view("{\"wing\": 2}"));
    writer.Add("a.txt", std::string(5000, 'x'));
    return writer.Write();
}

TEST(Bundle, ListsAndReadsEntriesWrittenInAnyOrder) {
    engine::BundleWriter reversed;
    reversed.Add("a.txt", std::string(5000, 'x'));
    reversed.Add("b.json", std::string_view("{\"wing\": 2}"));
    EXPECT_EQ(reversed.Write(), SampleBundle()) << "the same entries give the same bytes";

    auto bundle = engine::Bundle::FromMemory(SampleBundle(), "sample");
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->Names(), (std::vector<std::string>{"a.txt", "b.json"}));
    // The name is given without its extension: "b" finds the entry b.json.
    const auto text = engine::AssetReader::LoadText(*bundle, "b");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Text(), "{\"wing\": 2}");
    EXPECT_EQ(bundle->Read("a.txt")->size(), 5000u);
}

TEST(Bundle, OpensFromAFileAndAtAnOffset) {
    testing_support::TempFolder folder;
    const std::vector<std::uint8_t> bytes = SampleBundle();
    {
        std::ofstream(folder / "plain.ab", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        std::ofstream packed(folder / "package.bin", std::ios::binary);
        packed << "HEADER--";
        packed.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // The checksum is taken from the bytes in memory and demanded of both files, so the second
    // Open also proves that the offset is honoured when the checksum is compared.
    const auto crc = engine::Bundle::PeekCrc(bytes);
    auto plain = engine::Bundle::Open(folder / "plain.ab", crc);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->Read("b.json")->size(), 11u);
    // The bundle begins at 8, the length of "HEADER--".
    auto inside = engine::Bundle::Open(folder / "package.bin", crc, 8);
    ASSERT_NE(inside, nullptr);
    EXPECT_EQ(inside->Read("a.txt")->size(), 5000u);
}

TEST(Bundle, TruncatedOrDamagedBundlesAreLoggedNeverOpened) {
    const std::vector<std::uint8_t> bytes = SampleBundle();
    engine::LogCapture log;
    for (std::size_t size = 0; size < bytes.size(); size += 3)
        EXPECT_EQ(engine::Bundle::FromMemory({bytes.begin(), bytes.begin() + size}, "cut"), nullptr) << size;
    // One bit is flipped at every fifth offset, so header, index and contents are hit in turn; the
    // length stays right and only the content checks can notice.
    for (std::size_t at = 0; at < bytes.size(); at += 5) {
        std::vector<std::uint8_t> flipped = bytes;
        flipped[at] ^= 0x40;
        EXPECT_EQ(engine::Bundle::FromMemory(std::move(flipped), "flipped"), nullptr) << at;
    }
    // These bytes are intact; only the expected checksum, 12345, is wrong.
    EXPECT_EQ(engine::Bundle::FromMemory(bytes, "other", 12345u), nullptr);
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "Bundle cut is damaged: it is shorter than its header."));
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "Bundle other is damaged: its checksum differs from the manifest's."));
    EXPECT_EQ(engine::Bundle::Open("/nonexistent/x.ab"), nullptr);
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "Bundle /nonexistent/x.ab cannot be read."));
}

} // namespace
