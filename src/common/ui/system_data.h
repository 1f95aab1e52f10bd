// The System Data screen: the setup record, edited one line at a time.
#pragma once

#include "common/records/setup_block.h"
#include "common/ui/line_editor.h"

// Runs until EXIT, and leaves the edited values in the record for the caller to save.
void sysdata_edit(SetupBlock& setup, const EditInput& input,
                  void (*wait_release)(const ButtonRecord* table));
