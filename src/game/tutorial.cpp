#include "game/tutorial.hpp"

#include "runtime/data/fields.hpp"

namespace quorvel {
namespace {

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
    const Json packs = files.read_json("assets/tutorial.json");
    TutorialTexts texts;
    for (const auto& pack : packs.items())
        for (const auto& puzzle : pack.value().items())
            texts[{std::stoi(pack.key()), std::stoi(puzzle.key())}] = read_caption(puzzle.value());
    return texts;
}

}  // namespace quorvel
