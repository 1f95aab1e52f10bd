// stationbox: the PC that the station runs on.

#include "box/box.h"
#include "box/command_line.h"

int main(int argc, char** argv) {
    box_run(read_command_line(argc, argv));
}
