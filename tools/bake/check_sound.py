#!/usr/bin/env python3
"""Measures the baked music and effects, and fails if any is out of bounds."""

import argparse
import math
import sys
from array import array
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path
from typing import NamedTuple

from sound import RATE, BakeError, effect_loudness, frames, music_loudness, peak, peak_level, raw, run

SOURCES = Path(__file__).resolve().parents[2] / "assets" / "audio"
HIGHEST_PEAK = -1
MOST_BYTES = 7_000_000


class Bounds(NamedTuple):
    seconds: tuple
    loudness: tuple  # Of the whole of a piece of music; of an effect's loudest moment.
    loops: bool = False


def bounds_of(folder, name):
    if folder == "BGM":
        return Bounds((90 if name == "Kettlemoor_BGM" else 30, 180), (-26, -24), loops=True)
    if name.startswith("Kettlemoor_SE_Cook") or name in ("SE_Wash", "SE_Call"):
        return Bounds((2, 6), (-23, -17), loops=True)
    if name in ("SE_Click", "SE_Cancel", "SE_Coin"):
        return Bounds((0.03, 0.3), (-24, -20))
    return Bounds((0.1, 4.5), (-23, -14))


def decibels(ratio):
    return 20 * math.log10(max(ratio, 1e-6))


def seam(channel):
    """Returns the step from the last sample to the first, over the largest step within 5 ms of it."""
    reach = frames(0.005)
    around = channel[-reach:] + channel[:reach]
    steps = [abs(after - before) for before, after in zip(around, around[1:])]
    return steps.pop(reach - 1) / max(*steps, 1e-4)


def inspect(path):
    """Returns a file's line of measurements, and what is wrong with it."""
    folder = path.parent.name
    bounds, channels = bounds_of(folder, path.stem), 2 if folder == "BGM" else 1
    try:
        rate = int(run("sox", "--info", "-r", path).stdout)
        samples = array("f", run("sox", path, *raw(channels), "-").stdout)
    except BakeError as error:
        return f"{path.stem:34}", [str(error)]
    if not any(samples):
        return f"{path.stem:34}", ["silent"]

    seconds, top = len(samples) / channels / RATE, peak_level(samples, channels)
    level = music_loudness(samples) if folder == "BGM" else effect_loudness(samples)
    step = max(seam(samples[channel::channels]) for channel in range(channels))
    ending = decibels(peak(samples[-frames(0.005) * channels:]))
    rules = {
        "wrong sample rate": rate == RATE,
        "too short or too long": bounds.seconds[0] <= seconds <= bounds.seconds[1],
        "too near clipping": top <= HIGHEST_PEAK,
        "too soft or too loud": bounds.loudness[0] <= level <= bounds.loudness[1],
        "clicks at the loop point": not bounds.loops or step <= 1.5,
        # Only the telephone rests between rounds.
        "falls silent at the loop point": not bounds.loops or ending > -70 or path.stem == "SE_Call",
        "is cut off": bounds.loops or ending < -50,
    }
    line = f"{path.stem:34}{seconds:7.2f} s  peak {top:5.1f}  loudness {level:5.1f}  end {ending:6.1f}"
    if bounds.loops:
        line += f"  seam {step:.2f}"
    return line, [fault for fault, holds in rules.items() if not holds]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("baked", type=Path, help="the folder that holds BGM/ and SE/")
    parser.add_argument("--verbose", action="store_true", help="print every file's measurements")
    arguments = parser.parse_args()

    paths = [arguments.baked / source.relative_to(SOURCES).with_suffix(".ogg")
             for source in sorted(SOURCES.glob("*/*"))]
    with ProcessPoolExecutor() as pool:
        results = list(pool.map(inspect, paths))
    for line, faults in results:
        if faults or arguments.verbose:
            print(line, *faults, sep="  ! ")

    size = sum(path.stat().st_size for path in paths if path.exists())
    faulty = sum(bool(faults) for _, faults in results)
    print(f"{len(paths)} sounds, {faulty} faulty, {size} of at most {MOST_BYTES} bytes")
    sys.exit(1 if faulty or not paths or size > MOST_BYTES else 0)


if __name__ == "__main__":
    main()
