#pragma once
// The walkthrough: the first time in a run it costs one rewarded video, asked for by a prompt;
// once a video has been watched it opens at once until the next new game.
#include "services/ad_calls.hpp"
#include "services/walkthrough_host.hpp"
#include "state/my_var.hpp"

namespace lv {

class SymbolLibrary;

class Walkthrough {
public:
    static constexpr const char* kPromptSymbol = "Symbol2copy16_286";

    Walkthrough(WalkthroughHost& host, MyVar& record, AdCalls& ads) : host_(host), record_(record), ads_(ads) {}
    // Binds the prompt, whose yes and no buttons answer to this walkthrough.
    void registerBehaviours(SymbolLibrary& library);

    void walk_fun();   // the walkthrough button
    void playVideo();  // the prompt's answer, from the record's yes_Clicked or no_Clicked
    void playnofun();  // closes the prompt
    void buttonPressed() { host_.playButtonSound(); }  // a button of the prompt, after its answer
    // A rewarded video closed while locked: unlocked for the rest of the run, and opened.
    void rewardedVideoClosed();

private:
    void openUnlocked();

    WalkthroughHost& host_;
    MyVar& record_;
    AdCalls& ads_;
};

}  // namespace lv
