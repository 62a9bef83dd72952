"""How long ./play takes to get to the game. It is timed in a copy of the sources, where files can be changed freely."""

import filecmp
import os
import resource
import shutil
import subprocess
import time
import uuid

from common import ROOT, Figure

COPY = ROOT / "build/bench"
# Not a comment, which the compiler's cache would see through.
DECLARATION = 'static_assert(sizeof("{}") > 0);\n'
XML_COMMENT = "<!-- {} -->\n"
# An ordinary file of each kind, and a slow one.
CHANGES = {
    "src/kitchen/cooking/FoodCooker.cpp": DECLARATION,
    "src/app/GameLifetimeScope.cpp": DECLARATION,
    "assets/views/title/TitleView.xml": XML_COMMENT,
    "assets/art/shop/room.svg": XML_COMMENT,
    "assets/art/cast/09-smith.svg": XML_COMMENT,
}


def copy_sources():
    names = subprocess.run(["git", "ls-files", "-z", "--cached", "--others", "--exclude-standard"], cwd=ROOT,
                           stdout=subprocess.PIPE, text=True, check=True).stdout.split("\0")[:-1]
    for folder in ("assets", "src"):
        for copy in list((COPY / folder).rglob("*.*")):
            if not (ROOT / copy.relative_to(COPY)).exists():
                copy.unlink()
    for name in names:
        source, copy = ROOT / name, COPY / name
        if source.exists() and not (copy.exists() and filecmp.cmp(source, copy, shallow=False)):
            copy.parent.mkdir(parents=True, exist_ok=True)
            shutil.copy(source, copy)


def play(**environment):
    """Returns the seconds that it took, by the wall clock and of all the processors."""
    def clocks():
        usage = resource.getrusage(resource.RUSAGE_CHILDREN)
        return time.perf_counter(), usage.ru_utime + usage.ru_stime

    before = clocks()
    result = subprocess.run([COPY / "play", "--version"], env={**os.environ, **environment}, text=True,
                            stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    if result.returncode:
        raise RuntimeError(result.stdout)
    return [end - start for start, end in zip(before, clocks())]


def change(_):
    copy_sources()
    play()
    for name, addition in CHANGES.items():
        # New words each time, or a cache would know the answer.
        (COPY / name).write_text((ROOT / name).read_text() + addition.format(uuid.uuid4()))
        wall, processor = play()
        yield Figure(f"A change to {name} (wall)", wall, "s", 10)
        yield Figure("CPU", processor, "s")


def cold(display):
    shutil.rmtree(COPY, ignore_errors=True)
    copy_sources()
    wall, processor = play(CCACHE_DISABLE="1", XDG_CACHE_HOME=str(display.new_folder()))
    yield Figure("A cold build with baking, and no caches (wall)", wall, "s", 300)
    yield Figure(f"CPU, shared out among {os.cpu_count()} cores", processor / os.cpu_count(), "s")
