// A stand-in for the instrument module, with a patient attached.
#pragma once

#include <functional>

#include "devices/module/channel.h"
#include "devices/module/firmware_loader.h"
#include "devices/module/patient.h"
#include "devices/wire/simulated_line.h"

class InstrumentModule : public SimulatedLine {
public:
    // The blocks of a download don't say their version, so the module is told what it becomes.
    InstrumentModule(uint8_t version, std::function<uint8_t()> version_after_download)
        : version_(version), version_after_download_(std::move(version_after_download)) {}

private:
    void receive(uint8_t byte, Micros time) override;
    Micros next_turn() const override;
    void take_turn(Micros time) override;

    void obey(uint8_t command, uint8_t parameter, Micros time);
    void answer(uint8_t byte, Micros time);
    void advance_to(Micros time);

    uint8_t version_;
    std::function<uint8_t()> version_after_download_;
    FirmwareLoader loader_;
    uint8_t awaiting_parameter_ = 0;

    Channel right_{RIGHT_SYSTOLIC_MMHG};
    Channel left_{LEFT_SYSTOLIC_MMHG};
    Micros time_ = 0;

    int millimetres_per_second_ = 0;  // 0 while not streaming
    Micros stream_started_ = 0;
    int64_t packets_sent_ = 0;
};
