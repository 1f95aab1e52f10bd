/*
 * Opens the trace file and hangs hooks on the loader and the serial lines; they write to it long
 * after trace_to has returned, so it stays open.
 */
#include "box/trace.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "box/box.h"
#include "platform/bios.h"
#include "platform/host/loader.h"
#include "platform/host/serial_lines.h"

void trace_to(const std::string& path) {
    FILE* file = std::fopen(path.c_str(), "we");
    if (file == nullptr) box_fail("cannot write the trace " + path + ": " + std::strerror(errno));
    // Each finished line goes out at once, so an abrupt end loses none of them.
    std::setvbuf(file, nullptr, _IOLBF, BUFSIZ);

    loader().on_start = [file](const std::string& name, Arguments arguments) {
        std::string line = "run " + name;
        // Leaves out the first argument; the list must hold at least that one.
        for (const std::string& argument : arguments.subspan(1)) line += ' ' + argument;
        std::fprintf(file, "%s\n", line.c_str());
    };
    loader().on_end = [file](const std::string& name, int exit_code) {
        std::fprintf(file, "end %s %d %d\n", name.c_str(), exit_code,
                     low_memory().child_result_word);
    };
    serial_watch_sends(
        [file](uint16_t port, uint8_t byte) { std::fprintf(file, "send %x %02x\n", port, byte); });
}
