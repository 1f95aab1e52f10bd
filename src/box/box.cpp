/*
 * Sets up the simulated PC, starts the program on it and acts as its operator, from a script or
 * through a window. The machine is given attend as a callback: it passes the time and whether the
 * program is idle, and gets back the time at which there is something to do next. All of that
 * works on the one global Box, which outlives a restart of the machine. The process ends from
 * inside these calls, through box_end or box_fail, so box_run has no way back to its caller.
 */
#include "box/box.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "box/drives.h"
#include "box/script.h"
#include "box/trace.h"
#include "box/window.h"
#include "box/wiring.h"
#include "common/records/paths.h"
#include "platform/host/dos_names.h"
#include "platform/host/loader.h"
#include "platform/host/peripherals.h"
#include "platform/host/video.h"

namespace {

constexpr Micros PATIENCE = BOX_PATIENCE_SECONDS * SECOND;
constexpr Micros WINDOW_INTERVAL = 10 * MILLISECOND;

// Told to end, the box lets the program finish what it is doing, but not for ever.
constexpr Micros LONGEST_GOODBYE = 3 * SECOND;

// A restart replaces the controls only. The script's start and next action stay, so a script goes
// on across the restart instead of beginning again.
struct Box {
    BoxOptions options;
    Controls controls;
    std::optional<Script> script;
    std::optional<Window> window;
    bool program_started = false;
    Micros script_started = NEVER;
    Micros script_played = 0;  // since its start: every action due by then has been performed
    size_t next_action = 0;
    Micros told_to_end = NEVER;
};

Box box;
volatile std::sig_atomic_t interrupted = 0;

[[noreturn]] void box_end(int exit_code) {
    // Closed by hand, before std::exit starts to destroy the static objects, whose order across
    // source files isn't fixed.
    box.window.reset();
    std::exit(exit_code);
}

void catch_signals() {
    struct sigaction action {};
    action.sa_handler = [](int) { interrupted = 1; };
    // The first signal only sets the flag. The handler is then gone, so the same signal sent again
    // ends the process at once.
    action.sa_flags = SA_RESETHAND;
    for (const int number : {SIGINT, SIGTERM, SIGHUP}) sigaction(number, &action, nullptr);
    // With these two ignored, a write to a closed pipe or past the file size limit returns an
    // error instead of killing the box.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
}

Micros play_script(Micros now, bool idle) {
    if (box.script_started == NEVER) {
        // Only a run under the shell gets here with the program not started, as run_program sets
        // the flag before it spawns anything.
        if (!box.program_started && idle && now > PATIENCE) {
            box_fail("STATION is waiting for a key, so " + box.options.program[0] +
                     " cannot start");
        }
        // The script's clock starts when the program first waits for input, so loading time
        // doesn't use up the script.
        if (!box.program_started || !idle) return NEVER;
        box.script_started = now;
    }
    box.script_played = now - box.script_started;
    const std::vector<ScriptAction>& actions = box.script->actions;
    // Every action that is due is performed in this one call. With a start at 4 s, an action at
    // 1.5 s is due at 5.5 s.
    for (; box.next_action < actions.size(); ++box.next_action) {
        const Micros due = box.script_started + actions[box.next_action].time;
        if (due > now) return due;
        actions[box.next_action].perform(box.controls);
    }
    // A script of 6 s that started at 4 s gives the program until 4 + 6 + 10 = 20 s.
    const Micros deadline = box.script_started + box.script->length + PATIENCE;
    if (now >= deadline) box_end(BOX_EXIT_TIMED_OUT);
    return deadline;
}

Micros serve_window(Micros now, bool idle) {
    // A program that waits in text mode has to be seen and answered too.
    if (!box.window && (video_graphics_started() || idle)) box.window.emplace(box.controls);
    // A closed window counts as a signal: the next call of attend begins the goodbye.
    if (box.window && !box.window->serve(now)) interrupted = 1;
    return now + WINDOW_INTERVAL;
}

Micros attend(Micros now, bool idle) {
    if (interrupted != 0) {
        // NEVER is later than any time, so the first call sets this to now and later calls keep
        // it.
        box.told_to_end = std::min(box.told_to_end, now);
        if (idle || now >= box.told_to_end + LONGEST_GOODBYE) box_end(EXIT_SUCCESS);
    }
    return box.script ? play_script(now, idle) : serve_window(now, idle);
}

std::string counted(size_t count, const std::string& noun) {
    return std::to_string(count) + ' ' + noun + (count == 1 ? "" : "s");
}

// A program that ends before its script did less than the script has it do: say where, and how much
// of the script was left.
void tell_unplayed_lines() {
    if (!box.script) return;
    const std::vector<ScriptLine>& lines = box.script->lines;
    // Counts the lines that start no later than the time played. With starts at 0, 500 and 1000 ms
    // and 600 ms played, two have begun and one is left.
    const size_t begun =
        box.script_started == NEVER
            ? 0
            : std::ranges::upper_bound(lines, box.script_played, {}, &ScriptLine::start) -
                  lines.begin();
    if (begun == lines.size()) return;
    const std::string& path = box.options.script;
    const std::string when =
        begun == 0 ? "before " + path + " started"
                   : "at line " + std::to_string(lines[begun - 1].number) + " of " + path;
    std::fprintf(stderr, "stationbox: %s ended %s, with %s left\n", box.options.program[0].c_str(),
                 when.c_str(), counted(lines.size() - begun, "line").c_str());
}

int run(std::vector<std::string> arguments) {
    const std::string name = arguments[0];
    // A name without a drive or folder is looked for in PROGRAMS_DIR; messages keep the name as it
    // was given.
    if (dos_name_start(name) == 0) arguments[0] = PROGRAMS_DIR + name;
    const SpawnResult result = spawn_and_wait(arguments);
    if (result.error == DOS_FILE_NOT_FOUND) box_fail("there is no program " + name);
    if (!result.started())
        box_fail("cannot start " + name + ": DOS error " + std::to_string(result.error));
    return result.exit_code;
}

[[noreturn]] void run_program() {
    box.program_started = true;
    const int exit_code = run(box.options.program);
    tell_unplayed_lines();
    box_end(exit_code);
}

[[noreturn]] void run_under_shell() {
    loader().before_spawn = [spawns = 0]() mutable {
        // The program runs in place of the shell's first child, from inside the hook, and
        // run_program doesn't return. Its own spawn is the third and passes.
        if (++spawns == 2) run_program();  // the first is the shell itself
    };
    const int exit_code = run({"STATION"});
    box_fail("STATION ended with " + std::to_string(exit_code) + " before " +
             box.options.program[0] + " could start");
}

}  // namespace

void box_run(const BoxOptions& options) {
    box.options = options;
    loader().modules_folder = options.modules_folder;
    mount_drives(options.drives);
    if (!options.script.empty()) box.script = read_script(options.script);
    if (!options.trace.empty()) trace_to(options.trace);
    catch_signals();
    // Simulated time is for a script without real ttys, since a real device can't follow a
    // simulated clock.
    machine_power_on(box.script && options.ttys.empty() ? ClockKind::simulated : ClockKind::real,
                     attend);
    // Comes round again only after a MachineRestart. The devices are then wired anew and
    // when_wired is called once more.
    while (true) {
        box.controls = wire_devices(options);
        if (options.when_wired) options.when_wired();
        try {
            options.resident ? run_under_shell() : run_program();
        } catch (const MachineRestart&) {
            machine_reset();
        }
    }
}

void box_fail(const std::string& message) {
    std::fprintf(stderr, "stationbox: %s\n", message.c_str());
    std::exit(BOX_EXIT_ERROR);
}
