// Start-up's steps by the setup record, kept as one list. Start-up takes them by whatever record
// it has; a record that becomes the site's only later, when its file first reads or System Data
// saves it, is taken up by the same steps.
#pragma once

// Sends the contrast, empties the import directory under ImportCode bit 0 and loads the import
// data. True when the import is then to run by itself, once the module is ready (bit 2).
bool site_steps_take();
