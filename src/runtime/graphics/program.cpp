/*
 * Builds a shader program from one file that holds both stages, then asks the driver which
 * uniforms and attributes it has. The text of each stage is put together from a version line,
 * defines and the file with its includes, then compiled; the stages are linked, and the inputs are
 * listed last because they are known only after linking. A failed build throws DataError, and the
 * GlObject owners free what was made so far.
 */
#include "runtime/graphics/program.hpp"

#include <algorithm>
#include <array>

#include <GLES2/gl2.h>

#include "runtime/data/files.hpp"

namespace quorvel {
namespace {

// Replaces each #include by the text of the named file. Included text is not searched in turn, so
// includes go one level deep and a file that includes itself cannot loop.
std::string read_source(const DataFiles& files, const std::string& file) {
    const std::string folder = "assets/shaders/";
    const std::string directive = "#include \"";
    std::string source = files.read(folder + file);
    for (std::size_t start = source.find(directive); start != std::string::npos;) {
        const std::size_t name = start + directive.size();
        const std::size_t end = source.find('"', name);
        const std::string included = files.read(folder + source.substr(name, end - name));
        source.replace(start, end + 1 - start, included);
        // The search goes on behind the inserted text, whose length differs from that of the
        // directive.
        start = source.find(directive, start + included.size());
    }
    return source;
}

// Serves compiling and linking alike, since OpenGL has separate but equally shaped queries for
// shaders and programs.
template <class GetStatus, class GetLog>
void require_built(GLuint object, GLenum step, GetStatus get_status, GetLog get_log,
                   const std::string& name) {
    GLint built = 0;
    get_status(object, step, &built);
    if (built) return;
    std::array<char, 512> log{};
    get_log(object, log.size(), nullptr, log.data());
    // Keeps the driver's message on one line.
    std::replace(log.begin(), log.end(), '\n', ' ');
    throw DataError("this graphics driver cannot build " + name + ".glsl: " + log.data());
}

GlObject compile(GlObject::Kind stage, const std::string& source, const std::string& name) {
    GlObject shader(stage);
    const char* text = source.c_str();
    glShaderSource(shader.name(), 1, &text, nullptr);
    glCompileShader(shader.name());
    require_built(shader.name(), GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog, name);
    return shader;
}

// Keeps the driver's own order, which the values given for drawing must follow. Inputs that the
// linked program does not use may be missing, as the driver lists active ones only.
template <class Describe, class Locate>
std::vector<Program::Input> list_inputs(GLuint program, GLenum kind, Describe describe, Locate locate) {
    GLint count = 0;
    glGetProgramiv(program, kind, &count);
    std::vector<Program::Input> inputs;
    for (GLint n = 0; n < count; ++n) {
        std::array<char, 64> name{};
        GLint size = 0;
        GLenum type = 0;
        describe(program, n, name.size(), nullptr, &size, &type, name.data());
        inputs.push_back({name.data(), locate(program, name.data())});
    }
    return inputs;
}

}  // namespace

std::string stage_source(const DataFiles& files, const std::string& name,
                         const std::vector<std::string>& switches, GlObject::Kind stage) {
    // GLSL wants #version before anything but comments and blank space, so the defines follow it.
    // For the vertex stage with the switch TEXTURED, the file comes after "#define VERTEX" and
    // "#define TEXTURED".
    std::string source = "#version 100\n";
    source += stage == GlObject::VertexShader ? "#define VERTEX\n" : "#define FRAGMENT\n";
    for (const std::string& defined : switches) source += "#define " + defined + "\n";
    return source + read_source(files, name + ".glsl");
}

Program::Program(const DataFiles& files, const std::string& name, const std::vector<std::string>& switches) {
    const GlObject vertex =
        compile(GlObject::VertexShader, stage_source(files, name, switches, GlObject::VertexShader), name);
    const GlObject fragment = compile(GlObject::FragmentShader,
                                      stage_source(files, name, switches, GlObject::FragmentShader), name);
    glAttachShader(gl_name(), vertex.name());
    glAttachShader(gl_name(), fragment.name());
    glLinkProgram(gl_name());
    require_built(gl_name(), GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog, name);

    uniforms_ = list_inputs(gl_name(), GL_ACTIVE_UNIFORMS, glGetActiveUniform, glGetUniformLocation);
    attributes_ = list_inputs(gl_name(), GL_ACTIVE_ATTRIBUTES, glGetActiveAttrib, glGetAttribLocation);
}

}  // namespace quorvel
