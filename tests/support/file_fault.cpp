#include "support/file_fault.h"

#include "platform/host/dos_names.h"

FileFaultHook fail_every(FileOperation operation, std::string_view path_ending) {
    return [operation, ending = dos_upper(path_ending)](FileOperation attempted,
                                                        std::string_view path) {
        return attempted == operation && dos_upper(path).ends_with(ending);
    };
}
