#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Orivale::Submission {

/// A file in the submission folder, which keeps an optional part of an entry from one attempt to the next. Failures
/// are logged.
class OptionalAssetFile {
public:
    explicit OptionalAssetFile(std::string fileName) : m_FileName(std::move(fileName)) {}

    static std::string Folder();
    static void CreateFolder();
    std::string Path() const { return Folder() + m_FileName; }

    std::optional<std::vector<std::uint8_t>> Read() const;
    /// `logPrefix` starts the error for a folder that has gone.
    void Write(std::span<const std::uint8_t> bytes, std::string_view logPrefix = {}) const;
    void Delete() const;

private:
    std::string m_FileName;
};

}  // namespace Orivale::Submission
