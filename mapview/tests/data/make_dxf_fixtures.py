#!/usr/bin/python3
"""Writes the DXF import fixtures (an R12 and an R2000 drawing) with ezdxf,
and what ezdxf reads back from them in world coordinates, into
dxf_reference.txt. With librecad-data installed it adds ezdxf's entity
counts and the layers used by four of its drawings.

Run from this folder: /usr/bin/python3 make_dxf_fixtures.py
"""
import os
from collections import Counter

import ezdxf
from ezdxf.math import OCS, Vec3, bulge_to_arc

MIRROR = (0, 0, -1)


def fill_r12(msp):
    msp.add_line((1.5, 2.25, 0.5), (101.75, -3.5, 7), dxfattribs={"layer": "Lines", "color": 1})
    msp.add_line((0, 0), (-10, 20), dxfattribs={"layer": "Lines"})
    msp.add_point((12.125, -7.5, 3.25), dxfattribs={"layer": "Points"})
    msp.add_text("Road 1", dxfattribs={"layer": "Texts", "insert": (5, 6, 1), "height": 2.5, "rotation": 30,
                                        "color": 3})
    msp.add_arc((10, 20), 7.5, 15, 160, dxfattribs={"layer": "Arcs", "color": 4})
    msp.add_arc((-3, 4), 2, 300, 45, dxfattribs={"layer": "Arcs"})
    msp.add_arc((50, 50), 12, 10, 280, dxfattribs={"layer": "Arcs"})
    msp.add_circle((7, -8), 3.5, dxfattribs={"layer": "Circles", "color": 5})
    msp.add_polyline2d([(0, 0, 0, 0, 0.5), (10, 0, 0, 0, -1), (10, 10, 0, 0, 0), (0, 10, 0, 0, 0)],
                       format="xyseb", close=True, dxfattribs={"layer": "Poly"})
    # Mirrored copies: drawn in the plane seen from below.
    msp.add_arc((10, 20, 2), 7.5, 15, 160, dxfattribs={"layer": "Mirror", "extrusion": MIRROR})
    msp.add_circle((7, -8, 1), 3.5, dxfattribs={"layer": "Mirror", "extrusion": MIRROR})
    msp.add_text("M", dxfattribs={"layer": "Mirror", "insert": (5, 6, 1), "height": 1, "extrusion": MIRROR})
    msp.add_polyline2d([(1, 1, 0, 0, 0.25), (4, 1, 0, 0, 0), (4, 5, 0, 0, 0)], format="xyseb",
                       dxfattribs={"layer": "Mirror", "extrusion": MIRROR})


def fill_r2000(doc, msp):
    doc.layers.add("Kerb", color=2)
    msp.add_lwpolyline([(0, 0, 0, 0, 0.3), (20, 5, 0, 0, 0), (40, 0, 0, 0, -0.7), (60, 10, 0, 0, 0)],
                       format="xyseb", dxfattribs={"layer": "Kerb"})
    msp.add_lwpolyline([(100, 100, 0, 0, 1), (110, 100, 0, 0, 0), (110, 110, 0, 0, 0)], format="xyseb",
                       close=True, dxfattribs={"layer": "Kerb", "color": 6, "elevation": 4.5})
    msp.add_lwpolyline([(1, 1, 0, 0, -0.4), (5, 2, 0, 0, 0), (6, 6, 0, 0, 0)], format="xyseb",
                       dxfattribs={"layer": "Mirror", "extrusion": MIRROR, "elevation": 2})
    msp.add_line((3, 4, 5), (6, 7, 8), dxfattribs={"layer": "Kerb"})
    msp.add_point((-1, -2, -3), dxfattribs={"layer": "Points"})
    msp.add_text("Cañada", dxfattribs={"layer": "Texts", "insert": (9, 8), "height": 1.25})
    msp.add_arc((0, 0), 25, 350, 20, dxfattribs={"layer": "Arcs"})
    msp.add_arc((5, 5, 3), 4, 100, 30, dxfattribs={"layer": "Mirror", "extrusion": MIRROR})
    msp.add_circle((30, 40), 0.75, dxfattribs={"layer": "Circles"})


def color(e):
    c = e.dxf.get("color", 256)
    return -1 if c in (0, 256) or c < 0 else c


def fmt(*values):
    return " ".join(repr(v) if isinstance(v, float) else str(v) for v in values)


def wcs(ocs, p):
    v = ocs.to_wcs(Vec3(p))
    return v.x, v.y, v.z


def polyline(out, kind, e, points, closed):
    ocs = e.ocs()
    out.append(fmt("POLY", kind, e.dxf.layer, color(e), int(closed), len(points)))
    for i, (x, y, z, b) in enumerate(points):
        out.append(fmt("V", *wcs(ocs, (x, y, z))))
        if b:
            q = points[(i + 1) % len(points)]
            if i + 1 < len(points) or closed:
                centre, _, _, r = bulge_to_arc((x, y), (q[0], q[1]), b)
                cx, cy, _ = wcs(ocs, (centre.x, centre.y, z))
                out.append(fmt("B", cx, cy, float(r)))


def reference(doc):
    out = []
    for e in doc.modelspace():
        t = e.dxftype()
        if t == "LINE":
            out.append(fmt("LINE", e.dxf.layer, color(e), *map(float, e.dxf.start), *map(float, e.dxf.end)))
        elif t == "POINT":
            out.append(fmt("POINT", e.dxf.layer, *map(float, e.dxf.location)))
        elif t == "TEXT":
            out.append(fmt("TEXT", e.dxf.layer, color(e), *wcs(e.ocs(), e.dxf.insert), float(e.dxf.height)))
        elif t == "ARC":
            c = e.dxf.center
            out.append(fmt("ARC", e.dxf.layer, color(e), *wcs(e.ocs(), c), float(e.dxf.radius),
                           *arc_ends(e)))
        elif t == "CIRCLE":
            out.append(fmt("CIRCLE", e.dxf.layer, color(e), *wcs(e.ocs(), e.dxf.center), float(e.dxf.radius)))
        elif t == "LWPOLYLINE":
            z = e.dxf.elevation
            pts = [(x, y, z, b) for x, y, _, _, b in e.get_points("xyseb")]
            polyline(out, "LW", e, pts, e.closed)
        elif t == "POLYLINE":
            pts = [(v.dxf.location.x, v.dxf.location.y, v.dxf.location.z, v.dxf.bulge) for v in e.vertices]
            polyline(out, "PL", e, pts, e.is_closed)
    return out


def arc_ends(e):
    # ezdxf gives an arc's end points in world coordinates.
    s, t = e.start_point, e.end_point
    return float(s.x), float(s.y), float(t.x), float(t.y)


def main():
    lines = []
    for version, name, fill in (("R12", "ezdxf_r12.dxf", lambda d, m: fill_r12(m)),
                                ("R2000", "ezdxf_r2000.dxf", fill_r2000)):
        doc = ezdxf.new(version)
        fill(doc, doc.modelspace())
        doc.saveas(name)
        lines.append("FILE " + name)
        lines += reference(ezdxf.readfile(name))
    library = "/usr/share/librecad/library/"
    for drawing in ("plan/air_water/wt20.dxf", "elektro/power/pe25.dxf", "elektro/transistor/vt16.dxf",
                    "plan/vegetation/v12.dxf"):
        if not os.path.exists(library + drawing):
            continue
        doc = ezdxf.readfile(library + drawing)
        counts = Counter(e.dxftype() for e in doc.modelspace())
        lines.append("LIBRARY " + drawing + " " + " ".join(
            str(counts.get(k, 0)) for k in ("TEXT", "LINE", "ARC", "POLYLINE", "LWPOLYLINE", "CIRCLE", "POINT")))
        # The layers the entities are drawn on (ezdxf adds table entries of
        # its own on loading).
        lines.append("LAYERS " + "|".join(sorted({e.dxf.layer for e in doc.modelspace()})))
    with open("dxf_reference.txt", "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
