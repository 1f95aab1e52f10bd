// Whether a text on the page is one that a record places in its format: a text field's, or a heat
// scan's reading.
#pragma once

#include "common/records/study_layout.h"

// Its fixed text as it stands or in its format, or either cut short; for a field that takes text
// from the patient's import, which the page alone doesn't tell, its format around any text.
bool literal_text_fits(const TextRecord& field, std::string_view text);

// A value in its format, or cut short: any text, unless the value is a plain number.
bool value_text_fits(const TextRecord& field, std::string_view text);

// The format around any text; a format that shows none of it places itself. An empty format
// places an empty text, yet a record without one is still taken for any text where it would stand.
bool formatted_text_fits(std::string_view format, std::string_view text);
