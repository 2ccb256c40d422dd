#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace Kiln {

class Program;

/// The source `assets/shaders/<name>.glsl`, compiled on demand for each pass and set of keywords. The file is compiled
/// with `VERTEX` or `FRAGMENT`, `PASS`, `LOD` and the keywords defined, and may `#include "other.glsl"`.
class Shader {
public:
    using Keywords = std::set<std::string, std::less<>>;

    explicit Shader(std::string name);
    ~Shader();

    /// Shared, so that each variant is compiled once.
    static std::shared_ptr<Shader> Load(std::string_view name);

    const std::string& Name() const { return m_Name; }
    int MaximumLod() const { return m_MaximumLod; }
    void SetMaximumLod(int lod);
    /// Whether its first pass compiles.
    bool IsSupported();

    Program& Variant(int pass, const Keywords& keywords);

private:
    std::string m_Name;
    std::string m_Source;
    int m_MaximumLod = 1000;
    std::map<std::string, std::unique_ptr<Program>> m_Variants;
};

}  // namespace Kiln
