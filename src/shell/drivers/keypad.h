// The front-panel keypad.
#pragma once

#include "common/link/panel.h"

// The key that is held, once it counts; else PANEL_KEY_NONE.
PanelKey keypad_scan();
