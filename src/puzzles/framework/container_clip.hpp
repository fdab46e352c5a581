#pragma once
// A container hotspot: its close-up shows two boxes inside `dd`, each opening into a close-up of
// its own drawn over the other; a box asks the container to close it again (setFun).
#include <array>
#include <map>
#include <memory>
#include <vector>

#include "engine/clip.hpp"
#include "puzzles/framework/box_container.hpp"
#include "puzzles/framework/pickup.hpp"
#include "puzzles/framework/puzzle_host.hpp"

namespace lv {

struct ContainerMember {
    const char* symbol;
    std::array<int, 2> boxes;        // box numbers; the children of dd are box<n>
    std::vector<Pickup> standing{};  // pickups of the container's own close-up
    const char* thing = nullptr;     // what a player would call it in a hint: "the chest"
};

const std::vector<ContainerMember>& containerMembers();

class ContainerClip : public Clip, public BoxContainer {
public:
    ContainerClip(PuzzleHost& host, const ContainerMember& member) : host_(host), member_(member) {}
    void onFrame(int frame) override;
    void setFun() override;

private:
    Clip* box(int n) const;
    void armBoxes();
    void open(int n);

    PuzzleHost& host_;
    const ContainerMember& member_;
    std::weak_ptr<Clip> Bclip;  // the box opened last, until it is closed
    std::map<int, int> indx;    // each armed box's depth inside dd
};

}  // namespace lv
