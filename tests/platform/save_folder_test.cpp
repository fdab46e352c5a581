// The save folder: one process holds it at a time, and a player is told in plain words why it cannot be written.
#include "platform/folder_lock.hpp"
#include "platform/save_failure.hpp"

#include <gtest/gtest.h>

#include "support/temp_dir.hpp"

#include <cerrno>
#include <csignal>
#include <memory>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace lv {
namespace {

class FolderLockTest : public ::testing::Test {
protected:
    TempDir folder_;
    const std::string& dir_ = folder_.path();
};

TEST_F(FolderLockTest, OneHolderAtATimeAndTheNextOnceItIsGone) {
    auto first = std::make_unique<FolderLock>(dir_, "Larkvane.lock");
    ASSERT_EQ(first->state(), FolderLock::State::Held);
    // Another open of the file is another holder, even in this process.
    EXPECT_EQ(FolderLock(dir_, "Larkvane.lock").state(), FolderLock::State::HeldElsewhere);
    first.reset();
    EXPECT_EQ(FolderLock(dir_, "Larkvane.lock").state(), FolderLock::State::Held);
}

// A copy that crashes or is killed must never leave its players locked out.
TEST_F(FolderLockTest, AKilledHolderLetsGo) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        FolderLock lock(dir_, "Larkvane.lock");
        const char held = lock.state() == FolderLock::State::Held ? 'y' : 'n';
        if (::write(ready[1], &held, 1) != 1) ::_exit(1);
        ::pause();
        ::_exit(0);
    }
    char held = 0;
    ASSERT_EQ(::read(ready[0], &held, 1), 1);
    ::close(ready[0]);
    ::close(ready[1]);
    EXPECT_EQ(held, 'y');
    EXPECT_EQ(FolderLock(dir_, "Larkvane.lock").state(), FolderLock::State::HeldElsewhere);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    EXPECT_EQ(FolderLock(dir_, "Larkvane.lock").state(), FolderLock::State::Held);
}

TEST(SaveFailureReason, NamesWhatThePlayerCanMendAndOtherwiseQuotesTheSystem) {
    EXPECT_EQ(saveFailureReason(ENOSPC), "the disk is full");
    EXPECT_EQ(saveFailureReason(EROFS), "the disk is read-only");
    // A folder where the lock file should be, say.
    EXPECT_EQ(saveFailureReason(EISDIR), "the save folder cannot be written (is a directory)");
}

}  // namespace
}  // namespace lv
