#!/usr/bin/env python3
"""Writes the program's icon, five interlaced rings, as resources/icons/pentarc.svg and
renders the PNG sizes beside it with rsvg-convert (Debian's librsvg2-bin)."""

import math
import pathlib
import subprocess

R = 22.0        # centre-line radius
WIDTH = 6.5     # stroke
RINGS = [       # colour, centre; upper row first, as the program draws them
    ("#0000ff", (26.0, 50.0)),
    ("#000000", (64.0, 50.0)),
    ("#ff0000", (102.0, 50.0)),
    ("#f2c400", (45.0, 72.0)),
    ("#008000", (83.0, 72.0)),
]
# Each upper ring goes back over a lower one at their right-hand crossing.
OVER = [(0, 3), (1, 3), (1, 4), (2, 4)]
SIZES = [16, 22, 24, 32, 48, 64, 128, 256]


def right_hand_crossing(a, b):
    dx, dy = b[0] - a[0], b[1] - a[1]
    d = math.hypot(dx, dy)
    h = math.sqrt(R * R - d * d / 4)
    mx, my = (a[0] + b[0]) / 2, (a[1] + b[1]) / 2
    p = (mx - dy / d * h, my + dx / d * h)
    q = (mx + dy / d * h, my - dx / d * h)
    return p if p[0] > q[0] else q


def arc(colour, centre, degrees, half_span=16.0):
    cx, cy = centre
    def point(t):
        return cx + R * math.cos(math.radians(t)), cy - R * math.sin(math.radians(t))
    (x0, y0), (x1, y1) = point(degrees - half_span), point(degrees + half_span)
    return (f'<path d="M {x0:.2f} {y0:.2f} A {R} {R} 0 0 0 {x1:.2f} {y1:.2f}" '
            f'stroke="{colour}"/>')


def svg():
    parts = ['<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" '
             'viewBox="0 0 128 128">',
             f'<g fill="none" stroke-width="{WIDTH}">']
    for colour, (x, y) in RINGS:
        parts.append(f'<circle cx="{x}" cy="{y}" r="{R}" stroke="{colour}"/>')
    for upper, lower in OVER:
        colour, centre = RINGS[upper]
        px, py = right_hand_crossing(centre, RINGS[lower][1])
        degrees = math.degrees(math.atan2(centre[1] - py, px - centre[0]))
        parts.append(arc(colour, centre, degrees))
    parts += ['</g>', '</svg>', '']
    return '\n'.join(parts)


def main():
    folder = pathlib.Path(__file__).resolve().parents[2] / "resources" / "icons"
    folder.mkdir(parents=True, exist_ok=True)
    source = folder / "pentarc.svg"
    source.write_text(svg())
    for size in SIZES:
        subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), "-o",
                        str(folder / f"pentarc-{size}.png"), str(source)], check=True)


if __name__ == "__main__":
    main()
