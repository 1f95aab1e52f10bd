/*
 * Calls the shell's services from a child program through the interrupt vector itself and checks
 * the registers that come back. The scripted touch and key supply the input, and the order of the
 * calls follows the script: a press has to be polled before its release can be waited for.
 */
#include <gmock/gmock.h>

#include "common/gate/client.h"
#include "platform/bios.h"
#include "platform/registers.h"
#include "support/station.h"

namespace {

constexpr int TOUCHED = 100;
constexpr int ENTERED = 101;

constexpr ButtonRecord TABLE[] = {
    button("Touch", {300, 200, 400, 300}, 0x0D, TOUCHED, 0),
    END_OF_BUTTONS,
};
constexpr ButtonRecord KEYS[] = {
    hidden_button("", {0, 0, 0, 0}, 0x0D, ENTERED, 0),
    END_OF_BUTTONS,
};

// As a child written against the service table calls it, with no stub in between.
Registers through_gate(uint16_t service, Registers in = {}) {
    in.bx = service;
    // BX carries the service number in and a copy of AX out.
    reinterpret_cast<FarEntry>(low_memory().vectors[GATE_VECTOR])(in);
    return in;
}

Registers with_table(const ButtonRecord* table) {
    return {.pointer = const_cast<ButtonRecord*>(table)};
}

// Drops other events and has no time limit, so the script must bring the press that gives this
// code.
void wait_for_press(int (*poll)(const ButtonRecord*), const ButtonRecord* table, int code) {
    while (poll(table) != code) {
    }
}

TEST(Gate, AnswersInAxAsTheServiceTableSaysAndLeavesBxEqualToIt) {
    Station().run_child("touch 350 250 600; key enter 600", [] {
        wait_for_press(svc_poll_input, TABLE, TOUCHED);
        // AX is unsigned: -100 comes back as 65436 and is negative again after the cast.
        EXPECT_EQ(static_cast<int16_t>(through_gate(SVC_WAIT_RELEASE, with_table(TABLE)).ax),
                  -TOUCHED);
        wait_for_press(svc_poll_input_text, KEYS, ENTERED);
        EXPECT_EQ(static_cast<int16_t>(through_gate(SVC_WAIT_RELEASE_TEXT, with_table(KEYS)).ax),
                  -ENTERED);
        EXPECT_EQ(through_gate(SVC_BEEP).ax, 1);
        EXPECT_EQ(through_gate(SVC_MODULE_SEND, {.cx = 0}).ax, 1);
        EXPECT_EQ(svc_module_send(0), 1);

        // Where the table gives no result AX may hold anything, but BX still follows it.
        for (const Service service :
             {SVC_BEEP, SVC_TICK_START, SVC_TICK_ELAPSED, SVC_TOUCH_STATE, SVC_SETUP_BLOCK,
              SVC_MODULE_SEND, SVC_MODULE_RECEIVE, SVC_GRAPHICS_TABLE, SVC_PRINT_QUEUE,
              SVC_SELECT_CUFFS, SVC_PROC_TIMER}) {
            Registers in = with_table(TABLE);
            // A value left from before: a service that doesn't touch AX must return 0x1234 in BX
            // too, not its own number.
            in.ax = 0x1234;
            const Registers out = through_gate(service, in);
            EXPECT_EQ(out.bx, out.ax) << service;
        }
        for (const Service service : {SVC_POLL_INPUT, SVC_WAIT_RELEASE, SVC_POLL_INPUT_TEXT,
                                      SVC_WAIT_RELEASE_TEXT, SVC_FLUSH_INPUT}) {
            const Registers out = through_gate(service, with_table(KEYS));
            EXPECT_EQ(out.bx, out.ax) << service;
        }
    });
}

}  // namespace
