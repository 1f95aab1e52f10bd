// The main screen: the station's top-level choices, and the module's firmware check behind them.
#pragma once

// The last two as at start-up: the site's record, taken up late, places a line where it can't be
// opened.
enum class Leaving { exit, shutdown, no_module_port, no_remote_port };

// `import_runs_by_itself` as start-up's steps by the record left it.
Leaving main_screen_run(bool import_runs_by_itself);
