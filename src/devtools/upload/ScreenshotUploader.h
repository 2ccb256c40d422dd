#pragma once

#include "devtools/upload/Uploader.h"
#include "foundation/bytes/ImageFileFormat.h"

namespace TarvanicStudios::Features::Screenshots {

/// Uploads the screen as it is at the end of this frame. Its own box appears only after that.
class ScreenshotUploader final : public Networking::Uploader {
public:
    ScreenshotUploader() : Uploader("Uploading Screenshot", "Uploader") {}

    void ReadPixelsActiveBegin(std::string url, Callback callback, Core::ImageFileFormat imageFileFormat, int quality);
    Kiln::Routine ReadPixelsActiveRoutine(std::string url, Core::ImageFileFormat imageFileFormat, int quality);
};

}  // namespace TarvanicStudios::Features::Screenshots
