#pragma once

#include <utility>

#include "app/Scenes.h"
#include "support/engine/TestEngine.h"

/// The real app: the engine harness with the app's scenes, as the program registers them.
class TestApp : public TestEngine {
public:
    explicit TestApp(Kiln::Device device = Kiln::Device::Desktop(), Kiln::Vector2Int size = {800, 500})
        : TestEngine(std::move(device), size, Orivale::App::RegisterScenes) {}

    /// Starts at the loader, as the program does.
    void Launch() { LoadScene(Orivale::App::kFirstScene); }
};
