#pragma once
// What the puzzle content and the mini-puzzles may ask of the main object: they are built with this
// link instead of the whole object.
#include "puzzles/minigames/minigame_host.hpp"

namespace lv {

class Ads;

class PuzzleLink final : public MinigameHost {
public:
    explicit PuzzleLink(Ads& ads) : ads_(ads) {}
    Clip& mainClip() override;
    Stage& stage() override;
    void DisabledFunc(const Clip& taker) override;
    void EnabledFunc(const Clip& taker) override;
    void RemFun() override;
    void coomonremo() override;
    void subtakeInv(int n) override;
    void subtakeInv1(int n) override;
    void ItextFun() override;
    void playSound(const std::string& name) override;
    Clip* itemIcon(int n) override;
    void BtnVisible_Fun() override;
    void showDownArrow(bool shown) override;
    void progressChanged() override;
    void IconTakeFun() override;
    void PaperHitChkFun() override;
    void DiamondHitChkFun() override;
    void allremovedfuns() override;
    void hideArrows() override;
    void showEscapeScreen() override;
    void setMClip(Clip* closeUp) override;
    void InnerLeft_btnFun() override;
    void InnerRight_btnFun() override;

private:
    Ads& ads_;
};

}  // namespace lv
