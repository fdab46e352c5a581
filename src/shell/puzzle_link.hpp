#pragma once
// What the puzzle content may ask of the main object: it is built with this link instead of the whole object.
#include "puzzles/framework/puzzle_host.hpp"

namespace lv {

class Ads;

class PuzzleLink final : public PuzzleHost {
public:
    explicit PuzzleLink(Ads& ads) : ads_(ads) {}
    Clip& mainClip() override;
    Stage& stage() override;
    void DisabledFunc() override;
    void EnabledFunc() override;
    void RemFun() override;
    void coomonremo() override;
    void subtakeInv(int n) override;
    Clip* itemIcon(int n) override;
    void BtnVisible_Fun() override;
    void showDownArrow(bool shown) override;
    void progressChanged() override;

private:
    Ads& ads_;
};

}  // namespace lv
