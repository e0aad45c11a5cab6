"""The click sound: a short wooden knock, synthesised as 16-bit mono PCM."""
import math
import struct

RATE = 22050


def click_samples(seconds=0.07):
    seed = 2024
    samples = []
    for n in range(int(RATE * seconds)):
        t = n / RATE
        seed = (seed * 1103515245 + 12345) & 0x7FFFFFFF
        noise = ((seed >> 16) / 32767.5 - 1.0) * math.exp(-t / 0.0015)
        body = math.exp(-t / 0.011) * (0.62 * math.sin(2 * math.pi * 1760 * t) +
                                       0.28 * math.sin(2 * math.pi * 2980 * t + 0.7) +
                                       0.18 * math.sin(2 * math.pi * 620 * t))
        attack = min(1.0, t / 0.0006)
        samples.append(0.5 * attack * (body + 0.35 * noise))
    return samples


def wav_file(samples):
    data = b"".join(struct.pack("<h", max(-32767, min(32767, int(s * 32767)))) for s in samples)
    fmt = struct.pack("<HHIIHH", 1, 1, RATE, RATE * 2, 2, 16)
    body = b"WAVE" + b"fmt " + struct.pack("<I", len(fmt)) + fmt + b"data" + struct.pack("<I", len(data)) + data
    return b"RIFF" + struct.pack("<I", len(body)) + body
