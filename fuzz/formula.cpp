// Any bytes as formulas, a line each, with one set of variables.

#include "pagegen/formula/formula.h"

#include "common/records/study_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FormulaVariables variables = formula_reset();
    std::string_view text(reinterpret_cast<const char*>(data), size);
    while (!text.empty()) {
        // No formula is longer than its record.
        const std::string_view line = text.substr(0, text.find('\n')).substr(0, STUDY_RECORD_SIZE);
        const float value = formula_eval(variables, line);
        formula_low_word(value);
        formula_limited(value, 0, 1);
        text.remove_prefix(std::min(line.size() + 1, text.size()));
    }
    return 0;
}
