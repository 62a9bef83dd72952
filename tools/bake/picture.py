"""Turns an SVG page into a PNG file."""

import os
import struct
import subprocess
import zlib
from ctypes import CDLL, POINTER, Structure, byref, c_char_p, c_int, c_size_t, c_void_p, string_at
from typing import NamedTuple

RGB, RGBA = 2, 6
# pngquant's exit codes for a result that would be larger, or worse than asked for.
NOT_WORTH_IT = (98, 99)


class GError(Structure):
    _fields_ = [("domain", c_int), ("code", c_int), ("message", c_char_p)]


def bind(library, name, result, *parameters):
    function = getattr(library, name)
    function.restype, function.argtypes = result, parameters
    return function


# The library and not its command, which takes longer to start than most sprites take to draw.
librsvg = CDLL("librsvg-2.so.2")
parse_page = bind(librsvg, "rsvg_handle_new_from_data", c_void_p, c_char_p, c_size_t, POINTER(POINTER(GError)))
draw_page = bind(librsvg, "rsvg_handle_get_pixbuf", c_void_p, c_void_p)
pixels_of = bind(librsvg, "gdk_pixbuf_read_pixels", c_void_p, c_void_p)
width_of = bind(librsvg, "gdk_pixbuf_get_width", c_int, c_void_p)
height_of = bind(librsvg, "gdk_pixbuf_get_height", c_int, c_void_p)
release = bind(librsvg, "g_object_unref", None, c_void_p)


class Picture(NamedTuple):
    width: int
    height: int
    rgba: bytes


def draw(svg):
    error = POINTER(GError)()
    page = parse_page(svg, len(svg), byref(error))
    if not page:
        raise ValueError(error.contents.message.decode())
    drawn = draw_page(page)
    release(page)
    if not drawn:
        raise ValueError("a sprite cannot be drawn")
    width, height = width_of(drawn), height_of(drawn)
    picture = Picture(width, height, string_at(pixels_of(drawn), width * height * 4))
    release(drawn)
    return picture


def chunk(kind, data=b""):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def in_full_colour(picture):
    """The rows are left unfiltered: flat art packs smaller so, and unpacks in half the time."""
    samples, colours = bytearray(picture.rgba), RGBA
    if samples[3::4].count(255) == picture.width * picture.height:
        del samples[3::4]
        colours = RGB
    pitch = len(samples) // picture.height
    rows = b"".join(b"\0" + samples[start:start + pitch] for start in range(0, len(samples), pitch))
    header = struct.pack(">IIBBBBB", picture.width, picture.height, 8, colours, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND")


def with_palette(picture):
    """Returns the picture in 256 colours, at a third of the size, unless the loss would show."""
    png = in_full_colour(picture)
    result = subprocess.run(["pngquant", "--quality", "97-100", "--skip-if-larger", "--strip", "-"],
                            input=png, stdout=subprocess.PIPE, env={**os.environ, "OMP_NUM_THREADS": "1"})
    if result.returncode in NOT_WORTH_IT:
        return png
    result.check_returncode()
    return result.stdout
