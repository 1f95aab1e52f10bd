/*
 * Turns the command line into BoxOptions. CLI11 sorts the words first; drives and ttys are
 * collected as plain text and taken apart after the parse, where a mistake or a repeated one ends
 * the process through box_fail. Whatever follows the options is the program with its arguments,
 * and is passed on unread.
 */
#include "box/command_line.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <filesystem>

namespace {

void add_drive(BoxOptions& options, const std::string& text) {
    if (text.size() < 3 || text[1] != '=' ||
        std::isalpha(static_cast<unsigned char>(text[0])) == 0) {
        box_fail("--drive takes a letter and a folder, as in C=DIR, not '" + text + "'");
    }
    // The letter is stored in upper case, so c=DIR and C=DIR name the same drive. A second one is
    // refused and doesn't replace the first.
    if (!options.drives.emplace(std::toupper(text[0]), text.substr(2)).second) {
        box_fail("--drive is given twice for drive " + text.substr(0, 1));
    }
}

void add_tty(BoxOptions& options, const std::string& text) {
    uint16_t port = 0;
    // from_chars takes no "0x" in front of hexadecimal digits, so it is stepped over here.
    const char* start = text.c_str() + (text.starts_with("0x") ? 2 : 0);
    const auto [end, error] = std::from_chars(start, text.c_str() + text.size(), port, 16);
    // In "3f8=/dev/ttyUSB0" the digits end at the '=', and the path starts one further on. A port
    // above ffff is an error from from_chars. Reading end[0] is fine even at the end of the text,
    // where it is the closing zero.
    if (error != std::errc() || end[0] != '=' || end[1] == '\0') {
        box_fail("--serial takes a port and a tty, as in 3f8=/dev/ttyUSB0, not '" + text + "'");
    }
    if (!options.ttys.emplace(port, end + 1).second) {
        box_fail("--serial is given twice for port " + std::string(start, end));
    }
}

std::string own_modules_folder() {
    std::error_code ignored;
    // A box at /opt/box/bin/stationbox finds its modules in /opt/box/programs. If the link can't
    // be read, the path is just "programs", relative to the current folder.
    return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path().parent_path() /
           "programs";
}

}  // namespace

BoxOptions read_command_line(int argc, char** argv) {
    BoxOptions options{.modules_folder = own_modules_folder()};
    std::vector<std::string> drives;
    std::vector<std::string> ttys;

    CLI::App app("Runs PROGRAM, by default STATION, on a stand-in for the station's PC.",
                 "stationbox");
    app.footer(
        "PROGRAM [ARG...] follows the options; what comes after PROGRAM is its own.\n\n"
        "The box ends with PROGRAM's exit code; with " +
        std::to_string(BOX_EXIT_TIMED_OUT) + " when PROGRAM still runs " +
        std::to_string(BOX_PATIENCE_SECONDS) +
        " s (on the box's clock)\nafter the script's last line; with " +
        std::to_string(BOX_EXIT_ERROR) +
        " and one line for an error of its own. When PROGRAM ends\nbefore the script does, a "
        "line on standard error says at which of its lines, and how many were left.\n\n"
        "A script's \"type TEXT\" gives TEXT as written, whatever Caps Lock says: where Caps Lock "
        "is on, write\nwhat a person sees who types without Shift.");
    // Parsing stops at the first word that isn't known, and the rest is left for remaining().
    app.prefix_command();
    // One value for each --drive: without the limit, a list option would also take PROGRAM as a
    // value.
    app.add_option("--drive", drives, "The host folder of drive L; C is required")
        ->type_name("L=DIR")
        ->allow_extra_args(false);
    app.add_option("--serial", ttys, "A real tty in place of the simulated device on a port")
        ->type_name("PORT=PATH")
        ->allow_extra_args(false);
    app.add_option("--printer", options.printer, "Where LPT1's bytes go (default C:\\PRINTER.PCL)")
        ->type_name("PATH");
    app.add_flag("--resident", options.resident, "Start STATION, and PROGRAM as its first child");
    app.add_option("--script", options.script, "No window: play the operator's actions from FILE")
        ->type_name("FILE");
    app.add_option("--trace", options.trace,
                   "Write a line to FILE for each start, end and byte sent")
        ->type_name("FILE");
    try {
        // CLI::Success, which --help throws, is a ParseError too, so it has to be caught first.
        app.parse(argc, argv);
    } catch (const CLI::Success& request) {
        std::exit(app.exit(request));
    } catch (const CLI::ParseError& error) {
        box_fail(error.what());
    }

    if (!app.remaining().empty()) options.program = app.remaining();
    // An unknown option also stops the parse and would otherwise be taken for the program's name.
    if (options.program[0].starts_with('-'))
        box_fail("unknown option " + options.program[0] + " (see --help)");
    for (const std::string& drive : drives) add_drive(options, drive);
    for (const std::string& tty : ttys) add_tty(options, tty);
    return options;
}
