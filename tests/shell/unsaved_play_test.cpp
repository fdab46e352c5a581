// Play whose progress cannot be kept: the player is told once why, play goes on, and nothing the
// player already has on disk is written over.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <sys/mount.h>

#include "platform/folder_lock.hpp"
#include "shell/save_notice.hpp"
#include "support/deep_folder.hpp"
#include "support/game_fixture.hpp"

using namespace lv;
using namespace lv::test;

namespace {

namespace fs = std::filesystem;

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> namesIn(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A small tmpfs of the test's own, for disks that are read-only or full whoever runs the test.
class Tmpfs {
public:
    Tmpfs(const std::string& dir, unsigned long flags, const char* options) : dir_(dir) {
        fs::create_directories(dir);
        mounted_ = ::mount("tmpfs", dir.c_str(), "tmpfs", flags, options) == 0;
    }
    ~Tmpfs() {
        if (mounted_) ::umount2(dir_.c_str(), MNT_DETACH);
    }
    Tmpfs(const Tmpfs&) = delete;
    Tmpfs& operator=(const Tmpfs&) = delete;
    bool mounted() const { return mounted_; }

private:
    std::string dir_;
    bool mounted_ = false;
};

class UnsavedPlayTest : public GameTest {
protected:
    std::string noticeText() {
        Clip* title = find("saveNotice/title");
        Clip* reason = find("saveNotice/reason");
        return title && reason ? title->text() + " " + reason->text() : "";
    }
};

TEST_F(UnsavedPlayTest, ASecondCopyOnTheSameSavedGamePlaysButNeverWrites) {
    toMainView();
    tap("Clip1/mv2");
    tap("menubtn");
    tap("menubg/hm_btn");
    const std::string dir = scratch + "/stored";
    fs::create_directories(dir);
    fs::copy_file(h->saveDir() + "/Larkvane.json", dir + "/Larkvane.json");
    const std::string before = readAll(dir + "/Larkvane.json");
    {
        FolderLock firstCopy(dir, "Larkvane.lock");  // as the copy started first holds it
        ASSERT_EQ(firstCopy.state(), FolderLock::State::Held);
        boot(dir);
        EXPECT_TRUE(shown("saveNotice"));
        EXPECT_EQ(noticeText(), "Your progress cannot be saved: Larkvane is already running with this saved game");
        toTitle();
        ASSERT_TRUE(shown("loadbtn"));
        tap("loadbtn");
        EXPECT_EQ(label(), "main");
        tap("Down_btn");
        h->wait(1000);
        h->keyPress();
        h->background();
        h->resume();
        tap("menubtn");
        tap("menubg/hm_btn");
        tap("play_btn");
        tap("newGameAsk/yes_btn");
        EXPECT_EQ(label(), "instrcutionpage");
        EXPECT_EQ(readAll(dir + "/Larkvane.json"), before);
        EXPECT_EQ(namesIn(dir), (std::vector<std::string>{"Larkvane.json", "Larkvane.lock"}));
    }
    // Once the first copy has gone, the next one keeps the game again.
    boot(dir);
    EXPECT_FALSE(shown("saveNotice"));
    toTitle();
    tap("loadbtn");
    h->wait(2000);
    h->backKey();
    EXPECT_NE(readAll(dir + "/Larkvane.json"), before);
}

TEST_F(UnsavedPlayTest, AFolderThatCannotBeWrittenIsToldOnceAndPlayGoesOn) {
    struct Folder {
        const char* name;
        std::function<std::string()> make;  // the save folder; empty when it cannot be made here
        const char* reason;
        bool toldAtStart;  // else at the first write: a new game clears the store on disk at once
    };
    std::vector<std::unique_ptr<Tmpfs>> mounts;  // gone before the fixture removes its folder
    const auto mounted = [&](const char* name, unsigned long flags, const char* options) {
        const std::string dir = scratch + "/" + name;
        mounts.push_back(std::make_unique<Tmpfs>(dir, flags, options));
        return mounts.back()->mounted() ? dir : "";
    };
    const std::vector<Folder> folders = {
        {"a file", [&] { std::ofstream(scratch + "/file") << "x"; return scratch + "/file"; },
         "the save folder is not a folder", true},
        {"a link to itself", [&] { fs::create_symlink("loop", scratch + "/loop"); return scratch + "/loop"; },
         "the save folder's path loops back on itself", true},
        {"/dev/null", [] { return std::string("/dev/null"); }, "the save folder is not a folder", true},
        {"a read-only disk", [&] { return mounted("ro", MS_RDONLY, "size=64k"); }, "the disk is read-only", true},
        {"a full disk", [&] {
             const std::string dir = mounted("full", 0, "size=4k");
             if (!dir.empty()) std::ofstream(dir + "/filler") << std::string(64 * 1024, 'x');
             return dir;
         },
         "the disk is full", false},
    };
    for (const Folder& f : folders) {
        SCOPED_TRACE(f.name);
        const std::string dir = f.make();
        if (dir.empty()) {
            std::cout << "not tried, a tmpfs cannot be mounted here: " << f.name << "\n";
            continue;
        }
        boot(dir);
        EXPECT_EQ(shown("saveNotice"), f.toldAtStart);
        toTitle();
        tap("play_btn");
        if (!f.toldAtStart) {
            EXPECT_TRUE(shown("saveNotice"));
        }
        tap("next_btn");
        EXPECT_EQ(noticeText(), std::string("Your progress cannot be saved: ") + f.reason);
        // The note takes no taps: the game answers under it too.
        const Rect note = find("saveNotice")->bounds();
        const Clip* under = h->stage().hitTarget({note.x + note.w / 2, note.y + note.h / 2});
        EXPECT_TRUE(under && !h->stage().inOverlay(*under));
        tap("Clip1/mv2");
        EXPECT_TRUE(record().downPressed);
        h->wait(SaveNotice::kShownMs + 1000);
        EXPECT_FALSE(shown("saveNotice"));
        tap("Down_btn");
        h->wait(1000);
        h->backKey();
        EXPECT_FALSE(shown("saveNotice"));
        EXPECT_EQ(label(), "main");
    }
}

// Whether the store refuses the file as it opens or the game refuses what it holds, a file that
// cannot be moved out of the way stays exactly as it is, through a new game and every save.
TEST_F(UnsavedPlayTest, AnUnusableSaveThatCannotBeMovedAsideIsNeverWrittenOver) {
    const struct {
        const char* name;
        std::string bytes;
    } saves[] = {{"damaged", "door=true\n"},
                 {"only one key", R"({"meta":{"format":"larkvane-save","version":1},"keys":{"lastFrame":5}})"}};
    for (const auto& s : saves) {
        SCOPED_TRACE(s.name);
        const std::string dir = folderTooDeepToSetAside(scratch + "/" + std::to_string(&s - saves));
        std::ofstream(dir + "/Larkvane.json", std::ios::binary) << s.bytes;
        boot(dir);
        toTitle();
        EXPECT_FALSE(shown("loadbtn"));
        EXPECT_EQ(noticeText(), "Your progress cannot be saved: an unusable saved game could not be moved aside");
        tap("play_btn");
        tap("next_btn");
        EXPECT_EQ(label(), "main");
        h->wait(1000);
        h->keyPress();
        tap("menubtn");
        tap("menubg/hm_btn");
        EXPECT_EQ(readAll(dir + "/Larkvane.json"), s.bytes);
    }
}

}  // namespace
