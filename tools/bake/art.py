#!/usr/bin/env python3
"""Bakes one SVG sheet into sprites.

A sheet is an ordinary SVG. Each nested <svg data-sprite="Atlas/Name" width height> in it
becomes one sprite, sized in design pixels. It may also carry data-pivot="x y" and
data-slice="left top right bottom", both in design pixels. Sheets share shapes through
href="../kit/file.svg#id"; a kit's <defs> and <style> come along with its first use.

<variant of="Figure/12" as="Figure/12b">CSS</variant> bakes each sprite whose name begins
so a second time, under the other name and restyled by those rules.
"""

import argparse
import copy
import sys
import xml.etree.ElementTree as ET
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from picture import draw, in_full_colour, with_palette

SVG = "{http://www.w3.org/2000/svg}"
HREFS = ("href", "{http://www.w3.org/1999/xlink}href")

# Pixels per design pixel: for a screen 1440, 720 and 540 wide.
DENSITIES = {"high": 4 / 3, "middle": 2 / 3, "low": 1 / 2}

# In design pixels: a story's background. The wide gradients of anything larger would show the grain of a palette.
LARGEST_PALETTE_AREA = 1_600_000
# Enough to rebake one sheet quickly. A whole build bakes many sheets at once.
THREADS = 4


def parse(path):
    try:
        return ET.parse(path).getroot()
    except (ET.ParseError, OSError) as error:
        sys.exit(f"{path}: {error}")


def gather_shared(path, root, sources):
    """Returns the definitions that a file's sprites may use, its kits' first."""
    sources.append(path)
    shared = []
    for element in root.iter():
        for name in HREFS:
            file, mark, fragment = element.get(name, "").partition("#")
            if not (file and mark):
                continue
            element.set(name, "#" + fragment)
            kit = (path.parent / file).resolve()
            if kit not in sources:
                shared += gather_shared(kit, parse(kit), sources)
    return shared + [child for child in root if child.tag in (SVG + "defs", SVG + "style")]


def restyled(sprites, variant):
    for sprite in sprites:
        name = sprite.get("data-sprite")
        if name.startswith(variant.get("of")):
            twin = copy.deepcopy(sprite)
            twin.set("data-sprite", name.replace(variant.get("of"), variant.get("as"), 1))
            ET.SubElement(twin, SVG + "style").text = variant.text
            yield twin


def check_references(path, elements):
    """The renderer draws nothing for a misspelt id, so it is caught here."""
    everything = [inner for element in elements for inner in element.iter()]
    known = {element.get("id") for element in everything}
    for element in everything:
        for name in HREFS:
            target = element.get(name, "")
            if target.startswith("#") and target[1:] not in known:
                sys.exit(f"{path}: nothing in any <defs> has the id {target}")


def render(sprite, shared, density, output):
    width, height = float(sprite.get("width")), float(sprite.get("height"))
    pixels = [str(max(1, round(length * density))) for length in (width, height)]
    page = ET.Element(SVG + "svg", width=pixels[0], height=pixels[1],
                      viewBox=f"0 0 {width} {height}", preserveAspectRatio="none")
    picture = copy.copy(sprite)
    picture.attrib = {**sprite.attrib, "x": "0", "y": "0"}
    page.extend([*shared, picture])
    output.parent.mkdir(parents=True, exist_ok=True)
    encode = with_palette if width * height <= LARGEST_PALETTE_AREA else in_full_colour
    output.write_bytes(encode(draw(ET.tostring(page))))


def describe(sprite):
    width, height = sprite.get("width"), sprite.get("height")
    pivot = sprite.get("data-pivot", f"{float(width) / 2} {float(height) / 2}")
    return f"{sprite.get('data-sprite')} {width} {height} {pivot} {sprite.get('data-slice', '0 0 0 0')}\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("sheet", type=Path)
    parser.add_argument("output", type=Path, help="the sprites folder")
    arguments = parser.parse_args()

    ET.register_namespace("", SVG[1:-1])
    sheet = arguments.sheet.resolve()
    root, sources = parse(sheet), []
    shared = gather_shared(sheet, root, sources)
    sprites = [element for element in root.iter(SVG + "svg") if element.get("data-sprite")]
    sprites += [twin for variant in root.findall(SVG + "variant") for twin in restyled(sprites, variant)]
    for sprite in sprites:
        check_references(sheet, [*shared, sprite])
    with ThreadPoolExecutor(THREADS) as pool:
        renders = [pool.submit(render, sprite, shared, density,
                               arguments.output / name / f"{sprite.get('data-sprite')}.png")
                   for sprite in sprites for name, density in DENSITIES.items()]
    for finished in renders:
        if error := finished.exception():
            sys.exit(f"{sheet}: {error}")

    index = arguments.output / "index" / f"{sheet.parent.name}-{sheet.stem}.txt"
    index.parent.mkdir(parents=True, exist_ok=True)
    index.write_text("".join(map(describe, sprites)))


if __name__ == "__main__":
    main()
