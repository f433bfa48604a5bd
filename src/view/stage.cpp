/*
 * Loads the shaders and textures that drawing boards and packs needs, once, when the stage is
 * made.
 */
#include "view/stage.hpp"

namespace quorvel {
namespace {

TexturePtr load_pattern(const DataFiles& files, const std::string& name, Wrap wrap) {
    return load_texture(files, "assets/textures/" + name + ".png", Image::Grey, {wrap});
}

}  // namespace

Shaders::Shaders(const DataFiles& files)
    : board(files, "tile", {"SHADOWS", "DIFFUSE", "MIRROR"}),
      bg(files, "tile", {"SHADOWS"}),
      thumb(files, "tile", {"MIRROR"}),
      pack_band(files, "pack_band") {}

// The members after `shell` are initialised through it, so it must stay declared first in the
// class; declaration order decides, not this list.
Stage::Stage(Shell& program_shell)
    : shell(program_shell),
      shaders(shell.files),
      tile_tex(load_pattern(shell.files, "tiles", Wrap::Mirror)),
      bg_pattern(load_pattern(shell.files, "bg_pattern", Wrap::Mirror)),
      bg_noise(load_pattern(shell.files, "bg_noise", Wrap::Repeat)),
      shadow_map(shell.window, shell.files) {}

}  // namespace quorvel
