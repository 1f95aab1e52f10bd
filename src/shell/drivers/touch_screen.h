// The touch screen: its port, and the decoders of both controllers.
#pragma once

#include "common/gate/blocks.h"

// A touch screen whose port fails simply gives no input.
void touch_port_open();
void touch_port_close();

// Decodes every byte that is waiting.
const TouchState& touch_poll();

TouchState& touch_state();
