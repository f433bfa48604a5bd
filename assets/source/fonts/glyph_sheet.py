"""Glyph bitmaps, and their packing into one greyscale image."""

from dataclasses import dataclass, replace

from PIL import Image

# Powers of two, as OpenGL ES 2 likes them, and none beyond what any phone can load.
SHEET_SIZES = [(256, 256), (512, 256), (512, 512), (1024, 512), (1024, 1024), (2048, 1024), (2048, 2048)]


@dataclass(frozen=True)
class Glyph:
    width: int
    height: int
    left: int  # from the pen to the left edge
    top: int  # from the baseline up to the top edge
    advance: float
    coverage: bytes  # row by row from the top, within an empty border of one pixel

    def centred_on(self, advance):
        return replace(self, left=(advance - self.width) // 2, advance=advance)


class GlyphSheet:
    """The smallest `image` that holds the glyphs, and in `places` the top left corner of each."""

    def __init__(self, glyphs):
        tallest_first = sorted(dict.fromkeys(glyphs), key=lambda glyph: (-glyph.height, -glyph.width))
        for width, height in SHEET_SIZES:
            self.places, used_height = shelve(tallest_first, width)
            if used_height <= height:
                break
        else:
            raise ValueError(f"{len(tallest_first)} glyphs do not fit into {width} x {height} pixels")
        self.image = Image.new("L", (width, height))
        for glyph, place in self.places.items():
            self.image.paste(Image.frombytes("L", (glyph.width, glyph.height), glyph.coverage), place)


def shelve(tallest_first, width):
    """Lines the glyphs up in rows of the given width; returns their places and the height taken."""
    places = {}
    x = y = bottom = 0
    for glyph in tallest_first:
        if x + glyph.width > width:
            x, y = 0, bottom
        places[glyph] = (x, y)
        x += glyph.width
        bottom = max(bottom, y + glyph.height)
    return places, bottom
