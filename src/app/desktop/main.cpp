/*
 * Starts the game on a desktop host with storage in the user's data folder and runs its window; an
 * exception from setup or play goes to stderr and gives exit code 1.
 */
#include <exception>
#include <iostream>

#include "app/app.hpp"
#include "runtime/host/desktop/desktop_host.hpp"

int main(int argc, char** argv) {
    using namespace quorvel;
    try {
        const auto host =
            make_desktop_host(std::make_unique<FileStorage>(user_data_folder() / "quorvel", ".json"));
        const DataFiles files = DataFiles::beside_program();
        App app(*host, files, {argv + 1, argv + argc}, configured_addresses(local_pages(files)));
        app.shell.window.run();
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "quorvel: " << error.what() << '\n';
        return 1;
    }
}
