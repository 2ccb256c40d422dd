/*
 * Turns the two trophy tables into numbered XML files, one per trophy. A single DesignerApp serves
 * the whole run, so each trophy first clears the design the previous one left. Failures travel as
 * exceptions to main, which prints the message and returns 1; files written before that stay on
 * disk.
 */
#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include <fmt/format.h>

#include "Trophies.h"
#include "designfiles/store/ExportTrophyToFile.h"
#include "designfiles/transfer/TrophyDesignExport.h"
#include "editor/finish/AtomMaterialManager.h"
#include "foundation/bytes/Base64.h"
#include "foundation/text/XMLInfo.h"
#include "support/DesignerApp.h"

namespace {

using namespace Tarvanic::Orivale::IO;

/// Builds the trophy in the real designer and returns its XML design document.
std::string MakeDocument(DesignerApp& app, const Examples::Trophy& trophy) {
    DesignerApp::AtomManager& design = app.Design();
    design.DeleteAllCreationAtoms();
    // The enum value is passed as a bare index, so reordering Finish changes the material: Silver
    // is 1.
    design.MaterialManager()->SetCurrentMaterial(static_cast<int>(trophy.finish), true);
    Examples::Sculptor sculptor{design};
    trophy.build(sculptor);
    design.RebuildAllPrimitiveCombiners();
    app.Step();

    std::vector<std::uint8_t> bytes;
    if (!app.Find<TrophyDesignExport>().ExportCreationToBytes(bytes, design.CreationRoot(), false, false)) {
        throw std::runtime_error(fmt::format("{} is empty", trophy.name));
    }
    fmt::print("{:<10}{:>5} shapes\n", trophy.name, design.GetNumberOfAtoms());
    XMLInfo info;
    info.Reset();
    // Base64 turns the raw bytes into plain characters that can sit in XML text.
    return ExportTrophyToFile::ConstructCleanXMLFile(info, TarvanicStudios::Core::Base64::Encode(bytes));
}

void WriteAll(DesignerApp& app, std::span<const Examples::Trophy> trophies, const std::filesystem::path& folder) {
    // Designs are installed in the order of their names, and the gallery shows the newest first.
    for (std::size_t number = trophies.size(); const Examples::Trophy& trophy : trophies) {
        // Numbers count down from the table size: of 12 trophies the first gets 12_ and the last
        // 01_. Two digits keep name order only up to 99.
        const std::filesystem::path file = folder / fmt::format("{:02}_{}.xml", number--, trophy.name);
        const Kiln::Status written = ExportTrophyToFile::WriteFile(file, MakeDocument(app, trophy));
        if (!written) throw std::runtime_error(written.Reason());
    }
}

}  // namespace

/// Writes the designs that ship with the app into a folder.
int main(int argc, char** argv) try {
    if (argc != 2) throw std::invalid_argument("usage: make_examples FOLDER");
    const std::filesystem::path folder = std::filesystem::absolute(argv[1]);
    DesignerApp app;
    WriteAll(app, Examples::GalleryTrophies(), folder / "ExamplesGallery");
    WriteAll(app, Examples::FinalistTrophies(), folder / "Shortlist_2019");
} catch (const std::exception& error) {
    // This handler belongs to the function's try block, so app is already destroyed here.
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
