// DOS files. A path is "C:\DATA\3.17"; one without a drive starts at C:\. Case doesn't matter.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Only `not_found` says that a file is absent. After `failed` it may well be there.
enum class FileStatus : uint8_t { ok, not_found, exists, in_use, failed };

// When a file was last written, on the scale of dos_time().
struct FileTime {
    int64_t seconds = 0;
    int32_t nanoseconds = 0;
};

// An open file, or the reason why it didn't open. It closes itself.
class File {
public:
    static File open(std::string_view path);    // an existing file, for reading
    static File update(std::string_view path);  // an existing file, for reading and writing
    static File create(std::string_view path);  // a new or emptied file, for reading and writing
    static File lock(std::string_view path);    // made if missing; deny-all, else `in_use`

    File() = default;
    File(File&& other) noexcept { *this = std::move(other); }
    File& operator=(File&& other) noexcept;
    ~File() { close(); }

    explicit operator bool() const { return descriptor_ >= 0; }
    FileStatus status() const { return status_; }

    // The number of bytes read, fewer than asked only at the end of the file; none on an error.
    std::optional<size_t> read(std::span<uint8_t> into);
    bool read_exactly(std::span<uint8_t> into) { return read(into) == into.size(); }
    bool write(std::span<const uint8_t> bytes);
    void seek(uint64_t offset) { position_ = offset; }
    uint64_t size() const { return size_; }
    FileTime time() const { return time_; }  // as of the opening
    bool flush();                            // all the way to the disk
    void close();

private:
    friend FileStatus file_copy(std::string_view from, std::string_view to, size_t block_size);

    File(std::string_view path, int flags);

    std::string path_;
    int descriptor_ = -1;
    FileStatus status_ = FileStatus::failed;
    uint64_t position_ = 0;
    uint64_t size_ = 0;
    FileTime time_;
    bool written_ = false;
};

// `ok` when a file of this name exists.
FileStatus file_probe(std::string_view path);

// Reads a whole file.
FileStatus file_read_all(std::string_view path, std::vector<uint8_t>& content);

// Makes `content` the file, flushed. A failure or a kill leaves the old file or the new one.
FileStatus file_replace(std::string_view path, std::span<const uint8_t> content,
                        std::optional<FileTime> time = std::nullopt);

// Like file_replace, but gives `exists` rather than overwrite a file.
FileStatus file_publish(std::string_view path, std::span<const uint8_t> content);

// Makes a copy of `from` the file `to`, as file_replace does, reading and writing a block at a
// time. The status is the source's when it doesn't open, else `failed` when the copy fails.
FileStatus file_copy(std::string_view from, std::string_view to, size_t block_size);

// Gives `exists` rather than overwrite a file.
FileStatus file_rename(std::string_view from, std::string_view to);

FileStatus file_remove(std::string_view path);

struct DirectorySearch {
    FileStatus status = FileStatus::failed;  // `ok` even without a match
    std::vector<std::string> names;          // bare and upper case, 2 before 10
};

// A snapshot of the plain files that match a path with DOS wildcards in its last part.
DirectorySearch directory_search(std::string_view pattern);
