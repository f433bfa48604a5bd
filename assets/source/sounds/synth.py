"""The instruments of the sound effects. A sound is an array of samples; times are in seconds."""

import numpy as np
from scipy import signal

RATE = 44100

# What a struck thing rings with: each mode's (frequency, level, decay time), relative to the first's.
BAR = [(1, 1, 1), (2, 0.07, 0.55), (3.98, 0.2, 0.28), (9.2, 0.035, 0.1)]
BLOCK = [(1, 1, 1), (1.59, 0.45, 0.7), (2.57, 0.3, 0.45), (4.1, 0.12, 0.3)]
METAL = [(1, 1, 1), (1.48, 0.6, 0.8), (2.09, 0.45, 0.7), (2.76, 0.3, 0.5), (3.61, 0.12, 0.35)]


def samples(seconds):
    return round(seconds * RATE)


def times(seconds):
    return np.arange(samples(seconds)) / RATE


def ramp(position):
    """Eases from 0 to 1 as the position does, and stays there beyond either end."""
    return np.sin(np.clip(position, 0, 1) * np.pi / 2) ** 2


def noise(seconds, seed):
    return np.random.RandomState(seed).standard_normal(samples(seconds))


def band(sound, low, high):
    return signal.sosfilt(signal.butter(2, (low, high), "bandpass", fs=RATE, output="sos"), sound)


def strike(modes, pitch, decay, attack=0.001):
    """A struck bar, block or piece of metal. A longer attack is a softer mallet."""
    t = times(decay * 9)
    ring = sum(
        level * np.sin(2 * np.pi * pitch * ratio * t) * np.exp(-t / (decay * share))
        for ratio, level, share in modes
    )
    return ring * ramp(t / attack)


def tap(modes, pitch, decay, seed):
    """A hard strike, with the scuff of the two things meeting."""
    ring = strike(modes, pitch, decay, attack=0.0005)
    t = times(decay * 9)
    scuff = band(noise(decay * 9, seed), pitch, min(pitch * 4, 9000))
    return ring + scuff * ramp(t / 0.0004) * np.exp(-t / 0.002)


def bubble(start, end, glide, decay):
    """A round tone that slides from one pitch and settles on another."""
    t = times(decay * 9)
    phase = 2 * np.pi * np.cumsum(end + (start - end) * np.exp(-t / glide)) / RATE
    tone = np.sin(phase) + 0.14 * np.sin(2 * phase) * np.exp(-t / decay)
    return tone * ramp(t / 0.002) * np.exp(-t / decay)


def air(seconds, pitches, crest, octaves, seed):
    """A breath of noise, loudest at the fraction `crest` of its length.

    Its band is about `octaves` wide and passes through the three `pitches` at its start, crest and end.
    """
    frequencies, moments, spectrum = signal.stft(noise(seconds, seed), RATE, nperseg=512)
    centre = np.interp(moments / seconds, (0, crest, 1), np.log2(pitches))
    distance = (np.log2(np.maximum(frequencies, 1))[:, None] - centre) / octaves
    rush = signal.istft(spectrum * np.exp(-2 * distance**2), RATE)[1][: samples(seconds)]
    position = times(seconds) / seconds
    swell = ramp(position / crest) * ramp((1 - position) / (1 - crest)) ** 1.5
    return rush / rush.std() * swell


def mix(seconds, *parts):
    """Lays (start, gain, sound) parts over one another."""
    whole = np.zeros(samples(seconds))
    for start, gain, sound in parts:
        stretch = whole[samples(start) :][: len(sound)]
        stretch += gain * sound[: len(stretch)]
    return whole


def in_room(sound, wet, decay=0.07):
    """Adds the echo of a small, soft room, and lets the last third die away."""
    t = times(decay * 7)
    echo = band(noise(decay * 7, seed=0), 300, 4000) * ramp(t / 0.015) * np.exp(-t / decay)
    echoed = signal.fftconvolve(sound, echo / np.linalg.norm(echo))[: len(sound)]
    return (sound + wet * echoed) * ramp(np.linspace(3, 0, len(sound)))


def loudness(sound):
    """The level of the loudest tenth of a second in dBFS, roughly as the ear weighs it."""
    heard = signal.sosfilt(signal.butter(1, 400, "highpass", fs=RATE, output="sos"), sound)
    window = np.full(samples(0.1), 1 / samples(0.1))
    return 10 * np.log10(signal.fftconvolve(heard**2, window).max())


def finished(sound, level):
    """Free of rumble and hiss, at the given loudness, and silent at both ends so that it can loop."""
    t = np.arange(len(sound)) / RATE
    sound = band(sound, 90, 9000) * ramp((t[-1] - t) / 0.008)
    # The encoder smears an attack a little way back; this keeps the smear off the first sample.
    sound = np.concatenate([np.zeros(samples(0.004)), sound])
    return sound * 10 ** ((level - loudness(sound)) / 20)
