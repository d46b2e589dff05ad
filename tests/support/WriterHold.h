#pragma once
// Holds a file writer's thread until released (at the latest when the hold goes), so a test sees what
// is still queued behind it: what pending() says, and that nothing reached the disk yet.

#include <filesystem>
#include <future>

#include "engine/FileWriter.h"

class WriterHold {
public:
    // `scratch` is a file the hold itself writes (in a test's own folder).
    WriterHold(engine::FileWriter& writer, const std::filesystem::path& scratch) {
        writer.write(scratch, "hold", {}, [released = released_.get_future().share()](bool) { released.wait(); });
    }
    ~WriterHold() { release(); }
    WriterHold(const WriterHold&) = delete;
    WriterHold& operator=(const WriterHold&) = delete;

    void release() {
        if (!done_) released_.set_value();
        done_ = true;
    }

private:
    std::promise<void> released_;
    bool done_ = false;
};
