#pragma once
// What the puzzle content and the mini-puzzles may ask of the main object: they are built with this
// link instead of the whole object.
#include "puzzles/minigames/minigame_host.hpp"

namespace lv {

class Ads;

class PuzzleLink final : public MinigameHost {
public:
    PuzzleLink(Ads& ads, Stage& stage, ItemBar& bar) : MinigameHost(stage, bar), ads_(ads) {}
    Clip& mainClip() override;
    void playSound(const std::string& name) override;
    void BtnVisible_Fun() override;
    void showDownArrow(bool shown) override;
    void progressChanged() override;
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
