#pragma once
// The screen the UI is laid out on, in pixels (a phone held upright unless set otherwise).

namespace engine {

class Screen {
public:
    int width() const { return width_; }
    int height() const { return height_; }
    // Changes the size and lays the root canvases out again.
    void setSize(int width, int height);

private:
    int width_ = 720;
    int height_ = 1280;
};

}  // namespace engine
