"""The measures that play the game through the drive tool. All their times are processor time."""

import csv
import json
import statistics
from collections import namedtuple

from common import DRIVE, ROOT, Figure

Frame = namedtuple("Frame", "milliseconds mebibytes screen")

TOUR = "bench/tour.drive"
# The script and the language. The last two scripts open the dialogs that only a new player sees.
LEGS = [(TOUR, "en"), (TOUR, "ja"), ("tests/play/story/tutorial.drive", "en"), ("tests/play/ramen/telephone.drive", "en")]
PASSES = 3


def shop(display):
    report = json.loads(display.run(ROOT / "build/release/brothwynne-bench", "--benchmark_format=json"))
    medians = {run["name"].split("/")[0]: run for run in report["benchmarks"] if run.get("aggregate_name") == "median"}
    fever = medians["SuperFeverFrame"]
    yield Figure("Loading the shop from a late save (CPU)", medians["LoadShop"]["cpu_time"], "ms", 100)
    yield Figure(f"A frame's own work, {fever['guests']:.0f} guests in a super fever (CPU)", fever["cpu_time"], "ms", 0.3)


def frames_of(display, *command):
    log = display.new_folder() / "frames.csv"
    display.run(*command, "--frames", log)
    with open(log) as file:
        return [Frame(float(time), float(memory), screen) for time, memory, screen in list(csv.reader(file))[1:]]


def steady_frames_of(display, script, locale):
    """Each frame at its quickest of a few runs: the game does the same work each time, and the machine does not."""
    command = ROOT / "tests/play/run", DRIVE, ROOT / script, "--window", "--locale", locale
    return [min(passes) for passes in zip(*(frames_of(display, *command) for _ in range(PASSES)), strict=True)]


def tour(display):
    legs = [steady_frames_of(display, *leg) for leg in LEGS]
    frames = [frame for leg in legs for frame in leg[1:]]
    loading = [frame for frame in frames if frame.screen == "loading"]
    playing = [frame for frame in frames if frame.screen != "loading"]
    worst = max(playing)
    screens = len({frame.screen for frame in playing})
    yield Figure(f"Worst frame on {screens} screens, rasterised: {worst.screen} (CPU)", worst.milliseconds, "ms", 16)
    yield Figure("the mean", statistics.mean(frame.milliseconds for frame in playing), "ms")
    yield Figure(f"frames over 16 ms, of {len(playing)}", sum(frame.milliseconds > 16 for frame in playing), "")
    yield Figure("Worst frame while a scene is loading (CPU)", max(loading).milliseconds, "ms", 16)
    yield Figure("a process's first, before which there is no window", max(leg[0] for leg in legs).milliseconds, "ms")
    yield Figure("Peak memory on those screens (resident)", max(frame.mebibytes for frame in frames), "MiB", 100)


def play_through(display):
    memory = [frame.mebibytes for frame in frames_of(display, DRIVE, "bot", "--fps", 5)]
    quarters = [max(memory[len(memory) * index // 4:len(memory) * (index + 1) // 4]) for index in range(4)]
    yield Figure("Peak memory over the bot's whole game, with no window", max(quarters), "MiB", 100)
    for name, peak in zip(("first", "second", "third", "last"), quarters):
        yield Figure(f"in its {name} quarter", peak, "MiB")
