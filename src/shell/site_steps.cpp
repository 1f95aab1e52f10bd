/*
 * Applies the setup record to the display and the import.
 */
#include "shell/site_steps.h"

#include "shell/drivers/digital_io.h"
#include "shell/import_context.h"
#include "shell/settings.h"

namespace {

bool import_code_has(ImportCode bit) {
    return (settings.setup.patient_import_code & bit) != 0;
}

}  // namespace

bool site_steps_take() {
    // Steps taken by the defaults don't count, so they can be taken again later.
    settings.taken_up = settings.from_site;
    lcd_contrast_send(settings.lcd_contrast_level);
    // Clearing after the load would come too late for it.
    if (import_code_has(IMPORT_CLEAR_AT_START)) shell_import_export(IMPX_CLEAR);
    shell_import_export(IMPX_LOAD);
    return import_code_has(IMPORT_RUNS_BY_ITSELF);
}
