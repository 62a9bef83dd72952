"""What every measure needs: the programs, an X server, and a way to state a figure."""

import mmap
import os
import struct
import subprocess
import tempfile
import time
from dataclasses import dataclass
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
GAME = ROOT / "build/release/brothwynne"
DRIVE = ROOT / "build/release/brothwynne-drive"
WIDTH, HEIGHT = 540, 960


@dataclass
class Figure:
    what: str
    value: float
    unit: str
    target: float | None = None

    def __str__(self):
        decimals = 0 if isinstance(self.value, int) or self.value >= 100 else 1 if self.value >= 1 else 2
        value = f"{self.value:.{decimals}f} {self.unit}"
        if self.target is None:
            return f"  {self.what:60}{value:>12}"
        verdict = "" if self.value <= self.target else "  MISSED"
        return f"{self.what:62}{value:>12}{f'{self.target} {self.unit}':>12}{verdict}"


def milliseconds_per_fresh_mebibyte():
    """A first picture is decoded into memory that has never been used, which costs some machines ten times others."""
    mebibytes = 32
    with mmap.mmap(-1, mebibytes << 20, flags=mmap.MAP_PRIVATE) as memory:
        began = time.thread_time()
        memory[::mmap.PAGESIZE] = bytes(len(memory) // mmap.PAGESIZE)
        return (time.thread_time() - began) * 1000 / mebibytes


class Display:
    """An X server just the size of the game's window, whose pixels can be read without asking it."""

    def __init__(self, scratch):
        self.scratch = scratch

    def __enter__(self):
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", "1", "-screen", "0", f"{WIDTH}x{HEIGHT}x24", "-fbdir", self.scratch,
             "-nolisten", "tcp", "-noreset", "-nocursor"], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.environment = {**os.environ, "DISPLAY": ":" + self.server.stdout.readline().strip(), "LC_ALL": "C",
                            "SDL_VIDEODRIVER": "x11", "SDL_RENDER_DRIVER": "software", "SDL_AUDIODRIVER": "dummy"}
        with open(self.scratch / "Xvfb_screen0", "rb") as file:
            self.screen = mmap.mmap(file.fileno(), 0, access=mmap.ACCESS_READ)
        return self

    def __exit__(self, *_):
        self.server.terminate()
        self.server.wait()

    # The pixels come last in the file.
    def picture(self):
        return self.screen[-WIDTH * HEIGHT * 4:]

    def pixel(self, x, y):
        return struct.unpack_from("I", self.screen, ((y - HEIGHT) * WIDTH + x) * 4)[0] & 0xffffff

    def new_folder(self):
        return Path(tempfile.mkdtemp(dir=self.scratch))

    def run(self, *command):
        return subprocess.run([str(word) for word in command], env=self.environment, stdin=subprocess.DEVNULL,
                              stdout=subprocess.PIPE, text=True, check=True).stdout
