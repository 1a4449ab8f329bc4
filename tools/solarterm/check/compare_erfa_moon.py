#!/usr/bin/python3
"""A sanity check of the generator's new moons against ERFA.

ERFA (Debian python3-erfa) has no precise lunar theory: moon98 is the
abridged ELP-2000/82 of Meeus's Astronomical Algorithms, ch. 47, good to
about 10" (some 20 s of the Moon's motion against the Sun). The Sun is the
DE405-based one of compare_erfa.py. Both sides use TT, so Delta T plays no
part.

    newmoon --tt | tools/solarterm/check/compare_erfa_moon.py
"""
import math
import os
import sys

import erfa
import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from compare_erfa import apparent_longitude as solar_longitude  # noqa: E402


def lunar_longitude(jd):
    d1, d2 = erfa.DJ00, jd - erfa.DJ00
    x, y, _ = erfa.ecm06(d1, d2) @ erfa.moon98(d1, d2)[0]
    dpsi, _ = erfa.nut06a(d1, d2)
    return math.atan2(y, x) + dpsi


def elongation(jd):
    return math.remainder(lunar_longitude(jd) - solar_longitude(jd), 2 * math.pi)


def main():
    errors = []
    for line in sys.stdin:
        when, jd = line.split()
        jd = float(jd)
        rate = (elongation(jd + 0.01) - elongation(jd - 0.01)) / 0.02
        errors.append((elongation(jd) / rate * erfa.DAYSEC, when))
    seconds = np.array([e[0] for e in errors])
    worst = max(errors, key=lambda e: abs(e[0]))
    print(f"{len(errors)} new moons: generator minus moon98, seconds")
    print(f"mean {seconds.mean():+.1f}  rms {math.sqrt((seconds ** 2).mean()):.1f}  "
          f"max |{worst[0]:+.1f}| ({worst[1]})")


if __name__ == "__main__":
    main()
