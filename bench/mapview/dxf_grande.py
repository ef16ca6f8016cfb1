#!/usr/bin/python3
"""Writes an R2000 drawing of 100 000 entities with ezdxf (lines, bulged
light-weight polylines, arcs, circles, texts and points over 10 km) to the
path given, then times ezdxf.readfile on it and prints the seconds."""
import random
import sys
import time

import ezdxf


def main(path):
    random.seed(7)
    doc = ezdxf.new("R2000")
    msp = doc.modelspace()
    for name, colour in (("Kerbs", 1), ("Fences", 3), ("Notes", 5), ("Utilities", 6)):
        doc.layers.add(name, color=colour)
    for i in range(100000):
        x, y = 500000 + random.uniform(0, 10000), 4400000 + random.uniform(0, 10000)
        kind = i % 6
        if kind == 0:
            msp.add_line((x, y, 100), (x + 4, y + 3, 101), dxfattribs={"layer": "Fences"})
        elif kind == 1:
            msp.add_lwpolyline([(x, y, 0, 0, 0.2), (x + 5, y + 1, 0, 0, 0), (x + 9, y + 4, 0, 0, -0.3),
                                (x + 12, y + 4, 0, 0, 0)], format="xyseb", dxfattribs={"layer": "Kerbs"})
        elif kind == 2:
            msp.add_arc((x, y), 6, 20, 200, dxfattribs={"layer": "Kerbs"})
        elif kind == 3:
            msp.add_circle((x, y), 0.6, dxfattribs={"layer": "Utilities"})
        elif kind == 4:
            msp.add_text("MH-%d" % i, dxfattribs={"layer": "Notes", "insert": (x, y), "height": 0.5})
        else:
            msp.add_point((x, y, 99.5), dxfattribs={"layer": "Utilities"})
    doc.saveas(path)
    start = time.perf_counter()
    ezdxf.readfile(path)
    print("%.6f" % (time.perf_counter() - start))


if __name__ == "__main__":
    main(sys.argv[1])
