/*
 * Keeps symbol definitions and pictures in two maps by name and builds clips from them. create()
 * asks symbol() first and picture() second, so a symbol hides a picture of the same name, and
 * adding a name again replaces what it held.
 */
#include "platform/symbol_library.hpp"

#include "platform/clip.hpp"

namespace lv {

void SymbolLibrary::addSymbol(SymbolDef def) {
    std::string name = def.name;
    symbols_[name] = std::move(def);
}

void SymbolLibrary::addPicture(PictureInfo info) {
    std::string name = info.name;
    pictures_[name] = std::move(info);
}

const SymbolDef* SymbolLibrary::symbol(const std::string& name) const {
    auto it = symbols_.find(name);
    return it == symbols_.end() ? nullptr : &it->second;
}

const PictureInfo* SymbolLibrary::picture(const std::string& name) const {
    auto it = pictures_.find(name);
    return it == pictures_.end() ? nullptr : &it->second;
}

std::shared_ptr<Clip> SymbolLibrary::create(const std::string& name) const {
    const SymbolDef* def = symbol(name);
    const PictureInfo* pic = def ? nullptr : picture(name);
    if (!def && !pic) return nullptr;
    auto f = factories_.find(name);
    // A factory only decides which object is built: a name with neither definition nor picture has
    // already returned null, factory or not.
    std::shared_ptr<Clip> clip = f != factories_.end() ? f->second() : std::make_shared<Clip>();
    if (def)
        clip->initFromSymbol(def, this);
    else
        clip->setPicture(pic);
    return clip;
}

}  // namespace lv
