// The simulated module's side of a firmware download.
#pragma once

#include <bitset>
#include <optional>
#include <vector>

#include "common/link/firmware.h"

class FirmwareLoader {
public:
    bool active() const { return active_; }

    // Both return what the module answers: the block that it wants next, or the end mark.
    uint8_t start();
    std::optional<uint8_t> receive(uint8_t byte);

private:
    uint8_t next_request() const;

    bool active_ = false;
    std::vector<uint8_t> frame_;
    std::bitset<LINK_FW_BLOCKS> taken_;
};
