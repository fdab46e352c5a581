#pragma once
// What the puzzle content and the mini-puzzles may ask of the main object: they are built with this
// link instead of the whole object.
#include "puzzles/minigames/minigame_host.hpp"

namespace lv {

class Ads;

class PuzzleLink final : public MinigameHost {
public:
    PuzzleLink(Ads& ads, Stage& stage, MyVar& record, ItemBar& bar, ViewArrows& arrows)
        : MinigameHost(stage, record, bar, arrows), ads_(ads) {}
    Clip& mainClip() override;
    void playSound(const std::string& name) override;
    void progressChanged() override;
    void allremovedfuns() override;
    void showEscapeScreen() override;

private:
    Ads& ads_;
};

}  // namespace lv
