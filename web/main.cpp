// Larkvane in a browser page: the page's animation-frame callback drives the window loop, and the
// page tells the game when it is hidden (the game saves) or shown again.
#include <emscripten.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/window_loop.hpp"
#include "platform/picture_loader_page.hpp"
#include "shell/ads.hpp"

namespace {

constexpr int kFrameMs = 17;  // work due within a frame keeps the frames coming
// Input and clock work longer than this leave the drawing to the next frame, so a slow phone's
// tap into a new room costs two frames of half the work each rather than one long one.
constexpr double kSplitMs = 8;

struct Page {
    lv::WindowLoop* loop;
    bool drawNext = false;  // the last frame took the input; this one draws
};

// One frame's work: false once the game has ended.
bool work(Page& page) {
    lv::WindowLoop& loop = *page.loop;
    if (page.drawNext) {
        page.drawNext = false;
        return loop.present();
    }
    const double start = emscripten_get_now();
    if (!loop.update()) return false;
    if (emscripten_get_now() - start > kSplitMs && loop.runtime().stage().dirty()) {
        page.drawNext = true;
        return true;
    }
    return loop.present();
}

void frame(void* running) {
    auto& page = *static_cast<Page*>(running);
    lv::WindowLoop* loop = page.loop;
    const bool drawnBefore = loop->firstFrameMs() >= 0;
    if (!work(page)) {
        // A page cannot close itself: it says so, and a tap starts the game again.
        emscripten_cancel_main_loop();
        EM_ASM(Module.larkvaneEnded());
        return;
    }
    if (!drawnBefore && loop->firstFrameMs() >= 0) EM_ASM(Module.larkvaneFirstFrame());
    if (page.drawNext) return;
    // A still screen needs no frames: the page wakes the loop on input or when work falls due,
    // as the desktop loop sleeps between steps.
    const int idle = loop->planSleep();
    if (idle > kFrameMs) {
        emscripten_pause_main_loop();
        EM_ASM({ Module.larkvaneSleep($0); }, idle);
    }
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void lv_page_hidden(lv::WindowLoop* loop) { loop->background(); }
EMSCRIPTEN_KEEPALIVE void lv_page_shown(lv::WindowLoop* loop) { loop->foreground(); }
EMSCRIPTEN_KEEPALIVE void lv_wake() { emscripten_resume_main_loop(); }
// The browser's back gesture: 1 when the game closed or opened something, 0 when the page may go back.
EMSCRIPTEN_KEEPALIVE int lv_back(lv::WindowLoop* loop) { return loop->back() ? 1 : 0; }
// Another tab took the game over: this one stops for good, its save already written.
EMSCRIPTEN_KEEPALIVE void lv_stop() { emscripten_cancel_main_loop(); }
// The page's worker answers a picture the game asked for ahead (web/page/pictures.js).
EMSCRIPTEN_KEEPALIVE std::uint8_t* lv_picture_pixels(lv::AsyncPictureLoader* loader, int id, int width, int height) {
    return loader->pixelsFor(id, width, height);
}
EMSCRIPTEN_KEEPALIVE void lv_picture_ready(lv::AsyncPictureLoader* loader, int id, int opaque) {
    loader->ready(id, opaque != 0);
}
EMSCRIPTEN_KEEPALIVE void lv_picture_failed(lv::AsyncPictureLoader* loader, int id) { loader->failed(id); }
// The art fetched after the first frame is in place.
EMSCRIPTEN_KEEPALIVE void lv_art_arrived(lv::WindowLoop* loop) { loop->artArrived(); }

#ifdef LARKVANE_WEB_TESTING
// The developer state as JSON, for the browser test, after the touches that already arrived;
// the caller frees it.
EMSCRIPTEN_KEEPALIVE char* lv_state(lv::WindowLoop* loop) {
    loop->takeEvents();
    return strdup(loop->runtime().game().developerTools().state().dump().c_str());
}
// Moves a held clock on by exactly `ms` of game time, after the touches that already arrived;
// 0 once the game has ended.
EMSCRIPTEN_KEEPALIVE int lv_advance(lv::WindowLoop* loop, double ms) { return loop->advance(ms) ? 1 : 0; }
#endif
}

int main() {
    lv::Options options;
    options.scale = 1;
    options.saveDir = "/saves";  // the page mounts its IndexedDB folder here before main runs
    lv::WindowHost host;
    host.designSizeCanvas = true;
    host.showsFrameAfterStep = true;
    host.afterSave = [] { EM_ASM(Module.larkvaneSaved()); };
    std::string error;
    auto loop = lv::WindowLoop::open(options, &error, std::move(host));
    if (!loop) {
        std::fprintf(stderr, "larkvane: %s\n", error.c_str());
        return 1;
    }
    // The loop and its page live as long as the page does; main returns while the frames go on.
    lv::WindowLoop* running = loop.release();
#ifdef LARKVANE_WEB_TESTING
    // A page opened with ?clock=held runs on the test's time alone, from the first frame on.
    if (EM_ASM_INT({ return new URLSearchParams(location.search).get('clock') === 'held' ? 1 : 0; }))
        running->holdClock();
#endif
    EM_ASM({ Module.larkvaneStarted($0); }, running);
    emscripten_set_main_loop_arg(frame, new Page{running}, 0, 0);
    return 0;
}
