/*
 * Registers a factory for each lock symbol; it refers to this object and its table row, so both
 * must outlive its use.
 */
#include "puzzles/framework/item_locks.hpp"

#include "engine/symbol_library.hpp"
#include "puzzles/framework/item_lock_clip.hpp"

namespace lv {

void ItemLocks::registerBehaviours(SymbolLibrary& library) {
    for (const LockMember& member : itemLockMembers())
        library.registerFactory(member.symbol,
                                [this, &member] { return std::make_shared<ItemLockClip>(host_, member); });
}

}  // namespace lv
