#include "puzzles/minigames/junction_hotspot.hpp"

#include <string>
#include <utility>

#include "engine/stage.hpp"
#include "puzzles/minigames/tower_unit.hpp"
#include "state/my_var.hpp"
#include "state/passages.hpp"
#include "state/views.hpp"

namespace lv {

namespace {
bool towerSwitched(const MyVar& record) { return MyVar::isTrue(record.OpenArr, kTowerUnitSwitched); }
}  // namespace

void JunctionHotspot::onFrame(int frame) {
    stop();
    if (frame == 1) {
        // Coming back from the rooms beyond: the close-up opens by itself.
        if (host_.record().NextbtnPressed) {
            host_.record().NextbtnPressed = false;
            gotoAndStop(2);
        }
        return;
    }
    if (frame != 2) return;
    host_.arrows().setMClip(this);
    host_.record().cframe = 4;
    if (towerSwitched(host_.record())) {
        if (Clip* box = child("box")) box->setVisible(false);
        if (Clip* door1 = child("door1")) door1->gotoAndStop(2);
    }
    DoorFun();
}

void JunctionHotspot::DoorFun() {
    host_.stage().setPointerVisible(true);
    Clip* box = child("box");
    if (host_.record().Line_Done) {
        if (Clip* box1 = child("box1")) box1->setVisible(false);
        if (Clip* door = child("door")) door->gotoAndStop(2);
        if (box) box->setVisible(!towerSwitched(host_.record()));
    } else if (host_.record().LineDone) {
        // The first time after the win (also when a save caught the game between the two); the
        // puzzle's hold on input ended as its panel moved on.
        if (box) box->setVisible(true);
        if (Clip* box1 = child("box1")) box1->setVisible(false);
        host_.record().Line_Done = true;
        host_.progressChanged();
        if (auto* tower = dynamic_cast<TowerUnit*>(box)) tower->armDoor1();
        if (Clip* door = child("door")) door->gotoAndStop(2);
    }
    armInnerArrows();
    // Opened by itself there is no open close-up to close: the main object's down arrow does.
    if (!host_.record().downPressed) host_.arrows().showDownArrow(true);
}

void JunctionHotspot::nailPanelSolved() {
    if (!host_.record().LineDone || host_.record().Line_Done) return;
    host_.stage().setPointerVisible(true);
    if (Clip* box1 = child("box1")) box1->setVisible(false);
    DoorFun();
}

// The two ways on from the main view show once they are open.
void JunctionHotspot::armInnerArrows() {
    for (auto [name, way] : {std::pair{"InnerLeft_btn", Arrow::InnerLeft}, std::pair{"InnerRight_btn", Arrow::InnerRight}}) {
        Clip* arrow = child(name);
        if (!arrow) continue;
        const bool open = wayOpen(way, "main", host_.record());
        arrow->setVisible(open);
        if (!open) continue;
        arrow->setButtonMode(true);
        arrow->on(PointerKind::Tap, std::string(name) + "Fun", [this, way = way](const PointerEvent&) {
            if (way == Arrow::InnerLeft)
                host_.arrows().InnerLeft_btnFun();
            else
                host_.arrows().InnerRight_btnFun();
        });
    }
}

}  // namespace lv
