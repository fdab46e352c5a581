/*
 * Prepares pictures ahead without a thread of its own: one request at a time goes to a decoder,
 * which answers by calling back. want() fills the queue, start() lifts the hold and askNext()
 * sends a request; pixelsFor() then lends the decoder a buffer, and ready() shelves the result and
 * asks for the next. asked_ is the open request, and its id ties an answer to it. There are no
 * locks, so calls and answers must come on one thread.
 */
#include "platform/picture_loader_page.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>

#include <SDL.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace lv {
namespace {

// A scale off by rounding, such as 1.9999999999 against 2, still counts as equal and spares the
// picture a resize.
bool sameSize(double a, double b) { return std::abs(a - b) < 1e-9; }

}  // namespace

AsyncPictureLoader::AsyncPictureLoader(SurfaceSource& source, std::uint32_t format, std::size_t budgetBytes,
                                       std::unique_ptr<PictureDecoder> decoder)
    : source_(source), format_(format), budget_(budgetBytes), decoder_(std::move(decoder)) {}

// The decoder was given this object's address, so it is cut off before the members are destroyed.
AsyncPictureLoader::~AsyncPictureLoader() { decoder_->forget(*this); }

void AsyncPictureLoader::want(const std::vector<std::string>& pictures, double pixelsPerUnit) {
    if (pixelsPerUnit != pixelsPerUnit_) {
        ready_.clear();
        pixelsPerUnit_ = pixelsPerUnit;
    }
    // Serves only makeRoom(), which asks whether a name is listed; the order of the list lives in
    // queue_.
    wanted_ = std::set<std::string>(pictures.begin(), pictures.end());
    held_ = true;
    queue_.clear();
    for (const std::string& p : pictures)
        if (!ready_.holds(p) && !(asked_ && asked_->picture == p) &&
            std::find(queue_.begin(), queue_.end(), p) == queue_.end())
            queue_.push_back(p);
}

void AsyncPictureLoader::start() {
    held_ = false;
    askNext();
}

void AsyncPictureLoader::askNext() {
    // Names without a file are skipped until a request goes out. asked_ is set before decode() is
    // called, so even an answer given within that call finds its id.
    while (!held_ && !asked_ && !queue_.empty()) {
        std::string picture = std::move(queue_.front());
        queue_.pop_front();
        const std::string file = source_.fileOf(picture);
        if (file.empty()) continue;
        // Swapped by the decoder when the textures want that order and nothing is left to resize.
        const bool bgra = format_ == SDL_PIXELFORMAT_ARGB8888 && sameSize(pixelsPerUnit_, source_.density());
        asked_ = std::make_unique<Asked>(Asked{nextId_++, std::move(picture), pixelsPerUnit_, bgra, false, nullptr});
        decoder_->decode(*this, asked_->id, file, bgra);
    }
}

std::optional<PreparedPicture> AsyncPictureLoader::take(const std::string& picture, double pixelsPerUnit) {
    // The request stays open: no other picture is asked for until ready() or failed() arrives for
    // this one.
    if (asked_ && asked_->picture == picture) asked_->dropped = true;  // drawn now, decoded by the caller
    if (pixelsPerUnit != pixelsPerUnit_) return std::nullopt;
    return ready_.take(picture);
}

std::uint8_t* AsyncPictureLoader::pixelsFor(int id, int width, int height) {
    // The largest size let through takes 8192 * 8192 * 4 = 268435456 bytes, which still fits an
    // int.
    if (!answers(id) || asked_->dropped || width < 1 || height < 1 || width > kMaxSide || height > kMaxSide)
        return nullptr;
    // The format must match the byte order asked for in askNext(): on a little-endian machine
    // ARGB8888 lies in memory as B, G, R, A.
    asked_->pixels.reset(SDL_CreateRGBSurfaceWithFormat(
        0, width, height, 32, asked_->bgra ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGBA32));
    // The decoder writes tightly packed rows: a surface padded otherwise cannot take them.
    if (!asked_->pixels || asked_->pixels->pitch != width * 4) {
        asked_->pixels.reset();
        return nullptr;
    }
    return static_cast<std::uint8_t*>(asked_->pixels->pixels);
}

void AsyncPictureLoader::ready(int id, bool opaque) {
    if (!answers(id)) return;
    // Moving the request out frees the slot for askNext() below. A result that is dropped, has no
    // pixels or was made for an older scale is discarded, yet the queue still moves on.
    std::unique_ptr<Asked> done = std::move(asked_);
    if (done->pixels && !done->dropped && done->pixelsPerUnit == pixelsPerUnit_) {
        // This comes before the branches below because both move the surface away.
        source_.decodedElsewhere(done->picture, done->pixels.get());
        PreparedPicture made;
        if (done->pixels->format->format == format_ && sameSize(done->pixelsPerUnit, source_.density())) {
            made.pixels = std::move(done->pixels);
            made.opaque = opaque;
        } else {
            // The factor is output scale over source density: 1.5 pixels per unit from art of
            // density 2 gives 0.75.
            made = preparePicture(std::move(done->pixels), done->pixelsPerUnit / source_.density(), format_);
        }
        if (made.pixels && makeRoom(PreparedShelf::bytesOf(made))) {
            ready_.put(done->picture, std::move(made));
        } else if (made.pixels) {
            queue_.clear();  // the budget is full of this list: the rest waits for the next one
        }
    }
    askNext();
}

void AsyncPictureLoader::failed(int id) {
    if (!answers(id)) return;
    asked_.reset();  // drawing it decodes it again, and says why it cannot
    askNext();
}

// Listed pictures are stepped over, whatever their place in the list. With a budget of 100, 80 on
// the shelf and 40 to add, dropping an unlisted picture of 30 leaves 50 + 40 = 90, which fits.
bool AsyncPictureLoader::makeRoom(std::size_t bytes) {
    for (auto it = ready_.begin(); it != ready_.end() && ready_.bytes() + bytes > budget_;)
        it = wanted_.count(it->first) ? std::next(it) : ready_.drop(it);
    return ready_.bytes() + bytes <= budget_;
}

#ifdef __EMSCRIPTEN__
namespace {

// Hands each file to the page's worker (web/page/pictures.js), which answers through the page's
// exports lv_picture_pixels, lv_picture_ready and lv_picture_failed.
class PageDecoder : public PictureDecoder {
public:
    void decode(AsyncPictureLoader& loader, int id, const std::string& file, bool bgra) override {
        // UTF8ToString makes a JavaScript string of the name during the call, so the page does not
        // depend on how long `file` lives.
        EM_ASM({ Pictures.decode($0, $1, UTF8ToString($2), $3 !== 0); }, &loader, id, file.c_str(), bgra ? 1 : 0);
    }
    void forget(AsyncPictureLoader& loader) override { EM_ASM({ Pictures.forget($0); }, &loader); }
};

}  // namespace

std::unique_ptr<AsyncPictureLoader> pagePictureLoader(SurfaceSource& source, std::uint32_t format,
                                                      std::size_t budgetBytes) {
    // The page knows the loader by its address, so the object lives on the heap, where moving the
    // returned pointer does not move it.
    return std::make_unique<AsyncPictureLoader>(source, format, budgetBytes, std::make_unique<PageDecoder>());
}
#endif

}  // namespace lv
