// The game's own program, on a display of its own. All that can be seen of it is its record and what it
// prints.

#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <sched.h>
#include <sys/inotify.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include "board/moves.hpp"
#include "program/desktop.hpp"
#include "runtime/data/files.hpp"
#include "shell/record_store.hpp"
#include "support/setting.hpp"
#include "view/board_layout.hpp"

namespace quorvel {
namespace {

namespace fs = std::filesystem;
using testing::AnyOf;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::IsEmpty;

/// How far a player has come who plays by the stored solutions.
struct Place {
    int solved = 0;
    int moves = 0;

    bool operator==(const Place&) const = default;
};

void PrintTo(const Place& place, std::ostream* out) {
    *out << place.solved << " solved and " << place.moves << " moves made";
}

/// Tells of what happens to the files of a folder from now on.
class FolderWatch {
public:
    FolderWatch(const fs::path& folder, std::uint32_t events) : watch_{inotify_init1(IN_CLOEXEC), POLLIN} {
        if (inotify_add_watch(watch_.fd, folder.c_str(), events) < 0)
            throw std::runtime_error("cannot watch " + folder.string());
    }
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;
    ~FolderWatch() { close(watch_.fd); }

    /// Returns the moment something has.
    bool happened() { return poll(&watch_, 1, 100) > 0; }

private:
    pollfd watch_;
};

/// A folder on a disk that can be filled or made read-only: a tiny one of its own where mounting is allowed.
/// Elsewhere a limit on the size of one program's files stands in for a full disk, and the folder's
/// permissions for a read-only one.
class SmallDisk {
public:
    explicit SmallDisk(fs::path folder)
        : folder_(std::move(folder)),
          mounted_(unshare(CLONE_NEWNS) == 0 &&
                   mount("none", "/", "none", MS_REC | MS_PRIVATE, nullptr) == 0 &&
                   mount("tmpfs", folder_.c_str(), "tmpfs", 0, "size=256k") == 0) {}
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    ~SmallDisk() {
        if (mounted_) umount2(folder_.c_str(), MNT_DETACH);
    }

    /// Leaves room for the beginning of a record.
    void fill(const Process& writer) const {
        constexpr std::size_t room = 4096;
        if (!mounted_) return limit_files(writer, room);
        std::ofstream(folder_ / "ballast") << std::string(fs::space(folder_).available - room, 'x');
    }

    void make_room(const Process& writer) const {
        if (mounted_) fs::remove(folder_ / "ballast");
        else limit_files(writer, RLIM_INFINITY);
    }

    void make_read_only(bool read_only) const {
        if (mounted_) {
            const unsigned long flags = MS_REMOUNT | (read_only ? MS_RDONLY : 0);
            ASSERT_EQ(mount("tmpfs", folder_.c_str(), "tmpfs", flags, "size=256k"), 0);
        } else {
            using fs::perms;
            fs::permissions(folder_, read_only ? perms::owner_read | perms::owner_exec : perms::owner_all);
        }
    }

    /// Permissions do not keep root from writing.
    bool can_write() const {
        const fs::path trial = folder_ / "trial";
        const bool written = !(std::ofstream(trial) << 'x').fail();
        std::error_code ignored;
        fs::remove(trial, ignored);
        return written;
    }

private:
    static void limit_files(const Process& writer, rlim_t size) {
        const rlimit limit{size, RLIM_INFINITY};
        ASSERT_EQ(prlimit(writer.id(), RLIMIT_FSIZE, &limit, nullptr), 0);
    }

    fs::path folder_;
    bool mounted_;
};

struct RealProgram : testing::Test {
    RealProgram() { fs::create_directory(folder); }

    /// `changes` are to its environment.
    void launch(const std::vector<std::string>& changes = {}) {
        // SDL unloads libraries on its way out, which makes their caches look like leaks.
        std::vector<std::string> command{"env",
                                         "--unset=SDL_VIDEODRIVER",
                                         "--unset=WAYLAND_DISPLAY",
                                         desktop.variable(),
                                         "XDG_DATA_HOME=" + home.path().string(),
                                         "ALSOFT_DRIVERS=null",
                                         "LSAN_OPTIONS=detect_leaks=0"};
        command.insert(command.end(), changes.begin(), changes.end());
        command.push_back(program);
        game.emplace(command, home.path() / "log");
    }

    void wait_while_running(const std::string& what, const std::function<bool()>& condition) {
        wait_for(what, [&] {
            if (game->has_ended())
                throw std::runtime_error("the game has ended: " + testing::PrintToString(game->lines()));
            return condition();
        });
    }

    /// The game saves as it opens a puzzle, and from then on takes input.
    void start(const std::vector<std::string>& changes = {}) {
        FolderWatch save(folder, IN_MOVED_TO);
        launch(changes);
        wait_while_running("the first save", [&] { return save.happened(); });
    }

    void kill() { EXPECT_EQ(game->stop(SIGKILL), -SIGKILL) << testing::PrintToString(game->lines()); }

    /// Stores a record with the first puzzle of a pack in progress.
    void begin_pack(int pack_num) {
        GlobalState state{.current_pack = {.pack_num = pack_num}, .latest_pack = pack_num};
        PackSource(files, state.unique_seed).add_missing_puzzles(state.current_pack);
        state.in_progress_game = std::make_shared<PuzzleState>(state.current_pack.puzzles.front());
        RecordStore(storage, std::cerr).save(state);
    }

    std::string record_text() { return storage.load("quorvel").value(); }

    /// Throws unless the record is sound.
    GlobalState record() {
        std::ostringstream complaints;
        GlobalState state = RecordStore(storage, complaints).load(files, 0);
        if (!complaints.str().empty()) throw std::runtime_error(complaints.str());
        return state;
    }

    PuzzleState puzzle() { return *record().in_progress_game; }

    Place place() {
        const GlobalState state = record();
        return {static_cast<int>(state.completed.size()),
                static_cast<int>(state.in_progress_game->undo_stack.size())};
    }

    void drag(const Move& move) { drag_on(puzzle(), move); }
    void drag_on(const PuzzleState& on, const Move& move) {
        const BoardLayout layout(on);
        const vec2 from = layout.get_board_center(move.from());
        desktop.drag(from, from + glm::normalize(layout.get_board_center(move.to()) - from) * 70.0F);
    }

    /// These give the place that they will lead to, without waiting for it.
    Place make_next_move() {
        const auto [solved, moves] = place();
        const std::vector<SolutionStep> solution = puzzle().solution.value();
        drag(solution.at(moves));
        return moves + 1 < std::ssize(solution) ? Place{solved, moves + 1} : Place{solved + 1, 0};
    }
    Place press_undo() {
        const auto [solved, moves] = place();
        desktop.click({0, 50 - desktop.logical_size().y / 2});
        return {solved, moves - 1};
    }

    void wait_for_place(Place wanted) {
        wait_while_running(testing::PrintToString(wanted), [&] { return place() == wanted; });
    }

    /// What the game has printed. The libraries that find no device or driver put their names before their
    /// lines.
    std::vector<std::string> own_lines() const {
        std::vector<std::string> lines = game->lines();
        std::erase_if(lines, [](const std::string& line) {
            return line.empty() || testing::Value(line, ContainsRegex("^(ALSA|AL lib|.ALSOFT|libE?GL|MESA)"));
        });
        return lines;
    }

    int files_in_folder() const {
        return static_cast<int>(std::distance(fs::directory_iterator(folder), {}));
    }

    const DataFiles files = DataFiles::beside_program();
    fs::path program = fs::read_symlink("/proc/self/exe").replace_filename("quorvel");
    const TempFolder home;
    const fs::path folder = home.path() / "quorvel";
    FileStorage storage{folder, ".json"};
    Desktop desktop;
    std::optional<Process> game;
};

TEST_F(RealProgram, ResumesWhereItWasKilled) {
    begin_pack(5);
    start();
    while (place().solved == 0) wait_for_place(make_next_move());

    // Nothing tells when the next board has slid in, so its first move is tried until it is taken.
    PuzzleState trial = puzzle();
    const Move first = trial.solution->front();
    play_move(trial, first);
    ASSERT_THAT(play_move(trial, first), IsEmpty()) << "one try too many must do no harm";
    wait_while_running("the first move", [&] {
        drag(first);
        return holds_within(Seconds(1), [&] { return place().moves == 1; });
    });
    kill();
    const std::string left = record_text();

    start();
    EXPECT_EQ(record_text(), left);
    wait_for_place(press_undo());
    EXPECT_EQ(puzzle(), record().current_pack.puzzles[1]);
    EXPECT_EQ(game->stop(SIGTERM), 0);
    EXPECT_THAT(own_lines(), IsEmpty());
}

// QUORVEL_KILLS sets the length, and QUORVEL_PLAY_SEED picks other moments.
TEST_F(RealProgram, KilledAtAnyMomentComesBackWithTheLastSaveOrTheOneBefore) {
    const int kills = setting("QUORVEL_KILLS", 6);
    Random random(setting("QUORVEL_PLAY_SEED", 1));
    int lost_deeds = 0;
    int drafts = 0;
    for (int round = 0; round < kills; ++round) {
        SCOPED_TRACE(round);
        if (round == 0 || place().solved == puzzles_per_pack - 1) begin_pack(random.integer(60));
        const std::string left = record_text();
        const auto launched = std::chrono::steady_clock::now();
        start();
        ASSERT_EQ(record_text(), left);
        ASSERT_EQ(files_in_folder(), 1);
        if (place().moves + 1 < std::ssize(*puzzle().solution)) wait_for_place(make_next_move());
        const Seconds pace = std::chrono::steady_clock::now() - launched;

        // A save is over so soon that chance alone would hardly ever hit one, so every other kill is aimed.
        const bool aimed = round % 2 == 0;
        const Place before = place();
        FolderWatch writing(folder, IN_CREATE | IN_MODIFY);
        const Place after = before.moves > 0 && random.integer(4) == 1 ? press_undo() : make_next_move();
        if (aimed) wait_while_running("a save to begin", [&] { return writing.happened(); });
        std::this_thread::sleep_for(random.real() * (aimed ? Seconds(0.001) : pace));
        kill();

        EXPECT_THAT(place(), AnyOf(before, after));
        EXPECT_THAT(own_lines(), IsEmpty());
        lost_deeds += place() == before;
        drafts += files_in_folder() - 1;
    }
    fmt::print("{} kills: {} before the save was complete, {} of them in the middle of it\n", kills,
               lost_deeds, drafts);
}

TEST_F(RealProgram, OnAFullDiskKeepsTheOldRecordSaysSoAndPlaysOn) {
    const SmallDisk disk(folder);
    begin_pack(21);
    start();
    ASSERT_GE(puzzle().solution->size(), 3U) << "two moves must leave the board unsolved";
    const std::string old_record = record_text();

    disk.fill(*game);
    make_next_move();
    wait_while_running("a complaint", [&] { return !own_lines().empty(); });
    EXPECT_EQ(record_text(), old_record);

    disk.make_room(*game);
    EXPECT_EQ(files_in_folder(), 1);
    drag(puzzle().solution->at(1));
    wait_for_place({0, 2});
    EXPECT_THAT(own_lines(), ElementsAre(ContainsRegex("^The game was not saved: .*quorvel.json: ")));
}

TEST_F(RealProgram, PlaysOnADamagedRecordThatCannotBeKeptAsideAndKeepsItAsideBeforeItsNextSave) {
    const SmallDisk disk(folder);
    begin_pack(12);
    const PuzzleState start = puzzle();
    std::string damaged = record_text();
    damaged.replace(damaged.find("\"ticked\":[]"), 11, "\"ticked\":3");
    storage.save("quorvel", damaged);
    disk.make_read_only(true);
    if (disk.can_write()) GTEST_SKIP() << "nothing here keeps the folder from being written";

    // The record is looked at only in its folder, since loading it would keep it aside.
    launch();
    wait_while_running("the first save", [&] { return own_lines().size() == 2; });
    EXPECT_THAT(own_lines(),
                ElementsAre(ContainsRegex("^The saved game is damaged \\(ticked: not a list\\); it "
                                          "could not be kept aside.*quorvel.damaged-1.json"),
                            ContainsRegex("^The game was not saved: .*quorvel.damaged-1.json")));
    EXPECT_EQ(record_text(), damaged);

    disk.make_read_only(false);
    ASSERT_TRUE(disk.can_write());
    drag_on(start, start.solution->front());
    wait_while_running("the move's save", [&] { return record_text() != damaged; });
    EXPECT_EQ(storage.load("quorvel.damaged-1"), damaged);
    EXPECT_EQ(place(), (Place{0, 1}));
    EXPECT_EQ(files_in_folder(), 2);
    EXPECT_EQ(game->stop(SIGTERM), 0);
    EXPECT_THAT(own_lines(), testing::Contains(ContainsRegex("^The damaged saved game is now kept as ")));
    EXPECT_EQ(own_lines().size(), 3U);
}

TEST_F(RealProgram, TheBoardAndTheWindowsEdgesAreWhereTheyAreDrawnInAWindowOfAnyShape) {
    begin_pack(4);
    start();
    ASSERT_GE(puzzle().solution->size(), 2U) << "the move must leave the board unsolved";
    const Move move = puzzle().solution->front();
    PuzzleState moved = puzzle();
    play_move(moved, move);

    const struct {
        ivec2 pixels;
        vec2 logical;
    } shapes[]{{{300, 700}, {400, 933.33F}}, {{400, 500}, {568.89F, 711.11F}}};
    for (const auto& shape : shapes) {
        SCOPED_TRACE(shape.pixels.x);
        // Whenever the game lays the board out afresh, a drag that comes meanwhile is not lost.
        desktop.resize_window(shape.pixels, shape.logical);
        drag(move);
        wait_while_running("the move", [&] { return puzzle().cells == moved.cells; });
        wait_for_place(press_undo());
    }
    EXPECT_EQ(game->stop(SIGTERM), 0);
    EXPECT_THAT(own_lines(), IsEmpty());
}

TEST_F(RealProgram, PlaysFromAnEmptyFolderWithoutASoundDevice) {
    start({"ALSOFT_DRIVERS=alsa", "ALSA_CONFIG_PATH=/dev/null"});
    wait_for_place(make_next_move());
    EXPECT_EQ(game->stop(SIGTERM), 0);
    EXPECT_THAT(own_lines(), IsEmpty());
}

TEST_F(RealProgram, PlaysWhenTheRecordNamesALanguageWithoutAnAtlasOfTheGame) {
    begin_pack(2);
    GlobalState state = record();
    state.language = "default";
    RecordStore(storage, std::cerr).save(state);
    start();
    wait_for_place(make_next_move());
    EXPECT_EQ(game->stop(SIGTERM), 0);
    EXPECT_THAT(own_lines(), IsEmpty());
}

/// Reads the width and height from a PNG file's header.
ivec2 png_size(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    unsigned char header[24] = {};
    file.read(reinterpret_cast<char*>(header), sizeof header);
    const auto big_endian = [&](int at) {
        return header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3];
    };
    return file && std::string_view(reinterpret_cast<char*>(header + 12), 4) == "IHDR"
               ? ivec2(big_endian(16), big_endian(20))
               : ivec2(0);
}

TEST_F(RealProgram, RunsFromWhereItIsInstalledWithADesktopEntryAndAnIcon) {
    // A space in the prefix is what the entry's quotes are for.
    const fs::path prefix = home.path() / "my games";
    Process install({QUORVEL_CMAKE, "--install", QUORVEL_BUILD_DIR, "--prefix", prefix},
                    home.path() / "install");
    ASSERT_EQ(install.wait(), 0) << testing::PrintToString(install.lines());

    std::vector<std::string> programs;
    for (const auto& entry : fs::directory_iterator(prefix / "bin"))
        programs.push_back(entry.path().filename());
    EXPECT_THAT(programs, ElementsAre("quorvel")) << "the developer tools stay in the build";

    std::ifstream desktop_file(prefix / "share/applications/quorvel.desktop");
    std::vector<std::string> lines;
    for (std::string line; std::getline(desktop_file, line);) lines.push_back(line);
    ASSERT_THAT(lines, testing::Not(IsEmpty()));
    EXPECT_THAT(lines, testing::IsSupersetOf<std::vector<std::string>>(
                           {"[Desktop Entry]", "Type=Application", "Name=Quorvel",
                            "Exec=\"" + (prefix / "bin/quorvel").string() + "\"", "Icon=quorvel"}));
    EXPECT_EQ(lines.front(), "[Desktop Entry]");
    const fs::path icons = prefix / "share/icons/hicolor";
    EXPECT_EQ(png_size(icons / "256x256/apps/quorvel.png"), ivec2(256));
    EXPECT_TRUE(fs::is_regular_file(icons / "scalable/apps/quorvel.svg"));

    // It takes its data from beside itself, and names any file that it lacks.
    program = prefix / "bin/quorvel";
    start();
    wait_for_place(make_next_move());
    EXPECT_EQ(game->stop(SIGTERM), 0);
    EXPECT_THAT(own_lines(), IsEmpty());
}

struct RealProgramThatCannotRun : RealProgram {
    /// The record is spaced as the game never would, so that even a faithful save shows.
    RealProgramThatCannotRun() {
        begin_pack(2);
        storage.save("quorvel", " " + record_text());
    }

    void expect_one_line(const std::string& cause, const std::vector<std::string>& changes = {}) {
        SCOPED_TRACE(cause);
        const std::string before = record_text();
        launch(changes);
        EXPECT_EQ(game->wait(), 1);
        EXPECT_THAT(own_lines(), ElementsAre(ContainsRegex("^quorvel: .*" + cause)));
        EXPECT_TRUE(record_text() == before);
        EXPECT_EQ(files_in_folder(), 1);
    }
};

TEST_F(RealProgramThatCannotRun, SaysThatTheDisplayOrOpenGlIsMissing) {
    expect_one_line("display", {"DISPLAY=", "XDG_RUNTIME_DIR=" + home.path().string()});
    expect_one_line("OpenGL ES 2", {"MESA_GLES_VERSION_OVERRIDE=1.1"});
    expect_one_line("OpenGL ES 2", {"LIBGL_DRIVERS_PATH=/absent"});
}

TEST_F(RealProgramThatCannotRun, NamesTheMissingDataFile) {
    const fs::path data = home.path() / "share/quorvel";
    fs::create_directories(data);
    for (const char* name : {"assets", "premade_levels"})
        fs::copy(files.path(name), data / name, fs::copy_options::recursive);
    fs::create_directory(home.path() / "bin");
    fs::copy_file(program, home.path() / "bin/quorvel");
    program = home.path() / "bin/quorvel";

    for (const std::string name :
         {"premade_packs.json", "shaders/picture.glsl", "strings/strings_en.json", "fonts/fonts_en.png",
          "sprites/sprites.png", "sounds/whoosh4.ogg", "textures/bg_noise.png", "tutorial.json"}) {
        fs::rename(data / "assets" / name, data / "hidden");
        expect_one_line(name, {"LC_ALL=C"});
        fs::rename(data / "hidden", data / "assets" / name);
    }
}

}  // namespace
}  // namespace quorvel
