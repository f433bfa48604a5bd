"""Packs sprites into one premultiplied picture, with a JSON file that says where each lies."""

import json

import numpy as np

from .raster import save_png

# Each sprite's outermost pixels are repeated this far, so that filtering at its edge meets neither a
# neighbour nor emptiness.
BORDER = 2


def premultiply(picture):
    alpha = picture[..., 3:]
    return np.dstack([picture[..., :3] * alpha, alpha])


def shelve(pictures, width):
    """Lays the pictures in rows, tallest first. Returns their top left corners and the height used."""
    corners = {}
    x = y = bottom = 0
    for name in sorted(pictures, key=lambda name: (-len(pictures[name]), name)):
        h, w = pictures[name].shape[:2]
        if x + w > width:
            x, y = 0, bottom
        corners[name] = (x, y)
        x, bottom = x + w, max(bottom, y + h)
    return corners, bottom


def save_atlas(path, sprites, width, pixels_per_unit=1):
    border = ((BORDER, BORDER), (BORDER, BORDER), (0, 0))
    bordered = {name: np.pad(premultiply(sprite), border, "edge") for name, sprite in sprites.items()}
    corners, bottom = shelve(bordered, width)

    power_of_two_height = 1 << (bottom - 1).bit_length()
    atlas = np.zeros((power_of_two_height, width, 4))
    entries = []
    for name, (x, y) in sorted(corners.items()):
        h, w = sprites[name].shape[:2]
        atlas[y : y + h + 2 * BORDER, x : x + w + 2 * BORDER] = bordered[name]
        entry = {"x": x + BORDER, "y": y + BORDER, "w": w, "h": h}
        if pixels_per_unit != 1:
            entry |= {"width": w // pixels_per_unit, "height": h // pixels_per_unit}
        entries.append(f'    "{name}": {json.dumps(entry)}')

    save_png(path, atlas)
    lines = ["{", f'  "image": "{path.name}",', '  "sprites": {', ",\n".join(entries), "  }", "}\n"]
    path.with_suffix(".json").write_text("\n".join(lines))
