// A text field is known by the text that PAGEGEN made of it: its fixed text in its format, joined
// with what the patient's import gave.

#include <gmock/gmock.h>

#include "built_reports.h"
#include "random_protocols.h"

namespace {

constexpr int OWN = 2;
constexpr int EXAM = 5;
constexpr uint8_t IMPORT_RECORD = 2;

enum ImportUse : uint8_t { BEFORE, AFTER, INSTEAD, INSTEAD_UNLESS_EMPTY };

TextRecord fixed_text(const char* text, const char* format, uint8_t import = 0) {
    return {.place_x = 300,
            .place_y = 1200,
            .text_condition = "1",
            .text_value = text,
            .text_format = format,
            .text_import = import};
}

uint8_t imported(ImportUse use) {
    return IMPORT_RECORD | use << TEXT_IMPORT_USE_SHIFT;
}

TEST(TextFields, AFixedTextIsKnownInItsFormatWithItsImport) {
    const struct {
        TextRecord field;
        std::optional<std::string> import;
    } cases[] = {
        {fixed_text("DOE", "Name: %s"), {}},
        {fixed_text("12", "%s cm"), {}},
        {fixed_text("Index", "Rest"), {}},
        {fixed_text("Index", "%.3s"), {}},
        {fixed_text("Index", "%-8s|"), {}},
        {fixed_text(" ward", "Pt. %s", imported(BEFORE)), "DOE^JOHN"},
        {fixed_text("Ward ", "(%s)", imported(AFTER)), "7"},
        {fixed_text("none", "%s", imported(INSTEAD)), ""},
        {fixed_text("none", "%10s.", imported(INSTEAD_UNLESS_EMPTY)), "DOE^JOHNATHAN"},
        {fixed_text("none", "Name: %s", imported(INSTEAD)), {}},
    };
    for (const auto& [field, import] : cases) {
        const ScratchDrive drive;
        const auto imports = [&](int record) -> ImportedText {
            if (record != IMPORT_RECORD || !import) return {};
            return *import;
        };
        const Bytes report = built_report(drive, EXAM, OWN, protocol_of({field}), {}, imports);
        write_menu(drive, {OWN});
        EXPECT_EQ(identified(report), OWN) << text_format_of(field) << " " << import.value_or("-");
    }
}

// A record's attribute may have colour bits of its own; the colour added to it carries into bold.
TEST(TextFields, AColourCarriesIntoTheAttributeAsPagegenAddsIt) {
    TextRecord field = fixed_text("Index", "%s");
    field.text_attr = REPORT_BLACK << TEXT_COLOUR_SHIFT;
    field.text_colour = "1";
    HeatRecord heat{.place_x = 900,
                    .place_y = 1600,
                    .heat_attr = field.text_attr,
                    .heat_colour = "1",
                    .heat_format = "%s"};
    TestDataRecord reading = blank_test(1);
    reading.result_text = "36.5";
    const ScratchDrive drive;
    const Bytes report = built_report(drive, EXAM, OWN, protocol_of({field, heat}), {{2, reading}});
    write_menu(drive, {OWN});
    EXPECT_EQ(identified(report), OWN);
}

// What stands around the import's text is the format's, and without an import the fixed text is,
// in its format or as it stands; so is a value's.
TEST(TextFields, AnotherTextInTheFieldsPlaceIsNotItsOwn) {
    const TextRecord takes_name = fixed_text("", "Name: %s", imported(INSTEAD));
    const TextRecord fixed = fixed_text("Index", "Name: %s");
    // A value that is a plain number is the same on every page.
    const auto value = [](const char* formula, const char* format) {
        TextRecord field = fixed_text(formula, format);
        field.text_mode = 1;
        return field;
    };
    const struct {
        TextRecord other;
        TextRecord field;
    } cases[] = {
        {fixed_text("DOE", "Ward: %s"), takes_name},
        {fixed_text("DOE", "%s: Name"), takes_name},
        {fixed_text("DOE", "Name: %s"), fixed},
        {value("125", "%t"), value("0.87", "%4.2f")},
    };
    for (const auto& [other, field] : cases) {
        const ScratchDrive drive;
        const Bytes report = built_report(drive, EXAM, 1, protocol_of({other}), {});
        write_protocol(drive, OWN, protocol_of({field}));
        write_menu(drive, {OWN});
        EXPECT_NE(identified(report), OWN) << text_format_of(other);
    }
}

}  // namespace
