/*
 * Prepares pictures ahead of use on one worker thread. want() replaces the queue and holds it,
 * start() lifts the hold, run() prepares one picture at a time with the lock released, and take()
 * moves a finished one out to its caller. Queue, shelf, scale and flags are shared under mutex_.
 * One condition variable serves the worker and the waiting callers alike, so each waiter rechecks
 * its own predicate.
 */
#include "platform/picture_loader.hpp"

#include <algorithm>
#include <chrono>

#include <SDL.h>

namespace lv {

PictureLoader::PictureLoader(Prepare prepare, std::size_t budgetBytes)
    : prepare_(std::move(prepare)), budget_(budgetBytes) {}

PictureLoader::~PictureLoader() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    // A picture being prepared is finished first, so this can block for as long as one prepare_
    // call.
    if (thread_.joinable()) thread_.join();
}

void PictureLoader::want(const std::vector<std::string>& pictures, double pixelsPerUnit) {
    {
        std::lock_guard lock(mutex_);
        if (pixelsPerUnit != pixelsPerUnit_) {
            ready_.clear();
            pixelsPerUnit_ = pixelsPerUnit;
        }
        // Pictures of the list before stay until their room is needed: the tap that brought this
        // list may be about to draw them.
        wanted_.clear();
        // emplace ignores a repeated name, so it keeps its first, most wanted place.
        for (const std::string& p : pictures) wanted_.emplace(p, wanted_.size());
        held_ = true;
        queue_.clear();
        for (const std::string& p : pictures)
            if (!ready_.holds(p) && p != working_ && std::find(queue_.begin(), queue_.end(), p) == queue_.end())
                queue_.push_back(p);
        if (!thread_.joinable() && !queue_.empty()) thread_ = std::thread([this] { run(); });
    }
    changed_.notify_all();
}

void PictureLoader::start() {
    {
        std::lock_guard lock(mutex_);
        if (!held_) return;
        held_ = false;
    }
    changed_.notify_all();
}

bool PictureLoader::makeRoom(const std::string& picture, std::size_t bytes) {
    // Less wanted than the newcomer: pictures of lists before first, then those further down the
    // newest list, last first.
    auto rank = [this](const std::string& p) {
        auto found = wanted_.find(p);
        return found == wanted_.end() ? wanted_.size() : found->second;
    };
    // With the list a, b, c and b as newcomer (rank 1), unlisted pictures (rank 3) go first, then
    // c (2). a (0) stays, even if b then finds no room.
    const std::size_t newcomer = rank(picture);
    while (ready_.bytes() + bytes > budget_) {
        auto least = ready_.end();
        for (auto it = ready_.begin(); it != ready_.end(); ++it)
            if (rank(it->first) > newcomer && (least == ready_.end() || rank(it->first) > rank(least->first)))
                least = it;
        if (least == ready_.end()) return false;
        ready_.drop(least);
    }
    return true;
}

std::optional<PreparedPicture> PictureLoader::take(const std::string& picture, double pixelsPerUnit) {
    std::unique_lock lock(mutex_);
    // run() clears working_ under the same lock in which it shelves the result, so after this wait
    // the picture is either on the shelf or was not kept.
    changed_.wait(lock, [&] { return working_ != picture; });
    if (pixelsPerUnit != pixelsPerUnit_) return std::nullopt;
    return ready_.take(picture);
}

bool PictureLoader::settle(double ms) {
    std::unique_lock lock(mutex_);
    // idle() ignores held_, so pictures queued but not yet released by start() use up the whole
    // time and give false.
    return changed_.wait_for(lock, std::chrono::duration<double, std::milli>(std::max(0.0, ms)),
                             [&] { return idle(); });
}

void PictureLoader::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [&] { return stopping_ || (!queue_.empty() && !held_); });
        if (stopping_) return;
        working_ = queue_.front();
        queue_.pop_front();
        // Copied under the lock because want() may change the scale during prepare_; the
        // comparison afterwards keeps pixels of the old size off the shelf.
        const double pixelsPerUnit = pixelsPerUnit_;
        lock.unlock();
        // Only this thread writes working_, so it can be read here without the lock.
        std::optional<PreparedPicture> made = prepare_(working_, pixelsPerUnit);
        lock.lock();
        if (made && pixelsPerUnit == pixelsPerUnit_ && makeRoom(working_, PreparedShelf::bytesOf(*made))) {
            ready_.put(working_, std::move(*made));
        } else if (made) {
            queue_.clear();  // the budget is full of this list: the rest waits for the next one
        }
        working_.clear();
        changed_.notify_all();
    }
}

}  // namespace lv
