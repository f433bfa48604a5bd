"""Holds the game's start-up time, peak memory and idle CPU against an empty window's. bench/run calls this."""

import json
import os
import re
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

BIN = Path(sys.argv[1])
STARTS = 11
SETTLING_SECONDS = 4
RESTING_SECONDS = 10


class Running:
    """A program that has shown its first frame."""

    def __init__(self, name, data_home):
        environment = dict(os.environ, LD_PRELOAD=str(BIN / "libframe_probe.so"), XDG_DATA_HOME=data_home)
        environment.setdefault("ALSOFT_DRIVERS", "null")
        started = time.monotonic()
        self.process = subprocess.Popen([BIN / name], env=environment, stdout=subprocess.PIPE, text=True)
        self.first_frame = float(self.process.stdout.readline()) - started

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.process.terminate()
        self.process.wait()

    def peak_mib(self):
        status = Path(f"/proc/{self.process.pid}/status").read_text()
        return int(re.search(r"VmHWM:\s*(\d+)", status)[1]) / 1024

    def cpu_seconds(self):
        threads = Path(f"/proc/{self.process.pid}/task").iterdir()
        return sum(int((thread / "schedstat").read_text().split()[0]) for thread in threads) / 1e9

    def resting_cpu_percent(self):
        time.sleep(SETTLING_SECONDS)
        before = self.cpu_seconds()
        time.sleep(RESTING_SECONDS)
        return (self.cpu_seconds() - before) / RESTING_SECONDS * 100


def first_frames(data_home):
    times = {"empty_window": [], "quorvel": []}
    for _ in range(STARTS):
        for name, seconds in times.items():
            with Running(name, data_home) as program:
                seconds.append(program.first_frame)
    return [statistics.median(seconds) for seconds in times.values()]


def main(data_home):
    empty, game = first_frames(data_home)
    print(f"First frame, median of {STARTS}: {game:.3f} s against {empty:.3f} s, {game / empty:.2f} times")

    with Running("empty_window", data_home) as program:
        empty_mib = program.peak_mib()

    # A hand moves on the first puzzle, and a thumbnail in an untouched pack; these two screens stand still.
    path = Path(data_home, "quorvel", "quorvel.json")
    record = json.loads(path.read_text())
    screens = {
        "Game screen": dict(record, in_progress_game=record["current_pack"]["puzzles"][5]),
        "Home screen": dict(record, in_progress_game=None, latest_pack=30, completed=[1],
                            current_pack={"pack_num": 30, "num_puzzles": 6}),
    }
    for screen, state in screens.items():
        path.write_text(json.dumps(state))
        with Running("quorvel", data_home) as program:
            cpu = program.resting_cpu_percent()
            mib = program.peak_mib()
        print(f"{screen}: {cpu:.2f}% of a core at rest; "
              f"peak {mib:.0f} MiB against {empty_mib:.0f} MiB, {mib / empty_mib:.2f} times")


with tempfile.TemporaryDirectory() as folder:
    main(folder)
