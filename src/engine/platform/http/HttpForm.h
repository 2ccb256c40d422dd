#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace Kiln {

using HttpHeaders = std::map<std::string, std::string>;

/// Text fields and files that are posted, in the order of adding, as multipart form data.
class HttpForm {
public:
    struct Entry {
        std::string name;
        std::string content;
        std::string fileName{};  ///< Empty for a text field.
        std::string mimeType{};
    };

    void AddField(std::string name, std::string text) { m_Entries.push_back({std::move(name), std::move(text)}); }

    /// An empty file name stands for the field's name with ".dat", an empty type for plain bytes.
    void AddFile(const std::string& name, std::span<const std::uint8_t> bytes, const std::string& fileName,
                 const std::string& mimeType) {
        m_Entries.push_back({name, std::string{bytes.begin(), bytes.end()}, fileName.empty() ? name + ".dat" : fileName,
                             mimeType.empty() ? "application/octet-stream" : mimeType});
    }

    const std::vector<Entry>& Entries() const { return m_Entries; }

    /// What a request that posts a form must say. The request adds the boundary.
    static HttpHeaders Headers() { return {{"Content-Type", "multipart/form-data"}}; }

private:
    std::vector<Entry> m_Entries;
};

}  // namespace Kiln
