/*
 * Reads a script into a list of timed actions, without performing any. Script::length is the
 * running time: each line's function adds its actions at that point and moves it on by what they
 * take, so the actions and line starts come out in order of time. A function returns false for a
 * line it can't use, perhaps after changing the script, and read_script then ends the process. The
 * Controls reach an action only when it is performed.
 */
#include "box/script.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "box/keys.h"
#include "box/screenshot.h"
#include "platform/clock.h"
#include "platform/vga.h"

namespace {

constexpr int DEFAULT_PRESS_MS = 200;
constexpr Micros REST = 300 * MILLISECOND;

using Action = std::function<void(Controls&)>;

// What follows a line's first word.
struct Operands {
    std::string text;
    std::vector<std::string> words;

    // The whole word has to be a number within the limits, both included: "12x" and a value too
    // big for an int give nothing.
    std::optional<int> number(size_t index, int least, int most) const {
        if (index >= words.size()) return std::nullopt;
        const std::string& word = words[index];
        int value = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        const bool valid = error == std::errc() && *end == '\0' && value >= least && value <= most;
        return valid ? std::optional(value) : std::nullopt;
    }

    // The optional last operand, after `others` of them.
    std::optional<int> press_ms(size_t others) const {
        // Any other number of operands makes the line invalid. For "touch 10 20 500", `others` is
        // 2 and the time is operand 2.
        if (words.size() == others) return DEFAULT_PRESS_MS;
        return words.size() == others + 1 ? number(others, 0, INT32_MAX) : std::nullopt;
    }
};

// From 1000 ms, a press of 200 ms goes down at 1000 and up at 1200, and the next line starts at
// 1500.
void add_press(Script& script, int milliseconds, Action down, Action up) {
    script.actions.push_back({script.length, std::move(down)});
    script.length += milliseconds * MILLISECOND;
    script.actions.push_back({script.length, std::move(up)});
    script.length += REST;
}

bool add_wait(Script& script, const Operands& operands) {
    const auto milliseconds = operands.number(0, 0, INT32_MAX);
    script.length += milliseconds.value_or(0) * MILLISECOND;
    return milliseconds && operands.words.size() == 1;
}

bool add_key(Script& script, const Operands& operands) {
    const auto milliseconds = operands.press_ms(1);
    // A valid time also proves that there is a first word, so words[0] is read only after that
    // test.
    const auto key = milliseconds ? key_named(operands.words[0]) : std::nullopt;
    if (!key) return false;
    add_press(
        script, *milliseconds, [=](Controls&) { key_down(*key); },
        [=](Controls&) { key_up(*key); });
    return true;
}

bool add_type(Script& script, const Operands& operands) {
    for (const char character : operands.text) {
        // Printable ASCII only. Other bytes are refused whether char is signed or not.
        if (character < ' ' || character > '~') return false;
        // The key is chosen when it goes down, because Caps Lock may have changed since the script
        // was read. Both actions share it, so the release matches the press even if Caps Lock
        // changes in between.
        const auto key = std::make_shared<Key>();
        add_press(
            script, DEFAULT_PRESS_MS, [=](Controls&) { key_down(*key = key_typing(character)); },
            [=](Controls&) { key_up(*key); });
    }
    return !operands.text.empty();
}

bool add_touch(Script& script, const Operands& operands) {
    const auto x = operands.number(0, 0, SCREEN_WIDTH - 1);
    const auto y = operands.number(1, 0, SCREEN_HEIGHT - 1);
    const auto milliseconds = operands.press_ms(2);
    if (!x || !y || !milliseconds) return false;
    add_press(
        script, *milliseconds, [=](Controls& controls) { controls.touch->press(*x, *y); },
        [](Controls& controls) { controls.touch->lift(); });
    return true;
}

// For the front panel and the remote.
template <auto Device, PanelKey LastKey>
bool add_panel_key(Script& script, const Operands& operands) {
    const auto key = operands.number(0, 1, LastKey);
    const auto milliseconds = operands.press_ms(1);
    if (!key || !milliseconds) return false;
    // The device is looked up in the Controls at the time of the press, as the script is read
    // before the devices are wired.
    add_press(
        script, *milliseconds,
        [=](Controls& controls) { (controls.*Device)->press(PanelKey(*key)); },
        [](Controls& controls) { (controls.*Device)->release(); });
    return true;
}

bool add_screenshot(Script& script, const Operands& operands) {
    if (operands.words.empty()) return false;
    const size_t first = operands.text.find_first_not_of(" \t");
    // The path is the rest of the line without the blanks around it, so it may have spaces inside.
    // Having at least one word makes sure that there is something to find.
    const std::string path =
        operands.text.substr(first, operands.text.find_last_not_of(" \t") + 1 - first);
    // Takes no script time: the length stays, and the next line starts at the same moment.
    script.actions.push_back({script.length, [path](Controls&) {
                                  if (!save_screenshot(path))
                                      box_fail("cannot write the screenshot " + path);
                              }});
    return true;
}

bool add_clock(Script& script, const Operands& operands) {
    DateTime time;
    char surplus = 0;
    // Six fields are a full date and time. The last %c catches anything but blanks after the
    // seconds, which makes seven and is refused.
    const int fields =
        std::sscanf(operands.text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d %c", &time.year, &time.month,
                    &time.day, &time.hour, &time.minute, &time.second, &surplus);
    const auto seconds = fields == 6 ? seconds_of(time) : std::nullopt;
    if (!seconds || *seconds < 0) return false;
    script.actions.push_back({script.length, [=](Controls&) { machine_set_calendar(*seconds); }});
    return true;
}

// The line's first word; none for a blank line or a comment.
std::string command_of(const std::string& line) {
    std::string command;
    std::istringstream(line) >> command;
    return command.starts_with('#') ? "" : command;
}

bool add_line(Script& script, const std::string& line, const std::string& command) {
    static const std::map<std::string, bool (*)(Script&, const Operands&)> COMMANDS = {
        {"wait", add_wait},
        {"key", add_key},
        {"type", add_type},
        {"touch", add_touch},
        {"panel", add_panel_key<&Controls::panel, PANEL_KEY_SIDE>},
        {"remote", add_panel_key<&Controls::remote, PANEL_KEY_DO_OVER>},
        {"screenshot", add_screenshot},
        {"clock", add_clock},
    };
    // Skips the command and one separator, so further blanks belong to the text of "type". For a
    // bare "key" that would be 4 in a line of 3, and substr throws beyond the end, hence the min.
    Operands operands{line.substr(std::min(line.find(command) + command.size() + 1, line.size()))};
    std::istringstream words(operands.text);
    for (std::string word; words >> word;) operands.words.push_back(word);
    const auto found = COMMANDS.find(command);
    return found != COMMANDS.end() && found->second(script, operands);
}

}  // namespace

Script read_script(const std::string& path) {
    std::ifstream file(path);
    Script script;
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
        if (line.ends_with('\r')) line.pop_back();
        const std::string command = command_of(line);
        if (command.empty()) continue;
        // Noted before the line adds anything, so it holds the line's start. The number counts
        // blank lines and comments too, as an editor does.
        script.lines.push_back({number, script.length});
        if (!add_line(script, line, command)) {
            box_fail(path + ": line " + std::to_string(number) + ": cannot make sense of '" + line +
                     "'");
        }
    }
    // A file that didn't open yields no line and no end of file either, so it is reported here,
    // together with a read that broke off.
    if (!file.eof()) box_fail("cannot read the script " + path + ": " + std::strerror(errno));
    return script;
}
