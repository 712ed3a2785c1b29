/*
 * Runs the real packer as a separate process on small content folders and checks its exit code,
 * messages and packed files. Each test starts from content that packs cleanly, and a faulty case
 * then adds or replaces one file, so the complaint can be traced to that file. The cases cover
 * names in page templates, language texts and glossaries, feature folders, references between
 * tables, settings and sprites. Good runs are checked through the written files, some of them
 * opened with the engine's own bundle reader.
 */
#include "engine/assets/bundle.h"
#include "support/temp_folder.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace {

namespace fs = std::filesystem;

// Runs the real packer over a small content folder and answers its exit code and what it said.
struct PackRun {
    // Stays -1 when the packer did not exit by itself, which keeps a crash apart from the exit
    // code 1 that the faulty cases expect.
    int code = 0;
    std::string output;
};

// The extra text goes into the shell command as it stands, so a caller that passes a path in it
// must quote the path itself, as the feature test does.
PackRun Pack(const fs::path& content, const fs::path& out, const std::string& more = "") {
    const std::string command = std::string(CW_PACK_EXE) + " --content '" + content.string() + "' --out '" +
                                out.string() + "' " + more + " 2>&1";
    PackRun run;
    FILE* pipe = popen(command.c_str(), "r");
    std::array<char, 512> buffer{};
    // Reading to the end before pclose lets the packer finish writing. Errors are in the same
    // text, because the command joins both output streams.
    while (fgets(buffer.data(), buffer.size(), pipe) != nullptr)
        run.output += buffer.data();
    const int status = pclose(pipe);
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

void Write(const fs::path& path, const std::string& text) {
    // The missing parent folders are made first, so a case can name a file in a folder the good
    // content does not have. Writing to an existing path replaces the file, which is how a case
    // spoils a good one.
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

std::string ReadAll(const fs::path& path) {
    // A missing file reads as an empty string, so two missing files would compare equal; the tests
    // that compare files check the exit code or the file's existence first.
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// A content folder that packs cleanly: a theme piece, a template using it and another template.
void WriteGoodContent(const fs::path& content) {
    // The piece takes a parameter called loop, false unless the user of the piece sets it, and
    // puts it where {loop} stands. The faulty templates rely on this piece and on the colour ink
    // being the palette's one entry.
    Write(content / "ui/theme/theme.xml", R"(<Theme>
  <Colour name="ink" value="#0A1220"/>
  <Piece name="Speaker" loop="false"><Object name="Speaker"><AudioSource playOnAwake="{loop}"/></Object></Piece>
</Theme>)");
    // The page uses the piece like an element of its own, names a palette colour, and refers to a
    // template that lies in another folder, so templates are found by name and not by path.
    Write(content / "ui/hangar/Hangar.xml", R"(<Object name="Hangar">
  <UIImage _color="#ink/50"/>
  <Speaker name="Music" loop="true"/>
  <Object name="Row" template="Button"/>
</Object>)");
    Write(content / "ui/common/Button.xml", "<Object name=\"Button\"><AudioSource playOnAwake=\"false\"/></Object>\n");
    // This gives the sprite name gold, which the sprite list test counts on.
    Write(content / "art/sprites/gold.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"/>");
    Write(content / "config/data/appCfg.json", "{\"a\": 1}");
}

TEST(Packer, FailsOnMisspeltNamesWithFileLineAndReason) {
    struct Case {
        const char* xml;
        const char* expected;
    };
    const Case cases[] = {
        {"<Object name=\"Bad\">\n  <AudioSorce/>\n</Object>", "ui/Bad.xml:2: there is no component class 'AudioSorce'"},
        {"<Object name=\"Bad\">\n\n  <AudioSource playOnAwak=\"true\"/>\n</Object>",
         "ui/Bad.xml:3: AudioSource has no field 'playOnAwak'"},
        {"<Object name=\"Bad\">\n  <Object name=\"X\" template=\"Buton\"/>\n</Object>",
         "ui/Bad.xml:2: there is no template 'Buton'"},
        {"<Object name=\"Bad\">\n  <AudioSource iconSprite=\"gld\"/>\n</Object>",
         "ui/Bad.xml:2: there is no sprite 'gld'"},
        {"<Object name=\"Bad\">\n  <Speaker lop=\"true\"/>\n</Object>",
         "ui/Bad.xml:2: piece Speaker has no parameter 'lop'"},
        {"<Object name=\"Bad\">\n  <AudioSource>\n</Object>", "ui/Bad.xml:3: malformed XML"},
        {"<Object name=\"Bad\">\n  <AudioSource playOnAwake=\"yes\"/>\n</Object>",
         "ui/Bad.xml:2: AudioSource.playOnAwake: \"yes\" is not \"true\" or \"false\"."},
        // Pages name their colours; a colour written out, even as a piece's value, is refused.
        {"<Object name=\"Bad\">\n  <UIImage\n    _color=\"#FFB02EFF\"/>\n</Object>",
         "ui/Bad.xml:2: _color=\"#FFB02EFF\": a template names its colours from the theme's palette"},
        {"<Object name=\"Bad\">\n  <Speaker loop=\"#0a1220\"/>\n</Object>",
         "ui/Bad.xml:2: loop=\"#0a1220\": a template names its colours"},
        {"<Object name=\"Bad\">\n  <UIImage _color=\"#amber\"/>\n</Object>",
         "ui/Bad.xml:2: the palette has no colour 'amber'"},
    };
    for (const Case& c : cases) {
        testing_support::TempFolder folder;
        WriteGoodContent(folder.Path() / "content");
        Write(folder.Path() / "content/ui/Bad.xml", c.xml);
        const PackRun run = Pack(folder.Path() / "content", folder.Path() / "out");
        // Exactly 1 is expected, since a crash would also be a failure but would not come with the
        // right message.
        EXPECT_EQ(run.code, 1) << c.xml;
        // Joining the folder with the whole message gives its path followed by the line and
        // reason, so the check also covers that the packer prints the full path of the file.
        const std::string expected = (folder.Path() / "content" / c.expected).string();
        EXPECT_NE(run.output.find(expected), std::string::npos) << "expected " << expected << "\ngot " << run.output;
    }
}

TEST(Packer, SameSourcesGiveTheSameBytesAndUnchangedOutputsAreNotRewritten) {
    testing_support::TempFolder folder;
    WriteGoodContent(folder.Path() / "content");
    // The same content is packed into two output folders, which must then agree byte for byte.
    // Anything that varies between runs, such as a time or an unsorted listing, would show up as a
    // difference.
    const PackRun first = Pack(folder.Path() / "content", folder.Path() / "one");
    ASSERT_EQ(first.code, 0) << first.output;
    ASSERT_EQ(Pack(folder.Path() / "content", folder.Path() / "two").code, 0);

    const fs::path bundle = fs::path("Linux") / "ui" / "prefabs.ab";
    for (const fs::path& file : {bundle, fs::path("Linux/Linux.json"), fs::path("Linux/encrypted/configfile.ab"),
                                 fs::path("resources/StreamingAssetManifest.json"), fs::path("config/appCfg.json")}) {
        // The existence check has to come first, because two missing files would both read as
        // empty and pass the comparison.
        ASSERT_TRUE(fs::exists(folder.Path() / "one" / file)) << file;
        EXPECT_EQ(ReadAll(folder.Path() / "one" / file), ReadAll(folder.Path() / "two" / file)) << file;
    }
    const auto written = fs::last_write_time(folder.Path() / "one" / bundle);
    // The bundle is dated back by an hour before packing again. If it had been written at 12:00 it
    // now says 11:00, and a rewrite would bring it to the present. An unchanged 11:00 therefore
    // shows that it was left alone, without depending on how finely the file system keeps time.
    fs::last_write_time(folder.Path() / "one" / bundle, written - std::chrono::hours(1));
    ASSERT_EQ(Pack(folder.Path() / "content", folder.Path() / "one").code, 0);
    EXPECT_EQ(fs::last_write_time(folder.Path() / "one" / bundle), written - std::chrono::hours(1));
}

// Texts: a key a template names must have an English text, translations may only translate what
// English has, the interface's fonts draw every character, and every offered language gets every
// English key.
TEST(Packer, TextKeysAreCheckedAndEveryLanguageIsFilledFromEnglish) {
    struct Case {
        const char* file;
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"ui/Bad.xml", "<Object name=\"Bad\">\n  <Text _text=\"$Hanger$ and $$5\"/>\n</Object>",
         "ui/Bad.xml:2: there is no text key 'Hanger'"},
        {"lang/core/ChineseSimplified.txt", "Hangar = 机库\nHanger = 机库\n",
         "lang/core/ChineseSimplified.txt:2: no English text for the key 'Hanger'"},
        {"lang/more/English.txt", "# twice\nHangar = Hangar\n",
         "lang/more/English.txt:2: the key 'Hangar' has a text already"},
        {"lang/more/English.txt", "Hangar\n", "lang/more/English.txt:1: a text line reads 'Key = text'"},
        {"lang/more/Elvish.txt", "Hangar = Hangar\n", "lang/more/Elvish.txt:0: 'Elvish' names no language"},
        // Thai is in neither the interface's type nor the faces behind it.
        {"lang/core/German.txt", "Monday = \u0E01\n",
         "lang/core/German.txt:1: no face of the font Play draws U+0E01 of the key 'Monday'"},
    };
    for (const Case& c : cases) {
        testing_support::TempFolder folder;
        WriteGoodContent(folder.Path() / "content");
        // The English texts are written before the case's own file, so that a faulty translation
        // has keys to be checked against.
        Write(folder.Path() / "content/lang/core/English.txt", "Hangar = Hangar\nMonday = Monday\n");
        Write(folder.Path() / "content" / c.file, c.text);
        const PackRun run = Pack(folder.Path() / "content", folder.Path() / "out");
        EXPECT_EQ(run.code, 1) << c.file;
        const std::string expected = (folder.Path() / "content" / c.expected).string();
        EXPECT_NE(run.output.find(expected), std::string::npos) << "expected " << expected << "\ngot " << run.output;
    }

    testing_support::TempFolder folder;
    WriteGoodContent(folder.Path() / "content");
    // Four keys are defined. The quotes around the colon's text keep its trailing blank, and the
    // doubled backslash puts a backslash and an n into the file, not a real line break.
    Write(folder.Path() / "content/lang/core/English.txt",
          "Hangar = Hangar\nMonday = Monday\n: = \": \"\nTwoLines = One\\nTwo\n");
    // Two of the four keys are translated, so Hangar and TwoLines must come from English, and the
    // report must say that 2 of 4 are missing.
    Write(folder.Path() / "content/lang/core/ChineseSimplified.txt", "Monday = 星期一\n: = ：\n");
    Write(folder.Path() / "content/lang/FilterWords.txt", "# words\nABCD\nab\nＡＢ\n");
    // A key stands between two dollar signs, while the doubled sign at the end is no key and must
    // not be reported as one.
    Write(folder.Path() / "content/ui/Good.xml", "<Object name=\"Good\"><Text _text=\"$Hangar$ $$\"/></Object>\n");
    const PackRun run = Pack(folder.Path() / "content", folder.Path() / "out");
    ASSERT_EQ(run.code, 0) << run.output;
    // The whole file is compared, which also fixes the order of the keys: the colon comes before
    // the letters, and the names follow alphabetically.
    EXPECT_EQ(
        ReadAll(folder.Path() / "out/resources/ChineseSimplified.json"),
        "{\n  \":\": \"：\",\n  \"Hangar\": \"Hangar\",\n  \"Monday\": \"星期一\",\n  \"TwoLines\": \"One\\nTwo\"\n}");
    // The colon keeps its quoted blank; a written line break is packed as one (the JSON escape).
    EXPECT_NE(ReadAll(folder.Path() / "out/resources/English.json").find("\":\": \": \""), std::string::npos);
    // A language written in part, or not at all, is packed with English in its gaps, and said so.
    EXPECT_NE(run.output.find("languages: ChineseSimplified has no text for 2 of 4 keys"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("languages: Korean has no text for 4 of 4 keys"), std::string::npos) << run.output;
    // Korean has no text file in this content at all, yet it must get a file of its own, filled
    // from English.
    EXPECT_TRUE(fs::exists(folder.Path() / "out/resources/Korean.json"));
    EXPECT_TRUE(fs::exists(folder.Path() / "out/Linux/languages.ab"));
    EXPECT_TRUE(fs::exists(folder.Path() / "out/Linux/filterwords.ab"));
}

// Every offered language, which once English has a glossary must each have one.
constexpr std::array<const char*, 11> kLanguages = {
    "English",    "French",  "German",   "Italian",           "Spanish",
    "Portuguese", "Russian", "Japanese", "ChineseSimplified", "ChineseTraditional",
    "Korean"};

// One word for each thing: a text that writes a variant its language's glossary bans fails the
// pack with its file, line, key and the variant; so do glossaries that disagree on their terms or
// give two things one word. Whole words in Latin scripts, any part of a text in Chinese.
TEST(Packer, TextsKeepToTheirLanguagesGlossary) {
    // Each term has its chosen word, a list of banned variants separated by semicolons, and keys
    // that may use them all the same. The variant between slashes is a pattern: it bans an x
    // before a digit or a numbered placeholder, unless a letter or digit stands in front. So x5000
    // is caught, while the x at the end of a word is not.
    const std::string englishGlossary = "match: words\ncase: any\n\n"
                                        "squadron: squadron\n  not: team; teams\n  except: Credits\n"
                                        "plane: plane\n  not: fighter\n"
                                        "multiplier: ×\n  not: /(?<![\\p{L}\\p{N}])[xX](?=\\d|\\{\\d)/\n";
    // Chinese is written without blanks between words, so the variants are sought anywhere in a
    // text. The terms are the same three as in English, as the packer demands.
    const std::string chineseGlossary = "match: substrings\ncase: any\n\n"
                                        "squadron: 战队\n  not: 中队; 军团\nplane: 战机\n  not: 飞机\nmultiplier: ×\n";
    auto writeGlossaries = [&](const fs::path& content) {
        // All eleven languages get a glossary, because one missing file would fail the pack for a
        // different reason than the case is about. Those other than simplified Chinese simply
        // share the English one.
        for (const char* language : kLanguages)
            Write(content / "lang" / (std::string(language) + ".glossary"),
                  std::string(language) == "ChineseSimplified" ? chineseGlossary : englishGlossary);
    };
    struct Case {
        const char* file;
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        // A planted variant, in any case, as a whole word.
        {"lang/core/English.txt", "Hangar = Hangar\nJoin = Join a Team\n",
         "lang/core/English.txt:2: the key 'Join' writes 'Team', which "},
        {"lang/core/English.txt", "Hangar = Hangar\nBuy = Buy x5000 gold\n", "the key 'Buy' writes 'x'"},
        {"lang/core/ChineseSimplified.txt", "Hangar = 加入中队吧\n",
         "lang/core/ChineseSimplified.txt:1: the key 'Hangar' writes '中队'"},
        // Terms that differ between languages, and two things under one word.
        {"lang/German.glossary", "match: words\ncase: any\nsquadron: Staffel\nplane: Flugzeug\nwing: Flügel\n",
         "lang/German.glossary:5: the term 'wing' is not in the English glossary"},
        {"lang/German.glossary", "match: words\ncase: any\nsquadron: Staffel\n",
         "lang/German.glossary:0: the term 'plane' of the English glossary is missing"},
        {"lang/German.glossary", "match: words\ncase: any\nsquadron: Staffel\nplane: staffel\nmultiplier: ×\n",
         "lang/German.glossary:4: 'staffel' is the word of 'squadron' already"},
        {"lang/German.glossary", "squadron: Staffel\n  not: Flugzeug\nplane: Flugzeug\nmultiplier: ×\n",
         "lang/German.glossary:3: the word 'Flugzeug' of 'plane' is banned for 'squadron'"},
    };
    for (const Case& c : cases) {
        testing_support::TempFolder folder;
        WriteGoodContent(folder.Path() / "content");
        writeGlossaries(folder.Path() / "content");
        // A plain English text comes first and the case's file second, so the cases about English
        // texts replace it and the glossary cases leave it in place.
        Write(folder.Path() / "content/lang/core/English.txt", "Hangar = Hangar\n");
        Write(folder.Path() / "content" / c.file, c.text);
        const PackRun run = Pack(folder.Path() / "content", folder.Path() / "out");
        EXPECT_EQ(run.code, 1) << c.file;
        EXPECT_NE(run.output.find(c.expected), std::string::npos)
            << "expected " << c.expected << "\ngot " << run.output;
    }

    // Clean texts pass: a banned word inside another word, a key the term excepts, markup, the sign "×".
    testing_support::TempFolder folder;
    WriteGoodContent(folder.Path() / "content");
    writeGlossaries(folder.Path() / "content");
    // Steamy contains the banned team but is a different word, and Credits writes team outright
    // under a key the term excepts. Both must pass, or the glossary would refuse ordinary texts.
    Write(folder.Path() / "content/lang/core/English.txt",
          "Hangar = Steamy <color=#fff>planes</color> of the squadron\nCredits = The design team\nBuy = ×5000 gold\n");
    Write(folder.Path() / "content/lang/core/ChineseSimplified.txt", "Hangar = 战队的战机\n");
    const PackRun clean = Pack(folder.Path() / "content", folder.Path() / "out");
    EXPECT_EQ(clean.code, 0) << clean.output;

    // Once English has a glossary, a language without one fails.
    fs::remove(folder.Path() / "content/lang/Korean.glossary");
    const PackRun missing = Pack(folder.Path() / "content", folder.Path() / "out");
    EXPECT_EQ(missing.code, 1);
    EXPECT_NE(missing.output.find("lang/Korean.glossary:0: every language needs a glossary"), std::string::npos)
        << missing.output;
}

// Beside a code folder, every text folder must name one of its folders, nested ones included.
TEST(Packer, TextFoldersFollowTheCodeFolders) {
    for (const bool known : {true, false}) {
        testing_support::TempFolder folder;
        WriteGoodContent(folder.Path() / "content");
        // The game folder beside the content is what brings this check in. The other content
        // folders here have none, and their lang/core and lang/more pass without matching any
        // code.
        fs::create_directories(folder.Path() / "game/hangar/refit");
        // The path below lang must match the path below game: hangar/refit exists in both. The
        // refit folder added in the second round has the right last name, but there is no
        // game/refit, so it is refused.
        Write(folder.Path() / "content/lang/hangar/refit/English.txt", "Hangar = Hangar\n");
        if (!known)
            Write(folder.Path() / "content/lang/refit/English.txt", "Refit = Refit\n");
        const PackRun run = Pack(folder.Path() / "content", folder.Path() / "out");
        EXPECT_EQ(run.code, known ? 0 : 1) << run.output;
        if (!known)
            EXPECT_NE(run.output.find("the text folder 'refit' names no folder of the code"), std::string::npos)
                << run.output;
    }
}

// An example feature's folder, laid out as the tree's root, is packed beside the content: its
// table, its page over the theme's pieces and its texts, held to the same checks as the game's.
TEST(Packer, AFeatureFolderIsPackedWithTheContentAndHeldToItsChecks) {
    // The feature brings its own code folder, so its text folder log has something to match. Its
    // page uses the Speaker piece, which is defined in the game's theme alone, so packing it shows
    // that the theme reaches the feature.
    const auto writeFeature = [](const fs::path& root) {
        fs::create_directories(root / "game/log");
        Write(root / "content/config/log/logTable.json", "{\"b\": 2}");
        Write(root / "content/ui/log/LogPage.xml",
              "<Object name=\"LogPage\">\n  <Speaker name=\"Music\" loop=\"true\"/>\n  <Text _text=\"$LogTitle$\"/>\n"
              "</Object>\n");
        Write(root / "content/lang/log/English.txt", "LogTitle = Log\n");
    };
    struct Case {
        const char* file;
        const char* text;
        const char* expected;
    };
    // Names are shared by the game and the feature regardless of folder: a second Hangar page or
    // appCfg table clashes although it lies under log. The logbook texts fail because the
    // feature's code has the folder log but none called logbook.
    const Case cases[] = {
        {"content/ui/log/LogPage.xml", "<Object name=\"LogPage\">\n  <Text _text=\"$LogTitel$\"/>\n</Object>\n",
         "content/ui/log/LogPage.xml:2: there is no text key 'LogTitel'"},
        {"content/ui/log/Hangar.xml", "<Object name=\"Hangar\"/>\n", "content/ui/log/Hangar.xml:1: a second template"},
        {"content/config/log/appCfg.json", "{}", "a second table named appCfg"},
        {"content/lang/logbook/English.txt", "Logbook = Logbook\n", "the text folder 'logbook' names no folder"},
    };
    for (const Case& c : cases) {
        testing_support::TempFolder folder;
        WriteGoodContent(folder.Path() / "content");
        writeFeature(folder.Path() / "feature");
        // The faulty file goes into the feature and the game's content stays good, so the failure
        // shows that the feature's files are really checked.
        Write(folder.Path() / "feature" / c.file, c.text);
        const PackRun run = Pack(folder.Path() / "content", folder.Path() / "out",
                                 "--feature '" + (folder.Path() / "feature").string() + "'");
        EXPECT_EQ(run.code, 1) << c.file;
        EXPECT_NE(run.output.find(c.expected), std::string::npos)
            << "expected " << c.expected << "\ngot " << run.output;
    }

    testing_support::TempFolder folder;
    WriteGoodContent(folder.Path() / "content");
    writeFeature(folder.Path() / "feature");
    const PackRun run = Pack(folder.Path() / "content", folder.Path() / "out",
                             "--feature '" + (folder.Path() / "feature").string() + "'");
    ASSERT_EQ(run.code, 0) << run.output;
    // The table arrives unchanged in the common config folder, without the log folder it came
    // from.
    EXPECT_EQ(ReadAll(folder.Path() / "out/config/logTable.json"), "{\"b\": 2}");
    EXPECT_NE(ReadAll(folder.Path() / "out/resources/English.json").find("\"LogTitle\": \"Log\""), std::string::npos);
    const auto pages = engine::Bundle::Open((folder.Path() / "out/Linux/ui/prefabs.ab").string());
    ASSERT_TRUE(pages);
    const std::vector<std::string> names = pages->Names();
    // Just the start of the name is compared, so the test does not depend on what the bundle
    // appends to it.
    EXPECT_NE(
        std::find_if(names.begin(), names.end(), [](const std::string& name) { return name.starts_with("LogPage"); }),
        names.end())
        << "the feature's page is bundled with the game's";
}

} // namespace

namespace {

// Two planes, each with its special values, one character between them and prices in gold.
void WriteGoodPlaneTables(const fs::path& content) {
    Write(content / "config/planes/planeEtcInfo.json", R"({
 "id": "code|cat|cost",
 "C01": "C01|C|gold:0",
 "C02": "C02|C|gold:300"
})");
    // One plane names a single character and the other two, so both fields occur in the good
    // tables. They name the same character, so one row in planeCharacter serves them all.
    Write(content / "config/planes/planeSpecAttr.json", R"({
 "C01": {"char": "EXCBlanC1"},
 "C02": {"char": "EXCBlanC1", "exchar": "EXCBlanC1"}
})");
    Write(content / "config/planes/planeCharacter.json", R"({"headLine": "type", "EXCBlanC1": "1"})");
    // The price in gold needs an icon that is in this list, and a listed name must also exist as
    // art, so the list and the drawing are written together.
    Write(content / "art/sprites.txt", "# icons\nIcon_Gold\n");
    Write(content / "art/sprites/Icon_Gold.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"/>");
    // Two computer-pilot grades, a level of each layout fighting them and paying gold.
    Write(content / "config/battle/ai/aiPlaneAttr.json", R"(["id,hp", "1,100", "2,200"])");
    // The level points at a grade through aiLev, which must be one of the ids 1 and 2 in the table
    // above, and its reward is a resource with an amount.
    Write(content / "config/battle/modes/map_defence.json", R"({"1": {"aiLev": 1, "rwd": "gold:300"}})");
    // Here the grades are inside the waves column: in 1x2&2x2 the number before each x is the id.
    // A case below changes the second one to 4 and expects that id to be reported.
    Write(content / "config/battle/modes/map_survival.json",
          R"({"id": "level|waves|time|rScale|rwd", "1": "1|1x2&2x2|300|1|gold:340"})");
}

} // namespace

TEST(Packer, ChecksTheReferencesBetweenTablesWithFileLineAndReason) {
    struct Case {
        const char* file;
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"config/planes/planeSpecAttr.json", R"({"C01": {"char": "EXCBlanC1"}})",
         "planeEtcInfo.json:4: the plane C02 has no row in planeSpecAttr"},
        {"models/planes/C01.json", "{}", "planeEtcInfo.json:4: the plane C02 has no model in content/models/planes"},
        {"config/planes/planeSpecAttr.json",
         "{\"C01\": {\"char\": \"EXCBlanC1\"},\n \"C02\": {\"exchar\": \"EXCAgilC1\"}}",
         "planeSpecAttr.json:2: the plane C02 names the character EXCAgilC1, which planeCharacter lacks"},
        {"config/planes/planeEtcInfo.json",
         "{\"id\": \"code|cat|cost\",\n \"C01\": \"C01|C|gold:0\",\n"
         " \"C02\": \"C02|C|opal:3\"}",
         "planeEtcInfo.json:3: the resource opal has no icon"},
        {"art/sprites.txt", "Icon_Diamond\n",
         "planeEtcInfo.json:3: the icon Icon_Gold of the resource gold is not in content/art/sprites.txt"},
        {"config/battle/modes/map_defence.json", "{\"1\": {\"aiLev\": 1},\n \"2\": {\"aiLev\": 3}}",
         "map_defence.json:2: level 2 names the AI id 3, which aiPlaneAttr has no row for"},
        {"config/battle/modes/map_survival.json",
         "{\"id\": \"level|waves|time|rScale|rwd\",\n \"1\": \"1|1x2&4x2|300|1|gold:340\"}",
         "map_survival.json:2: level 1 names the AI id 4, which aiPlaneAttr has no row for"},
        {"config/battle/modes/map_defence.json", "{\"1\": {\"aiLev\": 1, \"rwd\": \"gold:300,opal:2\"}}",
         "map_defence.json:1: the resource opal has no icon"},
        {"config/battle/modes/map_survival.json",
         "{\"id\": \"level|waves|time|rScale|rwd\",\n \"1\": \"1|1x2|300|1|opal:340\"}",
         "map_survival.json:2: the resource opal has no icon"},
    };
    for (const Case& c : cases) {
        testing_support::TempFolder folder;
        WriteGoodContent(folder.Path() / "content");
        WriteGoodPlaneTables(folder.Path() / "content");
        // The case's file is written last, so it replaces the good table of that name or adds a
        // file the good tables do not have.
        Write(folder.Path() / "content" / c.file, c.text);
        const PackRun run = Pack(folder.Path() / "content", folder.Path() / "out");
        EXPECT_EQ(run.code, 1) << c.expected;
        EXPECT_NE(run.output.find(c.expected), std::string::npos) << run.output;
    }
    testing_support::TempFolder folder;
    WriteGoodContent(folder.Path() / "content");
    WriteGoodPlaneTables(folder.Path() / "content");
    // One model is a JSON file and the other a Python file, and both count as the plane's model.
    // Their contents play no part in this check, so an empty file is enough.
    Write(folder.Path() / "content/models/planes/C01.json", "{}");
    Write(folder.Path() / "content/models/planes/C02.py", "");
    const PackRun run = Pack(folder.Path() / "content", folder.Path() / "out");
    EXPECT_EQ(run.code, 0) << run.output;
}

// Settings assets go into the settings bundle under their file names; one that is not a JSON
// object stops the packer at its file.
TEST(Packer, SettingsAssetsAreBundledByNameAndMustBeObjects) {
    testing_support::TempFolder folder;
    WriteGoodContent(folder.Path() / "content");
    Write(folder.Path() / "content/settings/CompanyInfos.json", R"({"PublishNotice": "notice"})");
    const PackRun good = Pack(folder.Path() / "content", folder.Path() / "out");
    ASSERT_EQ(good.code, 0) << good.output;
    const auto bundle =
        engine::Bundle::Open((folder.Path() / "out" / "Linux" / "encrypted" / "scriptableconfig.ab").string());
    ASSERT_TRUE(bundle);
    // The asset is read back by its file name alone, without the settings folder, and must hold
    // exactly the bytes that were written.
    const auto bytes = bundle->Read("CompanyInfos.json");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), R"({"PublishNotice": "notice"})");

    // This is valid JSON but a list, so the refusal comes from its kind and not from a parsing
    // error. The good asset stays beside it, which shows that one bad file is enough to fail the
    // pack.
    Write(folder.Path() / "content/settings/Broken.json", "[1, 2]");
    const PackRun bad = Pack(folder.Path() / "content", folder.Path() / "out");
    EXPECT_EQ(bad.code, 1);
    EXPECT_NE(bad.output.find("Broken.json:1: a settings asset is a JSON object"), std::string::npos) << bad.output;
}

// Every name the sprite list gives must be drawn or be a file: a listed name that neither art
// step made stops the build at its line, as the game would show a blank square for it.
TEST(Packer, EverySpriteTheListNamesMustExistInThePackedArt) {
    testing_support::TempFolder folder;
    WriteGoodContent(folder.Path() / "content");
    // The name gold is covered by gold.svg from the good content, and the comment line is not
    // taken for a sprite.
    Write(folder.Path() / "content/art/sprites.txt", "# icons\ngold\n");
    const PackRun good = Pack(folder.Path() / "content", folder.Path() / "out");
    EXPECT_EQ(good.code, 0) << good.output;

    Write(folder.Path() / "content/art/sprites.txt", "# icons\ngold\nAvatar_1\n");
    const PackRun bad = Pack(folder.Path() / "content", folder.Path() / "out");
    EXPECT_EQ(bad.code, 1);
    EXPECT_NE(bad.output.find("sprites.txt:3: the sprite Avatar_1 is drawn by no line of art/text_art.txt"),
              std::string::npos)
        << bad.output;
}
