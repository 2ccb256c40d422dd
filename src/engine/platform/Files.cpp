/*
 * Reads and writes whole files, replacing a target in one step so that it holds either the old
 * content or the complete new one. Write fills a Draft beside the target, asks the platform to
 * confirm and only then publishes the draft under the target's name; WriteText and Copy go through
 * Write. Reading and changing report failures as a Result or Status with a reason, while Date,
 * IsFile and IsFolder answer with a plain value.
 */
#include "engine/platform/Files.h"

#include <algorithm>
#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>

#include "engine/platform/Platform.h"
#include "engine/platform/desktop/FileDescriptor.h"

namespace Kiln::Files {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kFileMode = 0666;

Status StatusOf(const std::error_code& error) {
    return error ? Status::Failure(error.message()) : Status::Ok();
}

// Reads errno, so it has to come before any other call that may change it.
Status LastError() {
    return Status::Failure(std::generic_category().message(errno));
}

template <class Buffer>
Result<Buffer> ReadInto(const fs::path& path) {
    // Without O_NONBLOCK, opening a pipe would hang before it could be refused.
    const FileDescriptor file{open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
    struct stat facts{};
    if (!file || fstat(file.Number(), &facts) != 0) return LastError();
    if (!S_ISREG(facts.st_mode)) return Status::Failure("Not a file");

    Buffer content(static_cast<std::size_t>(facts.st_size), 0);
    std::size_t filled = 0;
    while (filled < content.size()) {
        const ssize_t count = read(file.Number(), content.data() + filled, content.size() - filled);
        // The size is only a snapshot. A file that has shrunk since ends early, and the resize
        // below drops the unused zeros; bytes beyond the old size are not read.
        if (count == 0) break;
        if (count < 0 && errno != EINTR) return LastError();
        if (count > 0) filled += static_cast<std::size_t>(count);
    }
    content.resize(filled);
    return content;
}

/// The next content of a file. Where the file system allows, it has no name until it is complete, so that not even a
/// crash leaves half a file behind.
class Draft {
public:
    explicit Draft(const fs::path& target)
        : m_Target(target),
          m_Folder(target.has_parent_path() ? target.parent_path() : "."),
          m_HiddenName(m_Folder / fmt::format(".draft-{}", getpid())) {}
    Draft(const Draft&) = delete;
    Draft& operator=(const Draft&) = delete;
    ~Draft() {
        // Only a hidden name that was not renamed is left to remove; a file without a name
        // vanishes with its last descriptor.
        if (m_HasName) unlink(m_HiddenName.c_str());
    }

    Status Fill(std::span<const std::uint8_t> bytes) {
        if (!Open()) return LastError();
        while (!bytes.empty()) {
            const ssize_t count = write(m_File.Number(), bytes.data(), bytes.size());
            if (count < 0 && errno != EINTR) return LastError();
            if (count > 0) bytes = bytes.subspan(static_cast<std::size_t>(count));
        }
        // The content must reach the disk before a name points to it, or a crash after Publish
        // could leave an empty or partial file.
        return fsync(m_File.Number()) == 0 ? Status::Ok() : LastError();
    }

    Status Publish() {
        if (!TakeTargetName()) return LastError();
        // The file is in place by now, so a folder that cannot be synchronised is no reason to report a failure.
        if (const FileDescriptor folder{open(m_Folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)}) {
            fsync(folder.Number());
        }
        return Status::Ok();
    }

private:
    bool Open() {
        // Opened in the target's folder, because links and renames cannot cross file systems.
        m_File = FileDescriptor{open(m_Folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, kFileMode)};
        if (m_File) return true;
        // A leftover of this name would make O_EXCL fail.
        unlink(m_HiddenName.c_str());
        m_File = FileDescriptor{open(m_HiddenName.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, kFileMode)};
        m_HasName = static_cast<bool>(m_File);
        return m_HasName;
    }

    bool Link(const fs::path& name) const {
        // Going through /proc names the file without the privilege that linking a bare descriptor
        // can need. AT_SYMLINK_FOLLOW links the file itself and not the symbolic link found there.
        const std::string self = fmt::format("/proc/self/fd/{}", m_File.Number());
        return linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0;
    }

    bool TakeTargetName() {
        if (!m_HasName) {
            // Works only for a new target, as linkat does not replace a file. EEXIST leads on to
            // the hidden name and the rename; other errors end here.
            if (Link(m_Target)) return true;
            if (errno != EEXIST) return false;
            // Only a rename can replace a file atomically, and that needs a name to start from.
            unlink(m_HiddenName.c_str());
            if (!Link(m_HiddenName)) return false;
        }
        // After a successful rename the hidden name is gone, and the cleared flag keeps the
        // destructor from unlinking it.
        m_HasName = rename(m_HiddenName.c_str(), m_Target.c_str()) != 0;
        return !m_HasName;
    }

    fs::path m_Target;
    fs::path m_Folder;
    fs::path m_HiddenName;
    FileDescriptor m_File;
    bool m_HasName = false;
};

}  // namespace

Result<std::vector<std::uint8_t>> Read(const fs::path& file) {
    return ReadInto<std::vector<std::uint8_t>>(file);
}

Result<std::string> ReadText(const fs::path& file) {
    return ReadInto<std::string>(file);
}

Status Write(const fs::path& file, std::span<const std::uint8_t> bytes) {
    Draft draft{file};
    if (Status filled = draft.Fill(bytes); !filled) return filled;
    // Asked once the content is on disk but before the target changes, so a refusal leaves the old
    // file as it was.
    if (Platform* platform = Platform::Find()) {
        if (Status confirmed = platform->ConfirmWrite(file); !confirmed) return confirmed;
    }
    return draft.Publish();
}

Status WriteText(const fs::path& file, std::string_view text) {
    return Write(file, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

Status Copy(const fs::path& from, const fs::path& to) {
    std::error_code ignored;
    if (fs::exists(to, ignored)) return StatusOf(std::make_error_code(std::errc::file_exists));
    const auto content = Read(from);
    return content ? Write(to, *content) : Status::Failure(content.Reason());
}

Status Remove(const fs::path& path) {
    std::error_code error;
    // A path that does not exist is no error; a folder goes only if it is empty.
    fs::remove(path, error);
    return StatusOf(error);
}

Status CreateFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    return StatusOf(error);
}

std::chrono::system_clock::time_point Date(const fs::path& file) {
    using namespace std::chrono;
    constexpr unsigned kWanted = STATX_MTIME | STATX_BTIME;
    // The second held back leaves room for the nanoseconds added at the end. Where the clock
    // counts 64-bit nanoseconds, the limit is about 292 years either side of 1970, so a write time
    // in 1601 falls outside it and is passed over for the creation time.
    constexpr seconds kLongest = duration_cast<seconds>(system_clock::duration::max()) - 1s;
    struct statx facts{};
    if (statx(AT_FDCWD, file.c_str(), 0, kWanted, &facts) != 0 || (facts.stx_mask & kWanted) == 0) {
        return system_clock::time_point::min();
    }
    // Some file systems report the year 1601 for a time that they do not keep.
    const bool hasWriteTime = (facts.stx_mask & STATX_MTIME) != 0 && seconds{facts.stx_mtime.tv_sec} > -kLongest;
    const statx_timestamp& time = hasWriteTime ? facts.stx_mtime : facts.stx_btime;
    return system_clock::time_point{std::clamp(seconds{time.tv_sec}, -kLongest, kLongest) + nanoseconds{time.tv_nsec}};
}

bool IsFile(const fs::path& path) {
    std::error_code ignored;
    // An error, such as a folder that may not be searched, reads as false.
    return fs::is_regular_file(path, ignored);
}

bool IsFolder(const fs::path& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

}  // namespace Kiln::Files
