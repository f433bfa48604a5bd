"""The pictures that are made of chance: noise, paper and a torn edge."""

import numpy as np

# RandomState, unlike numpy's newer generators, promises the same draws in every version.
from numpy.random import RandomState


def blur(field, sigma):
    """A Gaussian blur that wraps around, so that what tiled before still tiles."""
    axes = np.meshgrid(*map(np.fft.fftfreq, field.shape), indexing="ij")
    response = np.exp(-2 * (np.pi * sigma) ** 2 * sum(axis**2 for axis in axes))
    return np.fft.ifftn(np.fft.fftn(field) * response).real


def ripple(chance, shape, sigma):
    """Smooth noise with a deviation of 1 and features about `sigma` across."""
    field = blur(chance.standard_normal(shape), sigma)
    return (field - field.mean()) / field.std()


def blue_noise(size=128):
    """Every grey equally often and no clumps, so that shadows and dissolves look fine-grained.

    The shaders repeat it every 200 pixels. With fewer texels than that, filtering does not average the
    darkest and lightest away.
    """
    noise = RandomState(1).random_sample((size, size))
    for _ in range(8):
        ranks = (noise - blur(noise, 1.5)).argsort(None, "stable").argsort()
        noise = ranks.reshape(size, size) / (size * size - 1)
    return noise


def paper(size=128):
    """Tooth and a faint mottle, to be added to a colour."""
    chance = RandomState(2)
    grain = ripple(chance, (size, size), 0.5) + 0.3 * ripple(chance, (size, size), 2)
    return np.clip(0.012 + 0.009 * grain, 0, 0.0375)


def torn_edge(width=960, height=96):
    """The lower edge of a white sheet: its face, the paler core that tearing bares, and its shadow."""
    chance = RandomState(7)

    def wander(*octaves):
        return sum(reach * ripple(chance, width, sigma) for sigma, reach in octaves)

    face_edge = 26 + wander((45, 3), (10, 1.4), (3, 0.6), (1, 0.25))
    core_edge = face_edge + np.maximum(1, 7 + wander((28, 3.6), (6, 1.2))) + wander((1.5, 0.6), (0.6, 0.3))
    y = np.arange(height)[:, None] + 0.5

    def above(edge, softness):
        return np.clip((edge - y) / softness + 0.5, 0, 1)

    face, sheet = above(face_edge, 2), above(core_edge, 2)
    shadow = 0.3 * above(blur(core_edge, 3) + 4, 20) ** 2
    core = np.array([0.91, 0.9, 0.88]) + 0.012 * ripple(chance, (height, width), 0.9)[..., None]
    colour = core + (1 - core) * face[..., None]
    alpha = sheet + (1 - sheet) * shadow
    return np.dstack([colour * (sheet / np.maximum(alpha, 1e-6))[..., None], alpha])
