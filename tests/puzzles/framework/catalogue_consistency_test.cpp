/*
 * Checks the catalogue's tables against one another and against the save table, the views, the
 * bar's combinations and the examine pages, without playing anything. The tables name record
 * fields by pointers to members of different types, which cannot be put together in one set, so
 * addressOf turns each into its address inside a single shared record. fieldOf adds the array
 * entry, and the resulting pair lets the tests ask whether two tables mean the same place. Most
 * tests walk one table, collect such pairs or numbers in sets, and compare them with what another
 * table says.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "inventory/combinations.hpp"
#include "inventory/examine_pages.hpp"
#include "puzzles/framework/catalogue_boxes.hpp"
#include "puzzles/framework/catalogue_clues.hpp"
#include "puzzles/framework/catalogue_hotspots.hpp"
#include "puzzles/framework/catalogue_items.hpp"
#include "state/save_keys.hpp"
#include "state/views.hpp"

using namespace lv;
using namespace lv::catalogue;

namespace {

// The record fields the save table keeps, by address: a fact on any other field would be lost on
// Continue and never reset by a new game.
// A new game's record, whose fields the checks below compare by address.
const MyVar& newGame() {
    // It has to be one static object: addresses taken from a fresh record on each call would not
    // compare equal for the same field.
    static const MyVar record;
    return record;
}

// Where a named field lives in that record.
template <class T>
const void* addressOf(T MyVar::*member) {
    // A null member pointer must not get here, since applying one is undefined; callers with an
    // optional pointer, such as countedIn, test it first.
    return &(newGame().*member);
}
// The visitor's return type is spelled out because std::visit needs the same type from every
// alternative, and a bare nullptr would give another. For a flag array the result is the address
// of the whole array; the entry is not part of it.
const void* addressOf(const RecordField& f) {
    return std::visit([](auto m) -> const void* {
        if constexpr (std::is_same_v<decltype(m), std::monostate>) return nullptr;
        else return addressOf(m);
    }, f.member);
}

std::set<const void*> savedFields() {
    std::set<const void*> out;
    // Keys whose home is not a RecordField are passed over.
    for (const SaveKey& k : saveKeys())
        if (const RecordField* f = std::get_if<RecordField>(&k.home)) out.insert(addressOf(*f));
    return out;
}

// The field a fact reads, with the entry for a flag array (0 otherwise).
std::pair<const void*, int> fieldOf(const Fact& fact) { return {addressOf(fact.field), fact.field.index}; }

// These point at the conditions inside the tables and are not copies.
std::vector<const Condition*> allConditions() {
    std::vector<const Condition*> out;
    for (const Hotspot& h : hotspots()) out.push_back(&h.done);
    for (const Box& b : boxes()) out.push_back(&b.finished);
    return out;
}

// Address and entry must both match, so reading entry 2 of an array does not count as reading
// entry 3. A plain field is looked up with entry 0.
bool someConditionReads(const void* field, int index) {
    for (const Condition* c : allConditions())
        for (const Fact& f : *c)
            if (fieldOf(f) == std::make_pair(field, index)) return true;
    return false;
}

void expectSavedAndInRange(const Fact& fact, const std::set<const void*>& saved, const std::string& where) {
    auto [field, index] = fieldOf(fact);
    EXPECT_TRUE(saved.count(field)) << where << " reads a field the save does not keep";
    // Entry 0 is refused along with anything past the end: an array of 34 accepts 1 to 33.
    if (const auto* arr = std::get_if<FlagArr MyVar::*>(&fact.field.member)) {
        EXPECT_GE(fact.field.index, 1) << where;
        EXPECT_LT(static_cast<std::size_t>(fact.field.index), (newGame().**arr).size()) << where;
    }
    // A count starts at zero in a new game, so a threshold of 0 would be met before anything was
    // taken; 1 is the lowest that has to be earned.
    if (std::holds_alternative<int MyVar::*>(fact.field.member)) {
        EXPECT_GE(fact.least, 1) << where << " always holds";
    }
}

}  // namespace

TEST(CatalogueConsistency, EveryFactReadsASavedFieldWithinItsArray) {
    const std::set<const void*> saved = savedFields();
    for (const Hotspot& h : hotspots())
        for (const Fact& f : h.done) expectSavedAndInRange(f, saved, "hotspot " + std::to_string(h.number));
    for (const Box& b : boxes())
        for (const Fact& f : b.finished) expectSavedAndInRange(f, saved, "box " + std::to_string(b.number));
    for (const Item& i : items())
        for (const Pickup& p : i.pickups) {
            expectSavedAndInRange(p.taken, saved, std::string(p.clip));
            if (p.countedIn) {
                EXPECT_TRUE(saved.count(addressOf(p.countedIn))) << p.clip;
            }
        }
}

TEST(CatalogueConsistency, HotspotsStandInTheirViewsAndAllButTheJunctionCanBeDone) {
    ASSERT_EQ(hotspots().size(), static_cast<std::size_t>(kHotspots));
    for (std::size_t i = 0; i < hotspots().size(); ++i) {
        const Hotspot& h = hotspots()[i];
        // The tables are ordered by number with no gaps, so entry 0 is hotspot 1. The assertion
        // stops the test here, as the lookups below rely on the number.
        ASSERT_EQ(h.number, static_cast<int>(i) + 1);
        ASSERT_NE(viewOfHotspot(h.number), nullptr);
        EXPECT_EQ(h.view, viewOfHotspot(h.number)->label) << h.number;
        // Comparing the two truths checks both ways: hotspot 5 must have an empty condition and no
        // other hotspot may.
        EXPECT_EQ(h.done.empty(), h.number == 5) << h.number;
    }
    EXPECT_EQ(hotspot(0), nullptr);
    EXPECT_EQ(hotspot(kHotspots + 1), nullptr);
}

TEST(CatalogueConsistency, BoxesComeInPairsOfOneContainerWhoseConditionNamesNoOtherBox) {
    ASSERT_EQ(boxes().size(), 8u);
    for (std::size_t i = 0; i < boxes().size(); ++i) {
        const Box& b = boxes()[i];
        ASSERT_EQ(b.number, static_cast<int>(i) + 1);
        EXPECT_LT(static_cast<std::size_t>(b.number), newGame().BoxOpenArr.size());
        ASSERT_NE(hotspot(b.container), nullptr) << b.number;
        // Flipping the lowest bit pairs 0 with 1 and 6 with 7, so each box is compared with its
        // partner from both sides. With eight boxes the index stays in range.
        const Box& pair = boxes()[i ^ 1];  // boxes 1 and 2, 3 and 4, ... share a container
        EXPECT_EQ(b.container, pair.container) << b.number;
        EXPECT_EQ(b.containerClip, pair.containerClip) << b.number;
        EXPECT_NE(b.boxClip, pair.boxClip) << b.number;
        EXPECT_FALSE(b.finished.empty()) << b.number;
    }
    std::set<int> containers;
    for (const Box& b : boxes()) containers.insert(b.container);
    // The pair check alone would pass if two pairs shared a container; four distinct ones among
    // eight boxes rule that out.
    EXPECT_EQ(containers.size(), 4u);
    // boxNamed gives 0 for a fact that names no box, and such facts are skipped. One that names a
    // box must name a box standing in that same hotspot.
    for (const Hotspot& h : hotspots())
        for (const Fact& f : h.done)
            if (int named = boxNamed(f)) {
                ASSERT_NE(box(named), nullptr) << h.number;
                EXPECT_EQ(box(named)->container, h.number) << "hotspot " << h.number << " names box " << named;
            }
}

TEST(CatalogueConsistency, EveryItemHasOneSourceAndASpendingPlace) {
    ASSERT_EQ(items().size(), static_cast<std::size_t>(kItems));
    std::set<std::string_view> pickupClips;
    std::set<std::pair<const void*, int>> takings;
    for (std::size_t i = 0; i < items().size(); ++i) {
        const Item& it = items()[i];
        ASSERT_EQ(it.number, static_cast<int>(i) + 1);
        const bool made = it.madeFrom[0] != 0;
        // Unequal means exactly one of the two holds: an item both combined and picked up fails,
        // and so does one with no source at all.
        EXPECT_NE(made, !it.pickups.empty()) << it.number << " needs exactly one source";
        for (const Pickup& p : it.pickups) {
            EXPECT_TRUE(pickupClips.insert(p.clip).second) << p.clip << " offered twice";
            // insert reports false for a pair already present, so two pickups recording in the
            // same entry are caught, while different entries of one array are fine.
            EXPECT_TRUE(takings.insert(fieldOf(p.taken)).second) << p.clip << " records where another does";
            EXPECT_FALSE(p.from.empty()) << p.clip;
        }
        // An item names a destination unless it is used up by combining, and the equality checks
        // both directions.
        EXPECT_EQ(it.goesTo.empty(), it.spent == Spent::Combined) << it.number;
        EXPECT_GE(it.uses, 1) << it.number;
    }
    EXPECT_EQ(item(0), nullptr);
    EXPECT_EQ(item(kItems + 1), nullptr);
}

TEST(CatalogueConsistency, MadeItemsAreTheBarsCombinationsInBothOrders) {
    std::set<std::tuple<int, int, int>> fromCatalogue, fromBar;
    std::set<int> ingredients;
    for (const Item& it : items())
        if (it.madeFrom[0] != 0) {
            auto [a, b] = it.madeFrom;
            // The catalogue lists a combination once while the bar has it by tapped and selected
            // item, so both orders are entered. Ingredients 2 and 3 making 4 would give (2,3,4)
            // and (3,2,4).
            fromCatalogue.insert({a, b, it.number});
            fromCatalogue.insert({b, a, it.number});
            ingredients.insert(a);
            ingredients.insert(b);
        }
    for (const Combination& c : kCombinations) fromBar.insert({c.tapped, c.selected, c.result});
    // Equal sets mean that neither side has a combination the other lacks.
    EXPECT_EQ(fromCatalogue, fromBar);
    // An item that is only combined goes into some combination, and every ingredient has a source.
    for (const Item& it : items())
        if (it.spent == Spent::Combined) {
            EXPECT_TRUE(ingredients.count(it.number)) << it.number;
        }
    for (int n : ingredients) EXPECT_NE(item(n), nullptr) << n;
}

TEST(CatalogueConsistency, TheRecordsItemTablesNameTheItemsTakenAtTheirIndex) {
    const std::pair<ItemTable MyVar::*, FlagArr MyVar::*> tables[] = {
        {&MyVar::CoinArr, &MyVar::CoinTakeArr},
        {&MyVar::DiamondArr, &MyVar::DiamondTakeArr},
    };
    for (auto [numbersField, takenArr] : tables) {
        const ItemTable& numbers = newGame().*numbersField;
        for (std::size_t k = 1; k < numbers.size(); ++k) {
            const Item* it = item(numbers[k]);
            ASSERT_NE(it, nullptr);
            // With exactly one pickup, the first one read below is the item's only taking.
            ASSERT_EQ(it->pickups.size(), 1u);
            // The tables run in parallel: the item numbered at CoinArr[k] must be recorded as
            // taken in CoinTakeArr[k].
            EXPECT_EQ(fieldOf(it->pickups[0].taken), std::make_pair(addressOf(takenArr), int(k))) << it->number;
        }
    }
    for (std::size_t k = 1; k < newGame().PaperArr.size(); ++k)
        EXPECT_EQ(item(newGame().PaperArr[k])->goesTo, "Symbol111copy_332") << newGame().PaperArr[k];
}

TEST(CatalogueConsistency, EveryTakingCountsTowardACondition) {
    for (const Item& it : items())
        for (const Pickup& p : it.pickups) {
            if (p.clip == "paper5") continue;  // its taking only sends item 13 away
            auto [field, index] = fieldOf(p.taken);
            // A taking may count through its own flag or through a shared counter. The counter is
            // a plain field, hence entry 0.
            EXPECT_TRUE(someConditionReads(field, index) || (p.countedIn && someConditionReads(addressOf(p.countedIn), 0)))
                << p.clip << " completes nothing";
        }
}

TEST(CatalogueConsistency, EachClueFlagHasOneSetterAndOneReader) {
    std::set<const void*> flags;
    for (const Clue& c : clues()) {
        EXPECT_TRUE(flags.insert(addressOf(c.flag)).second) << c.setBy;
        EXPECT_FALSE(c.setBy.empty());
        EXPECT_FALSE(c.readBy.empty());
        EXPECT_NE(c.setBy, c.readBy);
    }
    // The clue flags are exactly the record's fields of that name.
    std::set<const void*> named;
    // Clue fields are found by their key's text. std::get throws if such a key is kept anywhere
    // but in a record field, which fails the test too.
    for (const SaveKey& k : saveKeys())
        if (k.key.find("Clue") != std::string::npos)
            named.insert(addressOf(std::get<RecordField>(k.home)));
    // This fails for a saved clue flag the catalogue leaves out as well as for a catalogue flag
    // that is not saved.
    EXPECT_EQ(flags, named);
    // A clue shown on an examine page is set by that page.
    for (const ExaminePage& page : kExaminePages) {
        if (!page.clue) continue;
        auto c = std::find_if(clues().begin(), clues().end(), [&](const Clue& cl) { return cl.flag == page.clue; });
        ASSERT_NE(c, clues().end()) << page.clip;
        EXPECT_EQ(c->setBy, page.clip);
    }
}

TEST(CatalogueConsistency, TheFirstExaminePageGivesTheItemThatSendsItsPaperAway) {
    const ExaminePage* page = pageOfItem(13);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(item(13)->spent, Spent::LeavesWhenRead);
    EXPECT_EQ(item(13)->goesTo, page->clip);
    // The item is picked up from the very clip that item 13 goes to, which ties reading the paper
    // to the gain. at(0) throws if the item has no pickup.
    EXPECT_EQ(item(41)->pickups.at(0).from, page->clip);
}
