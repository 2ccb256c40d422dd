#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Status.h"

/// Checked whole-file operations. None of them throws.
namespace Kiln::Files {

Result<std::vector<std::uint8_t>> Read(const std::filesystem::path& file);
Result<std::string> ReadText(const std::filesystem::path& file);

/// Replaces `file` atomically and durably: afterwards it holds all of the new content or is as it was, and its folder
/// (which must exist) holds nothing else that is new. Every write of the program goes through here.
Status Write(const std::filesystem::path& file, std::span<const std::uint8_t> bytes);
Status WriteText(const std::filesystem::path& file, std::string_view text);

/// Copies through `Write`. Fails when `to` exists.
Status Copy(const std::filesystem::path& from, const std::filesystem::path& to);

/// Removes a file or an empty folder. Nothing there counts as success.
Status Remove(const std::filesystem::path& path);

/// Creates a folder and its missing parents.
Status CreateFolder(const std::filesystem::path& folder);

/// When a file was last written or, on a file system that does not say, created. The earliest time when neither is
/// known.
std::chrono::system_clock::time_point Date(const std::filesystem::path& file);

bool IsFile(const std::filesystem::path& path);
bool IsFolder(const std::filesystem::path& path);

}  // namespace Kiln::Files
