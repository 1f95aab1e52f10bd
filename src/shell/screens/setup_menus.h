// The tree of maintenance menus behind the main screen's Setup button.
#pragma once

// True when the operator chose Exit System.
bool setup_menu();
