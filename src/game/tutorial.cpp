#include "game/tutorial.hpp"

#include "runtime/data/fields.hpp"

namespace quorvel {
namespace {

constexpr const char* tutorial_file = "assets/tutorial.json";

TutorialText read_caption(const Json& entry) {
    Fields fields(entry);
    TutorialText caption{fields.required("string", read_string)};
    caption.y = static_cast<float>(fields.optional("y", read_real).value_or(caption.y));
    caption.show_at_step = fields.optional("show_at_step", read_int);
    caption.forced_steps = fields.optional("forced_steps", read_int);
    return caption;
}

}  // namespace

TutorialTexts load_tutorial_texts(const DataFiles& files) {
    const Json table = files.read_json(tutorial_file);
    const auto packs =
        blaming(files.path(tutorial_file).string(), [&] { return numbered(numbered(read_caption))(table); });
    TutorialTexts texts;
    for (const auto& [pack_num, captions] : packs)
        for (const auto& [puzzle_num, caption] : captions) texts[{pack_num, puzzle_num}] = caption;
    return texts;
}

}  // namespace quorvel
