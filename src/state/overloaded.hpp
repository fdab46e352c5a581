#pragma once
// One visitor made of several lambdas, one per alternative of a variant.
namespace lv {

template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
// Spelled out for compilers without deduction for aggregates (clang 14, the browser build's).
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

}  // namespace lv
