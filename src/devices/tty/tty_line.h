// A serial line that ends in a real tty. One that disappears is silent and drops what is written.
#pragma once

#include <array>
#include <string>

#include "platform/host/serial_lines.h"

class TtyLine : public SerialLine {
public:
    // Null, with errno set, when the path is not a tty that opens.
    static std::shared_ptr<TtyLine> open(const std::string& path);

    explicit TtyLine(int descriptor) : descriptor_(descriptor) {}
    TtyLine(const TtyLine&) = delete;
    ~TtyLine() override { close(); }

    void set_baud(int baud) override;
    std::optional<uint8_t> read() override;
    void write(uint8_t byte) override;
    int descriptor_to_watch() override;

private:
    void take_in();
    void close();

    int descriptor_;
    std::array<uint8_t, SERIAL_BUFFER_BYTES> buffer_{};
    size_t next_ = 0;
    size_t end_ = 0;
    bool stalled_ = false;
};
