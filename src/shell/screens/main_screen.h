// The main screen: the station's top-level choices, and the module's firmware check behind them.
#pragma once

enum class Leaving { exit, shutdown };

Leaving main_screen_run();
