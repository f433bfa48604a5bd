/*
 * Loads the menus' drawing resources while the kit is built; `shell` must stay declared first,
 * since the other members are initialised through it.
 */
#include "dormant/menus/menu_kit.hpp"

namespace quorvel {

MenuKit::MenuKit(Shell& program_shell)
    : shell(program_shell),
      level_select(shell.files, "level_select"),
      menu(shell.files, "menu"),
      menu_shadow(shell.files, "picture", {"TEXTURED", "MEDIUM_PRECISION"}),
      bg_tex(load_texture(shell.files, "assets/textures/bg_tex.png", Image::Grey, {Wrap::Repeat})),
      default_face(load_default_face(shell.files)) {}

}  // namespace quorvel
