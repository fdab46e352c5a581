/*
 * Asks the stage each time, since InputHold keeps no flag.
 */
#include "puzzles/framework/input_hold.hpp"

#include "engine/stage.hpp"

namespace lv {

bool InputHold::held() const { return host_.stage().holdsInput(owner_); }

}  // namespace lv
