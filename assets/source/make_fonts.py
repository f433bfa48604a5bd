"""Bakes assets/fonts/: for each language a table of faces and the image that holds their glyphs.

Usage: make_fonts.py TOOLS RUBIK
TOOLS is the folder of the built lang_glyphs and get_font, RUBIK the unpacked Rubik package.
"""

import json
import string
import subprocess
import sys
from dataclasses import dataclass
from pathlib import Path

from fonts.glyph_sheet import Glyph, GlyphSheet
from fonts.typefaces import Typefaces

ASSETS = Path(__file__).resolve().parents[1]
FONTS = ASSETS / "fonts"

# Languages whose glyphs are alike share the image of the first of them.
LANGUAGES = "en en-GB de el es fr it ja ko nl pt-BR pt-PT ru zh-Hans zh-Hant".split()

PRINTABLE_ASCII = frozenset(map(chr, range(0x20, 0x7F)))

# In ems, and the same for every typeface, so that a layout holds in every language.
ASCENT, DESCENT, LINE_HEIGHT = 0.95, 0.25, 1.25

# The game sets the digits face on this fixed advance.
DIGIT_ADVANCE = 52


@dataclass(frozen=True)
class Face:
    size: int
    glyphs: dict[str, Glyph]


def ask(tool, *arguments):
    return subprocess.run([tool, *arguments], check=True, stdout=subprocess.PIPE, text=True).stdout.strip()


def characters_of(language, tools):
    has_texts = (ASSETS / "strings" / f"strings_{language}.json").exists()
    characters = set()
    for span in ask(tools / "lang_glyphs", language if has_texts else "en").split(","):
        first, last = (int(end, 16) for end in span.split("-"))
        characters.update(map(chr, range(first, last + 1)))
    return characters - {"\n"}


def faces_of(language, tools, typefaces):
    def face(kind, size, characters):
        name = Path(ask(tools / "get_font", language, kind)).stem
        return Face(size, {c: typefaces.glyph(name, size, c) for c in sorted(characters)})

    # The game joins texts with blanks, even in languages that write none.
    texts = characters_of(language, tools) | {" "}
    # The small faces also draw names, which are in no string table.
    texts_and_names = texts | PRINTABLE_ASCII
    digits = face("regular", 96, " " + string.digits)
    return {
        "regular32": face("regular", 32, texts_and_names),
        "italic32": face("italic", 32, texts_and_names),
        "bold32": face("bold", 32, texts_and_names),
        "title32": face("title", 32, texts_and_names),
        "regular64": face("regular", 64, texts),
        "bold96": face("bold", 96, texts),
        "digits96": Face(digits.size, {c: g.centred_on(DIGIT_ADVANCE) for c, g in digits.glyphs.items()}),
    }


def default_faces(typefaces):
    glyphs = {c: typefaces.glyph("Rubik-Regular", 32, c) for c in sorted(PRINTABLE_ASCII)}
    return {"default32": Face(32, glyphs)}


def face_text(name, face, sheet):
    """The face as a JSON member with one glyph to a line, which keeps changes readable."""
    rows = ",\n".join(
        f'    "{ord(c)}": ' + json.dumps([*sheet.places[g], g.width, g.height, g.left, g.top, g.advance])
        for c, g in face.glyphs.items()
    )
    metrics = {"line_height": LINE_HEIGHT, "ascent": ASCENT, "descent": DESCENT}
    head = ", ".join(f'"{key}": {round(ems * face.size)}' for key, ems in metrics.items())
    return f'  "{name}": {{{head}, "chars": {{\n{rows}\n  }}}}'


def write_atlases(atlases):
    images = {}
    for atlas, faces in atlases.items():
        sheet = GlyphSheet(glyph for face in faces.values() for glyph in face.glyphs.values())
        image = images.setdefault(sheet.image.tobytes(), f"{atlas}.png")
        sheet.image.save(FONTS / image, optimize=True)
        members = ",\n".join(face_text(name, face, sheet) for name, face in faces.items())
        (FONTS / f"{atlas}.json").write_text(f'{{"image": "{image}", "faces": {{\n{members}\n}}}}\n')
        print(f"{atlas}.json: {image}, {sheet.image.width} x {sheet.image.height}")


def main(tools, rubik):
    typefaces = Typefaces(rubik)
    atlases = {f"fonts_{language}": faces_of(language, tools, typefaces) for language in LANGUAGES}
    # The runtime's own font, named so that no language can take it for its own.
    atlases["default"] = default_faces(typefaces)
    for stale in [*FONTS.glob("fonts_*"), *FONTS.glob("default.*")]:
        stale.unlink()
    write_atlases(atlases)
    for name, characters in sorted(typefaces.borrowed.items()):
        print(f"{name} lacks {' '.join(sorted(characters))}: taken from Noto Sans")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(Path(sys.argv[1]), Path(sys.argv[2]))
