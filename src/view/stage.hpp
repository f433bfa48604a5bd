#pragma once

#include "shell/shell.hpp"
#include "view/shadow_map.hpp"

namespace quorvel {

struct Shaders {
    explicit Shaders(const DataFiles& files);

    Program board;      ///< Rings, lit and shadowed.
    Program bg;         ///< The backdrop, on which the shadows fall.
    Program thumb;      ///< Rings in their plain colours.
    Program pack_band;  ///< The home screen's bands.
};

/// The shell, and what it takes beyond the shell to draw boards and packs. A program makes one.
struct Stage {
    explicit Stage(Shell& program_shell);

    Shell& shell;
    const Shaders shaders;
    const TexturePtr tile_tex;
    const TexturePtr bg_pattern;
    const TexturePtr bg_noise;
    ShadowMap shadow_map;
};

}  // namespace quorvel
