/*
 * Checks how game progress reaches the disk and is read back, by comparing what FileRecord holds
 * in memory with the files in a temporary save folder. A SaveFolder is made first and outlives the
 * SaveRun started on it, so files put there beforehand are what the start reads. Setting a value
 * changes memory only; running game time, an engine event or a direct flush then writes it.
 * FileRecord is reached through static calls, so a test that needs a second start ends the first
 * run before it.
 */
#include <gtest/gtest.h>

#include "framework/data/file_record.h"
#include "save_fixture.h"

namespace {

std::string recordText(std::initializer_list<std::pair<const char*, const char*>> members) {
    // The ordered JSON type keeps members in the order given; the plain one would sort them by
    // key.
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    for (auto& [k, v] : members) j[k] = v;
    return j.dump();
}

// The two saves differ in level, 3 here and 2 in the older one, so the level read after a start
// tells which file was taken. Level data is JSON text stored inside a string, since the record
// holds only strings.
const std::string kGoodSave =
    recordText({{"__age__", "7"}, {"__version__", "1"}, {"__files__", ""}, {"mgrGame", "{\"lv\":3}"}});
const std::string kOlderSave =
    recordText({{"__age__", "6"}, {"__version__", "1"}, {"__files__", ""}, {"mgrGame", "{\"lv\":2}"}});

// A save of about 200 KB whose first member nests 100,000 arrays deep.
std::string deeplyNestedSave() {
    constexpr int kDepth = 100000;
    // The brackets balance, so this is well-formed JSON. A reader that called itself once per
    // level would need 100,000 nested calls and could run out of stack.
    return "{\"a\":" + std::string(kDepth, '[') + std::string(kDepth, ']') + ",\"__version__\":\"1\"}";
}

const std::string kDamaged = std::string(FileRecord::kSaveFileName) + ".damaged";
const std::string kBackupDamaged = std::string(FileRecord::kSaveFileName) + ".bak.damaged";

}  // namespace

TEST(SaveRecord, FirstStartWritesAFlatObjectOfStringsOnceTheGapHasPassed) {
    SaveFolder folder;
    SaveRun game(folder);
    EXPECT_TRUE(game.initResult);
    EXPECT_EQ(FileRecord::getData("__age__"), "0");
    EXPECT_EQ(FileRecord::getData("__files__"), "");
    EXPECT_FALSE(FileRecord::getData("items_data"));

    game.run(0.6);  // the first check only starts the gap
    EXPECT_FALSE(folder.has(FileRecord::kSaveFileName));
    // Set 0.6 s into the run, this is the only change, which is why the age in the file is 1.
    FileRecord::setData("items_data", "{\"2\":50}");
    game.run(1.0);
    ASSERT_TRUE(folder.has(FileRecord::kSaveFileName));
    auto saved = folder.savedJson();
    ASSERT_TRUE(saved.is_object());
    // Even the version and the age are stored as strings; a number member makes the whole record
    // count as damaged at the next start.
    for (auto& [k, v] : saved.items()) EXPECT_TRUE(v.is_string()) << k;
    EXPECT_EQ(saved["__version__"], "1");
    EXPECT_EQ(saved["__age__"], "1");
    EXPECT_EQ(saved["__files__"], "");
    EXPECT_EQ(saved["items_data"], "{\"2\":50}");
}

TEST(SaveRecord, AChangeInsideTheGapIsWrittenLaterNotDropped) {
    SaveFolder folder;
    SaveRun game(folder);
    FileRecord::setData("k", "a");
    game.run(2.0);
    ASSERT_EQ(folder.savedJson()["k"], "a");
    // Right after a write: the next check falls inside the gap, and nothing else changes afterwards.
    FileRecord::setData("k", "b");
    FileRecord::setData("k", "c");
    // 1.6 s is a little more than the second and a half within which a change has to reach the
    // disk.
    game.run(1.6);
    EXPECT_EQ(folder.savedJson()["k"], "c");
    // Age counts calls to setData and not writes: a, b and c make 3, though b was replaced before
    // it could be written.
    EXPECT_EQ(folder.savedJson()["__age__"], "3");
    EXPECT_FALSE(FileRecord::needsFlush());
}

TEST(SaveRecord, AWallClockSetBackDoesNotStopSaving) {
    SaveFolder folder;
    SaveRun game(folder);
    FileRecord::setData("k", "a");
    game.run(2.0);
    // The wall clock jumps back a whole day. If the gap between writes were measured on it, the
    // next write would be due only after that day had passed again.
    game.clock->shiftWall(-24LL * 3600 * 1000);
    FileRecord::setData("k", "after the clock went back");
    game.run(1.6);
    EXPECT_EQ(folder.savedJson()["k"], "after the clock went back");
}

TEST(SaveRecord, PauseFocusLossAndQuitWriteAtOnce) {
    struct Case {
        const char* name;
        void (*deliver)(platform::Engine&);
    };
    const Case cases[] = {
        {"pause", [](platform::Engine& e) { e.deliverPause(true); }},
        {"focus loss", [](platform::Engine& e) { e.deliverFocus(false); }},
        {"quit", [](platform::Engine& e) { e.deliverQuit(); }},
    };
    for (auto& c : cases) {
        SaveFolder folder;
        SaveRun game(folder);
        FileRecord::setData("k", "a");
        // This lets "a" be written first. The next change then falls inside the gap with no game
        // time passing before the check, so only the delivered event can have written it.
        game.run(2.0);
        FileRecord::setData("k", c.name);
        c.deliver(*game.engine);
        EXPECT_EQ(folder.savedJson()["k"], c.name) << c.name;
    }
}

TEST(SaveRecord, ReadingAtStartTellsMissingFromDamagedAndKeepsProgress) {
    struct Case {
        const char* name;
        // No value means the file is not created, which differs from an empty string: that creates
        // an empty file, and an empty file counts as damaged.
        std::optional<std::string> main, backup;
        std::optional<std::string> expectLevel;  // the mgrGame text taken, none for a new record
        bool expectAside;
        bool expectBackupAside = false;
    };
    // The row with a number member inserts text after the opening brace, giving
    // {"n":3,"__version__":"1"}: valid JSON with the right version, refused for the number alone.
    // The value 1e999 is beyond the range of a double, so the parser fails on it although its
    // syntax is correct.
    const Case cases[] = {
        {"good main", kGoodSave, kOlderSave, "{\"lv\":3}", false},
        {"no file", std::nullopt, std::nullopt, std::nullopt, false},
        {"no main, a backup", std::nullopt, kOlderSave, "{\"lv\":2}", false},
        {"not JSON, a backup", std::string("abc"), kOlderSave, "{\"lv\":2}", true},
        {"truncated, a backup", kGoodSave.substr(0, kGoodSave.size() / 2), kOlderSave, "{\"lv\":2}", true},
        {"empty, a backup", std::string(""), kOlderSave, "{\"lv\":2}", true},
        {"a number member", recordText({{"__version__", "1"}}).replace(1, 0, "\"n\":3,"), std::nullopt, std::nullopt,
         true},
        {"damaged, no backup", std::string("{\"__version__\":"), std::nullopt, std::nullopt, true},
        {"nested 100,000 deep, a backup", deeplyNestedSave(), kOlderSave, "{\"lv\":2}", true},
        {"a number out of range", std::string("{\"__version__\":1e999}"), kOlderSave, "{\"lv\":2}", true},
        {"damaged, a damaged backup", std::string("abc"), std::string("{\"__ver"), std::nullopt, true, true},
        {"damaged, a backup nested deep", std::string("abc"), deeplyNestedSave(), std::nullopt, true, true},
        // Another version starts anew and the backup is not used, but neither file is lost.
        {"foreign version", recordText({{"__version__", "2"}, {"mgrGame", "x"}}), std::nullopt, std::nullopt, true},
        {"foreign version, a backup", recordText({{"__version__", "2"}, {"mgrGame", "x"}}), kOlderSave, std::nullopt,
         true, true},
        {"no version", recordText({{"mgrGame", "x"}}), std::nullopt, std::nullopt, true},
    };
    for (auto& c : cases) {
        SaveFolder folder;
        // Both files must be in place before the SaveRun is built, because the record is read
        // during its start.
        if (c.main) folder.put(FileRecord::kSaveFileName, *c.main);
        if (c.backup) folder.put(std::string(FileRecord::kSaveFileName) + ".bak", *c.backup);
        SaveRun game(folder);
        EXPECT_TRUE(game.initResult) << c.name;
        EXPECT_EQ(FileRecord::getData("mgrGame"), c.expectLevel) << c.name;
        EXPECT_EQ(FileRecord::getData("__version__"), "1") << c.name;
        EXPECT_EQ(folder.has(kDamaged), c.expectAside) << c.name;
        if (c.expectAside) {
            // The copy kept aside must hold the exact bytes found, not a record written out again,
            // so that nothing of the player's file is lost.
            EXPECT_EQ(folder.get(kDamaged), *c.main) << c.name;
        }
        EXPECT_EQ(folder.has(kBackupDamaged), c.expectBackupAside) << c.name;
        if (c.expectBackupAside) {
            EXPECT_EQ(folder.get(kBackupDamaged), *c.backup) << c.name;
        }
        // What was read (or the new record) reaches the file under its own name again.
        FileRecord::setData("touched", "1");
        game.run(2.0);
        EXPECT_EQ(folder.savedJson()["touched"], "1") << c.name;
    }
}

TEST(SaveRecord, AFailedWriteIsToldOnceAndRetriedUntilItSucceeds) {
    struct Case {
        const char* name;
        std::function<void(const SaveFolder&)> block, unblock;
    };
    const Case cases[] = {
        {"the folder is a file",
         [](const SaveFolder& f) {
             std::filesystem::remove_all(f.rd());
             std::ofstream(f.rd()) << "in the way";
         },
         [](const SaveFolder& f) { std::filesystem::remove(f.rd()); }},
        {"the temporary name is a folder",
         [](const SaveFolder& f) {
             // The inner folder x keeps the temporary name from being an empty folder, which a
             // plain remove could clear out of the way.
             std::filesystem::create_directories(f.rd() / (FileRecord::kSaveFileName + ".tmp/x"));
         },
         [](const SaveFolder& f) { std::filesystem::remove_all(f.rd() / (FileRecord::kSaveFileName + ".tmp")); }},
    };
    for (auto& c : cases) {
        SaveFolder folder;
        SaveRun game(folder);
        std::vector<std::string> tips;
        game.onTip([&](const std::string& text) { tips.push_back(text); });
        FileRecord::setData("k", "a");
        game.run(2.0);
        c.block(folder);
        FileRecord::setData("k", "b");
        game.run(1.6);
        FileRecord::setData("k", "c");
        // Several tries fail in this time and the value has changed twice, yet the player is told
        // once and one fault is logged.
        game.run(3.2);  // more failed tries
        EXPECT_FALSE(FileRecord::flush()) << c.name;
        // A failed write must leave the record marked as changed; otherwise nothing would try
        // again once the way is free.
        EXPECT_TRUE(FileRecord::needsFlush()) << c.name;
        EXPECT_EQ(tips, std::vector<std::string>{"存档失败，进度无法保存"}) << c.name;
        EXPECT_EQ(game.engine->faults().all().size(), 1u) << c.name;
        c.unblock(folder);
        // No value is set after the block is lifted, so this write comes from the retry alone. In
        // the first case the save folder itself is gone and has to be created again. The latest
        // value, "c", is the one that arrives.
        game.run(1.6);
        EXPECT_FALSE(FileRecord::needsFlush()) << c.name;
        EXPECT_EQ(folder.savedJson()["k"], "c") << c.name;
    }
}

TEST(SaveRecord, ADamagedSaveThatCannotBeKeptAsideStopsSavingAndSaysSo) {
    SaveFolder folder;
    folder.put(FileRecord::kSaveFileName, "abc");
    // Every name a damaged copy may take is in use already.
    folder.put(kDamaged, "old");
    // With the bare name and the numbers 1 to 999, all 1,000 names are taken.
    for (int n = 1; n < 1000; ++n) folder.put(kDamaged + "." + std::to_string(n), "old");
    SaveRun game(folder);
    std::vector<std::string> tips;
    game.onTip([&](const std::string& text) { tips.push_back(text); });
    FileRecord::setData("k", "a");
    game.run(3.2);
    // Writing the new record would destroy the only copy of the player's file, so saving stays
    // off, and "a" lives in memory only.
    EXPECT_EQ(folder.saved(), "abc") << "the damaged file is never replaced";
    EXPECT_EQ(tips, std::vector<std::string>{"存档失败，进度无法保存"});
    EXPECT_EQ(game.engine->faults().all().size(), 1u);
}

TEST(SaveRecord, ALinkPlantedAtTheTemporaryNameIsNeverFollowed) {
    SaveFolder folder;
    SaveRun game(folder);
    FileRecord::setData("k", "a");
    game.run(2.0);
    auto outside = folder.path() / "outside.txt";
    std::ofstream(outside) << "not the game's";
    // Opening the temporary name for writing would normally go through the link and overwrite the
    // outside file. Renaming it afterwards would then make the save file itself a link, which the
    // last check rules out.
    std::filesystem::create_symlink(outside, folder.rd() / (FileRecord::kSaveFileName + ".tmp"));
    FileRecord::setData("k", "b");
    game.run(1.6);
    // The link must not block saving either: the write succeeds.
    EXPECT_FALSE(FileRecord::needsFlush());
    EXPECT_EQ(folder.savedJson()["k"], "b");
    std::ifstream in(outside);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "not the game's");
    EXPECT_FALSE(std::filesystem::is_symlink(folder.saveFile()));
}

TEST(SaveRecord, ASaveOfManyKeysReadsBackWholeAndInOrder) {
    constexpr int kKeys = 50000;
    FileRecord::Record many;
    many.set("__version__", "1");
    // Keys are added from key50000 down to key1, against their sorted order, so a container that
    // sorts would be noticed. Entry 0 is the version; i = 0 gives entry 1, key50000, and i = 49999
    // gives entry 50000, key1.
    for (int i = 0; i < kKeys; ++i) many.set("key" + std::to_string(kKeys - i), std::to_string(i));
    auto decoded = FileRecord::_decodeData(FileRecord::_encodeData(many));
    ASSERT_TRUE(decoded);
    EXPECT_TRUE(*decoded == many);
    EXPECT_EQ(decoded->entry(1).first, "key50000");
    EXPECT_EQ(decoded->entry(kKeys).first, "key1");
}

TEST(SaveRecord, AgeCountsEverySetAndWrapsAtTheLargestValue) {
    SaveFolder folder;
    folder.put(FileRecord::kSaveFileName,
               recordText({{"__age__", "2147483647"}, {"__version__", "1"}, {"__files__", ""}}));
    SaveRun game(folder);
    FileRecord::setData("a", "1");
    // The age is a 32-bit count: 2147483647 + 1 wraps to -2147483648, and the next set gives
    // -2147483647. Overflow of a signed integer is undefined in C++, so the wrap has to be made on
    // purpose.
    EXPECT_EQ(FileRecord::getData("__age__"), "-2147483648");
    FileRecord::setData("a", "2");
    EXPECT_EQ(FileRecord::getData("__age__"), "-2147483647");
}

TEST(SaveRecord, AnAgeThatIsNoNumberStartsAgainAtZero) {
    SaveFolder folder;
    folder.put(FileRecord::kSaveFileName, recordText({{"__age__", "many"}, {"__version__", "1"}, {"mgrGame", "x"}}));
    SaveRun game(folder);
    EXPECT_EQ(FileRecord::getData("mgrGame"), "x");
    FileRecord::setData("a", "1");
    // The unreadable age counts as 0 and this one change makes it 1. The rest of the record is
    // kept, so a bad age alone does not make a save damaged.
    EXPECT_EQ(FileRecord::getData("__age__"), "1");
}

TEST(SaveRecord, SideFilesTakeOnlyPlainNames) {
    SaveFolder folder;
    SaveRun game(folder);
    // Names with a separator of either kind, the parent folder and the empty name are refused, and
    // so are the last two, although they contain no separator.
    for (const char* bad :
         {"../escape", "a/b", "/tmp/abs", "..\\x", "..", "", "record_game731_tmp7", "record_game731_tmp7.bak"}) {
        EXPECT_FALSE(FileRecord::setDataToFile(bad, "x")) << bad;
    }
    // A refused name must not enter the list either, since the list decides which files deletion
    // removes.
    EXPECT_EQ(FileRecord::getData("__files__"), "");
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "escape"));

    EXPECT_TRUE(FileRecord::setDataToFile("one", "1"));
    EXPECT_TRUE(FileRecord::setDataToFile("two", "2"));
    EXPECT_TRUE(FileRecord::setDataToFile("one", "1 again"));
    // Names are joined with semicolons in the order of first use. Writing "one" again replaces its
    // content without listing it twice.
    EXPECT_EQ(FileRecord::getData("__files__"), "one;two");
    std::string read;
    FileRecord::getDataFromFile("one", [&](const std::string& text) { read = text; });
    EXPECT_EQ(read, "1 again");
    FileRecord::getDataFromFile("missing", [&](const std::string& text) { read = text; });
    // `read` still held "1 again", so it can only have become empty because the callback also runs
    // for a missing file.
    EXPECT_EQ(read, "");
}

TEST(SaveRecord, NamesFromTheSaveCannotDeleteOutsideTheFolder) {
    SaveFolder folder;
    std::ofstream(folder.path() / "precious") << "keep";
    // This list never went through setDataToFile, so the check made there has not seen its names;
    // deletion has to check each one again. The bad name comes first, which shows that it is
    // skipped and does not stop the work on "side".
    folder.put(FileRecord::kSaveFileName,
               recordText({{"__age__", "1"}, {"__version__", "1"}, {"__files__", "../precious;side"}}));
    folder.put("side", "s");
    SaveRun game(folder);
    FileRecord::deletAllData(false);
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "precious"));
    EXPECT_FALSE(folder.has("side"));
}

TEST(SaveRecord, DebugDeletionMakesTheNextStartBeginAnew) {
    SaveFolder folder;
    {
        SaveRun game(folder);
        FileRecord::setData("mgrGame", "progress");
        game.run(2.0);
        FileRecord::setData("mgrGame", "more progress");
        game.run(1.6);  // a backup exists now
        FileRecord::deletAllData(false);
        EXPECT_FALSE(folder.has(FileRecord::kSaveFileName));
        // Deletion clears the disk but not memory, so the running game goes on with its values.
        EXPECT_EQ(FileRecord::getData("mgrGame"), "more progress");
        // Without the changed version, this later write would bring the deleted progress back to
        // disk, since the whole record is still in memory.
        FileRecord::setData("items_data", "coin");  // a later change writes the foreign version
        game.run(1.6);
        EXPECT_EQ(folder.savedJson()["__version__"], "1123698745");
    }
    // The start finds a version it does not accept, so it begins a new record and leaves the
    // backup unused, though that held progress too.
    SaveRun next(folder);
    EXPECT_FALSE(FileRecord::getData("mgrGame"));
    EXPECT_EQ(FileRecord::getData("__age__"), "0");
}
