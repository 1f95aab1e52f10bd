// PAGEGEN n: builds the report page of exam n. It shows nothing and asks nothing.

#include "common/gate/client.h"
#include "common/text/text.h"
#include "pagegen/run.h"
#include "platform/programs.h"

namespace {

constexpr int LAST_EXAM_NUMBER = 999;

std::optional<std::string> read_import(int record) {
    ImportText text{};
    if (svc_import_export(record, text) < 0) return std::nullopt;
    return text.data();
}

}  // namespace

PROGRAM_ENTRY int pagegen_main(Arguments arguments) {
    if (arguments.size() != 2 || leading_number(arguments[1]) > LAST_EXAM_NUMBER || !svc_bind()) {
        return PAGEGEN_INTERNAL_ERROR;
    }
    return pagegen_run(svc_setup_block().data_dir.str(), arguments[1], read_import);
}
