/*
 * Works out the window's shape and brings up what the screens share. The record is loaded early,
 * because the seed, the window mode, the language and the muting all come from it.
 */
#include "shell/shell.hpp"

namespace quorvel {
namespace {

constexpr float logical_width = 400;

WindowSettings with_mode(WindowSettings settings, const GlobalState& global_state) {
    settings.fullscreen = global_state.fullscreen;
    return settings;
}

}  // namespace

WindowSettings game_window(Platform platform, std::vector<std::string>& args) {
    const bool tall_phone = std::erase(args, "-iphone") > 0;
    // The width stays 400: at 16:9 the height is about 711, and at 19.5:9 about 867.
    const vec2 logical_size{logical_width, logical_width * (tall_phone ? 19.5F : 16) / 9};
    return {.title = "Quorvel",
            .logical_size = logical_size,
            .physical_size = logical_size * (tall_phone ? 0.95F : 1),
            .samples = platform == Platform::Web ? 0 : 4};
}

// Members are initialised in the order the class declares them, so moving a declaration can make
// one read another that is not yet built.
Shell::Shell(Host& machine, DataFiles data, const WindowSettings& settings)
    : host(machine),
      files(std::move(data)),
      random(static_cast<std::uint64_t>(host.wall_clock())),
      records(host.storage(), host.console()),
      global_state(records.load(files, host.wall_clock())),
      packs(files, global_state.unique_seed),
      window(host, files, with_mode(settings, global_state)),
      root_scene(window.scene()),
      input(window.input()),
      language(choose_language(global_state.language, host.system_locale())),
      strings(files, language),
      font(load_font(files, language)),
      sprites(files, "sprites"),
      sounds(files, host.audio(), window, global_state.sfx_muted, random) {}

void Shell::save_state() { records.save(global_state); }

}  // namespace quorvel
