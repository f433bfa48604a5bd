#include "shell/record_text.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "board/puzzle_json.hpp"
#include "runtime/data/fields.hpp"
#include "shell/record_checks.hpp"

namespace quorvel {
namespace {

/// Absent means false, and false is written as absent.
constexpr NamedField<GlobalState, bool> flag_fields[]{
    {"has_shown_hint_tutorial", &GlobalState::has_shown_hint_tutorial},
    {"has_shown_undo_tutorial", &GlobalState::has_shown_undo_tutorial},
    {"asked_for_review", &GlobalState::asked_for_review},
    {"sfx_muted", &GlobalState::sfx_muted},
    {"fullscreen", &GlobalState::fullscreen},
    {"show_debug_names", &GlobalState::show_debug_names},
};

constexpr NamedField<AtlasSprite, double> sprite_fields[]{
    {"s1", &AtlasSprite::s1},        {"t1", &AtlasSprite::t1}, {"s2", &AtlasSprite::s2},
    {"t2", &AtlasSprite::t2},        {"x1", &AtlasSprite::x1}, {"y1", &AtlasSprite::y1},
    {"x2", &AtlasSprite::x2},        {"y2", &AtlasSprite::y2}, {"width", &AtlasSprite::width},
    {"height", &AtlasSprite::height}};

constexpr IntBetween read_pack_num{1, max_pack_num};
constexpr IntBetween read_puzzle_num{1, puzzles_per_pack};

/// All but the atlas's text.
Json pack_to_json(const PackRecord& pack) {
    Json record = pack.extra.json();
    record["pack_num"] = pack.pack_num;
    record["num_puzzles"] = pack.num_puzzles;
    record["puzzles"] = list_to_json(pack.puzzles, puzzle_to_json);
    if (pack.atlas) {
        record["sprites"] = list_to_json(pack.atlas->sprites, [](const AtlasSprite& sprite) {
            return record_to_json(sprite, sprite_fields);
        });
    }
    return record;
}

std::string json_text(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

/// Whether the text can stand between quotes in JSON as it is.
bool is_plain_json_string(std::string_view text) {
    bool plain = true;
    for (const char c : text) plain &= c >= ' ' && c <= '~' && c != '"' && c != '\\';
    return plain;
}

/// The atlas's text is written last, so a record that is cut short or garbled in it is whole without it.
std::optional<Json> without_atlas_text(std::string_view text) {
    const std::size_t atlas = text.rfind(",\"atlas_base64\":");
    if (atlas == std::string_view::npos) return std::nullopt;
    try {
        return parse_json(std::string(text.substr(0, atlas)).append("}}"));
    } catch (const DataError&) {
        return std::nullopt;
    }
}

/// In the older layout the current pack was always the newest, and held the progress itself.
void migrate_older_layout(Json& record) {
    const auto pack = record.find("current_pack");
    if (pack == record.end() || !pack->contains("completed") || !pack->at("completed").is_structured())
        return;
    record["latest_pack"] = pack->value("pack_num", Json());
    record["ticked"] = Json::array();
    for (const char* list : {"completed", "ticked", "hint_levels"}) {
        if (!pack->contains(list)) continue;
        record[list] = pack->at(list);
        pack->erase(list);
    }
}

/// Reads a record piece by piece, so that a damaged piece costs nothing but itself.
class Salvager {
public:
    Salvager(const Json& record, std::optional<std::string> damage)
        : fields_(record), damage_(std::move(damage)) {}

    DecodedRecord read(const DataFiles& files, std::int64_t now) && {
        state_.unique_seed = required("unique_seed", read_int64).value_or(now);
        const PackSource source(files, state_.unique_seed);
        read_settings();
        read_progress();
        read_current_pack(source);
        read_puzzle_in_progress(source);
        state_.extra = fields_.rest();
        return {std::move(state_), std::move(damage_)};
    }

private:
    /// Runs `work`, and takes a DataError for damage.
    template <class Work>
    bool attempt(std::string_view where, Work work) {
        try {
            work();
            return true;
        } catch (const DataError& error) {
            note_damage(std::string(where) + error.what());
            return false;
        }
    }

    void note_damage(const std::string& cause) {
        if (!damage_) damage_ = cause;
    }

    template <class Read>
    auto optional(const std::string& name, Read read_value) -> std::optional<decltype(read_value(Json()))> {
        std::optional<decltype(read_value(Json()))> value;
        attempt("", [&] { value = fields_.optional(name, read_value); });
        return value;
    }

    template <class Read>
    auto required(const std::string& name, Read read_value) -> std::optional<decltype(read_value(Json()))> {
        if (!fields_.find(name)) note_damage(name + " is missing");
        return optional(name, read_value);
    }

    void read_settings() {
        for (const auto& flag : flag_fields)
            state_.*flag.member = optional(flag.name, read_bool).value_or(false);
        state_.language = optional("language", read_string);
    }

    /// The sound entries of a list, each once.
    std::vector<int> read_puzzle_numbers(const std::string& name) {
        std::vector<int> numbers;
        optional(name, list_of([&](const Json& entry) {
                     return attempt(name + ": ", [&] {
                         const int number = read_puzzle_num(entry);
                         if (contains(numbers, number)) throw DataError("a puzzle stands twice");
                         numbers.push_back(number);
                     });
                 }));
        return numbers;
    }

    /// The pack number in one of the record's records, however damaged the rest of that is.
    std::optional<int> pack_num_in(const std::string& name) {
        return optional(
            name, [](const Json& record) { return Fields(record).required("pack_num", read_pack_num); });
    }

    void read_progress() {
        // Only an open pack can have been chosen or played. Whichever number is damaged, the lists below are
        // those of the newest pack, and so they stay with the highest.
        const int highest_seen =
            std::max(pack_num_in("current_pack").value_or(1), pack_num_in("in_progress_game").value_or(1));
        const std::optional<int> latest_pack = required("latest_pack", read_pack_num);
        if (latest_pack && *latest_pack < highest_seen)
            note_damage(fmt::format("latest_pack: {} is below pack {}, which was opened", *latest_pack,
                                    highest_seen));
        state_.latest_pack = std::max(latest_pack.value_or(highest_seen), highest_seen);

        for (const std::string name : {"completed", "ticked"}) {
            if (!fields_.find(name)) note_damage(name + " is missing");
        }
        state_.completed = read_puzzle_numbers("completed");
        state_.ticked = read_puzzle_numbers("ticked");
        state_.hint_levels = read_puzzle_numbers("hint_levels");
        for (const int puzzle_num : state_.ticked) {
            // Only a solved puzzle is ever ticked.
            if (contains(state_.completed, puzzle_num)) continue;
            note_damage("a ticked puzzle is not in completed");
            state_.completed.push_back(puzzle_num);
        }
    }

    void read_current_pack(const PackSource& source) {
        PackRecord& pack = state_.current_pack;
        pack.pack_num = state_.latest_pack;
        required("current_pack", [&](const Json& record) {
            Fields fields(record);
            for (const char* name : {"pack_num", "num_puzzles", "puzzles", "atlas_base64", "sprites"})
                fields.find(name);
            pack.extra = fields.rest();

            pack.pack_num = fields.required("pack_num", IntBetween{1, state_.latest_pack});
            fields.required("num_puzzles", IntBetween{puzzles_per_pack, puzzles_per_pack});
            PackRecord stored = pack;
            stored.puzzles = fields.optional("puzzles", list_of(puzzle_from_json)).value_or(pack.puzzles);
            check_pack_puzzles(stored, source);
            pack = std::move(stored);

            if (!fields.find("atlas_base64") && !fields.find("sprites")) return true;
            PackAtlas atlas;
            atlas.atlas_base64 = fields.required("atlas_base64", read_string);
            atlas.sprites = fields.required("sprites", list_of(record_of(sprite_fields, read_real)));
            if (!pack.has_all_puzzles() || atlas.sprites.size() != pack.puzzles.size())
                throw DataError("the atlas does not fit the puzzles");
            pack.atlas = std::move(atlas);
            return true;
        });
    }

    void read_puzzle_in_progress(const PackSource& source) {
        std::optional<PuzzleState> puzzle = optional("in_progress_game", [&](const Json& record) {
            PuzzleState stored = puzzle_from_json(record);
            check_puzzle_in_progress(stored, state_.latest_pack, source);
            return stored;
        });
        if (puzzle) state_.in_progress_game = std::make_shared<PuzzleState>(std::move(*puzzle));
    }

    Fields fields_;
    GlobalState state_;
    std::optional<std::string> damage_;
};

}  // namespace

std::string encode_record(const GlobalState& global_state) {
    Json record = global_state.extra.json();
    record["latest_pack"] = global_state.latest_pack;
    record["completed"] = global_state.completed;
    record["ticked"] = global_state.ticked;
    record["unique_seed"] = global_state.unique_seed;
    if (!global_state.hint_levels.empty()) record["hint_levels"] = global_state.hint_levels;
    if (global_state.language) record["language"] = *global_state.language;
    for (const auto& flag : flag_fields) {
        if (global_state.*flag.member) record[flag.name] = true;
    }

    // The bulk goes last, so that a file which is cut short or garbled still begins with the progress. The
    // atlas comes at the very end, after all that could not be made again, since the home screen can always
    // draw it again. It is most of the bulk, and its text is written as it is unless it holds what would have
    // to be escaped.
    const PackRecord& pack = global_state.current_pack;
    const std::string_view atlas = pack.atlas ? pack.atlas->atlas_base64 : std::string_view();
    const std::string game_text =
        global_state.in_progress_game ? puzzle_json_text(*global_state.in_progress_game) : "";
    const std::string pack_text = json_text(pack_to_json(pack));

    std::string text = json_text(record);
    text.reserve(text.size() + game_text.size() + pack_text.size() + atlas.size() + 64);
    text.back() = ',';
    if (!game_text.empty()) text.append("\"in_progress_game\":").append(game_text).append(1, ',');
    text.append("\"current_pack\":").append(pack_text, 0, pack_text.size() - 1);
    if (pack.atlas) {
        text.append(",\"atlas_base64\":");
        if (is_plain_json_string(atlas)) text.append(1, '"').append(atlas).append(1, '"');
        else text.append(json_text(Json(atlas)));
    }
    text.append("}}");
    return text;
}

DecodedRecord decode_record(std::string_view text, const DataFiles& files, std::int64_t now) {
    Json record;
    std::optional<std::string> damage;
    try {
        record = parse_json(text);
    } catch (const DataError& error) {
        damage = error.what();
        record = salvage_json_fields(text);
        if (!record.contains("current_pack")) record = without_atlas_text(text).value_or(std::move(record));
    }
    if (!record.is_object() || record.empty()) return {std::nullopt, damage.value_or("not a record")};
    migrate_older_layout(record);
    return Salvager(record, std::move(damage)).read(files, now);
}

}  // namespace quorvel
