"""Synthesises assets/sounds/.

The sounds are those of a wooden toy on a table: blocks tick, bars ring, air moves, and only the lock is
metal. Whatever has a pitch is in D major pentatonic, so that sounds which overlap agree.
"""

import subprocess
from pathlib import Path

import numpy as np

from sounds.synth import BAR, BLOCK, METAL, RATE, air, bubble, finished, in_room, mix, strike, tap

SOUNDS = Path(__file__).resolve().parents[1] / "sounds"

D4, A4, D5, E5, F_SHARP5, A5, B5, D6 = (440 * 2 ** (step / 12) for step in (-7, 0, 5, 7, 9, 12, 14, 17))

PEAK_LIMIT = -3  # dBFS, as decoded
EDGE_LIMIT = -54  # dBFS, of the first and the last sample


def note(pitch, decay):
    return strike(BAR, pitch, decay, attack=0.002)


def ratchet(first, second, seed):
    """Two teeth of a wooden ratchet, spaced so that it ticks evenly when played end to end."""
    return mix(
        0.08,
        (0, 1, tap(BLOCK, first, 0.005, seed)),
        (0.042, 0.8, tap(BLOCK, second, 0.005, seed + 1)),
    )


def matched():
    """A rising fifth, quick enough to be heard as one event."""
    return in_room(
        mix(
            0.55,
            (0, 0.25, tap(BLOCK, A4, 0.008, seed=5)),
            (0, 0.3, note(D4, 0.07)),
            (0, 0.8, note(D5, 0.08)),
            (0.055, 0.9, note(A5, 0.1)),
        ),
        wet=0.12,
    )


def run_of_notes(seconds, pitches, step, decay):
    return mix(seconds, *((i * step, 1, note(pitch, decay)) for i, pitch in enumerate(pitches)))


def matched2():
    return in_room(run_of_notes(0.65, [F_SHARP5, A5, D6], step=0.055, decay=0.1), wet=0.12)


def appear():
    bubbles = [(0.06 * i, 0.6 + 0.2 * i, bubble(0.7 * p, p, 0.012, 0.04)) for i, p in enumerate([A4, D5, E5])]
    return in_room(mix(0.42, (0, 0.06, air(0.25, (500, 1400, 2000), 0.5, 1.2, seed=6)), *bubbles), wet=0.1)


def undo():
    """The match taken back: air drawn in under two falling notes."""
    return in_room(
        mix(
            0.36,
            (0, 0.1, air(0.25, (2200, 1100, 500), 0.45, 1.2, seed=7)),
            (0, 0.8, bubble(E5, D5, 0.012, 0.035)),
            (0.085, 1, bubble(D5, A4, 0.012, 0.045)),
        ),
        wet=0.08,
    )


def pop():
    return mix(0.13, (0, 1, bubble(D4, D5, 0.007, 0.018)), (0, 0.2, tap(BLOCK, D6, 0.004, seed=8)))


def soft_pop():
    """The game also plays this a fifth and an octave up, which stays in key."""
    return in_room(mix(0.3, (0, 1, bubble(A4, D5, 0.006, 0.05)), (0.004, 0.12, note(D6, 0.04))), wet=0.06)


def scroll_click():
    return mix(0.03, (0, 1, tap(BLOCK, 1500, 0.0025, seed=9)))


def sweep():
    """Card sliding over card, fastest half-way like the band that it goes with."""
    return mix(
        0.5,
        (0, 1, air(0.5, (350, 900, 550), 0.48, 1.5, seed=10)),
        (0.06, 0.22, air(0.38, (1800, 3200, 2200), 0.48, 1.2, seed=11)),
    )


def whoosh(pitch, crest, seed):
    """Rings flying off: rises all the way, with a faint whistle on the given pitch."""
    return mix(
        0.36,
        (0, 1, air(0.36, (0.5 * pitch, 1.3 * pitch, 3 * pitch), crest, 1.3, seed)),
        (0, 0.3, air(0.36, (1.5 * pitch, 2 * pitch, 2.5 * pitch), crest + 0.1, 0.2, seed + 1)),
    )


def locked():
    """Two dull knocks, the second lower, and a padlock that does not give."""
    return mix(
        0.26,
        (0, 1, tap(BLOCK, 330, 0.016, seed=12)),
        (0.006, 0.12, tap(METAL, 1650, 0.012, seed=13)),
        (0.1, 0.9, tap(BLOCK, 262, 0.022, seed=14)),
        (0.107, 0.09, tap(METAL, 1480, 0.015, seed=15)),
    )


def lock_shake():
    """Eight shakes of 0.12 seconds with a clink at either turn, no two alike, lest the loop be heard."""
    random = np.random.RandomState(16)
    parts = []
    for turn in range(16):
        start = 0.06 * turn + (random.uniform(-0.004, 0.004) if turn else 0)
        gain = random.uniform(0.7, 1) * (0.7 if turn % 2 else 1)
        pitch = random.uniform(0.96, 1.04) * (1480 if turn % 2 else 1650)
        parts.append((start, gain, tap(METAL, pitch, 0.009, seed=100 + turn)))
        parts.append((start, 0.7 * gain, strike(BLOCK, pitch / 3.5, 0.008)))
    return mix(0.956, *parts)


def lock_break():
    """The shackle snaps, the halves tinkle away, and a chord opens: the game's one fanfare."""
    return in_room(
        mix(
            1.4,
            (0, 0.8, tap(METAL, 1650, 0.02, seed=17)),
            (0, 1, tap(BLOCK, D4, 0.03, seed=18)),
            (0.045, 0.3, tap(METAL, 2 * D6, 0.04, seed=19)),
            (0.02, 0.06, air(0.6, (900, 2600, 4500), 0.25, 1.3, seed=20)),
            (0.1, 0.7, run_of_notes(1.3, [D5, F_SHARP5, A5], step=0.085, decay=0.16)),
            (0.355, 0.75, note(D6, 0.26)),
            (0.355, 0.35, note(D4, 0.26)),
        ),
        wet=0.16,
        decay=0.14,
    )


def sound_set():
    """Each sound with its loudness. What is heard all the time is quiet and what is earned is loud.

    The game turns some down as it plays them (pop3 to 0.3, the whooshes and lockshake to 0.5, sweep to
    0.8), which their levels allow for.
    """
    return {
        "windup": (ratchet(A5, B5, seed=1), -31),
        "unwind": (ratchet(F_SHARP5, E5, seed=3), -32),
        "matched": (matched(), -17),
        "matched2": (matched2(), -17),
        "appear": (appear(), -21),
        "undo": (undo(), -21),
        "pop": (pop(), -22),
        "pop3": (soft_pop(), -15.5),
        "scrollclick": (scroll_click(), -36),
        "sweep": (sweep(), -26),
        "lockbreak": (lock_break(), -15.5),
        "lockshake": (lock_shake(), -27),
        "locked": (locked(), -23),
        "whoosh1": (whoosh(D5, 0.3, seed=30), -21),
        "whoosh2": (whoosh(E5, 0.26, seed=32), -21),
        "whoosh3": (whoosh(F_SHARP5, 0.33, seed=34), -21),
        "whoosh4": (whoosh(A5, 0.28, seed=36), -21),
    }


def encode(sound, path):
    pcm = np.round(np.clip(sound, -1, 1) * 32767).astype("<i2").tobytes()
    raw_mono = ["--raw", "--raw-chan=1", f"--raw-rate={RATE}"]
    # Left to itself the encoder draws a new serial number on every run.
    command = ["oggenc", "--quiet", *raw_mono, "--quality=7", "--serial=1", f"--output={path}", "-"]
    subprocess.run(command, input=pcm, check=True)


def decode(path):
    command = ["oggdec", "--quiet", "--raw", "--output=-", path]
    return np.frombuffer(subprocess.run(command, stdout=subprocess.PIPE, check=True).stdout, "<i2") / 32768


def peak_of(sound):
    return 20 * np.log10(max(np.abs(sound).max(), 1 / 32768))


def main():
    for name, (sound, level) in sound_set().items():
        path = SOUNDS / f"{name}.ogg"
        encode(finished(sound, level), path)
        heard = decode(path)
        peak, edge = peak_of(heard), peak_of(heard[[0, -1]])
        print(f"{path.name}: {len(heard) / RATE:.2f} s, peak {peak:.1f} dBFS, ends {edge:.0f} dBFS")
        if peak > PEAK_LIMIT or edge > EDGE_LIMIT:
            raise SystemExit(f"{path.name} peaks too high or clicks at an end")


if __name__ == "__main__":
    main()
