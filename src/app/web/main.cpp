#include <sstream>

#include "app/app.hpp"
#include "runtime/host/web/web_host.hpp"
#include "shell/record_store.hpp"

namespace quorvel {
namespace {

/// The pages shipped with the game lie beside the game's own.
constexpr const char* own_pages = ".";

/// The language that the game is going to choose.
std::string coming_language(Host& host, const DataFiles& files) {
    std::ostringstream unheard;  // The game loads the record again, and says then what is wrong with it.
    const GlobalState record = RecordStore(host.storage(), unheard).load(files, host.wall_clock());
    return choose_language(record.language, host.system_locale());
}

// The frames come after main has returned, so the host and the game are left to go with the page.
void start_game(Host& host) {
    App& app = *new App(host, web_data_files(), {}, configured_addresses(own_pages));
    app.shell.window.run();
}

// Only the language's own table tells whether the game will draw with it, or with the English atlas.
void fetch_font_and_start() {
    Host& host = *make_web_host().release();
    const std::string language = coming_language(host, web_data_files());
    const auto fetch_image = [&host, language] {
        const std::string atlas = choose_font_atlas(web_data_files(), language);
        fetch_data_file(font_image_file(web_data_files(), atlas), [&host] { start_game(host); });
    };
    const std::string own = own_font_atlas(language);
    if (font_atlas_exists(web_data_files(), own)) fetch_data_file(font_atlas_file(own), fetch_image);
    else fetch_image();
}

}  // namespace
}  // namespace quorvel

int main() { quorvel::reporting_failure(quorvel::fetch_font_and_start); }
