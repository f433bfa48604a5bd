"""SVG files as RGBA pictures with straight alpha."""

import io
import subprocess
from xml.etree import ElementTree

import numpy as np
from PIL import Image


def render(path):
    png = subprocess.run(["rsvg-convert", path], check=True, stdout=subprocess.PIPE).stdout
    return np.asarray(Image.open(io.BytesIO(png)).convert("RGBA")) / 255


def cut_sheet(path):
    """The picture of each <svg> element inside the file's own, by its id."""
    sheet = render(path)
    pictures = {}
    for element in ElementTree.parse(path).iterfind(".//{*}svg"):
        x, y, width, height = (int(element.get(key)) for key in ("x", "y", "width", "height"))
        pictures[element.get("id")] = sheet[y : y + height, x : x + width]
    return pictures
