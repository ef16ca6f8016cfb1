#!/usr/bin/python3
# Makes the event sounds that the default settings name: short tones, 16-bit
# mono at 22050 Hz. The same run gives the same bytes.
import math
import os
import struct
import sys
import wave

RATE = 22050

# name: (frequency in Hz, milliseconds) notes; frequency 0 is a pause.
TONES = {
    "better.wav": [(660, 90), (0, 30), (990, 140)],
    "worse.wav": [(990, 90), (0, 30), (660, 140)],
    "error.wav": [(220, 180), (0, 40), (220, 180), (0, 40), (220, 180)],
    "warning.wav": [(880, 120)],
    "stakeout.wav": [(1320, 70), (0, 50), (1320, 70), (0, 50), (1320, 70)],
}


def samples(notes):
    out = bytearray()
    for freq, ms in notes:
        n = RATE * ms // 1000
        fade = max(1, min(n // 4, RATE // 200))  # no clicks at the edges
        for i in range(n):
            v = 0.0
            if freq:
                v = 0.45 * math.sin(2 * math.pi * freq * i / RATE)
                v *= min(1.0, i / fade, (n - 1 - i) / fade)
            out += struct.pack("<h", int(round(v * 32767)))
    return bytes(out)


def main(folder):
    os.makedirs(folder, exist_ok=True)
    for name, notes in TONES.items():
        tmp = os.path.join(folder, name + ".tmp")
        with wave.open(tmp, "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(RATE)
            w.writeframes(samples(notes))
        os.replace(tmp, os.path.join(folder, name))


if __name__ == "__main__":
    main(sys.argv[1])
