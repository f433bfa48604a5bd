#pragma once

#include <functional>
#include <memory>
#include <string>

#include "runtime/data/data_files.hpp"
#include "runtime/host/host.hpp"

namespace quorvel {

/// The host of a web page: its canvas, its sound and the browser's storage. The page hands the program a
/// `Browser` of browser.js, which does whatever must be done in JavaScript.
std::unique_ptr<Host> make_web_host();

/// The files built into the program. An empty one stands for a file that is still on the server.
DataFiles web_data_files();

/// Calls `then` once the file can be read, which for most files is at once.
void fetch_data_file(const std::string& name, std::function<void()> then);

/// Does the work. An exception ends the program, and is shown on the page.
void reporting_failure(const std::function<void()>& work);

}  // namespace quorvel
