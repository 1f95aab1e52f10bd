// All file I/O of the programs passes through here, and so through the fault hook.

#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <functional>
#include <utility>

#include "platform/host/dos_names.h"
#include "platform/host/drives.h"
#include "platform/host/file_faults.h"
#include "platform/host/machine.h"

namespace {

constexpr mode_t NEW_FILE_MODE = 0666;

FileFaultHook fault_hook;

// Announces an operation; false when it has to fail.
bool begin(FileOperation operation, std::string_view path) {
    // The operation is noted as work even when the hook then makes it fail. Without a hook nothing
    // is refused.
    machine_note_work();
    return !fault_hook || !fault_hook(operation, path);
}

// Where a file is or can be made; the status says why not when the path is empty.
HostPath locate(FileOperation operation, std::string_view path) {
    machine_serve();
    if (!begin(operation, path)) return {FileStatus::failed, {}};
    HostPath found = host_path(path);
    // Clearing the path lets callers that create files test the path alone. A not_found result can
    // still carry a path, which is where the new file would go.
    if (found.status == FileStatus::failed) found.path.clear();
    return found;
}

FileStatus status_of_call(int result) {
    return result == 0 ? FileStatus::ok : file_status_of(errno);
}

// Files carry the box's time, which is not always the host's.
void stamp(int descriptor, FileTime time) {
    // The access time is left alone. The box's seconds count wall time, so the zone is taken off
    // for the host; the File constructor adds it back when it reads the time.
    const std::array<timespec, 2> times = {
        {{0, UTIME_OMIT}, {time.seconds - machine_zone_seconds(), time.nanoseconds}}};
    futimens(descriptor, times.data());
}

bool write_at(int descriptor, std::span<const uint8_t> bytes, uint64_t offset) {
    // pwrite may take only part of the bytes, so the loop goes on from where it stopped. A count
    // of 0 is treated as failure, or the loop might never end.
    while (!bytes.empty()) {
        const ssize_t count = pwrite(descriptor, bytes.data(), bytes.size(), offset);
        if (count <= 0) return false;
        bytes = bytes.subspan(count);
        offset += count;
    }
    return true;
}

bool is_folder(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string folder_of(const std::string& path) {
    return path.substr(0, path.rfind('/'));
}

// Makes a finished rename durable, since the folder holds the name. Failures are ignored because
// the file is already in place.
void flush_folder_of(const std::string& path) {
    const int folder = open(folder_of(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return;
    fsync(folder);
    close(folder);
}

int rename_without_overwriting(const std::string& from, const std::string& to) {
    // With the flag, the kernel refuses an existing target in the same step as the rename, so a
    // file that appears after the caller's check isn't overwritten.
    const int result = renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE);
    // Some file systems don't know the flag. The caller has already looked for the target.
    return result != 0 && errno == EINVAL ? rename(from.c_str(), to.c_str()) : result;
}

// Writes the content into a new file; false when any of it failed.
using Filler = std::function<bool(int descriptor)>;

bool write_flushed(std::string_view path, const std::string& temporary, const Filler& fill,
                   FileTime time) {
    const int descriptor =
        open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, NEW_FILE_MODE);
    if (descriptor < 0) return false;
    bool done = fill(descriptor);
    // The time is set after the content, because writing changes it, and before fsync, so that it
    // is flushed too.
    stamp(descriptor, time);
    done = done && begin(FileOperation::flush, path) && fsync(descriptor) == 0;
    // The descriptor is closed whatever happened before, and an error from close also makes the
    // write fail.
    return close(descriptor) == 0 && done;
}

enum class Overwrite : bool { no, yes };

// Writes a temporary file, flushes it and renames it over the target, so the target holds either
// its old content or all of the new. A not_found target is the normal case for a new file.
FileStatus write_whole(std::string_view path, const Filler& fill, FileTime time,
                       Overwrite overwrite) {
    const HostPath target = locate(FileOperation::create, path);
    if (target.path.empty()) return target.status;
    if (target.status == FileStatus::ok && overwrite == Overwrite::no) return FileStatus::exists;
    if (target.status == FileStatus::ok && is_folder(target.path)) return FileStatus::failed;

    const std::string folder = folder_of(target.path);
    // For "/c/data/7.PDF" this is "/c/data/.7.PDF.new". The same folder keeps the rename within
    // one file system, and the leading dot hides the file from directory_search.
    const std::string temporary = folder + "/." + target.path.substr(folder.size() + 1) + ".new";
    FileStatus status = FileStatus::failed;
    if (write_flushed(path, temporary, fill, time) && begin(FileOperation::rename, path)) {
        status = status_of_call(overwrite == Overwrite::yes
                                    ? rename(temporary.c_str(), target.path.c_str())
                                    : rename_without_overwriting(temporary, target.path));
    }
    if (status == FileStatus::ok) {
        flush_folder_of(target.path);
    } else {
        // Covers a failure at any step; the target has not been touched by then.
        unlink(temporary.c_str());
    }
    return status;
}

Filler writing(std::string_view path, std::span<const uint8_t> content) {
    // Captures views, not copies, so the path and content must outlive the Filler. The callers
    // here run it before they return.
    return [path, content](int descriptor) {
        return begin(FileOperation::write, path) && write_at(descriptor, content, 0);
    };
}

// Where the next data lies from this offset on: the offset itself where holes can't be told.
uint64_t next_data(int descriptor, uint64_t offset) {
    const off_t data = lseek(descriptor, static_cast<off_t>(offset), SEEK_DATA);
    if (data >= 0) return data;
    // ENXIO means that only a hole is left before the end. UINT64_MAX is past any length, so it
    // ends the copying loop.
    return errno == ENXIO ? UINT64_MAX : offset;
}

bool all_zero(std::span<const uint8_t> bytes) {
    return std::ranges::all_of(bytes, [](uint8_t byte) { return byte == 0; });
}

// Copies a block at a time, so that a file of any size costs one block of memory. Holes are
// passed over and zeros left unwritten, so that a sparse file stays sparse and quick to copy.
Filler copying(int source, uint64_t length, std::string_view from, std::string_view to,
               size_t block_size) {
    // Holds only the source's descriptor number, so the source has to stay open while this runs.
    // The block size must not be zero, because offsets are divided by it.
    return [=](int descriptor) {
        std::vector<uint8_t> block(block_size);
        for (uint64_t offset = 0; (offset = next_data(source, offset)) < length;) {
            // Goes back to the start of the block: with blocks of 4096, data found at 5000 is read
            // from 4096.
            offset -= offset % block_size;
            if (!begin(FileOperation::read, from)) return false;
            const ssize_t count = pread(source, block.data(), block.size(), offset);
            if (count < 0) return false;
            // The source has become shorter than when it was opened; ftruncate below still gives
            // the copy the full length.
            if (count == 0) break;
            const std::span piece(block.data(), count);
            if (!begin(FileOperation::write, to) ||
                (!all_zero(piece) && !write_at(descriptor, piece, offset))) {
                return false;
            }
            offset += count;
        }
        // Skipped zeros at the end have not extended the file, so its length is set here. A source
        // of nothing but zeros gets its whole size from this call.
        return ftruncate(descriptor, static_cast<off_t>(length)) == 0;
    };
}

bool is_plain_file(DIR* directory, const dirent& entry) {
    // Some file systems don't give the type, and a link has to be followed. The stat below does
    // both, so a link to a regular file counts as one.
    if (entry.d_type != DT_UNKNOWN && entry.d_type != DT_LNK) return entry.d_type == DT_REG;
    struct stat info {};
    return fstatat(dirfd(directory), entry.d_name, &info, 0) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

void file_set_fault_hook(FileFaultHook hook) {
    fault_hook = std::move(hook);
}

File::File(std::string_view path, int flags) : path_(path) {
    const bool creates = (flags & O_CREAT) != 0;
    const HostPath found = locate(creates ? FileOperation::create : FileOperation::open, path);
    status_ = found.status;
    // A missing file is an error only when it isn't to be created.
    if (found.path.empty() || (status_ != FileStatus::ok && !creates)) return;

    // O_NONBLOCK keeps the open from hanging on something like a named pipe, which the S_ISREG
    // check then rejects.
    descriptor_ = ::open(found.path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, NEW_FILE_MODE);
    struct stat info {};
    if (descriptor_ < 0) {
        status_ = file_status_of(errno);
    } else if (fstat(descriptor_, &info) != 0 || !S_ISREG(info.st_mode)) {
        close();
    } else {
        status_ = FileStatus::ok;
        size_ = info.st_size;
        time_ = {info.st_mtim.tv_sec + machine_zone_seconds(),
                 static_cast<int32_t>(info.st_mtim.tv_nsec)};
        // Truncating already changes the file, so close() stamps it even if nothing is written
        // afterwards.
        written_ = (flags & O_TRUNC) != 0;
    }
}

File File::open(std::string_view path) {
    return {path, O_RDONLY};
}

File File::update(std::string_view path) {
    return {path, O_RDWR};
}

File File::create(std::string_view path) {
    return {path, O_RDWR | O_CREAT | O_TRUNC};
}

File File::lock(std::string_view path) {
    File file(path, O_RDWR | O_CREAT);
    // LOCK_NB fails at once instead of waiting when another open file holds the lock. Closing the
    // file gives the lock up.
    if (file && flock(file.descriptor_, LOCK_EX | LOCK_NB) != 0) {
        // The reason is saved first because close() overwrites the status with failed.
        const FileStatus status = file_status_of(errno);
        file.close();
        file.status_ = status;
    }
    return file;
}

File& File::operator=(File&& other) noexcept {
    // Whatever this object had open is closed first, or its descriptor would leak. The other
    // object is left with -1, so only one of them closes the file.
    close();
    path_ = std::move(other.path_);
    descriptor_ = std::exchange(other.descriptor_, -1);
    status_ = other.status_;
    position_ = other.position_;
    size_ = other.size_;
    time_ = other.time_;
    written_ = other.written_;
    return *this;
}

// Returns fewer bytes than asked only at the end of the file: 10 asked with 4 left gives 4, and
// the next call gives 0. After an error the position may already have moved past the bytes read
// before it.
std::optional<size_t> File::read(std::span<uint8_t> into) {
    if (!*this || !begin(FileOperation::read, path_)) return std::nullopt;
    size_t total = 0;
    while (total < into.size()) {
        const ssize_t count = pread(descriptor_, &into[total], into.size() - total, position_);
        if (count < 0) return std::nullopt;
        if (count == 0) break;
        total += count;
        position_ += count;
    }
    return total;
}

bool File::write(std::span<const uint8_t> bytes) {
    if (!*this || !begin(FileOperation::write, path_)) return false;
    // Set before writing, so that a write that fails halfway still gets the file a new time on
    // closing.
    written_ = true;
    if (!write_at(descriptor_, bytes, position_)) return false;
    position_ += bytes.size();
    // Overwriting inside the file leaves the size alone; only writing past the end raises it.
    size_ = std::max(size_, position_);
    return true;
}

bool File::flush() {
    return *this && begin(FileOperation::flush, path_) && fsync(descriptor_) == 0;
}

void File::close() {
    if (!*this) return;
    // The stamp needs the open descriptor, so it comes before the close. A file that was only read
    // keeps its time.
    if (written_) stamp(descriptor_, {machine_calendar_seconds()});
    ::close(std::exchange(descriptor_, -1));
    status_ = FileStatus::failed;
}

FileStatus file_probe(std::string_view path) {
    return locate(FileOperation::open, path).status;
}

// The content is left alone when the file can't be opened, but may be partly filled when reading
// fails.
FileStatus file_read_all(std::string_view path, std::vector<uint8_t>& content) {
    File file = File::open(path);
    if (!file) return file.status();
    content.resize(file.size());
    return file.read_exactly(content) ? FileStatus::ok : FileStatus::failed;
}

FileStatus file_replace(std::string_view path, std::span<const uint8_t> content,
                        std::optional<FileTime> time) {
    return write_whole(path, writing(path, content),
                       time.value_or(FileTime{machine_calendar_seconds()}), Overwrite::yes);
}

// Never replaces a file: an existing target gives exists.
FileStatus file_publish(std::string_view path, std::span<const uint8_t> content) {
    return write_whole(path, writing(path, content), {machine_calendar_seconds()}, Overwrite::no);
}

FileStatus file_copy(std::string_view from, std::string_view to, size_t block_size) {
    const File source = File::open(from);
    if (!source) return source.status();
    const FileStatus status =
        write_whole(to, copying(source.descriptor_, source.size(), from, to, block_size),
                    {machine_calendar_seconds()}, Overwrite::yes);
    // Trouble with the target comes back as plain failed, so any more exact status is about
    // opening the source.
    return status == FileStatus::ok ? status : FileStatus::failed;
}

FileStatus file_rename(std::string_view from, std::string_view to) {
    const HostPath source = locate(FileOperation::rename, from);
    if (source.status != FileStatus::ok) return source.status;
    // Looked up without locate(), so the fault hook is asked once for each rename, with the
    // source's path.
    const HostPath target = host_path(to);
    if (target.status == FileStatus::ok) return FileStatus::exists;
    // The target must be a free name in a place that has a path, and folders are not renamed.
    if (target.status != FileStatus::not_found || target.path.empty() || is_folder(source.path)) {
        return FileStatus::failed;
    }
    return status_of_call(rename_without_overwriting(source.path, target.path));
}

FileStatus file_remove(std::string_view path) {
    const HostPath found = locate(FileOperation::remove, path);
    if (found.status != FileStatus::ok) return found.status;
    return status_of_call(unlink(found.path.c_str()));
}

DirectorySearch directory_search(std::string_view pattern) {
    // Splits the pattern into its folder and the name to match; wildcards count only in the name.
    const size_t name_start = dos_name_start(pattern);
    const HostPath folder = locate(FileOperation::search, pattern.substr(0, name_start));
    if (folder.status != FileStatus::ok) return {folder.status, {}};
    DIR* directory = opendir(folder.path.c_str());
    if (directory == nullptr) return {file_status_of(errno), {}};

    const std::string wanted = dos_upper(pattern.substr(name_start));
    std::vector<std::string> names;
    const dirent* entry = nullptr;
    // readdir returns null both at the end and on an error, and only errno tells them apart. It is
    // cleared before each call because the body may have set it.
    while (errno = 0, (entry = readdir(directory)) != nullptr) {
        std::string name = dos_upper(entry->d_name);
        // Skipping names that begin with a dot leaves out "." and ".." as well as the temporary
        // files of write_whole.
        if (name[0] != '.' && dos_name_matches(wanted, name) && is_plain_file(directory, *entry)) {
            names.push_back(std::move(name));
        }
    }
    // Taken before closedir, which may change errno. A listing that broke off is dropped, not
    // returned in part.
    const bool complete = errno == 0;
    closedir(directory);
    if (!complete) return {};
    std::sort(names.begin(), names.end(), natural_less);
    // Host names that differ only in case, such as "a.txt" and "A.TXT", have become equal and are
    // merged into one. unique removes only neighbours, so the sort has to come first.
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return {FileStatus::ok, std::move(names)};
}
