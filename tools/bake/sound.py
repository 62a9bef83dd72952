#!/usr/bin/env python3
"""Bakes one score (.abc) or one effect recipe (.sfx) into an Ogg Vorbis file.

docs/sound.md describes both kinds of source.
"""

import argparse
import math
import operator
import random
import re
import shlex
import subprocess
import sys
import tempfile
from array import array
from pathlib import Path

RATE = 44100
BANK = Path("/usr/share/sounds/sf3/MuseScore_General_Lite.sf3")
EAR_WEIGHTING = ("highpass", 60, "treble", 4, 1500)
MUSIC_LOUDNESS = -25
PEAK_LIMIT = -2  # Leaves room for the encoder's overshoot.
SOX_HEADROOM = -18  # Sox works in integers, so its filters would clip a full-scale sound.
SILENCE = -54  # Below a sound's own peak.
OVERLAP = 0.5  # Seconds in which the end of a steady noise gives way to its start.


class BakeError(Exception):
    pass


def run(*command, feed=b""):
    """Returns a command's output and its messages. Files carry a whole piece much faster than pipes do."""
    with tempfile.TemporaryFile() as source, tempfile.TemporaryFile() as sink:
        source.write(feed)
        source.seek(0)
        result = subprocess.run([str(word) for word in command], stdin=source, stdout=sink, stderr=subprocess.PIPE)
        sink.seek(0)
        result.stdout = sink.read()
    if result.returncode:
        raise BakeError(f"{command[0]}: {(result.stderr or result.stdout).decode(errors='replace').strip()}")
    return result


def raw(channels):
    return ["-t", "f32", "-r", RATE, "-c", channels]


def sox(samples, channels, *effects):
    result = run("sox", "-R", *raw(channels), "-", "-t", "f32", "-", *effects, feed=samples)
    return array("f", result.stdout)


def frames(seconds):
    return round(float(seconds) * RATE)


def amplitude(decibels):
    return 10 ** (decibels / 20)


def peak(samples):
    return max(max(samples), -min(samples))


def with_peak(samples, decibels):
    if not any(samples):
        raise BakeError("nothing sounds")
    gain = amplitude(decibels) / peak(samples)
    return array("f", [sample * gain for sample in samples])


def meter(samples, channels, figure, *effects):
    report = run("sox", *raw(channels), "-", "-n", *effects, "stats", "-w", 0.1, feed=samples).stderr.decode()
    return float(re.search(figure + r" dB\s+(\S+)", report)[1])


def peak_level(samples, channels):
    return meter(samples, channels, "Pk lev")


def music_loudness(samples):
    return meter(samples, 2, "RMS lev", *EAR_WEIGHTING)


def effect_loudness(samples):
    """Measures the loudest tenth of a second, after padding: the meter ignores its first half second."""
    return meter(samples, 1, "RMS Pk", *EAR_WEIGHTING, "pad", 0.6, 0.1)


def mix_into(mix, samples, start):
    end = start + len(samples)
    mix.extend([0] * (end - len(mix)))
    mix[start:end] = array("f", map(operator.add, mix[start:end], samples))


def fold(samples, length):
    """Lays whatever rings on past the end over the start, as the previous time round would."""
    loop = array("f", bytes(4 * length))
    loop[:min(length, len(samples))] = samples[:length]
    for start in range(length, len(samples), length):
        mix_into(loop, samples[start:start + length], 0)
    return loop


def trim(samples):
    floor = peak(samples) * amplitude(SILENCE)
    audible = [index for index, sample in enumerate(samples) if abs(sample) > floor]
    return samples[:audible[-1] + 1]


def perform(score):
    """Plays ABC text on the sound bank, in dry stereo."""
    if not BANK.exists():
        raise BakeError(f"{BANK} is missing: install musescore-general-soundfont-small")
    with tempfile.TemporaryDirectory() as folder:
        abc, midi, setup, sound = (Path(folder, name) for name in ("abc", "midi", "setup", "sound"))
        # abc2midi only presses the pedal at this mark; a player would lift it first.
        abc.write_text(score.replace("!ped!", "[I:MIDI=control 64 0][I:MIDI=control 64 127]"))
        # abc2midi plays on through a short bar, and the voices then drift apart.
        complaints = re.findall(r"(?:Error|Warning).*", run("abc2midi", abc, "-o", midi).stdout.decode())
        if complaints:
            raise BakeError("; ".join(complaints))
        # Any reset selects the piano, which takes longer to unpack than most scores take to play.
        setup.write_text(f"load {BANK} 0\n")
        run("fluidsynth", "-niq", "-f", setup, "-R", 0, "-C", 0, "-r", RATE,
            "-o", "synth.default-soundfont=", "-o", "synth.dynamic-sample-loading=1",
            "-o", "synth.lock-memory=0", "-o", "player.reset-synth=0",
            "-T", "raw", "-O", "float", "-F", sound, midi)
        return array("f", sound.read_bytes())


def add_room(samples, channels, reverberance):
    return sox(samples, channels, "pad", 0, 3, "highpass", 35,
               "reverb", reverberance, 60, 80, 100 * (channels - 1), 12, -3)


def bake_score(score):
    def field(pattern):
        match = re.search(f"^{pattern}", score, re.MULTILINE)
        if not match:
            raise BakeError(f"no line matches {pattern}")
        return int(match[1])

    seconds = field(r"%%bars (\d+)") * field(r"M:(\d+)/4") * 60 / field(r"Q:1/4=(\d+)")
    music = fold(add_room(perform(score), 2, field(r"%%reverb (\d+)")), 2 * frames(seconds))
    return music, MUSIC_LOUDNESS - music_loudness(music)


def decay(seconds):
    """An envelope that opens within a millisecond and falls by 60 dB."""
    length = frames(seconds)
    return [min(1, index / 40) * 0.001 ** (index / length) for index in range(length)]


class Recipe:
    """An effect being mixed, a line of its recipe at a time."""

    def __init__(self, name):
        self.random = random.Random(name)
        self.settings = {"loudness": -16, "loop": 0, "reverb": 0}
        self.mix = array("f")
        self.sources = {source.__name__: source for source in (
            self.ring, self.chirp, self.puff, self.swell, self.steady, self.tone, self.notes, self.drum)}

    def noise(self, envelope):
        return [self.random.uniform(-height, height) for height in envelope]

    def ring(self, seconds, partials):
        sound = array("f")
        for rank, hertz in enumerate(partials.split()):
            step = math.tau * float(hertz) / RATE
            envelope = decay(float(seconds) / (1 + rank / 2))
            mix_into(sound, [math.sin(step * index) * height / (1 + rank)
                             for index, height in enumerate(envelope)], 0)
        return sound

    def chirp(self, seconds, start, end):
        growth = math.log(float(end) / float(start)) / frames(seconds)
        step = math.tau * float(start) / RATE
        return [math.sin(step * math.expm1(growth * index) / growth) * height
                for index, height in enumerate(decay(seconds))]

    def puff(self, seconds):
        return self.noise(decay(seconds))

    def swell(self, seconds):
        length = frames(seconds)
        return self.noise(math.sin(math.pi * index / length) ** 2 for index in range(length))

    def steady(self):
        overlap = frames(OVERLAP)
        rise = [math.sin(math.pi / 2 * index / overlap) for index in range(overlap)]
        return self.noise(rise + [1] * (frames(self.settings["loop"]) - overlap) + rise[::-1])

    def tone(self, seconds, wave, hertz):
        result = run("sox", "-R", *raw(1), "-n", "-t", "f32", "-", "synth", seconds, wave, hertz,
                     "gain", -6, "fade", "h", 0.008, seconds, 0.02)
        return array("f", result.stdout)

    def notes(self, program, tune, channel=1):
        stereo = perform(f"X:1\nM:none\nL:1/16\nQ:1/4=300\nK:G\n%%MIDI channel {channel}\n"
                         f"%%MIDI program {program}\n%%MIDI beat 96 96 96 1\n{tune}\n")
        return trim(sox(stereo, 2, "remix", "-"))

    def drum(self, key, rhythm):
        return self.notes(0, f"%%MIDI drummap c {key}\n{rhythm}", channel=10)

    def read(self, line):
        placement, is_layer, sound = line.partition(":")
        if not is_layer:
            name, value = line.split()
            if name not in self.settings:
                raise BakeError(f"no setting is called {name}")
            self.settings[name] = float(value)
            return
        source, _, effects = sound.partition("|")
        name, *arguments = shlex.split(source)
        if name not in self.sources:
            raise BakeError(f"no source is called {name}")
        samples = with_peak(self.sources[name](*arguments), SOX_HEADROOM)
        if effects:
            samples = sox(samples, 1, "pad", 0, 0.02, *effects.split())
        clauses = (clause.split() for clause in placement.split(","))
        self.place(samples, **{word: [float(number) for number in numbers] for word, *numbers in clauses})

    def place(self, samples, at=(), scatter=None, level=(0,), vary=(0, 0)):
        times = list(at)
        if scatter:
            count, start, end = scatter
            times += [self.random.uniform(start, end) for _ in range(int(count))]
        samples = with_peak(samples, SOX_HEADROOM + level[0])
        for time in times:
            mix_into(self.mix, self.varied(samples, *vary), frames(time))

    def varied(self, samples, semitones, decibels):
        if not (semitones or decibels):
            return samples
        speed = 2 ** (self.random.uniform(-semitones, semitones) / 12)
        gain = amplitude(-self.random.uniform(0, decibels))
        positions = (divmod(index * speed, 1) for index in range(int((len(samples) - 1) / speed)))
        return [gain * (samples[int(whole)] * (1 - part) + samples[int(whole) + 1] * part)
                for whole, part in positions]

    def finish(self):
        sound = with_peak(self.mix, SOX_HEADROOM)
        if self.settings["reverb"]:
            sound = add_room(sound, 1, self.settings["reverb"])
        if self.settings["loop"]:
            sound = fold(sound, frames(self.settings["loop"]))
        else:
            sound = sox(trim(sound), 1, "reverse", "fade", "h", 0.015, "reverse", "pad", 0.003, 0.01)
        return sound, self.settings["loudness"] - effect_loudness(sound)


def bake_recipe(name, text):
    recipe = Recipe(name)
    for number, line in enumerate(text.splitlines(), 1):
        try:
            if line.strip() and not line.startswith("#"):
                recipe.read(line)
        except (BakeError, TypeError, ValueError) as error:
            raise BakeError(f"line {number}: {error}") from error
    return recipe.finish()


def encode(samples, channels, gain, output):
    gain = min(gain, PEAK_LIMIT - peak_level(samples, channels))
    pcm = run("sox", "-D", *raw(channels), "-", "-t", "s16", "-L", "-", "gain", gain, feed=samples)
    ogg = run("oggenc", "--quiet", "--raw", "--raw-chan", channels, "--raw-rate", RATE,
              "--quality", 3 if channels == 2 else 5, "--serial", 1, "-", feed=pcm.stdout)
    output.parent.mkdir(parents=True, exist_ok=True)
    output.write_bytes(ogg.stdout)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("source", type=Path)
    parser.add_argument("output", type=Path)
    arguments = parser.parse_args()

    source = arguments.source
    try:
        if source.suffix == ".abc":
            channels, (samples, gain) = 2, bake_score(source.read_text())
        else:
            channels, (samples, gain) = 1, bake_recipe(source.stem, source.read_text())
        encode(samples, channels, gain, arguments.output)
    except (BakeError, OSError) as error:
        sys.exit(f"{source}: {error}")


if __name__ == "__main__":
    main()
