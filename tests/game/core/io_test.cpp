/*
 * Covers the file, path, hash, encryption, parsing and conversion helpers with small inputs and
 * exact results. Tests that need files work in a temporary folder of their own and often check the
 * outcome by reading a file back. The helpers report trouble in different ways, some with an empty
 * text or optional and others with a FormatError, and the tests pin which one does what.
 */
#include "engine/base/errors.h"
#include "engine/device/paths.h"
#include "engine/script/script_state.h"
#include "game/core/io/convert_helper.h"
#include "game/core/io/des_encryption.h"
#include "game/core/io/encrypt_utils.h"
#include "game/core/io/file_hash_utils.h"
#include "game/core/io/file_parser.h"
#include "game/core/io/path_utils.h"
#include "game/core/io/persistent_data_utils.h"
#include "game/core/io/text_file_helper.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>

using namespace Zarn;
using testing_support::ReadAll;
using testing_support::TempFolder;
using testing_support::WriteAll;

namespace {

using Rows = std::vector<std::vector<std::string>>;

TEST(TextFileHelper, SuffixProbingSavingAndReading) {
    TempFolder folder;
    const std::string cfg = folder / "cfg";
    WriteAll(cfg, "bare");
    WriteAll(cfg + ".lua", "lua");
    // Both cfg and cfg.lua exist, and the suffixed file wins. Once cfg.json is added below, it is
    // preferred to cfg.lua.
    EXPECT_EQ(TextFileHelper::ReadTextFromFileIgnoreSuffix(cfg), "lua");
    WriteAll(cfg + ".json", "\xEF\xBB\xBFjson");
    EXPECT_EQ(TextFileHelper::ReadTextFromFileIgnoreSuffix(cfg), "json") << "the byte-order mark is no text";
    EXPECT_FALSE(TextFileHelper::IsFileExistIgnoreSuffix(folder / "other"));

    // The folder new does not exist yet, so saving has to create it.
    const std::string saved = (folder.Path() / "new" / "save.txt").string();
    EXPECT_TRUE(TextFileHelper::SaveTextToFile(saved, "a longer text"));
    // Shorter than the first text, so a save that failed to truncate would leave "shortger text"
    // behind.
    EXPECT_TRUE(TextFileHelper::SaveTextToFile(saved, "short"));
    EXPECT_TRUE(TextFileHelper::AppendTextToFile(saved, "+"));
    EXPECT_EQ(ReadAll(saved), "short+");

    const std::string missing = folder / "missing.txt";
    EXPECT_EQ(TextFileHelper::ReadTextFromFile(missing), "");
    EXPECT_TRUE(TextFileHelper::IsFileExist(missing)) << "reading creates the file";
}

TEST(PathUtils, PathCombine) {
    EXPECT_EQ(PathUtils::PathCombine("a", "b"), "a/b");
    EXPECT_EQ(PathUtils::PathCombine("a/", "b", "c"), "a/b/c");
    // An absolute part discards what came before it, and an empty part adds nothing, not even a
    // trailing slash.
    EXPECT_EQ(PathUtils::PathCombine("a", "/abs", "c", ""), "/abs/c");
    EXPECT_EQ(PathUtils::PathCombine("", "b"), "b");
    EXPECT_EQ(PathUtils::PathCombine(std::vector<std::string>{"x", "y", "z"}), "x/y/z");
}

TEST(PersistentDataUtils, DesktopListIsTheDataFolderAndSavesThere) {
    TempFolder folder;
    testing_support::ScopedEnv env(engine::Paths::kDataDirVariable, folder.Path().string());
    // The list is kept for the run; it is the data folder of whichever test first asked.
    const auto& paths = PersistentDataUtils::PersistentDataPaths();
    // Only the count is checked, because the folder itself may come from an earlier test; the save
    // and the lookup below work with either.
    ASSERT_EQ(paths.size(), 1u);
    const std::vector<std::uint8_t> bytes{1, 2, 3};
    EXPECT_TRUE(PersistentDataUtils::SaveData("sub/file.bin", bytes));
    const auto found = PersistentDataUtils::GetPersistentFile("sub/file.bin");
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(ReadAll(*found), std::string("\1\2\3"));
    EXPECT_FALSE(PersistentDataUtils::GetPersistentFile("").has_value());
}

TEST(Digests, CaseAndLengthPerOperation) {
    EXPECT_EQ(EncryptUtils::Md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // These are the middle 16 of the 32 digits above: the first eight and the last eight are
    // dropped.
    EXPECT_EQ(EncryptUtils::Md516L("abc"), "3cd24fb0d6963f7d");
    // Upper case, unlike Md5 for texts. The file digests below are upper case too, so comparing an
    // MD5 of a text with one of a file has to allow for case.
    EXPECT_EQ(EncryptUtils::Sha1("abc"), "A9993E364706816ABA3E25717850C26C9CD0D89D");
    TempFolder folder;
    WriteAll(folder.Path() / "empty", "");
    EXPECT_EQ(FileHashUtils::SHA1File(folder / "empty"), "DA39A3EE5E6B4B0D3255BFEF95601890AFD80709");
    EXPECT_EQ(FileHashUtils::MD5File(folder / "empty"), "D41D8CD98F00B204E9800998ECF8427E");
    // A missing file gives an empty text, which cannot be mistaken for the digest of an empty
    // file.
    EXPECT_EQ(FileHashUtils::SHA1File(folder / "missing"), "");
}

TEST(Digests, ScriptsHashTextsThroughTheSameOperations) {
    engine::ScriptState script;
    // The script returns three values at once, and they arrive as three texts in the same order.
    const auto texts = script.RunToTexts(R"(
        local E = host.type('Zarn::EncryptUtils')
        return E.Md5('abc'), E.Md516L('abc'), E.Sha1('abc')
    )");
    EXPECT_EQ(texts, (std::vector<std::string>{EncryptUtils::Md5("abc"), EncryptUtils::Md516L("abc"),
                                               EncryptUtils::Sha1("abc")}));
}

TEST(DESEncryption, KeyTextRoundTripAndPadding) {
    const std::string hex = DESEncryption::Encrypt("战机 ready", "k3y");
    EXPECT_EQ(hex, DESEncryption::Encrypt("战机 ready", "k3y00000")) << "short keys are filled with 0";
    EXPECT_EQ(hex, DESEncryption::Encrypt("战机 ready", "k3y00000ignored")) << "long keys are cut at 8";
    // The hex digits A to F are written in upper case.
    EXPECT_EQ(hex.find_first_of("abcdef"), std::string::npos);
    EXPECT_EQ(DESEncryption::Decrypt(hex, "k3y"), "战机 ready");
    std::string lower = hex;
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(DESEncryption::Decrypt(lower + "F", "k3y"), "战机 ready") << "either case; an odd digit is ignored";
    // An empty text gives an empty result, not a lone block of padding.
    EXPECT_EQ(DESEncryption::Encrypt("", "k3y"), "");
    EXPECT_THROW(DESEncryption::Decrypt("zz", "k3y"), engine::FormatError);
    // A wrong key ends in the same exception type as malformed hex, so a caller cannot tell them
    // apart by type.
    EXPECT_THROW(DESEncryption::Decrypt(hex, "other"), engine::FormatError);
}

TEST(FileParser, ParseCsvCases) {
    // Quotes protect commas, and a doubled quote stands for one. A trailing comma adds no empty
    // field, and a final \r is dropped. A quote left open loses its whole row, so the fifth case
    // keeps only {a}. Empty input gives no rows, not one empty row.
    const struct {
        std::string_view content;
        Rows rows;
    } cases[] = {
        {"a,\"b,c\",d\ne", {{"a", "b,c", "d"}, {"e"}}},
        {"\"x\"\"y\"", {{"x\"y"}}},
        {"a,b\r", {{"a", "b"}}},
        {"a,b,", {{"a", "b"}}},
        {"a\n\"open,b", {{"a"}}},
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FileParser::ParseCSV(c.content), c.rows) << c.content;
}

TEST(FileParser, ParsePropertyAndItsErrors) {
    TempFolder folder;
    // The # line and the empty line are skipped. A line is split at its first =, so " key = a=b "
    // gives key and a=b, with the outer spaces and the \r trimmed.
    WriteAll(folder.Path() / "ok", "# note\r\n\r\n key = a=b \r\nname=x\n");
    EXPECT_EQ(FileParser::ParseProperty(folder / "ok"),
              (std::map<std::string, std::string>{{"key", "a=b"}, {"name", "x"}}));
    WriteAll(folder.Path() / "twice", "a=1\na=2\n");
    // A repeated key is an error; neither value silently wins.
    EXPECT_THROW(FileParser::ParseProperty(folder / "twice"), engine::FormatError);
    // A line of spaces is not treated as empty: it has no = and is refused, unlike the empty line
    // in the first file.
    WriteAll(folder.Path() / "blank", "a=1\n   \n");
    EXPECT_THROW(FileParser::ParseProperty(folder / "blank"), engine::FormatError);
}

TEST(ConvertHelper, BinaryDigits) {
    const std::vector<std::uint8_t> five{5};
    EXPECT_EQ(ConvertHelper::ByteArrayToBinString(five), "00000101");
    // Digits left over after the last full group of eight produce no byte.
    EXPECT_EQ(ConvertHelper::BinStringByteArray("00000101111111111").size(), 2u);
    // The first eight digits make the first byte, highest bit on the left: 00000101 is 4 + 1 = 5.
    EXPECT_EQ(ConvertHelper::BinStringByteArray("1111111100000101"), (std::vector<std::uint8_t>{255, 5}));
    EXPECT_THROW(ConvertHelper::BinStringByteArray("0000010x"), engine::FormatError);
}

} // namespace
