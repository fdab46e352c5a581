/*
 * Loads art from disk and tells whether a point of a picture is opaque. File loads go through
 * read(), which checks the size against the catalog and yields RGBA32. surface() caches pixels at
 * the output density, while masks are made at density 1, so one mask cell is one design unit.
 * prepareMask() and learnMask() can fill the mask map before mask() needs it. Only that map is
 * used under a lock; surfaces_ and failures_ are touched without one.
 */
#include "platform/picture_store.hpp"

#include <cmath>
#include <filesystem>
#include <iterator>
#include <string>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/art_catalog.hpp"

namespace lv {
namespace {

constexpr std::uint8_t kOpaqueAlpha = 16;  // fainter pixels are antialiasing fringe, not the object

// Installed art is squeezed to WebP; a build tree draws the PNGs rendered from the SVGs. The last
// kind is the one a missing picture is reported under.
constexpr const char* kPictureFiles[] = {".webp", ".png"};

std::string picturePath(const std::string& stem) {
    // With an error_code, a path that cannot be checked counts as absent instead of throwing. When
    // both kinds exist, the .webp wins.
    std::error_code ec;
    for (const char* extension : kPictureFiles)
        if (std::filesystem::exists(stem + extension, ec)) return stem + extension;
    return stem + std::end(kPictureFiles)[-1];
}

}  // namespace

void PictureStore::FreeSurface::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }

// An output scale up to 1 uses the art of density 1; anything above, such as 1.25 or 3, uses
// density 2.
PictureStore::PictureStore(std::string artDir, const ArtCatalog& catalog, double outputScale)
    : artDir_(std::move(artDir)), catalog_(catalog), density_(outputScale > 1 ? 2 : 1) {}

// Uses neither the surface cache nor the failure list and logs nothing, so decode() and
// prepareMask() stay clear of the unlocked maps. `reason` must not be null; it is set whenever the
// result is null.
PictureStore::SurfacePtr PictureStore::read(const std::string& path, const std::string& name, int density,
                                            std::string* reason) const {
    const PictureInfo* info = catalog_.picture(name);
    if (!info) {
        *reason = "picture \"" + name + "\" is not in the art catalog";
        return nullptr;
    }
    SurfacePtr png{IMG_Load(path.c_str())};
    if (!png) {
        *reason = IMG_GetError();
        return nullptr;
    }
    // A picture of 120 x 80 units must be 240 x 160 pixels at density 2. The fraction is cut
    // before multiplying, so a width of 10.5 expects 20 pixels, not 21.
    int width = int(info->width) * density, height = int(info->height) * density;
    if (png->w != width || png->h != height) {
        *reason = "is " + std::to_string(png->w) + "x" + std::to_string(png->h) + " pixels, not " +
                  std::to_string(width) + "x" + std::to_string(height) + "; rebuild the art";
        return nullptr;
    }
    // Most PNGs decode straight to RGBA32; converting those anyway would double the peak memory.
    if (png->format->format == SDL_PIXELFORMAT_RGBA32) return png;
    SurfacePtr rgba{SDL_ConvertSurfaceFormat(png.get(), SDL_PIXELFORMAT_RGBA32, 0)};
    if (!rgba) *reason = SDL_GetError();
    return rgba;
}

std::string PictureStore::pathOf(const std::string& name, int density) const {
    return picturePath(artDir_ + "/" + std::to_string(density) + "x/" + name);
}

PictureStore::SurfacePtr PictureStore::load(const std::string& name, int density, std::string* error) {
    const std::string path = pathOf(name, density);
    auto fail = [&](const std::string& reason) {
        // The first failure of a path creates an empty entry, fills it and logs it; later ones
        // find the text there and only repeat it to the caller.
        std::string& message = failures_[path];
        if (message.empty()) {
            message = path + ": " + reason;
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "%s", message.c_str());
        }
        if (error) *error = message;
        return nullptr;
    };
    // A path that failed once is not read again. The empty reason is never used, because the
    // stored message always holds at least the path.
    if (failures_.count(path)) return fail("");
    std::string reason;
    SurfacePtr loaded = read(path, name, density, &reason);
    if (!loaded) return fail(reason);
    return loaded;
}

SDL_Surface* PictureStore::decode(const std::string& name) const {
    std::string reason;
    // The caller owns the released surface. Each call decodes the file anew, and a failure leaves
    // only a null result.
    return read(pathOf(name, density_), name, density_, &reason).release();
}

// The store keeps ownership, so callers must not free the result. Failures are not cached here;
// load() remembers them.
SDL_Surface* PictureStore::surface(const std::string& name, std::string* error) {
    auto cached = surfaces_.find(name);
    if (cached != surfaces_.end()) return cached->second.get();
    SurfacePtr loaded = load(name, density_, error);
    if (!loaded) return nullptr;
    return surfaces_.emplace(name, std::move(loaded)).first->second.get();
}

// Expects four bytes a pixel with alpha last: read() delivers that, and learnMask() checks for it.
// Source rows are stepped by pitch, since they may be padded, while the mask is packed by width.
// Alpha 15 counts as clear, 16 as opaque.
std::optional<PictureStore::AlphaMask> PictureStore::maskOf(const std::string& name, SDL_Surface* pixels) {
    AlphaMask m;
    m.width = pixels->w;
    m.height = pixels->h;
    m.opaque.resize(size_t(m.width) * size_t(m.height));
    if (SDL_LockSurface(pixels) != 0) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "%s: cannot lock surface: %s", name.c_str(), SDL_GetError());
        return std::nullopt;
    }
    const auto* bytes = static_cast<const std::uint8_t*>(pixels->pixels);
    for (int y = 0; y < m.height; ++y)
        for (int x = 0; x < m.width; ++x)
            m.opaque[size_t(y) * size_t(m.width) + size_t(x)] = bytes[y * pixels->pitch + x * 4 + 3] >= kOpaqueAlpha;  // RGBA32
    SDL_UnlockSurface(pixels);
    return m;
}

// The pointer is used after the lock is released, so entries of masks_ must neither move nor be
// erased while a caller may hold one.
const PictureStore::AlphaMask* PictureStore::cachedMask(const std::string& name) {
    std::lock_guard lock(masksMutex_);
    auto cached = masks_.find(name);
    return cached == masks_.end() ? nullptr : &cached->second;
}

const PictureStore::AlphaMask* PictureStore::keepMask(const std::string& name, AlphaMask m) {
    std::lock_guard lock(masksMutex_);
    return &masks_.emplace(name, std::move(m)).first->second;  // a mask made meanwhile is the same
}

// Goes round load(), so a failure here is neither logged nor remembered, and mask() can still try
// the file and report it. The lock is not held while decoding; two callers may do the same work,
// and the first mask stored is the one kept.
void PictureStore::prepareMask(const std::string& name) {
    if (cachedMask(name)) return;
    std::string reason;
    SurfacePtr pixels = read(pathOf(name, 1), name, 1, &reason);
    if (std::optional<AlphaMask> made = pixels ? maskOf(name, pixels.get()) : std::nullopt)
        keepMask(name, std::move(*made));
}

const PictureStore::AlphaMask* PictureStore::mask(const std::string& name) {
    if (const AlphaMask* cached = cachedMask(name)) return cached;
    SurfacePtr ownLoad;
    SDL_Surface* pixels = nullptr;
    if (density_ == 1) {
        // At density 1 the drawing pixels already have the mask's size, so they come from the
        // surface cache and stay there for later use.
        pixels = surface(name);
    } else {
        ownLoad = load(name, 1, nullptr);  // only the alpha is kept; the pixels go at scope end
        pixels = ownLoad.get();
    }
    if (!pixels) return nullptr;
    std::optional<AlphaMask> made = maskOf(name, pixels);
    return made ? keepMask(name, std::move(*made)) : nullptr;
}

void PictureStore::learnMask(const std::string& name, SDL_Surface* pixels) {
    const PictureInfo* info = catalog_.picture(name);
    // Alpha sits in the fourth byte of RGBA32 and of a little-endian ARGB8888 alike.
    const bool fourthByteAlpha = pixels->format->format == SDL_PIXELFORMAT_RGBA32 ||
                                 (pixels->format->format == SDL_PIXELFORMAT_ARGB8888 && SDL_BYTEORDER == SDL_LIL_ENDIAN);
    // Pixels are taken only at exactly the catalog's size, one per design unit. Anything else is
    // ignored without an error, and mask() makes the mask when it is asked for.
    if (density_ != 1 || cachedMask(name) || !info || !fourthByteAlpha || pixels->w != int(info->width) ||
        pixels->h != int(info->height))
        return;
    if (std::optional<AlphaMask> made = maskOf(name, pixels)) keepMask(name, std::move(*made));
}

bool PictureStore::opaqueAt(const std::string& name, double localX, double localY) {
    const PictureInfo* info = catalog_.picture(name);
    // The first question about a picture may read its file. One that cannot be loaded counts as
    // clear everywhere.
    const AlphaMask* m = mask(name);
    if (!info || !m) return false;
    // With originX at -10, localX -7.5 lies 2.5 units in and reads column 2. floor turns -0.3 into
    // -1, which is rejected below; a plain cast would give 0 and hit the first column.
    double px = std::floor(localX - info->originX), py = std::floor(localY - info->originY);
    if (px < 0 || py < 0 || px >= m->width || py >= m->height) return false;
    return m->opaque[size_t(py) * size_t(m->width) + size_t(px)];
}

}  // namespace lv
