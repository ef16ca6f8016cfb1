#!/usr/bin/python3
"""Writes intersection_cases.txt: circle pairs and segment-circle pairs at
grid coordinates with their crossings solved exactly by sympy, in the order
the survey tools give them. Gaps and overlaps under TOUCH metres are taken
as touching (one point, given twice). With --check, compares the file
beside this script with a fresh run instead and fails on any difference.
Run: /usr/bin/python3 make_intersection_cases.py [--check]
"""
import os
import sys

import sympy as sp

TOUCH = sp.Rational(1, 10000)
R = sp.Rational
X0, Y0 = R("440213.517"), R("4474123.842")


def pt(dx, dy, z="0"):
    return (X0 + R(dx), Y0 + R(dy), R(z))


def num(v):
    return "%.9f" % float(sp.N(v, 30))


def circles(c1, r1, c2, r2):
    """(result, [(exists, x, y, z)] * 2)"""
    dx, dy = c2[0] - c1[0], c2[1] - c1[1]
    d = sp.sqrt(dx * dx + dy * dy)
    if sp.N(d, 30) < TOUCH:
        return -1, [(0, 0, 0, 0)] * 2
    outside, inside = d - (r1 + r2), abs(r1 - r2) - d
    miss = outside if abs(sp.N(outside, 30)) < abs(sp.N(inside, 30)) else inside
    if abs(sp.N(miss, 30)) < TOUCH:
        # The touching point: towards centre 2 unless circle 1 lies inside.
        sign = -1 if (sp.N(miss, 30) == sp.N(inside, 30) and r1 < r2) else 1
        p = (c1[0] + sign * r1 * dx / d, c1[1] + sign * r1 * dy / d, 0)
        return 1, [(1,) + p, (1,) + p]
    x, y = sp.symbols("x y", real=True)
    sols = sp.solve([(x - c1[0]) ** 2 + (y - c1[1]) ** 2 - r1 ** 2,
                     (x - c2[0]) ** 2 + (y - c2[1]) ** 2 - r2 ** 2], [x, y], dict=True)
    sols = [s for s in sols if s[x].is_real and s[y].is_real]
    if not sols:
        return 0, [(0, 0, 0, 0)] * 2
    # Right of the direction from centre 1 to centre 2 first.
    def right(s):
        return sp.N(dx * (s[y] - c1[1]) - dy * (s[x] - c1[0]), 30) < 0
    sols.sort(key=lambda s: 0 if right(s) else 1)
    return 1, [(1, s[x], s[y], 0) for s in sols]


def segment(p1, p2, c, r):
    ux, uy = p2[0] - p1[0], p2[1] - p1[1]
    length = sp.sqrt(ux * ux + uy * uy)
    if sp.N(length, 30) < TOUCH:
        return 0, [(0, 0, 0, 0)] * 2
    t = sp.symbols("t", real=True)
    # Point 1 + t (point 2 - point 1): t in metres along the segment.
    px, py = p1[0] + t * ux / length, p1[1] + t * uy / length
    h = (ux * (c[1] - p1[1]) - uy * (c[0] - p1[0])) / length
    if abs(sp.N(abs(h) - r, 30)) < TOUCH:
        foot = (ux * (c[0] - p1[0]) + uy * (c[1] - p1[1])) / length
        roots = [foot, foot]
    else:
        roots = sorted(sp.solve((px - c[0]) ** 2 + (py - c[1]) ** 2 - r ** 2, t), key=lambda v: sp.N(v, 30))
        roots = [v for v in roots if v.is_real]
    out, found = [], 0
    for v in roots:
        if -TOUCH < sp.N(v, 30) < sp.N(length, 30) + TOUCH:
            out.append((1, px.subs(t, v), py.subs(t, v), p1[2] + (p2[2] - p1[2]) * v / length))
            found = 1
        else:
            out.append((0, 0, 0, 0))
    while len(out) < 2:
        out.append((0, 0, 0, 0))
    return found, out


CIRCLES = [
    ("crossing", pt("0", "0"), "250.125", pt("370.368", "493.824"), "400.5"),
    ("same Y, other X", pt("0", "0"), "60", pt("100", "0"), "60"),
    ("tangent outside", pt("0", "0"), "250.125", pt("370.368", "493.824", "3"), "367.155"),
    ("tangent inside", pt("0", "0"), "1000.5", pt("-370.368", "-493.824"), "383.22"),
    ("tangent inside, circle 1 within", pt("0", "0"), "383.22", pt("-370.368", "-493.824"), "1000.5"),
    ("missing by under the tolerance", pt("0", "0"), "250.125", pt("370.368", "493.824"), "367.15505"),
    ("overlapping by under the tolerance", pt("0", "0"), "250.125", pt("370.368", "493.824"), "367.15495"),
    ("apart", pt("0", "0"), "250.125", pt("370.368", "493.824"), "367.154"),
    ("nested", pt("0", "0"), "1000", pt("30", "40"), "20"),
    ("same plan centre, other Z", pt("0", "0", "12.5"), "40", pt("0", "0", "80"), "50"),
]

SEGMENTS = [
    ("crossing twice", pt("-300", "-20", "100"), pt("300", "40", "106"), pt("0", "0"), "150"),
    ("ending inside", pt("-300", "-20", "100"), pt("10", "5", "103.1"), pt("0", "0"), "150"),
    ("starting inside", pt("10", "5", "103.1"), pt("-300", "-20", "100"), pt("0", "0"), "150"),
    ("beyond the ends", pt("-100", "-6", "100"), pt("100", "6", "106"), pt("0", "0"), "150"),
    ("centre on point 1", pt("0", "0", "50"), pt("800", "600", "60"), pt("0", "0"), "125"),
    ("point 1 equal to point 2", pt("5", "5", "1"), pt("5", "5", "1"), pt("0", "0"), "125"),
    ("near north, millimetres off", pt("0.0011", "-1000", "10"), pt("0.0061", "1000", "30"), pt("7", "3"), "500"),
    ("exactly north", pt("40", "-900"), pt("40", "900", "18"), pt("0", "0"), "250"),
    ("tangent line", pt("-300", "120"), pt("300", "120", "6"), pt("0", "0"), "120"),
    ("missing by under the tolerance", pt("-300", "120.00005"), pt("300", "120.00005"), pt("0", "0"), "120"),
    ("missing", pt("-300", "120.01"), pt("300", "120.01"), pt("0", "0"), "120"),
]


def write(f):
    f.write("# Crossings at grid coordinates, solved exactly by sympy (written by\n")
    f.write("# make_intersection_cases.py beside this file; a ctest re-runs it).\n")
    f.write("# C|name|x1 y1 z1 r1 x2 y2 z2 r2|result|e x y z|e x y z\n")
    f.write("# L|name|x1 y1 z1 x2 y2 z2 xc yc zc r|result|e x y z|e x y z\n")
    for name, c1, r1, c2, r2 in CIRCLES:
        res, sols = circles(c1, R(r1), c2, R(r2))
        args = " ".join(num(v) for v in c1 + (R(r1),) + c2 + (R(r2),))
        f.write("C|%s|%s|%d|%s\n" % (name, args, res, "|".join(" ".join([str(s[0])] + [num(v) for v in s[1:]]) for s in sols)))
    for name, p1, p2, c, r in SEGMENTS:
        res, sols = segment(p1, p2, c, R(r))
        args = " ".join(num(v) for v in p1 + p2 + c + (R(r),))
        f.write("L|%s|%s|%d|%s\n" % (name, args, res, "|".join(" ".join([str(s[0])] + [num(v) for v in s[1:]]) for s in sols)))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = os.path.join(here, "intersection_cases.txt")
    if len(sys.argv) > 1 and sys.argv[1] == "--check":
        import io
        fresh = io.StringIO()
        write(fresh)
        with open(out) as f:
            if f.read() != fresh.getvalue():
                print("intersection_cases.txt differs from a fresh run")
                return 1
        return 0
    with open(out, "w") as f:
        write(f)
    return 0


if __name__ == "__main__":
    sys.exit(main())
