/*
 * Finds clips by a path of names, under one root or across a stage's root and overlay, and tells
 * whether a clip and its ancestors are all visible.
 */
#include "engine/clip_path.hpp"

#include <sstream>

#include "engine/clip.hpp"
#include "engine/stage.hpp"

namespace lv {

bool shownOnScreen(const Clip* c) {
    for (; c; c = c->parent())
        if (!c->visible()) return false;
    return true;
}

namespace {

// Depth-first in drawing order, so the last match found is the one drawn on top.
void topmostNamed(Clip* c, const std::string& name, Clip** found) {
    // A hidden clip rules out its whole branch.
    if (!c->visible()) return;
    if (c->name() == name) *found = c;
    for (int i = 0; i < c->numChildren(); ++i) topmostNamed(c->childAt(i), name, found);
}

}  // namespace

Clip* findClip(Clip* root, const std::string& path) {
    if (!root || path.empty()) return nullptr;
    Clip* c = root;
    std::string rest = path;
    if (path.rfind("**/", 0) == 0) {
        // "**/a/b": the topmost visible "a" anywhere, then its child "b".
        std::size_t slash = path.find('/', 3);
        std::string first = path.substr(3, slash == std::string::npos ? std::string::npos : slash - 3);
        c = nullptr;
        topmostNamed(root, first, &c);
        rest = slash == std::string::npos ? "" : path.substr(slash + 1);
        if (rest.empty()) return c;
    }
    // These steps take the first child of each name, hidden or not. An empty step, as in "a//b",
    // finds nothing.
    std::stringstream parts(rest);
    std::string name;
    while (c && std::getline(parts, name, '/')) c = name.empty() ? nullptr : c->child(name);
    return c;
}

Clip* findClip(const Stage& stage, const std::string& path) {
    bool anywhere = path.rfind("**/", 0) == 0;
    Clip* first = anywhere ? stage.overlay() : stage.root();
    Clip* second = anywhere ? stage.root() : stage.overlay();
    if (Clip* c = findClip(first, path)) return c;
    return findClip(second, path);
}

}  // namespace lv
