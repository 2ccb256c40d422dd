/*
 * Turns a shader file into text once, with its includes pasted in, and compiles programs from that
 * text as they are asked for. Load() shares one Shader per name, and Variant() puts the defines
 * before the text and keeps each program under those defines.
 */
#include "engine/render/Shader.h"

#include <sstream>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Redraw.h"
#include "engine/core/Static.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "engine/render/gl/Program.h"

namespace Kiln {
namespace {

// Must open every stage, since GLSL ES accepts `#version` only at the very start; the defines
// follow it.
constexpr std::string_view kPreamble =
    "#version 300 es\nprecision highp float;\nprecision highp sampler2D;\nprecision highp sampler2DShadow;\n";
constexpr std::string_view kInclude = "#include \"";

Static<std::map<std::string, std::shared_ptr<Shader>, std::less<>>> s_Loaded;

// Expands includes recursively. A file that cannot be read is logged and adds no text. Only a line
// that begins with the directive in its first column is expanded.
std::string ReadSource(const std::string& file) {
    const auto text = Files::ReadText(Paths::Asset("shaders/" + file));
    if (!text) {
        Log::Error("Shader: Cannot read {}", file);
        return {};
    }
    std::string source;
    std::istringstream lines{*text};
    for (std::string line; std::getline(lines, line);) {
        // For `#include "a.glsl"` the prefix is 10 characters and the last quote is at 16, so the
        // 6 characters from 10 on are the name.
        source += line.starts_with(kInclude)
                      ? ReadSource(line.substr(kInclude.size(), line.rfind('"') - kInclude.size()))
                      : line;
        source += '\n';
    }
    return source;
}

}  // namespace

// `m_Source` is read by way of `m_Name`, so `m_Name` has to stay declared before it.
Shader::Shader(std::string name) : m_Name(std::move(name)), m_Source(ReadSource(m_Name + ".glsl")) {}

// Defined here because deleting the variants needs the complete Program type, which the header
// only declares.
Shader::~Shader() = default;

std::shared_ptr<Shader> Shader::Load(std::string_view name) {
    std::shared_ptr<Shader>& shader = (*s_Loaded)[std::string{name}];
    if (!shader) shader = std::make_shared<Shader>(std::string{name});
    return shader;
}

bool Shader::IsSupported() {
    return Variant(0, {}).IsValid();
}

// The defines double as the key. Keywords come from a sorted set, so the same ones give the same
// key in whatever order they were added. The LOD is part of it, so going back to an earlier LOD
// finds its programs still compiled.
Program& Shader::Variant(int pass, const Keywords& keywords) {
    std::string defines = fmt::format("#define PASS {}\n#define LOD {}\n", pass, m_MaximumLod);
    for (const std::string& keyword : keywords) defines += fmt::format("#define {}\n", keyword);

    std::unique_ptr<Program>& program = m_Variants[defines];
    if (!program) {
        const auto stage = [&](const char* name) {
            return fmt::format("{}#define {}\n{}{}", kPreamble, name, defines, m_Source);
        };
        program = std::make_unique<Program>(m_Name, stage("VERTEX"), stage("FRAGMENT"));
    }
    return *program;
}

void Shader::SetMaximumLod(int lod) {
    // A frame lowers it for itself while it is drawn.
    if (std::exchange(m_MaximumLod, lod) != lod && !Redraw::IsDrawing()) RequestRedraw();
}

}  // namespace Kiln
