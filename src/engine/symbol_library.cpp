/*
 * Keeps symbols, pictures and clip factories in maps by name, and builds clips from them. A lookup
 * tries the library's own entries first and then the optional source, so an entry added by hand
 * hides a loaded one of the same name. Clips are handed pointers to these definitions, not copies.
 */
#include "engine/symbol_library.hpp"

#include "engine/clip.hpp"

namespace lv {

void SymbolLibrary::addSymbol(SymbolDef def) {
    // The name is copied first because the move on the next line empties the definition that holds
    // it.
    std::string name = def.name;
    symbols_[name] = std::move(def);
}

void SymbolLibrary::addPicture(PictureInfo info) {
    std::string name = info.name;
    pictures_[name] = std::move(info);
}

const SymbolDef* SymbolLibrary::symbol(const std::string& name) const {
    auto it = symbols_.find(name);
    if (it != symbols_.end()) return &it->second;
    return source_ ? source_->symbol(name) : nullptr;
}

const PictureInfo* SymbolLibrary::picture(const std::string& name) const {
    auto it = pictures_.find(name);
    if (it != pictures_.end()) return &it->second;
    return source_ ? source_->picture(name) : nullptr;
}

std::shared_ptr<Clip> SymbolLibrary::create(const std::string& name) const {
    // A bare picture is a leaf clip; names of pictures and timelines never clash (the art check).
    const PictureInfo* pic = picture(name);
    const SymbolDef* def = pic ? nullptr : symbol(name);
    if (!def && !pic) return nullptr;
    auto f = factories_.find(name);
    std::shared_ptr<Clip> clip = f != factories_.end() ? f->second() : std::make_shared<Clip>();
    if (def)
        clip->initFromSymbol(def, this);
    else
        clip->setPicture(pic);
    return clip;
}

// The caller already owns the clip, so no factory is consulted, and a picture name gives false.
bool SymbolLibrary::build(Clip& clip, const std::string& name) const {
    const SymbolDef* def = symbol(name);
    if (!def) return false;
    clip.initFromSymbol(def, this);
    return true;
}

}  // namespace lv
