/*
 * Checks each drive's folder and mounts it by its absolute path, and locks the one for drive C.
 */
#include "box/drives.h"

#include <fcntl.h>
#include <sys/file.h>

#include <array>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "box/box.h"
#include "platform/host/drives.h"

void mount_drives(const std::map<char, std::string>& drives) {
    if (!drives.contains('C')) box_fail("drive C is required: give --drive C=DIR");
    for (const auto& [letter, folder] : drives) {
        const std::string drive = std::string("drive ") + letter + " (" + folder + ")";
        std::array<char, PATH_MAX> absolute{};
        // Left open on purpose: the lock on C lasts as long as this handle.
        const int handle = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (handle < 0 || realpath(folder.c_str(), absolute.data()) == nullptr) {
            box_fail("cannot open the folder of " + drive + ": " + std::strerror(errno));
        }
        // Only a lock held elsewhere is refused; other flock errors are let pass.
        if (letter == 'C' && flock(handle, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            box_fail(drive + " is in use by another box");
        }
        drive_mount(letter, absolute.data());
    }
}
