#pragma once
// What the walkthrough asks of the main object: its prompt, sound and the page.
namespace lv {

class Clip;

class WalkthroughHost {
public:
    virtual ~WalkthroughHost() = default;
    virtual Clip* prompt() = 0;  // on the room views only
    virtual bool effectsMuted() const = 0;
    virtual void stopAllSound() = 0;
    virtual void startMusic() = 0;  // the background loop, from its start
    virtual void playButtonSound() = 0;  // what every button of the game plays
    virtual void openWalkthroughPage() = 0;
    virtual void showHint() = 0;  // the game's own hint card, beside the page
};

}  // namespace lv
