#!/usr/bin/env python3
"""Makes the sample game's sound: the harbour theme, the ferry bell and the
stranger's line in English and Traditional Chinese. Everything is synthesised
here (the voices by espeak-ng) and encoded with ffmpeg's command line.

    samples/harbour/audio/make-audio.py [OUTPUT_FOLDER]

The files it writes are committed beside it, so a build needs neither tool:
    music/harbour-theme.ogg   24 s, loops seamlessly (Ogg Vorbis)
    sound/last-bell.wav       two strokes of a ship's bell (WAV)
    voice/stranger-en.opus    the stranger's line, English (Ogg Opus)
    voice/stranger-zh.opus    the same line in Mandarin (the Traditional Chinese edition)
"""
import math
import os
import random
import struct
import subprocess
import sys
import tempfile
import wave

RATE = 22050


def write_wav(path, samples, rate=RATE):
    peak = max(1e-9, max(abs(s) for s in samples))
    gain = 0.7 / peak  # about -3 dB at the loudest
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(rate)
        out.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, s * gain)) * 32767)) for s in samples))


def note(name):
    """The frequency of a note such as "A3" or "C#4"."""
    names = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = names[name[0]] + (1 if "#" in name else 0)
    octave = int(name[-1])
    return 440.0 * 2 ** ((semis + 12 * (octave - 4)) / 12)


def theme():
    """A slow lullaby in A minor: a soft pad, a low bass and a plucked tune over
    eight chords of three seconds each. The tails of the last bar are folded back
    onto the start, so the piece loops without a seam."""
    bar = 3.0
    chords = [
        ("A2", ["A3", "C4", "E4"]), ("F2", ["F3", "A3", "C4"]), ("C3", ["G3", "C4", "E4"]), ("G2", ["G3", "B3", "D4"]),
        ("A2", ["A3", "C4", "E4"]), ("F2", ["F3", "A3", "C4"]), ("D3", ["F3", "A3", "D4"]), ("E2", ["G#3", "B3", "E4"]),
    ]
    tune = [
        "E5", "D5", "C5", "A4", "C5", "A4", "G4", "F4", "E4", "G4", "C5", "E5", "D5", "B4", "G4", "B4",
        "C5", "E5", "A5", "E5", "F5", "C5", "A4", "C5", "D5", "F5", "A5", "F5", "E5", "B4", "G#4", "B4",
    ]
    length = int(bar * len(chords) * RATE)
    out = [0.0] * (length + 3 * RATE)

    def add(start, seconds, freq, level, attack, decay, harmonics=(1.0,)):
        first = int(start * RATE)
        for i in range(int(seconds * RATE)):
            t = i / RATE
            envelope = min(1.0, t / attack) * math.exp(-t / decay)
            value = sum(h * math.sin(2 * math.pi * freq * (k + 1) * t) for k, h in enumerate(harmonics))
            out[first + i] += level * envelope * value

    for index, (bass, triad) in enumerate(chords):
        start = index * bar
        add(start, bar + 2.0, note(bass), 0.30, 0.05, 1.6, (1.0, 0.3))
        for pitch in triad:
            add(start, bar + 2.5, note(pitch), 0.10, 0.9, 2.2, (1.0, 0.15))
    for index, pitch in enumerate(tune):
        add(index * bar / 4, 2.0, note(pitch), 0.18, 0.01, 0.45, (1.0, 0.4, 0.12))
    # A little harbour water: filtered noise that swells and ebbs with the bars.
    rng = random.Random(7)
    smooth = 0.0
    for i in range(length):
        smooth += 0.02 * (rng.uniform(-1, 1) - smooth)
        out[i] += 0.25 * smooth * (0.6 + 0.4 * math.sin(2 * math.pi * i / (bar * 2 * RATE)))
    for i in range(length, len(out)):
        out[i - length] += out[i]
    return out[:length]


def bell():
    """Two strokes of a small ship's bell: inharmonic partials that die away at their own pace."""
    partials = [(0.5, 0.35, 2.4), (1.0, 1.0, 1.6), (1.19, 0.5, 1.1), (1.56, 0.35, 0.8), (2.0, 0.45, 0.7),
                (2.51, 0.2, 0.45), (3.01, 0.12, 0.3)]
    base = 660.0
    length = int(3.2 * RATE)
    out = [0.0] * length
    for stroke in (0.0, 0.9):
        first = int(stroke * RATE)
        for i in range(length - first):
            t = i / RATE
            strike = min(1.0, t / 0.002)
            out[first + i] += strike * sum(
                level * math.exp(-t / decay) * math.sin(2 * math.pi * base * ratio * t) for ratio, level, decay in partials)
    return out


LINES = {
    "stranger-en": ("en-gb+f3", "Wait! I have no ticket, only this letter. Look: it has your name on it."),
    # 等等！我沒有船票，只有這封信。你看，信封上寫著你的名字。 The voice reads it from pinyin, since its
    # dictionary lacks many of these characters.
    "stranger-zh": ("cmn-latn-pinyin+f3", "deng3 deng3! wo3 mei2 you3 chuan2 piao4, zhi3 you3 zhe4 feng1 xin4. "
                                          "ni3 kan4, xin4 feng1 shang4 xie3 zhe5 ni3 de5 ming2 zi4."),
}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    target = sys.argv[1] if len(sys.argv) > 1 else here
    for folder in ("music", "sound", "voice"):
        os.makedirs(os.path.join(target, folder), exist_ok=True)
    ffmpeg = ["ffmpeg", "-hide_banner", "-loglevel", "error", "-y", "-bitexact"]
    with tempfile.TemporaryDirectory() as work:
        raw = os.path.join(work, "theme.wav")
        write_wav(raw, theme())
        subprocess.run(ffmpeg + ["-i", raw, "-c:a", "libvorbis", "-q:a", "2", "-map_metadata", "-1",
                                 os.path.join(target, "music", "harbour-theme.ogg")], check=True)
        write_wav(os.path.join(target, "sound", "last-bell.wav"), bell())
        for name, (voice, text) in LINES.items():
            spoken = os.path.join(work, name + ".wav")
            subprocess.run(["espeak-ng", "-v", voice, "-s", "140", "-p", "55", "-w", spoken, text], check=True)
            subprocess.run(ffmpeg + ["-i", spoken, "-ac", "1", "-c:a", "libopus", "-b:a", "24k", "-map_metadata", "-1",
                                     os.path.join(target, "voice", name + ".opus")], check=True)


if __name__ == "__main__":
    main()
