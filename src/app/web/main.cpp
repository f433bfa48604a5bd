#include <sstream>

#include "app/app.hpp"
#include "runtime/host/web/web_host.hpp"
#include "shell/record_store.hpp"

namespace quorvel {
namespace {

/// The pages shipped with the game lie beside the game's own.
constexpr const char* own_pages = ".";

/// The atlas that the game is going to ask for.
std::string needed_font_atlas(Host& host, const DataFiles& files) {
    std::ostringstream unheard;  // The game loads the record again, and says then what is wrong with it.
    const GlobalState record = load_state(host.storage(), files, host.wall_clock(), unheard);
    return choose_font_atlas(files, choose_language(record.language, host.system_locale()));
}

// The frames come after main has returned, so the host and the game are left to go with the page.
void start_game(Host& host) {
    App& app = *new App(host, web_data_files(), {}, configured_addresses(own_pages));
    app.shell.window.run();
}

void fetch_font_and_start() {
    Host& host = *make_web_host().release();
    const std::string atlas = needed_font_atlas(host, web_data_files());
    fetch_data_file(font_atlas_file(atlas), [&host, atlas] {
        fetch_data_file(font_image_file(web_data_files(), atlas), [&host] { start_game(host); });
    });
}

}  // namespace
}  // namespace quorvel

int main() { quorvel::reporting_failure(quorvel::fetch_font_and_start); }
