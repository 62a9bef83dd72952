"""The measures that watch the real game from outside, in its window."""

import statistics
import subprocess
import time
from pathlib import Path

from common import DRIVE, GAME, HEIGHT, ROOT, WIDTH, Figure

STARTS = 15
WATCHED_SECONDS = 10
# On the splash: its bare paper, and its emblem.
PAPER, EMBLEM = (10, 10), (270, 400)


class Game:
    def __init__(self, display, folder, *options):
        self.display = display
        self.process = subprocess.Popen([GAME, "--size", f"{WIDTH}x{HEIGHT}", "--data-dir", folder, *options],
                                        env=display.environment)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.process.kill()
        self.process.wait()
        while self.display.pixel(*PAPER):
            time.sleep(0.01)

    def check_running(self):
        if self.process.poll() is not None:
            raise RuntimeError("the game has ended")

    def wait_until(self, condition):
        while not condition():
            self.check_running()
            time.sleep(0.001)

    def processor_seconds(self, thread="*"):
        self.check_running()
        files = Path(f"/proc/{self.process.pid}/task").glob(f"{thread}/schedstat")
        return sum(int(file.read_text().split()[0]) for file in files) / 1e9

    def percent_of_a_core(self, settling_seconds, thread="*"):
        time.sleep(settling_seconds)
        before = self.processor_seconds(thread)
        time.sleep(WATCHED_SECONDS)
        return (self.processor_seconds(thread) - before) / WATCHED_SECONDS * 100

    def to_window(self, *commands):
        self.display.run("xdotool", "search", "--sync", "--onlyvisible", "--name", "^Brothwynne$", *commands)


def time_a_start(display):
    folder, began = display.new_folder(), time.perf_counter()
    with Game(display, folder) as game:
        game.wait_until(lambda: display.pixel(*PAPER))
        paper = time.perf_counter() - began
        game.wait_until(lambda: display.pixel(*EMBLEM) not in (0, display.pixel(*PAPER)))
        return time.perf_counter() - began, paper, game.processor_seconds()


def start(display):
    starts = [time_a_start(display) for _ in range(STARTS)]
    emblem, paper, processor = (statistics.median(seconds) * 1000 for seconds in zip(*starts))
    yield Figure("Start to the splash's emblem (wall)", emblem, "ms", 150)
    yield Figure("of which CPU", processor, "ms")
    yield Figure("to the window, with the splash's bare paper (wall)", paper, "ms")


def late_game(display):
    folder = display.new_folder()
    display.run(DRIVE, "run", "--data-dir", folder, "--save", ROOT / "tests/play/saves/late.json")
    return folder


def idle(display):
    with Game(display, display.new_folder(), "--debug", "--scene", "Check") as game:
        time.sleep(2)
        picture = display.picture()
        still = game.percent_of_a_core(0)
        if display.picture() != picture:
            raise RuntimeError("the still screen has moved")
        yield Figure("A still screen (CPU)", still, "%", 1)
        yield Figure("without the thread that feeds the sound device", game.percent_of_a_core(0, game.process.pid), "%")
    with Game(display, display.new_folder()) as game:
        yield Figure("the title, which moves", game.percent_of_a_core(5), "%")
    with Game(display, late_game(display), "--scene", "Game") as game:
        yield Figure("a full shop, which moves", game.percent_of_a_core(3), "%")
        game.to_window("windowfocus", "--sync", "%1", "windowunmap", "--sync", "%1")
        yield Figure("The background (CPU)", round(game.percent_of_a_core(2), 2), "%", 0)
