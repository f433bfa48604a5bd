#pragma once

#include <string>
#include <vector>

#include "runtime/data/data_files.hpp"
#include "runtime/graphics/gl_object.hpp"

namespace quorvel {

/// The text of one stage of assets/shaders/<name>.glsl, as a Program compiles it.
std::string stage_source(const DataFiles& files, const std::string& name,
                         const std::vector<std::string>& switches, GlObject::Kind stage);

/// A linked shader program.
class Program {
public:
    struct Input {
        std::string name;
        int location;
    };

    /// Builds assets/shaders/<name>.glsl, which holds both stages: it is compiled once with VERTEX defined
    /// and once with FRAGMENT, and each time with `switches`. It may #include its neighbours.
    Program(const DataFiles& files, const std::string& name, const std::vector<std::string>& switches = {});

    unsigned gl_name() const { return object_.name(); }
    const std::vector<Input>& uniforms() const { return uniforms_; }
    const std::vector<Input>& attributes() const { return attributes_; }

private:
    GlObject object_{GlObject::Program};
    std::vector<Input> uniforms_;
    std::vector<Input> attributes_;
};

/// The programs that pictures are drawn with.
struct BuiltinPrograms {
    explicit BuiltinPrograms(const DataFiles& files)
        : flat(files, "picture"), textured(files, "picture", {"TEXTURED"}) {}

    Program flat;
    Program textured;
};

}  // namespace quorvel
