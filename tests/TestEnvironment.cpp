// Every test runs headless and can find the source tree, however ctest or a person starts it.
#include <cstdlib>

namespace {
struct TestEnvironment {
    TestEnvironment()
    {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        setenv("DUSK_SOURCE_DIR", DUSK_SOURCE_DIR_DEFAULT, 0);
        // The suite runs as several processes side by side: each draws on its own thread unless
        // a test asks for more (the split draws have their own pixel tests).
        setenv("DUSK_DRAW_THREADS", "1", 0);
    }
};
const TestEnvironment environment;
}  // namespace
