"""The background pattern: a chart of small shapes, which the shaders fold into wallpaper.

The chart is 16 steps square. A pack is given a point of its grid and shows the half, above the
diagonal, of the 2-step square that starts there, mirrored in all three sides. Every shape stands on a
grid point and is as symmetric as a square, so that no mirror can spoil it.
"""

from functools import partial

from . import shapes
from .raster import posterise, shrink

STEPS = 16
TEXELS_PER_STEP = 64
OVERSAMPLING = 2
EDGE = 8  # in samples

# The weight of a pack's second colour. That colour is the ground because it is the one that decides
# between dark and light text; the shapes go only part of the way to the first, to stay behind the tiles.
GROUND, FIGURE = 0.88, 0.54

thin_ring = partial(shapes.ring, line=shapes.HAIRLINE)
thin_frame = partial(shapes.frame, line=shapes.HAIRLINE)
thin_plus = partial(shapes.plus, line=shapes.HAIRLINE)

# What each sign of the chart stands for: shape, size and angle.
LEGEND = {
    ":": (shapes.disc, 0.13, 0),
    "@": (shapes.disc, 0.24, 0),
    "o": (thin_ring, 0.34, 0),
    "v": (shapes.diamond, 0.28, 0),
    "d": (thin_frame, 0.44, 0),
    "+": (thin_plus, 0.32, 0),
    "x": (thin_plus, 0.34, 45),
    "*": (shapes.star, 0.56, 0),
    "f": (shapes.flower, 0.62, 45),
    "c": (shapes.flower, 0.52, 0),
    "O": (thin_ring, 0.94, 0),
    "D": (thin_frame, 1 + shapes.HAIRLINE / 2**0.5, 0),
}


def read_stamps(path):
    rows = [line.split() for line in path.read_text().splitlines() if line and line[0] != "#"]
    stamps = []
    for y, row in enumerate(reversed(rows)):
        for x, sign in enumerate(row):
            if sign != ".":
                shape, size, angle = LEGEND[sign]
                stamps.append(shapes.Stamp(shape, x, y, size, angle))
    return stamps


def backdrop_pattern(stamps):
    figure = shapes.print_stamps(stamps, STEPS, STEPS, TEXELS_PER_STEP * OVERSAMPLING)
    for axis in (0, 1):
        figure = shrink(figure, OVERSAMPLING, EDGE, axis)
    return GROUND + (FIGURE - GROUND) * posterise(figure, 12)
