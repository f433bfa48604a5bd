"""The shapes that both patterns are made of.

A shape is a function of the points (x, y), measured from its centre, and its size, which is how far
it reaches from there. It tells which points it covers. Lengths are in steps of the pattern's grid.
"""

from collections.abc import Callable
from dataclasses import dataclass

import numpy as np

LINE = 0.54
HAIRLINE = 0.13


def disc(x, y, size):
    return np.hypot(x, y) < size


def diamond(x, y, size):
    return abs(x) + abs(y) < size


def ring(x, y, size, line=LINE):
    return disc(x, y, size) & ~disc(x, y, size - line)


def frame(x, y, size, line=LINE):
    return diamond(x, y, size) & ~diamond(x, y, size - line * np.sqrt(2))


def bar(x, y, size, line=LINE):
    return disc(np.maximum(abs(x) - size + line / 2, 0), y, line / 2)


def plus(x, y, size, line=LINE):
    return bar(x, y, size, line) | bar(y, x, size, line)


def leaf(x, y, size):
    return disc(x, abs(y) + size, size * np.sqrt(2))


def star(x, y, size):
    bite = 1.1 * size
    return diamond(x, y, size) & ~disc(abs(x) - bite, abs(y) - bite, np.hypot(bite, bite - size))


def flower(x, y, size):
    long, short = np.maximum(abs(x), abs(y)), np.minimum(abs(x), abs(y))
    return leaf(long - 0.58 * size, short / 1.1, 0.42 * size)


@dataclass(frozen=True)
class Stamp:
    """A shape put down at (x, y) and turned anticlockwise by `angle` degrees."""

    shape: Callable
    x: float
    y: float
    size: float
    angle: float = 0

    def covers(self, x, y):
        x, y = x - self.x, y - self.y
        cos, sin = np.cos(np.radians(self.angle)), np.sin(np.radians(self.angle))
        return self.shape(x * cos + y * sin, y * cos - x * sin, self.size)


def print_stamps(stamps, columns, rows, samples_per_step):
    """Which samples of a grid of `columns` by `rows` steps the stamps cover, row 0 at y = 0."""
    xs = (np.arange(columns * samples_per_step) + 0.5) / samples_per_step
    ys = (np.arange(rows * samples_per_step) + 0.5) / samples_per_step
    covered = np.zeros((len(ys), len(xs)), bool)
    for stamp in stamps:
        reach = 1.5 * stamp.size
        across = slice(*np.searchsorted(xs, [stamp.x - reach, stamp.x + reach]))
        up = slice(*np.searchsorted(ys, [stamp.y - reach, stamp.y + reach]))
        covered[up, across] |= stamp.covers(xs[None, across], ys[up, None])
    return covered
