#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Static.h"
#include "support/TemporaryFolder.h"
#include "support/TestPlatform.h"

/// Each target defines this. It gets one input, on a quiet app that remembers no earlier input.
void Fuzz(std::string_view input);

/// Reports a broken promise as a crash, so that the input is kept.
inline void Require(bool holds, const char* promise) {
    if (holds) return;
    std::fprintf(stderr, "Broken: %s\n", promise);
    std::abort();
}

/// Writes a file in the data folder, without the app's wait for the disk.
inline std::filesystem::path PlantFile(std::string_view name, std::string_view content) {
    const std::filesystem::path file = Kiln::Platform::Current().DataFolder() / name;
    std::ofstream{file, std::ios::binary} << content;
    return file;
}
