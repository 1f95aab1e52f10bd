// Looking over a captured trace: the window that ends at the cursor, and the review's loop.
#pragma once

#include <functional>
#include <string>

#include "acquire/frame/buttons.h"
#include "acquire/frame/trace.h"

// Hands on every event until one ends the review, and returns once no button is held.
Ending review_run(const ButtonRecord* buttons, const std::function<void(int event)>& on_event);

// Plots the window afresh, with its first place at a pixel column of the strip or, without one,
// so that it ends on the strip's last pixel. Like scrolling, it leaves the blit to the caller.
void review_plot_window(Trace& trace, int first_x);
void review_plot_window(Trace& trace);

// How far an event of the four arrows goes: forward above 0, backward below, 0 for other events.
int review_steps(int event);

// Moves the window as far as the recording allows, and returns the number of samples it went.
int review_scroll(Trace& trace, int steps);

// One beep for each of the steps that couldn't be taken.
void review_beep_for_missed_steps(int steps, int moved);

// A mark's line across the chart. One that falls outside the pane isn't drawn.
void review_draw_mark(const Trace& trace, int x, Color color);

// The seconds from one sample to another this far on, both included: "10.4".
std::string review_time_text(int distance, int speed);
