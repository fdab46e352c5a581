/*
 * Tests the key-value stores and the atomic file writing under the file-backed one, largely by
 * looking at what is left in a fresh folder after each step. A contract suite runs against both
 * the memory and the file store; the rest writes files by hand or through a FileStore, opens
 * another store on the same folder and compares values, names and bytes. Failures are brought
 * about for real, with a file size limit, folder permissions, a FIFO or a folder in the file's
 * place. The size limit, the signal handling and the effective user belong to the whole process,
 * so guard objects put them back even when an assertion leaves a test early.
 */
#include "platform/atomic_file.hpp"
#include "engine/store.hpp"
#include "platform/file_store.hpp"
#include "support/deep_folder.hpp"
#include "support/log_capture.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>

#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lv {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, so tests that care whether it exists ask
// that separately.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces any earlier contents. The stream is a temporary, so it is closed, and the bytes
// written, by the end of the statement.
void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Sorted because a directory is listed in no set order. Folders, links and hidden files are
// included, which lets a test compare the whole contents of a folder.
std::vector<std::string> namesIn(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Same type and contents, telling NaN from NaN and -0.0 from 0.0 apart by their bits.
bool identical(const Value& a, const Value& b) {
    // Plain == would call -0.0 equal to 0.0 and NaN different from itself. So two numbers are
    // compared by their bytes, with any NaN matching any other, and everything else goes through
    // ==.
    if (!a.isNumber() || !b.isNumber()) return a == b;
    const double x = a.asNumber(), y = b.asNumber();
    return (std::isnan(x) && std::isnan(y)) || std::memcmp(&x, &y, sizeof x) == 0;
}

// While it lives, writes past `bytes` fail part way, as on a full disk, even for root.
class FileSizeLimit {
public:
    // Going past the limit raises SIGXFSZ, which would end the process; ignored, it lets the write
    // fail with an error instead. The signal is therefore ignored before the limit is lowered.
    explicit FileSizeLimit(rlim_t bytes) : savedSignal_(std::signal(SIGXFSZ, SIG_IGN)) {
        if (::getrlimit(RLIMIT_FSIZE, &saved_) != 0) return;
        rlimit small = saved_;
        // Only the soft limit is lowered. The hard one stays, so the destructor can raise the soft
        // limit again without special rights.
        small.rlim_cur = bytes;
        set_ = ::setrlimit(RLIMIT_FSIZE, &small) == 0;
    }
    // The limit is lifted first, so that the signal is still ignored for as long as the limit
    // holds.
    ~FileSizeLimit() {
        if (set_) ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, savedSignal_);
    }
    // A copy would put the old limit back a second time, and perhaps too early.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    // Tests assert this first: without the limit a write would succeed and the failure under test
    // would not happen.
    bool set() const { return set_; }

private:
    rlimit saved_{};
    void (*savedSignal_)(int);
    bool set_ = false;
};

// Gives each test an empty folder of its own. It serves as a fixture by itself, under the name
// StoreFile, and as the base of the other fixtures.
class TempDir : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the folder's real name over the X's, so it needs a string it may change,
        // and dir_ is taken from it afterwards.
        std::string pattern = (fs::temp_directory_path() / "lv-store-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        ::chmod(dir_.c_str(), 0700);
        // A test may have made the folder read-only, and its entries cannot be deleted until write
        // permission is back.
        fs::remove_all(dir_);
    }
    std::string file() const { return dir_ + "/Larkvane.json"; }

    std::string dir_;
};

// --- Behaviour every store shares --------------------------------------------------------

using StoreFactory = std::function<std::unique_ptr<Store>(const std::string& dir)>;

// The parameter is a factory, so each test body below runs once per kind of store and may rely on
// nothing that one kind alone offers.
class StoreContract : public TempDir, public ::testing::WithParamInterface<StoreFactory> {
protected:
    std::unique_ptr<Store> make() const { return GetParam()(dir_); }
};

// get() gives none both for a missing key and for a stored none, so has() and keys() are what tell
// them apart.
TEST_P(StoreContract, AbsentKeyIsNoneButAStoredNoneIsAKey) {
    auto store = make();
    EXPECT_TRUE(store->get("missing").isNone());
    EXPECT_FALSE(store->has("missing"));
    store->set("nothing", Value());
    EXPECT_TRUE(store->has("nothing"));
    EXPECT_EQ(store->keys(), std::vector<std::string>{"nothing"});
}

// The names are chosen so that sorting would give alpha, mid, zeta; insertion order gives zeta
// first, even after its value and type have changed.
TEST_P(StoreContract, NewKeysGoLastAndUpdatedKeysKeepTheirPlace) {
    auto store = make();
    store->set("zeta", 1);
    store->set("alpha", 2);
    store->set("mid", 3);
    store->set("zeta", "changed");
    EXPECT_EQ(store->keys(), (std::vector<std::string>{"zeta", "alpha", "mid"}));
    EXPECT_EQ(store->get("zeta"), Value("changed"));
}

// Meta alone does not count towards the size, and clear() leaves it in place.
TEST_P(StoreContract, SizeIsZeroWithoutKeysAndClearEmptiesButKeepsMeta) {
    auto store = make();
    store->setMeta("larkvane", 2);
    EXPECT_EQ(store->sizeBytes(), 0u);
    store->set("door", true);
    EXPECT_GT(store->sizeBytes(), 0u);
    EXPECT_TRUE(store->clear());
    EXPECT_EQ(store->sizeBytes(), 0u);
    EXPECT_TRUE(store->keys().empty());
    EXPECT_FALSE(store->has("door"));
    EXPECT_EQ(store->meta(), (StoreMeta{"larkvane", 2}));
}

// The memory store takes no notice of the folder. Test names go by position, so the order of the
// two factories matters, and a third would also be named File until the last line is changed.
INSTANTIATE_TEST_SUITE_P(Stores, StoreContract,
                         ::testing::Values(StoreFactory([](const std::string&) { return std::make_unique<MemoryStore>(); }),
                                           StoreFactory([](const std::string& dir) { return std::make_unique<FileStore>(dir, "Larkvane"); })),
                         [](const auto& info) { return info.index == 0 ? "Memory" : "File"; });

// An integer is not read as a number, nor a number as an integer, even where the value would fit.
// The literal must become text: C++ by itself prefers turning a char pointer into a bool over
// building a string. The last check needs more than 32 bits.
TEST(Value, AccessorsGiveTheDefaultForAnotherTypeAndNeverConvert) {
    EXPECT_EQ(Value(3).asNumber(7.5), 7.5);
    EXPECT_EQ(Value(3.0).asInteger(9), 9);
    EXPECT_EQ(Value("true").asBool(false), false);
    EXPECT_EQ(Value().asText("fallback"), "fallback");
    EXPECT_NE(Value(3), Value(3.0));
    EXPECT_TRUE(Value("literal").isText());
    EXPECT_TRUE(Value(std::int64_t{1} << 40).isInteger());
}

// --- The file ----------------------------------------------------------------------------

using StoreFile = TempDir;

TEST_F(StoreFile, RoundTripKeepsTypesValuesAndOrder) {
    const double inf = std::numeric_limits<double>::infinity();
    // The pairs guard types that look alike once written: 3 and 3.0, "true" and true, an empty
    // list and a list holding an empty text. The first and last keys are out of alphabetical
    // order, so a store that sorts would fail. The text with a NUL is given its length, or it
    // would stop at "a".
    const std::vector<std::pair<std::string, Value>> rows = {
        {"zz-true", true},
        {"bool-false", false},
        {"int-three", 3},
        {"num-three", 3.0},
        {"int-zero", 0},
        {"num-negative-zero", -0.0},
        {"int-min", std::numeric_limits<std::int64_t>::min()},
        {"int-max", std::numeric_limits<std::int64_t>::max()},
        {"num-tenth", 0.1},
        {"num-huge", 1e300},
        {"num-tiny", 5e-324},
        {"num-inf", inf},
        {"num-minus-inf", -inf},
        {"num-nan", std::numeric_limits<double>::quiet_NaN()},
        {"text-empty", ""},
        {"text-escapes", "quote\" slash\\ tab\t line\n \xc3\xa9t\xc3\xa9"},
        {"text-nul", std::string("a\0b", 3)},
        {"text-looks-like-bool", "true"},
        {"list-empty", Value::List{}},
        {"list-one-empty", Value::List{""}},
        {"list-flags", Value::List{"true", "false", "true"}},
        {"none", Value()},
        {"aa-last", 1},
    };
    std::vector<std::string> order;
    {
        // The writing store is gone before the folder is opened again, so the values read below
        // come from the file.
        FileStore store(dir_, "Larkvane");
        store.setMeta("larkvane", 7);
        for (const auto& [key, value] : rows) {
            store.set(key, value);
            order.push_back(key);
        }
        ASSERT_TRUE(store.flush());
    }
    FileStore reopened(dir_, "Larkvane");
    EXPECT_FALSE(reopened.openProblem());
    EXPECT_EQ(reopened.keys(), order);
    EXPECT_EQ(reopened.meta(), (StoreMeta{"larkvane", 7}));
    for (const auto& [key, value] : rows) {
        // Uses identical() because == would fail on the NaN row and would miss a lost sign on
        // negative zero.
        EXPECT_TRUE(identical(reopened.get(key), value)) << key;
    }
}

TEST_F(StoreFile, FlushReplacesTheWholeFileAndLeavesNoTempFile) {
    FileStore store(dir_, "Larkvane");
    store.set("first", 1);
    ASSERT_TRUE(store.flush());
    const std::string before = readFile(file());
    // An open descriptor stays with the old file even after another takes over its name, which
    // makes it a witness for how the flush was done.
    const int oldFile = ::open(file().c_str(), O_RDONLY);
    ASSERT_GE(oldFile, 0);

    store.set("second", Value::List{"a", "b"});
    ASSERT_TRUE(store.flush());

    // The old file was replaced, not rewritten in place: whoever still reads it sees it whole.
    std::string seen(before.size() + 16, '\0');
    // The buffer has 16 bytes to spare, so a file that had grown in place would be seen as longer.
    // A failed read returns -1, which is raised to 0 and then fails the comparison.
    const ssize_t n = ::pread(oldFile, seen.data(), seen.size(), 0);
    ::close(oldFile);
    EXPECT_EQ(seen.substr(0, static_cast<std::size_t>(std::max<ssize_t>(n, 0))), before);

    const std::string after = readFile(file());
    // sizeBytes() must match the file byte for byte.
    EXPECT_EQ(after.size(), store.sizeBytes());
    EXPECT_NE(after.find("second"), std::string::npos);
    EXPECT_EQ(namesIn(dir_), std::vector<std::string>{"Larkvane.json"});
}

// The file is deleted behind the store's back while the store has no changes, so a flush that
// skipped unchanged data would leave nothing on disk. The first flush also shows that a store
// without keys writes a file that opens cleanly.
TEST_F(StoreFile, FlushWritesEvenWhenNothingChanged) {
    FileStore store(dir_, "Larkvane");
    ASSERT_TRUE(store.flush());
    ASSERT_TRUE(fs::exists(file()));
    fs::remove(file());
    ASSERT_TRUE(store.flush());
    EXPECT_TRUE(fs::exists(file()));
    EXPECT_FALSE(FileStore(dir_, "Larkvane").openProblem());
}

// There is no flush after clear(): the emptied store must reach the disk without one.
TEST_F(StoreFile, ClearWritesTheEmptyStoreAtOnce) {
    {
        FileStore store(dir_, "Larkvane");
        store.set("door", true);
        ASSERT_TRUE(store.flush());
        ASSERT_TRUE(store.clear());
    }
    EXPECT_TRUE(FileStore(dir_, "Larkvane").keys().empty());
}

// A flush must report the failure and not create the folder to get round it.
TEST_F(StoreFile, FlushIntoAMissingFolderFails) {
    FileStore store(dir_ + "/gone", "Larkvane");
    store.set("door", true);
    EXPECT_FALSE(store.flush());
    EXPECT_FALSE(fs::exists(dir_ + "/gone"));
}

// The bytes matter for Kind::File alone; the other kinds put something in the file's place that
// cannot be read as one.
struct CorruptCase {
    enum class Kind { File, Folder, Fifo };
    const char* name;
    std::string bytes;
    Kind kind = Kind::File;
    const char* reason = "";  // part of the problem reported, when it matters which
};

// A depth of 2 gives {"keys":{"deep":[[]]}}: two objects and two lists make four levels, one over
// the limit of three. At 100000, a parser that recursed without a limit could run out of stack.
std::string nestedList(int depth) {
    return R"({"keys":{"deep":)" + std::string(static_cast<std::size_t>(depth), '[') +
           std::string(static_cast<std::size_t>(depth), ']') + "}}";
}

TEST_F(StoreFile, UnusableFileIsMovedAsideAndTheStoreOpensEmpty) {
    // Each row breaks one rule. The big integer is 2^64 - 1, past the signed 64-bit range, and
    // 1e400 is past what a double holds. A reason is given where another fault could be reported
    // instead, such as a nested list refused for its elements and not its depth.
    const std::vector<CorruptCase> cases = {
        {"empty", ""},
        {"truncated", R"({"keys":{"door":tr)"},
        {"not json", "door=true\n"},
        {"top level array", R"([1,2])"},
        {"keys not an object", R"({"keys":[]})"},
        {"no keys", R"({"meta":{"format":"larkvane","version":1}})"},
        {"unknown member", R"({"keys":{},"extra":1})"},
        {"a key given twice", R"({"keys":{"door":true,"lamp":1,"door":false}})", CorruptCase::Kind::File,
         "member \"door\" appears twice"},
        {"a member given twice", R"({"keys":{},"keys":{}})", CorruptCase::Kind::File, "member \"keys\" appears twice"},
        {"object value", R"({"keys":{"door":{"open":true}}})"},
        {"list of numbers", R"({"keys":{"flags":[1,2]}})"},
        {"integer too big", R"({"keys":{"n":18446744073709551615}})"},
        {"number overflow", R"({"keys":{"n":1e400}})"},
        {"unknown special number", R"({"keys":{"n":{"number":"big"}}})"},
        {"bad meta", R"({"meta":{"format":3,"version":1},"keys":{}})"},
        {"over 1 MB", R"({"keys":{"big":")" + std::string(1024 * 1024, 'x') + R"("}})", CorruptCase::Kind::File, "larger than"},
        {"list in a list", nestedList(2), CorruptCase::Kind::File, "nested deeper than 3 levels"},
        {"nested 100000 deep", nestedList(100000), CorruptCase::Kind::File, "nested deeper than 3 levels"},
        {"a folder", "", CorruptCase::Kind::Folder},
        // Opening a FIFO nobody writes to would wait forever: this case hangs if the store blocks.
        {"a FIFO", "", CorruptCase::Kind::Fifo, "not a regular file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The element's index names a folder per case, so the listing below holds what this case
        // left and nothing else.
        const std::string dir = dir_ + "/" + std::to_string(&c - cases.data());
        const std::string path = dir + "/Larkvane.json";
        fs::create_directory(dir);
        switch (c.kind) {
        case CorruptCase::Kind::File: writeFile(path, c.bytes); break;
        case CorruptCase::Kind::Folder: fs::create_directory(path); break;
        case CorruptCase::Kind::Fifo: ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); break;
        }

        FileStore store(dir, "Larkvane");
        EXPECT_TRUE(store.keys().empty());
        EXPECT_FALSE(store.meta());
        // An assertion and not an expectation, because the next lines read through the optional.
        ASSERT_TRUE(store.openProblem());
        EXPECT_NE(store.openProblem()->find("moved to"), std::string::npos) << *store.openProblem();
        EXPECT_NE(store.openProblem()->find(c.reason), std::string::npos) << *store.openProblem();

        const auto names = namesIn(dir);
        // Exactly one entry: the bad file was moved, not copied, and opening wrote no new one.
        ASSERT_EQ(names.size(), 1u);
        // rfind with position 0 matches at the start alone, so this asks whether the name begins
        // with the prefix. What follows it is left open.
        EXPECT_EQ(names[0].rfind("Larkvane.json.bad-", 0), 0u) << names[0];
        // A folder has no bytes to compare, and reading a FIFO would block.
        if (c.kind == CorruptCase::Kind::File) {
            EXPECT_EQ(readFile(dir + "/" + names[0]), c.bytes);
        }

        // The store stays usable after the move: it writes a new file under the usual name, and
        // that one opens without a problem.
        store.set("door", true);
        EXPECT_TRUE(store.flush());
        EXPECT_FALSE(FileStore(dir, "Larkvane").openProblem());
    }
}

TEST_F(StoreFile, EarlierBadFilesAreNotOverwritten) {
    writeFile(file(), "first");
    // Opening is enough to move the bad file, so each store is dropped at once. The second move
    // meets the result of the first.
    FileStore{dir_, "Larkvane"};
    writeFile(file(), "second");
    FileStore{dir_, "Larkvane"};
    // Compares contents, not names, since the endings of the moved files are not fixed here.
    std::vector<std::string> kept;
    for (const auto& name : namesIn(dir_)) kept.push_back(readFile(dir_ + "/" + name));
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{"first", "second"}));
}

TEST_F(StoreFile, SetAsideMovesTheFileAsItWasAndWritesNothing) {
    {
        FileStore store(dir_, "Larkvane");
        store.setMeta("larkvane", 1);
        store.set("door", true);
        ASSERT_TRUE(store.flush());
    }
    const std::string original = readFile(file());
    FileStore store(dir_, "Larkvane");
    // The label given here becomes part of the new name. The file is a valid one, so it is the
    // caller who refuses it, not the store.
    ASSERT_TRUE(store.setAside("unusable"));
    EXPECT_TRUE(store.keys().empty());
    EXPECT_FALSE(store.meta());
    const auto names = namesIn(dir_);
    // A single entry shows that setAside() did not write an empty store in the old place.
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0].rfind("Larkvane.json.unusable-", 0), 0u) << names[0];
    EXPECT_EQ(readFile(dir_ + "/" + names[0]), original);
}

TEST_F(StoreFile, OpeningRemovesOnlyItsOwnUnfinishedTempFiles) {
    enum class Kind { File, Folder, Link };
    struct Entry {
        const char* name;
        Kind kind;
        bool stays;
    };
    // What goes is a regular file whose name is the store's file name, .tmp- and exactly six
    // letters or digits. The others each miss by one point: eight characters, five, none, an
    // underscore, another store's name, something in front, or a folder or link with a fitting
    // name.
    const std::vector<Entry> entries = {
        {"Larkvane.json.tmp-AbC123", Kind::File, false},
        {"Larkvane.json.tmp-000000", Kind::File, false},
        {"Larkvane.json.tmp-toolong1", Kind::File, true},
        {"Larkvane.json.tmp-short", Kind::File, true},
        {"Larkvane.json.tmp-AbC12_", Kind::File, true},
        {"Larkvane.json.tmp-", Kind::File, true},
        {"Other.json.tmp-AbC123", Kind::File, true},
        {"xLarkvane.json.tmp-AbC123", Kind::File, true},
        {"Larkvane.json.tmp-Dir123", Kind::Folder, true},
        {"Larkvane.json.tmp-Lnk123", Kind::Link, true},
    };
    // A good save lies among the leftovers and must open as usual.
    writeFile(file(), R"({"keys":{"door":true}})");
    writeFile(dir_ + "/target", "target");
    std::vector<std::string> staying = {"Larkvane.json", "target"};
    for (const Entry& e : entries) {
        const std::string path = dir_ + "/" + e.name;
        switch (e.kind) {
        case Kind::File: writeFile(path, "partial"); break;
        case Kind::Folder: fs::create_directory(path); break;
        case Kind::Link: fs::create_symlink(dir_ + "/target", path); break;
        }
        if (e.stays) staying.push_back(e.name);
    }
    std::sort(staying.begin(), staying.end());

    FileStore store(dir_, "Larkvane");
    EXPECT_FALSE(store.openProblem());
    EXPECT_EQ(store.get("door"), Value(true));
    // Compares the full listing, so both a leftover that stayed and a file wrongly removed show
    // up. The link's target is read as well, in case the link was followed.
    EXPECT_EQ(namesIn(dir_), staying);
    EXPECT_EQ(readFile(dir_ + "/target"), "target");
}

TEST_F(StoreFile, FailedFlushSaysWhetherASaveIsLeftOnDisk) {
    struct Case {
        bool earlierSave;
        const char* said;
    };
    for (const Case& c : {Case{true, "the last save written there is still in place"},
                          Case{false, "there is no save on disk at all"}}) {
        SCOPED_TRACE(c.said);
        // Clears away the save of the case before, or the second case would not start without one.
        fs::remove(file());
        FileStore store(dir_, "Larkvane");
        store.set("door", true);
        if (c.earlierSave) {
            ASSERT_TRUE(store.flush());
        }
        // 64 KB is well past the 4096-byte limit, so the write breaks off part way. It is set
        // after the earlier flush, which has to succeed.
        store.set("big", std::string(64 * 1024, 'x'));
        test::LogCapture log;
        {
            // The limit is confined to this block, so it no longer applies when the results are
            // checked.
            FileSizeLimit limit(4096);
            ASSERT_TRUE(limit.set());
            EXPECT_FALSE(store.flush());
        }
        EXPECT_TRUE(log.contains(c.said)) << log.text();
        EXPECT_EQ(fs::exists(file()), c.earlierSave);
    }
}

// --- Writes refused ----------------------------------------------------------------------

// Another copy of the game owns the folder: what is there, its temp files included, stays as it is.
TEST_F(StoreFile, AStoreThatMayNotWriteLeavesTheFolderAsItWas) {
    const char* reason = "another copy holds the folder";
    // A good file and a damaged one: without the refusal, opening would move the damaged one
    // aside.
    for (const std::string bytes : {R"({"keys":{"door":true}})", "damaged"}) {
        SCOPED_TRACE(bytes);
        writeFile(file(), bytes);
        // This name fits the pattern of leftovers that opening normally removes, so its survival
        // shows that the clean-up was held back too.
        writeFile(file() + ".tmp-AbC123", "another copy's write under way");
        const auto before = namesIn(dir_);

        // A reason passed as the last argument makes the store refuse to write, and saveProblem()
        // gives the same words back.
        FileStore store(dir_, "Larkvane", {}, reason);
        EXPECT_EQ(store.saveProblem(), reason);
        store.set("door", false);
        EXPECT_FALSE(store.flush());
        EXPECT_FALSE(store.setAside("unusable"));
        EXPECT_FALSE(store.clear());

        EXPECT_EQ(namesIn(dir_), before);
        EXPECT_EQ(readFile(file()), bytes);
        fs::remove(file() + ".tmp-AbC123");
    }
}

// Whether the store refuses the file as it opens or the game refuses it later, a file that
// cannot be moved out of the way is the player's and is never written over.
TEST_F(StoreFile, ARefusedFileThatCannotBeMovedAsideIsNeverWrittenOver) {
    struct Case {
        const char* name;
        std::string bytes;
        bool refusedByTheGame;
    };
    const Case cases[] = {{"refused as it opens", "damaged", false},
                          {"refused by the game", R"({"keys":{"door":true}})", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Builds a folder in which files can be written but moving one aside fails, and each case
        // gets its own.
        const std::string dir = test::folderTooDeepToSetAside(dir_ + "/" + std::to_string(&c - cases));
        const std::string path = dir + "/Larkvane.json";
        writeFile(path, c.bytes);

        FileStore store(dir, "Larkvane");
        // The second file is valid, so opening it raises no problem; the refusal comes from
        // setAside(), whose failed move must block saving from then on.
        if (c.refusedByTheGame) {
            EXPECT_FALSE(store.saveProblem());
            EXPECT_FALSE(store.setAside("unusable"));
        }
        // Both routes must end in the same state. From here flush() and clear() have to fail, as
        // either would replace the player's file.
        EXPECT_EQ(store.saveProblem(), "an unusable saved game could not be moved aside");
        store.set("door", false);
        EXPECT_FALSE(store.flush());
        EXPECT_FALSE(store.clear());
        EXPECT_EQ(readFile(path), c.bytes);
        EXPECT_EQ(namesIn(dir), std::vector<std::string>{"Larkvane.json"});
    }
}

TEST_F(StoreFile, TheFirstProblemReachesItsListenerOnceInAPlayersWords) {
    FileStore store(dir_, "Larkvane");
    std::vector<std::string> heard;
    // The listener is called from inside the calls below, so heard must outlive the store's use of
    // it.
    store.setProblemListener([&](const std::string& reason) { heard.push_back(reason); });
    store.set("big", std::string(64 * 1024, 'x'));
    {
        FileSizeLimit limit(4096);
        ASSERT_TRUE(limit.set());
        EXPECT_FALSE(store.flush());
        // A second failure for the same cause must not be reported again: heard holds one entry
        // after both.
        EXPECT_FALSE(store.flush());
    }
    // With the limit gone the write succeeds, yet the problem is still kept for the listener set
    // below.
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(heard, std::vector<std::string>{"the system's file size limit is reached"});
    // A listener that comes later hears it at once.
    store.setProblemListener([&](const std::string& reason) { heard.push_back(reason); });
    EXPECT_EQ(heard.size(), 2u);
}

// --- Atomic writes that fail -------------------------------------------------------------

class FailedWrite : public TempDir {
protected:
    // The old file must survive whole, the caller must hear why, and no temp file may linger.
    void expectFailureKeeps(const std::string& path, const std::string& oldBytes, const std::vector<std::string>& names) {
        // The 64 KB written is more than the size limit used below. Give oldBytes as empty when
        // there is no old file to read, as with a folder or a missing path. The names are those in
        // dir_ itself, even if path lies deeper.
        std::string error;
        EXPECT_FALSE(writeFileAtomically(path, std::string(64 * 1024, 'n'), &error));
        EXPECT_FALSE(error.empty());
        if (!oldBytes.empty()) {
            EXPECT_EQ(readFile(path), oldBytes);
        }
        EXPECT_EQ(namesIn(dir_), names);
    }
};

TEST_F(FailedWrite, ReadOnlyFolder) {
    ASSERT_TRUE(writeFileAtomically(file(), "old", nullptr));
    ASSERT_EQ(::chmod(file().c_str(), 0644), 0);  // readable to the writer below, whoever it is
    // Mode 0555 still lets anyone list the folder and open files in it, but not create or rename
    // there, which an atomic write needs.
    ASSERT_EQ(::chmod(dir_.c_str(), 0555), 0);
    // Root passes over folder permissions, so as root the write is tried as nobody: a process whose
    // effective user is not root has given those rights up until it is set back.
    struct AsNobodyWhenRoot {
        // Members are set in this order, so asNobody can rely on root. For an ordinary user both
        // are false and nothing changes.
        bool root = ::geteuid() == 0;
        bool asNobody = root && ::seteuid(65534) == 0;
        // Runs on every way out of the test, failed assertions included, so that TearDown has
        // root's rights again to remove the folder.
        ~AsNobodyWhenRoot() {
            if (asNobody) {
                EXPECT_EQ(::seteuid(0), 0);
            }
        }
    } writer;
    // The two differ in one case alone: the process is root and could not step down.
    ASSERT_EQ(writer.asNobody, writer.root) << "root could not write as nobody";
    const std::string probe = dir_ + "/probe";
    // Tries to create a file first. If that works, permissions do not hold here and the test would
    // prove nothing, so the probe is removed and the test fails with that message.
    const int fd = ::open(probe.c_str(), O_CREAT | O_WRONLY, 0600);
    if (fd >= 0) {
        ::close(fd);
        ::unlink(probe.c_str());
        FAIL() << "the folder stays writable to this process";
    }
    expectFailureKeeps(file(), "old", {"Larkvane.json"});
}

// The write stops at 4096 of 65536 bytes. The old file survives because the new bytes had not yet
// taken its name, and the partial file must be cleaned up.
TEST_F(FailedWrite, DiskFullMidway) {
    ASSERT_TRUE(writeFileAtomically(file(), "old", nullptr));
    FileSizeLimit limit(4096);
    ASSERT_TRUE(limit.set());
    expectFailureKeeps(file(), "old", {"Larkvane.json"});
}

// A file cannot be renamed over a folder, so this fails at the last step, after the data has been
// written. The folder and its contents must stay, with no temp file beside it.
TEST_F(FailedWrite, TargetIsAFolder) {
    fs::create_directory(file());
    writeFile(file() + "/inside", "kept");
    expectFailureKeeps(file(), "", {"Larkvane.json"});
    EXPECT_EQ(readFile(file() + "/inside"), "kept");
}

// The empty list of names shows that the missing folder was not created.
TEST_F(FailedWrite, MissingFolder) { expectFailureKeeps(dir_ + "/gone/Larkvane.json", "", {}); }

// Both moves ask for the same suffix on the same path, so the second must find another name. The
// name used comes back through the last argument, and the original path is free after each move.
TEST_F(TempDir, MoveAsideNeverOverwrites) {
    writeFile(file(), "one");
    std::string first, second;
    ASSERT_TRUE(moveAside(file(), ".bad", &first));
    writeFile(file(), "two");
    ASSERT_TRUE(moveAside(file(), ".bad", &second));
    EXPECT_NE(first, second);
    EXPECT_EQ(readFile(first), "one");
    EXPECT_EQ(readFile(second), "two");
    EXPECT_FALSE(fs::exists(file()));
}

}  // namespace
}  // namespace lv
