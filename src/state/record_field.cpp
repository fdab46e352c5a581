/*
 * Each access visits the member pointer's type and applies it to the record passed in; an unnamed
 * field or item table reads 0 and ignores a set.
 */
#include "state/record_field.hpp"

#include "state/overloaded.hpp"

namespace lv {

int RecordField::value(const MyVar& r) const {
    return std::visit(Overloaded{
                          [&](bool MyVar::*b) { return r.*b ? 1 : 0; },
                          [&](int MyVar::*n) { return r.*n; },
                          [&](FlagArr MyVar::*arr) { return MyVar::isTrue(r.*arr, index) ? 1 : 0; },
                          [](auto) { return 0; },
                      },
                      member);
}

// Exactly 1 counts as set: a counter at 2 reads as not set.
bool RecordField::isSet(const MyVar& r) const { return value(r) == 1; }

void RecordField::set(MyVar& r) const {
    std::visit(Overloaded{
                   [&](bool MyVar::*b) { r.*b = true; },
                   [&](int MyVar::*n) { r.*n = 1; },
                   [&](FlagArr MyVar::*arr) { MyVar::setFlag(r.*arr, index, true); },
                   [](auto) {},
               },
               member);
}

}  // namespace lv
