// The entries of the System Data form, each tied to its field of a setup record.
#pragma once

#include <vector>

#include "common/records/setup_block.h"

struct FormEntry {
    enum class Kind : uint8_t { text, decimal, hexadecimal };

    std::string_view prompt;
    std::span<uint8_t> field;
    Kind kind;
    int most_characters;
    std::string value;  // as it is edited
};

// The form with the record's values in it. Makes sure that each of its text fields ends in a NUL.
std::vector<FormEntry> sysdata_fields_to_text(SetupBlock& setup);

void sysdata_text_to_fields(const std::vector<FormEntry>& form);
