// Application: the game's entry object. The host calls these handlers through the Engine.
#pragma once

#include "engine/View.h"

namespace engine {

class Application {
public:
    virtual ~Application() = default;
    /// Asked before the render surface exists; fill in the colour depths wanted.
    virtual void initSurfaceAttributes(SurfaceAttributes& attributes) { (void)attributes; }
    /// The engine is ready: set up and run the first scene. Return false to give up.
    virtual bool applicationDidFinishLaunching() = 0;
    /// The app lost the foreground.
    virtual void applicationDidEnterBackground() = 0;
    /// The app is back in the foreground.
    virtual void applicationWillEnterForeground() = 0;
};

}  // namespace engine
