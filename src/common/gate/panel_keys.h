// The keys of the front panel and of the remote, as a button table names them. How each of them
// shows on its wire is in common/link/panel.h.
#pragma once

#include <cstdint>

enum PanelKey : uint8_t {
    PANEL_KEY_NONE = 0,
    PANEL_KEY_INF,
    PANEL_KEY_DEF,
    PANEL_KEY_BASE_UP,
    PANEL_KEY_BASE_DOWN,
    PANEL_KEY_GAIN_UP,
    PANEL_KEY_GAIN_DOWN,
    PANEL_KEY_VOL_UP,
    PANEL_KEY_VOL_DOWN,
    PANEL_KEY_BACK,
    PANEL_KEY_NEXT,
    PANEL_KEY_INV,
    PANEL_KEY_PROBE,
    PANEL_KEY_CAP,
    PANEL_KEY_SIDE,
    // Only the remote has these.
    PANEL_KEY_MUTE,
    PANEL_KEY_STUDIES,
    PANEL_KEY_EXIT,
    PANEL_KEY_DO_OVER,
};
