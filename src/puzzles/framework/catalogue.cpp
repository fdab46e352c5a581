#include "puzzles/framework/catalogue.hpp"

namespace lv::catalogue {

// Interim: the tables come next.
bool completeHotspotIfDone(int) { return false; }
bool finishBoxIfDone(int) { return false; }

}  // namespace lv::catalogue
