#!/usr/bin/env python3
"""Grid kriging of a small data file worked out apart from grest, in double precision with a
pivoting Gauss elimination: ordinary point kriging of every node from all samples with a value
(one sector, every sample within the search), isotropic spherical models with a nugget; a node
that lies on a sample takes its value and a deviation of 0. Nodes with X above XMAX are masked.
Prints one line per node in the grid file's order: X, Y, then estimate and deviation of each
variable (1.0E31 where missing).

Usage: make_expected.py DATAFILE XORG YORG SIZE NX NY XMAX COLUMN:NUGGET:C:RANGE ...
"""
import math
import sys

MISSING = 1.0e31


def gamma(nugget, c, a, dx, dy):
    h = math.hypot(dx, dy)
    if h <= 1e-20:
        return 0.0
    if h <= 1.01e-6:
        return nugget
    r = min(h / a, 1.0)
    return nugget + c * r * (1.5 - 0.5 * r * r)


def solve(a, b):
    n = len(b)
    m = [row[:] + [b[i]] for i, row in enumerate(a)]
    for col in range(n):
        piv = max(range(col, n), key=lambda r: abs(m[r][col]))
        m[col], m[piv] = m[piv], m[col]
        for r in range(col + 1, n):
            f = m[r][col] / m[col][col]
            for k in range(col, n + 1):
                m[r][k] -= f * m[col][k]
    x = [0.0] * n
    for r in range(n - 1, -1, -1):
        x[r] = (m[r][n] - sum(m[r][k] * x[k] for k in range(r + 1, n))) / m[r][r]
    return x


def krige(samples, model, x0, y0):
    nugget, c, a = model
    sill = nugget + c
    for (x, y, v) in samples:
        if abs(x - x0) <= 1e-3 and abs(y - y0) <= 1e-3:
            return v, 0.0
    n = len(samples)
    A = [[0.0] * (n + 1) for _ in range(n + 1)]
    B = [0.0] * (n + 1)
    for p in range(n):
        B[p] = sill - gamma(nugget, c, a, samples[p][0] - x0, samples[p][1] - y0)
        for q in range(n):
            A[p][q] = sill if p == q else sill - gamma(
                nugget, c, a, samples[p][0] - samples[q][0], samples[p][1] - samples[q][1])
        A[p][n] = A[n][p] = 1.0
    B[n] = 1.0
    w = solve(A, B)
    z = sum(w[p] * samples[p][2] for p in range(n))
    s2 = sill - w[n] - sum(w[p] * B[p] for p in range(n))
    return z, math.sqrt(s2)


def main():
    path = sys.argv[1]
    xorg, yorg, size = map(float, sys.argv[2:5])
    nx, ny = int(sys.argv[5]), int(sys.argv[6])
    xmax = float(sys.argv[7])
    entries = [tuple(map(float, e.split(":"))) for e in sys.argv[8:]]
    lines = open(path).read().splitlines()
    nvar = int(lines[1].split()[0])
    recs = [list(map(float, l.split())) for l in lines[2 + nvar:] if l.strip()]
    for i in range(nx):
        for j in range(ny):
            x0, y0 = xorg + i * size, yorg + j * size
            out = [x0, y0]
            for (col, nugget, c, a) in entries:
                if x0 > xmax:
                    out += [MISSING, MISSING]
                    continue
                samples = [(r[0], r[1], r[int(col) - 1]) for r in recs if r[int(col) - 1] < MISSING]
                out += list(krige(samples, (nugget, c, a), x0, y0))
            print(" ".join("%.6g" % v for v in out))


main()
