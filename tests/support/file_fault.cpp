/*
 * Builds hooks that choose operations by the ending of their path, compared in upper case; a hook
 * returns true to make the operation fail.
 */
#include "support/file_fault.h"

#include "platform/host/dos_names.h"

FileFaultHook fail_every(FileOperation operation, std::string_view path_ending) {
    return [operation, ending = dos_upper(path_ending)](FileOperation attempted,
                                                        std::string_view path) {
        return attempted == operation && dos_upper(path).ends_with(ending);
    };
}

FileFaultHook fail_opens_after(std::string_view path_ending, int passed, int failed) {
    return [ending = dos_upper(path_ending), opens = 0, passed, failed](
               FileOperation operation, std::string_view path) mutable {
        if (operation != FileOperation::open || !dos_upper(path).ends_with(ending)) return false;
        ++opens;
        // With 1 passed and 2 failed, the first open succeeds, the second and third fail, and the
        // fourth succeeds.
        return opens > passed && opens <= passed + failed;
    };
}
