#!/usr/bin/python3
"""Compares the generator's term instants with an independent ephemeris.

The reference Sun comes from ERFA (Debian python3-erfa): epv00, a fit to the
JPL DE405 ephemeris (Earth within 5 km over 1900-2100), barycentric light
time and relativistic aberration (ab), IAU 2006 precession (ecm06) and IAU
2000A nutation (nut06a). Both sides use TT, so Delta T plays no part.

    solarterm --tt | tools/solarterm/check/compare_erfa.py [FIRST LAST]
"""
import math
import sys

import erfa
import numpy as np

AU_LIGHT_DAYS = erfa.AULT / erfa.DAYSEC


def apparent_longitude(jd):
    d1, d2 = erfa.DJ00, jd - erfa.DJ00
    pvh, pvb = erfa.epv00(d1, d2)
    earth, earth_v = pvb[0], pvb[1]
    sun, sun_v = pvb[0] - pvh[0], pvb[1] - pvh[1]
    p = sun - earth
    p = sun - sun_v * (np.linalg.norm(p) * AU_LIGHT_DAYS) - earth
    dist = np.linalg.norm(p)
    v = earth_v * AU_LIGHT_DAYS
    apparent = erfa.ab(p / dist, v, dist, math.sqrt(1.0 - v @ v))
    x, y, _ = erfa.ecm06(d1, d2) @ apparent
    dpsi, _ = erfa.nut06a(d1, d2)
    return math.atan2(y, x) + dpsi


def main():
    first, last = (int(a) for a in sys.argv[1:3]) if len(sys.argv) == 3 else (1900, 2100)
    errors = []
    for line in sys.stdin:
        index, year, jd = line.split()
        index, year, jd = int(index), int(year), float(jd)
        if not first <= year <= last:
            continue
        target = math.radians((285 + 15 * index) % 360)
        rate = (apparent_longitude(jd + 0.01) - apparent_longitude(jd - 0.01)) / 0.02
        ahead = math.remainder(apparent_longitude(jd) - target, 2 * math.pi)
        errors.append((ahead / rate * erfa.DAYSEC, year, index))
    seconds = np.array([e[0] for e in errors])
    worst = max(errors, key=lambda e: abs(e[0]))
    print(f"{len(errors)} terms {first}-{last}: generator minus reference, seconds")
    print(f"mean {seconds.mean():+.3f}  rms {math.sqrt((seconds ** 2).mean()):.3f}  "
          f"max |{worst[0]:+.3f}| (year {worst[1]}, term {worst[2]})")
    for lo, hi in ((1900, 1950), (1950, 2000), (2000, 2050), (2050, 2101)):
        part = np.array([e[0] for e in errors if lo <= e[1] < hi])
        if part.size:
            print(f"  {lo}-{hi - 1}: mean {part.mean():+.3f}  max |{np.abs(part).max():.3f}|")


if __name__ == "__main__":
    main()
