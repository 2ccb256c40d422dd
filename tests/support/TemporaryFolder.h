/*
 * Ties a folder on disk to the lifetime of one object, which makes it on construction and deletes
 * it on destruction.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

/// A new, empty folder that is removed with all its content.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "orivale-test-XXXXXX").string();
        // mkdtemp writes the name it chose over the X's, so the pattern must be a writable string.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot create " + pattern);
        m_Path = pattern;
    }
    ~TemporaryFolder() {
        // With an error code, remove_all does not throw its file errors out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(m_Path, ignored);
    }
    // A copy would delete the folder while the first object still uses it.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return m_Path; }

private:
    std::filesystem::path m_Path;
};
