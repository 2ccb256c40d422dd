/*
 * Passes each input to the target's Fuzz, then clears the world and the statics; the folder and
 * the platform are made once and kept.
 */
#include "Fuzz.h"
#include "engine/scene/World.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const TemporaryFolder folder;
    static const TestPlatform platform{Kiln::Device::Desktop(), folder.Path(), folder.Path()};

    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Kiln::Log::SetConsoleEnabled(false);
    Fuzz({reinterpret_cast<const char*>(data), size});
    Kiln::World::Get().Clear();
    Kiln::ResetStatics();
    return 0;
}
