// What all of the exam manager's screens do alike.
#pragma once

#include <initializer_list>
#include <span>

#include "common/gate/buttons.h"
#include "exam/store/failure.h"

// Blue all over, with the 8 x 14 text set to white on it.
void clear_to_blue();

// Shows the message, if there is one, until OK is pressed. Returns whether there was one.
bool shown(const Failure& failure);

// Whether the event is a button going down; if so, waits until it has come up again.
bool pressed_and_released(int event, const ButtonRecord* buttons);

// A hidden button's key still works.
void show_buttons(std::span<ButtonRecord> buttons, std::initializer_list<int> codes, bool visible);
