/*
 * Exercises the file functions and the two classes built on them, each test in a temporary folder
 * of its own. Failing and killed writes are provoked with a limit on file size, and the folder is
 * then listed to see that only the finished file is left. Errors are checked by their text, which
 * must name the file.
 */
#include "runtime/data/files.hpp"

#include <csignal>
#include <future>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/resource.h>

#include "runtime/data/data_files.hpp"
#include "runtime/data/storage.hpp"
#include "support/data_error.hpp"
#include "support/temp_folder.hpp"

namespace quorvel {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// While it lives, writes fail as on a disk that fills up after a few bytes.
class FullDisk {
public:
    // Crossing the limit raises SIGXFSZ, which by default kills the process; ignored, it lets the
    // write fail with an error instead.
    FullDisk() : old_handler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &old_limit_);
        // Only the soft limit drops. A lowered hard limit could not be raised again without
        // privileges. The limit holds for the whole process, so this object should live briefly.
        const rlimit limit{10, old_limit_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &old_limit_);
        std::signal(SIGXFSZ, old_handler_);
    }

private:
    void (*old_handler_)(int);
    rlimit old_limit_{};
};

TEST(FileStorage, MakesItsFolderAndKeepsEveryByte) {
    const TempFolder temp;
    FileStorage storage(temp.path() / "a" / "b", ".json");
    EXPECT_EQ(storage.load("game"), std::nullopt);

    // The zero bytes would be lost if the text were handled as a C string.
    const std::string large = std::string(100'000, '\0') + "end";
    storage.save("game", large);
    EXPECT_EQ(read_file(temp.path() / "a/b/game.json"), large);
    // A shorter text after a longer one shows that no old bytes remain behind it.
    storage.save("game", "short");
    EXPECT_EQ(storage.load("game"), "short");
}

TEST(Files, AFullDiskLeavesTheOldBytesAndNoLitter) {
    const TempFolder temp;
    const fs::path path = temp.path() / "record";
    write_file(path, "old");
    const std::string error = data_error_of([&] {
        // Ends with the lambda, so the limit is lifted before the checks below.
        const FullDisk full;
        write_file(path, std::string(1000, 'n'));
    });
    EXPECT_THAT(error, HasSubstr("cannot write " + path.string()));
    EXPECT_EQ(read_file(path), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(temp.path()), {}), 1);
}

TEST(FilesDeathTest, TheDraftsOfKilledWritersDoNotPileUp) {
    const TempFolder temp;
    const fs::path path = temp.path() / "record";
    const auto die_writing = [&] {
        const FullDisk full;
        // Must come after FullDisk, which sets the signal to be ignored. The process now dies in
        // the middle of the write, with no chance to clean up.
        std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
        write_file(path, std::string(1000, 'n'));
    };
    // Each death happens in a child process, so neither the limit nor the handler reaches this
    // one.
    for (int n = 0; n < 2; ++n) EXPECT_EXIT(die_writing(), testing::KilledBySignal(SIGKILL), "");
    write_file(path, "new");
    EXPECT_EQ(read_file(path), "new");
    EXPECT_EQ(std::distance(fs::directory_iterator(temp.path()), {}), 1);
}

TEST(Files, TwoWritersNeverMixTheirBytes) {
    const TempFolder temp;
    const fs::path path = temp.path() / "record";
    const std::string texts[] = {std::string(200'000, 'a'), std::string(100'000, 'b')};
    const auto keep_writing = [&](const std::string& text) {
        for (int n = 0; n < 50; ++n) {
            write_file(path, text);
            const std::string found = read_required_file(path);
            // Compared as a plain bool, so that a failure does not print hundreds of thousands of
            // letters.
            ASSERT_TRUE(found == texts[0] || found == texts[1]);
        }
    };
    std::future<void> other = std::async(std::launch::async, keep_writing, texts[0]);
    keep_writing(texts[1]);
    // Waits for the other writer and passes on any exception it threw.
    other.get();
}

TEST(Files, AnUnreadableFileIsNotTakenForAMissingOne) {
    const TempFolder temp;
    // The link points to itself, so opening it fails although the name exists.
    fs::create_symlink("loop", temp.path() / "loop");
    EXPECT_THROW(read_file(temp.path() / "loop"), DataError);
    EXPECT_THROW(read_file(temp.path()), DataError);
}

TEST(DataFiles, ErrorsNameTheFile) {
    const TempFolder temp;
    write_file(temp.path() / "bad.json", "{\"a\": ");
    const DataFiles files(temp.path());
    EXPECT_THAT(data_error_of([&] { files.read("absent.png"); }), HasSubstr("absent.png"));
    EXPECT_THAT(data_error_of([&] { files.read_json("bad.json"); }), HasSubstr("bad.json: malformed JSON"));
}

}  // namespace
}  // namespace quorvel
