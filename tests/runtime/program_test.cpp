#include <cstdlib>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "support/host/stage_rig.hpp"
#include "support/medium_precision.hpp"

namespace quorvel {
namespace {

/// Every program that the game, its tools and its dormant screens build. Some are built for no more than
/// medium precision in their fragments.
const struct {
    const char* name;
    std::vector<std::string> switches;
    bool medium = false;
} programs[] = {{"picture", {}},
                {"picture", {"TEXTURED"}},
                {"picture", {"TEXTURED", "MEDIUM_PRECISION"}, true},
                {"vertex_color", {}},
                {"shadow_depth", {}},
                {"tile", {"SHADOWS", "DIFFUSE", "MIRROR"}},
                {"tile", {"SHADOWS", "DIFFUSE", "MIRROR", "SOLID"}},
                {"tile", {"SHADOWS"}},
                {"tile", {"MIRROR"}},
                {"pack_band", {}, true},
                {"level_select", {}, true},
                {"menu", {}, true}};

/// What the reference compiler of OpenGL ES makes of the two stages in a folder: its complaints, or else the
/// syntax tree of the fragment stage, which tells the precision of every step.
std::string validate(const TempFolder& folder) {
    const std::string line = fmt::format(
        "cd '{}' && glslangValidator -l stage.vert stage.frag >out 2>&1 && glslangValidator -i stage.frag "
        ">out 2>&1 || echo refused >>out",
        folder.path().string());
    if (std::system(line.c_str()) != 0) throw std::runtime_error("cannot run a shell");
    return read_required_file(folder.path() / "out");
}

// The reference compiler is stricter than most drivers, and it links the stages as OpenGL ES would.
TEST(Programs, BuildWithoutHighPrecisionInTheirFragmentsAndKeepToMediumWhereTheyAreMadeFor) {
    ASSERT_EQ(std::system("glslangValidator --version >/dev/null 2>&1"), 0)
        << "glslangValidator, of Debian's glslang-tools, is missing";
    StageRig rig;
    const DataFiles shipped = DataFiles::beside_program();
    // The driver of a phone that offers no high precision to fragments.
    const PrecisionWithout lacking("GL_FRAGMENT_PRECISION_HIGH");
    for (const auto& program : programs) {
        const std::string described = fmt::format("{} {}", program.name, fmt::join(program.switches, " "));
        for (const bool offered : {true, false}) {
            const DataFiles files = offered ? shipped : lacking.files();
            const TempFolder folder;
            write_file(folder.path() / "stage.vert",
                       stage_source(files, program.name, program.switches, GlObject::VertexShader));
            write_file(folder.path() / "stage.frag",
                       stage_source(files, program.name, program.switches, GlObject::FragmentShader));
            const std::string tree = validate(folder);
            EXPECT_THAT(tree, testing::Not(testing::HasSubstr("refused"))) << described << "\n" << tree;
            if (!offered || program.medium) {
                EXPECT_THAT(tree, testing::Not(testing::HasSubstr("highp"))) << described << "\n" << tree;
            }
        }
        EXPECT_NO_THROW(Program(lacking.files(), program.name, program.switches)) << described;
    }
}

}  // namespace
}  // namespace quorvel
