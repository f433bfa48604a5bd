"""Pictures as arrays of floats from 0 to 1: rows by columns, and by four channels if not grey."""

import subprocess

import numpy as np
from PIL import Image


def shrink(samples, factor, box, axis):
    """Keeps one value in `factor` along an axis, each the mean of the `box` samples about it.

    A box wider than the factor softens edges, which is what keeps a texture without mipmaps from
    shimmering when it is drawn small. `box` may also give one width for each value kept. Beyond its
    ends the picture is taken as mirrored, as the game samples it.
    """
    samples = np.moveaxis(samples, axis, 0)
    half = np.asarray(box) // 2
    margin = int(half.max())
    sums = np.pad(samples, ((margin + 1, margin), (0, 0)), "symmetric").cumsum(0, dtype=float)
    centres = np.arange(factor // 2, len(samples), factor) + margin
    means = (sums[centres + half] - sums[centres - half]) / (2 * half).reshape(-1, 1)
    return np.moveaxis(means, 0, axis)


def posterise(picture, steps):
    """Fewer greys along the edges look the same and make a much smaller file."""
    return np.round(picture * steps) / steps


def save_png(path, picture):
    path.parent.mkdir(parents=True, exist_ok=True)
    Image.fromarray(np.round(picture * 255).astype(np.uint8)).save(path)
    subprocess.run(["optipng", "-quiet", "-o3", "-nx", path], check=True)
