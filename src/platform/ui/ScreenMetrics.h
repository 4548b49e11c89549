#pragma once
// The screen the window model pretends to run on. Settings, not measurements: tests and the
// host may change them, and every geometry computation reads them when it runs.

namespace qv::ui {

struct ScreenMetrics {
    int twipsPerPixelX = 15;
    int twipsPerPixelY = 15;
    int screenWidth = 28800;     // twips (1920 pixels)
    int screenHeight = 16200;    // twips (1080 pixels)
    int hScrollBarHeight = 255;  // twips: height of a horizontal scroll bar
    int vScrollBarWidth = 255;   // twips: width of a vertical scroll bar
    int frameBorderX = 60;       // twips: sizing border of a framed window, each side
    int frameBorderY = 60;
    int captionHeight = 345;  // twips: title bar of a framed window
};

inline ScreenMetrics& MutableScreen() {
    static ScreenMetrics metrics;
    return metrics;
}

inline const ScreenMetrics& Screen() {
    return MutableScreen();
}
inline void SetScreen(const ScreenMetrics& m) {
    MutableScreen() = m;
}

// Sets the metrics for one scope (a test) and puts the former ones back afterwards.
class ScopedScreen {
  public:
    explicit ScopedScreen(const ScreenMetrics& m) : saved_(Screen()) { SetScreen(m); }
    ~ScopedScreen() { SetScreen(saved_); }
    ScopedScreen(const ScopedScreen&) = delete;
    ScopedScreen& operator=(const ScopedScreen&) = delete;

  private:
    ScreenMetrics saved_;
};

}  // namespace qv::ui
