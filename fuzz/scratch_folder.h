// The fuzz targets' drive C: a folder of their own, removed with them.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

// In the host's temporary directory, which scripts/fuzz puts in memory where it can.
struct ScratchFolder {
    std::string path = make();

    ScratchFolder() = default;
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() { std::filesystem::remove_all(path); }

private:
    static std::string make() {
        std::string path = std::filesystem::temp_directory_path() / "station-fuzz-XXXXXX";
        if (mkdtemp(path.data()) == nullptr) std::abort();
        return path;
    }
};
