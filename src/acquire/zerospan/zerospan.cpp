// ZEROSPAN: the service screen for aligning the two cuff pressure transducers at 0 and 300 mmHg.

#include "acquire/kit/study/buttons.h"
#include "acquire/kit/study/screen.h"
#include "acquire/zerospan/transducer.h"
#include "common/gate/client.h"
#include "common/link/command_sender.h"
#include "common/text/text.h"
#include "common/ui/screen_kit.h"
#include "platform/programs.h"

namespace {

// These are button events, and save and cancel are also the program's exit codes. The four reading
// codes must stay consecutive, right before left: zerospan_run tests them as a range and
// take_reading splits them at ZS_BTN_L_ZERO.
enum ZeroSpanCode : int16_t {
    ZS_BTN_SAVE = 0,
    ZS_BTN_CANCEL = 1,
    ZS_BTN_R_ZERO = 100,
    ZS_BTN_R_SPAN,
    ZS_BTN_L_ZERO,
    ZS_BTN_L_SPAN,
};

constexpr int TARGET_MMHG = 100;
constexpr int PRESSURE_LIMIT = 250;
// The top of the readouts' range lies above the limit sent to the module by the link's offset.
constexpr int HIGHEST_MMHG = PRESSURE_LIMIT + LINK_LIMIT_OFFSET_MMHG;
constexpr int GAIN = 6;
constexpr int BASELINE = 128;
constexpr int SPEED = 4;
constexpr BySide<Place> RAW_READINGS = {{80, 6}, {80, 46}};

// The pair in taken is what the alignment is worked out from. The fields raw and cuff_mmhg are
// merely the latest packet's values, and raw moves into taken when a button is pressed.
struct Transducer {
    TransducerReadings taken;
    int16_t raw = 0;
    int cuff_mmhg = NO_READING;
    Readout readout;
};

struct ZeroSpan {
    BySide<Transducer> transducers;
    // These strings own the text that the first four buttons point to, so they must live as long
    // as the buttons and keep the same order.
    std::array<std::string, 4> labels;  // of the first four buttons
    std::array<ButtonRecord, 7> buttons = {
        button("", {0, 250, 340, 300}, KEYBIT_UP, ZS_BTN_R_ZERO),
        button("", {0, 310, 340, 360}, KEYBIT_DOWN, ZS_BTN_R_SPAN),
        button("", {0, 370, 340, 420}, KEYBIT_LEFT, ZS_BTN_L_ZERO),
        button("", {0, 430, 340, 479}, KEYBIT_RIGHT, ZS_BTN_L_SPAN),
        button("CANCEL", {400, 370, 639, 420}, KEYBIT_ESC, ZS_BTN_CANCEL, PANEL_KEY_EXIT),
        button("SAVE", {400, 430, 639, 479}, KEYBIT_SPACE, ZS_BTN_SAVE, PANEL_KEY_CAP),
        END_OF_BUTTONS,
    };
};

// The count comes in as unsigned, so a negative reading prints as its 16-bit pattern: -1 becomes
// ffff. Short values are padded with blanks to four places, which keeps the captions the same
// length.
std::string with_counts(const char* caption, uint16_t counts) {
    return text_printf("%s%4x", caption, counts);
}

// Both channels are selected, calibrated and given their target before the shared command and the
// limits go out. LINK_CMD_01 comes last.
void zerospan_setup_module() {
    for (const Side side : SIDES) {
        const ChannelCommands& channel = LINK_CHANNELS[side];
        link_send_command(channel.select_align);
        link_send_calibration(side);
        link_send_command(channel.set_23);
        link_send_command(channel.target, TARGET_MMHG);
        link_send_command(channel.set_21);
    }
    link_send_command(LINK_CMD_L_SET_17);
    for (const Side side : SIDES) link_send_command(LINK_CHANNELS[side].limit, PRESSURE_LIMIT);
    link_send_command(LINK_CMD_01);
}

void draw_buttons(ZeroSpan& program) {
    const auto& [right, left] = program.transducers;
    program.labels = {with_counts(ARROW_UP ") R   0mm=", right.taken.at_zero),
                      with_counts(ARROW_DOWN ") R 300mm=", right.taken.at_span),
                      with_counts(ARROW_LEFT ") L   0mm=", left.taken.at_zero),
                      with_counts(ARROW_RIGHT ") L 300mm=", left.taken.at_span)};
    // Assigning new labels may move their text, so the button pointers are renewed each time
    // before the table is drawn.
    for (size_t i = 0; i < program.labels.size(); ++i)
        program.buttons[i].label = program.labels[i].c_str();
    btn_draw_table_svc(program.buttons.data());
}

void zerospan_start(ZeroSpan& program) {
    const SetupBlock& setup = svc_setup_block();
    // The setup holds bytes, not readings, so equivalent readings are worked out from them. Both
    // sides need this, because zerospan_apply writes both even when one alone was taken. An
    // untouched side keeps its span: 1 becomes 2851 counts, and 2851 counts round back to 1.
    program.transducers.right.taken = readings_behind(setup.right_bp_offset, setup.right_bp_span);
    program.transducers.left.taken = readings_behind(setup.left_bp_offset, setup.left_bp_span);
    screen_begin("Blood Pressure Alignment");
    draw_text(heading(GRID_COLOR), 157, 187, "RIGHT");
    draw_text(heading(GRID_COLOR), 477, 187, "LEFT");
    for (const Side side : SIDES) {
        // The gain commands follow one another from gain_0, so the gain is added to the command
        // itself, while the baseline goes as an argument.
        link_send_command(LINK_CHANNELS[side].gain_0 + GAIN);
        link_send_command(LINK_CHANNELS[side].baseline, BASELINE);
        program.transducers[side].readout = {CUFF_READOUTS[side], 0, HIGHEST_MMHG, HIGHEST_MMHG};
        screen_label_cuff(side);
    }
    draw_buttons(program);
}

// At once, so that the readouts show what the alignment has come to.
void zerospan_apply(const BySide<Transducer>& transducers) {
    SetupBlock& setup = svc_setup_block();
    setup.right_bp_offset = transducers.right.taken.at_zero;
    setup.right_bp_span = span_byte(transducers.right.taken);
    setup.left_bp_offset = transducers.left.taken.at_zero;
    setup.left_bp_span = span_byte(transducers.left.taken);
    // The calibration is sent after all four setup fields are written, for both sides.
    for (const Side side : SIDES) link_send_calibration(side);
}

// Expects one of the four reading codes. For example, 101 is below ZS_BTN_L_ZERO, so it means the
// right side, and as it isn't a zero code the raw count goes to at_span.
void take_reading(ZeroSpan& program, int code) {
    Transducer& transducer = program.transducers[code < ZS_BTN_L_ZERO ? SIDE_RIGHT : SIDE_LEFT];
    const bool at_zero = code == ZS_BTN_R_ZERO || code == ZS_BTN_L_ZERO;
    (at_zero ? transducer.taken.at_zero : transducer.taken.at_span) = transducer.raw;
    zerospan_apply(program.transducers);
    // The labels show the counts just taken, so they are rebuilt and drawn again.
    draw_buttons(program);
}

void show_readings(BySide<Transducer>& transducers) {
    for (const Side side : SIDES) {
        Transducer& transducer = transducers[side];
        vga_draw_readout(transducer.readout, transducer.cuff_mmhg);
        vga_draw_text_double(CYAN_ON_BLUE, RAW_READINGS[side], with_counts("RAW:", transducer.raw));
    }
}

// One packet serves both sides. Raw counts are measured from LINK_ALIGN_ORIGIN, so that is taken
// off the packet's word, and the values wait here until the next tick shows them.
void feed(BySide<Transducer>& transducers, const ModulePacket& packet) {
    for (const Side side : SIDES) {
        const Reading reading = reading_of(packet, side);
        transducers[side].raw = reading.word - LINK_ALIGN_ORIGIN;
        transducers[side].cuff_mmhg = reading.cuff_mmhg;
    }
}

// Returns ZS_BTN_SAVE or ZS_BTN_CANCEL and nothing else. Old input is discarded before the speed
// command, so the loop starts on packets that arrive afterwards.
int zerospan_run(ZeroSpan& program) {
    svc_tick_start();
    link_discard_input();
    link_send_command(LINK_CMD_SPEED_0 + SPEED);
    for (const Side side : SIDES) link_send_command(LINK_CHANNELS[side].deflate.stop);
    PacketReader reader;
    while (true) {
        const int event = svc_poll_input(program.buttons.data());
        if (event == ZS_BTN_SAVE || event == ZS_BTN_CANCEL) {
            link_send_command(LINK_CMD_STOP);
            // The module is stopped first, then the button has to be let go before the program
            // moves on.
            svc_wait_release(program.buttons.data());
            return event;
        }
        if (event >= ZS_BTN_R_ZERO && event <= ZS_BTN_L_SPAN) take_reading(program, event);
        // Drawing is tied to the tick rather than to packets, so the readouts are not redrawn for
        // each packet that arrives.
        if (svc_tick_elapsed() != 0) show_readings(program.transducers);
        if (const auto packet = link_read_align_packet(reader)) feed(program.transducers, *packet);
    }
}

}  // namespace

PROGRAM_ENTRY int zerospan_main(Arguments /*arguments*/) {
    // Without the service there is no setup block to align, so the program leaves as if cancelled,
    // before it has hooked the keyboard or sent a command.
    if (!svc_bind()) return ZS_BTN_CANCEL;
    link_send_command(LINK_CMD_STOP);
    svc_keyboard_hook();
    zerospan_setup_module();
    ZeroSpan program;
    zerospan_start(program);
    const int code = zerospan_run(program);
    // Readings change the setup block as they are taken; saving it is left to this point and
    // happens for SAVE alone.
    if (code == ZS_BTN_SAVE) svc_save_setup();
    // Both endings pass through here, so the hook set above is undone either way.
    svc_keyboard_unhook();
    return code;
}
