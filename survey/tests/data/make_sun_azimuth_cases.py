#!/usr/bin/python3
"""Writes sun_azimuth_cases.txt: the sun's azimuth and altitude by PyEphem
(refraction off, at sea level) for places and UTC moments from 1990 to 2040
with the sun over 2 degrees, given as the receiver gives them (NMEA ddmm.mmmm
and dd/mm/yyyy, hh:mm:ss.cc texts), and for the first GGA and ZDA of the
shared ublox-zed-f9r.log. With --check, compares the file beside this script
with a fresh run instead and fails on any difference.
Run: /usr/bin/python3 make_sun_azimuth_cases.py [--check] [--testdata DIR]
"""
import datetime
import io
import math
import os
import random
import sys

import ephem

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "sun_azimuth_cases.txt")
# The shared data sits beside the project's root, as the test build has it.
TESTDATA = os.path.join(HERE, "..", "..", "..", "..", "shared", "testdata")
MIN_ALTITUDE = 2.0
SAMPLES = 400


def nmea(value, degree_digits):
    """(text, decimal degrees) of a signed value in ten-thousandths of a minute."""
    sign = "-" if value < 0 else ""
    v = abs(value)
    degrees, tenths = divmod(v, 60 * 10000)
    minutes, frac = divmod(tenths, 10000)
    text = "%s%0*d%02d.%04d" % (sign, degree_digits, degrees, minutes, frac)
    return text, (-1 if value < 0 else 1) * (degrees + tenths / 600000.0)


def sun(lat, lon, y, mo, d, h, mi, s):
    obs = ephem.Observer()
    obs.lat = math.radians(lat)
    obs.lon = math.radians(lon)
    obs.elevation = 0.0
    obs.pressure = 0.0  # no refraction
    obs.date = ephem.Date((y, mo, d, h, mi, s))
    body = ephem.Sun(obs)
    return math.degrees(body.az), math.degrees(body.alt)


def row(kind, date, time, lat_text, lon_text, lat, lon, y, mo, d, h, mi, s):
    az, alt = sun(lat, lon, y, mo, d, h, mi, s)
    return "%s|%s|%s|%s|%s|%.6f|%.6f\n" % (kind, date, time, lat_text, lon_text, az, alt)


def samples():
    rnd = random.Random(58)
    start = datetime.datetime(1990, 1, 1)
    span = (datetime.datetime(2041, 1, 1) - start).total_seconds()
    rows = []
    # Leap days, the turn of the year and a January and a February date:
    # the months moved to the year before.
    fixed = [(2000, 2, 29), (2024, 2, 29), (1999, 12, 31), (2040, 1, 1), (1990, 1, 15), (2031, 2, 3)]
    while len(rows) < SAMPLES:
        if fixed:
            y, mo, d = fixed[-1]
            t = datetime.datetime(y, mo, d) + datetime.timedelta(seconds=rnd.randrange(86400 * 100) / 100.0)
        else:
            t = start + datetime.timedelta(seconds=rnd.randrange(int(span) * 100) / 100.0)
        lat_text, lat = nmea(rnd.randrange(-75 * 600000, 75 * 600000), 2)
        lon_text, lon = nmea(rnd.randrange(-180 * 600000, 180 * 600000), 3)
        cs = t.microsecond // 10000
        s = t.second + cs / 100.0
        az, alt = sun(lat, lon, t.year, t.month, t.day, t.hour, t.minute, s)
        if alt <= MIN_ALTITUDE:
            continue
        if fixed and (t.year, t.month, t.day) == fixed[-1]:
            fixed.pop()
        date = "%02d/%02d/%04d" % (t.day, t.month, t.year)
        time = "%02d:%02d:%02d.%02d" % (t.hour, t.minute, t.second, cs)
        rows.append("S|%s|%s|%s|%s|%.6f|%.6f\n" % (date, time, lat_text, lon_text, az, alt))
    return rows


def log_row(testdata):
    """The first GGA's place and time and the first ZDA's date of the log."""
    gga = zda = None
    with open(os.path.join(testdata, "nmea", "ublox-zed-f9r.log"), "rb") as f:
        for raw in f:
            line = raw.decode("latin-1").strip()
            if not line.startswith("$G"):
                continue
            fields = line.split("*")[0].split(",")
            if fields[0].endswith("GGA") and gga is None:
                gga = fields
            elif fields[0].endswith("ZDA") and zda is None:
                zda = fields
            if gga and zda:
                break
    hhmmss, lat_text, ns, lon_text, ew = gga[1], gga[2], gga[3], gga[4], gga[5]
    h, mi, s = int(hhmmss[0:2]), int(hhmmss[2:4]), float(hhmmss[4:])
    d, mo, y = int(zda[2]), int(zda[3]), int(zda[4])
    lat_v, lon_v = float(lat_text), float(lon_text)
    lat = (lat_v // 100 + (lat_v % 100) / 60.0) * (-1 if ns == "S" else 1)
    lon = (lon_v // 100 + (lon_v % 100) / 60.0) * (-1 if ew == "W" else 1)
    date = "%02d/%02d/%04d" % (d, mo, y)
    time = "%s:%s:%s.%s" % (hhmmss[0:2], hhmmss[2:4], hhmmss[4:6], hhmmss[7:9])
    return row("L", date, time, ("-" if ns == "S" else "") + lat_text, ("-" if ew == "W" else "") + lon_text,
               lat, lon, y, mo, d, h, mi, s)


def write(f, testdata):
    f.write("# The sun by PyEphem %s: refraction off, sea level; azimuth clockwise\n" % ephem.__version__)
    f.write("# from north and altitude in degrees (written by make_sun_azimuth_cases.py\n")
    f.write("# beside this file; a ctest re-runs it).\n")
    f.write("# kind|dd/mm/yyyy|hh:mm:ss.cc|latitude ddmm.mmmm|longitude dddmm.mmmm|azimuth|altitude\n")
    f.write("# S: a sample over %.0f degrees; L: the first GGA and ZDA of nmea/ublox-zed-f9r.log\n" % MIN_ALTITUDE)
    for r in samples():
        f.write(r)
    f.write(log_row(testdata))


def main():
    args = sys.argv[1:]
    testdata = TESTDATA
    if "--testdata" in args:
        testdata = args[args.index("--testdata") + 1]
    if "--check" in args:
        fresh = io.StringIO()
        write(fresh, testdata)
        with open(OUT) as f:
            if f.read() != fresh.getvalue():
                print("sun_azimuth_cases.txt differs from a fresh run")
                return 1
        return 0
    with open(OUT, "w") as f:
        write(f, testdata)
    return 0


if __name__ == "__main__":
    sys.exit(main())
