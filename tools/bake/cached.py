#!/usr/bin/env python3
"""Bakes a sheet or a sound, unless the same bytes have been baked before on this machine.

What was baked is kept in the user's cache folder under a hash of the sources and the baker,
so that a second build folder, or a return to an older commit, costs a copy.
"""

import argparse
import hashlib
import os
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

import art

TOOLS = Path(__file__).resolve().parent
CACHE = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "brothwynne-bake"
KEPT_SECONDS = 14 * 24 * 3600
# The bakers go through one large buffer after another, and would otherwise ask the system for fresh pages each time.
KEEP_FREED_MEMORY = {"MALLOC_MMAP_MAX_": "0", "MALLOC_TRIM_THRESHOLD_": str(1 << 30)}


def key_of(paths):
    digest = hashlib.sha256()
    for path in paths:
        digest.update(f"{path.parent.name}/{path.name}\0".encode() + hashlib.sha256(path.read_bytes()).digest())
    return digest.hexdigest()


def forget_unused():
    for entry in os.scandir(CACHE):
        try:
            if entry.stat().st_mtime < time.time() - KEPT_SECONDS:
                shutil.rmtree(entry)
        except FileNotFoundError:
            pass  # Another bake was quicker.


def bake(baker, sources, folder, name=""):
    """Has the baker make `name` in the folder from the first source, or with no name, fill the folder."""
    entry = CACHE / key_of([baker, *sources])
    if not entry.exists():
        CACHE.mkdir(parents=True, exist_ok=True)
        forget_unused()
        with tempfile.TemporaryDirectory(dir=CACHE) as scratch:
            fresh = Path(scratch) / "baked"
            command = [sys.executable, baker, sources[0], fresh / name]
            if subprocess.run(command, env=os.environ | KEEP_FREED_MEMORY).returncode:
                sys.exit(1)
            try:
                fresh.rename(entry)
            except OSError:
                if not entry.exists():
                    raise
    os.utime(entry)
    shutil.copytree(entry, folder, copy_function=shutil.copyfile, dirs_exist_ok=True)


def write_depfile(path, target, sources):
    escaped = [str(file).replace(" ", "\\ ") for file in (target, *sources)]
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(f"{escaped[0]}: {' '.join(escaped[1:])}\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("source", type=Path)
    parser.add_argument("output", type=Path, help="a sound's Ogg file, or a sheet's file in sprites/index/")
    parser.add_argument("--depfile", type=Path, help="where to list the files that went into it")
    arguments = parser.parse_args()

    source, output, sources = arguments.source.resolve(), arguments.output, []
    if source.suffix == ".svg":
        art.gather_shared(source, art.parse(source), sources)
        sources.append(TOOLS / "picture.py")
        bake(TOOLS / "art.py", sources, output.parents[1])
    else:
        sources.append(source)
        bake(TOOLS / "sound.py", sources, output.parent, output.name)
    if arguments.depfile:
        write_depfile(arguments.depfile, output, sources)


if __name__ == "__main__":
    main()
