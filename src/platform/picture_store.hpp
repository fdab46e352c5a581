#pragma once
// Pixels of the pictures, loaded on first use at the density that suits the screen.
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

struct SDL_Surface;

namespace lv {

class ArtCatalog;

class PictureStore {
public:
    // artDir is the built art dir; catalog must outlive the store. outputScale is physical
    // pixels per design unit: above 1 the 2x pictures are used.
    PictureStore(std::string artDir, const ArtCatalog& catalog, double outputScale);

    // Surface pixels per design unit of the pictures surface() returns: 1 or 2.
    int density() const { return density_; }

    // The picture at density(), as SDL_PIXELFORMAT_RGBA32, owned by the store. Null when it
    // cannot be loaded: *error then says why, and the failure is logged once.
    SDL_Surface* surface(const std::string& name, std::string* error = nullptr);

    // Whether the picture covers a point given in design units from its registration point.
    // Judged on the 1x pixels so that taps land alike at every density.
    bool opaqueAt(const std::string& name, double localX, double localY);

    // A fresh copy of the picture at density(), owned by the caller; safe on any thread, as it
    // touches nothing the store keeps. Null when it cannot be loaded (surface() says why).
    SDL_Surface* decode(const std::string& name) const;

    // The file surface() reads the picture's pixels from.
    std::string file(const std::string& name) const { return pathOf(name, density_); }

    // The picture's pixels at 1x (RGBA32 or ARGB8888), decoded elsewhere: the hit test keeps their
    // alpha, so no tap decodes the picture again for it. Ignored at another density or size.
    void learnMask(const std::string& name, SDL_Surface* pixels);

    // Makes the hit mask opaqueAt() reads, if it is not made yet; safe on any thread, so the
    // picture loader can spare the tap that first tests the picture a decode. Silent on failure:
    // opaqueAt() tries again and says why.
    void prepareMask(const std::string& name);

    // Drops the cached pixels of a picture (its hit mask stays); surface() loads them again.
    void release(const std::string& name) { surfaces_.erase(name); }

    // Files that could not be opened are opened again when next asked for (more art arrived).
    void forgetFailures() { failures_.clear(); }

private:
    struct FreeSurface {
        void operator()(SDL_Surface* surface) const;
    };
    using SurfacePtr = std::unique_ptr<SDL_Surface, FreeSurface>;
    struct AlphaMask {
        int width = 0, height = 0;
        std::vector<bool> opaque;  // row-major, one bit per 1x pixel: only the hit test reads it
    };

    SurfacePtr load(const std::string& name, int density, std::string* error);
    // The picture's file at `density` as RGBA32; null with the reason in *reason.
    std::string pathOf(const std::string& name, int density) const;
    SurfacePtr read(const std::string& path, const std::string& name, int density, std::string* reason) const;
    const AlphaMask* mask(const std::string& name);
    static std::optional<AlphaMask> maskOf(const std::string& name, SDL_Surface* pixels);
    const AlphaMask* cachedMask(const std::string& name);
    const AlphaMask* keepMask(const std::string& name, AlphaMask m);

    std::string artDir_;
    const ArtCatalog& catalog_;
    int density_;
    std::map<std::string, SurfacePtr> surfaces_;
    std::mutex masksMutex_;  // the loader's thread adds masks while the game reads them
    std::map<std::string, AlphaMask> masks_;  // never erased, so a found mask stays put
    std::map<std::string, std::string> failures_;  // file -> message, so a broken file is logged once
};

}  // namespace lv
