"""Draws every picture in assets/ from the sources in this folder, the same bytes each time.

Needs the Debian packages python3-numpy, python3-pil, librsvg2-bin and optipng.
"""

import shutil
from pathlib import Path

from images import atlas, backdrop, grain, raster, svg, tiles

SOURCE = Path(__file__).resolve().parent
ASSETS = SOURCE.parent


def make_textures(folder):
    textures = {
        "tiles": tiles.tile_pattern(tiles.read_stamps(SOURCE / "tile_pattern.txt")),
        "bg_pattern": backdrop.backdrop_pattern(backdrop.read_stamps(SOURCE / "bg_pattern.txt")),
        "bg_noise": grain.blue_noise(),
        "bg_tex": grain.paper(),
    }
    for name, texture in textures.items():
        raster.save_png(folder / f"{name}.png", texture[::-1])  # t = 0 is a PNG's last row


def make_sprites(folder):
    interface = svg.cut_sheet(SOURCE / "sprites.svg") | {"tear": grain.torn_edge()}
    atlas.save_atlas(folder / "sprites.png", interface, width=1024)
    buttons = svg.cut_sheet(SOURCE / "editor_sprites.svg")
    atlas.save_atlas(folder / "editor_sprites.png", buttons, width=512, pixels_per_unit=2)


def make_tile_templates(folder):
    for name, template in svg.cut_sheet(SOURCE / "tile_templates.svg").items():
        raster.save_png(folder / f"{name}.png", template)


def make_icon(folder):
    raster.save_png(folder / "quorvel.png", svg.render(SOURCE / "icon.svg"))
    shutil.copyfile(SOURCE / "icon.svg", folder / "quorvel.svg")


if __name__ == "__main__":
    make_textures(ASSETS / "textures")
    make_sprites(ASSETS / "sprites")
    make_tile_templates(ASSETS / "tile_templates")
    make_icon(ASSETS / "icon")
