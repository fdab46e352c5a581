#pragma once
// Pictures made ready on a thread of their own while the game is idle: decoded, resized to the
// output and in the textures' pixel format, so the frame that first shows one only copies it.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/prepared_shelf.hpp"
#include "platform/texture_cache.hpp"

namespace lv {

class PictureLoader {
public:
    // Runs on the loader's thread: the picture's pixels at `pixelsPerUnit`, or nullopt.
    using Prepare = std::function<std::optional<PreparedPicture>(const std::string& picture, double pixelsPerUnit)>;

    // Holds at most `budgetBytes` of prepared pixels; a list that asks for more is cut short.
    PictureLoader(Prepare prepare, std::size_t budgetBytes);
    ~PictureLoader();
    PictureLoader(const PictureLoader&) = delete;
    PictureLoader& operator=(const PictureLoader&) = delete;

    // What to have ready, most wanted first; prepared pictures no longer wanted are let go once
    // their room is needed. The work waits for start(), so it never competes with the frame that
    // the new list came with.
    void want(const std::vector<std::string>& pictures, double pixelsPerUnit);
    // The frame is drawn: the loader may work on the list.
    void start();
    // The prepared picture, handed over; waits when it is being prepared right now. Nullopt when it
    // is neither prepared nor being prepared, or was prepared at another size.
    std::optional<PreparedPicture> take(const std::string& picture, double pixelsPerUnit);
    // Waits until nothing is left to prepare or `ms` passed; true when nothing is left.
    bool settle(double ms);

private:
    void run();
    bool idle() const { return working_.empty() && queue_.empty(); }
    // Lets go of prepared pictures wanted less than `picture` until its `bytes` fit; false when
    // they do not.
    bool makeRoom(const std::string& picture, std::size_t bytes);

    Prepare prepare_;
    std::size_t budget_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::map<std::string, std::size_t> wanted_;  // the newest list, by place in it
    std::deque<std::string> queue_;
    std::string working_;  // being prepared now, or empty
    double pixelsPerUnit_ = 1;
    PreparedShelf ready_;
    bool stopping_ = false;
    bool held_ = false;  // a new list waits for the frame being drawn
    std::thread thread_;  // started by the first list, so a renderer that gets none has no thread
};

}  // namespace lv
