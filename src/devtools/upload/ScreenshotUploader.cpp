#include "devtools/upload/ScreenshotUploader.h"

#include "presentation/capture/ScreenshotFunctions.h"

namespace TarvanicStudios::Features::Screenshots {

void ScreenshotUploader::ReadPixelsActiveBegin(std::string url, Callback callback,
                                               Core::ImageFileFormat imageFileFormat, int quality) {
    m_MainCallback = std::move(callback);
    StartRoutine(ReadPixelsActiveRoutine(std::move(url), imageFileFormat, quality));
}

Kiln::Routine ScreenshotUploader::ReadPixelsActiveRoutine(std::string url, Core::ImageFileFormat imageFileFormat,
                                                          int quality) {
    co_await Kiln::EndOfFrame{};
    const ScreenshotFunctions::Bytes image = ScreenshotFunctions::ReadPixelsActiveRender(imageFileFormat, quality);
    co_await Kiln::NextFrame{};
    std::string mimeType;
    std::string extension;
    Core::ImageFileFormatHelpers::GetFileFormatDefinitions(imageFileFormat, mimeType, extension);
    Send(url, image, "DevPanelScreenshot." + extension, mimeType);
}

}  // namespace TarvanicStudios::Features::Screenshots
