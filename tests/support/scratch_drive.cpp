/*
 * Builds a folder under the system's temporary directory, gives tests file access to the drive
 * inside it, and deletes it all at the end. Methods that take a DOS path turn it into a host path
 * with host() before touching the disk. Each call of host() mounts this drive as C again, so
 * several drives can be alive in turn and the one used last stays mounted.
 */
#include "support/scratch_drive.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/records/paths.h"
#include "platform/host/dos_names.h"
#include "platform/host/drives.h"
#include "sample/installation.h"

namespace fs = std::filesystem;

ScratchDrive::ScratchDrive() : folder_(fs::temp_directory_path() / "station-XXXXXX") {
    // mkdtemp writes the real name over the X's inside folder_, so root() is right only after it;
    // the order of the || terms matters.
    if (mkdtemp(folder_.data()) == nullptr || !fs::create_directory(root()) ||
        !install_bare_station(root())) {
        ADD_FAILURE() << "cannot make a drive in " << folder_;
    }
}

ScratchDrive::~ScratchDrive() {
    fs::remove_all(folder_);
}

std::string ScratchDrive::host(std::string_view path) const {
    drive_mount('C', root());
    return host_path(path).path;
}

bool ScratchDrive::exists(std::string_view path) const {
    return fs::exists(host(path));
}

void ScratchDrive::remove(std::string_view path) const {
    fs::remove_all(host(path));
}

void ScratchDrive::make_directory(std::string_view path) const {
    fs::create_directory(host(path));
}

std::vector<std::string> ScratchDrive::list(std::string_view directory) const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(host(directory))) {
        if (std::string name = entry.path().filename(); name[0] != '.')
            names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end(), natural_less);
    return names;
}

void ScratchDrive::write(std::string_view path, std::span<const uint8_t> content) const {
    write_host_file(host(path), {reinterpret_cast<const char*>(content.data()), content.size()});
}

Bytes ScratchDrive::read(std::string_view path) const {
    const std::string text = read_text(path);
    const auto bytes = bytes_of_text(text);
    return {bytes.begin(), bytes.end()};
}

std::string ScratchDrive::read_text(std::string_view path) const {
    EXPECT_TRUE(exists(path)) << "there is no " << path;
    return host_file_text(host(path));
}

void ScratchDrive::read_into(std::string_view path, size_t offset, std::span<uint8_t> into) const {
    std::ifstream file(host(path), std::ios::binary);
    file.seekg(offset).read(reinterpret_cast<char*>(into.data()), into.size());
    // A short read fails the stream: 4 bytes at offset 10 need a file of at least 14.
    EXPECT_TRUE(file.good()) << path << " is missing or too short";
}

void ScratchDrive::write_program(std::string_view path, std::string_view body) const {
    write_text(path, "#!/bin/sh\n" + std::string(body) + "\n");
    // A freshly written file has no execute bit, and the script can't be started without it.
    fs::permissions(host(path), fs::perms::owner_all);
}

SetupBlock ScratchDrive::setup() const {
    auto setup = read_as<SetupBlock>(SETUP_PATH);
    // Changes only the returned copy; change_setup() reads the stored record afresh.
    setup.data_dir = DATA_DIR;
    return setup;
}

void ScratchDrive::change_setup(const std::function<void(SetupBlock&)>& change) const {
    auto setup = read_as<SetupBlock>(SETUP_PATH);
    change(setup);
    write(SETUP_PATH, bytes_of(setup));
}

std::string host_file_text(const std::string& path) {
    std::ostringstream text;
    // A missing or empty file sets failbit on `text`, whose str() is then simply empty.
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
}

void write_host_file(const std::string& path, std::string_view text) {
    std::ofstream file(path, std::ios::binary);
    // Without the flush, a write error could surface only in the destructor, unnoticed.
    EXPECT_TRUE(file.write(text.data(), text.size()).flush().good()) << "cannot write " << path;
}
