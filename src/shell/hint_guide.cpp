/*
 * Runs the hint card. open() asks nextHint() for one thing to do and keeps the answer; next() only
 * moves on through its parts, so all three speak of the same hint even if the record has changed
 * meanwhile. show() writes the current part and, on the second, starts the glow. From then on
 * viewShown() lights the hotspot again whenever its view comes up, and close() only hides the
 * card, so the glow outlives it until open() asks afresh.
 */
#include "shell/hint_guide.hpp"

#include <sstream>

#include "engine/stage.hpp"
#include "shell/ads.hpp"
#include "state/my_var.hpp"

namespace lv {

namespace {

void setLine(Clip* panel, const char* name, const std::string& text) {
    Clip* line = panel ? panel->child(name) : nullptr;
    if (!line) return;
    const Stage* stage = line->stage();
    // Without a stage nothing can be measured, so the text goes in unbroken.
    line->setText(stage ? wrapped(*stage, text, line->textStyle(), HintGuide::kTextWidth) : text);
}

}  // namespace

std::string wrapped(const Stage& stage, const std::string& text, const TextStyle& style, double width) {
    std::istringstream words(text);
    std::string out, line, word;
    while (words >> word) {
        const std::string longer = line.empty() ? word : line + " " + word;
        // The first word of a line is taken even when it is too wide alone, so no empty line is
        // ever written.
        if (!line.empty() && stage.measureText(longer, style).w > width) {
            out += line + "\n";
            line = word;
        } else {
            line = longer;
        }
    }
    return out + line;
}

Clip* HintGuide::panel() const { return game_.child(kPanel); }

bool HintGuide::isOpen() const {
    const Clip* p = panel();
    return p && p->visible();
}

Whereabouts HintGuide::here() const {
    const MyVar& r = game_.record();
    // TopCount counts only while downPressed is set; otherwise 0 stands for no open close-up.
    return {game_.currentLabel(), r.downPressed ? r.TopCount : 0};
}

void HintGuide::open() {
    Clip* p = panel();
    if (!p) return;
    // What the last hint pointed at no longer glows for it.
    if (Clip* hs = hintedHotspot()) hs->setGlow(std::nullopt);
    // This still reads the old hint_ and glowing_, so it has to come before both are replaced
    // below.
    if (hint_ && glowing_)
        for (int item : hint_->inBar)
            if (Clip* icon = game_.inventory().icon(item)) icon->setGlow(std::nullopt);
    const Whereabouts at = here();
    // Parts one and two are worded for this place, even if the player moves before tapping on.
    asked_ = at;
    hint_ = nextHint(game_.winnability(), game_.record(), game_.inventory().held(), at);
    glowing_ = false;
    part_ = 1;
    p->setVisible(true);
    show();
}

void HintGuide::next() {
    if (!hint_ || part_ >= kParts) return;
    ++part_;
    show();
}

void HintGuide::close() {
    if (Clip* p = panel()) p->setVisible(false);
}

void HintGuide::show() {
    Clip* p = panel();
    if (!p) return;
    const Whereabouts& at = asked_;
    setLine(p, "title", hint_ ? "Hint " + std::to_string(part_) + " of " + std::to_string(kParts) : "Hint");
    if (!hint_)
        setLine(p, "line", "Nothing is left to do here: every way out is open.");
    else if (part_ == 1)
        setLine(p, "line", whereToGo(*hint_, at));
    else if (part_ == 2)
        setLine(p, "line", whatToTap(*hint_, at));
    else
        setLine(p, "line", hint_->words);
    if (Clip* more = p->child("hintNext_btn")) more->setVisible(hint_ && part_ < kParts);
    if (hint_ && part_ == 2) {
        glowing_ = true;
        glow();
    }
}

void HintGuide::viewShown(const ViewInfo&) {
    if (glowing_) glow();
}

Clip* HintGuide::hintedHotspot() const {
    if (!glowing_ || !hint_ || !hint_->hotspot) return nullptr;
    const ViewInfo* view = game_.rooms().currentView();
    // In any other view this is null, so glow() can be called for every view shown.
    return view && view->label == hint_->view ? game_.rooms().hotspot(*view, hint_->hotspot) : nullptr;
}

void HintGuide::glow() {
    if (hint_)
        for (int item : hint_->inBar)
            if (Clip* icon = game_.inventory().icon(item)) icon->setGlow(kGlow);
    Clip* hs = hintedHotspot();
    // Not once it is done, nor as the close-up it has become.
    if (hs && hs->currentFrame() == 1 && !MyVar::isTrue(game_.record().FrmArr, hint_->hotspot)) hs->setGlow(kGlow);
}

}  // namespace lv
