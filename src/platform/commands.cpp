// The command interpreter. It never hands a line to the host's shell.

#include <array>
#include <cstdio>

#include "platform/clock.h"
#include "platform/console.h"
#include "platform/host/dos_names.h"
#include "platform/host/machine.h"
#include "platform/programs.h"

namespace {

constexpr size_t LONGEST_ANSWER = 20;
constexpr int FIRST_YEAR = 1980;
constexpr int LAST_YEAR = 2099;

std::vector<std::string> split_at_blanks(std::string_view line) {
    std::vector<std::string> words;
    // For the last word find_first_of returns npos, and substr then takes everything up to the end
    // of the line. Blanks in a row give no empty words.
    for (size_t at = 0; (at = line.find_first_not_of(" \t", at)) != std::string_view::npos;) {
        words.emplace_back(line.substr(at, line.find_first_of(" \t", at) - at));
        at += words.back().size();
    }
    return words;
}

// Returns the line without its Enter. Keys that have no character arrive as 256 or more, so the
// range check below drops them, as it drops anything past the length limit.
std::string read_line() {
    std::string line;
    for (uint16_t key = 0; (key = console_read_key()) != '\r';) {
        if (key == '\b' && !line.empty()) {
            line.pop_back();
            // Steps back, blanks the character and steps back again, since a backspace alone only
            // moves the cursor.
            console_write("\b \b");
        } else if (key >= ' ' && key <= '~' && line.size() < LONGEST_ANSWER) {
            line += static_cast<char>(key);
            console_write(line.substr(line.size() - 1));
        }
    }
    console_write("\n");
    return line;
}

// Month, day and year, with any one character between them.
bool apply_date(const std::string& answer, DateTime& time) {
    // The skipped separators don't count in sscanf's result, so 3 means that all the numbers were
    // read.
    if (std::sscanf(answer.c_str(), "%2d%*[-/.]%2d%*[-/.]%4d", &time.month, &time.day,
                    &time.year) != 3) {
        return false;
    }
    // Two-digit years run from 1980 to 2079: 95 becomes 1995 and 7 becomes 2007.
    if (time.year >= 0 && time.year < 100) time.year += time.year >= FIRST_YEAR % 100 ? 1900 : 2000;
    return time.year >= FIRST_YEAR && time.year <= LAST_YEAR;
}

// Hours, perhaps minutes and seconds, perhaps A or P.
bool apply_time(const std::string& answer, DateTime& time) {
    // Parts left out of the answer must be zero, not those of the present time: "14" means
    // 14:00:00.
    time.minute = time.second = 0;
    if (std::sscanf(answer.c_str(), "%2d:%2d:%2d", &time.hour, &time.minute, &time.second) < 1) {
        return false;
    }
    const std::string upper = dos_upper(answer);
    // "2:30p" becomes 14:30, while 12 with P stays noon and 12 with A becomes hour 0.
    if (upper.find('P') != std::string::npos && time.hour < 12) time.hour += 12;
    if (upper.find('A') != std::string::npos && time.hour == 12) time.hour = 0;
    return true;
}

// Asks until the answer is empty, which keeps the clock, or sets it.
void ask_and_set(std::string_view prompt, std::string_view complaint,
                 bool (*apply)(const std::string&, DateTime&)) {
    while (true) {
        console_write(prompt);
        const std::string answer = read_line();
        if (answer.empty()) return;
        // Each round starts from the present clock, so a new date keeps the time of day, a new
        // time keeps the date, and nothing remains of a rejected answer.
        DateTime time = date_time_of(dos_time());
        // seconds_of turns away what the parsers let through, such as 02-30 or hour 25.
        if (const auto seconds = apply(answer, time) ? seconds_of(time) : std::nullopt) {
            machine_set_calendar(*seconds);
            return;
        }
        console_write(complaint);
    }
}

void show(const char* format, int first, int second, int third) {
    std::array<char, 64> text{};
    std::snprintf(text.data(), text.size(), format, first, second, third);
    console_write(text.data());
}

}  // namespace

// Handles DATE, TIME and PAUSE itself, in any case, and starts everything else as a program. Only
// a failure to start is reported here; the program's own result is not looked at. A blank line
// does nothing.
void run_command(std::string_view line) {
    const std::vector<std::string> words = split_at_blanks(line);
    if (words.empty()) return;
    const std::string command = dos_upper(words[0]);
    const DateTime now = date_time_of(machine_calendar_seconds());
    if (command == "DATE") {
        show("Current date is %02d-%02d-%04d\n", now.month, now.day, now.year);
        ask_and_set("Enter new date (mm-dd-yy): ", "Invalid date\n", apply_date);
    } else if (command == "TIME") {
        show("Current time is %02d:%02d:%02d\n", now.hour, now.minute, now.second);
        ask_and_set("Enter new time: ", "Invalid time\n", apply_time);
    } else if (command == "PAUSE") {
        console_write("Press any key to continue . . .");
        console_read_key();
        console_write("\n");
    } else if (!spawn_and_wait(words).started()) {
        console_write("Bad command or file name\n");
    }
}
