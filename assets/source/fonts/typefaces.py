"""Finds the font files that get_font names and draws their glyphs."""

from collections import defaultdict
from pathlib import Path

import freetype
import numpy as np

from .glyph_sheet import Glyph

NOTO = Path("/usr/share/fonts/truetype/noto")
NOTO_CJK = Path("/usr/share/fonts/opentype/noto")

# Debian ships each weight of Noto Sans CJK as one collection, with the regions in this order.
CJK_REGIONS = ["jp", "kr", "sc", "tc"]

RUBIK_STYLES = {"Regular": "400Regular", "Italic": "400Regular_Italic", "Bold": "700Bold"}

# Select Mono is not ours to distribute.
STAND_INS = {"SelectMono-Italic": "Rubik-Italic"}


class Typefaces:
    """Typefaces by the stem of their file name, such as "Rubik-Bold".

    `borrowed` gathers, by typeface, the characters that had to come from Noto Sans instead.
    """

    def __init__(self, rubik_package):
        self.borrowed = defaultdict(set)
        self._rubik_package = rubik_package
        self._opened = {}

    def glyph(self, name, size, character):
        name = STAND_INS.get(name, name)
        style = name.split("-")[1]
        # The baht sign is filed under Thai, which has no italic.
        thai = "NotoSansThai-Bold" if style == "Bold" else "NotoSansThai-Regular"
        for candidate in (name, f"NotoSans-{style}", thai):
            if candidate not in self._opened:
                self._opened[candidate] = self._open(candidate)
            if self._opened[candidate].get_char_index(ord(character)):
                if candidate != name:
                    self.borrowed[name].add(character)
                return draw(self._opened[candidate], size, character)
        raise LookupError(f"neither {name} nor Noto Sans has U+{ord(character):04X}")

    def _open(self, name):
        family, style = name.split("-")
        if family == "Rubik":
            folder = RUBIK_STYLES[style]
            return freetype.Face(str(self._rubik_package / folder / f"Rubik_{folder}.ttf"))
        if family.startswith("NotoSansCJK"):
            return freetype.Face(str(NOTO_CJK / f"NotoSansCJK-{style}.ttc"), CJK_REGIONS.index(family[-2:]))
        return freetype.Face(str(NOTO / f"{name}.ttf"))


def draw(typeface, size, character):
    """Unhinted: the game draws text scaled, where there is no pixel grid to fit."""
    typeface.set_pixel_sizes(0, size)
    typeface.load_char(character, freetype.FT_LOAD_RENDER | freetype.FT_LOAD_NO_HINTING)
    slot, bitmap = typeface.glyph, typeface.glyph.bitmap
    rows = np.array(bitmap.buffer, np.uint8).reshape(bitmap.rows, bitmap.pitch)
    coverage = np.pad(rows[:, : bitmap.width], 1)
    return Glyph(
        width=coverage.shape[1],
        height=coverage.shape[0],
        left=slot.bitmap_left - 1,
        top=slot.bitmap_top + 1,
        advance=round(slot.linearHoriAdvance / 0x10000, 2),
        coverage=coverage.tobytes(),
    )
