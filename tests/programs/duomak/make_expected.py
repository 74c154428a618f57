#!/usr/bin/env python3
# Builds the pair comparison file a run on a fixture data file must give, from the rules alone
# (32-bit reals rounded after every step), so the end-to-end test has an answer made apart from
# the program. Writes the bytes to the output file.
import argparse
import math
import re
import struct


def f32(x):
    return struct.unpack("<f", struct.pack("<f", x))[0]


MISSING = f32(1.0e31)


def read_data(path):
    with open(path) as f:
        lines = f.read().split("\n")
    nvar = int(lines[1].replace(",", " ").split()[0])
    names = [lines[2 + k][0:10].ljust(10) for k in range(nvar)]
    units = [lines[2 + k][10:20].ljust(10) for k in range(nvar)]
    records, tokens = [], []
    for line in lines[2 + nvar:]:
        tokens += [t for t in re.split(r"[ ,\t]+", line.strip()) if t]
        if len(tokens) >= nvar:
            records.append([f32(float(t)) for t in tokens[:nvar]])
            tokens = []
    assert not tokens, "a record is cut short"
    return nvar, names, units, records[:1000]


class Generator:
    """The lagged Fibonacci generator: modulus 32768, lags 55 and 24."""

    def __init__(self):
        self.s, self.j, self.k, self.last = [0] * 56, 0, 0, 0

    def draw(self, seed):
        if seed > 0 or self.last <= 0:
            seed = seed % 32768 if seed > 0 else 0
            self.last = seed if seed > 0 else 7931
            for i in range(1, 56):
                t = 9069 * self.last % 32768
                if t % 2 == 0:
                    t -= 1
                self.s[i], self.last = t, t
            self.j, self.k = 0, 24
        a = 55 - self.j
        self.s[a] = self.s[a] * self.s[55 - self.k] % 32768
        self.last = self.s[a] // 2
        self.j, self.k = (self.j + 1) % 55, (self.k + 1) % 55
        return self.last / 16384.0


def direction(dx, dy):
    if abs(dx) < f32(1.0e-7):
        dx = f32(1.0e-7)
    s = 1 if dx > 0 else -1
    rad = f32(math.atan(f32(dy / dx)))
    d = f32(rad / f32(0.017453292))
    d = f32(d + (1 - s) * 90)
    d = f32(d + 360)
    if d > 360:
        d = f32(d - 360)
    return d


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("data")
    ap.add_argument("name", help="data file name as typed")
    ap.add_argument("xcol", type=int)
    ap.add_argument("ycol", type=int)
    ap.add_argument("out")
    # Limits not given keep what loading the data derives.
    for lim in ("xmin", "xmax", "ymin", "ymax", "mindist", "maxdist"):
        ap.add_argument("--" + lim, type=float)
    ap.add_argument("--fraction", type=float, default=1.0)
    ap.add_argument("--seed", type=int, help="typed into the seed field; 7931 when never typed")
    a = ap.parse_args()
    fraction = f32(a.fraction)
    gen = Generator()
    if a.seed is not None:
        gen.draw(a.seed)  # leaving the seed field restarts the sequence and uses one number

    nvar, names, units, recs = read_data(a.data)
    xs = [r[a.xcol - 1] for r in recs]
    ys = [r[a.ycol - 1] for r in recs]
    valid = [(x, y) for x, y in zip(xs, ys) if x < MISSING and y < MISSING]
    lim = {
        "xmin": min(x for x, _ in valid), "xmax": max(x for x, _ in valid),
        "ymin": min(y for _, y in valid), "ymax": max(y for _, y in valid),
        "mindist": 0.0,
    }
    lim["maxdist"] = f32(math.sqrt(f32(lim["xmax"] - lim["xmin"]) ** 2
                                   + f32(lim["ymax"] - lim["ymin"]) ** 2))
    for k in lim:
        if getattr(a, k) is not None:
            lim[k] = f32(getattr(a, k))

    def inside(k):
        x, y = xs[k - 1], ys[k - 1]
        return (x < MISSING and y < MISSING and lim["xmin"] <= x <= lim["xmax"]
                and lim["ymin"] <= y <= lim["ymax"])

    pairs = []
    for i in range(2, len(recs) + 1):
        if not inside(i):
            continue
        for j in range(1, i):
            if not inside(j):
                continue
            dx = f32(xs[j - 1] - xs[i - 1])
            dy = f32(ys[j - 1] - ys[i - 1])
            h = f32(math.sqrt(dx * dx + dy * dy))
            if not lim["mindist"] <= h <= lim["maxdist"]:
                continue
            if fraction < 1 and fraction < gen.draw(0):
                continue
            pairs.append((h, i, j, direction(dx, dy)))
    dists = [p[0] for p in pairs]
    assert len(set(dists)) == len(dists), "tied distances: their order would be the sort's"
    assert len(pairs) <= 16384
    pairs.sort()

    out = bytearray(b"\x02\x01\x02DUOMAK\x02\x01\x02")
    out += a.name.ljust(14).encode()
    out += struct.pack("<ii", a.xcol, a.ycol)
    out += struct.pack("<6f", *(lim[k] for k in
                                ("xmin", "xmax", "ymin", "ymax", "mindist", "maxdist")))
    out += struct.pack("<iii", nvar, len(recs), len(pairs))
    out += "".join(names).encode() + "".join(units).encode()
    for r in recs:
        out += struct.pack("<%df" % nvar, *r)
    out += struct.pack("<%dh" % len(pairs), *(p[1] for p in pairs))
    out += struct.pack("<%dh" % len(pairs), *(p[2] for p in pairs))
    out += struct.pack("<%df" % len(pairs), *(p[0] for p in pairs))
    out += struct.pack("<%df" % len(pairs), *(p[3] for p in pairs))
    with open(a.out, "wb") as f:
        f.write(out)
    print(len(pairs), "pairs")


if __name__ == "__main__":
    main()
