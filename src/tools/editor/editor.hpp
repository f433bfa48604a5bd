#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/editor/controls.hpp"
#include "tools/levels/draft_store.hpp"
#include "view/stage.hpp"

namespace quorvel {

/// A landscape window with room for every button and palette.
WindowSettings editor_window(Platform platform, std::vector<std::string>& args);

/// The level editor. It shows one level at a time and saves it after every edit; a failure leaves the
/// window's frame as a DataError.
class Editor {
public:
    /// Opens the level of that name, or else the one saved last, or else a new one. The editor must last as
    /// long as the window's frames.
    Editor(Stage& stage, StateStorage& storage, const std::optional<std::string>& name);
    Editor(const Editor&) = delete;
    Editor& operator=(const Editor&) = delete;

private:
    class Screen;

    void new_puzzle();
    void play();

    /// Shows the level, with the choices as they are at first.
    void continue_editing();
    void init_puzzle();

    Stage& stage_;
    const SpriteAtlas editor_sprites_;
    const Face default_face_;
    DraftStore store_;
    std::shared_ptr<Draft> draft_;  ///< Shared with its screen, which outlasts it by the rest of a frame.
    Choices choices_;
};

}  // namespace quorvel
