#!/usr/bin/env python3
"""Cross validation of a small data file worked out apart from holdout, in double precision with
a pivoting Gauss elimination: ordinary point kriging of every sample from all the others (one
sector, every sample within the search), an isotropic spherical model with a nugget. Prints the
values of the records holdout is expected to write, one per sample in ascending order of the
error: X, Y, Z, Z*, kriging standard deviation, Z* - Z and the standardised error.

Usage: make_expected.py DATAFILE NUGGET SILL RANGE > expected.dat
"""
import math
import sys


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


def main():
    path, nugget, c, a = sys.argv[1], *map(float, sys.argv[2:5])
    lines = open(path).read().splitlines()
    nvar = int(lines[1].split()[0])
    recs = [list(map(float, l.split())) for l in lines[2 + nvar:] if l.strip()]
    data = [(r[0], r[1], r[2]) for r in recs if max(r[:3]) < 1e31]
    sill = nugget + c
    out = []
    for i, (x0, y0, z) in enumerate(data):
        nb = [p for j, p in enumerate(data) if j != i]
        n = len(nb)
        A = [[0.0] * (n + 1) for _ in range(n + 1)]
        B = [0.0] * (n + 1)
        for p in range(n):
            B[p] = sill - gamma(nugget, c, a, nb[p][0] - x0, nb[p][1] - y0)
            for q in range(n):
                A[p][q] = sill if p == q else sill - gamma(nugget, c, a, nb[p][0] - nb[q][0],
                                                           nb[p][1] - nb[q][1])
            A[p][n] = A[n][p] = 1.0
        B[n] = 1.0
        w = solve(A, B)
        zstar = sum(w[p] * nb[p][2] for p in range(n))
        s2 = sill - w[n] - sum(w[p] * B[p] for p in range(n))
        ksd = math.sqrt(s2)
        out.append((zstar - z, x0, y0, z, zstar, ksd, (zstar - z) / ksd))
    out.sort(key=lambda r: r[0])
    for d, x0, y0, z, zstar, ksd, zs in out:
        print(" ".join("%.9g" % v for v in (x0, y0, z, zstar, ksd, d, zs)))


if __name__ == "__main__":
    main()
