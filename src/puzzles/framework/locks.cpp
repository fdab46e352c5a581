/*
 * Ties each symbol name to a factory, so that the library can build the matching clip with its
 * table row and, where the clip needs it, the host or the record.
 */
#include "puzzles/framework/locks.hpp"

#include "engine/symbol_library.hpp"
#include "puzzles/framework/colour_dial_clip.hpp"
#include "puzzles/framework/container_clip.hpp"
#include "puzzles/framework/inert_piece.hpp"
#include "puzzles/framework/lock_clip.hpp"
#include "puzzles/framework/lock_rows.hpp"
#include "puzzles/framework/overview_picture.hpp"

namespace lv {

void Locks::registerBehaviours(SymbolLibrary& library) {
    // The factories keep a reference to the row, not a copy, so the tables must outlive the
    // library's use of them; keypadMembers, for one, returns a function-local static. They also
    // capture `this`, so the Locks object has to live as long.
    for (const auto* table : {&itemLockMembers(), &dialLockMembers(), &colourLockMembers(), &keypadMembers(),
                              &doorAndPickupMembers()})
        for (const LockMember& member : *table)
            library.registerFactory(member.symbol,
                                    [this, &member] { return std::make_shared<LockClip>(host_, member); });
    library.registerFactory("fhkfkfhkhkhk_368", [this] { return std::make_shared<ColourDialClip>(host_); });
    for (const ContainerMember& member : containerMembers())
        library.registerFactory(member.symbol,
                                [this, &member] { return std::make_shared<ContainerClip>(host_, member); });
    for (const OverviewPictureMember& member : overviewPictureMembers())
        library.registerFactory(member.symbol, [this, &member] { return std::make_shared<OverviewPictureClip>(member, host_.record()); });
    for (const InertPiece& piece : inertPieces())
        library.registerFactory(piece.symbol, [&piece] { return std::make_shared<InertPieceClip>(piece); });
}

}  // namespace lv
