// The blocks in the shell's data that the gate hands out. Children change them in place.
#pragma once

#include <array>
#include <cstdint>

struct TouchState {
    int16_t touching = 0;
    int16_t x = 0;
    int16_t y = 0;
    int16_t raw_x = 0;
    int16_t raw_y = 0;
    int16_t idle_polls = 0;
};

struct ProcTimerAlarm {
    int16_t at_seconds = -1;  // -1: free
    int8_t beeps = 0;
    bool fired = false;
};

struct ProcTimerEntries {
    void (*show)();
    void (*hide)();
    void (*start)();
    void (*stop)();
    void (*set_count_up)();
    void (*set_count_down)();
    void (*tick)();
    void (*set_alarm)(uint8_t slot, int16_t seconds, int8_t beeps);
    void (*clear_alarm)(uint8_t slot);
    void (*set_time)(int16_t seconds);
    void (*set_position)(uint8_t position);
};

// The on-screen procedure timer.
struct ProcTimerBlock {
    int16_t seconds = 0;
    std::array<uint8_t, 4> digits{};  // from the seconds' units up
    std::array<bool, 4> digit_dirty{};
    bool running = false;
    bool count_up = true;
    bool label_dirty = false;
    bool visible = false;
    std::array<ProcTimerAlarm, 10> alarms{};
    uint8_t position = 0;
    ProcTimerEntries entry{};
    bool at_limit = false;
    uint16_t x = 0;
    uint16_t y = 0;
    int32_t seconds_counted = 0;
    int8_t beeps_pending = 0;
    uint16_t row_skip = 0;
    std::array<std::array<uint8_t, 13>, 29> bitmap{};
};
