#pragma once
// A scratch folder for a fuzz run, in memory when /dev/shm is there (the backend commits after every
// request); aborts when none can be made.

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

inline std::filesystem::path makeScratchFolder() {
    char name[] = "/dev/shm/stumpwell-fuzz-XXXXXX";
    char fallback[] = "/tmp/stumpwell-fuzz-XXXXXX";
    const char* folder = ::mkdtemp(name);
    if (folder == nullptr) folder = ::mkdtemp(fallback);
    if (folder == nullptr) std::abort();
    return folder;
}
