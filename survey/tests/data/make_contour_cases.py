#!/usr/bin/python3
"""Writes contour_cases.txt: the polygons of the shared test data's
shapefiles/anno.shp (shapelib's test data) as job points, one point per
vertex with the coordinates a points file keeps (millimetres), and for each
polygon the list of its point numbers with its plan area and perimeter as
shapely measures them. Every other polygon is listed backwards, in items cut
at ',' and '.'. With --check, compares the file beside this script with a
fresh run instead and fails on any difference.
Run: /usr/bin/python3 make_contour_cases.py [--check]
"""
import io
import os
import struct
import sys

from shapely.geometry import Polygon

HERE = os.path.dirname(os.path.abspath(__file__))
SHAPEFILE = os.path.join(HERE, "..", "..", "..", "..", "shared", "testdata", "shapefiles", "anno.shp")


def rings(path):
    """The first ring of every polygon record, closing vertex included."""
    with open(path, "rb") as f:
        data = f.read()
    if struct.unpack(">i", data[0:4])[0] != 9994:
        raise ValueError("not a shapefile: " + path)
    at, out = 100, []
    while at + 8 <= len(data):
        length = struct.unpack(">i", data[at + 4:at + 8])[0] * 2
        body = data[at + 8:at + 8 + length]
        at += 8 + length
        if struct.unpack("<i", body[0:4])[0] != 5:  # polygon
            continue
        parts, points = struct.unpack("<ii", body[36:44])
        starts = list(struct.unpack("<%di" % parts, body[44:44 + 4 * parts])) + [points]
        xy = body[44 + 4 * parts:]
        ring = [struct.unpack("<dd", xy[16 * k:16 * k + 16]) for k in range(starts[0], starts[1])]
        out.append(ring)
    return out


def mm(v):
    return "%.3f" % v


def write(f):
    f.write("# The polygons of shapefiles/anno.shp (shared test data) as job points,\n"
            "# measured by shapely (written by make_contour_cases.py beside this\n"
            "# file; a ctest re-runs it).\n"
            "# P|name x y z      a job point, in the points file's order\n"
            "# C|shape|list|area|perimeter\n")
    cases, name = [], 1
    for shape, ring in enumerate(rings(SHAPEFILE)):
        if len(ring) > 1 and ring[0] == ring[-1]:
            ring = ring[:-1]
        first = name
        plan = []
        for k, (x, y) in enumerate(ring):
            # Z changes from point to point: the measures are in plan.
            f.write("P|%d %s %s %s\n" % (name, mm(x), mm(y), mm(100 + 0.25 * k)))
            plan.append((float(mm(x)), float(mm(y))))
            name += 1
        last = name - 1
        if shape % 2 == 0:
            listed = "%d-%d" % (first, last)
        else:
            numbers = list(range(last, first - 1, -1))
            plan.reverse()
            listed = "".join(("%d" % n) + ("" if i == len(numbers) - 1 else ",."[i % 2])
                             for i, n in enumerate(numbers))
        polygon = Polygon(plan)
        cases.append("C|%d|%s|%.6f|%.6f\n" % (shape, listed, polygon.area, polygon.length))
    for c in cases:
        f.write(c)


def main():
    out = os.path.join(HERE, "contour_cases.txt")
    if len(sys.argv) > 1 and sys.argv[1] == "--check":
        fresh = io.StringIO()
        write(fresh)
        with open(out) as f:
            if f.read() != fresh.getvalue():
                print("contour_cases.txt differs from a fresh run")
                return 1
        return 0
    with open(out, "w") as f:
        write(f)
    return 0


if __name__ == "__main__":
    sys.exit(main())
