// The seam at which file operations can be made to fail, or the box be killed among them.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

enum class FileOperation : uint8_t { open, create, read, write, flush, rename, remove, search };

// Asked before every operation, the steps inside a whole-file replace included: true fails it.
using FileFaultHook = std::function<bool(FileOperation operation, std::string_view dos_path)>;

void file_set_fault_hook(FileFaultHook hook);
