/*
 * Runs the level editor in a window over the stored drafts, giving it the first argument left
 * after the window is set up, if any.
 */
#include "tools/editor/editor.hpp"

#include "tools/run_windowed.hpp"

int main(int argc, char** argv) {
    using namespace quorvel;
    const auto edit = [](Stage& stage, const Args& args) {
        FileStorage storage = draft_storage();
        Editor editor(stage, storage, args.empty() ? std::nullopt : std::optional(args.front()));
        stage.shell.window.run();
    };
    return run_windowed("editor", argc, argv, edit, editor_window);
}
