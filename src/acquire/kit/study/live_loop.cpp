/*
 * Starts the module's stream, polls input and packets until one of them ends the phase, then stops
 * manual cuff moves and the stream before on_stop runs.
 */
#include "acquire/kit/study/live_loop.h"

#include "acquire/kit/study/screen.h"
#include "common/gate/client.h"
#include "common/link/packet_reader.h"

namespace {

Ending record(const LiveScreen& screen) {
    PacketReader reader;
    while (true) {
        const int event = screen_poll(screen.buttons);
        if (event == END_EXIT || event == END_NEXT || event == END_BACK) return Ending(event);
        // A refused capture isn't swallowed: END_ACCEPT goes on to on_event, and the pass still
        // reads its packet. A last packet ends the phase without asking on_capture.
        if (event == END_ACCEPT && screen.on_capture()) return END_ACCEPT;
        if (event != EVT_NONE) screen.on_event(event);
        if (svc_tick_elapsed() != 0 && screen.on_half_second) screen.on_half_second();
        const auto packet = link_read_packet(reader);
        if (packet && screen.on_packet(*packet)) return END_ACCEPT;
    }
}

}  // namespace

Ending live_run(const LiveScreen& screen) {
    svc_tick_start();
    link_discard_input();
    link_send_command(LINK_CMD_SPEED_0 + screen.speed);
    const Ending ending = record(screen);
    if (screen.cuffs != nullptr) cuff_stop_manual_moves(*screen.cuffs);
    link_send_command(LINK_CMD_STOP);
    screen.on_stop();
    svc_wait_release(screen.buttons);
    return ending;
}
