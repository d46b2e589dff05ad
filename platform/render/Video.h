#pragma once
// SDL's video and event subsystems with the font and image libraries, started together and shut
// down together when the object goes. Everything drawn (windows, textures, fonts) must be freed
// before it goes, so an owner declares it first.

#include <memory>
#include <string>

namespace render {

class Video {
public:
    enum class Driver {
        Display,  // the machine's display (X11 or Wayland)
        Dummy,    // no display at all: pictures are drawn in memory only
    };

    // Starts everything; nothing when a part fails, with the reason in `why`.
    static std::unique_ptr<Video> start(Driver driver, std::string& why);
    ~Video();
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;

    Driver driver() const { return driver_; }

private:
    explicit Video(Driver driver) : driver_(driver) {}
    Driver driver_;
};

}  // namespace render
