#!/usr/bin/env python3
"""Writes Orvanta's SVG drawings from the shared frame, palette and motifs below.

The generated SVG files are committed and are the sources the build renders;
run this again after changing a drawing here:

    python3 assets/generate_svgs.py [<folder to write to instead>]

Every picture shares one look: a bronze-rimmed parchment medallion (signs) or
niche (deities) on the page brown, figures in dark umber with terracotta and
parchment details, and the name on a Roman tabula ansata plaque.
"""

import math
import re
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent

# Palette, fitted to the window's amber (159,94,21) and page brown (105,70,22).
INK = "#3b220b"          # umber figures and outlines
INK_SOFT = "#5e3510"     # dark bronze lines
TERRACOTTA = "#a8481c"
BRONZE = "#9f5e15"       # the window amber
GOLD = "#e0ab48"
PALE_GOLD = "#f6d98a"
PARCHMENT = "#f3e3bd"
PARCHMENT_DEEP = "#dcb97c"
PAGE = "#694616"         # the page brown
LETTERING = "#ffe68a"
WATER = "#2d5e66"       # the one cool colour: sea and poured water
LEAF = "#4f5a1e"        # olive green of leaves and needles
ROSE = "#b8442f"        # a rose, a shade redder than the terracotta

FONT = "Linux Libertine O"

DEFS = f"""  <defs>
    <radialGradient id="ground" cx="50%" cy="45%" r="70%">
      <stop offset="0" stop-color="#7d5420"/>
      <stop offset="1" stop-color="{PAGE}"/>
    </radialGradient>
    <radialGradient id="parchment" cx="45%" cy="40%" r="65%">
      <stop offset="0" stop-color="#fbf0d4"/>
      <stop offset="0.7" stop-color="{PARCHMENT}"/>
      <stop offset="1" stop-color="{PARCHMENT_DEEP}"/>
    </radialGradient>
    <linearGradient id="bronze" x1="0" y1="0" x2="1" y2="1">
      <stop offset="0" stop-color="{PALE_GOLD}"/>
      <stop offset="0.45" stop-color="{GOLD}"/>
      <stop offset="1" stop-color="{BRONZE}"/>
    </linearGradient>
    <linearGradient id="plaque" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#5a3510"/>
      <stop offset="1" stop-color="#3b220b"/>
    </linearGradient>
  </defs>
"""


def svg(width, height, title, body):
    return (f'<?xml version="1.0" encoding="UTF-8"?>\n'
            f'<!-- Orvanta artwork: {title}. Written by assets/generate_svgs.py. -->\n'
            f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink"\n'
            f'     version="1.2" baseProfile="tiny" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">\n'
            f'  <title>{title}</title>\n{DEFS}{body}</svg>\n')


def tabula(cx, top, width, height, text, size, squeeze=1.0):
    """The name plaque: a Roman tabula ansata with dovetail handles; a long name may be set
    narrower (`squeeze`) rather than smaller, so that it stays readable."""
    left, right, bottom = cx - width / 2, cx + width / 2, top + height
    mid = top + height / 2
    ear = height * 0.55
    d = (f"M {left} {top} L {right} {top} L {right + ear} {top - 1.5} L {right + ear * 0.55} {mid} "
         f"L {right + ear} {bottom + 1.5} L {right} {bottom} L {left} {bottom} "
         f"L {left - ear} {bottom + 1.5} L {left - ear * 0.55} {mid} L {left - ear} {top - 1.5} Z")
    baseline = mid + size * 0.34
    return (f'  <!-- name plaque -->\n'
            f'  <path d="{d}" fill="url(#plaque)" stroke="{GOLD}" stroke-width="1.2" '
            f'stroke-linejoin="round"/>\n'
            f'  <rect x="{left + 2}" y="{top + 2}" width="{width - 4}" height="{height - 4}" '
            f'fill="none" stroke="{BRONZE}" stroke-width="0.6"/>\n'
            f'  <text x="{cx}" y="{baseline:.1f}" font-family="{FONT}" font-size="{size}" '
            f'font-weight="bold" fill="{LETTERING}" text-anchor="middle"'
            + (f' transform="translate({cx} 0) scale({squeeze} 1) translate({-cx} 0)"' if squeeze != 1 else '')
            + f'>{text}</text>\n')


# ---------------------------------------------------------------------------
# Zodiac glyphs, drawn as strokes in a 20 x 20 box centred on the origin.

GLYPHS = {
    "aries": "M 0 9 L 0 -2 C 0 -10 -9 -11 -9 -4 C -9 0 -5 1 -4 -1 "
             "M 0 -2 C 0 -10 9 -11 9 -4 C 9 0 5 1 4 -1",
    "taurus": "M -9 -9 C -7 -3 7 -3 9 -9 M 0 -2.5 A 5.5 5.5 0 1 0 0.01 -2.5",
    "gemini": "M -7 -8 C -3 -6 3 -6 7 -8 M -7 8 C -3 6 3 6 7 8 "
              "M -3.5 -6.6 L -3.5 6.6 M 3.5 -6.6 L 3.5 6.6",
    "cancer": "M -8 -3 A 2.8 2.8 0 1 0 -2.4 -3 A 2.8 2.8 0 1 0 -8 -3 "
              "M -5.2 -5.8 C 0 -8.5 6 -7 8.5 -3 "
              "M 8 3 A 2.8 2.8 0 1 0 2.4 3 A 2.8 2.8 0 1 0 8 3 "
              "M 5.2 5.8 C 0 8.5 -6 7 -8.5 3",
    "leo": "M -5 5 A 3 3 0 1 0 -5.01 5 M -3 3 C -7 -3 -5 -9 0 -9 C 5 -9 6.5 -4 3 0 "
           "C 0 4 0.5 8.5 4 8.5 C 6 8.5 7.5 7.5 8.5 5.5",
    "virgo": "M -9 -6 C -8 -7.5 -6 -7.5 -6 -5 L -6 7 M -6 -3 C -6 -7.5 -1 -7.5 -1 -3 L -1 7 "
             "M -1 -3 C -1 -7.5 4 -7.5 4 -3 L 4 4 C 4 8 9 8 9 3 C 9 0 6 0 3 3 C 1 5 0 8 -1 9",
    "libra": "M -9.5 7 L 9.5 7 M -9.5 2.5 L -4 2.5 C -6.5 -1.5 -4.5 -8 0 -8 "
             "C 4.5 -8 6.5 -1.5 4 2.5 L 9.5 2.5",
    "scorpio": "M -9.5 -6 C -8.5 -7.5 -6.5 -7.5 -6.5 -5 L -6.5 6 M -6.5 -3 C -6.5 -7.5 -1.5 -7.5 "
               "-1.5 -3 L -1.5 6 M -1.5 -3 C -1.5 -7.5 3.5 -7.5 3.5 -3 L 3.5 4 C 3.5 7.5 6 8 9 6 "
               "M 6.2 4.4 L 9.3 6 L 8 9",
    "sagittarius": "M -8.5 8.5 L 8.5 -8.5 M 1 -8.5 L 8.5 -8.5 L 8.5 -1 M -6.5 -1.5 L 1.5 6.5",
    "capricorn": "M -9.5 -7 L -5.5 5 L -2.5 -5 C -1.5 -8 2.5 -8 2.5 -4 L 2.5 4 "
                 "C 2.5 8 8.5 8 8.5 4 C 8.5 1 4.5 0.5 3 3.5 C 1.5 6.5 -1 8.5 -3.5 8.5",
    "aquarius": "M -9 -2 L -5.5 -5.5 L -2 -2 L 1.5 -5.5 L 5 -2 L 8.5 -5.5 "
                "M -9 5.5 L -5.5 2 L -2 5.5 L 1.5 2 L 5 5.5 L 8.5 2",
    "pisces": "M -7.5 -8.5 C -2.5 -4 -2.5 4 -7.5 8.5 M 7.5 -8.5 C 2.5 -4 2.5 4 7.5 8.5 M -4.5 0 L 4.5 0",
}


def glyph(name, x, y, scale, colour, width):
    return (f'<path transform="translate({x} {y}) scale({scale})" d="{GLYPHS[name]}" fill="none" '
            f'stroke="{colour}" stroke-width="{width / scale:.2f}" stroke-linecap="round" '
            f'stroke-linejoin="round"/>')


# ---------------------------------------------------------------------------
# Shared figure parts.

# A classical head in profile facing right, about 44 high, skull centre at the origin.
PROFILE = ("M -2 -22 C 10 -23 17 -16 17.5 -6 L 23.5 7.5 L 18.5 9.5 C 19.5 11 19.5 13 18.5 14.5 "
           "L 19.5 16.5 C 18 18.5 17 20.5 17.5 23.5 C 14 27 8 27 4 25.5 L 4.5 34 "
           "L -9.5 34 C -10 27 -13 22 -16.5 16 C -24 5 -21 -20 -2 -22 Z")
# The eye's lids, the ear and the corner of the mouth cut into the umber head (only the
# corner: a cut across under the nose reads as a moustache).
PROFILE_DETAIL = ("M 11.4 -1.4 Q 14 -4.4 16.8 -2.2 M 11.8 -1.1 Q 14.4 0.6 16.4 -0.8 "
                  "M -1 -2 C 3 -4 4 4 0 6 M 17.6 16.4 Q 16.6 16.5 16.1 17.2")
# Draped shoulders under the head.
BUST = "M -9.5 33 C -24 36 -30 42 -32 50 L 30 50 C 28 42 20 36 4.5 33 Z"


def bust(x, y, scale=1.0, hair=True):
    """Head-and-shoulders in profile, in umber with parchment incisions."""
    hair_lines = (f'\n      <path d="M -4 -17 C -14 -12 -16 -2 -12 8 M 2 -18 C -8 -12 -10 0 -7 10 '
                  f'M 8 -17 C 0 -14 -3 -6 -2 2" fill="none" stroke="{PARCHMENT_DEEP}" '
                  f'stroke-width="0.9" stroke-linecap="round"/>') if hair else ""
    return (f'    <g transform="translate({x} {y}) scale({scale})">\n'
            f'      <path d="{BUST}" fill="{TERRACOTTA}" stroke="{INK}" stroke-width="1.2"/>\n'
            f'      <path d="M -20 40 C -8 37 4 38 16 44 M -14 46 C -4 43 8 44 20 49" fill="none" '
            f'stroke="{INK}" stroke-width="0.9"/>\n'
            f'      <path d="{PROFILE}" fill="{INK}"/>{hair_lines}\n'
            f'      <path d="{PROFILE_DETAIL}" fill="none" stroke="{PARCHMENT}" stroke-width="1" '
            f'stroke-linecap="round"/>\n'
            f'      <path d="M 15 -2.9 Q 16.6 -2.2 16.3 -1 Q 15 -0.9 15 -2.9 Z" fill="{PARCHMENT}"/>\n'
            f'    </g>\n')


def fan(cx, cy, r):
    """Rib ends of a scallop shell: a half circle above (cx, cy) in 15-degree steps."""
    return [(cx + r * math.cos(math.radians(a)), cy - r * math.sin(math.radians(a))) for a in range(0, 181, 15)]


def scallop(cx, cy, r, ears=True):
    """A scallop shell opening upwards from its hinge at (cx, cy): shaded ribs, a scalloped rim, two ears."""
    ends = fan(cx, cy, r)
    wedges = []
    for i in range(len(ends) - 1):
        (x1, y1), (x2, y2) = ends[i], ends[i + 1]
        mid = math.radians(7.5 + 15 * i)
        bx, by = cx + (r + 5) * math.cos(mid), cy - (r + 5) * math.sin(mid)
        shade = "#ecd19a" if i % 2 == 0 else "#d4a463"
        wedges.append(f'<path d="M {cx} {cy} L {x1:.1f} {y1:.1f} Q {bx:.1f} {by:.1f} {x2:.1f} {y2:.1f} Z" '
                      f'fill="{shade}"/>')
    shell = (f'    <g stroke="{INK}" stroke-width="1" stroke-linejoin="round">\n      '
             + "\n      ".join(wedges) + '\n    </g>\n')
    if not ears:
        return shell
    return shell + (f'    <path d="M {cx - 5} {cy} L {cx - 17} {cy + 2} L {cx - 14} {cy + 10} L {cx + 14} {cy + 10} '
                    f'L {cx + 17} {cy + 2} L {cx + 5} {cy} Z" fill="{TERRACOTTA}" stroke="{INK}" stroke-width="1.2" '
                    f'stroke-linejoin="round"/>\n')


def star(cx, cy, r, colour, stroke=INK):
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append(f"{cx + rr * math.cos(a):.1f},{cy + rr * math.sin(a):.1f}")
    return (f'<polygon points="{" ".join(pts)}" fill="{colour}" stroke="{stroke}" '
            f'stroke-width="0.8" stroke-linejoin="round"/>')


def wheat_ear(x, y, angle, scale=1.0, colour=GOLD):
    """An ear of wheat standing on (x, y), leaning by `angle` degrees."""
    grains = []
    for i in range(6):
        gy = -14 - i * 7
        grains.append(f'<ellipse cx="-3.2" cy="{gy}" rx="2.6" ry="4.6" transform="rotate(-25 -3.2 {gy})"/>')
        grains.append(f'<ellipse cx="3.2" cy="{gy - 3}" rx="2.6" ry="4.6" transform="rotate(25 3.2 {gy - 3})"/>')
    grains.append('<ellipse cx="0" cy="-58" rx="2.4" ry="4.6"/>')
    awns = " ".join(f"M {s * 4} {-14 - i * 7 - (3 if s > 0 else 0)} L {s * 10} {-24 - i * 7 - (3 if s > 0 else 0)}"
                    for i in range(6) for s in (-1, 1))
    return (f'    <g transform="translate({x} {y}) rotate({angle}) scale({scale})">\n'
            f'      <path d="M 0 0 L 0 -54" stroke="{INK}" stroke-width="1.6"/>\n'
            f'      <path d="{awns} M 0 -62 L 0 -74" stroke="{INK}" stroke-width="0.7" fill="none"/>\n'
            f'      <g fill="{colour}" stroke="{INK}" stroke-width="0.9">{"".join(grains)}</g>\n'
            f'    </g>\n')


def bumpy_path(points, bump, start=True, step=6.0):
    """A fleece-like edge through `points`: small bulges, about `step` apart, on the outer side of an
    outline drawn clockwise. Starts with a move to the first point unless `start` is false."""
    d = f"M {points[0][0]} {points[0][1]}" if start else f"L {points[0][0]} {points[0][1]}"
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        length = math.hypot(x1 - x0, y1 - y0)
        n = max(1, round(length / step))
        nx, ny = (y1 - y0) / length, -(x1 - x0) / length
        for i in range(n):
            ax, ay = x0 + (x1 - x0) * i / n, y0 + (y1 - y0) * i / n
            bx, by = x0 + (x1 - x0) * (i + 1) / n, y0 + (y1 - y0) * (i + 1) / n
            d += f" Q {(ax + bx) / 2 + nx * bump:.1f} {(ay + by) / 2 + ny * bump:.1f} {bx:.1f} {by:.1f}"
    return d


def flame_locks(cx, cy, rx, ry, a0, a1, n, reach, sweep):
    """Pointed locks of hair round part of an ellipse, from angle `a0` to `a1` (degrees, clockwise
    from the right): `n` locks whose tips stand out by `reach` times the radius, bent along the arc
    by `sweep` degrees, like the tufts of a mane on a carved lion. Closed through the centre, so
    that the fill covers the head the locks grow from."""
    def at(angle, scale):
        a = math.radians(angle)
        return cx + rx * scale * math.cos(a), cy + ry * scale * math.sin(a)
    step = (a1 - a0) / n
    x, y = at(a0, 1)
    d = f"M {cx} {cy} L {x:.1f} {y:.1f}"
    for i in range(n):
        base, tip_angle = a0 + step * i, a0 + step * (i + 0.5) + sweep
        tx, ty = at(tip_angle, 1 + reach)
        c1x, c1y = at(base + step * 0.15, 1 + reach * 0.55)
        c2x, c2y = at(base + step * 0.95, 1 + reach * 0.35)
        ex, ey = at(base + step, 1)
        d += (f" Q {c1x:.1f} {c1y:.1f} {tx:.1f} {ty:.1f} Q {c2x:.1f} {c2y:.1f} {ex:.1f} {ey:.1f}")
    return d + " Z"

# ---------------------------------------------------------------------------
# The twelve sign emblems, drawn in a box of about 100 x 100 centred on the origin.

SIGN_EMBLEMS = {
    "aries": f"""
    <!-- a ram standing in profile, head raised, the great horn curled round the ear -->
    <g fill="none" stroke="{INK}" stroke-width="5" stroke-linecap="round" stroke-linejoin="round">
      <path d="M 14 10 L 16 26 L 14 40"/>
      <path d="M 6 10 L 4 26 L 8 40"/>
      <path d="M -22 8 L -26 24 L -22 40"/>
      <path d="M -30 6 L -36 22 L -34 38"/>
    </g>
    <path d="M 16 40 L 11 40 M 10 40 L 5 40 M -20 40 L -25 40 M -32 38 L -37 38" stroke="{INK}" stroke-width="3.6"
          stroke-linecap="round"/>
    <path d="{bumpy_path([(-36, -2), (-30, -16), (-16, -20), (0, -20), (12, -22), (22, -28)], 4.2)}
             L 34 -34 C 40 -36 46 -32 50 -24 C 52 -20 50 -17 46 -18 C 42 -19 38 -19 34 -16
             {bumpy_path([(34, -16), (26, 2), (12, 14), (-6, 14), (-24, 12), (-36, 6), (-36, -2)], 4.2, start=False)} Z"
          fill="{INK}"/>
    <path d="M -38 -4 C -44 -4 -46 2 -44 8 C -42 4 -40 2 -37 2" fill="{INK}"/>
    <g fill="none" stroke="{TERRACOTTA}" stroke-width="1.3" stroke-linecap="round">
      <path d="M -28 -8 q 3 -3 6 0 q 3 -3 6 0 M -14 -10 q 3 -3 6 0 q 3 -3 6 0 M 0 -12 q 3 -3 6 0
               M -30 2 q 3 -3 6 0 q 3 -3 6 0 M -16 0 q 3 -3 6 0 q 3 -3 6 0 M -2 -2 q 3 -3 6 0 q 3 -3 6 0
               M -24 10 q 3 -3 6 0 q 3 -3 6 0 M -10 8 q 3 -3 6 0 q 3 -3 6 0 M 4 6 q 3 -3 6 0"/>
    </g>
    <!-- the horn: a ridged spiral from the crown, back and down round the ear -->
    <path d="M 36 -34 C 30 -44 16 -44 14 -34 C 12 -24 22 -18 28 -23 C 32 -27 29 -32 25 -30"
          fill="none" stroke="{INK}" stroke-width="10" stroke-linecap="round"/>
    <path d="M 36 -34 C 30 -44 16 -44 14 -34 C 12 -24 22 -18 28 -23 C 32 -27 29 -32 25 -30"
          fill="none" stroke="{PARCHMENT_DEEP}" stroke-width="5.6" stroke-linecap="round"/>
    <path d="M 36 -34 C 30 -44 16 -44 14 -34 C 12 -24 22 -18 28 -23 C 32 -27 29 -32 25 -30"
          fill="none" stroke="{INK}" stroke-width="5.6" stroke-dasharray="1 2.6"/>
    <circle cx="40.5" cy="-27.5" r="1.7" fill="{PARCHMENT}"/>
""",
    "taurus": f"""
    <!-- a bull charging in profile, head lowered to butt, tail raised -->
    <g fill="none" stroke="{INK}" stroke-width="5.5" stroke-linecap="round" stroke-linejoin="round">
      <path d="M 18 12 L 26 24 L 24 38"/>
      <path d="M 10 14 L 6 28 L 12 38"/>
      <path d="M -24 12 L -30 26 L -26 38"/>
      <path d="M -32 8 L -40 22 L -40 36"/>
    </g>
    <path d="M 26 38 L 21 38 M 14 38 L 9 38 M -24 38 L -29 38 M -38 36 L -43 36" stroke="{INK}" stroke-width="4"
          stroke-linecap="round"/>
    <path d="M 31 -13 C 33 -22 38 -28 44 -29 C 41 -26 38 -20 36 -12 Z" fill="{PARCHMENT_DEEP}" stroke="{INK}"
          stroke-width="1.4" stroke-linejoin="round"/>
    <path d="M -36 -4 C -37 -18 -22 -22 -6 -20 C 4 -19 10 -29 22 -28 C 30 -27 34 -18 36 -8 C 40 -1 44 6 46 12
             C 47 16 44 19 40 17 C 36 16 32 15 28 14 C 26 20 22 24 16 22 C 12 20 10 18 8 17
             C -4 18 -16 18 -28 14 C -36 11 -38 4 -36 -4 Z" fill="{INK}"/>
    <path d="M -36 -6 C -44 -10 -48 -20 -44 -32" fill="none" stroke="{INK}" stroke-width="2.6" stroke-linecap="round"/>
    <path d="M -44 -32 C -48 -36 -46 -42 -42 -42 C -42 -38 -40 -36 -44 -32 Z" fill="{INK}" stroke="{INK}"
          stroke-width="1.4" stroke-linejoin="round"/>
    <!-- the horn sweeps forward from the poll; the ear lies back under it -->
    <path d="M 30 -14 C 34 -24 42 -30 50 -28 C 45 -26 40 -20 36 -11 Z" fill="{PARCHMENT_DEEP}" stroke="{INK}"
          stroke-width="1.4" stroke-linejoin="round"/>
    <path d="M 28 -12 L 20 -18 L 27 -7 Z" fill="{INK}" stroke="{INK}" stroke-width="1" stroke-linejoin="round"/>
    <g fill="none" stroke="{TERRACOTTA}" stroke-width="1.4" stroke-linecap="round">
      <path d="M -24 -10 C -14 -6 -2 -6 8 -12 M 14 -20 C 20 -12 24 -2 22 8 M -28 6 C -22 2 -16 2 -10 6
               M 26 10 C 24 6 26 2 30 0 M 18 12 C 20 16 22 18 24 17"/>
    </g>
    <circle cx="37" cy="2" r="1.8" fill="{PARCHMENT}"/>
    <path d="M 42 14 L 44 12" stroke="{PARCHMENT}" stroke-width="1.2" stroke-linecap="round"/>
""",
    "gemini": f"""
    <!-- the twins, two young men in short cloaks facing each other, hands clasped -->
    <g id="twin">
      <g transform="translate(-18 2) scale(1.14 1.04)">
        <path d="M -3 -28 C -9 -26 -13 -18 -14 -8 C -15 2 -14 8 -12 16 L -6 14 C -8 4 -7 -10 -5 -20 Z"
              fill="{TERRACOTTA}" stroke="{INK}" stroke-width="1" stroke-linejoin="round"/>
        <path d="M -10 -14 C -11 -6 -11 2 -10 10" fill="none" stroke="{INK}" stroke-width="0.8"/>
        <path d="M -2 -46 C 3 -47 6.5 -44 6.6 -40.6 L 8.8 -37.4 L 6.8 -36.8 C 7.4 -35.6 7.2 -34.8 6.4 -34.2
                 C 6.6 -33 5.6 -31.8 3.6 -31.6 L 3.2 -29 L 3.6 -27 C 7 -26 8.6 -22 8.4 -18 C 8 -14 6 -12 5.6 -8
                 C 5.4 -4 6 -1 6.4 2 L 7.4 12 C 7.8 18 7 22 6.6 26 C 6.6 32 7 38 7.6 42 L 11.6 44.6 L 3.6 44.6
                 L 3.8 42 C 3 36 2.6 30 2.2 26 C 1.6 20 1.6 14 0.6 10 L -0.6 14 C -1.6 20 -3 24 -4 28
                 C -5.6 34 -7.6 40 -9.6 43 L -6 44.6 L -12.6 44.6 L -12 42 C -10.6 36 -9 30 -8.4 26
                 C -8 20 -8 14 -7.4 6 C -7.6 0 -6 -4 -5.6 -8 C -5.4 -14 -7 -20 -6.4 -26 C -5.6 -28 -3 -28.6 -2 -29.6
                 C -5 -32 -7 -35 -7 -39 C -7 -43.6 -5.6 -45.6 -2 -46 Z" fill="{INK}"/>
        <path d="M 1.6 -24.6 L 6.4 -12.6 L 15.6 -16" fill="none" stroke="{INK}" stroke-width="4.4"
              stroke-linecap="round" stroke-linejoin="round"/>
        <g fill="none" stroke="{TERRACOTTA}" stroke-width="1.2" stroke-linecap="round">
          <path d="M 1.6 -21.6 C 4.4 -19.6 6.6 -19.6 8 -20.6 M 4 -15 L 4.8 -7 M -3 -1 C 1 1 3.6 2.6 5.8 4.6
                   M 3 24 C 4.4 26 5.6 26.4 6.6 26 M -6 26 C -5 27.6 -4.4 28 -3.8 28"/>
        </g>
        <path d="M 3 -42 C -1 -44 -5 -42 -6 -36 M 0 -40.6 C -3 -40.6 -4.4 -38.6 -4.4 -36" fill="none"
              stroke="{PARCHMENT_DEEP}" stroke-width="1" stroke-linecap="round"/>
        <path d="M 3.4 -39.2 Q 4.8 -40.2 5.8 -39.2 Q 4.8 -38.6 3.4 -39.2 Z" fill="{PARCHMENT_DEEP}"/>
        <path d="M -5 -27 C -2 -25.6 1 -26 3 -27.6" fill="none" stroke="{TERRACOTTA}" stroke-width="2.2"
              stroke-linecap="round"/>
        <circle cx="-3.6" cy="-26.6" r="1.5" fill="{GOLD}"/>
      </g>
    </g>
    <use xlink:href="#twin" transform="scale(-1 1)"/>
""",
    "cancer": f"""
    <!-- a crab seen from above: a broad shell, two heavy claws, short jointed legs -->
    <g id="crab-half">
      <g fill="none" stroke="{INK}" stroke-linecap="round" stroke-linejoin="round" stroke-width="5">
        <path d="M -26 -4 L -38 -10 L -44 2"/>
        <path d="M -28 4 L -41 2 L -46 14"/>
        <path d="M -26 11 L -38 14 L -40 26"/>
        <path d="M -20 16 L -28 24 L -26 34"/>
      </g>
      <path d="M -20 -16 L -30 -26" stroke="{INK}" stroke-width="7" stroke-linecap="round"/>
      <!-- the claw: a swollen palm and two fingers that close like tongs -->
      <path d="M -29 -24 C -40 -22 -46 -30 -44 -39 C -42 -44 -35 -45 -31 -41 C -28 -36 -27 -30 -29 -24 Z"
            fill="{INK}"/>
      <path d="M -44 -38 C -48 -44 -48 -51 -44 -57 C -42 -51 -40 -46 -37 -43 Z M -32.6 -42 C -31.4 -47 -32.4 -52
               -36 -56 C -29.6 -53 -27.6 -47 -29.4 -40 Z" fill="{INK}" stroke="{INK}" stroke-width="1.2"
            stroke-linejoin="round"/>
      <path d="M -40 -30 C -38 -34 -34 -36 -31 -34" fill="none" stroke="{TERRACOTTA}" stroke-width="1.3"
            stroke-linecap="round"/>
      <path d="M -7 -21 L -8.4 -26.6" stroke="{INK}" stroke-width="2.4" stroke-linecap="round"/>
      <ellipse cx="-8.6" cy="-27.6" rx="2" ry="2.4" fill="{INK}"/>
    </g>
    <use xlink:href="#crab-half" transform="scale(-1 1)"/>
    <path d="M -30 -4 C -31 -16 -18 -23 -6 -22 L -3 -25 L 0 -22 L 3 -25 L 6 -22 C 18 -23 31 -16 30 -4
             C 29 8 17 17 0 17 C -17 17 -29 8 -30 -4 Z" fill="{INK}"/>
    <g fill="none" stroke="{TERRACOTTA}" stroke-width="1.4" stroke-linecap="round">
      <path d="M -7 -18 C -9 -10 -8 -4 -4 0 M 7 -18 C 9 -10 8 -4 4 0 M -16 6 C -8 2 8 2 16 6
               M -24 -8 C -20 -4 -20 2 -23 6 M 24 -8 C 20 -4 20 2 23 6"/>
    </g>
    <g fill="{TERRACOTTA}">
      <circle cx="-14" cy="-14" r="1.3"/><circle cx="14" cy="-14" r="1.3"/><circle cx="-18" cy="-8" r="1.1"/>
      <circle cx="18" cy="-8" r="1.1"/><circle cx="0" cy="-12" r="1.2"/><circle cx="0" cy="10" r="1.2"/>
    </g>
""",
    "leo": f"""
    <!-- a lion striding in profile: a mane of pointed locks over head, neck and chest, a blunt muzzle
         and an open jaw, the hind legs bent at the hock, the forelegs at the elbow and wrist, the tail
         raised in an S -->
    <g transform="translate(-5 2)">
    <path d="M -38 -8 C -45 -9 -48 -16 -45 -24 C -43 -30 -44 -34 -47 -35" fill="none" stroke="{INK}"
          stroke-width="3.4" stroke-linecap="round"/>
    <path d="M -45 -34 C -46 -41 -53 -42 -55 -36 C -53 -33 -49 -32 -45 -34 Z" fill="{INK}" stroke="{INK}"
          stroke-width="1.4" stroke-linejoin="round"/>
    <!-- the far legs, a shade lighter, behind the body -->
    <g fill="none" stroke="{INK_SOFT}" stroke-linecap="round" stroke-linejoin="round">
      <path d="M -36 0 L -29 14" stroke-width="11"/>
      <path d="M -36 0 L -29 14 L -37 27 L -34 38" stroke-width="6"/>
      <path d="M 12 0 L 10 15" stroke-width="10"/>
      <path d="M 12 0 L 10 15 L 13 30 L 15 38" stroke-width="6"/>
    </g>
    <path d="M -34 38.4 L -28 38.4 M 15 38.4 L 21 38.4" stroke="{INK_SOFT}" stroke-width="5" stroke-linecap="round"/>
    <path d="M 16 -16 C 0 -18 -20 -15 -32 -14 C -44 -12 -45 4 -38 10 C -32 14 -26 12 -20 10 C -8 7 2 8 10 12
             C 16 14 24 12 28 6 L 28 -12 Z" fill="{INK}"/>
    <!-- the near legs: haunch, stifle forward, hock back; elbow back, wrist forward -->
    <g fill="none" stroke="{INK}" stroke-linecap="round" stroke-linejoin="round">
      <path d="M -28 0 L -20 14" stroke-width="13"/>
      <path d="M -28 0 L -20 14 L -29 27 L -25 38" stroke-width="6.6"/>
      <path d="M 22 -2 L 19 15" stroke-width="11"/>
      <path d="M 22 -2 L 19 15 L 23 30 L 25 38" stroke-width="6.6"/>
    </g>
    <path d="M -25 38.6 L -18 38.6 M 25 38.6 L 32 38.6" stroke="{INK}" stroke-width="5.4" stroke-linecap="round"/>
    <path d="M -21 26 L -31 22.4 M 27.4 29 L 20.6 30.4" stroke="{TERRACOTTA}" stroke-width="1.2" stroke-linecap="round"/>
    <!-- the mane: locks of hair all round the head, down the neck and over the chest -->
    <path d="{flame_locks(31, -20, 21, 25, 55, 335, 16, 0.3, -10)}" fill="{INK}" stroke="{INK}"
          stroke-width="0.8" stroke-linejoin="round"/>
    <g fill="none" stroke="{TERRACOTTA}" stroke-width="1.3" stroke-linecap="round">
      <path d="M 24 -42 C 18 -38 16 -34 16 -28 M 16 -38 C 10 -32 9 -24 11 -18 M 12 -22 C 8 -14 8 -6 12 0
               M 20 -10 C 18 -4 18 2 22 6 M 30 -4 C 30 2 33 6 38 6 M 22 -30 C 18 -24 18 -16 22 -12
               M 40 -6 C 42 -2 46 0 48 -2"/>
    </g>
    <!-- the head: a heavy brow, a short blunt muzzle, the jaws open, the chin under them -->
    <path d="M 30 -38 C 36 -42 43 -39 46 -34 C 49 -31 52 -29 53.6 -27 C 55.4 -25 55.4 -22 54.2 -20.6
             C 53.2 -18.8 52 -18 50.6 -17.8 L 44.4 -17.2 L 50.8 -15 C 51.6 -12.4 50 -10.2 47 -9.8
             C 42 -9.4 37 -11 33 -14 C 28 -19 26 -30 30 -38 Z"
          fill="{INK}" stroke="{INK}" stroke-width="1" stroke-linejoin="round"/>
    <path d="M 49.4 -17.8 L 49.8 -16.2 L 48.4 -17.6 Z" fill="{PARCHMENT}"/>
    <g fill="none" stroke="{TERRACOTTA}" stroke-width="1.3" stroke-linecap="round">
      <path d="M 36 -33 C 40 -36 44 -35 46.4 -32.4 M 46.6 -27 C 46 -24 46.6 -21 48.6 -19.4
               M 36 -16 C 39 -13 43 -12 47 -12"/>
    </g>
    <path d="M 52.4 -27 C 54.2 -26 54.6 -24 53.6 -23 L 51.4 -24.6 Z" fill="{INK_SOFT}"/>
    <g fill="{PARCHMENT}">
      <circle cx="49.4" cy="-23" r="0.7"/><circle cx="51.4" cy="-21.6" r="0.7"/><circle cx="49.6" cy="-20.6" r="0.7"/>
    </g>
    <path d="M 39.4 -29 Q 42.4 -31.4 45.2 -29 Q 42.4 -27.4 39.4 -29 Z" fill="{PARCHMENT}"/>
    <circle cx="43.4" cy="-29" r="0.9" fill="{INK}"/>
    <path d="M 31 -34 C 29 -40 33 -43 37 -39 Z" fill="{INK}" stroke="{TERRACOTTA}" stroke-width="1"/>
    </g>
""",
    "virgo": f"""
    <!-- the maiden: a head in profile with diadem, bun and tresses, and an ear of wheat -->
    <g transform="translate(-8 -6)">
      <path d="M -15 6 C -24 16 -22 28 -14 34 M -10 10 C -16 20 -14 28 -8 32" fill="none" stroke="{INK}"
            stroke-width="4.5" stroke-linecap="round"/>
    </g>
{bust(-8, -6, 1.0)}
    <g transform="translate(-8 -6)">
      <circle cx="-21" cy="-10" r="7.5" fill="{INK}"/>
      <path d="M -26 -13 C -22 -8 -18 -8 -15 -12" fill="none" stroke="{PARCHMENT_DEEP}" stroke-width="0.9"/>
      <path d="M -14 -13 C -10 -30 8 -32 15 -15 L 11 -13 C 6 -24 -6 -24 -10 -11 Z" fill="{GOLD}" stroke="{INK}"
            stroke-width="0.9" stroke-linejoin="round"/>
      <circle cx="3" cy="14" r="1.6" fill="{GOLD}"/>
    </g>
{wheat_ear(32, 44, 10, 0.95)}
""",
    "libra": f"""
    <!-- the scales -->
    <path d="M 0 -36 L 0 34 M -14 38 L 14 38 L 8 32 L -8 32 Z" stroke="{INK}" stroke-width="3.5"
          fill="{INK}" stroke-linejoin="round"/>
    <circle cx="0" cy="-38" r="4" fill="{GOLD}" stroke="{INK}" stroke-width="1.4"/>
    <path d="M -40 -28 L 40 -28" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>
    <g id="scale-pan">
      <path d="M -38 -28 L -48 8 M -38 -28 L -28 8" stroke="{INK_SOFT}" stroke-width="1.1"/>
      <path d="M -50 8 L -26 8 C -28 18 -48 18 -50 8 Z" fill="{TERRACOTTA}" stroke="{INK}"
            stroke-width="1.4"/>
    </g>
    <use xlink:href="#scale-pan" transform="scale(-1 1)"/>
""",
    "scorpio": f"""
    <!-- a scorpion, tail raised to sting -->
    <g fill="none" stroke="{INK}" stroke-linecap="round" stroke-linejoin="round" stroke-width="2.6">
      <path d="M -8 6 L -22 2 L -28 10 M -8 12 L -22 12 L -28 22 M -6 17 L -18 22 L -20 32
               M 8 6 L 22 2 L 28 10 M 8 12 L 22 12 L 28 22 M 6 17 L 18 22 L 20 32"/>
      <path d="M -6 -8 L -16 -20 L -14 -30 M 6 -8 L 16 -20 L 14 -30" stroke-width="3.6"/>
    </g>
    <path d="M -14 -30 C -24 -34 -26 -46 -18 -48 C -18 -42 -14 -40 -12 -42 C -12 -46 -8 -46 -8 -42
             C -8 -36 -10 -32 -14 -30 Z M 14 -30 C 24 -34 26 -46 18 -48 C 18 -42 14 -40 12 -42
             C 12 -46 8 -46 8 -42 C 8 -36 10 -32 14 -30 Z" fill="{INK}"/>
    <path d="M 0 -14 C 10 -14 11 0 9 10 C 7 20 4 22 0 22 C -4 22 -7 20 -9 10 C -11 0 -10 -14 0 -14 Z"
          fill="{INK}"/>
    <path d="M -8 -4 C -3 -2 3 -2 8 -4 M -9 4 C -3 6 3 6 9 4 M -8 12 C -3 14 3 14 8 12" fill="none"
          stroke="{TERRACOTTA}" stroke-width="1.3"/>
    <!-- the tail: jointed, arching up the right side to the bulb and its hooked sting -->
    <path d="M 0 20 C 0 36 8 44 20 44 C 32 44 40 34 40 20 L 40 6" fill="none" stroke="{INK}" stroke-width="9"
          stroke-linecap="round"/>
    <path d="M -5 30 L 5 28 M 3 40 L 10 34 M 17 48 L 18 39 M 30 46 L 26 38 M 42 36 L 34 32 M 45 22 L 35 22
             M 45 12 L 35 12" stroke="{TERRACOTTA}" stroke-width="1.6"/>
    <path d="M 34 4 C 32 -4 36 -10 42 -10 C 48 -10 50 -2 46 4 Z" fill="{TERRACOTTA}" stroke="{INK}"
          stroke-width="1.5" stroke-linejoin="round"/>
    <path d="M 38 -7 C 36 -18 28 -22 20 -20 C 26 -17 30 -12 33 -4 Z" fill="{INK}" stroke="{INK}"
          stroke-width="1.4" stroke-linejoin="round"/>
""",
    "sagittarius": f"""
    <!-- the centaur archer: a man's torso with its shoulders rising from the horse's chest, the bow
         arm straight out, the drawing arm bent at the elbow, the string drawn to the chest, clear of
         the head -->
    <g transform="translate(-6 8) scale(0.92)">
      <path d="M -36 -4 C -46 -6 -52 8 -48 22 C -46 14 -44 6 -38 4" fill="{INK}" stroke="{INK}" stroke-width="2"
            stroke-linejoin="round"/>
      <g fill="none" stroke="{INK}" stroke-width="5.5" stroke-linecap="round" stroke-linejoin="round">
        <path d="M -30 10 L -34 26 L -30 42"/>
        <path d="M -20 10 L -18 26 L -22 42"/>
        <path d="M 12 10 L 18 26 L 16 42"/>
        <path d="M 4 10 L 0 24 L 8 34"/>
      </g>
      <path d="M -30 42 L -25 42 M -22 42 L -17 42 M 16 42 L 21 42 M 8 34 L 12 37" stroke="{INK}" stroke-width="4"
            stroke-linecap="round"/>
      <path d="M -38 -4 C -38 -14 -20 -16 -4 -14 L 12 -14 C 20 -14 24 -6 22 4 C 20 12 14 14 8 14 L -30 14
               C -38 12 -40 4 -38 -4 Z" fill="{INK}"/>
      <!-- the man: waist, chest and both shoulders, the neck, the head in profile -->
      <path d="M 4 -10 C 2 -20 -3 -28 -8 -33 C -7 -37 -2 -39.4 3 -39.6 L 10 -39.6 C 16 -39.6 22 -37.6 23.4 -34
               C 22.6 -26 21 -18 20 -10 Z" fill="{INK}"/>
      <path d="M 3.4 -38 C 1 -42 0.4 -46 1 -48 L 9 -46 L 10 -39 Z" fill="{INK}"/>
      <path d="M 4.4 -40.4 C 0.4 -45 0.6 -54.6 7.3 -57.4 C 13.3 -59.2 17.9 -54.6 17.4 -49.8 L 20 -46.1
               L 17.4 -45.5 C 17.4 -42.9 15.8 -41.3 14 -41.5 L 13 -38.8 Z" fill="{INK}"/>
      <!-- the bow arm, straight out to the grip -->
      <path d="M 20 -35 L 44 -37" fill="none" stroke="{INK}" stroke-width="4.6" stroke-linecap="round"/>
      <path d="M 36 -60 Q 56 -37 36 -14" fill="none" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>
      <path d="M 36 -60 Q 56 -37 36 -14" fill="none" stroke="{TERRACOTTA}" stroke-width="2" stroke-linecap="round"/>
      <path d="M 36 -60 L 14 -31 L 36 -14" fill="none" stroke="{INK_SOFT}" stroke-width="1.1"/>
      <path d="M 12 -31 L 50 -36.6" stroke="{INK}" stroke-width="2.2"/>
      <path d="M 57.6 -37.6 L 48 -40.6 L 49.6 -36.8 L 48.6 -32.6 Z" fill="{INK}" stroke="{INK}" stroke-width="1"
            stroke-linejoin="round"/>
      <path d="M 12.6 -31 L 7 -35 M 12.6 -31 L 7.4 -27" stroke="{TERRACOTTA}" stroke-width="1.6"
            stroke-linecap="round"/>
      <!-- the drawing arm: upper arm back to the elbow, forearm forward to the hand at the chest, cut
           round with a light line where it crosses the body -->
      <path d="M 4 -36 L -13 -25 L 13 -31" fill="none" stroke="{PARCHMENT_DEEP}" stroke-width="5.8"
            stroke-linecap="round" stroke-linejoin="round"/>
      <path d="M 4 -36 L -13 -25 L 13 -31" fill="none" stroke="{INK}" stroke-width="4.4" stroke-linecap="round"
            stroke-linejoin="round"/>
      <circle cx="14" cy="-31" r="2.8" fill="{INK}"/>
      <g fill="none" stroke="{TERRACOTTA}" stroke-width="1.4" stroke-linecap="round">
        <path d="M 2.2 -53.5 C 6.8 -57.4 12.6 -57.4 16.5 -54 M 5 -11 C 10 -8 16 -8 19.6 -11
                 M 10 -24 C 14 -22 18 -22 21 -24 M 12 -37 C 16 -34 20 -33 22.6 -34 M -30 2 C -20 -2 -8 -2 4 2"/>
      </g>
      <path d="M 11 -50.3 Q 13.5 -52.1 15.6 -50.3 Q 13.5 -49.1 11 -50.3 Z" fill="{PARCHMENT}"/>
    </g>
""",
    "capricorn": f"""
    <!-- the sea-goat: a goat's forepart ending in a coiled fish tail -->
    <!-- the fish half: a tapering body curling up, scales along it, a forked tail fin at its end -->
    <g fill="none" stroke="{INK}" stroke-linecap="round">
      <path d="M 0 4 C 14 12 28 12 36 4" stroke-width="16"/>
      <path d="M 36 4 C 44 -4 44 -14 38 -22" stroke-width="10"/>
    </g>
    <path d="M 8 7 C 10 3 14 3 16 7 M 17 8 C 19 4 23 4 25 7 M 26 6 C 28 2 32 2 34 4 M 36 -4 C 39 -6 41 -5 42 -3"
          fill="none" stroke="{TERRACOTTA}" stroke-width="1.4"/>
    <path d="M 38 -20 C 32 -26 26 -32 18 -34 C 22 -38 30 -38 36 -32 L 39 -28 L 42 -34 C 46 -40 52 -40 56 -36
             C 50 -32 46 -26 42 -19 Z" fill="{TERRACOTTA}" stroke="{INK}" stroke-width="1.4" stroke-linejoin="round"/>
    <path d="M 38 -23 L 26 -33 M 39 -24 L 34 -34 M 41 -24 L 46 -35 M 42 -22 L 52 -36" stroke="{INK}"
          stroke-width="1"/>
    <path d="M -30 -4 C -30 -22 -8 -22 6 -10 C 12 -4 12 6 6 12 C -6 16 -26 14 -30 -4 Z" fill="{INK}"/>
    <path d="M -18 -14 L -26 -30 C -28 -36 -32 -38 -36 -36 L -50 -22 C -50 -18 -46 -16 -42 -18 L -30 -6 Z"
          fill="{INK}"/>
    <path d="M -46 -20 L -44 -7 L -40 -18 Z" fill="{INK}"/>
    <path d="M -32 -34 C -30 -50 -12 -56 -4 -44 C -12 -48 -22 -46 -26 -32 Z" fill="{PARCHMENT_DEEP}"
          stroke="{INK}" stroke-width="1.3" stroke-linejoin="round"/>
    <path d="M -28 -40 L -25 -38 M -22 -45 L -20 -42 M -16 -48 L -15 -45 M -10 -48 L -10 -45" stroke="{INK}"
          stroke-width="1"/>
    <path d="M -27 -29 L -16 -25 L -25 -22 Z" fill="{PARCHMENT_DEEP}" stroke="{INK}" stroke-width="1"
          stroke-linejoin="round"/>
    <circle cx="-36" cy="-28" r="1.7" fill="{PARCHMENT}"/>
    <g fill="none" stroke="{INK}" stroke-width="4.5" stroke-linecap="round" stroke-linejoin="round">
      <path d="M -24 8 L -34 18 L -26 25"/>
      <path d="M -12 10 L -16 26 L -8 31"/>
    </g>
""",
    "aquarius": f"""
    <!-- the water-bearer: a youth kneeling on one knee on the bank, tipping his amphora; the water pours
         from its mouth into the river below -->
    <path d="M -51 24.4 C -34 23.4 -12 23.4 4 24.6 C 10 26 12 30 11 36 C 10 42 12 47 13 53.6
             A 57 57 0 0 1 -51 24.4 Z" fill="{PARCHMENT_DEEP}" stroke="{INK}" stroke-width="1.2"
          stroke-linejoin="round"/>
    <path d="M -40 32 l 3 -1.6 M -28 36 l 4 -1 M -12 31 l 3 -1.4 M -18 44 l 3 -1.2 M -2 40 l 3 -1"
          stroke="{INK_SOFT}" stroke-width="1" stroke-linecap="round"/>
    <g fill="none" stroke="{INK}" stroke-width="5.5" stroke-linecap="round" stroke-linejoin="round">
      <path d="M -16 4 L 0 4 L 2 22 L 8 22"/>
      <path d="M -24 6 L -22 24 L -38 26 L -40 22"/>
    </g>
    <path d="M -26 -10 C -28 -20 -27 -28 -23 -34 C -21 -36.6 -19 -37.6 -17.6 -38.4 C -20.6 -42.6 -20.4 -51 -14.6 -53.4
             C -9.4 -55 -5.4 -51 -5.8 -46.8 L -3.6 -43.6 L -5.8 -43 C -5.8 -40.8 -7.2 -39.4 -8.8 -39.6
             L -9 -36.8 C -5.4 -35 -4.4 -31.4 -5.4 -27.4 C -6.4 -22 -8 -16 -10 -10 Z" fill="{INK}"/>
    <path d="M -27 -12 L -9 -12 C -4 -6 -2 2 0 8 L -28 10 C -30 4 -29 -4 -27 -12 Z" fill="{TERRACOTTA}"
          stroke="{INK}" stroke-width="1.2" stroke-linejoin="round"/>
    <path d="M -22 -8 C -22 -2 -22 4 -24 9 M -16 -8 C -15 -2 -14 4 -14 9" fill="none" stroke="{INK}"
          stroke-width="0.9"/>
    <path d="M -10 -32 L 2 -26 L 8 -30 M -22 -32 L -12 -20 L 4 -18" fill="none" stroke="{INK}" stroke-width="4.4"
          stroke-linecap="round" stroke-linejoin="round"/>
    <path d="M 31 -16 C 37 -13.4 42 -10 43.6 -3 C 45 3 43.4 12 43 27" fill="none" stroke="{WATER}"
          stroke-width="5" stroke-linecap="round"/>
    <path d="M 36 -13.4 C 40 -11 42 -7 42.6 -2" fill="none" stroke="{PARCHMENT}" stroke-width="1"
          stroke-linecap="round"/>
    <path d="M 49 4 L 50 8 M 37.6 6 L 37 10 M 49 15 L 50 19" stroke="{WATER}" stroke-width="2" stroke-linecap="round"/>
    <g transform="translate(14 -24) rotate(115) scale(0.62)">
      <path d="M -5 -28 C -16 -30 -19 -22 -12 -18 M 5 -28 C 16 -30 19 -22 12 -18" fill="none" stroke="{INK}"
            stroke-width="3.4"/>
      <path d="M -6 -34 L 6 -34 L 5 -28 C 5 -24 6 -22 10 -20 C 20 -16 22 -4 16 10 C 12 20 6 26 2 30 L 2 35
               L -2 35 L -2 30 C -6 26 -12 20 -16 10 C -22 -4 -20 -16 -10 -20 C -6 -22 -5 -24 -5 -28 Z"
            fill="{TERRACOTTA}" stroke="{INK}" stroke-width="2" stroke-linejoin="round"/>
      <rect x="-8" y="-38" width="16" height="4.5" rx="1" fill="{INK}"/>
      <path d="M -19 -6 L 19 -6 M -18 2 L 18 2" stroke="{INK}" stroke-width="1.6"/>
    </g>
    <g fill="none" stroke="{INK}" stroke-width="1.2" stroke-linecap="round">
      <path d="M -20.6 -50.6 C -16 -55 -10 -54.6 -6.6 -51 M -21 -30 C -17 -27 -14 -27 -11 -28"/>
    </g>
    <path d="M -20 -51 C -16 -54 -10.6 -54 -7.4 -50.8" fill="none" stroke="{TERRACOTTA}" stroke-width="1.4"
          stroke-linecap="round"/>
    <path d="M -11.2 -47.6 Q -9 -49.2 -7.2 -47.6 Q -9 -46.6 -11.2 -47.6 Z" fill="{PARCHMENT}"/>
    <g fill="none" stroke="{WATER}" stroke-width="3.6" stroke-linecap="round" stroke-linejoin="round">
      <path d="M 17 32 L 24 27.6 L 31 32 L 38 27.6 L 45 32 L 49 29.6"/>
      <path d="M 18 41 L 25 36.6 L 32 41 L 39 36.6 L 42 38.4"/>
      <path d="M 18 49.4 L 24 45.6 L 30 49"/>
    </g>
""",
    "pisces": f"""
    <!-- two fishes swimming apart, tied by cords from their tails that meet in one knot (Aratus,
         Phaenomena 242-246); each modelled, a dark back shading to a pale belly, scales and fins -->
    <defs>
      <linearGradient id="fishbody" x1="0" y1="0" x2="0" y2="1">
        <stop offset="0" stop-color="{INK_SOFT}"/>
        <stop offset="0.45" stop-color="{BRONZE}"/>
        <stop offset="0.75" stop-color="{GOLD}"/>
        <stop offset="1" stop-color="{PALE_GOLD}"/>
      </linearGradient>
    <g id="fish">
      <path d="M -20 0 L -33 -10 L -28.6 0 L -33 10 Z" fill="{TERRACOTTA}" stroke="{INK}" stroke-width="1.2"
            stroke-linejoin="round"/>
      <path d="M -5 -10 C -1 -17 8 -16 10 -8.6 Z M 0 9.4 L 4 15.4 L 8 9 Z" fill="{TERRACOTTA}" stroke="{INK}"
            stroke-width="1" stroke-linejoin="round"/>
      <path d="M -22 0 C -14 -11 6 -13 18 -6.4 C 24 -3.4 26.4 -0.4 25.4 1.8 C 22.6 6 14 10 4 10
               C -8 10 -16 6 -22 0 Z" fill="url(#fishbody)" stroke="{INK}" stroke-width="1.3"
            stroke-linejoin="round"/>
      <g fill="none" stroke="{INK_SOFT}" stroke-width="0.7">
        <path d="M -12 -4 q 3 3 0 6 M -6 -6 q 3 4 0 8 M 0 -7 q 3 5 0 10 M 6 -7 q 3 5 0 10
                 M -9 -1 q 3 3 0 6 M -3 -2 q 3 4 0 8 M 3 -3 q 3 4 0 8"/>
      </g>
      <path d="M 14 -6 C 11 -2 11 3 14 7.4" fill="none" stroke="{INK}" stroke-width="1.1"/>
      <path d="M 12 3 C 9 6 6 7.4 3 7.6 C 6 5 9 3.4 12 3 Z" fill="{TERRACOTTA}" stroke="{INK}" stroke-width="0.7"/>
      <path d="M 25.4 1.8 L 22 2.4" stroke="{INK}" stroke-width="1"/>
      <circle cx="19" cy="-2.4" r="2" fill="{PARCHMENT}" stroke="{INK}" stroke-width="0.6"/>
      <circle cx="19.5" cy="-2.4" r="1" fill="{INK}"/>
    </g>
    </defs>
    <!-- the cords from the two tails, and the knot where they meet between the fishes -->
    <path d="M -29 -22 C -46 -16 -36 2 -3 0 M 29 22 C 46 16 36 -2 3 0" fill="none" stroke="{INK}"
          stroke-width="3.2" stroke-linecap="round"/>
    <path d="M -29 -22 C -46 -16 -36 2 -3 0 M 29 22 C 46 16 36 -2 3 0" fill="none" stroke="{TERRACOTTA}"
          stroke-width="1.6" stroke-linecap="round"/>
    <circle cx="0" cy="0" r="3.6" fill="{TERRACOTTA}" stroke="{INK}" stroke-width="1.2"/>
    <path d="M -2.2 -0.6 C -0.6 -2.4 1.6 -2 2 0.6" fill="none" stroke="{INK}" stroke-width="0.8"/>
    <use xlink:href="#fish" transform="translate(5 -22)"/>
    <use xlink:href="#fish" transform="translate(-5 22) scale(-1 1)"/>
    <!-- the water they swim in, in the sea's teal that the water-bearer pours -->
    <path d="M -20 -46 q 5 -4 10 0 t 10 0 t 10 0 t 10 0 M -20 46 q 5 -4 10 0 t 10 0 t 10 0 t 10 0" fill="none"
          stroke="{WATER}" stroke-width="2.6" stroke-linecap="round"/>
""",
}

SIGN_NAMES = ["aries", "taurus", "gemini", "cancer", "leo", "virgo", "libra", "scorpio",
              "sagittarius", "capricorn", "aquarius", "pisces"]


def sign_svg(name):
    cx, cy = 100, 92
    body = (
        f'  <!-- ground and border -->\n'
        f'  <rect width="200" height="200" fill="url(#ground)"/>\n'
        f'  <rect x="4.5" y="4.5" width="191" height="191" fill="none" stroke="{GOLD}" stroke-width="1.5"/>\n'
        f'  <rect x="8.5" y="8.5" width="183" height="183" fill="none" stroke="{INK}" stroke-width="1"/>\n'
        f'  <!-- bronze medallion with a beaded rim -->\n'
        f'  <circle cx="{cx}" cy="{cy}" r="76" fill="url(#bronze)" stroke="{INK}" stroke-width="1.5"/>\n'
        f'  <circle cx="{cx}" cy="{cy}" r="71.5" fill="none" stroke="{INK_SOFT}" stroke-width="3.2" '
        f'stroke-dasharray="0.1 6.15" stroke-linecap="round"/>\n'
        f'  <circle cx="{cx}" cy="{cy}" r="66" fill="url(#parchment)" stroke="{INK}" stroke-width="1.3"/>\n'
        f'  <circle cx="{cx}" cy="{cy}" r="62" fill="none" stroke="{PARCHMENT_DEEP}" stroke-width="0.8"/>\n'
        f'  <!-- emblem -->\n'
        f'  <g transform="translate({cx} {cy + 2}) scale(1.08)">{SIGN_EMBLEMS[name]}  </g>\n'
        f'  <!-- the sign\'s glyph in a keystone roundel -->\n'
        f'  <circle cx="{cx}" cy="20" r="14" fill="url(#bronze)" stroke="{INK}" stroke-width="1.3"/>\n'
        f'  <circle cx="{cx}" cy="20" r="11" fill="{PAGE}" stroke="{INK}" stroke-width="0.8"/>\n'
        f'  {glyph(name, cx, 20, 0.72, LETTERING, 1.7)}\n'
        + tabula(cx, 164, 132, 24, name.upper(), 15))
    return svg(200, 200, f"{name.capitalize()} sign", body)


# ---------------------------------------------------------------------------
# The fourteen deity pictures: each god as a Roman coin portrait, a bust in
# profile with the one or two attributes that name him or her.
#
# Heads are built from parts rather than drawn once and reused: a profile drawn
# down the face (forehead, nose, lips, chin, neck), an eye and brow, the marks of
# age, an ear, hair and beard, then headgear. FACES names each deity's parts; Juno
# alone turns her face three-quarters to us and is drawn whole (juno_head()).
# Head coordinates: facing right, the ear at the origin, crown at about y = -30,
# chin at about y = 25, the neck running down to y = 46. Attributes are held in a
# hand (one of HANDS, each god his own) or stand beside the figure, clear of the face.

MALE_SKIN = "#b87038"    # the old painters' convention: men darker,
FEMALE_SKIN = "#ecc98f"  # women paler, both between terracotta and parchment
HAIR = "#4a2a0c"
GREY_HAIR = "#6e5a3e"    # the two old gods: grizzled, a step lighter than the young ones' umber


def fmt(v):
    """A coordinate as the drawings write it: one decimal at most, no trailing zero."""
    return f"{v:.1f}".rstrip("0").rstrip(".") if abs(v - round(v)) > 1e-9 else str(int(round(v)))


# The profile is drawn down the face from the crown, one part after the other, so that a
# longer nose or fuller lips move everything below them: each part starts where the last ended.

# Forehead: from the crown (-4, -30) to the brow ridge.
FOREHEADS = {
    "upright": "C 8 -31 17 -25 18.6 -14 Q 19.2 -11.5 19.5 -9.5",
    "sloping": "C 6 -31 14.5 -27 17.2 -17 L 19.5 -9.5",     # runs on into a Greek nose
    "domed": "C 11 -32.5 19.8 -26 19.6 -15 Q 19.4 -12 19.5 -9.5",
    "high": "C 9 -33.5 18 -29 18.6 -17 Q 18.9 -12 19.5 -9.5",
    "beetling": "C 9 -30 15.5 -25 17.4 -17 Q 18 -12.5 20.8 -10",  # a brow ridge that juts out
}

# Nose: from the brow to the point under it (the subnasale), returned with that point.
NOSES = {
    "greek": ("L 20.4 -7 L 27 4.4 Q 27.2 6.8 23.2 7.4", (23.2, 7.4)),        # no dip at the root
    "straight": ("Q 19.2 -7.6 19.7 -6.6 L 26.6 4.4 Q 26.8 6.8 23 7.3", (23, 7.3)),
    "small": ("Q 19 -7.6 19.4 -6.7 L 25.2 3.6 Q 25.5 5.9 22.6 6.4", (22.6, 6.4)),
    "aquiline": ("Q 19.3 -7.6 19.9 -6.9 C 23.6 -5.4 28 -0.6 27.4 4.8 Q 26.6 7.7 22.8 7.9", (22.8, 7.9)),
    "long": ("Q 19.4 -7.4 19.9 -6.8 L 27.8 5.8 Q 27.6 8.3 23.3 8.7", (23.3, 8.7)),
    "snub": ("Q 19 -7.6 19.3 -6.6 C 20.6 -2.2 22.6 0.8 25.6 2.8 Q 26 5.4 22.6 6.2", (22.6, 6.2)),
    "hooked": ("Q 20.4 -7.4 20.6 -6.8 C 24.8 -6.2 30 1.4 28.2 6.8 Q 26.4 9.2 22.8 8.8", (22.8, 8.8)),
    "pug": ("Q 18.6 -7.4 18.8 -6.4 C 19.6 -2 23 0 26.8 2.4 Q 27.8 5.8 22.4 6.8", (22.4, 6.8)),
    "broad": ("Q 20.4 -7.6 20.7 -6.6 L 27.4 4.2 Q 28 7 23.4 7.8", (23.4, 7.8)),
}

# Lips: how far the upper and the lower lip stand out, and the height of the mouth.
LIPS = {"full": (1.2, 0.7, 1.0), "thin": (0.4, -0.2, 0.85), "pouting": (1.6, 1.2, 1.05),
        "firm": (0.7, 0.2, 0.9), "wide": (1.0, 0.9, 1.15)}

# Chin: how far it stands out from the fold under the lower lip, its height, its shape.
CHINS = {"round": (2.4, 9, "round"), "square": (2.8, 9.5, "square"), "pointed": (2.2, 8.2, "pointed"),
         "receding": (0.5, 8.4, "round"), "strong": (3.6, 10.5, "square"), "double": (2.0, 8.4, "double"),
         "small": (1.5, 7.4, "round")}

# Neck: where its front and back meet the shoulders, and where the throat starts under the jaw.
NECKS = {"slender": (10, -7, 11), "thick": (13, -12, 10.5), "bull": (15, -15, 9.5)}


def profile_path(face):
    nose, (sx, sy) = NOSES[face["nose"]]
    ul, ll, h = LIPS[face["lips"]]
    cp, ch, kind = CHINS[face["chin"]]
    front, back, throat = NECKS[face["neck"]]
    lx, ly = sx - 1.5, sy + 8 * h             # the fold under the lower lip
    lips = (f"C {fmt(sx + 0.1)} {fmt(sy + 1.2 * h)} {fmt(sx + ul)} {fmt(sy + 1.5 * h)} {fmt(sx + ul)} {fmt(sy + 2.6 * h)} "
            f"Q {fmt(sx + ul)} {fmt(sy + 3.6 * h)} {fmt(sx - 0.9)} {fmt(sy + 4 * h)} "
            f"Q {fmt(sx + ll + 0.3)} {fmt(sy + 4.3 * h)} {fmt(sx + ll)} {fmt(sy + 5.6 * h)} "
            f"Q {fmt(sx + ll - 0.2)} {fmt(sy + 7.2 * h)} {fmt(lx)} {fmt(ly)}")
    x = lx + cp
    if kind == "square":
        chin = (f"C {fmt(lx + cp * 0.7)} {fmt(ly + 0.4)} {fmt(x)} {fmt(ly + 1.4)} {fmt(x)} {fmt(ly + ch * 0.5)} "
                f"L {fmt(x + 0.2)} {fmt(ly + ch - 1.8)} Q {fmt(x + 0.2)} {fmt(ly + ch)} {fmt(x - 2.2)} {fmt(ly + ch)} "
                f"L {fmt(x - 5.5)} {fmt(ly + ch)}")
    elif kind == "pointed":
        chin = (f"C {fmt(lx + cp * 0.7)} {fmt(ly + 0.4)} {fmt(x)} {fmt(ly + 1.6)} {fmt(x)} {fmt(ly + ch * 0.55)} "
                f"Q {fmt(x - 0.6)} {fmt(ly + ch)} {fmt(x - 5.5)} {fmt(ly + ch)}")
    else:
        chin = (f"C {fmt(lx + cp * 0.7)} {fmt(ly + 0.4)} {fmt(x)} {fmt(ly + 1.6)} {fmt(x)} {fmt(ly + ch * 0.45)} "
                f"C {fmt(x)} {fmt(ly + ch * 0.85)} {fmt(x - 2.6)} {fmt(ly + ch)} {fmt(x - 5.5)} {fmt(ly + ch)}")
    mx, my = x - 5.5, ly + ch
    if kind == "double":      # a second, softer chin under the first
        chin += f" C {fmt(mx - 1.6)} {fmt(my + 0.2)} {fmt(mx - 1.2)} {fmt(my + 2)} {fmt(mx - 3.4)} {fmt(my + 2)}"
        mx, my = mx - 3.4, my + 2
    neck = (f"Q {fmt(throat + 2.5)} {fmt(my + 0.4)} {fmt(throat)} {fmt(my + 1.8)} "
            f"C {fmt(throat - 1)} {fmt(my + 5)} {fmt(front - 0.6)} {fmt(my + 7)} {fmt(front - 0.4)} {fmt(my + 10)} "
            f"L {front} 46 L {back} 46 C {back + 1} 36 -10 28 -14 20 C -22 10 -24 -12 -18 -22 "
            f"C -14 -28 -9 -30.5 -4 -30 Z")
    return f"M -4 -30 {FOREHEADS[face['forehead']]} {nose} {lips} {chin} {neck}"


def face_marks(face):
    """The features cut into the face: the nostril's wing, the corner of the mouth, age."""
    _, (sx, sy) = NOSES[face["nose"]]
    _, _, h = LIPS[face["lips"]]
    woman = face.get("woman", False)
    line = INK_SOFT if woman else INK
    wing = (f"M {fmt(sx + 0.5)} {fmt(sy - 0.5)} C {fmt(sx - 1.5)} {fmt(sy - 0.7)} {fmt(sx - 1.7)} {fmt(sy - 3.1)} "
            f"{fmt(sx + 0.4)} {fmt(sy - 3.4)}")
    # the mouth is only its corner: a longer cut under a woman's nose reads as a moustache
    corner = f"M {fmt(sx - 0.9)} {fmt(sy + 4 * h)} q -1.1 0.1 -1.6 0.8"
    marks = [f'<path d="{wing} {corner}" fill="none" stroke="{line}" stroke-width="0.8" stroke-linecap="round"/>']
    age = face["age"]
    if age == "elder":
        marks.append(f'<path d="M 10.5 -17 Q 14.5 -18.8 18 -16.8 M 11 -14 Q 14.8 -15.4 18.4 -13.6 '
                     f'M {fmt(sx - 1)} {fmt(sy - 1.5)} Q {fmt(sx - 3.6)} {fmt(sy + 2)} {fmt(sx - 2.6)} {fmt(sy + 5.5)}" '
                     f'fill="none" stroke="{INK}" stroke-width="0.8" stroke-linecap="round"/>')
    elif age == "adult" and not woman:
        marks.append(f'<path d="M {fmt(sx - 1)} {fmt(sy - 1.2)} Q {fmt(sx - 3.2)} {fmt(sy + 2)} {fmt(sx - 2.4)} '
                     f'{fmt(sy + 5)}" fill="none" stroke="{INK}" stroke-width="0.8" stroke-linecap="round"/>')
    elif age == "mature":   # a woman past her youth: the soft line round the neck
        front, _, _ = NECKS[face["neck"]]
        marks.append(f'<path d="M {fmt(front - 0.8)} 33 Q {fmt(front - 4)} 35 {fmt(front - 8)} 34.4" fill="none" '
                     f'stroke="{INK_SOFT}" stroke-width="0.7" stroke-linecap="round"/>')
    return "".join(marks)


# Eyes: the lids, the iris at the front of the eye, and whatever age or mood adds.
EYES = {
    "almond": ("M 12.4 -4.4 Q 15.3 -7.6 18.6 -5.2", "M 12.6 -4.2 Q 15.6 -2.5 18.2 -3.6",
               "M 16.8 -6.1 Q 18.7 -5.3 18.2 -3.7 Q 16.4 -3.7 16.8 -6.1 Z", ""),
    "wide": ("M 12.2 -4.6 Q 15.2 -8.4 18.9 -5.6", "M 12.4 -4.4 Q 15.6 -2 18.5 -3.4",
             "M 16.6 -6.6 Q 19 -5.6 18.5 -3.5 Q 16.1 -3.4 16.6 -6.6 Z", "M 12.2 -4.6 L 11 -5.2"),
    "heavy": ("M 12.6 -4.4 Q 15.5 -6.8 18.6 -5", "M 12.8 -4.2 Q 15.6 -2.8 18.2 -3.7",
              "M 16.9 -5.7 Q 18.6 -5 18.2 -3.8 Q 16.6 -3.8 16.9 -5.7 Z",
              "M 12.4 -6.4 Q 15.4 -9 18.6 -6.9 M 14 -1.4 Q 16.4 -0.6 18.4 -2"),
    "downcast": ("M 12.4 -4.8 Q 15.6 -6.6 18.6 -3.8", "M 12.8 -4.4 Q 15.6 -3.2 18.4 -3.4",
                 "M 16.4 -4.7 Q 18.4 -4.5 18.3 -3.6 Q 16.6 -3.5 16.4 -4.7 Z", "M 12.4 -6.8 Q 15.6 -8.8 18.8 -6.6"),
    "narrow": ("M 12.8 -4.7 Q 15.5 -6.6 18.3 -5", "M 13 -4.4 Q 15.7 -3.2 18 -3.9",
               "M 16.9 -5.4 Q 18.4 -4.9 18 -4 Q 16.7 -4 16.9 -5.4 Z",
               "M 13.2 -1.8 Q 16 -0.4 18.4 -2.6 M 12.2 -4.4 L 10.2 -5.8 M 12.2 -3.8 L 10.2 -2.6"),
    "fierce": ("M 12.6 -4.8 Q 15.6 -6.8 18.8 -5.8", "M 12.8 -4.4 Q 15.7 -2.8 18.4 -4",
               "M 17 -6.2 Q 18.8 -5.8 18.4 -4 Q 16.6 -4 17 -6.2 Z", ""),
    "wild": ("M 12.8 -4.2 Q 15.2 -8.2 18.4 -6", "M 12.8 -4.2 Q 15.4 -1.6 18.2 -3.6",
             "M 16.1 -4.8 A 1.5 1.5 0 1 0 16.11 -4.8 Z", ""),
    "dreamy": ("M 12.4 -4.4 Q 15.4 -7 18.6 -4.6", "M 12.6 -4.2 Q 15.6 -2.6 18.2 -3.4",
               "M 16.7 -5.4 Q 18.5 -4.7 18.2 -3.5 Q 16.4 -3.6 16.7 -5.4 Z", "M 12.6 -6.2 Q 15.4 -8.4 18.4 -6.4"),
    # an old man's eye wide awake: the white shows round the iris, crow's feet and a pouch under it
    "keen": ("M 12.2 -4.4 Q 15.4 -9 19.2 -5.6", "M 12.4 -4.2 Q 15.6 -1.6 18.8 -3.2",
             "M 17.6 -5.3 A 1.7 1.7 0 1 0 17.61 -5.3 Z",
             "M 12.4 -1 Q 15.6 0.8 18.6 -1.4 M 12 -4.4 L 9.8 -6 M 12 -3.8 L 9.8 -2.4",
             "M 12.2 -4.4 Q 15.4 -9 19.2 -5.6 Q 19.4 -3.8 18.8 -3.2 Q 15.6 -1.6 12.2 -4.4 Z"),
}

BROWS = {
    "arched": ("M 11.4 -9.4 Q 15.2 -12.2 19.4 -9.6", 0.9),
    "level": ("M 11.6 -9.8 Q 15.4 -11 19.6 -9.8", 1.0),
    "high": ("M 11.2 -10.8 Q 15 -13.8 19.2 -10.8", 0.9),
    "soft": ("M 11.8 -9.2 Q 15.2 -11.2 19 -9.4", 0.8),
    "heavy": ("M 11 -9 Q 15.4 -11.4 20.4 -9.2", 1.7),
    "knit": ("M 11 -10.6 Q 15.4 -10.4 20.2 -8.8 M 19.4 -13 L 19 -10.8", 1.5),
    "slanted": ("M 10.6 -12.4 Q 14.6 -10.8 20 -9", 1.5),
    "bushy": ("M 10.6 -10.6 Q 15 -13.6 20.6 -10.8", 2.0),
}


def eye_and_brow(face):
    upper, lower, iris, extra, *white = EYES[face["eye"]]
    brow, brow_width = BROWS[face["brow"]]
    return ((f'<path d="{white[0]}" fill="{PARCHMENT}"/>' if white else '')
            + f'<path d="{iris}" fill="{INK}"/>'
            f'<path d="{upper}" fill="none" stroke="{INK}" stroke-width="1.2" stroke-linecap="round"/>'
            f'<path d="{lower}{" " + extra if extra else ""}" fill="none" stroke="{INK}" stroke-width="0.75" '
            f'stroke-linecap="round"/>'
            f'<path d="{brow}" fill="none" stroke="{INK}" stroke-width="{brow_width}" stroke-linecap="round"/>')


def ear(kind, skin):
    if kind == "hidden":
        return ""
    if kind == "pointed":
        return (f'<path d="M -6 2 C -12 -4 -20 -8 -28 -8 C -20 -14 -8 -12 2 -4 Z" fill="{skin}" '
                f'stroke="{INK}" stroke-width="1.1" stroke-linejoin="round"/>')
    s = 0.8 if kind in ("small", "earring") else 1.0
    shape = (f'<g transform="scale({s})"><path d="M -1.5 -8 C 5.5 -9 6.5 6 0.5 7.5 C -2.5 4.5 -2 -4 -1.5 -8 Z" '
             f'fill="{skin}" stroke="{INK}" stroke-width="1.1"/><path d="M 0.5 -4 C 3.4 -4 3.4 2 1 3.4" fill="none" '
             f'stroke="{INK}" stroke-width="0.9"/></g>')
    if kind == "earring":
        shape += (f'<path d="M 0.6 6 L 0.6 8.4" stroke="{INK}" stroke-width="0.7"/>'
                  f'<circle cx="0.6" cy="10" r="1.7" fill="{GOLD}" stroke="{INK}" stroke-width="0.7"/>')
    return shape


# Hair: each style is what lies behind the head (drawn first) and what lies over the skull.

def bumpy_arc(cx, cy, rx, ry, a0, a1, n, bump):
    """Points along an ellipse from angle a0 to a1 (degrees) joined by outward bulges: curls, locks."""
    pts = [(cx + rx * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
            cy + ry * math.sin(math.radians(a0 + (a1 - a0) * i / n))) for i in range(n + 1)]
    d = ""
    for i in range(n):
        am = math.radians(a0 + (a1 - a0) * (i + 0.5) / n)
        qx, qy = cx + (rx + bump) * math.cos(am), cy + (ry + bump) * math.sin(am)
        d += f" Q {qx:.1f} {qy:.1f} {pts[i + 1][0]:.1f} {pts[i + 1][1]:.1f}"
    return pts[0], d


def strands(d, colour=PARCHMENT_DEEP, width=0.9):
    return f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width}" stroke-linecap="round"/>'


def hair_mass(d, colour=HAIR):
    return f'<path d="{d}" fill="{colour}" stroke="{INK}" stroke-width="1.1" stroke-linejoin="round"/>'


def curl_cap(n, bump, start=-62, end=-218, colour=HAIR, rings=True):
    """Hair over the skull from the forehead over the crown to the nape, the ear left clear."""
    (sx, sy), arc = bumpy_arc(-2, -5, 21, 26, start, end, n, bump)
    d = f"M {sx:.1f} {sy:.1f}{arc} C -10 12 -6 0 -4 -10 C 2 -14 8 -14 12 -16 C 14 -18 15 -20 {sx:.1f} {sy:.1f} Z"
    out = hair_mass(d, colour)
    if rings:
        out += (f'<g fill="none" stroke="{PARCHMENT_DEEP}" stroke-width="0.9">'
                + "".join(f'<circle cx="{-2 + 15 * math.cos(math.radians(a)):.1f}" '
                          f'cy="{-5 + 19 * math.sin(math.radians(a)):.1f}" r="2.6"/>' for a in range(-80, -211, -32))
                + '</g>')
    return out


def hair(style):
    """(behind, over) for one hair style."""
    if style == "none":
        return "", ""
    if style == "tight curls":       # Mercury: a cap of small round curls
        return "", curl_cap(11, 3.6)
    if style == "combed":            # a short Roman crop, combed forward in locks onto the brow
        (sx, sy), arc = bumpy_arc(-2, -5, 21, 25, -55, -215, 7, 1.6)
        d = (f"M 17.6 -16 L {sx:.1f} {sy:.1f}{arc} C -10 10 -6 0 -4 -10 C 2 -14 9 -13 13 -14 L 15 -12.6 "
             f"L 15.6 -15 L 17.6 -13.6 Z")
        return "", hair_mass(d) + strands("M 14 -22 C 6 -24 -6 -20 -14 -4 M 8 -26 C -2 -26 -12 -18 -18 -6 "
                                          "M 16 -17 C 10 -19 4 -18 -2 -14")
    if style == "ringlets":          # Adonis: curls over the crown and ringlets down to the nape
        behind = "".join(f'<path d="M {x} {y} c -3 4 3 7 0 11 c -2 3 1 5 0 7" fill="none" stroke="{HAIR}" '
                         f'stroke-width="4.6" stroke-linecap="round"/>' for x, y in ((-21, 4), (-16, 9), (-25, -3)))
        return behind, curl_cap(9, 4.6)
    if style == "shaggy":            # Pan and Vulcan: unkempt tufts
        return "", curl_cap(10, 6, rings=False) + strands("M 12 -20 C 2 -20 -8 -14 -14 2 M 6 -24 C -6 -22 -14 -14 "
                                                          "-18 -2 M 0 -28 C -10 -26 -18 -18 -20 -8")
    if style == "flowing":           # Neptune: long grizzled locks to the shoulders
        (sx, sy), arc = bumpy_arc(-12, 20, 12, 28, -90, -270, 6, 4)
        behind = (hair_mass(f"M {sx:.1f} {sy:.1f}{arc} L -2 44 C -6 24 -6 4 -4 -8 Z", GREY_HAIR)
                  + strands("M -18 0 C -24 14 -20 30 -20 44 M -12 4 C -16 18 -12 30 -12 42"))
        return behind, curl_cap(6, 4, colour=GREY_HAIR, rings=False) + strands(
            "M 12 -20 C 2 -20 -8 -14 -14 2 M 6 -24 C -6 -22 -14 -14 -18 -2 M 0 -28 C -10 -26 -18 -18 -20 -8")
    # The women's hair.
    if style == "helmet locks":      # Minerva: waves at the temple, tresses down the back from under the helmet
        behind = (hair_mass("M -12 4 C -20 14 -24 30 -22 46 C -18 44 -14 46 -10 44 C -14 34 -10 22 -6 12 Z")
                  + strands("M -14 12 C -19 24 -19 34 -17 43 M -10 16 C -14 26 -13 34 -12 42"))
        over = (hair_mass("M 18.6 -14 C 14 -16 7 -16 3 -12 C -1 -9 -3 -4 -2 1 C 1 -2 2 -6 5 -8 "
                          "C 9 -10 13 -10 15 -9 C 16 -11 17.6 -12 18.6 -14 Z")
                + strands("M 16 -12.6 C 12 -13.6 7 -13 4 -10"))
        return behind, over
    if style == "loose waves":       # Ceres: waves swept back from the brow, falling loose down the back
        behind = (hair_mass(bumpy_path([(-24, 54), (-29, 36), (-29, 16), (-25, -2), (-14, -16)], 2.6, step=7)
                            + " L -8 10 C -13 20 -14 30 -10 40 C -8 46 -10 50 -12 54 Z")
                  + strands("M -21 0 C -27 10 -20 20 -25 30 C -28 38 -21 44 -22 52 "
                            "M -15 6 C -20 16 -14 24 -18 34 C -20 42 -14 46 -16 52"))
        (sx, sy), arc = bumpy_arc(-2, -5, 21.5, 26.5, -56, -205, 6, 3)
        over = (hair_mass(f"M 17.8 -19.4 L {sx:.1f} {sy:.1f}{arc} C -12 10 -6 2 -3 -6 "
                          f"C 0 -12 6 -14.6 10 -15.6 C 13.6 -16.4 16 -17.2 17.8 -19.4 Z")
                + strands("M 15 -15 C 10 -18 3 -16 -1 -10 M 14 -20 C 8 -23 -2 -20 -8 -10 "
                          "M 10 -25 C 2 -27 -8 -22 -14 -10"))
        return behind, over
    if style == "veiled waves":      # Vesta: only a band of parted waves shows at the brow under the veil
        over = (hair_mass("M 18.6 -15 C 15 -19 10 -21 6 -20.6 C 5 -17 4.6 -14 5.2 -11 "
                          "C 8 -13 12 -13.6 15 -13 C 16.6 -12.8 18 -13.4 18.6 -15 Z")
                + strands("M 16.6 -15.2 C 13.6 -17 10 -17.4 7.4 -16.6"))
        return "", over
    if style == "knot":              # Venus: waves gathered into a knot at the back of the crown
        behind = (f'<circle cx="-20" cy="-18" r="9.5" fill="{HAIR}" stroke="{INK}" stroke-width="1.1"/>'
                  + strands("M -27 -20 C -23 -12 -17 -14 -14 -21 M -25 -26 C -21 -21 -17 -23 -16 -28"))
        (sx, sy), arc = bumpy_arc(-2, -5, 21, 26, -62, -200, 6, 2.4)
        over = (hair_mass(f"M {sx:.1f} {sy:.1f}{arc} C -12 8 -6 0 -4 -8 C 2 -12 8 -13 12 -15 "
                          f"C 14 -17 15 -19 {sx:.1f} {sy:.1f} Z")
                + strands("M 12 -20 C 4 -21 -6 -16 -12 -4 M 6 -25 C -4 -24 -12 -16 -17 -6"))
        return behind, over
    if style == "tied up":           # Diana: drawn up and tied high on the crown
        behind = (f'<ellipse cx="-9" cy="-34" rx="9" ry="7" fill="{HAIR}" stroke="{INK}" stroke-width="1.1"/>'
                  + strands("M -15 -35 C -11 -30 -5 -31 -2 -36"))
        (sx, sy), arc = bumpy_arc(-2, -5, 21, 26, -62, -210, 5, 1.6)
        over = (hair_mass(f"M {sx:.1f} {sy:.1f}{arc} C -12 10 -6 0 -4 -10 C 2 -14 8 -14 12 -16 "
                          f"C 14 -18 15 -20 {sx:.1f} {sy:.1f} Z")
                + strands("M 12 -21 C 4 -24 -6 -22 -14 -6 M 4 -27 C -4 -28 -12 -22 -18 -10"))
        return behind, over
    raise KeyError(style)


def beard(style, colour=HAIR):
    if style is None:
        return ""
    shapes = {
        "short": "M -2 8 C 2 14 8 14 12 12 C 16 14 19 15 20 18 C 23 22 22 27 16 28 C 8 29 2 24 -2 14 Z",
        "full": "M -3 6 C 2 14 8 13 12 11 C 16 14 19 15 20 18 C 25 22 25 32 18 36 C 10 38 0 30 -4 14 Z",
        "rough": ("M -3 5 C 2 13 8 12 12 11 C 16 14 19 15 20 18 L 25 23 L 22 26 L 25 31 L 20 33 L 21 39 "
                  "L 14 36 L 12 41 L 6 35 L 0 36 L -1 28 L -5 26 Z"),
        "long": ("M -4 6 C 2 14 8 13 12 11 C 16 14 19 15 20 18 C 26 24 26 36 22 44 C 20 50 16 54 12 60 "
                 "C 10 54 4 50 0 44 C -4 36 -6 22 -4 6 Z"),
    }
    moustache = (f'<path d="M 23 9.5 C 20 9 16 11 14 14 C 18 13 21 12.5 23 11.6 Z" fill="{colour}" stroke="{INK}" '
                 f'stroke-width="0.8"/>')
    locks = strands("M 4 16 C 6 22 10 26 14 28 M 10 16 C 12 22 16 26 20 26 M 2 22 C 4 28 8 32 12 34")
    if style == "long":
        locks += strands("M 6 36 C 8 42 10 46 12 54 M 14 34 C 16 42 16 46 14 54")
    return hair_mass(shapes[style], colour) + locks + moustache


# A head bows about the top of the neck, where it meets the shoulders.
NECK_PIVOT = (2, 40)


def head(x, y, scale, face, *, behind="", front="", tilt=0, cloak=""):
    """One head in profile facing right, built from the parts named in `face` (see FACES);
    `behind` and `front` are extra drawings in head space (hats, veils, helmets). A head bowed by
    `tilt` degrees turns about the neck; `cloak` is drawn over it unturned (see bend())."""
    skin = FEMALE_SKIN if face.get("woman") else MALE_SKIN
    hair_back, hair_over = hair(face["hair"])
    beard_colour = GREY_HAIR if face["hair"] == "flowing" else HAIR
    turn = f" rotate({tilt} {NECK_PIVOT[0]} {NECK_PIVOT[1]})" if tilt else ""
    return (f'    <g transform="translate({x} {y}) scale({scale}){turn}">\n'
            f'      {behind}{hair_back}\n'
            f'      <path d="{profile_path(face)}" fill="{skin}" stroke="{INK}" stroke-width="1.3" '
            f'stroke-linejoin="round"/>\n'
            f'      {face_marks(face)}{eye_and_brow(face)}{ear(face["ear"], skin) if face["ear"] != "pointed" else ""}'
            f'{hair_over}{beard(face.get("beard"), beard_colour)}'
            f'{ear("pointed", skin) if face["ear"] == "pointed" else ""}\n'
            f'      {front}\n'
            f'    </g>\n'
            + (f'    <g transform="translate({x} {y}) scale({scale})">{cloak}</g>\n' if cloak else ''))


def bend(markup, angle, y_full=18, y_none=56):
    """Cloth that hangs from a bowed head: every point of the paths in `markup` turned about the neck
    by `angle` degrees above y_full, by less and less below it, not at all from y_none down, so the
    hem still lies on the niche floor. The paths must use absolute M, L, C, Q and Z only."""
    px, py = NECK_PIVOT

    def move(x, y):
        w = 1.0 if y <= y_full else 0.0 if y >= y_none else (y_none - y) / (y_none - y_full)
        a = math.radians(angle * w)
        dx, dy = x - px, y - py
        return px + dx * math.cos(a) - dy * math.sin(a), py + dx * math.sin(a) + dy * math.cos(a)

    def path(match):
        tokens = re.findall(r"[A-Za-z]|-?\d*\.?\d+", match.group(1))
        if any(t.isalpha() and t not in "MLCQZ" for t in tokens):
            raise ValueError(f"bend(): only absolute M, L, C, Q, Z: {match.group(1)}")
        out, numbers = [], []
        for t in tokens + ["Z"]:
            if t.isalpha():
                for i in range(0, len(numbers), 2):
                    out.extend(fmt(v) for v in move(numbers[i], numbers[i + 1]))
                numbers = []
                out.append(t)
            else:
                numbers.append(float(t))
        return 'd="' + " ".join(out[:-1]) + '"'
    return re.sub(r'd="([^"]*)"', path, markup)


# Every head in profile, part by part (Juno alone turns three-quarters to us: juno_head()). No two may share a head: check_faces() below
# holds each pair to at least three parts that differ, headgear not counted.
FACE_PARTS = ("age", "forehead", "nose", "lips", "chin", "eye", "brow", "neck", "ear", "hair", "beard")
FACES = {
    "mars": dict(age="adult", forehead="upright", nose="broad", lips="firm", chin="strong", eye="fierce",
                 brow="heavy", neck="thick", ear="hidden", hair="combed", beard="full"),
    "minerva": dict(woman=True, age="adult", forehead="sloping", nose="greek", lips="firm", chin="square",
                    eye="wide", brow="level", neck="slender", ear="hidden", hair="helmet locks"),
    "venus": dict(woman=True, age="youth", forehead="domed", nose="snub", lips="pouting", chin="small",
                  eye="almond", brow="arched", neck="slender", ear="earring", hair="knot"),
    "castor": dict(age="youth", forehead="upright", nose="straight", lips="firm", chin="square", eye="wide",
                   brow="heavy", neck="slender", ear="large", hair="combed"),
    "pollux": dict(age="youth", forehead="sloping", nose="greek", lips="full", chin="round", eye="fierce",
                   brow="soft", neck="thick", ear="large", hair="tight curls"),
    "mercury": dict(age="youth", forehead="upright", nose="straight", lips="full", chin="pointed", eye="wide",
                    brow="arched", neck="slender", ear="large", hair="tight curls"),
    "attis": dict(age="youth", forehead="domed", nose="snub", lips="pouting", chin="round", eye="dreamy",
                  brow="soft", neck="slender", ear="hidden", hair="none"),
    "ceres": dict(woman=True, age="mature", forehead="upright", nose="straight", lips="full", chin="round",
                  eye="dreamy", brow="soft", neck="thick", ear="small", hair="loose waves"),
    "adonis": dict(age="youth", forehead="domed", nose="small", lips="full", chin="pointed", eye="dreamy",
                   brow="arched", neck="slender", ear="small", hair="ringlets"),
    "vulcan": dict(age="elder", forehead="beetling", nose="hooked", lips="thin", chin="receding", eye="narrow",
                   brow="knit", neck="bull", ear="hidden", hair="shaggy", beard="rough"),
    "diana": dict(woman=True, age="youth", forehead="upright", nose="straight", lips="firm", chin="pointed",
                  eye="almond", brow="level", neck="slender", ear="small", hair="tied up"),
    "pan": dict(age="adult", forehead="sloping", nose="pug", lips="wide", chin="receding", eye="wild",
                brow="slanted", neck="thick", ear="pointed", hair="shaggy", beard="rough"),
    "vesta": dict(woman=True, age="youth", forehead="upright", nose="small", lips="thin", chin="small",
                  eye="downcast", brow="soft", neck="slender", ear="hidden", hair="veiled waves"),
    "neptune": dict(age="elder", forehead="domed", nose="aquiline", lips="full", chin="square", eye="keen",
                    brow="bushy", neck="thick", ear="hidden", hair="flowing", beard="long"),
}


def check_faces():
    names = list(FACES)
    for i, a in enumerate(names):
        for b in names[i + 1:]:
            differ = [p for p in FACE_PARTS if FACES[a].get(p) != FACES[b].get(p)]
            if len(differ) < 3:
                raise SystemExit(f"generate_svgs.py: {a} and {b} share a head (they differ only in {differ})")


def drapery(x, y, scale, colour, *, style="drape", neck="slender", bottom=71):
    """The shoulders and chest under a head placed at (x, y) with `scale`, cut flat at the niche floor."""
    front, back, _ = NECKS[neck]
    low = (bottom - y) / scale

    def inside(v):   # an x kept within the niche's straight sides
        return round(min(max(v, (-55 - x) / scale), (55 - x) / scale), 1)
    b34, b32, b30 = inside(back - 34), inside(back - 32), inside(back - 30)
    f26, f30 = inside(front + 26), inside(front + 30)
    body = (f"M {front - 1} 38 C {front + 6} 48 {front + 16} 50 {f26} {min(low, 58)} L {f30} {low} "
            f"L {b34} {low} C {b32} 54 {back - 26} 46 {back} 38 Z")
    parts = [f'<path d="{body}" fill="{colour}" stroke="{INK}" stroke-width="1.3" stroke-linejoin="round"/>']
    if style == "drape":
        parts.append(f'<path d="M {back - 20} 50 C {back - 6} 54 {front} 58 {front + 22} {low - 2} '
                     f'M {back - 26} 60 C {back - 10} 62 {front - 6} 66 {front + 6} {low} '
                     f'M {front - 2} 44 C {front + 4} 50 {front + 10} 52 {front + 16} 56" '
                     f'fill="none" stroke="{INK}" stroke-width="1" stroke-linecap="round"/>')
        parts.append(f'<circle cx="{back - 12}" cy="46" r="3.2" fill="{GOLD}" stroke="{INK}" stroke-width="0.9"/>')
    elif style == "cuirass":
        parts.append(f'<path d="M {back - 20} 48 C {back - 8} 44 {front - 4} 44 {front + 10} 50 '
                     f'M {back - 18} 60 C {back - 4} 56 {front - 2} 58 {front + 16} {low - 4} '
                     f'M {back - 6} 40 L {back - 14} {low}" fill="none" stroke="{INK}" stroke-width="1.1"/>')
        parts.append(f'<path d="M {b34} {low} L {b30} {low - 10} L {back - 24} {low} L {back - 20} '
                     f'{low - 10} L {back - 14} {low}" fill="{TERRACOTTA}" stroke="{INK}" stroke-width="1"/>')
    elif style == "aegis":
        scales = "".join(f'<path d="M {sx} {sy} q 3 4 6 0" />' for sy in range(44, int(low) - 2, 6)
                         for sx in range(int(back) - 28 + (sy // 6 % 2) * 3, int(front) + 20, 6))
        parts.append(f'<g fill="none" stroke="{INK}" stroke-width="0.8">{scales}</g>')
    elif style == "exomis":   # a workman's tunic over one shoulder, the chest bare
        parts = [f'<path d="{body}" fill="{MALE_SKIN}" stroke="{INK}" stroke-width="1.3" stroke-linejoin="round"/>',
                 f'<path d="M {b34} {low} C {b30} 54 {back - 20} 44 {back - 2} 44 L {front + 2} {low} Z" '
                 f'fill="{colour}" stroke="{INK}" stroke-width="1.2" stroke-linejoin="round"/>',
                 f'<path d="M {back - 22} {low} C {back - 18} 60 {back - 10} 54 {back} 52" fill="none" '
                 f'stroke="{INK}" stroke-width="1"/>']
    elif style == "fawnskin":  # Pan: a spotted fawn skin knotted over the shoulder
        parts = [f'<path d="{body}" fill="{MALE_SKIN}" stroke="{INK}" stroke-width="1.3" stroke-linejoin="round"/>',
                 f'<path d="M {b34} {low} C {b30} 52 {back - 18} 42 {back + 2} 44 L {front + 8} {low} Z" '
                 f'fill="{PARCHMENT_DEEP}" stroke="{INK}" stroke-width="1.2" stroke-linejoin="round"/>',
                 "".join(f'<circle cx="{back + dx}" cy="{dy}" r="2.2" fill="{INK_SOFT}"/>'
                         for dx, dy in ((-22, 58), (-12, 52), (-4, 62), (-16, 66), (4, 56), (8, 66)))]
    return f'    <g transform="translate({x} {y}) scale({scale})">{"".join(parts)}</g>\n'


# Headgear, in head coordinates.

def corinthian_helmet(crest):
    """Bronze helmet pushed back on the head: its face, with the eye-hole and nose-guard, looks out over
    the brow; a horsehair crest runs over the top."""
    plume_top = -30 - crest
    return (f'<path d="M 12 -34 C 8 {plume_top} -22 {plume_top - 2} -38 {-20 - crest * 0.4:.0f} '
            f'C -34 -22 -30 -20 -28 -16 C -22 -30 -4 -38 12 -34 Z" fill="{TERRACOTTA}" stroke="{INK}" '
            f'stroke-width="1.2" stroke-linejoin="round"/>'
            + "".join(f'<path d="M {px} {-34 - (crest * 0.8 if -30 < px < 8 else crest * 0.5):.0f} L {px + 2} -35" '
                      f'stroke="{INK}" stroke-width="0.9"/>' for px in range(-28, 10, 6))
            + f'<path d="M 19 -16 C 20 -38 -8 -44 -22 -30 C -30 -20 -28 2 -20 12 L -12 12 C -12 2 -8 -8 2 -12 '
              f'L 14 -13 Z" fill="{GOLD}" stroke="{INK}" stroke-width="1.3" stroke-linejoin="round"/>'
              f'<path d="M -20 12 L -12 12 M -14 -26 C -2 -34 10 -30 16 -22" fill="none" stroke="{INK}" '
              f'stroke-width="1.1"/>'
              f'<path d="M 12 -14 C 18 -15 24 -17.6 30.6 -21.4 C 30 -24 29.6 -27 29.6 -30 C 24 -31 17 -32 11 -31 Z" '
              f'fill="{GOLD}" stroke="{INK}" stroke-width="1.2" stroke-linejoin="round"/>'
              f'<path d="M 15.6 -24.6 Q 20.6 -28.6 27 -26 Q 21 -22.4 15.6 -24.6 Z" fill="{INK}"/>'
              f'<path d="M 30.6 -21.4 L 33.4 -17.6 L 29.4 -17.8 Z" fill="{GOLD}" stroke="{INK}" stroke-width="1" '
              f'stroke-linejoin="round"/>')


def petasus():
    """Mercury's travelling hat with its two wings."""
    def wing(x, y, colour):
        feathers = "".join(f'<path d="M 0 0 C -5 -5 -11 -8 -19 -{7 + 5 * k} C -16 -{3 + 4 * k} -10 -{2 + 2 * k} -2 4 Z" '
                           f'transform="rotate({-12 * k})"/>' for k in (2, 1, 0))
        return (f'<g transform="translate({x} {y})" fill="{colour}" stroke="{INK}" stroke-width="1.1" '
                f'stroke-linejoin="round">{feathers}</g>')
    wings = wing(-8, -30, PALE_GOLD) + wing(-12, -28, PARCHMENT)
    return (f'<path d="M -20 -22 C -20 -40 16 -42 16 -22 Z" fill="{TERRACOTTA}" stroke="{INK}" stroke-width="1.2"/>'
            f'<ellipse cx="-2" cy="-21" rx="30" ry="5" fill="{TERRACOTTA}" stroke="{INK}" stroke-width="1.2"/>'
            f'<path d="M -30 -21 C -10 -17 10 -17 26 -21" fill="none" stroke="{GOLD}" stroke-width="1.4"/>'
            + wings)


def phrygian_cap():
    """The soft Phrygian cap: tall, its tip folded forward over the brow, flaps down behind the ear."""
    return (f'<path d="M 18.6 -13 C 19.6 -20 19 -28 16.5 -34 C 19 -35 21.6 -33 23.6 -30.4 C 25.5 -32 25 -36 22 -40 '
            f'C 16 -48 4 -52 -6 -46 C -18 -40 -25 -28 -24 -14 C -23.5 0 -21 14 -17 24 L -9 27 '
            f'C -11 16 -10 4 -6 -4 C 0 -9 10 -11 18.6 -13 Z" fill="{TERRACOTTA}" stroke="{INK}" stroke-width="1.3" '
            f'stroke-linejoin="round"/>'
            f'<path d="M 16.5 -34 C 12 -38.6 4 -40.6 -4 -38.4 M -16 -20 C -18 -6 -16 10 -13 22 '
            f'M 6 -44 C -2 -40 -10 -32 -12 -20" fill="none" stroke="{INK}" stroke-width="0.9" stroke-linecap="round"/>'
            f'<path d="M -6 -4 C 2 -9 10 -11 18.6 -13" fill="none" stroke="{GOLD}" stroke-width="2.4"/>')


def pileus_cone():
    """The smith's tall conical felt cap."""
    return (f'<path d="M -22 -14 C -22 -30 -14 -50 -6 -58 C 2 -50 14 -34 18 -16 C 6 -12 -10 -11 -22 -14 Z" '
            f'fill="{INK_SOFT}" stroke="{INK}" stroke-width="1.3" stroke-linejoin="round"/>'
            f'<path d="M -23 -14 C -10 -10 6 -11 19 -16 L 19 -11 C 6 -7 -10 -6 -23 -9 Z" fill="{TERRACOTTA}" '
            f'stroke="{INK}" stroke-width="1.1"/>'
            f'<path d="M -6 -54 C -8 -40 -10 -28 -10 -16" fill="none" stroke="{PARCHMENT_DEEP}" stroke-width="0.9"/>')


def pileus_egg(star_colour):
    """The twins' egg-shaped cap of dark felt, bound with a gold band, the star above it."""
    return (f'<path d="M -20 -14 C -24 -34 -10 -48 0 -48 C 12 -48 20 -32 18 -14 C 6 -10 -8 -10 -20 -14 Z" '
            f'fill="{HAIR}" stroke="{INK}" stroke-width="1.3"/>'
            f'<path d="M -21 -14 C -8 -10 6 -10 19 -14" fill="none" stroke="{GOLD}" stroke-width="2.6"/>'
            f'<path d="M -8 -42 C -14 -34 -14 -24 -12 -17 M 4 -45 C 8 -40 10 -32 10 -24" fill="none" '
            f'stroke="{INK_SOFT}" stroke-width="1.1"/>'
            + star(0, -59, 9, star_colour))


def seaweed_wreath():
    """Neptune's wreath: long fronds of sea-wrack laid along the head, bound at the back without ties."""
    fronds = []
    for i in range(7):
        a = math.radians(20 + 145 * i / 6)
        x, y = -2 + 19 * math.cos(a), -10 - 21 * math.sin(a)
        rot = 90 - math.degrees(a) + 40
        fronds.append(f'<path d="M 0 5.5 C -2.6 2 2.4 -1 0 -5.5 C 2.6 -2 -1.6 1.6 0 5.5 Z" '
                      f'transform="translate({x:.1f} {y:.1f}) rotate({rot:.0f}) scale(1.1 1.2)"/>')
    return f'<g fill="{LEAF}" stroke="{INK}" stroke-width="0.9" stroke-linejoin="round">{"".join(fronds)}</g>'


def wheat_wreath():
    """Ears of wheat bound round the head, lying forward one over the next, their awns bristling."""
    ears = []
    for i in range(7):
        a = math.radians(-28 - i * 25)
        x, y = -1 + 20.5 * math.cos(a), -9 + 22 * math.sin(a)
        tangent = math.degrees(math.atan2(-22 * math.cos(a), 20.5 * math.sin(a)))   # towards the brow
        lean = 18 if i % 2 == 0 else -12
        ears.append(f'<g transform="translate({x:.1f} {y:.1f}) rotate({tangent + 90 + lean:.0f})">'
                    f'<path d="M 0 2 L 0 -13 M -1.6 -6 L -4.6 -10 M 1.6 -8 L 4.6 -12 M -1.6 -10 L -4 -15 '
                    f'M 1.6 -12 L 3.6 -17 M 0 -14 L 0 -19" fill="none" stroke="{INK}" stroke-width="0.7"/>'
                    f'<ellipse cx="-1.5" cy="-3.6" rx="1.7" ry="2.8"/><ellipse cx="1.5" cy="-5.4" rx="1.7" ry="2.8"/>'
                    f'<ellipse cx="-1.5" cy="-7.8" rx="1.7" ry="2.8"/><ellipse cx="1.5" cy="-9.6" rx="1.7" ry="2.8"/>'
                    f'<ellipse cx="0" cy="-12.4" rx="1.5" ry="2.6"/></g>')
    return (f'<path d="M 16.6 -18 C 12 -30 -10 -36 -20 -18" fill="none" stroke="{INK}" stroke-width="2.6"/>'
            f'<g fill="{GOLD}" stroke="{INK}" stroke-width="0.7">{"".join(reversed(ears))}</g>')


def crescent_on_brow():
    return (f'<path d="M -4 -50 A 13 13 0 1 0 16 -38 A 10 10 0 1 1 -4 -50 Z" fill="{PALE_GOLD}" stroke="{INK}" '
            f'stroke-width="1.3" transform="rotate(-20 6 -40)"/>'
            f'<path d="M 16 -20 C 10 -30 -6 -32 -14 -24" fill="none" stroke="{GOLD}" stroke-width="2.6"/>')


def goat_horns():
    """Two ridged goat's horns sweeping back from the brow."""
    horn = (f'<path d="M {{x}} -24 C {{x}} -42 -8 -56 -30 -54 C -36 -50 -38 -42 -34 -36 C -32 -44 -18 -46 -10 -36 '
            f'C -6 -32 {{x2}} -28 {{x2}} -22 Z" fill="{INK_SOFT}" stroke="{INK}" stroke-width="1.3" '
            f'stroke-linejoin="round"/>')
    ridges = (f'<path d="M 2 -34 L 7 -36 M -4 -42 L 0 -47 M -12 -46 L -11 -52 M -20 -47 L -22 -53 '
              f'M -28 -47 L -32 -51" stroke="{PARCHMENT_DEEP}" stroke-width="1.2" stroke-linecap="round"/>')
    return horn.format(x=2, x2=-6).replace("-30 -54", "-22 -50") + horn.format(x=10, x2=2) + ridges


def fillet():
    return (f'<path d="M 16 -20 C 8 -26 -10 -22 -20 -6" fill="none" stroke="{TERRACOTTA}" stroke-width="2.4"/>'
            f'<path d="M -20 -6 C -26 0 -28 8 -24 14 M -20 -6 C -22 2 -18 8 -14 12" fill="none" '
            f'stroke="{TERRACOTTA}" stroke-width="1.6"/>')


def attic_helmet():
    """Minerva's open-faced helmet: a peak over the brow, a cheek-piece down over the ear, a tall crest."""
    bowl = ("M 17.8 -15.6 C 19.4 -30 6 -40 -8 -39.5 C -22 -39 -30 -27 -28 -12 C -27 -4 -25 2 -22 6 "
            "L -28 12 C -22 14.5 -16 13 -12.5 9 C -12 2 -8.6 -5 -3 -9 C 3 -12.4 11 -13.2 17.8 -15.6 Z")
    peak = "M 17 -15.4 L 23.4 -18.2 L 22 -20.8 C 13 -20 4 -17 -3.4 -11.6 L -3 -9 C 3 -12.4 11 -13.2 17 -15.4 Z"
    cheek = ("M -3 -9.6 C -4.4 0 -2 9 3 14.6 C 7 16 10 14.6 11 11.4 C 9.6 5.6 10 -1.6 12.8 -8 "
             "C 8.6 -11.4 2.4 -11.6 -3 -9.6 Z")
    # the crest rides on a ridge along the top of the bowl and falls behind in a long tail
    crest = ("M 12 -34 C 16 -52 0 -62 -16 -60 C -32 -58 -42 -42 -40 -14 C -37 -12 -34.6 -14 -34 -18 "
             "C -33 -30 -30 -36 -22 -38 C -12 -40 2 -40 12 -34 Z")
    hairs = ("M 10 -40 L 13 -46 M 5 -42 L 6 -52 M -1 -43 L -2 -56 M -8 -43 L -10 -57 M -15 -42 L -19 -56 "
             "M -22 -40 L -28 -51 M -28 -36 L -35 -43 M -31 -29 L -38 -32 M -33 -22 L -39 -22")
    return (f'<path d="{crest}" fill="{TERRACOTTA}" stroke="{INK}" stroke-width="1.2" stroke-linejoin="round"/>'
            f'<path d="{hairs}" stroke="{INK}" stroke-width="0.8" stroke-linecap="round"/>'
            f'<path d="{bowl}" fill="{GOLD}" stroke="{INK}" stroke-width="1.3" stroke-linejoin="round"/>'
            f'<path d="M 12 -34.4 C 2 -40 -14 -40 -24 -34" fill="none" stroke="{BRONZE}" stroke-width="3"/>'
            f'<path d="M -24 2 C -22 -12 -16 -24 -4 -30" fill="none" stroke="{PALE_GOLD}" stroke-width="1.6" '
            f'stroke-linecap="round"/>'
            f'<path d="{peak}" fill="{BRONZE}" stroke="{INK}" stroke-width="1.1" stroke-linejoin="round"/>'
            f'<path d="{cheek}" fill="{GOLD}" stroke="{INK}" stroke-width="1.2" stroke-linejoin="round"/>'
            f'<path d="M 4.4 2.6 C 2 2.6 2 -1 4.4 -1.2 C 7 -1.2 7.4 3 4.4 4.4 C 0.6 5.6 -1 1 0.4 -1.6" fill="none" '
            f'stroke="{INK}" stroke-width="0.9" stroke-linecap="round"/>')


def veil_cloth(colour, low, *, top=(12, -25), edge=0.0, shade=INK_SOFT):
    """A veil of cloth: over the head from `top`, its hemmed edge down past the ear (moved by `edge`),
    over the shoulder in a cascade of folds, and down the back to `low`."""
    tx, ty = top
    e = edge
    outline = (f"M {tx} {ty} C {tx - 4} {ty + 5} {4 + e} -12 {3.5 + e} -4 C {3 + e} 6 {4 + e} 14 {3 + e} 22 "
               f"C {2 + e} 30 {e} 36 {2 + e} 42 C {6 + e} 47 {14 + e} 51 {19 + e} 57 L {14.5 + e} 61 "
               f"L {19.5 + e} 65.5 L {15 + e} {low} L -40 {low} C -35 {low - 14} -30.5 30 -31 14 "
               f"C -33 -6 -30 -26 -18 -34 C -8 -40 {tx - 2} -37 {tx} {ty} Z")
    hem = (f"M {tx - 1.8} {ty + 0.4} C {tx - 5.4} {ty + 5.4} {2.4 + e} -12 {2 + e} -4 C {1.6 + e} 6 {2.4 + e} 14 "
           f"{1.6 + e} 22 C {0.6 + e} 30 {e - 1.4} 36 {0.6 + e} 42.6")
    folds = (f"M -2 -35 C -14 -28 -20 -6 -18 20 C -17 36 -20 {low - 16} -24 {low} "
             f"M -12 -34 C -22 -24 -26 0 -25 24 C -25 40 -28 {low - 14} -33 {low} "
             f"M {-4 + e} -8 C {-8 + e} 8 {-8 + e} 24 {-10 + e} 44 C {-11 + e} 52 {-10 + e} {low - 8} {-12 + e} {low} "
             f"M {4 + e} 45 C {8 + e} 52 {9 + e} 60 {7 + e} {low} M {10 + e} 50 C {13 + e} 54 {14 + e} 58 {12 + e} 62")
    return (f'<path d="{outline}" fill="{colour}" stroke="{INK}" stroke-width="1.3" stroke-linejoin="round"/>'
            f'<path d="{folds}" fill="none" stroke="{shade}" stroke-width="1" stroke-linecap="round"/>'
            f'<path d="{hem}" fill="none" stroke="{shade}" stroke-width="0.8" stroke-linecap="round"/>')


# Hands, in hand coordinates: the shaft (or stem) held runs upright through the origin. Each god
# holds his attribute his own way, so no two pictures share a hand: (outline, the lines inside it).
HANDS = {
    # a fist round a spear, the fingers towards us
    "fist": ("M -3.6 -5.4 C -3.6 -7.2 5.2 -7.2 5.8 -5.2 L 6.2 4.6 C 6.2 6.6 -3.6 6.6 -3.6 4.8 Z",
             "M 1.4 -2.4 L 6 -2.4 M 1.4 0.2 L 6.1 0.2 M 1.4 2.8 L 6.1 2.8 M -3.4 -4.6 C -1 -7.6 3.6 -7.8 5.6 -5"),
    # the smith's heavy fist, knuckles standing out, the thumb clamped across the fingers
    "smith": ("M -4.4 -6 C -4.8 -8.6 6.6 -8.8 7.6 -6 C 8.6 -3.6 8.6 3.6 7.6 6 C 6.4 8.4 -4.2 8.4 -4.6 5.6 Z",
              "M 2 -4 C 4 -4.8 6 -4.6 7.6 -3.4 M 2 -0.6 C 4 -1.4 6 -1.2 8 0 M 2 2.8 C 4 2 6 2.2 7.8 3.4 "
              "M -4.2 -1 C -1 -1.6 2 -2.4 3.6 -5"),
    # the back of the hand towards us, the thumb laid up along the shaft
    "back": ("M -5.4 -3.6 C -5.6 -6.4 -3.4 -6.8 -1.4 -6.8 L -1.4 -11 C -1.4 -13 1.4 -13 1.4 -11 L 1.4 -6.8 "
             "C 3.6 -6.8 5.6 -6 5.4 -3.6 C 6 -1 6 4 4.6 5.6 C 2 7.4 -4.6 7 -5.6 4.4 Z",
             "M -5 -3 C -2 -4.4 1 -4.4 5 -3.6 M -3.4 -1 L -3.4 4"),
    # fingers spread flat along the pipes
    "flat": ("M -4 -5 C -4 -7.4 8 -8.6 12 -6.6 C 13.4 -5.8 13 -4.4 11.6 -4.2 L 6.6 -3.8 L 12 -2.4 "
             "C 13.4 -2 13 -0.4 11.6 -0.4 L 6.6 -0.2 L 11.4 1.2 C 12.6 1.6 12.2 3.2 10.8 3.2 L 5.6 3 "
             "C 4 6 -3.6 6.6 -4 4 Z",
             "M -2 -4 C 0 -2 0 1 -2 3"),
    # a stem pinched between thumb and forefinger, the other fingers lifted open
    "pinch": ("M -4 8 C -5 3 -4 -1 -1.6 -2.4 L 1 -3 C 2.4 -3.2 2.8 -1.6 1.6 -1 L 0.2 -0.4 L 5.4 -4.6 "
              "C 6.6 -5.4 7.8 -4 6.8 -3 L 3 0.6 L 7.6 -1.8 C 8.8 -2.4 9.6 -0.8 8.4 0 L 3.6 3 L 7.4 2.2 "
              "C 8.6 2 9 3.6 7.8 4 L 3 5.6 C 2 8 -2 10 -4 8 Z",
              "M -1.6 -2.4 C -0.4 -1.2 0 -0.6 0.2 -0.4"),
    # a soft hand cradling the shaft from below, palm up, the fingers curled round it
    "cradle": ("M -6 2 C -6.6 -1 -5.6 -3.4 -4 -3.4 C -3 -3.4 -3 -1.6 -3.2 0 L 4 -1.2 C 5.8 -3.2 8 -3.4 8.4 -2.2 "
               "C 8.6 -1 7.6 0 6.6 1.6 C 5 5.2 -4 6.6 -6 2 Z",
               "M -1 2.4 C 1 2 3 1.6 5 0.6"),
    # a raised hand, palm towards us, the fingers wrapped over the shaft from behind
    "raised": ("M 4 -6 C 6 -6 6.6 4.6 4.6 6 C 2 7 -6 6 -6.4 4.6 C -7 3.6 -6.4 2.8 -5.4 2.8 "
               "C -6.8 2.2 -6.8 0.4 -5.6 0.2 C -6.8 -0.6 -6.6 -2.4 -5.4 -2.4 C -6.4 -3.2 -6 -5.2 -4.6 -5 "
               "C -1 -5.6 2 -6 4 -6 Z",
               "M -5.4 2.8 L -1 2.8 M -5.6 0.2 L -1 0.2 M -5.4 -2.4 L -1 -2.4 M 4.6 -5 C 2 -3.6 1 -1 1.4 1"),
    # a light hold, the forefinger laid up along the staff
    "pointing": ("M -3.6 -3 C -3.6 -5 -2.6 -5.4 -1.3 -5.4 L -1.3 -13 C -1.3 -14.8 1.3 -14.8 1.3 -13 L 1.4 -5.2 "
                 "C 4.6 -5 6.4 -3.4 6.2 -1.6 L 6.2 4.6 C 6.2 6.6 -3.6 6.6 -3.6 4.8 Z",
                 "M 1.4 -0.4 L 6 -0.4 M 1.4 2.4 L 6.1 2.4 M -3.4 -2.6 C -1.6 -4 0 -4 1.4 -3.4"),
}


def fist(x, y, angle, elbow, skin, sleeve=None, s=1.0, kind="fist"):
    """A hand (one of HANDS) holding a shaft through (x, y) that runs at `angle` degrees from upright; the
    forearm reaches back to `elbow` (picture coordinates), bare or into a sleeve of colour `sleeve`."""
    ex, ey = elbow
    turn = math.degrees(math.atan2(ey - y, ex - x)) - 90     # the forearm drawn down the local y axis
    w0, w1 = 3.6 * s, 5.4 * s
    # the arm ends where its lower corner meets the niche floor
    down = math.cos(math.radians(turn))
    length = (71 - y - (w1 + 2.6) * abs(math.sin(math.radians(turn)))) / down - 3 if down > 0.2 else \
        math.hypot(ex - x, ey - y)
    arm = (f"M {-w0:.1f} 2 C {-w0:.1f} {length * 0.4:.1f} {-w1:.1f} {length * 0.6:.1f} {-w1:.1f} {length + 3:.1f} "
           f"L {w1:.1f} {length + 3:.1f} C {w1:.1f} {length * 0.6:.1f} {w0:.1f} {length * 0.4:.1f} {w0:.1f} 2 Z")
    cuff = length * 0.55
    sleeve_d = (f"M {-w1 - 1.6:.1f} {cuff:.1f} C {-w1:.1f} {cuff - 3:.1f} {w1:.1f} {cuff - 3:.1f} {w1 + 1.6:.1f} {cuff:.1f} "
                f"L {w1 + 2.6:.1f} {length + 3:.1f} L {-w1 - 2.6:.1f} {length + 3:.1f} Z")
    sleeve_drawing = "" if sleeve is None else (
        f'<path d="{sleeve_d}" fill="{sleeve}" stroke="{INK}" stroke-width="1.1" stroke-linejoin="round"/>'
        f'<path d="M {-w1:.1f} {cuff + 4:.1f} C {-w1 / 2:.1f} {cuff + 2:.1f} {w1 / 2:.1f} {cuff + 6:.1f} {w1:.1f} '
        f'{cuff + 10:.1f}" fill="none" stroke="{INK}" stroke-width="0.8"/>')
    return (f'<g transform="translate({x} {y}) rotate({turn:.1f})">'
            f'<path d="{arm}" fill="{skin}" stroke="{INK}" stroke-width="1.1" stroke-linejoin="round"/>'
            f'{sleeve_drawing}</g>'
            f'<g id="hand" transform="translate({x} {y}) rotate({angle}) scale({s})">'
            f'<path d="{HANDS[kind][0]}" fill="{skin}" stroke="{INK}" stroke-width="1.1" stroke-linejoin="round"/>'
            f'<path d="{HANDS[kind][1]}" fill="none" stroke="{INK}" stroke-width="0.8" stroke-linecap="round"/></g>')


def gorgon_shield(cx, cy, rx, ry):
    """A round shield seen a little from the side, with the Gorgon's head at its centre."""
    snakes = " ".join(f"M {cx + 5.2 * math.cos(math.radians(a)):.1f} {cy + 5.6 * math.sin(math.radians(a)):.1f} "
                      f"q {2.6 * math.cos(math.radians(a + 40)):.1f} {2.6 * math.sin(math.radians(a + 40)):.1f} "
                      f"{4.4 * math.cos(math.radians(a)):.1f} {4.4 * math.sin(math.radians(a)):.1f}"
                      for a in range(0, 360, 30))
    return (f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{GOLD}" stroke="{INK}" stroke-width="1.4"/>'
            f'<ellipse cx="{cx}" cy="{cy}" rx="{rx - 4}" ry="{ry - 4}" fill="{BRONZE}" stroke="{INK}" '
            f'stroke-width="1"/>'
            f'<ellipse cx="{cx}" cy="{cy}" rx="{rx - 2}" ry="{ry - 2}" fill="none" stroke="{INK_SOFT}" '
            f'stroke-width="1.4" stroke-dasharray="0.1 3.6" stroke-linecap="round"/>'
            f'<path d="{snakes}" fill="none" stroke="{INK}" stroke-width="1.2" stroke-linecap="round"/>'
            f'<circle cx="{cx}" cy="{cy}" r="5.6" fill="{FEMALE_SKIN}" stroke="{INK}" stroke-width="1"/>'
            f'<path d="M {cx - 3} {cy - 2.2} l 2 0.8 M {cx + 3} {cy - 2.2} l -2 0.8" fill="none" stroke="{INK}" '
            f'stroke-width="0.8" stroke-linecap="round"/>'
            f'<ellipse cx="{cx}" cy="{cy + 2.4}" rx="1.6" ry="1.1" fill="{INK}"/>')


PEACOCK_BLUE = "#1f4f5a"
PEACOCK_GREEN = "#2f6d5a"


def peacock(x, y, s=1.0):
    """A peacock standing on (x, y), facing right, its train trailing behind."""
    eyes = "".join(f'<ellipse cx="{ex}" cy="{ey}" rx="2.6" ry="1.8" fill="{GOLD}" stroke="{INK}" stroke-width="0.6"/>'
                   f'<circle cx="{ex}" cy="{ey}" r="0.9" fill="{PEACOCK_BLUE}"/>'
                   for ex, ey in ((-18, -9), (-28, -5), (-38, -1)))
    return (f'<g transform="translate({x} {y}) scale({s})">'
            f'<path d="M -6 -15 C -20 -14 -36 -7 -46 2 C -36 1 -20 -2 -6 -7 Z" fill="{PEACOCK_GREEN}" stroke="{INK}" '
            f'stroke-width="1" stroke-linejoin="round"/>{eyes}'
            f'<path d="M 0 -9 L -1 0 M 4 -10 L 5 0" stroke="{INK}" stroke-width="1.3"/>'
            f'<path d="M -8 -14 C -8 -22 2 -26 7 -22 C 10 -19 10 -13 6 -10 C 2 -7 -6 -8 -8 -14 Z" fill="{PEACOCK_BLUE}" '
            f'stroke="{INK}" stroke-width="1.1"/>'
            f'<path d="M -5 -16 C -1 -20 4 -20 6 -16 C 2 -12.6 -2 -12.6 -5 -16 Z" fill="{PARCHMENT_DEEP}" '
            f'stroke="{INK}" stroke-width="0.8"/>'
            f'<path d="M 2.6 -22 C 4 -30 5 -35 9 -39 L 12.4 -37.6 C 10 -33 9 -28 8.6 -21 Z" fill="{PEACOCK_BLUE}" '
            f'stroke="{INK}" stroke-width="1" stroke-linejoin="round"/>'
            f'<circle cx="10.6" cy="-39.4" r="2.6" fill="{PEACOCK_BLUE}" stroke="{INK}" stroke-width="0.9"/>'
            f'<path d="M 12.8 -40.2 L 16.4 -39 L 12.8 -38.2 Z" fill="{GOLD}" stroke="{INK}" stroke-width="0.6"/>'
            f'<circle cx="11.2" cy="-40" r="0.7" fill="{PARCHMENT}"/>'
            f'<path d="M 9.6 -41.6 L 8 -46.4 M 10.6 -41.8 L 10.6 -47 M 11.6 -41.6 L 13.2 -46.2" stroke="{INK}" '
            f'stroke-width="0.7"/>'
            + "".join(f'<circle cx="{cx}" cy="{cy}" r="1.1" fill="{PEACOCK_GREEN}" stroke="{INK}" stroke-width="0.5"/>'
                      for cx, cy in ((8, -46.6), (10.6, -47.4), (13.2, -46.6)))
            + '</g>')

# Attributes, in picture coordinates (the niche spans about x -55..55, y -75..71).

def spear(x0, y0, x1, y1, width=2.6):
    a = math.atan2(y1 - y0, x1 - x0)
    ux, uy = math.cos(a), math.sin(a)
    px, py = -uy, ux
    tip = (x1 + ux * 12, y1 + uy * 12)
    return (f'<path d="M {x0} {y0} L {x1} {y1}" stroke="{INK}" stroke-width="{width}" stroke-linecap="round"/>'
            f'<path d="M {tip[0]:.1f} {tip[1]:.1f} L {x1 + px * 4.5:.1f} {y1 + py * 4.5:.1f} '
            f'L {x1 - ux * 3:.1f} {y1 - uy * 3:.1f} L {x1 - px * 4.5:.1f} {y1 - py * 4.5:.1f} Z" '
            f'fill="{GOLD}" stroke="{INK}" stroke-width="1.1" stroke-linejoin="round"/>')


def round_shield(cx, cy, r):
    return (f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{GOLD}" stroke="{INK}" stroke-width="1.4"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r - 5}" fill="none" stroke="{INK}" stroke-width="1.1"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r - 6.5}" fill="{TERRACOTTA}"/>'
            f'<circle cx="{cx}" cy="{cy}" r="5" fill="{GOLD}" stroke="{INK}" stroke-width="1.1"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r - 2.5}" fill="none" stroke="{INK_SOFT}" stroke-width="1.6" '
            f'stroke-dasharray="0.1 4" stroke-linecap="round"/>')


def owl(x, y, s=1.0):
    return (f'<g transform="translate({x} {y}) scale({s})">'
            f'<path d="M -12 -14 L -8 -8 L 8 -8 L 12 -14 L 13 0 C 15 12 10 22 0 26 C -10 22 -15 12 -13 0 Z" '
            f'fill="{INK_SOFT}" stroke="{INK}" stroke-width="1.2" stroke-linejoin="round"/>'
            f'<path d="M -6 8 L -3 11 L 0 8 L 3 11 L 6 8 M -5 15 L -2 18 L 1 15 L 4 18" fill="none" '
            f'stroke="{PARCHMENT_DEEP}" stroke-width="1"/>'
            f'<circle cx="-5.5" cy="-3" r="5" fill="{GOLD}" stroke="{INK}" stroke-width="1"/>'
            f'<circle cx="5.5" cy="-3" r="5" fill="{GOLD}" stroke="{INK}" stroke-width="1"/>'
            f'<circle cx="-5.5" cy="-3" r="2.2" fill="{INK}"/><circle cx="5.5" cy="-3" r="2.2" fill="{INK}"/>'
            f'<path d="M -2 1 L 0 6 L 2 1 Z" fill="{TERRACOTTA}"/>'
            f'<path d="M -4 26 L -4 30 M 4 26 L 4 30" stroke="{INK}" stroke-width="1.6"/></g>')


def torch(x, y, s=1.0, angle=0):
    return (f'<g transform="translate({x} {y}) rotate({angle}) scale({s})">'
            f'<path d="M -2.5 0 L 2.5 0 L 2 60 L -2 60 Z" fill="{INK_SOFT}" stroke="{INK}" stroke-width="1"/>'
            f'<path d="M -6 -2 L 6 -2 L 4 6 L -4 6 Z" fill="{GOLD}" stroke="{INK}" stroke-width="1.1"/>'
            f'<path d="M 0 -30 C 8 -20 10 -10 6 -3 L -6 -3 C -10 -10 -6 -18 -2 -22 C -2 -18 0 -16 2 -18 '
            f'C 2 -22 0 -26 0 -30 Z" fill="{TERRACOTTA}" stroke="{INK}" stroke-width="1.1" stroke-linejoin="round"/>'
            f'<path d="M 0 -16 C 4 -12 4 -7 2 -4 L -2 -4 C -4 -8 -2 -12 0 -16 Z" fill="{GOLD}"/></g>')


def poppy(x, y, r):
    """A poppy in flower seen from the side, four soft petals round its dark heart, on a stem to the floor."""
    return (f'<path d="M {x} {y + r * 0.6:.1f} C {x + 2} {y + 14} {x - 2} {y + 24} {x} 71" fill="none" stroke="{LEAF}" '
            f'stroke-width="1.8"/>'
            f'<path d="M {x - r:.1f} {y:.1f} C {x - r * 1.2:.1f} {y - r * 1.1:.1f} {x - r * 0.2:.1f} {y - r * 1.3:.1f} '
            f'{x} {y - r * 0.7:.1f} C {x + r * 0.2:.1f} {y - r * 1.3:.1f} {x + r * 1.2:.1f} {y - r * 1.1:.1f} '
            f'{x + r:.1f} {y:.1f} C {x + r * 0.9:.1f} {y + r * 0.8:.1f} {x - r * 0.9:.1f} {y + r * 0.8:.1f} {x - r:.1f} '
            f'{y:.1f} Z" fill="{ROSE}" stroke="{INK}" stroke-width="0.9" stroke-linejoin="round"/>'
            f'<path d="M {x - r * 0.4:.1f} {y - r * 0.9:.1f} C {x - r * 0.3:.1f} {y - r * 0.2:.1f} {x + r * 0.3:.1f} '
            f'{y - r * 0.2:.1f} {x + r * 0.4:.1f} {y - r * 0.9:.1f}" fill="none" stroke="{INK}" stroke-width="0.8"/>'
            f'<ellipse cx="{x}" cy="{y - r * 0.5:.1f}" rx="{r * 0.3:.1f}" ry="{r * 0.22:.1f}" fill="{INK}"/>')


def quiver(x, y, angle):
    return (f'<g transform="translate({x} {y}) rotate({angle})">'
            f'<path d="M -4 -30 L 2 -40 M 2 -30 L 8 -40 M 8 -30 L 12 -38" stroke="{INK}" stroke-width="1.3"/>'
            f'<path d="M -2 -34 L 2 -44 L 4 -36 Z M 4 -34 L 8 -44 L 10 -36 Z" fill="{TERRACOTTA}" stroke="{INK}" '
            f'stroke-width="0.8"/>'
            f'<path d="M -8 -30 L 14 -30 L 12 30 L -6 30 Z" fill="{TERRACOTTA}" stroke="{INK}" stroke-width="1.3" '
            f'stroke-linejoin="round"/>'
            f'<path d="M -7 -22 L 13.5 -22 M -6.5 18 L 12.5 18" stroke="{GOLD}" stroke-width="2.4"/></g>')


def bow(x, y, h, flip=1):
    return (f'<g transform="translate({x} {y}) scale({flip} 1)">'
            f'<path d="M 0 {-h} C 18 {-h * 0.6} 18 {h * 0.6} 0 {h}" fill="none" stroke="{INK}" stroke-width="5" '
            f'stroke-linecap="round"/>'
            f'<path d="M 0 {-h} C 18 {-h * 0.6} 18 {h * 0.6} 0 {h}" fill="none" stroke="{GOLD}" stroke-width="2" '
            f'stroke-linecap="round"/><path d="M 0 {-h} L 0 {h}" stroke="{INK_SOFT}" stroke-width="1"/></g>')


def caduceus(x, y, s=1.0):
    return (f'<g transform="translate({x} {y}) scale({s})">'
            f'<path d="M 0 -38 L 0 60" stroke="{INK}" stroke-width="3" stroke-linecap="round"/>'
            f'<circle cx="0" cy="-40" r="3.5" fill="{GOLD}" stroke="{INK}" stroke-width="1.1"/>'
            f'<path d="M 0 -34 C -10 -42 -22 -38 -22 -28 C -14 -34 -8 -32 0 -29 Z M 0 -34 C 10 -42 22 -38 22 -28 '
            f'C 14 -34 8 -32 0 -29 Z" fill="{PARCHMENT}" stroke="{INK}" stroke-width="1.1" stroke-linejoin="round"/>'
            f'<path d="M 0 -22 C -14 -18 -14 -8 0 -4 C 14 0 14 10 0 14 C -10 17 -10 24 0 26 '
            f'M 0 -22 C 14 -18 14 -8 0 -4 C -14 0 -14 10 0 14 C 10 17 10 24 0 26" fill="none" stroke="{INK}" '
            f'stroke-width="3"/>'
            f'<path d="M 0 -22 C -6 -26 -11 -24 -9 -20 M 0 -22 C 6 -26 11 -24 9 -20" fill="none" stroke="{INK}" '
            f'stroke-width="3" stroke-linecap="round"/></g>')


def purse(x, y):
    return (f'<path d="M {x - 2} {y} C {x - 12} {y + 2} {x - 14} {y + 16} {x - 10} {y + 22} C {x - 6} {y + 26} '
            f'{x + 8} {y + 26} {x + 12} {y + 20} C {x + 14} {y + 12} {x + 10} {y + 2} {x + 2} {y} Z" '
            f'fill="{TERRACOTTA}" stroke="{INK}" stroke-width="1.2"/>'
            f'<path d="M {x - 5} {y - 3} L {x + 5} {y - 3} L {x + 3} {y + 2} L {x - 3} {y + 2} Z" fill="{INK}"/>')


def pine_branch(x, y, angle, length):
    needles = " ".join(f"M {t} 0 L {t - 5} -8 M {t} 0 L {t - 5} 8" for t in range(6, length, 5))
    return (f'<g transform="translate({x} {y}) rotate({angle})">'
            f'<path d="M 0 0 L {length} 0" stroke="{INK}" stroke-width="2.2"/>'
            f'<path d="{needles}" stroke="{LEAF}" stroke-width="1.5" stroke-linecap="round"/></g>')


def pine_cone(x, y, s=1.0):
    scales = " ".join(f"M {-6 + (i % 2) * 3} {-10 + i * 4} q 3 3 6 0" for i in range(6))
    return (f'<g transform="translate({x} {y}) scale({s})">'
            f'<path d="M 0 -14 C 9 -10 10 8 0 16 C -10 8 -9 -10 0 -14 Z" fill="{TERRACOTTA}" stroke="{INK}" '
            f'stroke-width="1.2"/><path d="{scales}" fill="none" stroke="{INK}" stroke-width="1"/></g>')


def crook(x, y, h):
    return (f'<path d="M {x} {y + h} L {x} {y} C {x} {y - 10} {x + 12} {y - 10} {x + 12} {y - 2}" fill="none" '
            f'stroke="{INK}" stroke-width="3" stroke-linecap="round"/>')


def anemone(x, y, r):
    petals = "".join(f'<ellipse cx="0" cy="{-r * 0.62:.1f}" rx="{r * 0.45:.1f}" ry="{r * 0.6:.1f}" '
                     f'transform="rotate({a})" fill="{TERRACOTTA}" stroke="{INK}" stroke-width="1.1"/>'
                     for a in range(0, 360, 60))
    return (f'<g transform="translate({x} {y})">{petals}<circle r="{r * 0.36:.1f}" fill="{INK}"/>'
            f'<circle r="{r * 0.14:.1f}" fill="{GOLD}"/></g>')


def hammer(x, y, angle, s=1.0):
    return (f'<g transform="translate({x} {y}) rotate({angle}) scale({s})">'
            f'<path d="M 0 0 L 0 44" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>'
            f'<path d="M 0 0 L 0 44" stroke="{TERRACOTTA}" stroke-width="2.2"/>'
            f'<rect x="-14" y="-8" width="24" height="11" rx="1.5" fill="{INK_SOFT}" stroke="{INK}" '
            f'stroke-width="1.3"/><path d="M -14 -8 L -14 3" stroke="{GOLD}" stroke-width="2"/></g>')


def tongs(x, y, angle):
    return (f'<g transform="translate({x} {y}) rotate({angle})" fill="none" stroke="{INK}" stroke-width="2.4" '
            f'stroke-linecap="round"><path d="M 0 0 L -3 40 M 0 0 L 4 40 M -3 0 C -6 -6 -6 -10 -2 -14 '
            f'M 3 0 C 6 -6 6 -10 2 -14"/></g>')


def anvil(x, y, s=1.0):
    return (f'<g transform="translate({x} {y}) scale({s})">'
            f'<path d="M -26 0 L 20 0 C 28 0 32 4 36 10 C 28 10 20 12 18 16 L 10 16 L 6 26 L 14 34 L -20 34 '
            f'L -14 26 L -18 16 L -22 16 C -26 10 -28 4 -26 0 Z" fill="{INK}"/>'
            f'<path d="M -22 3.5 L 18 3.5" stroke="{TERRACOTTA}" stroke-width="1.6"/></g>')


def flame_altar(x, y, s=1.0):
    return (f'<g transform="translate({x} {y}) scale({s})">'
            f'<path d="M 0 -46 C 12 -32 20 -20 15 -7 C 12 1 6 2 0 2 C -6 2 -12 1 -15 -7 C -20 -20 -8 -28 -4 -38 '
            f'C -1 -30 2 -28 0 -46 Z" fill="{TERRACOTTA}" stroke="{INK}" stroke-width="1.3" stroke-linejoin="round"/>'
            f'<path d="M 0 -22 C 7 -15 9 -7 6 -1 L -6 -1 C -8 -7 -4 -12 0 -22 Z" fill="{GOLD}"/>'
            f'<path d="M -20 0 L 20 0 L 16 7 L -16 7 Z" fill="{GOLD}" stroke="{INK}" stroke-width="1.2" '
            f'stroke-linejoin="round"/><path d="M -13 7 L 13 7 L 13 34 L -13 34 Z" fill="{INK}"/>'
            f'<path d="M -7 9 L -7 32 M 0 9 L 0 32 M 7 9 L 7 32" stroke="{TERRACOTTA}" stroke-width="1.5"/>'
            f'<path d="M -18 34 L 18 34 L 18 40 L -18 40 Z" fill="{GOLD}" stroke="{INK}" stroke-width="1.2"/></g>')


def sceptre(x, y0, y1):
    return (f'<path d="M {x} {y0} L {x} {y1}" stroke="{INK}" stroke-width="3" stroke-linecap="round"/>'
            f'<circle cx="{x}" cy="{y0 - 4}" r="5" fill="{GOLD}" stroke="{INK}" stroke-width="1.2"/>'
            f'<path d="M {x - 5} {y0 + 4} L {x + 5} {y0 + 4}" stroke="{GOLD}" stroke-width="2.4"/>')


def peacock_eyes(cx, cy, r, a0, a1, n):
    out = []
    for i in range(n):
        a = math.radians(a0 + (a1 - a0) * i / (n - 1))
        ex, ey = cx + r * math.cos(a), cy - r * math.sin(a)
        rot = 90 - math.degrees(a)
        out.append(f'<path d="M {cx} {cy} L {ex:.1f} {ey:.1f}" stroke="{INK_SOFT}" stroke-width="1.2"/>'
                   f'<g transform="translate({ex:.1f} {ey:.1f}) rotate({rot:.0f})">'
                   f'<ellipse rx="6.5" ry="9" fill="#2f6d5a" stroke="{INK}" stroke-width="1"/>'
                   f'<ellipse cy="1" rx="4.2" ry="5.8" fill="{GOLD}"/>'
                   f'<ellipse cy="1.5" rx="2.6" ry="3.4" fill="#1f4f5a"/></g>')
    return "".join(out)


def trident(x0, y0, x1, y1):
    a = math.degrees(math.atan2(y1 - y0, x1 - x0)) + 90
    return (f'<path d="M {x0} {y0} L {x1} {y1}" stroke="{INK}" stroke-width="3" stroke-linecap="round"/>'
            f'<g transform="translate({x1} {y1}) rotate({a:.0f})">'
            f'<path d="M -10 -22 L -10 -6 C -10 0 -4 2 0 2 C 4 2 10 0 10 -6 L 10 -22 M 0 2 L 0 -26" fill="none" '
            f'stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
            f'<path d="M -10 -30 L -14 -20 L -6 -20 Z M 0 -34 L -4 -24 L 4 -24 Z M 10 -30 L 6 -20 L 14 -20 Z" '
            f'fill="{GOLD}" stroke="{INK}" stroke-width="1" stroke-linejoin="round"/></g>')


def waves(y, x0=-54, x1=54):
    d = f"M {x0} {y}"
    x = x0
    while x < x1:
        d += f" C {x + 4} {y - 8} {x + 12} {y - 8} {x + 14} {y - 1} C {x + 13} {y - 5} {x + 9} {y - 4} {x + 9} {y}"
        d += f" L {x + 18} {y}"
        x += 18
    return (f'<path d="{d} L {x1} 71 L {x0} 71 Z" fill="{WATER}" stroke="{INK}" stroke-width="1.1" '
            f'stroke-linejoin="round"/>')


def dolphin(x, y, s=1.0, flip=1):
    return (f'<g transform="translate({x} {y}) scale({s * flip} {s})">'
            f'<path d="M -18 6 C -10 -10 8 -14 18 -4 L 24 -4 L 19 0 C 14 6 4 6 -6 6 L -14 12 L -20 10 L -16 6 '
            f'L -22 0 L -18 6 Z" fill="{INK_SOFT}" stroke="{INK}" stroke-width="1.1" stroke-linejoin="round"/>'
            f'<path d="M 0 -9 L -4 -16 L 6 -10 Z" fill="{INK_SOFT}" stroke="{INK}" stroke-width="1"/>'
            f'<circle cx="14" cy="-3" r="1.3" fill="{PARCHMENT}"/></g>')


def syrinx(x, y, angle, s=1.0):
    tubes = "".join(f'<rect x="{i * 5}" y="0" width="4.6" height="{34 - i * 4}" rx="1" fill="{GOLD}" '
                    f'stroke="{INK}" stroke-width="0.9"/>' for i in range(6))
    return (f'<g transform="translate({x} {y}) rotate({angle}) scale({s})">{tubes}'
            f'<path d="M -1 7 L 30 7" stroke="{TERRACOTTA}" stroke-width="2.4"/></g>')


def rose_bloom(x, y, r, leaves=True):
    """A rose seen from the front: a ring of scalloped petals round a spiral heart, two leaves below."""
    petals = "".join(f'<circle cx="{x + r * 0.62 * math.cos(math.radians(a)):.1f}" '
                     f'cy="{y + r * 0.62 * math.sin(math.radians(a)):.1f}" r="{r * 0.48:.1f}"/>'
                     for a in range(-90, 270, 72))
    leaf = ""
    if leaves:
        leaf = (f'<path d="M {x} {y} C {x - r * 0.6} {y + r * 1.2} {x - r * 1.6} {y + r * 1.2} {x - r * 2} {y + r * 0.8} '
                f'C {x - r * 1.4} {y + r * 0.2} {x - r * 0.6} {y + r * 0.3} {x} {y} Z M {x} {y} '
                f'C {x + r * 0.6} {y + r * 1.2} {x + r * 1.6} {y + r * 1.2} {x + r * 2} {y + r * 0.8} '
                f'C {x + r * 1.4} {y + r * 0.2} {x + r * 0.6} {y + r * 0.3} {x} {y} Z" fill="{LEAF}" stroke="{INK}" '
                f'stroke-width="0.9" stroke-linejoin="round"/>')
    return (leaf + f'<g fill="{ROSE}" stroke="{INK}" stroke-width="0.9">{petals}</g>'
            f'<circle cx="{x}" cy="{y}" r="{r * 0.55:.1f}" fill="{ROSE}"/>'
            f'<path d="M {x + r * 0.05:.1f} {y - r * 0.05:.1f} C {x + r * 0.3:.1f} {y - r * 0.3:.1f} {x + r * 0.5:.1f} {y + r * 0.2:.1f} '
            f'{x + r * 0.1:.1f} {y + r * 0.35:.1f} C {x - r * 0.4:.1f} {y + r * 0.5:.1f} {x - r * 0.6:.1f} {y - r * 0.2:.1f} '
            f'{x - r * 0.2:.1f} {y - r * 0.5:.1f} C {x + r * 0.2:.1f} {y - r * 0.7:.1f} {x + r * 0.7:.1f} {y - r * 0.4:.1f} '
            f'{x + r * 0.7:.1f} {y:.1f}" fill="none" stroke="{INK}" stroke-width="0.9" stroke-linecap="round"/>')


def rose_crown():
    """Venus's wreath: roses set along a band of leaves over the head."""
    out = [f'<path d="M 16 -18 C 12 -30 -8 -36 -19 -20" fill="none" stroke="{LEAF}" stroke-width="3"/>']
    for i, a in enumerate(range(-40, -181, -35)):
        x, y = -1 + 19.5 * math.cos(math.radians(a)), -8 + 21.5 * math.sin(math.radians(a))
        out.append(rose_bloom(round(x, 1), round(y, 1), 4.6 if i % 2 == 0 else 4, leaves=False))
    return "".join(out)


BOAR = "#6e4420"   # a boar's brown, light enough for the eye and tusk to show on it


def boar_head(x, y, s=1.0):
    """A wild boar's head in profile facing right: bristling ridge, pointed ear, long snout, a tusk."""
    return (f'<g transform="translate({x} {y}) scale({s})">'
            f'<path d="M -17 -9 L -13 -17 L -10 -11 L -6 -19 L -3 -12 L 1 -17 L 2.6 -10.6 C 8 -8.6 16 -4.6 23 -1.6 '
            f'L 25.4 -2 L 26.2 4.6 L 23.4 5 C 16 7.6 8 10.6 2 11.6 C -4 12.6 -10 14 -17 12.4 Z" fill="{BOAR}" '
            f'stroke="{INK}" stroke-width="1.2" stroke-linejoin="round"/>'
            f'<path d="M -6 -9.6 L -3.4 -21 L 2.6 -9.6 Z" fill="{BOAR}" stroke="{INK}" stroke-width="1.1" '
            f'stroke-linejoin="round"/><path d="M -3.6 -17 L -2 -10.6" stroke="{TERRACOTTA}" stroke-width="1.2"/>'
            f'<ellipse cx="25.8" cy="1.3" rx="1.3" ry="3.2" fill="{TERRACOTTA}" stroke="{INK}" stroke-width="0.8"/>'
            f'<path d="M 24 4.4 L 12 7.2" stroke="{INK}" stroke-width="1"/>'
            f'<path d="M 12.6 7 C 16.4 5 18.4 0.6 17.4 -4.6 C 16 -1 14.4 1.6 10.6 3.6 Z" fill="{PARCHMENT}" '
            f'stroke="{INK}" stroke-width="0.9" stroke-linejoin="round"/>'
            f'<path d="M 1 -4.6 Q 3.6 -6.6 6 -4.4 Q 3.6 -3 1 -4.6 Z" fill="{PARCHMENT}" stroke="{INK}" stroke-width="0.6"/>'
            f'<path d="M -12 -6 C -8 -2 -8 4 -12 8 M -7 -6 C -4 -2 -4 4 -7 8" fill="none" stroke="{INK}" '
            f'stroke-width="0.9"/></g>')


def hippocamp(x, y, s=1.0):
    """A sea-horse of Neptune's team, facing right: a horse's head, arched neck and chest, a finned
    mane, forelegs that end in webbed fins, and a fish's tail coiled up behind, forked at its end.
    (x, y) is the poll."""
    tail = "M -4 56 C -28 64 -50 56 -52 38 C -53 24 -42 16 -34 24"
    body = ("M -1 -1 L -2.6 -12 L 4.4 -3.2 C 12 1 22 9 29 15.6 C 33 19 34 22.6 31.6 25 "
            "C 29.6 27 25.6 27 22.6 25.8 C 19 24.6 16 24 13 23.6 C 8 23.4 4.4 21.2 3.6 17 "
            "C 4 28 10 36 14 44 C 16 50 12 57 4 59 L -8 59 C -14 50 -16 36 -14 24 "
            "C -12 12 -8 4 -1 -1 Z")
    mane = ("M -1 -1 L -9 0 L -5 5 L -13 8 L -8 12 L -17 16 L -11 19 L -18 25 L -14 26 "
            "C -12 12 -8 4 -1 -1 Z")
    legs = "M 12 46 C 20 48 24 44 28 48 M 6 56 C 14 60 18 60 22 64"
    return (f'<g transform="translate({x} {y}) scale({s})" stroke-linejoin="round">'
            f'<path d="{tail}" fill="none" stroke="{INK}" stroke-width="11" stroke-linecap="round"/>'
            f'<path d="{tail}" fill="none" stroke="{GOLD}" stroke-width="8" stroke-linecap="round"/>'
            f'<path d="M -16 58 l 1 -5 M -26 58 l 0 -6 M -36 55 l -1 -6 M -44 49 l -3 -4 M -49 40 l -5 -1" '
            f'stroke="{INK}" stroke-width="1.2"/>'
            # the tail fin, forked, at the top of the coil
            f'<path d="M -34 24 L -28 12 L -30 22 L -22 20 Z" fill="{TERRACOTTA}" stroke="{INK}" '
            f'stroke-width="1.2"/>'
            f'<path d="{mane}" fill="{TERRACOTTA}" stroke="{INK}" stroke-width="1.2"/>'
            f'<path d="{legs}" fill="none" stroke="{INK}" stroke-width="6" stroke-linecap="round"/>'
            f'<path d="{legs}" fill="none" stroke="{GOLD}" stroke-width="3.4" stroke-linecap="round"/>'
            # webbed fins for hooves
            f'<path d="M 27 48 L 36 41 L 34 48 L 38 55 Z M 21 64 L 30 58 L 28 64 L 31 71 Z" fill="{TERRACOTTA}" '
            f'stroke="{INK}" stroke-width="1.1"/>'
            f'<path d="{body}" fill="{GOLD}" stroke="{INK}" stroke-width="1.4"/>'
            f'<path d="M 13 23.6 C 6.6 22 4 16 6 10.6 M 31 24 L 26 24.4 M 2 40 C 6 44 8 50 6 56" fill="none" '
            f'stroke="{INK}" stroke-width="1.1" stroke-linecap="round"/>'
            f'<path d="M 5.2 3.4 Q 8.2 1.4 10.6 4.2 Q 7.6 5.8 5.2 3.4 Z" fill="{INK}"/>'
            f'<ellipse cx="29.4" cy="21.6" rx="1.2" ry="1.7" transform="rotate(-30 29.4 21.6)" fill="{INK}"/>'
            f'</g>')


def raised_hammer(hx, hy, angle, grip=0.72):
    """The smith's hammer, head up at (hx, hy) and handle leaning `angle` degrees; returns the drawing
    and the point on the handle where the hand holds it."""
    a = math.radians(angle)
    gx, gy = hx - 44 * grip * math.sin(a), hy + 44 * grip * math.cos(a)
    return hammer(hx, hy, angle, 1.0), (round(gx, 1), round(gy, 1))


def spark_burst(x, y):
    """Sparks flying up from a blow on the anvil at (x, y)."""
    rays = " ".join(f"M {x + 4 * math.cos(math.radians(a)):.1f} {y + 4 * math.sin(math.radians(a)):.1f} "
                    f"L {x + L * math.cos(math.radians(a)):.1f} {y + L * math.sin(math.radians(a)):.1f}"
                    for a, L in ((-160, 13), (-132, 17), (-105, 20), (-78, 18), (-52, 16), (-25, 12)))
    return (f'<path d="{rays}" stroke="{INK}" stroke-width="3.2" stroke-linecap="round"/>'
            f'<path d="{rays}" stroke="{PALE_GOLD}" stroke-width="1.6" stroke-linecap="round"/>'
            + star(x - 10, y - 20, 3.6, PALE_GOLD) + star(x + 12, y - 18, 3.2, PALE_GOLD)
            + f'<ellipse cx="{x}" cy="{y}" rx="7" ry="2.6" fill="{TERRACOTTA}" stroke="{INK}" stroke-width="1"/>'
              f'<ellipse cx="{x}" cy="{y - 0.4}" rx="3.6" ry="1.2" fill="{PALE_GOLD}"/>')

# The compositions. Each places attributes behind, the bust and head, then attributes in front.

def _mars():
    hx, hy, s = -4, -14, 1.15
    return (spear(-38, 71, -38, -58)
            + drapery(hx, hy, s, GOLD, style="cuirass", neck="thick")
            + head(hx, hy, s, FACES["mars"], front=corinthian_helmet(10))
            + fist(-38, 40, 0, (-30, 71), MALE_SKIN)
            + round_shield(34, 46, 22))


def _minerva():
    hx, hy, s = -6, 0, 1.0
    return (spear(-44, 71, -44, -50, 2.4)
            + drapery(hx, hy, s, GOLD, style="aegis")
            + head(hx, hy, s, FACES["minerva"], front=attic_helmet())
            + owl(-36, 40, 0.85)
            + gorgon_shield(32, 50, 17, 21))


def _venus():
    hx, hy, s = -6, -10, 1.0
    return (scallop(-4, 56, 50, ears=False)
            + drapery(hx, hy, s, PARCHMENT_DEEP, style="drape")
            + head(hx, hy, s, FACES["venus"], front=rose_crown())
            + waves(50)
            + f'<path d="M 37 40 C 36 30 37 20 36 10" fill="none" stroke="{LEAF}" stroke-width="2"/>'
            + rose_bloom(36, 4, 9) + fist(36, 24, -8, (20, 71), FEMALE_SKIN, PARCHMENT_DEEP, 1.15, "pinch"))


HORSE_BAY = "#7a4318"   # a bay coat, dark enough to stand off the parchment at the size of the page


def horse_head(x, y, s=1.0, bottom=71):
    """A bay horse's head and neck facing right, a white blaze down the face, bridled in gold, the
    mane along the crest: Castor's mount, the tamer of horses. (x, y) is the poll; the neck is cut
    off at the niche floor `bottom`."""
    low = round((bottom - y) / s, 1)
    return (f'<g transform="translate({x} {y}) scale({s})" stroke-linejoin="round">'
            f'<path d="M -18 {low} C -18 24 -10 6 -1 -1 L -2.6 -12 L 4.4 -3.2 C 12 1 22 9 29 15.6 '
            f'C 33 19 34 22.6 31.6 25 C 29.6 27 25.6 27 22.6 25.8 C 19 24.6 16 24 13 23.6 '
            f'C 8 23.4 4.4 21.2 3.6 17 C 3.6 28 7 {low - 12} 8 {low} Z" '
            f'fill="{HORSE_BAY}" stroke="{INK}" stroke-width="1.3"/>'
            # the mane along the crest, and the forelock
            f'<path d="M -18 {low} C -18 24 -10 6 -1 -1 C -6.4 9 -11.4 24 -11.4 {low} Z" fill="{INK}"/>'
            f'<path d="M -1 -1 C 4 1 7 4 6 9" fill="none" stroke="{INK}" stroke-width="2.4" stroke-linecap="round"/>'
            # the blaze, from the brow down to the nose
            f'<path d="M 9 4.4 C 15 8 22 13.6 28.4 19 C 29.6 20.4 28.4 21.8 27 20.8 C 21 16.4 14 11 8.2 7 Z" '
            f'fill="{PARCHMENT}"/>'
            # the round of the cheek and the line of the mouth
            f'<path d="M 13 23.6 C 6.6 22 4 16 6 10.6 M 31 24 L 26 24.4" fill="none" stroke="{INK}" '
            f'stroke-width="1.1" stroke-linecap="round"/>'
            # the bridle: cheek strap and noseband
            f'<path d="M 5.4 5 L 14 21 M 22 12.4 C 19.6 17.6 19.8 22 22.4 25.6" fill="none" stroke="{GOLD}" '
            f'stroke-width="1.8"/>'
            f'<path d="M 5.2 3.4 Q 8.2 1.4 10.6 4.2 Q 7.6 5.8 5.2 3.4 Z" fill="{INK}"/>'
            f'<circle cx="7.9" cy="3.7" r="0.8" fill="{PARCHMENT}"/>'
            f'<ellipse cx="29.4" cy="21.6" rx="1.2" ry="1.7" transform="rotate(-30 29.4 21.6)" fill="{INK}"/></g>')


def _castor_pollux():
    # The twins' heads side by side, Castor behind, higher and to the left, Pollux nearer, lower and
    # to the right, his cap clear of his brother's face. Castor's horse stands beside them at the
    # left, its muzzle short of his shoulder: a companion, not a part of him.
    far = (-6, -12, 0.8)
    near = (28, 14, 0.84)
    return (drapery(*far, PARCHMENT_DEEP, style="drape")
            + head(*far, FACES["castor"], front=pileus_egg(PALE_GOLD))
            + drapery(*near, TERRACOTTA, style="drape", neck="thick")
            + head(*near, FACES["pollux"], front=pileus_egg(GOLD))
            + horse_head(-42.5, -8, 0.74))


def _mercury():
    hx, hy, s = -8, -5, 1.1
    return (drapery(hx, hy, s, TERRACOTTA, style="drape")
            + head(hx, hy, s, FACES["mercury"], front=petasus())
            + caduceus(36, -4, 1.05) + fist(36, 40, 0, (24, 71), MALE_SKIN, TERRACOTTA, kind="pointing") + purse(-40, 44))


def _attis():
    hx, hy, s = -4, -6, 1.08
    tree = (f'<path d="M -44 71 C -46 40 -42 0 -46 -52" fill="none" stroke="{INK_SOFT}" stroke-width="4.2" '
            f'stroke-linecap="round"/>'
            + pine_branch(-45, -40, -40, 26) + pine_branch(-44, -14, -25, 30) + pine_branch(-44, 12, -15, 22)
            + pine_branch(-46, -28, -150, 14) + pine_branch(-45, 0, -155, 14))
    return (tree
            + drapery(hx, hy, s, PARCHMENT_DEEP, style="drape")
            + head(hx, hy, s, FACES["attis"], front=phrygian_cap())
            + pine_cone(-36, 44, 1.0) + crook(38, -10, 81))


def _ceres():
    hx, hy, s = -10, -6, 1.06
    return (drapery(hx, hy, s, TERRACOTTA, style="drape", neck="thick")
            + head(hx, hy, s, FACES["ceres"], front=wheat_wreath())
            + poppy(-44, 36, 7) + poppy(-32, 50, 5.6)
            + torch(34, -6, 1.0, 12) + fist(25.7, 33.1, 12, (10, 71), FEMALE_SKIN, PARCHMENT_DEEP, 1.15, "cradle"))


def _adonis():
    hx, hy, s = -4, -14, 1.05
    return (spear(-44, 71, -44, -56, 2.2)
            + drapery(hx, hy, s, PARCHMENT_DEEP, style="drape")
            + head(hx, hy, s, FACES["adonis"], front=fillet())
            + f'<path d="M -34 71 C -36 62 -32 56 -34 50" fill="none" stroke="{LEAF}" stroke-width="2"/>'
            + anemone(-34, 46, 11)
            + boar_head(26, 52, 1.05))


def _vulcan():
    hx, hy, s = -14, -6, 1.04
    hammer_drawing, grip = raised_hammer(36, -30, 14)
    return (tongs(-48, -40, -12)
            + drapery(hx, hy, s, INK_SOFT, style="exomis", neck="bull")
            + head(hx, hy, s, FACES["vulcan"], front=pileus_cone())
            + hammer_drawing + fist(*grip, 14, (18, 71), MALE_SKIN, kind="smith")
            + anvil(22, 44, 0.85) + spark_burst(30, 44))


def _diana():
    hx, hy, s = -2, -10, 1.08
    return (quiver(-36, 16, -25)
            + drapery(hx, hy, s, PARCHMENT_DEEP, style="drape")
            + f'<path d="M -40 36 L 20 71" stroke="{INK}" stroke-width="3"/>'
            + head(hx, hy, s, FACES["diana"], front=crescent_on_brow())
            + bow(38, 14, 44))


def _pan():
    hx, hy, s = -8, -4, 1.02
    return (drapery(hx, hy, s, PARCHMENT_DEEP, style="fawnskin", neck="thick")
            + head(hx, hy, s, FACES["pan"], front=goat_horns())
            + syrinx(17, 5, 0, 1.0) + fist(38, 24, 90, (46, 71), MALE_SKIN, kind="flat"))


VESTA_BOW = 16   # degrees: the priestess of the hearth bows her head over the fire


def _vesta():
    hx, hy, s = -8, -6, 1.08
    return (drapery(hx, hy, s, TERRACOTTA, style="drape")
            + head(hx, hy, s, FACES["vesta"], tilt=VESTA_BOW,
                   cloak=bend(veil_cloth(PARCHMENT_DEEP, (71 - hy) / s, top=(9, -27)), VESTA_BOW))
            + flame_altar(39, 36, 0.82))


def juno_head(x, y, scale, low):
    """Juno, the one face turned three-quarters to us: both eyes, the nose drawn down the face, the
    mouth, hair parted under a tall diadem, and the veil over it all falling to both shoulders and
    down to `low` (head space). Head space as head()'s, the face a little to the right of the ear."""
    veil = (f"M -8 -44 C 10 -50 28 -40 28 -22 C 28 -8 24 4 26 16 C 28 26 32 34 36 40 L 38 {low} L -42 {low} "
            f"C -38 {low - 16} -34 30 -32 12 C -32 -8 -28 -36 -8 -44 Z")
    folds = (f"M -20 -34 C -28 -16 -28 10 -26 {low} M -12 -40 C -20 -24 -22 0 -20 30 C -19 44 -22 {low - 10} -24 {low} "
             f"M 24 -30 C 24 -10 20 10 24 24 C 28 34 30 44 30 {low} M -4 -44 C 8 -46 20 -40 24 -30")
    face = ("M -10 -16 C -12.4 -4 -11 8 -5.6 17 C -2 23 2 26 6.4 26 C 10.4 26 13.4 22.6 15.4 17.4 "
            "C 16.8 13 16.6 9 18.2 4.4 C 19.2 0.6 17.8 -2.6 18.2 -6 C 18.6 -9 19.4 -12 18.6 -18 C 16 -24 -7 -26 -10 -16 Z")
    neck = "M -5 14 C -4 26 -5 36 -6 46 L 10 46 C 9 36 10 28 12 22 Z"
    lips = "M 5.4 15.2 Q 7.6 13.6 9.6 14.6 Q 11.6 13.6 13.4 15 Q 11 17.8 9.4 17.6 Q 7 17.6 5.4 15.2 Z"
    hair = ("M -13 -12 C -17 -22 -10 -31 4 -31 C 14 -31 21 -25 20 -15 C 18 -18 15 -18.4 12.6 -16.8 "
            "C 10.6 -19.4 7.4 -19.8 5 -18.2 C 2 -20.4 -3.6 -19.8 -6 -16.8 C -8.6 -18.2 -12 -17 -14 -12 Z "
            "M -14 -12 C -16 -4 -15 4 -12.4 10 C -12.4 2 -12 -6 -10 -13 Z")
    features = ("M 10.6 -7 C 12 -2 13.6 3 15.2 7.6 C 14.6 9.6 11.6 10.4 9.8 9.2 C 8.6 8.2 9 6.8 10.2 6.4 "
                "M -4 -8 Q 2 -11.6 8 -8.6 M 12.2 -8.8 Q 15.2 -10.6 18.6 -9.2 "
                "M -3 -3 Q 2 -7 7 -3.2 M 12.6 -3.6 Q 15 -6.6 17.8 -4.6 M -3.6 -5.6 Q 2 -9.4 7.4 -5.6")
    soft = ("M -2.6 -2.6 Q 2 -0.6 6.6 -2.8 M 12.8 -3.2 Q 15 -1.8 17.4 -3.6 "
            "M -3 34 Q 2 36.4 8.4 34.4")
    diadem = "M -16.6 -17 C -15 -39 20 -43 22 -19.4 L 18.6 -19 C 16.4 -30 -10 -32 -13 -16 Z"
    gems = "".join(f'<circle cx="{gx}" cy="{gy}" r="1.4" fill="{PALE_GOLD}" stroke="{INK}" stroke-width="0.5"/>'
                   for gx, gy in ((-11.6, -24), (-5, -31.4), (3, -34.4), (11, -33), (17.4, -27)))
    return (f'    <g transform="translate({x} {y}) scale({scale})">\n'
            f'      <path d="{veil}" fill="{TERRACOTTA}" stroke="{INK}" stroke-width="1.3" stroke-linejoin="round"/>'
            f'<path d="{folds}" fill="none" stroke="{INK_SOFT}" stroke-width="1" stroke-linecap="round"/>\n'
            f'      <path d="{neck}" fill="{FEMALE_SKIN}" stroke="{INK}" stroke-width="1.2" stroke-linejoin="round"/>'
            f'<path d="{face}" fill="{FEMALE_SKIN}" stroke="{INK}" stroke-width="1.3" stroke-linejoin="round"/>\n'
            f'      <ellipse cx="2.6" cy="-3.6" rx="1.7" ry="1.9" fill="{INK}"/>'
            f'<ellipse cx="15.6" cy="-4" rx="1.1" ry="1.6" fill="{INK}"/>'
            f'<path d="{lips}" fill="{TERRACOTTA}"/><path d="M 5.4 15.2 Q 9.4 16 13.4 15" fill="none" '
            f'stroke="{INK}" stroke-width="0.8" stroke-linecap="round"/>'
            f'<path d="{features}" fill="none" stroke="{INK}" stroke-width="1" stroke-linecap="round"/>'
            f'<path d="{soft}" fill="none" stroke="{INK_SOFT}" stroke-width="0.8" stroke-linecap="round"/>\n'
            f'      {hair_mass(hair)}'
            + strands("M 4 -29 C 0 -25 -6 -23 -10 -18 M 6 -29 C 10 -25 14 -23 17.6 -19.4 M -12 -8 C -13 -2 -13 3 -12 7")
            + f'<path d="{diadem}" fill="{GOLD}" stroke="{INK}" stroke-width="1.2" stroke-linejoin="round"/>{gems}\n'
            f'    </g>\n')


def _juno():
    hx, hy, s = -4, -4, 1.04
    return (peacock_eyes(-6, -12, 46, 95, 205, 6)
            + drapery(hx, hy, s, PARCHMENT_DEEP, style="drape")
            + juno_head(hx, hy, s, round((71 - hy) / s, 1))
            + peacock(-22, 71, 0.72)
            + sceptre(40, -56, 71) + fist(40, 4, 0, (30, 71), FEMALE_SKIN, PARCHMENT_DEEP, 1.15, "raised"))


def _neptune():
    hx, hy, s = -14, -16, 1.06
    return (drapery(hx, hy, s, WATER, style="drape", neck="thick")
            + head(hx, hy, s, FACES["neptune"], front=seaweed_wreath())
            + trident(42, 71, 42, -22) + fist(42, 14, 0, (32, 71), MALE_SKIN, WATER, kind="back")
            + hippocamp(10, 24, 0.6) + waves(60, -54, 54))


DEITY_FIGURES = {
    "mars": ("bearded, in a crested helmet pushed back, with spear and round shield", _mars),
    "minerva": ("helmeted, with the aegis, her spear and her owl", _minerva),
    "venus": ("hair in a knot under a rose wreath, before a scallop shell, with dove and rose", _venus),
    "castorandpullux": ("two youths in egg-shaped felt caps, a star over each, Castor's horse beside them",
                        _castor_pollux),
    "mercury": ("a youth in the winged hat, with caduceus and purse", _mercury),
    "attis": ("a youth in the Phrygian cap, with pine branch, pine cone and crook", _attis),
    "ceres": ("crowned with wheat ears, hair loose, with torch and poppies", _ceres),
    "adonis": ("a youth with a fillet in his curls, hunting spear, boar and anemone", _adonis),
    "vulcan": ("an old smith in the felt cap, rough-bearded, with hammer, tongs and anvil", _vulcan),
    "diana": ("the huntress, a crescent on her brow, with quiver and bow", _diana),
    "pan": ("horned and bearded, with pointed ears and the pan-pipes at his lips", _pan),
    "vesta": ("veiled, her head bowed over the fire on her round altar", _vesta),
    "juno": ("veiled and crowned, turned three-quarters to us, with sceptre, peacock and its eyes", _juno),
    "neptune": ("an old god with long wavy hair and beard, eyes open, a trident, the sea and a sea-horse",
                _neptune),
}


DEITIES = [
    ("mars", "MARS"), ("minerva", "MINERVA"), ("venus", "VENUS"), ("castorandpullux", "CASTOR·POLLUX"),
    ("mercury", "MERCURY"), ("attis", "ATTIS"), ("ceres", "CERES"), ("adonis", "ADONIS"),
    ("vulcan", "VULCAN"), ("diana", "DIANA"), ("pan", "PAN"), ("vesta", "VESTA"), ("juno", "JUNO"),
    ("neptune", "NEPTUNE"),
]


def deity_svg(key, label):
    # the twins' long name keeps the plaque of the others, inside the frame, in narrower letters
    # a little lower, so that it stands clear of the plaque's inner border
    size, width, squeeze = (10.5, 76, 1.0) if len(label) <= 8 else (9.6, 76, 0.8)
    niche = "M 11 112 L 11 48 A 39 39 0 0 1 89 48 L 89 112 Z"
    rim = "M 7 114 L 7 48 A 43 43 0 0 1 93 48 L 93 114 Z"
    body = (
        f'  <!-- ground and border -->\n'
        f'  <rect width="100" height="140" fill="url(#ground)"/>\n'
        f'  <rect x="2.5" y="2.5" width="95" height="135" fill="none" stroke="{GOLD}" stroke-width="1.2"/>\n'
        f'  <!-- bronze-rimmed niche -->\n'
        f'  <path d="{rim}" fill="url(#bronze)" stroke="{INK}" stroke-width="1.2"/>\n'
        f'  <path d="{niche}" fill="url(#parchment)" stroke="{INK}" stroke-width="1.1"/>\n'
        f'  <!-- {DEITY_FIGURES[key][0]} -->\n'
        f'  <g transform="translate(50 62) scale(0.7)">\n{DEITY_FIGURES[key][1]()}  </g>\n'
        + tabula(50, 118, width, 16, label, size, squeeze))
    return svg(100, 140, label.title(), body)


# ---------------------------------------------------------------------------
# The input page: a zodiac wheel in the night sky above a column wreathed in laurel,
# drawn for the box that shows it (Image1, 4215 x 5655 twips: 281 x 377 pixels).

INPUT_SIZE = (281, 377)

def input_svg():
    cx, cy = 146, 172  # the wheel rests on the column's capital
    glyphs = []
    for i, name in enumerate(SIGN_NAMES):
        a = math.radians(-90 + i * 30 + 15)
        glyphs.append('    ' + glyph(name, f"{cx + 96 * math.cos(a):.1f}", f"{cy + 96 * math.sin(a):.1f}",
                                        0.75, LETTERING, 1.8))
    spokes = " ".join(f"M {cx + 84 * math.cos(math.radians(-90 + i * 30)):.1f} "
                      f"{cy + 84 * math.sin(math.radians(-90 + i * 30)):.1f} "
                      f"L {cx + 110 * math.cos(math.radians(-90 + i * 30)):.1f} "
                      f"{cy + 110 * math.sin(math.radians(-90 + i * 30)):.1f}" for i in range(12))
    rays = " ".join(f"M {cx + 30 * math.cos(math.radians(i * 22.5)):.1f} {cy + 30 * math.sin(math.radians(i * 22.5)):.1f} "
                    f"L {cx + (62 if i % 2 == 0 else 48) * math.cos(math.radians(i * 22.5)):.1f} "
                    f"{cy + (62 if i % 2 == 0 else 48) * math.sin(math.radians(i * 22.5)):.1f}" for i in range(16))
    stars = [(24, 26, 3), (268, 30, 2.5), (146, 24, 2), (66, 34, 1.5), (226, 38, 1.5), (30, 318, 2.5),
             (262, 312, 3), (44, 396, 2), (250, 390, 2), (28, 458, 1.5), (266, 456, 1.5)]
    # Laid out on 292 x 500 and fitted to the 281 x 377 box the page shows it in: the sky and
    # stars stretch to the box, the wheel and the column keep their proportions.
    sx, sy = INPUT_SIZE[0] / 292, INPUT_SIZE[1] / 500
    star_marks = "\n".join("  " + star(x * sx, y * sy, r * 2.2, PALE_GOLD, GOLD)
                            for x, y, r in stars)
    width, height = INPUT_SIZE
    wheel_scale, column_scale = 0.8, 0.7
    wheel_x, wheel_y = width / 2, 128
    wheel_bottom = wheel_y + 122 * wheel_scale
    leaves = []
    for side in (-1, 1):
        for i in range(16):
            t = i / 15
            y = 472 - t * 136
            x = 146 + side * (44 + 26 * math.sin(t * math.pi * 0.85))
            lean = 38 if i % 2 == 0 else -38  # leaves alternate either side of the branch
            rot = side * (20 - t * 40 + lean)
            x += side * (6 if i % 2 == 0 else -6)
            leaves.append(f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="4.5" ry="11" '
                          f'transform="rotate({rot:.0f} {x:.1f} {y:.1f})"/>')
    flutes = " ".join(f"M {122 + i * 8} 340 L {122 + i * 8} 452" for i in range(7))
    body = f"""  <!-- night sky -->
  <radialGradient id="sky" cx="50%" cy="35%" r="70%">
    <stop offset="0" stop-color="#4a3214"/>
    <stop offset="1" stop-color="#24180a"/>
  </radialGradient>
  <rect width="{width}" height="{height}" fill="#24180a"/>
  <rect x="6" y="6" width="{width - 12}" height="{height - 12}" fill="url(#sky)" stroke="{GOLD}" stroke-width="2"/>
  <rect x="12" y="12" width="{width - 24}" height="{height - 24}" fill="none" stroke="{BRONZE}" stroke-width="1"/>
{star_marks}
  <!-- zodiac wheel -->
  <g transform="translate({wheel_x} {wheel_y}) scale({wheel_scale}) translate({-cx} {-cy})">
  <circle cx="{cx}" cy="{cy}" r="122" fill="url(#bronze)" stroke="{INK}" stroke-width="2"/>
  <circle cx="{cx}" cy="{cy}" r="112" fill="{PAGE}" stroke="{INK}" stroke-width="1.4"/>
  <circle cx="{cx}" cy="{cy}" r="117" fill="none" stroke="{INK_SOFT}" stroke-width="3" stroke-dasharray="0.1 7.3" stroke-linecap="round"/>
  <path d="{spokes}" stroke="{GOLD}" stroke-width="1.2"/>
  <circle cx="{cx}" cy="{cy}" r="82" fill="url(#parchment)" stroke="{INK}" stroke-width="1.6"/>
{chr(10).join(glyphs)}
  <!-- the sun at its heart -->
  <path d="{rays}" stroke="{TERRACOTTA}" stroke-width="5" stroke-linecap="round"/>
  <circle cx="{cx}" cy="{cy}" r="28" fill="url(#bronze)" stroke="{INK}" stroke-width="1.6"/>
  <circle cx="{cx}" cy="{cy}" r="20" fill="none" stroke="{INK_SOFT}" stroke-width="1"/>
  {star(cx, cy, 14, PALE_GOLD)}
  </g>
  <!-- column -->
  <g transform="translate({wheel_x} {wheel_bottom:.1f}) scale({column_scale}) translate(-146 -296)">
  <path d="M 104 296 L 188 296 L 182 306 L 110 306 Z" fill="{GOLD}" stroke="{INK}" stroke-width="1.4"/>
  <path d="M 106 306 C 96 306 94 322 106 322 C 112 322 112 314 106 314 M 186 306 C 196 306 198 322 186 322
           C 180 322 180 314 186 314" fill="none" stroke="{INK}" stroke-width="2.4"/>
  <path d="M 106 306 L 186 306 L 182 330 L 110 330 Z" fill="url(#parchment)" stroke="{INK}" stroke-width="1.4"/>
  <rect x="114" y="330" width="64" height="10" fill="{GOLD}" stroke="{INK}" stroke-width="1.2"/>
  <rect x="116" y="340" width="60" height="112" fill="url(#parchment)" stroke="{INK}" stroke-width="1.4"/>
  <path d="{flutes}" stroke="{PARCHMENT_DEEP}" stroke-width="2.4"/>
  <path d="{flutes}" stroke="{INK_SOFT}" stroke-width="0.6" transform="translate(1.4 0)"/>
  <rect x="108" y="452" width="76" height="10" fill="{GOLD}" stroke="{INK}" stroke-width="1.2"/>
  <rect x="98" y="462" width="96" height="14" fill="{BRONZE}" stroke="{INK}" stroke-width="1.2"/>
  <!-- laurel -->
  <path d="M 146 476 C 90 474 72 400 90 336 M 146 476 C 202 474 220 400 202 336" fill="none" stroke="{INK}"
        stroke-width="2.2"/>
  <g fill="#6f7a2a" stroke="{INK}" stroke-width="1">
    {chr(10).join('    ' + l for l in leaves).strip()}
  </g>
  <path d="M 122 476 L 170 476" stroke="{TERRACOTTA}" stroke-width="4"/>
  </g>
"""
    return svg(width, height, "Zodiac wheel over a laurelled column", body)


# ---------------------------------------------------------------------------
# The program icon: a laurel-ringed sun medallion. The small one drops the laurel.

def icon_svg(small):
    rays = " ".join(f"M {24 + 6 * math.cos(math.radians(i * 45)):.2f} {24 + 6 * math.sin(math.radians(i * 45)):.2f} "
                    f"L {24 + (15 if i % 2 == 0 else 12) * math.cos(math.radians(i * 45)):.2f} "
                    f"{24 + (15 if i % 2 == 0 else 12) * math.sin(math.radians(i * 45)):.2f}" for i in range(8))
    if small:
        body = f"""  <circle cx="24" cy="24" r="23" fill="{BRONZE}" stroke="{INK}" stroke-width="2"/>
  <circle cx="24" cy="24" r="18" fill="{PAGE}"/>
  <path d="{rays}" stroke="{LETTERING}" stroke-width="4.5" stroke-linecap="round"/>
  <circle cx="24" cy="24" r="7.5" fill="{LETTERING}"/>
"""
        return svg(48, 48, "Orvanta icon, small sizes", body)
    leaves = []
    for side in (-1, 1):
        for i in range(6):
            a = math.radians(100 + i * 26) if side < 0 else math.radians(80 - i * 26)
            x, y = 24 + 20.3 * math.cos(a), 24 + 20.3 * math.sin(a)
            rot = math.degrees(a) + (90 + 40 * side) * 1
            leaves.append(f'<ellipse cx="{x:.2f}" cy="{y:.2f}" rx="1.6" ry="3.4" '
                          f'transform="rotate({rot:.0f} {x:.2f} {y:.2f})"/>')
    body = f"""  <circle cx="24" cy="24" r="23.2" fill="url(#bronze)" stroke="{INK}" stroke-width="1.2"/>
  <circle cx="24" cy="24" r="16.5" fill="{PAGE}" stroke="{INK}" stroke-width="0.8"/>
  <!-- laurel ring -->
  <g fill="#6f7a2a" stroke="{INK}" stroke-width="0.5">
    {chr(10).join('    ' + l for l in leaves).strip()}
  </g>
  <!-- the sun -->
  <path d="{rays}" stroke="{LETTERING}" stroke-width="3.2" stroke-linecap="round"/>
  <circle cx="24" cy="24" r="6.5" fill="{LETTERING}" stroke="{BRONZE}" stroke-width="0.8"/>
  <circle cx="24" cy="24" r="3" fill="none" stroke="{GOLD}" stroke-width="0.8"/>
"""
    return svg(48, 48, "Orvanta icon", body)


def write(path, text):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text, encoding="utf-8")


def main():
    # An optional folder to write to instead of assets/: the tests compare its drawings
    # with the committed ones.
    out = Path(sys.argv[1]) if len(sys.argv) > 1 else HERE
    check_faces()
    for name in SIGN_NAMES:
        write(out / "signs" / f"{name}.svg", sign_svg(name))
    for key, label in DEITIES:
        write(out / "deities" / f"{key}.svg", deity_svg(key, label))
    write(out / "input.svg", input_svg())
    write(out / "icon" / "orvanta.svg", icon_svg(small=False))
    write(out / "icon" / "orvanta-small.svg", icon_svg(small=True))


if __name__ == "__main__":
    main()
