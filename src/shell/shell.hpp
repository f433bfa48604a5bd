#pragma once

#include <string>
#include <vector>

#include "runtime/graphics/sprite.hpp"
#include "runtime/window.hpp"
#include "shell/global_state.hpp"
#include "shell/languages.hpp"
#include "shell/record_store.hpp"
#include "shell/sounds.hpp"

namespace quorvel {

/// The board and its light are laid out for a phone on every platform.
inline constexpr bool is_mobile = true;

/// The game's portrait window. Takes every "-iphone", which asks for a tall phone's shape, out of `args`.
WindowSettings game_window(Platform platform, std::vector<std::string>& args);

/// What every screen works with. A program makes one, and hands it on by reference.
class Shell {
public:
    /// Loads the record, opens the window, and loads the language, the sprites and the sounds.
    Shell(Host& machine, DataFiles data, const WindowSettings& settings);

    /// Writes the whole of `global_state`.
    void save_state();

    Host& host;
    const DataFiles files;
    Random random;  ///< For whatever need not be the same twice.

    RecordStore records;  ///< Where `global_state` is loaded from and saved.
    GlobalState global_state;
    const PackSource packs;

    Window window;
    Node& root_scene;  ///< A screen is shown by making it the only child.
    const Input& input;

    const std::string language;
    const Strings strings;
    Font font;
    const SpriteAtlas sprites;
    Sounds sounds;
};

}  // namespace quorvel
