/*
 * Moves a cuff's pressure at fixed rates according to its current motion. Orders only choose the
 * motion and the floor for dumping; the pressure itself changes in advance, which also ends a
 * motion that has arrived.
 */
#include "devices/module/cuff.h"

#include <algorithm>

namespace {

constexpr double PUMP_MMHG_PER_SECOND = 60;
constexpr double DUMP_MMHG_PER_SECOND = 80;
constexpr double BLEED_MMHG_PER_SECOND = 3;

}  // namespace

void Cuff::obey(Order order) {
    switch (order) {
    case Order::inflate: motion = Motion::to_target; break;
    case Order::pump: motion = Motion::pumping; break;
    case Order::deflate:
    case Order::dump: motion = Motion::dumping; break;
    case Order::stop_pump:
    case Order::stop_dump:
        // A stop ends only its own kind of movement.
        if (motion == (order == Order::stop_pump ? Motion::pumping : Motion::dumping))
            motion = Motion::still;
        // Leaves the floor alone, so stopping the pump doesn't alter where a dump in progress
        // ends.
        return;
    }
    // A pressure test sends a new target before it deflates; a pulse volume cuff empties.
    floor_mmhg = order == Order::deflate && bleeds ? target_mmhg : 0;
}

bool Cuff::advance(double seconds) {
    if (motion == Motion::still) {
        if (bleeds) mmhg = std::max(mmhg - BLEED_MMHG_PER_SECOND * seconds, 0.0);
        return false;
    }
    if (motion == Motion::dumping) {
        // The inner minimum keeps a cuff that is already below the floor from being raised to it:
        // at 30 with a floor of 40 it stays at 30.
        mmhg = std::max(mmhg - DUMP_MMHG_PER_SECOND * seconds, std::min(mmhg, floor_mmhg));
        if (mmhg <= floor_mmhg) motion = Motion::still;
        return false;
    }
    const double top = motion == Motion::to_target ? std::min(target_mmhg, limit_mmhg) : limit_mmhg;
    // A cuff already above the top keeps its pressure, and an automatic inflate then counts as
    // having arrived.
    mmhg = std::min(mmhg + PUMP_MMHG_PER_SECOND * seconds, std::max(mmhg, top));
    // Manual pumping holds at the limit until another order comes, and is never reported.
    if (motion == Motion::pumping || mmhg < top) return false;
    motion = Motion::still;
    return true;
}
