/*
 * Opens the rating page directly, leaving any prompt state alone.
 */
#include "services/rating_service.hpp"

namespace lv {

void SimulatedRatingService::showRatingsPageNow() { opener_.open(pageUrl_); }

}  // namespace lv
