"""Sound effects and the five music loops, synthesised from seeded generators.

Music is rendered to mono 22050 Hz and encoded with oggenc; every note's tail
that runs past the end is wrapped to the start, so each track loops without
a seam."""

import math
import os
import random
import shutil
import struct
import subprocess
import tempfile
import wave

SR = 22050
TWO_PI = 2.0 * math.pi


# ---------------------------------------------------------------- output

def _to_pcm16(samples):
    return struct.pack('<%dh' % len(samples),
                       *[int(max(-1.0, min(1.0, v)) * 32767.0) for v in samples])


def write_wav(path, channels, rate=SR):
    """channels: one list of floats per channel, all the same length."""
    n = len(channels[0])
    if len(channels) == 1:
        frames = _to_pcm16(channels[0])
    else:
        inter = [0.0] * (n * len(channels))
        for c, ch in enumerate(channels):
            inter[c::len(channels)] = ch
        frames = _to_pcm16(inter)
    with wave.open(path, 'wb') as w:
        w.setnchannels(len(channels))
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(frames)


class EncoderMissing(RuntimeError):
    pass


def encode_ogg(samples, path, serial, quality=2):
    exe = shutil.which('oggenc')
    if exe is None:
        raise EncoderMissing(
            'oggenc was not found: install vorbis-tools (e.g. "apt-get install vorbis-tools") '
            'to build the music tracks')
    fd, tmp = tempfile.mkstemp(suffix='.wav')
    os.close(fd)
    try:
        write_wav(tmp, [samples])
        # A fixed stream serial keeps the file identical from run to run.
        subprocess.run([exe, '-Q', '-q', str(quality), '-s', str(serial), '-o', path, tmp],
                       check=True)
    finally:
        os.remove(tmp)


def normalise(samples, peak=0.85):
    m = max(abs(v) for v in samples) or 1.0
    k = peak / m
    return [v * k for v in samples]


# ---------------------------------------------------------------- voices

def midi_hz(m):
    return 440.0 * 2.0 ** ((m - 69) / 12.0)


def _poly_blep(t, dt):
    if t < dt:
        t /= dt
        return t + t - t * t - 1.0
    if t > 1.0 - dt:
        t = (t - 1.0) / dt
        return t * t + t + t + 1.0
    return 0.0


def voice(freq, dur, inst):
    """One note: oscillator, envelope and a gentle low-pass, as a list."""
    a, d, s, r = inst.get('adsr', (0.01, 0.1, 0.7, 0.1))
    wave_kind = inst.get('wave', 'sine')
    duty = inst.get('duty', 0.5)
    vib = inst.get('vibrato', 0.0)
    cutoff = inst.get('cutoff')
    fm_ratio, fm_index, fm_decay = inst.get('fm', (2.0, 0.0, 1.0))
    n_on = max(1, int(dur * SR))
    n = n_on + int(r * SR)
    out = [0.0] * n
    inc = freq / SR
    phase = 0.0
    lp = 0.0
    k_lp = 1.0 - math.exp(-TWO_PI * cutoff / SR) if cutoff else 1.0
    na, nd = max(1, int(a * SR)), max(1, int(d * SR))
    level_at_release = None
    for i in range(n):
        if i < n_on:
            if i < na:
                e = i / na
            elif i < na + nd:
                e = 1.0 - (1.0 - s) * (i - na) / nd
            else:
                e = s
            if i == n_on - 1:
                level_at_release = e
        else:
            e = (level_at_release if level_at_release is not None else s) * \
                (1.0 - (i - n_on) / (n - n_on))
        t = i / SR
        ph_inc = inc * (1.0 + vib * math.sin(TWO_PI * 5.5 * t)) if vib else inc
        if wave_kind == 'sine':
            v = math.sin(TWO_PI * phase)
        elif wave_kind == 'tri':
            v = 4.0 * abs(phase - 0.5) - 1.0
        elif wave_kind == 'square':
            v = (1.0 if phase < duty else -1.0)
            v += _poly_blep(phase, ph_inc)
            v -= _poly_blep((phase - duty) % 1.0, ph_inc)
        elif wave_kind == 'saw':
            v = 2.0 * phase - 1.0 - _poly_blep(phase, ph_inc)
        else:  # 'fm': soft electric-piano and bell tones
            idx = fm_index * math.exp(-t / fm_decay)
            v = math.sin(TWO_PI * phase + idx * math.sin(TWO_PI * phase * fm_ratio))
        phase += ph_inc
        if phase >= 1.0:
            phase -= 1.0
        lp += k_lp * (v - lp)
        out[i] = lp * e
    return out


def add(buf, start, samples, gain):
    n = len(buf)
    for i, v in enumerate(samples):
        buf[(start + i) % n] += v * gain


def kick(rnd):
    n = int(0.22 * SR)
    out = [0.0] * n
    ph = 0.0
    for i in range(n):
        t = i / SR
        f = 45.0 + 90.0 * math.exp(-t / 0.03)
        ph += f / SR
        out[i] = math.sin(TWO_PI * ph) * math.exp(-t / 0.07)
    return out


def hat(rnd):
    n = int(0.05 * SR)
    out = [0.0] * n
    prev = 0.0
    for i in range(n):
        x = rnd.uniform(-1, 1)
        out[i] = (x - prev) * 0.5 * math.exp(-i / SR / 0.012)
        prev = x
    return out


def snare(rnd):
    n = int(0.16 * SR)
    out = [0.0] * n
    lp = 0.0
    for i in range(n):
        t = i / SR
        lp += 0.45 * (rnd.uniform(-1, 1) - lp)
        out[i] = (lp * 0.8 * math.exp(-t / 0.05) +
                  0.4 * math.sin(TWO_PI * 190.0 * t) * math.exp(-t / 0.03))
    return out


# ---------------------------------------------------------------- composition

MAJOR = [0, 2, 4, 5, 7, 9, 11]
MINOR = [0, 2, 3, 5, 7, 8, 10]
DORIAN = [0, 2, 3, 5, 7, 9, 10]

RHYTHMS = [  # eighth notes per bar; a negative length is a rest
    [2, 2, 2, 2], [3, 1, 2, 2], [1, 1, 2, 4], [2, 1, 1, 4], [4, 2, 2], [3, 3, 2],
    [2, 2, 4], [1, 1, 1, 1, 2, 2], [2, -1, 1, 2, 2], [3, 1, 4], [6, 2], [2, 2, 1, 1, 2],
]
SLOW_RHYTHMS = [[4, 4], [6, 2], [2, 2, 4], [3, 1, 4], [8], [4, 2, 2], [-2, 2, 4]]


class Track:
    def __init__(self, name, seed, bpm, root, scale, progression, bars, lead, bass, pad,
                 bass_style, drums=None, arp=None, slow=False, lead_gain=0.32):
        self.__dict__.update(locals())
        del self.__dict__['self']


def degree_midi(root, scale, deg):
    return root + 12 * (deg // 7) + scale[deg % 7]


def make_melody(tr, rnd):
    """Two-bar motifs kept as rhythm plus contour, refitted to each bar's
    chord so a repeated phrase follows the harmony."""
    pool = SLOW_RHYTHMS if tr.slow else RHYTHMS

    def motif():
        bars = [rnd.choice(pool) for _ in range(2)]
        steps = [[rnd.choice([-2, -1, -1, 1, 1, 2, 0, 3]) for _ in b] for b in bars]
        return bars, steps

    a, b = motif(), motif()
    # the answer phrase keeps the first bar and varies the second
    a2 = ([a[0][0], rnd.choice(pool)], [a[1][0], [rnd.choice([-1, 1, 2]) for _ in range(8)]])
    plan = [a, a2, b, a]
    notes = []  # (start eighth, length eighths, degree)
    prev = 7 + 2
    bar = 0
    while bar < tr.bars:
        m = plan[(bar // 2) % len(plan)]
        for j in range(2):
            if bar >= tr.bars:
                break
            chord = tr.progression[bar % len(tr.progression)]
            tones = [chord + k + o for o in (0, 7, 14) for k in (0, 2, 4) if 4 <= chord + k + o <= 16]
            pos = 0
            rhythm = m[0][j]
            steps = m[1][j] if j < len(m[1]) else []
            last_bar = bar == tr.bars - 1
            for k, ln in enumerate(rhythm):
                if ln < 0:
                    pos += -ln
                    continue
                if k == 0 or pos % 4 == 0:
                    cand = sorted(tones, key=lambda t: (abs(t - prev), t))
                    deg = cand[0] if rnd.random() < 0.75 else cand[min(1, len(cand) - 1)]
                else:
                    deg = prev + (steps[k] if k < len(steps) else 1)
                deg = max(4, min(16, deg))
                if last_bar and k == len(rhythm) - 1:
                    deg = 7 if abs(prev - 7) < abs(prev - 14) else 14
                notes.append((bar * 8 + pos, ln, deg))
                prev = deg
                pos += ln
            bar += 1
    return notes


def render_track(tr):
    rnd = random.Random('quorvale-music:' + tr.seed)
    eighth = 60.0 / tr.bpm / 2.0
    total = tr.bars * 8 * eighth
    n = int(round(total * SR))
    buf = [0.0] * n

    def at(eighths):
        return int(round(eighths * eighth * SR))

    # pad: the chord of each bar, held
    for bar in range(tr.bars):
        chord = tr.progression[bar % len(tr.progression)]
        for k in (0, 2, 4):
            m = degree_midi(tr.root - 12, tr.scale, chord + k)
            add(buf, at(bar * 8), voice(midi_hz(m), 8 * eighth, tr.pad), 0.08)

    # bass
    for bar in range(tr.bars):
        chord = tr.progression[bar % len(tr.progression)]
        r = degree_midi(tr.root - 24, tr.scale, chord)
        fifth = degree_midi(tr.root - 24, tr.scale, chord + 4)
        style = tr.bass_style
        if style == 'walk':
            pat = [(0, 2, r), (2, 2, fifth), (4, 2, r + 12), (6, 2, fifth)]
        elif style == 'eighths':
            pat = [(i, 1, r if i % 4 != 3 else fifth) for i in range(8)]
        elif style == 'syncop':
            pat = [(0, 3, r), (3, 3, r), (6, 2, fifth)]
        else:
            pat = [(0, 6, r), (6, 2, fifth)]
        for pos, ln, m in pat:
            add(buf, at(bar * 8 + pos), voice(midi_hz(m), ln * eighth * 0.9, tr.bass), 0.22)

    # arpeggio
    if tr.arp:
        for bar in range(tr.bars):
            chord = tr.progression[bar % len(tr.progression)]
            seq = [chord + k for k in (0, 2, 4, 7, 4, 2)]
            for i in range(16):
                m = degree_midi(tr.root, tr.scale, seq[i % len(seq)])
                add(buf, at(bar * 8 + i * 0.5), voice(midi_hz(m), eighth * 0.45, tr.arp), 0.06)

    # melody
    for start, ln, deg in make_melody(tr, rnd):
        m = degree_midi(tr.root - 12, tr.scale, deg)
        add(buf, at(start), voice(midi_hz(m), ln * eighth * 0.92, tr.lead), tr.lead_gain)

    # drums
    if tr.drums:
        drnd = random.Random('quorvale-drums:' + tr.seed)
        kit = {'k': kick(drnd), 'h': hat(drnd), 's': snare(drnd)}
        gains = {'k': 0.5, 'h': 0.12, 's': 0.22}
        for bar in range(tr.bars):
            for part, pattern in tr.drums.items():
                for i, ch in enumerate(pattern):
                    if ch == 'x':
                        add(buf, at(bar * 8 + i * 8.0 / len(pattern)), kit[part], gains[part])
    return normalise(buf, 0.8)


SQUARE_LEAD = {'wave': 'square', 'duty': 0.25, 'adsr': (0.005, 0.12, 0.6, 0.08), 'cutoff': 3200,
               'vibrato': 0.003}
SOFT_PAD = {'wave': 'tri', 'adsr': (0.35, 0.5, 0.7, 0.6), 'cutoff': 1800}
SINE_PAD = {'wave': 'sine', 'adsr': (0.6, 0.6, 0.8, 1.0)}
TRI_BASS = {'wave': 'tri', 'adsr': (0.005, 0.1, 0.8, 0.05), 'cutoff': 1200}
SINE_BASS = {'wave': 'sine', 'adsr': (0.02, 0.2, 0.8, 0.2)}
SQUARE_BASS = {'wave': 'square', 'duty': 0.5, 'adsr': (0.004, 0.08, 0.7, 0.04), 'cutoff': 900}
EPIANO = {'wave': 'fm', 'fm': (1.0, 1.6, 0.35), 'adsr': (0.005, 0.6, 0.45, 0.5)}
BELL = {'wave': 'fm', 'fm': (3.5, 2.2, 0.5), 'adsr': (0.004, 1.2, 0.3, 0.9)}
PLUCK = {'wave': 'fm', 'fm': (2.0, 2.5, 0.08), 'adsr': (0.003, 0.25, 0.25, 0.15), 'cutoff': 3500}
ARP = {'wave': 'square', 'duty': 0.125, 'adsr': (0.003, 0.05, 0.4, 0.04), 'cutoff': 2600}

TRACKS = [
    Track('track1', 'morning-build', 112, 72, MAJOR, [0, 4, 5, 3], 16, SQUARE_LEAD, TRI_BASS,
          SOFT_PAD, 'walk', drums={'k': 'x...x...', 'h': 'xxxxxxxx', 's': '..x...x.'}),
    Track('track2', 'night-compile', 84, 69, MINOR, [0, 5, 2, 6], 12, EPIANO, SINE_BASS,
          SINE_PAD, 'long', slow=True, lead_gain=0.4),
    Track('track3', 'patch-day', 128, 65, MAJOR, [0, 5, 1, 4], 16, dict(SQUARE_LEAD, duty=0.5),
          SQUARE_BASS, SOFT_PAD, 'eighths', arp=ARP,
          drums={'k': 'x..xx...', 'h': '.x.x.x.x', 's': '..x...x.'}, lead_gain=0.26),
    Track('track4', 'mailing-list', 96, 74, DORIAN, [0, 3, 0, 6], 12, PLUCK, TRI_BASS,
          SOFT_PAD, 'syncop', drums={'k': 'x.......', 'h': '..x...x.'}, lead_gain=0.42),
    Track('track5', 'release-lullaby', 72, 75, MAJOR, [0, 5, 1, 4], 8, BELL, SINE_BASS,
          SINE_PAD, 'long', slow=True, lead_gain=0.38),
]


# ---------------------------------------------------------------- effects

def click():
    rnd = random.Random('quorvale-click')
    n = int(0.05 * SR)
    out = []
    for i in range(n):
        t = i / SR
        v = (math.sin(TWO_PI * 1650 * t) * math.exp(-t / 0.006) +
             0.5 * math.sin(TWO_PI * 620 * t) * math.exp(-t / 0.012) +
             0.25 * rnd.uniform(-1, 1) * math.exp(-t / 0.0015))
        out.append(v)
    fade = int(0.005 * SR)
    for i in range(fade):
        out[n - 1 - i] *= i / fade
    return normalise(out, 0.6)


def _bandpass(samples, f0, q):
    w0 = TWO_PI * f0 / SR
    al = math.sin(w0) / (2 * q)
    b0, b2 = al, -al
    a0, a1, a2 = 1 + al, -2 * math.cos(w0), 1 - al
    b0, b2, a1, a2 = b0 / a0, b2 / a0, a1 / a0, a2 / a0
    x1 = x2 = y1 = y2 = 0.0
    out = []
    for x in samples:
        y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1 = x1, x
        y2, y1 = y1, y
        out.append(y)
    return out


def applause(seconds=4.0):
    """A crowd clapping with a couple of cheers, swelling in and thinning out."""
    rnd = random.Random('quorvale-applause')
    n = int(seconds * SR)
    left = [0.0] * n
    right = [0.0] * n
    claps = []
    for _ in range(10):
        m = int(rnd.uniform(0.03, 0.06) * SR)
        noise = []
        for i in range(m):
            t = i / SR
            # a clap is a few quick slaps followed by a short decay
            burst = max(math.exp(-((t - 0.0) % 0.009) / 0.0025) if t < 0.027 else 0.0,
                        math.exp(-t / 0.018))
            noise.append(rnd.uniform(-1, 1) * burst)
        claps.append(_bandpass(noise, rnd.uniform(900, 2400), 1.1))
    for _ in range(44):
        pan = rnd.uniform(-0.85, 0.85)
        gl, gr = math.sqrt((1 - pan) / 2), math.sqrt((1 + pan) / 2)
        t = rnd.uniform(0.0, 0.5)
        stop = rnd.uniform(2.4, seconds - 0.3)
        rate = rnd.uniform(2.8, 5.6)
        vol = rnd.uniform(0.5, 1.0)
        while t < stop:
            c = rnd.choice(claps)
            start = int(t * SR)
            fade = min(1.0, t / 0.35) * (1.0 if t < stop - 0.6 else (stop - t) / 0.6)
            g = vol * fade * rnd.uniform(0.7, 1.0)
            for i, v in enumerate(c):
                j = start + i
                if j >= n:
                    break
                left[j] += v * g * gl
                right[j] += v * g * gr
            t += (1.0 / rate) * rnd.uniform(0.85, 1.15)
    # the murmur of the room under the claps
    lp_l = lp_r = 0.0
    for i in range(n):
        t = i / SR
        env = min(1.0, t / 0.5) * max(0.0, min(1.0, (seconds - t) / 1.4))
        lp_l += 0.08 * (rnd.uniform(-1, 1) - lp_l)
        lp_r += 0.08 * (rnd.uniform(-1, 1) - lp_r)
        left[i] += lp_l * 0.5 * env
        right[i] += lp_r * 0.5 * env
    # two distant cheers
    for t0, f0, pan in ((0.6, 520.0, -0.5), (1.3, 660.0, 0.55)):
        dur = 0.9
        gl, gr = math.sqrt((1 - pan) / 2), math.sqrt((1 + pan) / 2)
        ph = 0.0
        start = int(t0 * SR)
        for i in range(int(dur * SR)):
            t = i / SR
            f = f0 * (1.0 + 0.35 * math.sin(math.pi * t / dur)) * (1 + 0.02 * math.sin(TWO_PI * 6 * t))
            ph += f / SR
            env = math.sin(math.pi * t / dur) ** 2
            v = (math.sin(TWO_PI * ph) + 0.3 * math.sin(2 * TWO_PI * ph)) * env * 0.05
            left[start + i] += v * gl
            right[start + i] += v * gr
    m = max(max(abs(v) for v in left), max(abs(v) for v in right)) or 1.0
    k = 0.8 / m
    return [v * k for v in left], [v * k for v in right]
