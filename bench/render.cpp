// What it costs to print a full page: ten channels, texts, pictures and lines.

#include <malloc.h>
#include <sys/wait.h>

#include "figure.h"
#include "printout/printout.h"
#include "render/full_page.h"
#include "support/station.h"

namespace {

const Station::Program MONOPRN = {"MONOPRN", "C:\\DATA\\1.PDF", "C:\\TEMP\\00.PRT"};

void write_full_page(const Station& station) {
    write_full_page_pictures();
    station.write(MONOPRN[1], full_page().bytes());
}

void write_bitmap(const std::string& path, const Printout& printout) {
    std::string bitmap = text_printf("P4 %d %zu\n", REPORT_PAGE_WIDTH, printout.rows.size());
    for (const Bytes& row : printout.rows) bitmap.append(row.begin(), row.end());
    write_host_file(path, bitmap);
}

bool pbmtolj(const std::string& bitmap, const std::string& job) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        if (std::freopen(job.c_str(), "w", stdout) != nullptr) {
            execlp("pbmtolj", "pbmtolj", "-resolution", "300", "-packbits", bitmap.c_str(),
                   nullptr);
        }
        _exit(EXIT_FAILURE);
    }
    int status = 0;
    return waitpid(child, &status, 0) == child && status == 0;
}

// Each side is a process of its own, from its start to its end.
void print_a_full_page(benchmark::State& state) {
    Station station;
    write_full_page(station);
    bool worked = true;
    const double ours = best_seconds(30, [&] { worked &= station.run(MONOPRN).exit_code == 0; });
    write_bitmap(station.beside("page.pbm"), decode_print_job(station.read(MONOPRN[2])));
    const double theirs = best_seconds(
        30, [&] { worked &= pbmtolj(station.beside("page.pbm"), station.beside("page.pcl")); });
    if (!worked) return state.SkipWithError("MONOPRN or pbmtolj failed");
    at_most(state, ours, ours / theirs, "times pbmtolj", 1);
}
FIGURE(print_a_full_page);

int own_kibibytes(const std::string& field) {
    const std::string status = host_file_text("/proc/self/status");
    return std::stoi(status.substr(status.find(field) + field.size()));
}

void print_a_full_page_memory(benchmark::State& state) {
    Station station;
    write_full_page(station);
    const Outcome outcome = station.run_alone("", [&] {
        // A forked box starts without the libraries' pages that any idle box has. A start that is
        // refused for its arguments brings them in.
        spawn_and_wait({"MONOPRN"});
        malloc_trim(0);  // or memory that is free but resident would go uncounted
        write_host_file("/proc/self/clear_refs", "5");  // forgets the peak so far
        const int idle = own_kibibytes("VmRSS:");
        if (spawn_and_wait(MONOPRN).code_or_minus_error() != 0) return;
        write_host_file(station.beside("growth"), std::to_string(own_kibibytes("VmHWM:") - idle));
    });
    const std::string growth = host_file_text(station.beside("growth"));
    if (growth.empty()) return state.SkipWithError("MONOPRN failed");
    at_most(state, outcome.cpu_seconds, std::stod(growth) / 1024, "MiB beyond the idle box", 2);
}
FIGURE(print_a_full_page_memory);

}  // namespace
