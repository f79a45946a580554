#pragma once

namespace peaks::app {

// The one application object: the engine's hooks into the game. The platform layer makes
// it, calls initGLContextAttrs before the surface exists, applicationDidFinishLaunching
// once, and the background/foreground pair as the app leaves and returns.
class GameApplication {
public:
    GameApplication() = default;
    ~GameApplication();
    GameApplication(const GameApplication&) = delete;
    GameApplication& operator=(const GameApplication&) = delete;

    void initGLContextAttrs();
    // Search paths, the start-up sprite sheet and the language table (which deciphers the
    // string pool); also what the headless player needs before it plays.
    static void setUpAssets();
    // Tells the scene router how the main scenes are made and installs the store's grants
    // (setUpAssets does it too).
    static void registerScenes();
    // Sets up the view and assets, books the launch and runs the first scene.
    bool applicationDidFinishLaunching();
    void applicationDidEnterBackground();
    void applicationWillEnterForeground();

    // Opens the card-game scene of the current level at start, whatever the level (the
    // desktop program's --level).
    bool startInLevel = false;
};

}  // namespace peaks::app
