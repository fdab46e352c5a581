#pragma once
// What the walkthrough may ask of the main object, and nothing more.
#include "services/walkthrough_host.hpp"

namespace lv {

class Ads;

class WalkthroughLink final : public WalkthroughHost {
public:
    explicit WalkthroughLink(Ads& ads) : ads_(ads) {}
    Clip* prompt() override;
    bool effectsMuted() const override;
    void stopAllSound() override;
    void startMusic() override;
    void playButtonSound() override;
    void openWalkthroughPage() override;
    void showHint() override;

private:
    Ads& ads_;
};

}  // namespace lv
