// A bare station in a temporary folder. It is drive C of the test's own process too, so code that
// only works on files can be called directly. These calls go round the file fault hook.
#pragma once

#include <functional>
#include <vector>

#include "common/records/setup_block.h"

using Bytes = std::vector<uint8_t>;

class ScratchDrive {
public:
    ScratchDrive();
    ScratchDrive(const ScratchDrive&) = delete;
    ~ScratchDrive();

    // The drive's host folder, and a host path beside it.
    std::string root() const { return beside("c"); }
    std::string beside(std::string_view name) const { return folder_ + '/' + std::string(name); }

    // All of these take DOS paths.
    std::string host(std::string_view path) const;
    bool exists(std::string_view path) const;
    void remove(std::string_view path) const;
    void make_directory(std::string_view path) const;
    std::vector<std::string> list(std::string_view directory) const;  // 2 before 10

    void write(std::string_view path, std::span<const uint8_t> content) const;
    void write_text(std::string_view path, std::string_view text) const {
        write(path, bytes_of_text(text));
    }

    // A missing file fails the test.
    Bytes read(std::string_view path) const;
    std::string read_text(std::string_view path) const;

    // The record at an offset of a file. A file that is too short fails the test.
    template <ByteImage Record>
    Record read_as(std::string_view path, size_t offset = 0) const {
        Record record;
        read_into(path, offset, bytes_of(record));
        return record;
    }

    // An outside program: a shell script with this body.
    void write_program(std::string_view path, std::string_view body) const;

    // The setup record, with `data_dir` as the shell sets it.
    SetupBlock setup() const;
    void change_setup(const std::function<void(SetupBlock&)>& change) const;

private:
    void read_into(std::string_view path, size_t offset, std::span<uint8_t> into) const;

    std::string folder_;
};

// Of a host file; empty when there is none.
std::string host_file_text(const std::string& path);
void write_host_file(const std::string& path, std::string_view text);
