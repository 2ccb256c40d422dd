// Writes a small design file of each readable version into a folder, for the design fuzzer to start from.

#include <filesystem>
#include <fstream>
#include <string>

#include "support/HandMadeFile.h"

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    for (const int version : {4, 5, 6, 10, 11, 12, 14, 15, 16, 17}) {
        HandMadeFile design{version};
        if (version >= 10) design.thumbnail.resize(8);
        const auto bytes = design.Build();
        std::ofstream file{std::filesystem::path{argv[1]} / ("version" + std::to_string(version)), std::ios::binary};
        if (!(file << std::string{bytes.begin(), bytes.end()})) return 1;
    }
}
