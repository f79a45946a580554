/*
 * Turns SDL's window, input and clock into calls on the shared Director. open() starts SDL, makes
 * the window and renderer, then hands the director a view and an SdlRenderer; close() takes them
 * down. Each turn of run() calls pumpEvents(), which passes waiting events through handle() to the
 * event dispatcher, then steps the director and waits for the next frame. A quit request only sets
 * quit_, and pumpEvents() then ends the director.
 */
#include "engine/platform/DesktopWindow.h"

#include <SDL.h>

#include <algorithm>
#include <memory>

#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/events/EventDispatcher.h"
#include "engine/render/SdlRenderer.h"
#include "engine/sprites/ShaderSprite.h"

namespace engine {

namespace {

KeyCode mapKey(SDL_Keycode k) {
    // Letters and digits map by their offset, so KEY_A to KEY_Z and KEY_0 to KEY_9 must stay
    // consecutive in KeyCode: SDLK_c, two past SDLK_a, becomes KEY_A + 2.
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::KEY_A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::KEY_0) + (k - SDLK_0));
    switch (k) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return KeyCode::KEY_BACK;
        case SDLK_BACKSPACE: return KeyCode::KEY_BACKSPACE;
        case SDLK_TAB: return KeyCode::KEY_TAB;
        case SDLK_RETURN: return KeyCode::KEY_RETURN;
        case SDLK_KP_ENTER: return KeyCode::KEY_ENTER;
        case SDLK_MENU: return KeyCode::KEY_MENU;
        case SDLK_LEFT: return KeyCode::KEY_LEFT_ARROW;
        case SDLK_RIGHT: return KeyCode::KEY_RIGHT_ARROW;
        case SDLK_UP: return KeyCode::KEY_UP_ARROW;
        case SDLK_DOWN: return KeyCode::KEY_DOWN_ARROW;
        case SDLK_SPACE: return KeyCode::KEY_SPACE;
        case SDLK_AUDIOPLAY: return KeyCode::KEY_PLAY;
        default: return KeyCode::KEY_NONE;
    }
}

}  // namespace

DesktopWindow::~DesktopWindow() { close(); }

bool DesktopWindow::open(const Config& config) {
    if (window_) return true;
    // Touches and the mouse each speak for themselves; no synthesised copies.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Pictures that a timeline scales or turns, or a resized window, keep smooth edges.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return false;
    // Set as soon as SDL runs, so close() gives the subsystems back when a later step fails.
    sdlStarted_ = true;
    const GLContextAttrs attrs = GLView::getGLContextAttrs();
    // SDL reads these attributes when a window is created, so they come before SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attrs.redBits);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attrs.greenBits);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attrs.blueBits);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attrs.alphaBits);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attrs.depthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attrs.stencilBits);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, attrs.multisamplingCount > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, attrs.multisamplingCount);
    Uint32 flags = SDL_WINDOW_SHOWN | (config.resizable ? SDL_WINDOW_RESIZABLE : 0);
    window_ = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, config.width,
                               config.height, flags);
    if (!window_) {
        close();
        return false;
    }
    sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // Without an accelerated renderer the window still opens, drawn in software and without asking
    // for vsync.
    if (!sdl_) sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!sdl_) {
        close();
        return false;
    }
    Director* d = Director::getInstance();
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    if (!d->getOpenGLView()) {
        GLView* view = GLView::createWithFrameSize("peaks", Size(static_cast<float>(w), static_cast<float>(h)));
        view->setDesignResolutionSize(1280, 720, ResolutionPolicy::EXACT_FIT);
        d->setOpenGLView(view);
    } else {
        d->getOpenGLView()->setFrameSize(static_cast<float>(w), static_cast<float>(h));
    }
    auto r = std::make_unique<SdlRenderer>(sdl_, d->getOpenGLView());
    // Taken before the move leaves r empty; handle() and close() use this pointer while the
    // director owns the object.
    renderer_ = r.get();
    d->setRenderer(std::move(r));
    return true;
}

// Takes down whatever open() got to, in reverse order. Each member is reset after its release, so
// the destructor's call after an explicit close does nothing.
void DesktopWindow::close() {
    if (renderer_) {
        // The director's renderer draws into this window; it goes with it.
        Director::getInstance()->setRenderer(nullptr);
        renderer_ = nullptr;
    }
    if (sdl_) SDL_DestroyRenderer(sdl_);
    sdl_ = nullptr;
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
    if (sdlStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    sdlStarted_ = false;
}

int DesktopWindow::fingerId(long long sdlFinger) {
    auto it = fingers_.find(sdlFinger);
    if (it != fingers_.end()) return it->second;
    // The mouse is touch 0; fingers take the lowest free id above it.
    int id = 1;
    for (bool taken = true; taken;) {
        // The map is not sorted by the ids handed out, so the scan repeats until a full pass finds
        // no match: with 2 and 1 held, in that order, the first pass moves id to 2, the second to
        // 3, and the third ends it.
        taken = false;
        for (const auto& [f, used] : fingers_)
            if (used == id) {
                taken = true;
                ++id;
            }
    }
    fingers_[sdlFinger] = id;
    return id;
}

void DesktopWindow::handle(const SDL_Event& e) {
    Director* d = Director::getInstance();
    EventDispatcher* events = d->getEventDispatcher();
    using Code = EventTouch::EventCode;
    auto touch = [&](Code code, int id, float x, float y) { events->handleFrameTouches(code, {id}, {Vec2(x, y)}); };
    switch (e.type) {
        case SDL_QUIT:
            quit_ = true;
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && d->getOpenGLView()) {
                d->getOpenGLView()->setFrameSize(static_cast<float>(e.window.data1), static_cast<float>(e.window.data2));
            } else if (e.window.event == SDL_WINDOWEVENT_MINIMIZED && !minimised_) {
                minimised_ = true;
                if (onEnterBackground) onEnterBackground();
            } else if ((e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN) &&
                       minimised_) {
                // SDL also reports restored after a maximised window shrinks back, and shown when
                // a window first appears; the flag lets only a return from the minimised state
                // through.
                minimised_ = false;
                if (onEnterForeground) onEnterForeground();
            } else if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
                quit_ = true;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT && !mouseDown_) {
                mouseDown_ = true;
                touch(Code::BEGAN, 0, static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            }
            break;
        case SDL_MOUSEMOTION:
            if (mouseDown_) touch(Code::MOVED, 0, static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT && mouseDown_) {
                mouseDown_ = false;
                touch(Code::ENDED, 0, static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            int w = 0, h = 0;
            SDL_GetWindowSize(window_, &w, &h);
            // SDL gives finger positions as fractions of the window: 0.25 across one 1280 wide is
            // x = 320.
            float x = e.tfinger.x * w, y = e.tfinger.y * h;
            int id = fingerId(e.tfinger.fingerId);
            if (e.type == SDL_FINGERDOWN) touch(Code::BEGAN, id, x, y);
            if (e.type == SDL_FINGERMOTION) touch(Code::MOVED, id, x, y);
            if (e.type == SDL_FINGERUP) {
                touch(Code::ENDED, id, x, y);
                // Frees the number for the next finger: with 1 and 2 held, lifting 1 lets a
                // newcomer be 1 again.
                fingers_.erase(e.tfinger.fingerId);
            }
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A held key repeats its down event; dropping repeats leaves one press and one
            // release.
            if (!e.key.repeat) {
                KeyCode k = mapKey(e.key.keysym.sym);
                if (k != KeyCode::KEY_NONE) events->handleKey(k, e.type == SDL_KEYDOWN);
            }
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            // GPU copies are gone: upload again, and let programs rebuild.
            if (renderer_) renderer_->dropUploadedTextures();
            events->dispatchCustomEvent(EVENT_RENDERER_RECREATED);
            break;
        default:
            break;
    }
}

bool DesktopWindow::pumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e);
    if (quit_) Director::getInstance()->end();
    return !quit_;
}

void DesktopWindow::run(long long maxFrames) {
    Director* d = Director::getInstance();
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    auto seconds = [&] { return static_cast<double>(SDL_GetPerformanceCounter()) / freq; };
    double last = seconds();
    double deadline = last;
    for (long long n = 0; (maxFrames < 0 || n < maxFrames) && !d->isEnded(); ++n) {
        if (!pumpEvents()) break;
        double now = seconds();
        // Read every frame, so a changed interval takes effect at once. At 1/60 s, a two second
        // stall is stepped as 4/60, about 0.067 s.
        double interval = d->getAnimationInterval();
        // A long stall (a dragged window, a debugger) counts as a few frames, not a jump.
        d->step(static_cast<float>(std::clamp(now - last, 0.0, 4 * interval)));
        // The real time, not the clamped one, so the rest of a stall is dropped instead of being
        // paid off in later frames.
        last = now;
        // Vsync usually holds the loop to the display; otherwise sleep to the next frame's
        // deadline, which is kept absolute so that sleeping late does not add up.
        deadline += interval;
        double left = deadline - seconds();
        if (left > 0) {
            // SDL_Delay takes whole milliseconds, so 7.6 ms left sleeps for 7 and the loop below
            // spins through the remaining 0.6.
            SDL_Delay(static_cast<Uint32>(left * 1000));
            while (seconds() < deadline) {
            }
        } else if (left < -interval) {
            // More than a whole frame behind, the schedule restarts from now, or the missed frames
            // would run back to back. A smaller delay keeps the deadline: 5 ms late at 60 Hz
            // leaves the next frame about 11.7 ms.
            deadline = seconds();
        }
    }
}

}  // namespace engine
