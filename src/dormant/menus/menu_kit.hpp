#pragma once

#include "shell/shell.hpp"

namespace quorvel {

/// The shell, and what it takes beyond the shell to draw the dormant menus. It must outlive them.
struct MenuKit {
    explicit MenuKit(Shell& program_shell);

    Shell& shell;
    const Program level_select;  ///< The pictures of a level grid.
    const Program menu;          ///< An accordion's faces.
    const Program menu_shadow;   ///< An accordion's drop shadow.
    const TexturePtr bg_tex;     ///< Paper grain.
    const Face default_face;
};

}  // namespace quorvel
