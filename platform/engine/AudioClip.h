#pragma once
// A sound loaded from the assets folder. A missing or unreadable file gives a clip without
// data (logged), which still plays (and is recorded) headless.

#include <filesystem>
#include <string>

namespace engine {

struct AudioClip {
    std::string name;  // the file's stem
    std::string path;  // asset path the clip was asked for
    std::filesystem::path file;  // the WAVE file on disk when it has data, else empty
    bool hasData = false;
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    float length = 0.f;  // seconds; 0 when unknown
};

}  // namespace engine
