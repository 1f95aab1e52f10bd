// The fuzz targets' drive C: a folder of their own, removed with them.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

// In memory where the host has such a place, so that writing and flushing cost nothing; else in
// the host's temporary directory.
struct ScratchFolder {
    std::string path = make();

    ScratchFolder() = default;
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() { std::filesystem::remove_all(path); }

private:
    static std::string make() {
        const std::filesystem::path memory = "/dev/shm";
        const auto parent =
            std::filesystem::is_directory(memory) ? memory : std::filesystem::temp_directory_path();
        std::string path = parent / "station-fuzz-XXXXXX";
        if (mkdtemp(path.data()) == nullptr) std::abort();
        return path;
    }
};
