#pragma once
#include <functional>
#include <map>
#include <string>

struct SDL_Renderer;
struct SDL_Window;
union SDL_Event;

namespace engine {

class SdlRenderer;

// An SDL window that the director draws into. It maps the window onto the view (the
// design size is stretched to fit exactly), turns mouse and finger input into engine
// touches and keys into key events, and runs the frame loop at the animation interval.
class DesktopWindow {
public:
    struct Config {
        std::string title = "peaks";
        int width = 1280;
        int height = 720;
        bool resizable = true;
    };

    DesktopWindow() = default;
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    // Opens the window, gives the director a view of the window's size (if it has none)
    // and an SdlRenderer. False when SDL cannot make a window.
    bool open(const Config& config);
    void close();
    bool isOpen() const { return window_ != nullptr; }

    // Handles pending input; false once the window was closed (the director is ended).
    bool pumpEvents();
    // Frames until the director ends or the window closes (or `maxFrames` when >= 0),
    // paced to the animation interval.
    void run(long long maxFrames = -1);

    // Called when the window is minimised and restored (the app's background/foreground).
    std::function<void()> onEnterBackground;
    std::function<void()> onEnterForeground;

    SDL_Window* getWindow() const { return window_; }
    SDL_Renderer* getSdlRenderer() const { return sdl_; }

private:
    void handle(const SDL_Event& e);
    int fingerId(long long sdlFinger);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    SdlRenderer* renderer_ = nullptr;  // owned by the director
    bool mouseDown_ = false;
    bool minimised_ = false;
    bool quit_ = false;
    std::map<long long, int> fingers_;
    bool sdlStarted_ = false;
};

}  // namespace engine
