// The "Are you sure?" box.
#pragma once

// Draws over the screen, which the caller has to redraw.
bool shell_confirm();
