// A station with a short protocol for a study program, and ways to say what the module was sent.
#pragma once

#include <gmock/gmock.h>

#include "common/gate/services.h"
#include "common/link/panel.h"
#include "common/text/text.h"
#include "platform/bios.h"
#include "platform/host/peripherals.h"
#include "platform/registers.h"
#include "support/exam_files.h"
#include "support/shared_with_box.h"
#include "support/station.h"

constexpr int PROTOCOL = 12;
constexpr int EXAM = 7;
constexpr uint8_t CUFF_CODE = 0x2A;

constexpr TraceSettings TRACE = {.gain = 4, .speed = 4, .baseline = 80, .nibble = 2};
constexpr WaveformLayout FULL_CHART = {.chart_width = 296};
constexpr CuffSettings CUFF = {.inflate_target_mmhg = 160, .deflate_target_mmhg = 140};
constexpr VolumeSettings VOLUME = {.target_mmhg = 65,
                                   .cuff_range = {60, 70},
                                   .status_range = {50, 100},
                                   .pressure_limit = 200,
                                   .trace = TRACE,
                                   .waveform = FULL_CHART};

constexpr PairVolumeRecord PAIR_VOLUME = {.settings = VOLUME, .cuff_code = CUFF_CODE};
constexpr PairPhotoRecord PAIR_PHOTO = {
    .trace = TRACE, .waveform = FULL_CHART, .cuff_code = CUFF_CODE};
constexpr PairCuffRecord PAIR_CUFF = {
    .cuff = CUFF, .trace = TRACE, .pressure_limit = 200, .cuff_code = CUFF_CODE};
constexpr SoloCuffRecord SOLO_CUFF = {.probe_code = 5,
                                      .cuff = CUFF,
                                      .trace = TRACE,
                                      .pressure_limit = 200,
                                      .cuff_flags = CUFF_BUTTONS_RIGHT,
                                      .cuff_code = CUFF_CODE};
constexpr SoloVolumeRecord SOLO_VOLUME = {
    .settings = VOLUME, .probe_code = 10, .cuff_code = CUFF_CODE};
constexpr SoloPhotoRecord SOLO_PHOTO = {
    .trace = TRACE, .waveform = FULL_CHART, .probe_code = 6, .cuff_code = CUFF_CODE};
constexpr RefillRecord REFILL = {.trace = {.gain = 5,
                                           .speed = 2,
                                           .baseline_flags = CONTROL_OFFSET_LINE,
                                           .baseline = 190,
                                           .nibble = 2},
                                 .waveform = {.chart_width = 592},
                                 .probe_code = 12,
                                 .cuff_code = CUFF_CODE,
                                 .target_mmhg = 50};

// The bytes that a program sent to the module: "00 2c cc 80".
inline std::string sent_by(const Outcome& outcome, std::string_view program) {
    std::string text;
    for (const uint8_t byte : outcome.sent(program))
        text += text_printf(text.empty() ? "%02x" : " %02x", byte);
    return text;
}

// A full recording in which every sample and pressure tells its place.
inline TestDataRecord ramp_test(int view_end = 2959) {
    TestDataRecord test = blank_test(PROTOCOL);
    test.sample_count = TEST_MAX_SAMPLES;
    test.view_start = view_end - 296;
    test.view_end = view_end;
    test.speed_index = 4;
    for (int i = 0; i < TEST_MAX_SAMPLES; ++i) {
        test.samples[i] = i % 251;
        test.values[i] = i / 10;
    }
    return test;
}

// The codes that the automatic cuff selector takes, read off its lines: each comes twice over in 12
// bits, least significant first, one bit on each rising edge of the clock line.
struct SelectorLines {
    std::array<int, 32> words{};
    int count = 0;
    int bits = 0;
    int word = 0;
    bool clock = false;

    void take(uint8_t lines) {
        const bool rising = (lines & DIO_SELECTOR_CLOCK) != 0 && !clock;
        clock = (lines & DIO_SELECTOR_CLOCK) != 0;
        if (!rising) return;
        word |= (lines & DIO_SELECTOR_DATA) << bits;
        if (++bits < CUFF_SELECTOR_BITS) return;
        if (count < std::ssize(words)) words[count++] = word;
        bits = word = 0;
    }
};

// The shell's own gate, and a count of the beeps that a program asked it for.
inline FarEntry shell_gate = nullptr;
inline int* beeps_asked = nullptr;

inline void beep_counting_gate(Registers& registers) {
    if (registers.bx == SVC_BEEP) ++*beeps_asked;
    shell_gate(registers);
}

class Study : public Station, public testing::Test {
protected:
    // Two pages, "Ankle" and "Calf", from record 1 on.
    template <class Record>
    void use(const std::string& name, const Record& record) {
        use(name, record, record);
    }

    template <class Record>
    void use(const std::string& name, const Record& right, const Record& left) {
        program = name;
        step = study_type_is_pair(right.frame.record_type) ? 2 : 1;
        ProtocolBuilder protocol("Legs");
        for (const char* site : {"Ankle", "Calf"})
            step == 2 ? protocol.add_pair(site, right, left) : protocol.add(site, right);
        write_protocol(*this, PROTOCOL, protocol);
    }

    Outcome take(const std::string& script) {
        return run_resident({program, "12", "7", "1", std::to_string(2 * step), "1"}, script);
    }

    std::string bytes_sent(const std::string& script) { return sent_by(take(script), program); }
    TestDataRecord filed(int record) const { return read_test(*this, record, EXAM); }
    void file(int record, const TestDataRecord& test) const {
        write_test(*this, record, EXAM, test);
    }
    std::vector<std::string> data_files() const { return list("C:\\DATA\\"); }

    // Puts a cuff selector on the digital I/O lines in place of the keypad, and listens to it.
    void watch_cuff_selector() {
        change_setup([](SetupBlock& setup) { setup.auto_cuff_select = 1; });
        options.when_wired = [lines = &*selector, port = setup().dio_out_port] {
            peripherals().port_out = [lines, port, panel = peripherals().port_out](uint16_t to,
                                                                                   uint8_t value) {
                if (to == port) lines->take(value);
                panel(to, value);
            };
        };
    }

    // The codes that the selector took since the last call, the shell's own included.
    std::vector<int> cuff_codes() {
        std::vector<int> codes;
        for (const int word : std::span(selector->words).first(selector->count)) {
            const int code = word & 0x3F;
            codes.push_back(word == code * 65 ? code : -word);
        }
        *selector = {};
        return codes;
    }

    // Takes the page with every beep that the program asks for counted.
    int beeps_in(const std::string& script) {
        *beeps = 0;
        stand_ins["LISTENER"] = [counted = &*beeps](Arguments arguments) {
            InterruptHandler& vector = low_memory().vectors[GATE_VECTOR];
            shell_gate = reinterpret_cast<FarEntry>(vector);
            beeps_asked = counted;
            vector = reinterpret_cast<InterruptHandler>(beep_counting_gate);
            const SpawnResult result = spawn_and_wait({arguments.begin() + 1, arguments.end()});
            vector = reinterpret_cast<InterruptHandler>(shell_gate);
            return result.exit_code;
        };
        const Outcome outcome = run_resident(
            {"LISTENER", program, "12", "7", "1", std::to_string(2 * step), "1"}, script);
        stand_ins.erase("LISTENER");
        EXPECT_NE(outcome.exit_code, BOX_EXIT_TIMED_OUT);
        return *beeps;
    }

    std::string program;
    int step = 1;

private:
    SharedWithBox<SelectorLines> selector;
    SharedWithBox<int> beeps;
};
