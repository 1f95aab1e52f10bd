// A power failure on a scratch drive, for a box that is killed among its file operations.
//
// The model is kept simple:
// - What a file held at its last flush, or when the box started, is its lasting content.
// - Before a file is first created, emptied or written after that, the box notes beside the drive
//   what it lastingly held, or that it held nothing.
// - A flush drops the note. file_replace flushes a hidden temporary and renames it over the file,
//   so the new content lands whole.
// - Names stand as they were left: a removed file stays removed, and a renamed file keeps its new
//   name and takes its note along.
// - When the power fails, every noted file goes back to its note, or vanishes if that says nothing.
// - What an outside program wrote is lasting once it has ended.
#pragma once

#include <sys/types.h>

#include <optional>

#include "platform/host/file_faults.h"
#include "support/scratch_drive.h"

class PowerFailure {
public:
    explicit PowerFailure(const ScratchDrive& drive);

    // In the box, before each of its file operations.
    void before(FileOperation operation, std::string_view path);

    // Once the box was killed: the drive as the power failure leaves it.
    void strike() const;

private:
    struct Renaming {
        std::string from;  // relative to the drive's folder
        ino_t file;
    };

    std::string note_of(const std::string& file) const;
    std::string nothing_of(const std::string& file) const;
    bool noted(const std::string& file) const;
    void note(const std::string& file) const;
    void forget(const std::string& file) const;
    void follow_renaming();

    const ScratchDrive& drive_;
    std::string notes_;
    std::optional<Renaming> renaming_;
};
