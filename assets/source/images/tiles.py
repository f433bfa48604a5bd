"""The tile pattern: one tall ribbon of shapes, which the board shader turns into a kaleidoscope.

The ribbon is 4 steps wide and 128 long. A colour code is given a whole step y to start from and shows
the triangle (0, y), (4, y), (4, y + 4), or past the ribbon's end the one that points down, mirrored
eight times about the tile's centre. That makes 256 motifs, each shape taking part in several.

Inner rings stretch the last step, or less, of the width, and every wall shows x > 3, y > 126. The small
dots and diamonds about x = 3.5 are there for the second ring of two, which would otherwise show most
codes as a plain square; they stop short of the sliver beyond x = 3.85 that a third ring stretches six
times, and of the walls' corner. A third ring is a plain core.
"""

import numpy as np

from . import shapes
from .raster import posterise, shrink

COLUMNS, ROWS = 4, 128
TEXELS_PER_STEP = 32
OVERSAMPLING = 4

# The width of an edge, in samples: three quarters of a pixel on a full-size tile in a 400-pixel window.
EDGE = 12


def read_stamps(path):
    rows = (line.split() for line in path.read_text().splitlines() if line and line[0] != "#")
    return [shapes.Stamp(getattr(shapes, name), *map(float, figures)) for name, *figures in rows]


def tile_pattern(stamps):
    covered = shapes.print_stamps(stamps, COLUMNS, ROWS, TEXELS_PER_STEP * OVERSAMPLING)
    # Edges are kept harder across the columns that inner rings stretch.
    x = np.arange(COLUMNS * TEXELS_PER_STEP) / TEXELS_PER_STEP
    edge_across = np.interp(x, [2.9, 3.6], [EDGE, OVERSAMPLING]).round().astype(int)
    pattern = shrink(covered, OVERSAMPLING, edge_across, axis=1)
    return posterise(shrink(pattern, OVERSAMPLING, EDGE, axis=0), 15)
