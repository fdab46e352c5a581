#pragma once
// The symbols and pictures clips are built from, and the behaviours bound to symbol names.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/symbol.hpp"

namespace lv {

class Clip;

// Where symbols and pictures come from when they are not added by hand (the loaded art).
class SymbolSource {
public:
    virtual ~SymbolSource() = default;
    virtual const SymbolDef* symbol(const std::string& name) const = 0;
    virtual const PictureInfo* picture(const std::string& name) const = 0;
};

class SymbolLibrary {
public:
    SymbolLibrary() = default;
    explicit SymbolLibrary(const SymbolSource* source) : source_(source) {}

    using Factory = std::function<std::shared_ptr<Clip>()>;

    void addSymbol(SymbolDef def);
    void addPicture(PictureInfo info);
    const SymbolDef* symbol(const std::string& name) const;
    const PictureInfo* picture(const std::string& name) const;
    bool knows(const std::string& name) const { return symbol(name) || picture(name); }

    // Binds a behaviour class to a symbol: every clip of that symbol is built as a T.
    template <class T>
    void registerSymbol(const std::string& name) {
        factories_[name] = [] { return std::make_shared<T>(); };
    }
    void registerFactory(const std::string& name, Factory f) { factories_[name] = std::move(f); }

    // Builds a clip of the symbol (or picture) on its first frame; entry scripts are not run yet.
    // Null for an unknown name.
    std::shared_ptr<Clip> create(const std::string& name) const;
    // Builds a clip made by hand as a clip of that timeline symbol; false for an unknown one.
    bool build(Clip& clip, const std::string& name) const;

private:
    std::map<std::string, SymbolDef, std::less<>> symbols_;
    std::map<std::string, PictureInfo, std::less<>> pictures_;
    std::map<std::string, Factory, std::less<>> factories_;
    const SymbolSource* source_ = nullptr;
};

}  // namespace lv
