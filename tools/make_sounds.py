#!/usr/bin/env python3
"""Synthesises the game's sound effects, the ragdoll's voices and the music loops into
assets/Sounds/*.wav. The voices are formant-synthesised shouts ("hup!", "ouch!"), male and female.

Standard library only, and deterministic: the same script writes the same bytes, so the committed
files can be regenerated and diffed. 22050 Hz, mono, 16-bit.

    python3 tools/make_sounds.py            # writes every clip
    python3 tools/make_sounds.py coin pop   # only those
"""

import array
import math
import os
import sys
import wave

RATE = 22050
TAU = 2.0 * math.pi
OUT_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "Sounds")


# --- building blocks -------------------------------------------------------------------------

class Noise:
    """A small linear congruential generator: the same numbers on every machine and Python."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF

    def next(self):
        self.state = (1664525 * self.state + 1013904223) & 0xFFFFFFFF
        return self.state / 2147483648.0 - 1.0

    def uniform(self, lo, hi):
        return lo + (hi - lo) * (self.next() + 1.0) * 0.5


def buffer(seconds):
    return [0.0] * int(round(seconds * RATE))


def add(buf, start, samples, gain=1.0, wrap=False):
    """Mixes `samples` into `buf` from `start` seconds; with wrap, tails run on past the loop end
    into its beginning so a loop has no seam."""
    n = len(buf)
    i0 = int(round(start * RATE))
    for k, s in enumerate(samples):
        i = i0 + k
        if i >= n:
            if not wrap:
                break
            i %= n
        buf[i] += s * gain


def note_freq(name):
    """'C5', 'G#4', 'Bb3' -> Hz (A4 = 440)."""
    steps = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}[name[0]]
    rest = name[1:]
    if rest[0] == "#":
        steps += 1
        rest = rest[1:]
    elif rest[0] == "b":
        steps -= 1
        rest = rest[1:]
    midi = 12 * (int(rest) + 1) + steps
    return 440.0 * 2.0 ** ((midi - 69) / 12.0)


def lowpass(samples, cutoff):
    """One-pole low-pass; `cutoff` in Hz, a number or a function of the sample index."""
    out = []
    y = 0.0
    fixed = not callable(cutoff)
    a = 1.0 - math.exp(-TAU * cutoff / RATE) if fixed else 0.0
    for i, x in enumerate(samples):
        if not fixed:
            a = 1.0 - math.exp(-TAU * cutoff(i) / RATE)
        y += a * (x - y)
        out.append(y)
    return out


def highpass(samples, cutoff):
    low = lowpass(samples, cutoff)
    return [x - l for x, l in zip(samples, low)]


def bandpass(samples, centre, q):
    """RBJ band-pass biquad (constant peak gain); `centre` a number or a function of the index."""
    out = []
    x1 = x2 = y1 = y2 = 0.0
    for i, x in enumerate(samples):
        f = centre(i) if callable(centre) else centre
        w = TAU * min(f, RATE * 0.45) / RATE
        alpha = math.sin(w) / (2.0 * q)
        a0 = 1.0 + alpha
        b0 = alpha / a0
        a1 = -2.0 * math.cos(w) / a0
        a2 = (1.0 - alpha) / a0
        y = b0 * x - b0 * x2 - a1 * y1 - a2 * y2
        x2, x1 = x1, x
        y2, y1 = y1, y
        out.append(y)
    return out


def echo(buf, delay, feedback, mix, loop=False):
    """Feedback delay. On a loop it runs twice round so the echoes of the end reach the start."""
    d = int(round(delay * RATE))
    n = len(buf)
    line = [0.0] * d
    out = list(buf)
    passes = 2 if loop else 1
    for p in range(passes):
        for i in range(n):
            k = (p * n + i) % d
            wet = line[k]
            line[k] = buf[i] + wet * feedback
            if p == passes - 1:
                out[i] = buf[i] + wet * mix
    return out


def envelope(t, attack, decay_tau):
    """Fast attack, exponential decay; t in seconds."""
    if t < attack:
        return t / attack
    return math.exp(-(t - attack) / decay_tau)


def adsr(t, length, attack, decay, sustain, release):
    if t < attack:
        level = t / attack
    elif t < attack + decay:
        level = 1.0 - (1.0 - sustain) * (t - attack) / decay
    else:
        level = sustain
    if t > length:
        level *= max(0.0, 1.0 - (t - length) / release)
    return level


def normalise(buf, peak):
    top = max(abs(s) for s in buf) or 1.0
    return [s * peak / top for s in buf]


def soft_clip(buf, drive):
    k = math.tanh(drive)
    return [math.tanh(s * drive) / k for s in buf]


def fade_edges(buf, fade_in=0.002, fade_out=0.01):
    n = len(buf)
    a = max(1, int(fade_in * RATE))
    b = max(1, int(fade_out * RATE))
    for i in range(min(a, n)):
        buf[i] *= i / a
    for i in range(min(b, n)):
        buf[n - 1 - i] *= i / b
    return buf


def write(name, buf):
    os.makedirs(OUT_DIR, exist_ok=True)
    pcm = array.array("h", (int(round(max(-1.0, min(1.0, s)) * 32767)) for s in buf))
    if sys.byteorder != "little":
        pcm.byteswap()
    with wave.open(os.path.join(OUT_DIR, name + ".wav"), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(pcm.tobytes())


# --- instruments -----------------------------------------------------------------------------

def tone(freq, seconds, shape, env, vibrato=0.0, vib_rate=5.5, vib_delay=0.15):
    """One oscillator note; `shape(phase)` gives the wave, `env(t)` the level."""
    out = []
    phase = 0.0
    for i in range(int(seconds * RATE)):
        t = i / RATE
        f = freq
        if vibrato and t > vib_delay:
            f *= 1.0 + vibrato * math.sin(TAU * vib_rate * (t - vib_delay))
        phase += f / RATE
        out.append(shape(phase) * env(t))
    return out


def soft_square(phase):
    return math.tanh(2.2 * math.sin(TAU * phase))


def triangle(phase):
    p = phase % 1.0
    return 4.0 * p - 1.0 if p < 0.5 else 3.0 - 4.0 * p


def saw(freq, harmonics):
    count = max(1, min(harmonics, int(RATE * 0.45 / freq)))

    def shape(phase):
        return sum(math.sin(TAU * phase * h) / h for h in range(1, count + 1)) * 0.6
    return shape


def bell(freq, seconds, tau=0.35):
    """Inharmonic partials of a small bell or glockenspiel bar."""
    partials = ((1.0, 1.0, 1.0), (2.76, 0.35, 0.45), (5.4, 0.15, 0.25))
    out = []
    for i in range(int(seconds * RATE)):
        t = i / RATE
        s = 0.0
        for ratio, level, life in partials:
            if freq * ratio < RATE * 0.45:
                s += level * math.sin(TAU * freq * ratio * t) * math.exp(-t / (tau * life))
        out.append(s * min(1.0, t / 0.002))
    return out


def electric_piano(freq, seconds, length):
    """Two-operator FM: a mellow keys sound whose brightness fades as the note rings."""
    out = []
    for i in range(int(seconds * RATE)):
        t = i / RATE
        index = 1.4 * math.exp(-t / 0.25) + 0.2
        s = math.sin(TAU * freq * t + index * math.sin(TAU * freq * t))
        out.append(s * adsr(t, length, 0.004, 0.4, 0.45, 0.25))
    return out


def pluck(freq, seconds, bright=0.5):
    """Karplus-Strong string: a noise burst circulating in a damped delay line."""
    rng = Noise(int(freq * 1000))
    period = max(2, int(round(RATE / freq)))
    line = [rng.next() for _ in range(period)]
    line = lowpass(line, 2000 + 6000 * bright)
    out = []
    prev = 0.0
    for i in range(int(seconds * RATE)):
        k = i % period
        cur = line[k]
        line[k] = 0.996 * 0.5 * (cur + prev)
        prev = cur
        out.append(cur)
    return out


def bass_note(freq, seconds, length):
    out = []
    for i in range(int(seconds * RATE)):
        t = i / RATE
        s = math.sin(TAU * freq * t) + 0.35 * math.sin(TAU * 2 * freq * t) * math.exp(-t / 0.1)
        out.append(math.tanh(1.5 * s) * adsr(t, length, 0.005, 0.15, 0.7, 0.05))
    return out


def pad_chord(freqs, seconds, length):
    out = [0.0] * int(seconds * RATE)
    for f in freqs:
        for detune in (0.997, 1.003):
            ff = f * detune
            for i in range(len(out)):
                t = i / RATE
                s = math.sin(TAU * ff * t) + 0.3 * math.sin(TAU * 2 * ff * t)
                out[i] += s * adsr(t, length, 0.35, 0.3, 0.8, 0.45)
    return lowpass(out, 1800)


def kick(level=1.0):
    out = []
    phase = 0.0
    for i in range(int(0.35 * RATE)):
        t = i / RATE
        f = 48 + 110 * math.exp(-t / 0.03)
        phase += f / RATE
        out.append(math.sin(TAU * phase) * math.exp(-t / 0.12) * level)
    return out


def snare(seed, level=1.0):
    rng = Noise(seed)
    noise = highpass([rng.next() for _ in range(int(0.25 * RATE))], 900)
    out = []
    for i, n in enumerate(noise):
        t = i / RATE
        body = math.sin(TAU * 185 * t) * math.exp(-t / 0.04)
        out.append((0.8 * n * math.exp(-t / 0.07) + 0.5 * body) * level)
    return out


def hat(seed, level=1.0, tau=0.025):
    rng = Noise(seed)
    noise = highpass([rng.next() for _ in range(int(8 * tau * RATE))], 6000)
    return [n * math.exp(-(i / RATE) / tau) * level for i, n in enumerate(noise)]


# --- effects ---------------------------------------------------------------------------------

def make_click():
    out = []
    rng = Noise(1)
    for i in range(int(0.06 * RATE)):
        t = i / RATE
        s = math.sin(TAU * 1500 * t) * math.exp(-t / 0.009)
        s += 0.4 * math.sin(TAU * 3100 * t) * math.exp(-t / 0.004)
        s += 0.3 * rng.next() * math.exp(-t / 0.0015)
        out.append(s)
    return normalise(fade_edges(out, 0.0005), 0.7)


def make_pop():
    out = []
    phase = 0.0
    for i in range(int(0.14 * RATE)):
        t = i / RATE
        f = 300 * (1100 / 300) ** min(1.0, t / 0.045)
        phase += f / RATE
        out.append(math.sin(TAU * phase) * envelope(t, 0.002, 0.03))
    return normalise(fade_edges(out, 0.0005), 0.8)


def make_coin():
    out = buffer(0.55)
    first = tone(note_freq("B5"), 0.08, soft_square, lambda t: envelope(t, 0.002, 0.2))
    second = tone(note_freq("E6"), 0.47, soft_square, lambda t: envelope(t, 0.002, 0.12))
    add(out, 0.0, first, 0.7)
    add(out, 0.075, second, 0.7)
    out = lowpass(out, 5000)
    return normalise(fade_edges(out), 0.8)


def make_collect():
    out = buffer(0.6)
    for k, name in enumerate(("C6", "E6", "G6", "C7")):
        add(out, k * 0.055, bell(note_freq(name), 0.6 - k * 0.055, tau=0.18), 0.6)
    return normalise(fade_edges(out), 0.8)


def make_unlock():
    out = buffer(1.2)
    add(out, 0.0, bell(note_freq("G5"), 0.3, tau=0.15), 0.7)
    for name in ("C6", "E6", "G6"):
        add(out, 0.13, bell(note_freq(name), 1.07, tau=0.5), 0.45)
    add(out, 0.13, tone(note_freq("C4"), 1.0, triangle, lambda t: envelope(t, 0.01, 0.35)), 0.35)
    rng = Noise(7)
    for k in range(9):
        at = 0.2 + 0.08 * k + rng.uniform(0.0, 0.03)
        add(out, at, bell(rng.uniform(2500, 4200), 0.2, tau=0.06), 0.18)
    out = echo(out, 0.11, 0.3, 0.25)
    return normalise(fade_edges(out), 0.8)


def make_win():
    beat = 0.11
    out = buffer(2.1)
    lead = lambda length: (lambda t: adsr(t, length, 0.005, 0.05, 0.7, 0.08))
    melody = (("C5", 1), ("E5", 1), ("G5", 1), ("C6", 1), ("G5", 1), ("C6", 1))
    at = 0.0
    for name, beats in melody:
        length = beats * beat * 0.85
        add(out, at, tone(note_freq(name), length + 0.1, soft_square, lead(length)), 0.35)
        at += beats * beat
    final = 1.25
    for name in ("C5", "E5", "G5", "C6"):
        add(out, at, tone(note_freq(name), final + 0.35, soft_square, lead(final),
                          vibrato=0.006), 0.22)
    add(out, at, bell(note_freq("C7"), 1.2, tau=0.4), 0.25)
    add(out, at, bass_note(note_freq("C3"), final + 0.1, final), 0.5)
    add(out, 0.0, kick(0.5), 1.0)
    add(out, at, kick(0.6), 1.0)
    add(out, at, snare(3, 0.35), 1.0)
    out = lowpass(out, 6000)
    out = echo(out, 0.16, 0.25, 0.2)
    return normalise(fade_edges(out), 0.85)


def make_lose():
    out = buffer(2.0)
    notes = (("G4", 0.0, 0.28), ("F#4", 0.32, 0.28), ("F4", 0.64, 0.28), ("E4", 0.96, 0.8))
    for name, at, length in notes:
        f = note_freq(name)
        vib = 0.012 if length > 0.5 else 0.0
        raw = tone(f, length + 0.2, saw(f, 10), lambda t, L=length: adsr(t, L, 0.02, 0.1, 0.8, 0.15),
                   vibrato=vib, vib_rate=6.0, vib_delay=0.2)
        # A cutoff that opens and closes with each note gives the muted-trombone "wah".
        wah = lowpass(raw, lambda i, L=length: 300 + 1500 * math.sin(math.pi * min(1.0, i / RATE / (L + 0.05))))
        add(out, at, wah, 0.8)
    return normalise(fade_edges(out), 0.6)


def make_runner_jump():
    # A short rising chirp: the runner's hop, light enough to repeat every second.
    out = []
    phase = 0.0
    for i in range(int(0.16 * RATE)):
        t = i / RATE
        f = 420 * (1300 / 420) ** min(1.0, t / 0.11)
        phase += f / RATE
        out.append(soft_square(phase % 1.0) * envelope(t, 0.003, 0.06))
    return normalise(fade_edges(lowpass(out, 3500), 0.0005), 0.55)


def make_runner_game_over():
    # A thud, then two falling square notes: the run is over, try again.
    out = buffer(0.9)
    add(out, 0.0, kick(0.9)[: int(0.25 * RATE)], 0.7)
    for name, at, length in (("E5", 0.08, 0.16), ("A4", 0.26, 0.5)):
        note = tone(note_freq(name), length + 0.1, soft_square,
                    lambda t, L=length: adsr(t, L, 0.005, 0.05, 0.7, 0.08))
        add(out, at, lowpass(note, 2500), 0.5)
    return normalise(fade_edges(out), 0.6)


def make_hit():
    rng = Noise(11)
    thump = kick(1.0)[: int(0.3 * RATE)]
    noise = lowpass([rng.next() * math.exp(-(i / RATE) / 0.025) for i in range(len(thump))], 1200)
    out = [a + 0.9 * b for a, b in zip(thump, noise)]
    return normalise(fade_edges(out, 0.0005), 0.85)


def make_fire():
    seconds = 1.1
    rng = Noise(21)
    n = int(seconds * RATE)
    roar = lowpass([rng.next() for _ in range(n)], 900)
    roar = [s * envelope(i / RATE, 0.08, 0.45) for i, s in enumerate(roar)]
    rumble = lowpass([rng.next() for _ in range(n)], 90)
    out = [a * 1.6 + b * 5.0 * envelope(i / RATE, 0.05, 0.5) for i, (a, b) in enumerate(zip(roar, rumble))]
    for _ in range(40):
        at = rng.uniform(0.02, 0.9)
        length = int(rng.uniform(0.002, 0.006) * RATE)
        crack = highpass([rng.next() * math.exp(-k / (0.3 * length)) for k in range(length * 3)], 2500)
        add(out, at, crack, rng.uniform(0.2, 0.6) * math.exp(-at / 0.6))
    return normalise(fade_edges(out, 0.005, 0.08), 0.8)


def make_electric():
    seconds = 0.8
    rng = Noise(31)
    n = int(seconds * RATE)
    out = []
    phase = 0.0
    gate = 1.0
    for i in range(n):
        t = i / RATE
        if i % int(0.03 * RATE) == 0:
            gate = 1.0 if rng.next() > -0.5 else 0.25
        f = 110 * (1.0 + 0.08 * rng.next())
        phase += f / RATE
        buzz = math.tanh(4.0 * math.sin(TAU * phase)) * (0.6 + 0.4 * math.sin(TAU * 1700 * t))
        out.append(buzz * gate * envelope(t, 0.005, 0.35))
    sizzle = highpass([rng.next() for _ in range(n)], 4000)
    out = [a + 0.5 * b * envelope(i / RATE, 0.002, 0.2) for i, (a, b) in enumerate(zip(out, sizzle))]
    out = lowpass(out, 7000)
    return normalise(fade_edges(out, 0.002, 0.05), 0.75)


def make_water_splash():
    seconds = 0.95
    rng = Noise(41)
    n = int(seconds * RATE)
    burst = bandpass([rng.next() for _ in range(n)], lambda i: 2200 - 1400 * min(1.0, i / (0.4 * RATE)), 1.2)
    out = [s * 2.5 * envelope(i / RATE, 0.006, 0.16) for i, s in enumerate(burst)]
    plunk = []
    phase = 0.0
    for i in range(int(0.2 * RATE)):
        t = i / RATE
        phase += (260 - 140 * min(1.0, t / 0.12)) / RATE
        plunk.append(math.sin(TAU * phase) * envelope(t, 0.003, 0.05))
    add(out, 0.0, plunk, 0.7)
    for _ in range(7):
        at = rng.uniform(0.15, 0.7)
        f0 = rng.uniform(500, 900)
        bubble = []
        phase = 0.0
        for i in range(int(0.05 * RATE)):
            t = i / RATE
            phase += f0 * (1.0 + 1.5 * t / 0.05) / RATE
            bubble.append(math.sin(TAU * phase) * envelope(t, 0.003, 0.015))
        add(out, at, bubble, rng.uniform(0.15, 0.3))
    return normalise(soft_clip(normalise(fade_edges(out, 0.002, 0.05), 1.0), 2.0), 0.8)


def make_swoosh():
    seconds = 0.42
    rng = Noise(51)
    n = int(seconds * RATE)

    def centre(i):
        x = i / n
        return 500 + 2200 * math.sin(math.pi * x) ** 1.5

    out = bandpass([rng.next() for _ in range(n)], centre, 1.6)
    out = [s * math.sin(math.pi * min(1.0, i / n)) ** 2 for i, s in enumerate(out)]
    return normalise(fade_edges(out), 0.75)


def make_spin():
    out = buffer(2.2)
    rng = Noise(61)
    at = 0.0
    gap = 0.045
    while at < 2.0:
        tick = []
        for i in range(int(0.03 * RATE)):
            t = i / RATE
            s = math.sin(TAU * 1900 * t) * math.exp(-t / 0.006)
            s += 0.6 * math.sin(TAU * 950 * t) * math.exp(-t / 0.01)
            s += 0.3 * rng.next() * math.exp(-t / 0.001)
            tick.append(s)
        add(out, at, tick, 0.7)
        at += gap
        gap *= 1.09  # the wheel slows down
    return normalise(fade_edges(out), 0.75)


def make_spin_tick():
    """One click of the wheel's pointer against a peg, played as each piece passes."""
    out = []
    rng = Noise(67)
    for i in range(int(0.025 * RATE)):
        t = i / RATE
        s = math.sin(TAU * 2300 * t) * math.exp(-t / 0.004)
        s += 0.5 * math.sin(TAU * 1150 * t) * math.exp(-t / 0.007)
        s += 0.25 * rng.next() * math.exp(-t / 0.0008)
        out.append(s)
    return normalise(fade_edges(out, 0.0003), 0.5)


# --- music -----------------------------------------------------------------------------------

def song(bpm, bars, chords, melody, lead, bass_pattern, drums, pad=False, arp=False, seed=1):
    """A loop of `bars` bars of 4/4; `melody` is (note or None, beats) pairs filling the bars."""
    spb = 60.0 / bpm
    length = bars * 4 * spb
    lead_bus = buffer(length)
    at = 0.0
    for name, beats in melody:
        if name:
            hold = beats * spb * 0.9
            add(lead_bus, at, lead(note_freq(name), hold + 0.5, hold), 1.0, wrap=True)
        at += beats * spb
    assert abs(at - length) < 1e-6, "melody does not fill the loop"
    lead_bus = echo(lead_bus, spb * 0.75, 0.3, 0.3, loop=True)

    bass_bus = buffer(length)
    pad_bus = buffer(length)
    arp_bus = buffer(length)
    for bar, chord in enumerate(chords):
        start = bar * 4 * spb
        root = note_freq(chord[0]) / 4.0
        for beat, octave, beats in bass_pattern:
            f = root * (2.0 if octave else 1.0)
            hold = beats * spb * 0.85
            add(bass_bus, start + beat * spb, bass_note(f, hold + 0.06, hold), 1.0, wrap=True)
        if pad:
            freqs = [note_freq(n) / 2.0 for n in chord]
            add(pad_bus, start, pad_chord(freqs, 4 * spb + 0.45, 4 * spb - 0.05), 1.0, wrap=True)
        if arp:
            tones = [note_freq(n) for n in chord] + [note_freq(chord[0]) * 2.0]
            for k in range(16):
                f = tones[(0, 1, 2, 3, 2, 1, 2, 3)[k % 8]]
                add(arp_bus, start + k * spb / 4, pluck(f, spb * 0.6, bright=0.3), 1.0, wrap=True)

    drum_bus = buffer(length)
    for bar in range(bars):
        for beat, kind, level in drums:
            at = (bar * 4 + beat) * spb
            seed += 1
            if kind == "kick":
                add(drum_bus, at, kick(level), 1.0, wrap=True)
            elif kind == "snare":
                add(drum_bus, at, snare(seed, level), 1.0, wrap=True)
            elif kind == "hat":
                add(drum_bus, at, hat(seed, level), 1.0, wrap=True)
            elif kind == "open":
                add(drum_bus, at, hat(seed, level, tau=0.12), 1.0, wrap=True)

    def level(bus, target):
        top = max(abs(s) for s in bus) or 1.0
        return [s * target / top for s in bus]

    mix = [0.0] * len(lead_bus)
    for bus, target in ((lead_bus, 0.42), (bass_bus, 0.42), (pad_bus, 0.18), (arp_bus, 0.16),
                        (drum_bus, 0.5)):
        if any(bus):
            for i, s in enumerate(level(bus, target)):
                mix[i] += s
    # Music sits under the effects: they play at full level over it.
    return normalise(soft_clip(mix, 1.2), 0.55)


def make_music_menu():
    chords = [("C5", "E5", "G5"), ("A4", "C5", "E5"), ("F4", "A4", "C5"), ("G4", "B4", "D5")] * 2
    melody = [
        ("E5", 1), ("G5", 1), ("C6", 1.5), ("B5", 0.5),
        ("A5", 2), ("E5", 1), ("G5", 1),
        ("F5", 1), ("A5", 1), ("C6", 1), ("A5", 1),
        ("G5", 2), ("D5", 1), ("B4", 1),
        ("E5", 1), ("G5", 1), ("C6", 1), ("E6", 1),
        ("D6", 1.5), ("C6", 0.5), ("A5", 2),
        ("F5", 1), ("A5", 1), ("G5", 1), ("F5", 1),
        ("D5", 1), ("E5", 0.5), ("D5", 0.5), ("B4", 1), (None, 1),
    ]
    bass = ((0, False, 1.5), (1.5, False, 0.5), (2, True, 1), (3, False, 1))
    drums = [(0, "kick", 0.8), (2, "kick", 0.7), (1, "snare", 0.35), (3, "snare", 0.35)]
    drums += [(b * 0.5, "hat", 0.15 if b % 2 else 0.25) for b in range(8)]
    return song(96, 8, chords, melody, electric_piano, bass, drums, pad=True, seed=100)


def make_music_gameplay():
    a_section = [("A4", "C5", "E5"), ("F4", "A4", "C5"), ("C5", "E5", "G5"), ("G4", "B4", "D5")]
    chords = a_section * 2 + [("D5", "F5", "A5"), ("A4", "C5", "E5"), ("F4", "A4", "C5"),
                              ("E4", "G#4", "B4")]
    e = 0.5
    bar_a1 = [("A4", e), ("C5", e), ("E5", e), ("A5", e), ("G5", e), ("E5", e), ("C5", 1)]
    bar_a2 = [("A4", e), ("C5", e), ("F5", e), ("A5", e), ("G5", e), ("F5", e), ("C5", 1)]
    bar_a3 = [("G4", e), ("C5", e), ("E5", e), ("G5", e), ("E5", e), ("D5", e), ("C5", 1)]
    bar_a4 = [("B4", e), ("D5", e), ("G5", 1), ("F5", e), ("E5", e), ("D5", 1)]
    bar_a8 = [("B4", e), ("D5", e), ("G5", e), ("B5", e), ("D6", 2)]
    melody = bar_a1 + bar_a2 + bar_a3 + bar_a4 + bar_a1 + bar_a2 + bar_a3 + bar_a8
    melody += [("F5", 1.5), ("E5", e), ("D5", 1), ("A5", 1)]
    melody += [("C6", 1.5), ("B5", e), ("A5", 1), ("E5", 1)]
    melody += [("F5", 1), ("A5", 1), ("C6", 1), ("A5", 1)]
    melody += [("G#5", 1.5), ("A5", e), ("B5", 1), ("E5", 1)]

    def lead(freq, seconds, length):
        raw = tone(freq, seconds, soft_square, lambda t: adsr(t, length, 0.005, 0.08, 0.6, 0.08),
                   vibrato=0.004)
        return lowpass(raw, 3200)

    bass = tuple((k * 0.5, k % 4 == 3, 0.5) for k in range(8))
    drums = [(0, "kick", 1.0), (1.5, "kick", 0.7), (2, "kick", 0.9), (1, "snare", 0.6),
             (3, "snare", 0.6), (3.5, "open", 0.18)]
    drums += [(b * 0.5, "hat", 0.2 if b % 2 else 0.32) for b in range(7)]
    return song(120, 12, chords, melody, lead, bass, drums, arp=True, seed=200)


# --- more instruments ------------------------------------------------------------------------

def marimba(freq, seconds, length=None):
    """A struck wooden bar: the fundamental and its fourth partial, the upper one dying first."""
    out = []
    for i in range(int(seconds * RATE)):
        t = i / RATE
        s = math.sin(TAU * freq * t) * math.exp(-t / 0.32)
        if freq * 3.9 < RATE * 0.45:
            s += 0.35 * math.sin(TAU * freq * 3.9 * t) * math.exp(-t / 0.05)
        if freq * 9.2 < RATE * 0.45:
            s += 0.12 * math.sin(TAU * freq * 9.2 * t) * math.exp(-t / 0.008)
        out.append(s * min(1.0, t / 0.0015))
    return out


def brass(freq, seconds, length):
    """A bright band saw whose filter opens on the attack: a small cheerful horn."""
    raw = tone(freq, seconds, saw(freq, 14), lambda t: adsr(t, length, 0.02, 0.12, 0.75, 0.1),
               vibrato=0.005, vib_rate=5.0, vib_delay=0.18)
    cutoff = lambda i: 1600 + 2600 * math.exp(-(i / RATE) / 0.18)
    return lowpass(lowpass(raw, cutoff), cutoff)


def chirp(f0, f1, seconds, shape=math.sin, curve=1.0, env=None):
    """A tone gliding from f0 to f1 (exponentially), with an optional level function."""
    out = []
    phase = 0.0
    n = int(seconds * RATE)
    for i in range(n):
        x = (i / n) ** curve
        f = f0 * (f1 / f0) ** x
        phase += f / RATE
        level = env(i / RATE) if env else 1.0
        out.append(shape(TAU * phase) * level)
    return out


def noise_burst(seed, seconds, tau, centre=None, q=1.0, high=None):
    rng = Noise(seed)
    out = [rng.next() * math.exp(-(i / RATE) / tau) for i in range(int(seconds * RATE))]
    if centre is not None:
        out = bandpass(out, centre, q)
    if high is not None:
        out = highpass(out, high)
    return out


def coin_ping(freq, seconds=0.35):
    """One small coin: two close square tones, the classic pickup figure, kept short."""
    out = buffer(seconds)
    add(out, 0.0, tone(freq, 0.06, soft_square, lambda t: envelope(t, 0.001, 0.15)), 0.6)
    add(out, 0.05, tone(freq * 4.0 / 3.0, seconds - 0.05, soft_square,
                        lambda t: envelope(t, 0.001, 0.08)), 0.6)
    return lowpass(out, 5500)


def sparkle(seed, seconds, count, lo=2600, hi=5200, level=0.2):
    rng = Noise(seed)
    out = buffer(seconds)
    for _ in range(count):
        at = rng.uniform(0.0, seconds * 0.8)
        add(out, at, bell(rng.uniform(lo, hi), 0.15, tau=0.05), rng.uniform(0.5, 1.0) * level)
    return out


# --- voices ----------------------------------------------------------------------------------
#
# A small source-filter voice: a glottal pulse train (Rosenberg shape, differentiated as the lips
# radiate it) with a little jitter and breath, through a cascade of resonators for the formants of
# the vowel; the formant, pitch and level tracks are piecewise-linear functions of time.

def track(points):
    """[(t, value), ...] -> value(t), linear between points, held outside them."""
    def value(t):
        if t <= points[0][0]:
            return points[0][1]
        for (t0, v0), (t1, v1) in zip(points, points[1:]):
            if t <= t1:
                return v0 + (v1 - v0) * (t - t0) / (t1 - t0) if t1 > t0 else v1
        return points[-1][1]
    return value


def glottal(phase, open_quotient=0.55):
    p = phase % 1.0
    rise = open_quotient * 0.65
    if p < rise:
        return 0.5 * (1.0 - math.cos(math.pi * p / rise))
    if p < open_quotient:
        return math.cos(0.5 * math.pi * (p - rise) / (open_quotient - rise))
    return 0.0


def resonate(samples, freq, bandwidth):
    """Klatt's two-pole resonator with unit gain at 0 Hz; freq and bandwidth functions of t."""
    out = []
    y1 = y2 = 0.0
    for i, x in enumerate(samples):
        t = i / RATE
        f = min(freq(t), RATE * 0.45)
        bw = bandwidth(t) if callable(bandwidth) else bandwidth
        c = -math.exp(-TAU * bw / RATE)
        b = 2.0 * math.exp(-math.pi * bw / RATE) * math.cos(TAU * f / RATE)
        a = 1.0 - b - c
        y = a * x + b * y1 + c * y2
        y2, y1 = y1, y
        out.append(y)
    return out


def voice(seconds, pitch, formants, voicing, breath, seed, jitter=0.01, scale=1.0):
    """`formants` are (freq track, bandwidth) pairs for a male tract; `scale` lengthens or
    shortens it (1.17 for a female voice). `voicing` and `breath` are level tracks."""
    rng = Noise(seed)
    n = int(seconds * RATE)
    source = []
    phase = 0.0
    prev = 0.0
    wobble = 0.0
    for i in range(n):
        t = i / RATE
        if i % 64 == 0:
            wobble = jitter * rng.next()
        phase += pitch(t) * (1.0 + wobble) / RATE
        g = glottal(phase)
        pulse = (g - prev) * 12.0
        prev = g
        source.append(pulse * voicing(t) + rng.next() * breath(t) * 0.6)
    out = source
    for freq, bw in formants:
        out = resonate(out, lambda t, f=freq: f(t) * scale, bw * scale)
    return highpass(out, 70)


def vowel_tracks(points):
    """[(t, (F1, F2, F3)), ...] -> the three formant tracks plus a fixed fourth and fifth."""
    tracks = []
    for k, bw in enumerate((90.0, 110.0, 160.0)):
        tracks.append((track([(t, f[k]) for t, f in points]), bw))
    tracks.append((lambda t: 3500.0, 250.0))
    tracks.append((lambda t: 4500.0, 300.0))
    return tracks


def consonant_burst(seed, seconds, centre, high, level):
    return [s * level for s in noise_burst(seed, seconds, seconds * 0.3, centre, 1.4, high)]


def female(points, semitones):
    return [(t, f * 2.0 ** (semitones / 12.0)) for t, f in points]


def finish_voice(buf):
    return normalise(fade_edges(lowpass(buf, 7000), 0.004, 0.02), 0.8)


# Jump: a short effort shout. (vowel formants over time, pitch contour, whether it closes on a /p/)
JUMPS = {
    "hup": ([(0.0, (520, 1190, 2390)), (0.06, (640, 1190, 2390)), (0.16, (620, 1150, 2350)),
             (0.2, (300, 900, 2200))], [(0.0, 135), (0.07, 175), (0.2, 150)], 0.21, True),
    "hyah": ([(0.0, (300, 2100, 2800)), (0.05, (350, 2000, 2700)), (0.12, (780, 1350, 2500)),
              (0.3, (740, 1250, 2450))], [(0.0, 150), (0.1, 190), (0.3, 130)], 0.32, False),
    "hep": ([(0.0, (480, 1750, 2500)), (0.05, (580, 1800, 2550)), (0.14, (560, 1750, 2500)),
             (0.17, (300, 1100, 2300))], [(0.0, 145), (0.06, 185), (0.17, 165)], 0.18, True),
}


def make_jump(word, is_male, seed):
    formant_points, pitch_points, length, closes = JUMPS[word]
    if not is_male:
        pitch_points = female(pitch_points, 10)
    h = 0.05  # the breathy /h/ before the vowel
    seconds = h + length + (0.12 if closes else 0.08)
    shift = lambda pts: [(t + h, v) for t, v in pts]
    pitch = track(shift(pitch_points))
    end = h + length
    voicing = track([(0.0, 0.0), (h * 0.7, 0.0), (h + 0.02, 1.0), (end - 0.05, 0.9),
                     (end, 0.0 if closes else 0.5), (end + 0.07, 0.0)])
    breath = track([(0.0, 0.0), (0.01, 0.35), (h, 0.3), (h + 0.03, 0.04), (end, 0.03),
                    (end + 0.02, 0.0)])
    points = [(0.0, formant_points[0][1])] + shift(formant_points)
    out = voice(seconds, pitch, vowel_tracks(points), voicing, breath, seed,
                jitter=0.012, scale=1.0 if is_male else 1.17)
    out = normalise(out, 1.0)
    if closes:
        # The lips part again after the stop: a small low puff.
        add(out, end + 0.035, normalise(consonant_burst(seed + 1, 0.03, 900, None, 1.0), 0.12))
    return finish_voice(out)


# Trap: a pained cry. (formants, pitch, length, ending: "ch" fricative, "w" glide or "h" breath)
TRAPS = {
    "ouch": ([(0.0, (800, 1250, 2550)), (0.12, (780, 1200, 2500)), (0.24, (380, 850, 2300)),
              (0.3, (330, 800, 2250))], [(0.0, 230), (0.06, 260), (0.3, 150)], 0.3, "ch"),
    "oww": ([(0.0, (750, 1200, 2550)), (0.18, (720, 1150, 2500)), (0.38, (380, 800, 2300)),
             (0.48, (330, 720, 2250))], [(0.0, 250), (0.08, 280), (0.48, 140)], 0.48, "w"),
    "ugh": ([(0.0, (600, 1200, 2400)), (0.2, (580, 1150, 2350))],
            [(0.0, 180), (0.05, 200), (0.25, 100)], 0.25, "h"),
}


def make_trap(word, is_male, seed):
    formant_points, pitch_points, length, ending = TRAPS[word]
    if not is_male:
        pitch_points = female(pitch_points, 9)
    tail = {"ch": 0.2, "w": 0.08, "h": 0.18}[ending]
    seconds = length + tail
    pitch = track(pitch_points)
    fall = 0.02 if ending == "ch" else 0.09
    voicing = track([(0.0, 0.0), (0.015, 1.0), (length - fall, 0.85), (length, 0.0)])
    breath = track([(0.0, 0.05), (length, 0.05 if ending != "h" else 0.3),
                    (length + (0.15 if ending == "h" else 0.01), 0.0)])
    jitter = 0.05 if ending == "h" else 0.02  # "ugh" is gruff
    out = voice(seconds, pitch, vowel_tracks(formant_points), voicing, breath, seed,
                jitter=jitter, scale=1.0 if is_male else 1.17)
    out = normalise(out, 1.0)
    if ending == "ch":
        # A short closure, then the /sh/ hiss: band noise high in the spectrum.
        hiss = noise_burst(seed + 2, 0.16, 0.06, 2800 if is_male else 3300, 1.5, 1500)
        hiss = [x * min(1.0, i / (0.01 * RATE)) for i, x in enumerate(hiss)]
        add(out, length + 0.03, normalise(hiss, 0.3))
    return finish_voice(out)


# --- game effects ----------------------------------------------------------------------------

def make_button_main():
    out = chirp(820, 620, 0.07, env=lambda t: envelope(t, 0.001, 0.018))
    add(out, 0.0, noise_burst(71, 0.01, 0.0015, None, 1.0, 3000), 0.25)
    return normalise(fade_edges(lowpass(out, 6000), 0.0005), 0.7)


def make_button_hint():
    out = buffer(0.6)
    for k, name in enumerate(("E6", "G#6", "B6", "E7")):
        add(out, k * 0.045, bell(note_freq(name), 0.5, tau=0.12), 0.5)
    add(out, 0.05, sparkle(72, 0.5, 8), 1.0)
    out = echo(out, 0.09, 0.25, 0.2)
    return normalise(fade_edges(out), 0.75)


def make_button_play():
    out = buffer(0.6)
    add(out, 0.0, chirp(300, 900, 0.16, shape=lambda p: math.tanh(2.0 * math.sin(p)), curve=0.7,
                        env=lambda t: envelope(t, 0.004, 0.12)), 0.5)
    for name in ("C5", "G5", "C6"):
        add(out, 0.12, pluck(note_freq(name), 0.45, bright=0.6), 0.35)
    out = lowpass(out, 6000)
    return normalise(fade_edges(out), 0.8)


def make_level_choice():
    out = buffer(0.3)
    add(out, 0.0, marimba(note_freq("G5"), 0.1), 0.6)
    add(out, 0.06, marimba(note_freq("D6"), 0.24), 0.6)
    return normalise(fade_edges(out), 0.75)


def make_setting(opening):
    seconds = 0.3
    rng = Noise(73 if opening else 74)
    n = int(seconds * RATE)
    lo, hi = (500, 2600) if opening else (2600, 500)
    air = bandpass([rng.next() for _ in range(n)], lambda i: lo * (hi / lo) ** (i / n), 2.0)
    air = [s * math.sin(math.pi * i / n) ** 2 for i, s in enumerate(air)]
    out = [0.6 * s for s in air]
    at = 0.2 if opening else 0.0
    f0, f1 = (500, 900) if opening else (900, 450)
    add(out, at, chirp(f0, f1, 0.08, env=lambda t: envelope(t, 0.002, 0.025)), 0.5)
    return normalise(fade_edges(out), 0.65)


def make_page_scroll():
    seconds = 0.24
    rng = Noise(75)
    n = int(seconds * RATE)
    out = bandpass([rng.next() for _ in range(n)], lambda i: 1200 + 2400 * (i / n), 1.3)
    out = [s * math.sin(math.pi * i / n) ** 1.5 for i, s in enumerate(out)]
    add(out, 0.16, marimba(note_freq("A5"), 0.08), 0.08)
    return normalise(fade_edges(out), 0.55)


def make_daily_bonus_show():
    out = buffer(1.3)
    for k, name in enumerate(("C5", "E5", "G5", "C6", "E6")):
        add(out, k * 0.07, marimba(note_freq(name), 0.9), 0.45)
    add(out, 0.35, pad_chord([note_freq(n) for n in ("C4", "E4", "G4")], 0.95, 0.5), 0.25)
    add(out, 0.35, sparkle(76, 0.8, 10), 1.0)
    out = echo(out, 0.12, 0.25, 0.2)
    return normalise(fade_edges(out), 0.8)


def make_daily_bonus_collect():
    out = buffer(1.0)
    rng = Noise(77)
    for k in range(7):
        f = note_freq(("B5", "D6", "E6", "G6", "B6", "E6", "B6")[k])
        add(out, k * 0.075 + rng.uniform(0.0, 0.015), coin_ping(f, 0.3), 0.45)
    add(out, 0.5, bell(note_freq("E7"), 0.5, tau=0.2), 0.3)
    return normalise(fade_edges(out), 0.8)


def make_coin_bonus_show():
    out = buffer(0.8)
    add(out, 0.0, noise_burst(78, 0.12, 0.025, 4500, 2.0), 0.6)
    add(out, 0.03, bell(note_freq("A6"), 0.7, tau=0.25), 0.45)
    add(out, 0.11, bell(note_freq("E7"), 0.65, tau=0.25), 0.4)
    add(out, 0.0, kick(0.4)[: int(0.12 * RATE)], 1.0)
    return normalise(fade_edges(out), 0.8)


def make_spin_show():
    out = buffer(0.9)
    rng = Noise(79)
    n = int(0.35 * RATE)
    rise = bandpass([rng.next() for _ in range(n)], lambda i: 400 * (3000 / 400) ** (i / n), 2.0)
    add(out, 0.0, [s * (i / n) ** 2 for i, s in enumerate(rise)], 0.7)
    for name in ("D5", "F#5", "A5", "D6"):
        add(out, 0.33, bell(note_freq(name), 0.55, tau=0.3), 0.35)
    return normalise(fade_edges(out), 0.8)


def make_spin_coin():
    out = buffer(1.0)
    for k, name in enumerate(("E6", "G6", "B6")):
        add(out, k * 0.09, coin_ping(note_freq(name), 0.35), 0.5)
    add(out, 0.3, bell(note_freq("E7"), 0.7, tau=0.3), 0.4)
    add(out, 0.3, sparkle(80, 0.6, 8), 1.0)
    return normalise(fade_edges(out), 0.8)


def make_spin_item():
    out = buffer(1.2)
    for k, name in enumerate(("G5", "C6", "E6", "G6", "C7")):
        add(out, k * 0.06, marimba(note_freq(name), 0.7), 0.4)
    add(out, 0.3, brass(note_freq("C5"), 0.8, 0.5), 0.25)
    add(out, 0.3, brass(note_freq("G5"), 0.8, 0.5), 0.2)
    add(out, 0.3, sparkle(81, 0.8, 12), 1.0)
    return normalise(fade_edges(echo(out, 0.11, 0.25, 0.2)), 0.8)


def make_getit_show():
    out = buffer(1.2)
    rng = Noise(82)
    at = 0.0
    while at < 0.45:  # a quick snare roll, growing
        add(out, at, snare(int(rng.uniform(1, 1000)), 0.15 + at), 1.0)
        at += 0.035
    add(out, 0.48, kick(0.8), 1.0)
    for name in ("F4", "A4", "C5", "F5"):
        add(out, 0.48, brass(note_freq(name), 0.7, 0.45), 0.2)
    add(out, 0.5, sparkle(83, 0.6, 10), 1.0)
    return normalise(fade_edges(out), 0.8)


def make_getit_collect():
    out = buffer(1.2)
    for at, name, length in ((0.0, "G4", 0.1), (0.13, "G4", 0.1), (0.26, "C5", 0.6)):
        add(out, at, brass(note_freq(name), length + 0.15, length), 0.5)
        add(out, at, brass(note_freq(name) * 1.25, length + 0.15, length), 0.3)
    add(out, 0.26, bell(note_freq("C7"), 0.8, tau=0.3), 0.25)
    add(out, 0.26, kick(0.5), 1.0)
    return normalise(fade_edges(echo(out, 0.13, 0.2, 0.2)), 0.8)


def make_store_show():
    out = buffer(0.9)
    for k, name in enumerate(("C5", "D5", "E5", "G5", "A5", "C6")):
        add(out, k * 0.045, marimba(note_freq(name), 0.5), 0.45)
    add(out, 0.27, coin_ping(note_freq("C7"), 0.4), 0.3)
    return normalise(fade_edges(out), 0.8)


def make_store_choose():
    out = buffer(0.22)
    add(out, 0.0, marimba(note_freq("E6"), 0.22), 0.6)
    add(out, 0.0, noise_burst(84, 0.01, 0.002, None, 1.0, 3000), 0.15)
    return normalise(fade_edges(out), 0.7)


def make_power_use():
    seconds = 0.85
    out = []
    phase = 0.0
    n = int(seconds * RATE)
    for i in range(n):
        t = i / RATE
        f = 150 * (1200 / 150) ** min(1.0, t / 0.55)
        phase += f / RATE
        index = 2.0 + 2.0 * math.sin(TAU * 8.0 * t)
        s = math.sin(TAU * phase + index * math.sin(TAU * phase * 0.5))
        out.append(s * adsr(t, 0.6, 0.02, 0.1, 0.8, 0.25))
    add(out, 0.55, noise_burst(85, 0.25, 0.06, 3500, 1.2), 0.5)
    add(out, 0.55, bell(note_freq("C7"), 0.3, tau=0.12), 0.3)
    return normalise(fade_edges(lowpass(out, 6500)), 0.75)


def make_magnet_use():
    seconds = 0.95
    out = []
    phase = 0.0
    for i in range(int(seconds * RATE)):
        t = i / RATE
        f = 90 + 60 * t
        phase += f / RATE
        hum = math.tanh(3.0 * math.sin(TAU * phase)) * (0.6 + 0.4 * math.sin(TAU * 12.0 * t))
        out.append(hum * adsr(t, 0.75, 0.05, 0.1, 0.8, 0.2))
    out = lowpass(out, 1400)
    add(out, 0.2, chirp(600, 2400, 0.6, env=lambda t: 0.5 * math.sin(math.pi * min(1.0, t / 0.6))),
        0.3)
    add(out, 0.6, sparkle(86, 0.35, 6), 1.0)
    return normalise(fade_edges(out, 0.01, 0.05), 0.75)


def make_coin_collect():
    out = buffer(0.9)
    rng = Noise(87)
    for k in range(5):
        ping = coin_ping(note_freq("B5") * 2 ** (k / 24), 0.35)
        add(out, k * 0.09 + rng.uniform(0.0, 0.02), ping, 0.5)
    return normalise(fade_edges(out), 0.8)


def make_detect_thud():
    seconds = 0.2
    out = chirp(110, 48, seconds, curve=0.5, env=lambda t: envelope(t, 0.002, 0.05))
    noise = lowpass(noise_burst(88, seconds, 0.012), 700)
    out = [a + 1.5 * b for a, b in zip(out, noise)]
    return normalise(fade_edges(out, 0.0005), 0.75)


def make_earn_item():
    out = buffer(0.6)
    add(out, 0.0, bell(note_freq("A5"), 0.2, tau=0.1), 0.5)
    add(out, 0.07, bell(note_freq("E6"), 0.5, tau=0.2), 0.5)
    add(out, 0.07, tone(note_freq("E6"), 0.3, soft_square, lambda t: envelope(t, 0.002, 0.06)), 0.2)
    add(out, 0.1, sparkle(89, 0.45, 6), 1.0)
    return normalise(fade_edges(out), 0.8)


def make_win_2():
    out = buffer(1.8)
    for k, name in enumerate(("G5", "A5", "B5", "D6")):
        add(out, k * 0.09, marimba(note_freq(name), 0.4), 0.5)
    at = 0.38
    for name in ("G4", "B4", "D5", "G5"):
        add(out, at, brass(note_freq(name), 1.2, 0.9), 0.22)
    add(out, at, bass_note(note_freq("G2"), 1.0, 0.9), 0.45)
    add(out, at, kick(0.7), 1.0)
    add(out, at, sparkle(90, 1.0, 14), 1.0)
    return normalise(fade_edges(echo(lowpass(out, 6500), 0.15, 0.25, 0.2)), 0.85)


def make_lose_2():
    # A slide whistle falling, then a low "bonk".
    out = buffer(1.5)
    add(out, 0.0, chirp(1400, 320, 0.9, curve=1.3,
                        env=lambda t: adsr(t, 0.8, 0.03, 0.1, 0.85, 0.1)), 0.5)
    add(out, 0.95, chirp(180, 90, 0.35, env=lambda t: envelope(t, 0.002, 0.1)), 0.7)
    add(out, 0.95, noise_burst(91, 0.1, 0.01, 500, 1.0), 0.4)
    return normalise(fade_edges(out), 0.7)


def make_win_popup():
    # The result screen's fanfare: it sits inside the 3 s the music is ducked for.
    beat = 0.14
    out = buffer(2.7)
    figure = (("C5", 0.5), ("C5", 0.5), ("C5", 0.5), ("E5", 1), ("G5", 1.5))
    at = 0.0
    for name, beats in figure:
        length = beats * beat * (0.8 if beats >= 1 else 0.5)
        add(out, at, brass(note_freq(name), length + 0.15, length), 0.4)
        if beats >= 1:
            add(out, at, kick(0.35), 1.0)
        at += beats * beat
    final = 1.3
    for name in ("C5", "E5", "G5", "C6"):
        add(out, at, brass(note_freq(name), final + 0.3, final), 0.2)
    add(out, at, bass_note(note_freq("C3"), final, final - 0.1), 0.5)
    add(out, at, snare(92, 0.4), 1.0)
    add(out, at, kick(0.7), 1.0)
    add(out, at, sparkle(93, 1.2, 16), 1.0)
    return normalise(fade_edges(echo(lowpass(out, 6500), 0.17, 0.25, 0.2)), 0.85)


def make_lose_popup():
    out = buffer(2.6)
    notes = (("E5", 0.0, 0.3), ("D#5", 0.35, 0.3), ("D5", 0.7, 0.3), ("C#5", 1.05, 1.0))
    for name, at, length in notes:
        add(out, at, marimba(note_freq(name), length + 0.4), 0.45)
        add(out, at, electric_piano(note_freq(name) / 2, length + 0.3, length), 0.3)
    add(out, 1.05, pad_chord([note_freq(n) for n in ("A3", "C#4", "E4")], 1.5, 1.0), 0.2)
    return normalise(fade_edges(echo(out, 0.2, 0.25, 0.2)), 0.7)


def make_draw():
    # The hint line being drawn: a soft pen scratch under a rising shimmer.
    seconds = 1.0
    rng = Noise(94)
    n = int(seconds * RATE)
    centre = lambda i: 2500 + 800 * math.sin(TAU * 7 * i / RATE)
    scratch = bandpass([rng.next() for _ in range(n)], centre, 3.0)
    scratch = [s * (0.6 + 0.4 * math.sin(TAU * 9 * i / RATE)) * math.sin(math.pi * i / n)
               for i, s in enumerate(scratch)]
    out = [0.5 * s for s in scratch]
    add(out, 0.0, chirp(1200, 2400, 0.9, env=lambda t: 0.3 * math.sin(math.pi * min(1.0, t / 0.9))),
        0.5)
    add(out, 0.0, sparkle(95, 1.0, 12, level=0.12), 1.0)
    return normalise(fade_edges(out, 0.01, 0.05), 0.6)


# --- more music ------------------------------------------------------------------------------

def make_music_menu_2():
    chords = [("F4", "A4", "C5"), ("C5", "E5", "G5"), ("D5", "F5", "A5"), ("A#4", "D5", "F5")] * 2
    melody = [
        ("A5", 1.5), ("G5", 0.5), ("F5", 1), ("C5", 1),
        ("E5", 1.5), ("G5", 0.5), ("C6", 2),
        ("A5", 1), ("F5", 1), ("D5", 1), ("F5", 1),
        ("D5", 2), (None, 1), ("C5", 1),
        ("A5", 1.5), ("C6", 0.5), ("A5", 1), ("F5", 1),
        ("G5", 1.5), ("E5", 0.5), ("C5", 2),
        ("D5", 1), ("F5", 1), ("A5", 1), ("D6", 1),
        ("C6", 2), ("A#5", 1), (None, 1),
    ]

    def lead(freq, seconds, length):
        return [s * 0.9 for s in pluck(freq, seconds, bright=0.5)]

    bass = ((0, False, 2), (2, False, 1), (3, True, 1))
    drums = [(0, "kick", 0.6), (2.5, "kick", 0.4), (2, "snare", 0.25)]
    drums += [(b * 0.5, "hat", 0.1 if b % 2 else 0.18) for b in range(8)]
    return song(88, 8, chords, melody, lead, bass, drums, pad=True, seed=300)


def make_music_select_level():
    chords = [("G4", "B4", "D5"), ("E4", "G4", "B4"), ("C5", "E5", "G5"), ("D5", "F#5", "A5")] * 2
    e = 0.5
    melody = [
        ("D5", e), ("G5", e), ("B5", e), ("G5", e), ("A5", 1), ("G5", 1),
        ("E5", e), ("G5", e), ("B5", e), ("E6", e), ("D6", 2),
        ("C6", e), ("B5", e), ("A5", e), ("G5", e), ("E5", 1), ("G5", 1),
        ("F#5", e), ("A5", e), ("D6", 1), ("C6", e), ("A5", e), ("F#5", 1),
        ("D5", e), ("G5", e), ("B5", e), ("D6", e), ("B5", 1), ("G5", 1),
        ("B5", e), ("A5", e), ("G5", e), ("E5", e), ("G5", 2),
        ("E5", e), ("G5", e), ("C6", e), ("E6", e), ("D6", 1), ("C6", 1),
        ("A5", e), ("F#5", e), ("A5", e), ("D6", e), ("D5", 2),
    ]

    def lead(freq, seconds, length):
        return marimba(freq, min(seconds, 0.9))

    bass = ((0, False, 1), (1, True, 1), (2, False, 1), (3, True, 1))
    drums = [(0, "kick", 0.6), (2, "kick", 0.5), (1, "snare", 0.25), (3, "snare", 0.25)]
    drums += [(b * 0.5, "hat", 0.12 if b % 2 else 0.2) for b in range(8)]
    return song(104, 8, chords, melody, lead, bass, drums, pad=True, seed=400)


def make_music_gameplay_2():
    chords = [("D5", "F5", "A5"), ("A#4", "D5", "F5"), ("F4", "A4", "C5"), ("C5", "E5", "G5")] * 3
    e = 0.5
    riff_a = [("D5", e), ("F5", e), ("A5", e), ("D6", e), ("C6", e), ("A5", e), ("F5", 1)]
    riff_b = [("D5", e), ("F5", e), ("A#5", e), ("D6", e), ("C6", e), ("A#5", e), ("F5", 1)]
    riff_c = [("C5", e), ("F5", e), ("A5", e), ("C6", e), ("A5", e), ("F5", e), ("C5", 1)]
    riff_d = [("E5", e), ("G5", e), ("C6", 1), ("A#5", e), ("A5", e), ("G5", 1)]
    riff_e = [("E5", e), ("G5", e), ("C6", e), ("E6", e), ("D6", 2)]
    hold = [("A5", 1.5), ("G5", e), ("F5", 1), ("D5", 1)]
    melody = riff_a + riff_b + riff_c + riff_d + riff_a + riff_b + riff_c + riff_e
    melody += hold + [("D6", 1.5), ("C6", e), ("A#5", 1), ("F5", 1)]
    melody += [("A5", 1), ("C6", 1), ("F6", 1), ("C6", 1)] + [("E6", 2), ("G5", 1), (None, 1)]

    def lead(freq, seconds, length):
        raw = tone(freq, seconds, triangle, lambda t: adsr(t, length, 0.004, 0.06, 0.65, 0.06),
                   vibrato=0.003)
        return lowpass(raw, 4000)

    bass = tuple((k * 0.5, k % 2 == 1, 0.5) for k in range(8))
    drums = [(0, "kick", 1.0), (1, "kick", 0.8), (2, "kick", 1.0), (3, "kick", 0.8),
             (1, "snare", 0.55), (3, "snare", 0.55), (1.5, "open", 0.15), (3.5, "open", 0.15)]
    drums += [(b * 0.5, "hat", 0.18 if b % 2 else 0.28) for b in range(8)]
    return song(128, 12, chords, melody, lead, bass, drums, arp=True, seed=500)


def make_music_shop():
    chords = [("C5", "E5", "G5", "B5"), ("A4", "C5", "E5", "G5"), ("D5", "F5", "A5", "C6"),
              ("G4", "B4", "D5", "F5")] * 2
    t3 = 1.0 / 3.0
    melody = [
        ("E5", 2 * t3), ("G5", t3), ("B5", 1), ("A5", 2 * t3), ("G5", t3), ("E5", 1),
        ("C5", 2 * t3), ("E5", t3), ("G5", 2 * t3), ("A5", t3), ("G5", 2),
        ("F5", 2 * t3), ("A5", t3), ("C6", 1), ("B5", 2 * t3), ("A5", t3), ("F5", 1),
        ("D5", 2 * t3), ("F5", t3), ("G5", 1), ("B4", 2),
        ("E5", 2 * t3), ("G5", t3), ("B5", 1), ("D6", 2 * t3), ("C6", t3), ("B5", 1),
        ("A5", 2 * t3), ("G5", t3), ("E5", 2 * t3), ("C5", t3), ("E5", 2),
        ("D5", 2 * t3), ("F5", t3), ("A5", 1), ("C6", 2 * t3), ("A5", t3), ("F5", 1),
        ("G5", 2 * t3), ("F5", t3), ("D5", 2 * t3), ("B4", t3), ("C5", 1), (None, 1),
    ]
    bass = ((0, False, 1), (1, True, 1), (2, False, 1), (3, True, 2 * t3), (3 + 2 * t3, False, t3))
    drums = [(0, "kick", 0.7), (2, "kick", 0.6), (1, "snare", 0.3), (3, "snare", 0.3)]
    drums += [(b + o, "hat", lv) for b in range(4) for o, lv in ((0, 0.22), (2 * t3, 0.12))]
    return song(112, 8, chords, melody, electric_piano, bass, drums, pad=True, seed=600)


VOICES = {}
for _k, _word in enumerate(JUMPS):
    VOICES["jump_male_%d" % (_k + 1)] = (lambda w=_word, k=_k: make_jump(w, True, 1000 + k))
    VOICES["jump_female_%d" % (_k + 1)] = (lambda w=_word, k=_k: make_jump(w, False, 1100 + k))
for _k, _word in enumerate(TRAPS):
    VOICES["trap_male_%d" % (_k + 1)] = (lambda w=_word, k=_k: make_trap(w, True, 1200 + k))
    VOICES["trap_female_%d" % (_k + 1)] = (lambda w=_word, k=_k: make_trap(w, False, 1300 + k))


# --- the rooms ---------------------------------------------------------------------------------

def make_room_idle(notes, seed):
    """The character hums to himself: a few soft marimba notes with a breathy whistle on top."""
    out = buffer(0.25 * len(notes) + 0.6)
    for k, name in enumerate(notes):
        add(out, k * 0.25, marimba(note_freq(name), 0.6), 0.5)
        add(out, k * 0.25, tone(note_freq(name) * 2, 0.22, math.sin,
                                lambda t: adsr(t, 0.22, 0.03, 0.05, 0.6, 0.08), vibrato=0.01), 0.18)
    add(out, 0.0, noise_burst(seed, 0.25 * len(notes), 0.4, centre=2400, q=2.0), 0.02)
    return normalise(fade_edges(lowpass(out, 6000)), 0.6)


def make_room_move(seed, steps, gap):
    """Soft footsteps on a wooden floor."""
    out = buffer(steps * gap + 0.2)
    rng = Noise(seed)
    for k in range(steps):
        thump = noise_burst(seed + k, 0.09, 0.018, centre=rng.uniform(260, 340), q=1.4)
        add(out, k * gap, thump, 0.9 if k % 2 == 0 else 0.7)
        add(out, k * gap, tone(90, 0.06, math.sin, lambda t: envelope(t, 0.002, 0.02)), 0.4)
    return normalise(fade_edges(lowpass(out, 1800)), 0.55)


def make_room_sleep():
    """A snore in, a whistle out."""
    out = buffer(2.4)
    rng = Noise(41)
    snore = []
    for i in range(int(1.1 * RATE)):
        t = i / RATE
        buzz = math.sin(TAU * 38 * t) * (0.6 + 0.4 * math.sin(TAU * 3.1 * t))
        snore.append((buzz * 0.7 + rng.next() * 0.3) * math.sin(math.pi * t / 1.1))
    add(out, 0.0, lowpass(snore, 500), 1.0)
    add(out, 1.3, chirp(1400, 900, 0.8, env=lambda t: math.sin(math.pi * t / 0.8) * 0.25), 0.6)
    return normalise(fade_edges(out, 0.01, 0.05), 0.6)


def make_room_choose():
    """A woody knock and a small bell: something in the room reacts."""
    out = buffer(0.6)
    add(out, 0.0, marimba(note_freq("G5"), 0.3), 0.6)
    add(out, 0.07, bell(note_freq("D6"), 0.5, tau=0.16), 0.45)
    return normalise(fade_edges(out), 0.7)


CLIPS = {
    "click": make_click, "pop": make_pop, "coin": make_coin, "collect": make_collect,
    "unlock": make_unlock, "win": make_win, "lose": make_lose, "hit": make_hit,
    "fire": make_fire, "electric": make_electric, "water_splash": make_water_splash,
    "swoosh": make_swoosh, "spin": make_spin, "spin_tick": make_spin_tick,
    "music_menu": make_music_menu, "music_gameplay": make_music_gameplay,
    # The sound controller's slots, one clip each.
    "button_main": make_button_main, "button_hint": make_button_hint,
    "button_play": make_button_play, "level_choice": make_level_choice,
    "setting_open": lambda: make_setting(True), "setting_close": lambda: make_setting(False),
    "page_scroll": make_page_scroll, "daily_bonus_show": make_daily_bonus_show,
    "daily_bonus_collect": make_daily_bonus_collect, "coin_bonus_show": make_coin_bonus_show,
    "spin_show": make_spin_show, "spin_coin": make_spin_coin, "spin_item": make_spin_item,
    "getit_show": make_getit_show, "getit_collect": make_getit_collect,
    "store_show": make_store_show, "store_choose": make_store_choose,
    "power_use": make_power_use, "magnet_use": make_magnet_use, "coin_collect": make_coin_collect,
    "detect_thud": make_detect_thud, "earn_item": make_earn_item, "win_2": make_win_2,
    "lose_2": make_lose_2, "win_popup": make_win_popup, "lose_popup": make_lose_popup,
    "draw": make_draw, "runner_jump": make_runner_jump, "runner_game_over": make_runner_game_over,
    "music_menu_2": make_music_menu_2, "music_select_level": make_music_select_level,
    "music_gameplay_2": make_music_gameplay_2, "music_shop": make_music_shop,
    # The rooms' character and furniture.
    "room_idle_1": lambda: make_room_idle(("C5", "E5", "G5", "E5"), 31),
    "room_idle_2": lambda: make_room_idle(("A4", "C5", "D5", "C5", "A5"), 32),
    "room_move_1": lambda: make_room_move(33, 4, 0.3), "room_move_2": lambda: make_room_move(34, 6, 0.2),
    "room_sleep": make_room_sleep, "room_choose": make_room_choose,
    **VOICES,
}


def main(names):
    for name in names or CLIPS:
        if name not in CLIPS:
            sys.exit("unknown clip " + name + "; known: " + ", ".join(CLIPS))
        write(name, CLIPS[name]())
        print("wrote", name + ".wav")


if __name__ == "__main__":
    main(sys.argv[1:])
