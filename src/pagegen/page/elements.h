// What each type of protocol record puts on the page. Those that can fail give false for an invalid
// record, and when a scratch file can't be written.
#pragma once

#include <functional>
#include <variant>

#include "common/records/page_rules.h"
#include "common/records/study_layout.h"
#include "pagegen/page/page.h"

// A record of the imported patient data that is there but couldn't be read: the page must not go
// without it.
struct ImportUnread {};

// What the imported patient data gives for a record: nothing when no patient is loaded or the
// import hasn't the record, its text, or ImportUnread.
using ImportedText = std::variant<std::monostate, std::string, ImportUnread>;
using ImportReader = std::function<ImportedText(int record)>;

// A record that names no place in the header is left out.
void page_waveform_channel(Page& page, ChannelLayout layout, const TestDataRecord& test);
void page_pressure_value(Page& page, const SoloCuffRecord& record, const TestDataRecord& test);
void page_pressure_value(Page& page, const PairCuffRecord& record, const TestDataRecord& test);

enum class TextPlaced : uint8_t { placed, failed, import_unread };
TextPlaced page_text_field(Page& page, const TextRecord& record, const ImportReader& read_import);

// These are on the page even when their test wasn't taken. The test is all zeros then.
bool page_note_text(Page& page, const NoteRecord& record, const TestDataRecord& test);
bool page_heat_text(Page& page, const HeatRecord& record, const TestDataRecord& test);
bool page_timer_texts(Page& page, const TimerRecord& record, const TestDataRecord& test,
                      bool has_data);

bool page_graphic(Page& page, const GraphicRecord& record);
bool page_lines(Page& page, const LinesRecord& record);
