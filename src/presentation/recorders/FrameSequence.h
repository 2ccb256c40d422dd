#pragma once

#include <string>
#include <string_view>

/// A folder of numbered pictures under "ExportedVideoFrames", as every recorder writes it.
class FrameSequence {
public:
    /// As a maximum frame count.
    static constexpr int kUnlimited = -1;

    /// Ends in a separator.
    const std::string& TargetDirectory() const { return m_TargetDirectory; }
    int FrameIndex() const { return m_FrameIndex; }
    /// Whether the folder could not be made or a frame could not be written. That has been logged.
    bool HasFailed() const { return m_HasFailed; }

protected:
    /// Starts at frame 0, at the screen's own size.
    void Open(std::string_view subDirectory, bool createDirectory);
    bool HasRoom(int maxFrames) const { return maxFrames == kUnlimited || m_FrameIndex < maxFrames; }
    std::string FramePath(std::string_view extension) const;
    /// Makes the screen, as this frame ends, the next picture.
    void CaptureScreenFrame();
    double RenderTime() const;

    std::string m_TargetDirectory;
    int m_FrameIndex = 0;
    int m_SuperSizeValue = 0;
    double m_RenderStartTime = 0;
    bool m_HasFailed = false;
};
