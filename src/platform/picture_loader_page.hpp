#pragma once
// Pictures made ready ahead by a decoder outside the game's thread that answers later, between
// frames: a browser page built without threads hands each file to a worker, which decodes it with
// the browser's own decoder. The loader asks for one picture at a time, most wanted first, and
// keeps what comes back, in the textures' pixel format, until the frame that shows it takes it.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/prepared_shelf.hpp"
#include "platform/texture_cache.hpp"

namespace lv {

class AsyncPictureLoader;

// Where the loader sends its requests.
class PictureDecoder {
public:
    virtual ~PictureDecoder() = default;
    // Decode `file` into RGBA bytes, swapped to BGRA when `bgra`; the answer, or the failure,
    // comes back to `loader` under `id` through pixelsFor() and ready(), or failed().
    virtual void decode(AsyncPictureLoader& loader, int id, const std::string& file, bool bgra) = 0;
    // The loader is going: nothing may come back to it any more.
    virtual void forget(AsyncPictureLoader& loader) = 0;
};

class AsyncPictureLoader {
public:
    // Holds at most `budgetBytes` of prepared pixels; a list that asks for more is cut short.
    AsyncPictureLoader(SurfaceSource& source, std::uint32_t format, std::size_t budgetBytes,
                       std::unique_ptr<PictureDecoder> decoder);
    ~AsyncPictureLoader();
    AsyncPictureLoader(const AsyncPictureLoader&) = delete;
    AsyncPictureLoader& operator=(const AsyncPictureLoader&) = delete;

    // What to have ready, most wanted first, as PictureLoader::want; asked for after start().
    void want(const std::vector<std::string>& pictures, double pixelsPerUnit);
    // The frame is drawn: the next picture may be asked for.
    void start();
    // The prepared picture, handed over; nullopt when it has not come back (the caller decodes it
    // itself, and the answer, when it comes, is dropped) or was prepared at another size.
    std::optional<PreparedPicture> take(const std::string& picture, double pixelsPerUnit);
    // Nothing can be waited for here: true when nothing is asked for or left to ask.
    bool settle(double) const { return !asked_ && queue_.empty(); }

    // The answer to `id` is `width` x `height` pixels: where to write its bytes (tightly packed
    // rows), or null when the answer is no longer wanted or its size is out of bounds.
    std::uint8_t* pixelsFor(int id, int width, int height);
    // The bytes are written; `opaque` tells whether every pixel is.
    void ready(int id, bool opaque);
    void failed(int id);

    static constexpr int kMaxSide = 8192;  // pixels; no picture of the game comes near

private:
    struct Asked {
        int id = 0;
        std::string picture;
        double pixelsPerUnit = 1;
        bool bgra = false;
        bool dropped = false;  // drawn before it came back
        SurfacePtr pixels;
    };
    // Lets go of prepared pictures no longer wanted until `bytes` more fit; false when they do not.
    bool makeRoom(std::size_t bytes);
    void askNext();
    bool answers(int id) const { return asked_ && asked_->id == id; }

    SurfaceSource& source_;
    std::uint32_t format_;
    std::size_t budget_;
    std::unique_ptr<PictureDecoder> decoder_;
    std::set<std::string> wanted_;  // the newest list
    std::deque<std::string> queue_;
    std::unique_ptr<Asked> asked_;  // the one picture being decoded now
    double pixelsPerUnit_ = 1;
    PreparedShelf ready_;
    bool held_ = false;  // a new list waits for the frame being drawn
    int nextId_ = 1;
};

// The page's loader: its requests go to the page's worker (web/page/pictures.js).
std::unique_ptr<AsyncPictureLoader> pagePictureLoader(SurfaceSource& source, std::uint32_t format,
                                                      std::size_t budgetBytes);

}  // namespace lv
