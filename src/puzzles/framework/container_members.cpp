// The four containers of the house and their boxes.
#include "puzzles/framework/container_clip.hpp"

namespace lv {

const std::vector<ContainerMember>& containerMembers() {
    static const std::vector<ContainerMember> members = {
        {"Symbol1copy_59", {1, 2}},
        {"Symbol18_495", {3, 4}},
        {"Symbol61_433", {5, 6},
         {{.child = "cutter2", .item = 4, .taken = entryOf(&MyVar::CutterTakeArr, 2), .completesHotspot = 17}},
         "the chest"},
        {"Symbol23_577", {7, 8}},
    };
    return members;
}

}  // namespace lv
