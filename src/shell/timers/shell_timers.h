// The shell's five timers, its seconds counter and its beep.
#pragma once

#include "shell/timers/countdown.h"

inline CountdownTimer TMR_INPUT_PACE;
inline CountdownTimer TMR_SERVICE;  // the children's tick, and the firmware check's time-outs
inline CountdownTimer TMR_KEYPAD;
inline CountdownTimer TMR_SECONDS;
inline CountdownTimer TMR_BEEP;

// Counted by the input poll.
inline int32_t shell_seconds = 0;

constexpr int BEEP_HERTZ = 1000;

void shell_start_timers();

// Gives the timer chip back as the BIOS had it.
void shell_stop_timers();

// Starts the seconds counter again from 0.
void ptimer_restart_clock();

// Half a second of tone. The input poll turns it off.
void shell_beep();
