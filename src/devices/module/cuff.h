// One cuff of the simulated module, with its pump and its valves.
#pragma once

#include <cstdint>

struct Cuff {
    // In the order of the module's six commands for a cuff.
    enum class Order : uint8_t { inflate, deflate, pump, stop_pump, dump, stop_dump };
    enum class Motion : uint8_t { still, to_target, pumping, dumping };

    double mmhg = 0;
    double target_mmhg = 0;
    double limit_mmhg = 300;
    bool bleeds = false;  // for taking a pressure; a pulse volume cuff holds
    Motion motion = Motion::still;
    double floor_mmhg = 0;  // where dumping ends

    void obey(Order order);

    // Returns whether an automatic inflate has just reached its target.
    bool advance(double seconds);
};
