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


def tabula(cx, top, width, height, text, size):
    """The name plaque: a Roman tabula ansata with dovetail handles."""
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
            f'font-weight="bold" fill="{LETTERING}" text-anchor="middle">{text}</text>\n')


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
# The eye, ear line and lips cut into the umber head.
PROFILE_DETAIL = ("M 11.5 -2 C 13 -3.5 15 -3.5 16 -2 M 12 0.5 L 15.5 -0.5 "
                  "M -1 -2 C 3 -4 4 4 0 6 M 14.5 16.5 L 18.5 16")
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
            f'    </g>\n')


def zigzag_ring(cx, cy, outer, inner, points):
    """A closed star outline with `points` tips, for manes and sun rays."""
    corners = []
    for i in range(points * 2):
        a = -math.pi / 2 + i * math.pi / points
        r = outer if i % 2 == 0 else inner
        corners.append(f"{'M' if i == 0 else 'L'} {cx + r * math.cos(a):.1f} {cy + r * math.sin(a):.1f}")
    return " ".join(corners) + " Z"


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


# ---------------------------------------------------------------------------
# The twelve sign emblems, drawn in a box of about 100 x 100 centred on the origin.

SIGN_EMBLEMS = {
    "aries": f"""
    <!-- a ram's head seen from the front, horns curled -->
    <path d="M -11 -22 C -6 -27 6 -27 11 -22 C 15 -12 13 6 8 22 C 5 30 -5 30 -8 22 C -13 6 -15 -12 -11 -22 Z"
          fill="{INK}"/>
    <path d="M -4 20 C -2 23 2 23 4 20 M -7 -2 C -6 -4 -3 -4 -2 -2 M 7 -2 C 6 -4 3 -4 2 -2 M 0 -18 L 0 10"
          fill="none" stroke="{PARCHMENT}" stroke-width="1.3" stroke-linecap="round"/>
    <g id="ram-horn">
      <path d="M -9 -20 C -16 -38 -46 -38 -46 -12 C -46 8 -22 12 -22 -4 C -22 -14 -34 -14 -33 -6"
            fill="none" stroke="{INK}" stroke-width="11" stroke-linecap="round"/>
      <path d="M -9 -20 C -16 -38 -46 -38 -46 -12 C -46 8 -22 12 -22 -4 C -22 -14 -34 -14 -33 -6"
            fill="none" stroke="{TERRACOTTA}" stroke-width="6" stroke-linecap="round"/>
      <path d="M -9 -20 C -16 -38 -46 -38 -46 -12 C -46 8 -22 12 -22 -4 C -22 -14 -34 -14 -33 -6"
            fill="none" stroke="{INK}" stroke-width="6" stroke-dasharray="1.2 3"/>
    </g>
    <use xlink:href="#ram-horn" transform="scale(-1 1)"/>
    <path d="M -17 4 L -24 10 L -13 9 Z M 17 4 L 24 10 L 13 9 Z" fill="{INK}"/>
""",
    "taurus": f"""
    <!-- a bull's head seen from the front, horns raised like a crescent -->
    <path d="M -16 -18 C -24 -22 -38 -26 -40 -44 C -30 -32 -20 -32 -10 -28 Z" fill="{PARCHMENT_DEEP}"
          stroke="{INK}" stroke-width="1.6" stroke-linejoin="round"/>
    <path d="M 16 -18 C 24 -22 38 -26 40 -44 C 30 -32 20 -32 10 -28 Z" fill="{PARCHMENT_DEEP}"
          stroke="{INK}" stroke-width="1.6" stroke-linejoin="round"/>
    <path d="M -18 -14 L -34 -8 L -20 -4 Z M 18 -14 L 34 -8 L 20 -4 Z" fill="{INK}"/>
    <path d="M -18 -28 C -6 -32 6 -32 18 -28 C 22 -12 18 4 14 16 C 16 26 10 34 0 34 C -10 34 -16 26 -14 16
             C -18 4 -22 -12 -18 -28 Z" fill="{INK}"/>
    <ellipse cx="0" cy="24" rx="11" ry="8" fill="{TERRACOTTA}" stroke="{INK}" stroke-width="1"/>
    <path d="M -5 22 C -6 25 -4 27 -3 25 M 5 22 C 6 25 4 27 3 25 M -9 -6 C -7 -9 -4 -9 -3 -6
             M 9 -6 C 7 -9 4 -9 3 -6 M -8 -24 C -4 -20 4 -20 8 -24 M -6 -19 C -3 -16 3 -16 6 -19"
          fill="none" stroke="{PARCHMENT}" stroke-width="1.3" stroke-linecap="round"/>
""",
    "gemini": f"""
    <!-- the twins, hand in hand, each under his star -->
    <g id="twin">
      <circle cx="-15" cy="-18" r="7" fill="{INK}"/>
      <path d="M -15 -11 C -24 -10 -26 -2 -26 10 L -23 10 L -22 0 L -21 26 L -25 44 L -19 44 L -15 28
               L -11 44 L -5 44 L -9 26 L -8 0 L -4 8 L 0 6 L -6 -8 C -8 -10 -11 -11 -15 -11 Z" fill="{INK}"/>
      <path d="M -21 4 L -9 4 L -8 24 L -22 24 Z" fill="{TERRACOTTA}" stroke="{INK}" stroke-width="1"/>
      <path d="M -18 6 L -18 22 M -14 6 L -14 22 M -11 6 L -11 22" stroke="{INK}" stroke-width="0.7"/>
      {star(-15, -36, 6.5, GOLD)}
    </g>
    <use xlink:href="#twin" transform="scale(-1 1)"/>
""",
    "cancer": f"""
    <!-- a crab seen from above, claws raised -->
    <g id="crab-half" fill="none" stroke="{INK}" stroke-linecap="round" stroke-linejoin="round">
      <path d="M -14 4 L -30 0 L -40 8 M -15 10 L -32 10 L -40 20 M -13 15 L -28 20 L -32 32
               M -8 18 L -18 28 L -18 38" stroke-width="3.2"/>
      <path d="M -12 -6 L -22 -16 L -26 -26" stroke-width="4"/>
      <path d="M -26 -26 C -40 -28 -42 -44 -30 -48 C -32 -40 -28 -36 -24 -38 C -22 -44 -18 -44 -16 -38
               C -18 -30 -22 -26 -26 -26 Z" fill="{INK}" stroke-width="1.2"/>
      <circle cx="-5" cy="-15" r="2.6" fill="{INK}" stroke-width="1.2"/>
      <path d="M -4 -10 L -5 -15" stroke-width="1.5"/>
    </g>
    <use xlink:href="#crab-half" transform="scale(-1 1)"/>
    <ellipse cx="0" cy="4" rx="18" ry="15" fill="{INK}"/>
    <path d="M -12 -2 C -4 2 4 2 12 -2 M -10 8 C -4 11 4 11 10 8 M 0 -8 L 0 14" fill="none"
          stroke="{TERRACOTTA}" stroke-width="1.4" stroke-linecap="round"/>
""",
    "leo": f"""
    <!-- a lion's head with a flaming mane -->
    <path d="{zigzag_ring(0, 2, 44, 32, 14)}"
          fill="{INK}" stroke="{INK}" stroke-width="2" stroke-linejoin="round"/>
    <circle cx="0" cy="2" r="30" fill="{TERRACOTTA}" stroke="{INK}" stroke-width="1.4"/>
    <path d="M -22 -18 C -18 -24 -10 -24 -6 -20 M 22 -18 C 18 -24 10 -24 6 -20" fill="none" stroke="{INK}"
          stroke-width="2" stroke-linecap="round"/>
    <path d="M -18 -8 C -14 -13 -8 -13 -5 -8 C -9 -5 -14 -5 -18 -8 Z M 18 -8 C 14 -13 8 -13 5 -8
             C 9 -5 14 -5 18 -8 Z" fill="{INK}"/>
    <path d="M -5 -10 L -6 8 M 5 -10 L 6 8" stroke="{INK}" stroke-width="1.2" fill="none"/>
    <path d="M -9 8 C -6 4 6 4 9 8 L 0 15 Z" fill="{INK}"/>
    <path d="M 0 15 L 0 20 M -14 20 C -8 26 -3 24 0 20 C 3 24 8 26 14 20" fill="none" stroke="{INK}"
          stroke-width="1.8" stroke-linecap="round"/>
    <path d="M -8 28 C -4 31 4 31 8 28" fill="none" stroke="{INK}" stroke-width="1.4" stroke-linecap="round"/>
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
    <!-- the centaur archer drawing his bow, aimed high -->
    <g transform="translate(-4 8) scale(0.9)">
      <path d="M -36 -2 C -46 -4 -52 10 -48 24 C -46 16 -44 8 -38 6" fill="{INK}" stroke="{INK}" stroke-width="2"
            stroke-linejoin="round"/>
      <g fill="none" stroke="{INK}" stroke-width="5.5" stroke-linecap="round" stroke-linejoin="round">
        <path d="M -30 12 L -34 28 L -30 44"/>
        <path d="M -20 12 L -18 28 L -22 44"/>
        <path d="M 10 12 L 16 28 L 14 44"/>
        <path d="M 2 12 L -2 26 L 6 36"/>
      </g>
      <path d="M -38 -2 C -38 -12 -20 -14 -4 -12 L 10 -12 C 18 -12 22 -4 20 6 C 18 14 12 16 6 16 L -30 16
               C -38 14 -40 6 -38 -2 Z" fill="{INK}"/>
      <path d="M 6 -10 C 2 -20 4 -30 9 -35 L 17 -35 C 22 -28 22 -20 18 -10 Z" fill="{INK}"/>
      <circle cx="14" cy="-43" r="7" fill="{INK}"/>
      <path d="M 17 -31 L 31 -39 M 10 -29 L 8 -26" stroke="{INK}" stroke-width="4.5" stroke-linecap="round"/>
      <path d="M -30 4 C -20 0 -8 0 4 4" fill="none" stroke="{TERRACOTTA}" stroke-width="1.4"/>
      <path d="M 42 -21.5 Q 46.8 -50.8 18 -58.5" fill="none" stroke="{INK}" stroke-width="5.5"
            stroke-linecap="round"/>
      <path d="M 42 -21.5 Q 46.8 -50.8 18 -58.5" fill="none" stroke="{TERRACOTTA}" stroke-width="2.2"
            stroke-linecap="round"/>
      <path d="M 42 -21.5 L 8 -26 L 18 -58.5" fill="none" stroke="{INK_SOFT}" stroke-width="1.1"/>
      <path d="M 8 -26 L 42 -48" stroke="{INK}" stroke-width="2.4"/>
      <path d="M 50 -53 L 38 -50 L 42 -48 L 41 -43 Z" fill="{INK}" stroke="{INK}" stroke-width="1"
            stroke-linejoin="round"/>
      <path d="M 10 -27 L 2 -34 L -2 -32 L 4 -25 L 0 -18 L 4 -18 Z" fill="{TERRACOTTA}" stroke="{INK}"
            stroke-width="1" stroke-linejoin="round"/>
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
    <!-- the water-bearer's amphora pouring out waves -->
    <path d="M 14 -27 C 24 -20 26 -6 22 12" fill="none" stroke="{WATER}" stroke-width="5" stroke-linecap="round"/>
    <path d="M 28 -8 L 29 -4 M 16 -4 L 15 0 M 28 4 L 29 8" stroke="{WATER}" stroke-width="2" stroke-linecap="round"/>
    <g transform="translate(-14 -12) rotate(60) scale(0.9)">
      <path d="M -5 -28 C -16 -30 -19 -22 -12 -18 M 5 -28 C 16 -30 19 -22 12 -18" fill="none" stroke="{INK}"
            stroke-width="2.6"/>
      <path d="M -6 -34 L 6 -34 L 5 -28 C 5 -24 6 -22 10 -20 C 20 -16 22 -4 16 10 C 12 20 6 26 2 30 L 2 35
               L -2 35 L -2 30 C -6 26 -12 20 -16 10 C -22 -4 -20 -16 -10 -20 C -6 -22 -5 -24 -5 -28 Z"
            fill="{TERRACOTTA}" stroke="{INK}" stroke-width="1.5" stroke-linejoin="round"/>
      <rect x="-8" y="-38" width="16" height="4.5" rx="1" fill="{INK}"/>
      <path d="M -19 -6 L 19 -6 M -18 2 L 18 2" stroke="{INK}" stroke-width="1.2"/>
      <path d="M -15 -2 L -11 -2 M -6 -2 L -2 -2 M 3 -2 L 7 -2 M 12 -2 L 15 -2" stroke="{PARCHMENT}" stroke-width="2.4"/>
    </g>
    <g fill="none" stroke="{WATER}" stroke-width="3.6" stroke-linecap="round" stroke-linejoin="round">
      <path d="M -44 20 L -33 12 L -22 20 L -11 12 L 0 20 L 11 12 L 22 20 L 33 12 L 44 20"/>
      <path d="M -44 34 L -33 26 L -22 34 L -11 26 L 0 34 L 11 26 L 22 34 L 33 26 L 44 34"/>
    </g>
""",
    "pisces": f"""
    <!-- two fishes swimming head to tail, tied by a cord -->
    <g id="fish">
      <path d="M -36 -22 C -24 -36 0 -36 14 -22 L 28 -32 L 24 -20 L 28 -8 L 14 -18 C 0 -6 -24 -8 -36 -22 Z"
            fill="{INK}"/>
      <path d="M -22 -30 C -18 -24 -18 -18 -22 -12" fill="none" stroke="{TERRACOTTA}" stroke-width="1.4"/>
      <path d="M -12 -28 L -6 -22 L 0 -28 L 6 -22 M -12 -18 L -6 -22 L 0 -17 L 6 -22" fill="none"
            stroke="{TERRACOTTA}" stroke-width="1"/>
      <circle cx="-29" cy="-23" r="2" fill="{PARCHMENT}"/>
    </g>
    <use xlink:href="#fish" transform="rotate(180)"/>
    <path d="M -36 -22 C -46 -6 -30 6 0 0 C 30 -6 46 6 36 22" fill="none" stroke="{INK_SOFT}"
          stroke-width="1.4" stroke-dasharray="3 1.5"/>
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
# Heads are built from parts rather than drawn once and reused: a profile
# (nose, chin, forehead and neck vary), an eye that ages, hair, beard and
# headgear. Head coordinates: facing right, the ear at the origin, crown at
# about y = -30, chin at y = 25, the neck running down to y = 46.

MALE_SKIN = "#b87038"    # the old painters' convention: men darker,
FEMALE_SKIN = "#ecc98f"  # women paler, both between terracotta and parchment
HAIR = "#4a2a0c"

NOSES = {
    # bridge and tip, then the point under the nostril
    "greek": "L 21 -7 L 27.5 5 L 22.5 8",
    "aquiline": "L 20.5 -7.5 C 24 -6 28.5 -1 28 5.5 C 27 7.5 24.5 8.5 22.5 8.5",
    "snub": "L 20 -7 C 21 -3 23 0.5 26 3 C 26.5 5.5 24.5 7 22 7",
    "pug": "L 19 -7 C 19.5 -2 23 0 26.5 2.5 C 27.5 5 25 7.5 22 7.5",
}
CHINS = {
    "soft": "C 22.5 21.5 20 25 15 25",
    "square": "C 23.5 21 22.5 26 15 26",
    "receding": "C 21 21 19 25 14 25",
    "round": "C 23 20 22 25.5 15.5 25.5",
}
FOREHEADS = {
    "upright": "C 8 -31 17 -25 18.5 -14 L 20 -8",
    "sloping": "C 7 -31 14 -27 17 -17 L 20 -8",
    "domed": "C 10 -32 19 -26 19.5 -14 L 20 -8",
}
NECKS = {"slender": (10, -7), "thick": (13, -12), "bull": (15, -15)}


def profile_path(nose, chin, forehead, neck):
    front, back = NECKS[neck]
    return (f"M -4 -30 {FOREHEADS[forehead]} {NOSES[nose]} "
            f"L 23 10.5 L 21.5 12.8 L 22.8 15 C 22 17 20.5 17.5 20.5 18.5 {CHINS[chin]} "
            f"C 11 25.5 {front - 1} 27 {front - 0.5} 30 L {front + 1} 46 L {back} 46 "
            f"C {back + 1} 36 -10 28 -14 20 C -22 10 -24 -12 -18 -22 C -14 -28 -9 -30.5 -4 -30 Z")


def eye(age, woman):
    if woman or age == "youth":
        lids = "M 12.5 -4.6 Q 15.5 -7.4 18.4 -4.8 Q 15.5 -2.8 12.5 -4.6 Z"
    else:
        lids = "M 13 -4.4 Q 15.8 -6.4 18.2 -4.6 Q 15.6 -3.2 13 -4.4 Z"
    lines = "M 11 -9.5 Q 15 -11.5 19.5 -8.6"           # brow
    if age == "elder":
        lines += " M 11.5 -16 Q 15 -17.8 18 -16 M 12 -13.5 Q 15 -14.8 18 -13.2"  # lined forehead
        lines += " M 13.5 -1.5 Q 16 -0.5 18 -2.5 M 21 7.5 Q 18.5 10 19.8 13.5"  # eye bag, cheek fold
    elif age == "adult":
        lines += " M 21 7.5 Q 19.2 10 20 13"
    return (f'<path d="{lids}" fill="{INK}"/>'
            f'<path d="{lines}" fill="none" stroke="{INK}" stroke-width="1.1" stroke-linecap="round"/>'
            f'<path d="M 21.5 12.8 L 18.3 12.6 M 22.6 6.6 Q 20.8 5.2 20.2 7.2" fill="none" stroke="{INK}" '
            f'stroke-width="1" stroke-linecap="round"/>')


def ear(pointed=False):
    if pointed:
        return (f'<path d="M -6 2 C -12 -4 -20 -8 -28 -8 C -20 -14 -8 -12 2 -4 Z" fill="{MALE_SKIN}" '
                f'stroke="{INK}" stroke-width="1.1" stroke-linejoin="round"/>')
    return (f'<path d="M -1 -7 C 5 -8 6 5 0.5 6.5 C -2.5 4 -1.5 -4 -1 -7 Z" fill="none" stroke="{INK}" '
            f'stroke-width="1.1"/><path d="M 0.5 -3 C 3 -3 3 2 1 3" fill="none" stroke="{INK}" stroke-width="0.9"/>')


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


def hair_cap(style):
    """Hair over the skull, from the forehead over the crown to the nape, the ear left clear."""
    if style == "none":
        return ""
    n, bump = {"curls": (9, 5), "short": (7, 2.5), "waves": (6, 4), "bun": (6, 2), "knot": (6, 2),
               "loose": (6, 3), "shaggy": (10, 6)}[style]
    (sx, sy), arc = bumpy_arc(-2, -5, 21, 26, -62, -218, n, bump)
    d = (f"M {sx:.1f} {sy:.1f}{arc} C -10 12 -6 0 -4 -10 C 2 -14 8 -14 12 -16 C 14 -18 15 -20 {sx:.1f} {sy:.1f} Z")
    strands = ""
    if style in ("curls", "shaggy"):
        strands = "".join(f'<circle cx="{-2 + 15 * math.cos(math.radians(a)):.1f}" '
                          f'cy="{-5 + 19 * math.sin(math.radians(a)):.1f}" r="2.6"/>' for a in range(-80, -211, -32))
        strands = f'<g fill="none" stroke="{PARCHMENT_DEEP}" stroke-width="0.9">{strands}</g>'
    else:
        strands = (f'<path d="M 12 -20 C 2 -20 -8 -14 -14 2 M 6 -24 C -6 -22 -14 -14 -18 -2 '
                   f'M 0 -28 C -10 -26 -18 -18 -20 -8" fill="none" stroke="{PARCHMENT_DEEP}" stroke-width="0.9" '
                   f'stroke-linecap="round"/>')
    return f'<path d="{d}" fill="{HAIR}" stroke="{INK}" stroke-width="1.1" stroke-linejoin="round"/>{strands}'


def hair_behind(style):
    """Hair that falls or gathers behind the head, drawn before the face."""
    if style == "bun":      # Venus: hair swept up into a knot at the back of the crown
        return (f'<circle cx="-21" cy="-20" r="9" fill="{HAIR}" stroke="{INK}" stroke-width="1.1"/>'
                f'<path d="M -27 -22 C -23 -14 -17 -16 -14 -22 M -25 -27 C -21 -22 -17 -24 -16 -28" fill="none" '
                f'stroke="{PARCHMENT_DEEP}" stroke-width="0.9"/>')
    if style == "knot":     # Diana: tied up high on the crown
        return (f'<ellipse cx="-10" cy="-33" rx="9" ry="7" fill="{HAIR}" stroke="{INK}" stroke-width="1.1"/>'
                f'<path d="M -16 -34 C -12 -29 -6 -30 -3 -35" fill="none" stroke="{PARCHMENT_DEEP}" stroke-width="0.9"/>')
    if style == "loose":    # Ceres: hair loose down the back
        return (f'<path d="M -16 -18 C -30 -4 -28 24 -22 52 L -6 50 C -12 34 -12 20 -12 10 Z" fill="{HAIR}" '
                f'stroke="{INK}" stroke-width="1.1"/>'
                f'<path d="M -20 0 C -24 18 -22 34 -18 48 M -15 8 C -17 22 -16 36 -12 48" fill="none" '
                f'stroke="{PARCHMENT_DEEP}" stroke-width="0.9"/>')
    if style == "waves":    # Neptune: long locks to the shoulders
        (sx, sy), arc = bumpy_arc(-14, 22, 12, 30, -100, 100, 6, 5)
        return (f'<path d="M -14 -8{arc} L -2 40 C -8 20 -6 0 -4 -8 Z" fill="{HAIR}" stroke="{INK}" '
                f'stroke-width="1.1" stroke-linejoin="round"/>'
                f'<path d="M -18 0 C -26 14 -18 30 -22 44 M -12 4 C -16 18 -10 30 -12 42" fill="none" '
                f'stroke="{PARCHMENT_DEEP}" stroke-width="0.9"/>')
    return ""


def beard(style):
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
    moustache = (f'<path d="M 23 9.5 C 20 9 16 11 14 14 C 18 13 21 12.5 23 11.6 Z" fill="{HAIR}" stroke="{INK}" '
                 f'stroke-width="0.8"/>')
    locks = (f'<path d="M 4 16 C 6 22 10 26 14 28 M 10 16 C 12 22 16 26 20 26 M 2 22 C 4 28 8 32 12 34" '
             f'fill="none" stroke="{PARCHMENT_DEEP}" stroke-width="0.9" stroke-linecap="round"/>')
    if style == "long":
        locks += (f'<path d="M 6 36 C 8 42 10 46 12 54 M 14 34 C 16 42 16 46 14 54" fill="none" '
                  f'stroke="{PARCHMENT_DEEP}" stroke-width="0.9"/>')
    return f'<path d="{shapes[style]}" fill="{HAIR}" stroke="{INK}" stroke-width="1.1" stroke-linejoin="round"/>' \
           f'{locks}{moustache}'


def head(x, y, scale, *, woman=False, age="adult", nose="greek", chin="soft", forehead="upright",
         neck="slender", hair="short", beard_style=None, behind="", front="", ear_shown=True, pointed_ear=False):
    """One head in profile facing right; `behind` and `front` are extra head-space drawings (hats, veils)."""
    skin = FEMALE_SKIN if woman else MALE_SKIN
    return (f'    <g transform="translate({x} {y}) scale({scale})">\n'
            f'      {behind}{hair_behind(hair)}\n'
            f'      <path d="{profile_path(nose, chin, forehead, neck)}" fill="{skin}" stroke="{INK}" '
            f'stroke-width="1.3" stroke-linejoin="round"/>\n'
            f'      {eye(age, woman)}{ear() if ear_shown else ""}{hair_cap(hair)}{beard(beard_style)}'
            f'{ear(pointed=True) if pointed_ear else ""}\n'
            f'      {front}\n'
            f'    </g>\n')


def drapery(x, y, scale, colour, *, style="drape", neck="slender", bottom=71):
    """The shoulders and chest under a head placed at (x, y) with `scale`, cut flat at the niche floor."""
    front, back = NECKS[neck]
    low = (bottom - y) / scale
    body = (f"M {front - 1} 38 C {front + 6} 48 {front + 16} 50 {front + 26} {min(low, 58)} L {front + 30} {low} "
            f"L {back - 34} {low} C {back - 32} 54 {back - 26} 46 {back} 38 Z")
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
        parts.append(f'<path d="M {back - 34} {low} L {back - 30} {low - 10} L {back - 24} {low} L {back - 20} '
                     f'{low - 10} L {back - 14} {low}" fill="{TERRACOTTA}" stroke="{INK}" stroke-width="1"/>')
    elif style == "aegis":
        scales = "".join(f'<path d="M {sx} {sy} q 3 4 6 0" />' for sy in range(44, int(low) - 2, 6)
                         for sx in range(int(back) - 28 + (sy // 6 % 2) * 3, int(front) + 20, 6))
        parts.append(f'<g fill="none" stroke="{INK}" stroke-width="0.8">{scales}</g>')
        parts.append(f'<circle cx="{(front + back) / 2 + 2}" cy="{low - 12}" r="6.5" fill="{TERRACOTTA}" '
                     f'stroke="{INK}" stroke-width="1.1"/><path d="M {(front + back) / 2 - 2} {low - 18} l -3 -4 '
                     f'M {(front + back) / 2 + 6} {low - 18} l 3 -4" stroke="{INK}" stroke-width="1.2"/>')
    elif style == "exomis":   # a workman's tunic over one shoulder, the chest bare
        parts = [f'<path d="{body}" fill="{MALE_SKIN}" stroke="{INK}" stroke-width="1.3" stroke-linejoin="round"/>',
                 f'<path d="M {back - 34} {low} C {back - 30} 54 {back - 20} 44 {back - 2} 44 L {front + 2} {low} Z" '
                 f'fill="{colour}" stroke="{INK}" stroke-width="1.2" stroke-linejoin="round"/>',
                 f'<path d="M {back - 22} {low} C {back - 18} 60 {back - 10} 54 {back} 52" fill="none" '
                 f'stroke="{INK}" stroke-width="1"/>']
    elif style == "fawnskin":  # Pan: a spotted fawn skin knotted over the shoulder
        parts = [f'<path d="{body}" fill="{MALE_SKIN}" stroke="{INK}" stroke-width="1.3" stroke-linejoin="round"/>',
                 f'<path d="M {back - 34} {low} C {back - 30} 52 {back - 18} 42 {back + 2} 44 L {front + 8} {low} Z" '
                 f'fill="{PARCHMENT_DEEP}" stroke="{INK}" stroke-width="1.2" stroke-linejoin="round"/>',
                 "".join(f'<circle cx="{back + dx}" cy="{dy}" r="2.2" fill="{INK_SOFT}"/>'
                         for dx, dy in ((-22, 58), (-12, 52), (-4, 62), (-16, 66), (4, 56), (8, 66)))]
    return f'    <g transform="translate({x} {y}) scale({scale})">{"".join(parts)}</g>\n'


# Headgear, in head coordinates.

def corinthian_helmet(crest):
    """Bronze helmet pushed back on the head, its cheek-pieces and nose-guard raised over the brow."""
    plume_top = -30 - crest
    return (f'<path d="M 19 -16 C 20 -38 -8 -44 -22 -30 C -30 -20 -28 2 -20 12 L -12 12 C -12 2 -8 -8 2 -12 '
            f'L 14 -13 Z" fill="{GOLD}" stroke="{INK}" stroke-width="1.3" stroke-linejoin="round"/>'
            f'<path d="M 12 -24 L 30 -21 L 29 -15 L 14 -14 Z" fill="{GOLD}" stroke="{INK}" stroke-width="1.2" '
            f'stroke-linejoin="round"/><path d="M 18 -20 L 24 -19" stroke="{INK}" stroke-width="2"/>'
            f'<path d="M -20 12 L -12 12 M -14 -26 C -2 -34 10 -30 16 -22" fill="none" stroke="{INK}" '
            f'stroke-width="1.1"/>'
            f'<path d="M 12 -34 C 8 {plume_top} -22 {plume_top - 2} -38 {-20 - crest * 0.4:.0f} '
            f'C -34 -22 -30 -20 -28 -16 C -22 -30 -4 -38 12 -34 Z" fill="{TERRACOTTA}" stroke="{INK}" '
            f'stroke-width="1.2" stroke-linejoin="round"/>'
            + "".join(f'<path d="M {px} {-34 - (crest * 0.8 if -30 < px < 8 else crest * 0.5):.0f} L {px + 2} -35" '
                      f'stroke="{INK}" stroke-width="0.9"/>' for px in range(-28, 10, 6)))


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
    """Soft cap whose tip falls forward, with flaps down the neck."""
    return (f'<path d="M 18 -12 C 20 -30 14 -40 6 -44 C 12 -46 22 -42 26 -34 C 30 -28 28 -22 24 -20 '
            f'C 22 -28 18 -30 16 -30 L 19 -16 Z" fill="{TERRACOTTA}" stroke="{INK}" stroke-width="1.2" '
            f'stroke-linejoin="round"/>'
            f'<path d="M 18 -14 C 18 -34 -6 -46 -20 -32 C -28 -22 -26 0 -20 22 C -16 28 -10 30 -8 28 '
            f'C -10 18 -10 6 -6 -4 C 2 -8 10 -8 18 -14 Z" fill="{TERRACOTTA}" stroke="{INK}" stroke-width="1.3" '
            f'stroke-linejoin="round"/>'
            f'<path d="M -6 -4 C 2 -10 10 -12 18 -14" fill="none" stroke="{GOLD}" stroke-width="2.4"/>'
            f'<path d="M -4 -30 C 4 -34 12 -30 16 -24 M -16 -20 C -20 -6 -18 10 -14 22" fill="none" '
            f'stroke="{INK}" stroke-width="0.9"/>')


def pileus_cone():
    """The smith's tall conical felt cap."""
    return (f'<path d="M -22 -14 C -22 -30 -14 -50 -6 -58 C 2 -50 14 -34 18 -16 C 6 -12 -10 -11 -22 -14 Z" '
            f'fill="{INK_SOFT}" stroke="{INK}" stroke-width="1.3" stroke-linejoin="round"/>'
            f'<path d="M -23 -14 C -10 -10 6 -11 19 -16 L 19 -11 C 6 -7 -10 -6 -23 -9 Z" fill="{TERRACOTTA}" '
            f'stroke="{INK}" stroke-width="1.1"/>'
            f'<path d="M -6 -54 C -8 -40 -10 -28 -10 -16" fill="none" stroke="{PARCHMENT_DEEP}" stroke-width="0.9"/>')


def pileus_egg(star_colour):
    """The twins' egg-shaped felt cap with the star above it."""
    return (f'<path d="M -20 -14 C -24 -34 -10 -48 0 -48 C 12 -48 20 -32 18 -14 C 6 -10 -8 -10 -20 -14 Z" '
            f'fill="{PARCHMENT_DEEP}" stroke="{INK}" stroke-width="1.3"/>'
            f'<path d="M -21 -14 C -8 -10 6 -10 19 -14" fill="none" stroke="{TERRACOTTA}" stroke-width="2.6"/>'
            f'<path d="M -8 -42 C -14 -34 -14 -24 -12 -16" fill="none" stroke="{INK_SOFT}" stroke-width="0.9"/>'
            + star(0, -59, 9, star_colour))


def diadem():
    return (f'<path d="M 16 -20 C 10 -34 -8 -36 -16 -28 L -12 -24 C -6 -30 8 -28 12 -18 Z" fill="{GOLD}" '
            f'stroke="{INK}" stroke-width="1.1" stroke-linejoin="round"/>')


def veil(colour):
    """A veil drawn over the back of the head, falling to the shoulders."""
    return (f'<path d="M 14 -20 C 14 -38 -14 -42 -24 -26 C -32 -10 -32 20 -28 50 L -4 50 C -14 30 -14 10 -8 0 '
            f'C -4 -8 4 -14 14 -20 Z" fill="{colour}" stroke="{INK}" stroke-width="1.3" stroke-linejoin="round"/>'
            f'<path d="M -18 -24 C -26 -4 -26 24 -22 48 M -12 -28 C -18 -10 -20 14 -16 44" fill="none" '
            f'stroke="{INK}" stroke-width="0.9"/>'
            f'<path d="M 14 -20 C 4 -14 -4 -8 -8 0" fill="none" stroke="{INK}" stroke-width="1.1"/>')


def leaf_wreath(colour, leaf_rx=2.2, leaf_ry=5, n=8):
    """Leaves set along the band of a wreath over the top of the head, tied at the back."""
    leaves = []
    for i in range(n):
        a = math.radians(15 + 150 * i / (n - 1))
        x, y = -2 + 19 * math.cos(a), -10 - 21 * math.sin(a)
        rot = 90 - math.degrees(a) + 35
        leaves.append(f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="{leaf_rx}" ry="{leaf_ry}" '
                      f'transform="rotate({rot:.0f} {x:.1f} {y:.1f})"/>')
    return (f'<g fill="{colour}" stroke="{INK}" stroke-width="0.9">{"".join(leaves)}</g>'
            f'<path d="M -20 -4 C -26 2 -28 8 -26 14 M -20 -4 C -22 4 -20 10 -16 14" fill="none" '
            f'stroke="{TERRACOTTA}" stroke-width="1.6"/>')


def wheat_wreath():
    """Ears of wheat bound into a crown, their awns bristling."""
    ears = []
    for i, (x, y, rot) in enumerate(((14, -22, 60), (6, -29, 30), (-4, -32, 5), (-13, -29, -25), (-20, -20, -55))):
        ears.append(f'<g transform="translate({x} {y}) rotate({rot})">'
                    f'<path d="M 0 -2 L 0 -16" stroke="{INK}" stroke-width="0.8"/>'
                    f'<ellipse cx="-1.6" cy="-4" rx="1.8" ry="3"/><ellipse cx="1.6" cy="-6" rx="1.8" ry="3"/>'
                    f'<ellipse cx="-1.6" cy="-9" rx="1.8" ry="3"/><ellipse cx="1.6" cy="-11" rx="1.8" ry="3"/></g>')
    return (f'<path d="M 15 -16 C 8 -30 -10 -32 -20 -18" fill="none" stroke="{INK}" stroke-width="3"/>'
            f'<g fill="{GOLD}" stroke="{INK}" stroke-width="0.8">{"".join(ears)}</g>')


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


def dove(x, y, s=1.0):
    return (f'<g transform="translate({x} {y}) scale({s})">'
            f'<path d="M -16 4 C -8 -2 4 -2 10 -4 C 12 -8 18 -8 19 -4 L 24 -3 L 19 -1 C 16 6 6 10 -6 9 '
            f'L -18 14 L -14 6 Z" fill="{PARCHMENT}" stroke="{INK}" stroke-width="1.1" stroke-linejoin="round"/>'
            f'<path d="M -2 2 C -6 -10 -4 -20 6 -26 C 6 -16 8 -8 6 0 Z" fill="{PARCHMENT}" stroke="{INK}" '
            f'stroke-width="1.1" stroke-linejoin="round"/><path d="M 0 -4 L 4 -18 M 3 -2 L 6 -12" stroke="{INK}" '
            f'stroke-width="0.8"/><circle cx="15" cy="-5" r="1.3" fill="{INK}"/></g>')


def rose(x, y, r):
    return (f'<circle cx="{x}" cy="{y}" r="{r}" fill="{TERRACOTTA}" stroke="{INK}" stroke-width="1.2"/>'
            f'<path d="M {x - r * 0.5} {y - r * 0.3} C {x - r * 0.2} {y - r * 0.8} {x + r * 0.5} {y - r * 0.6} '
            f'{x + r * 0.5} {y - r * 0.1} C {x + r * 0.5} {y + r * 0.4} {x - r * 0.2} {y + r * 0.5} {x - r * 0.3} {y} '
            f'M {x - r} {y + r * 0.2} C {x - r * 0.6} {y + r * 0.8} {x + r * 0.6} {y + r * 0.9} {x + r} {y}" '
            f'fill="none" stroke="{INK}" stroke-width="1.1"/>')


def torch(x, y, s=1.0, angle=0):
    return (f'<g transform="translate({x} {y}) rotate({angle}) scale({s})">'
            f'<path d="M -2.5 0 L 2.5 0 L 2 60 L -2 60 Z" fill="{INK_SOFT}" stroke="{INK}" stroke-width="1"/>'
            f'<path d="M -6 -2 L 6 -2 L 4 6 L -4 6 Z" fill="{GOLD}" stroke="{INK}" stroke-width="1.1"/>'
            f'<path d="M 0 -30 C 8 -20 10 -10 6 -3 L -6 -3 C -10 -10 -6 -18 -2 -22 C -2 -18 0 -16 2 -18 '
            f'C 2 -22 0 -26 0 -30 Z" fill="{TERRACOTTA}" stroke="{INK}" stroke-width="1.1" stroke-linejoin="round"/>'
            f'<path d="M 0 -16 C 4 -12 4 -7 2 -4 L -2 -4 C -4 -8 -2 -12 0 -16 Z" fill="{GOLD}"/></g>')


def poppy(x, y, stem):
    return (f'<path d="M {x} {y} L {x + 2} {y + stem}" stroke="{INK}" stroke-width="1.6"/>'
            f'<ellipse cx="{x}" cy="{y - 3}" rx="6" ry="7" fill="{PARCHMENT_DEEP}" stroke="{INK}" stroke-width="1.1"/>'
            f'<path d="M {x - 6} {y - 9} L {x + 6} {y - 9} L {x + 4} {y - 12} L {x - 4} {y - 12} Z" fill="{INK_SOFT}"/>')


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
            f'<path d="{needles}" stroke="#4f5a1e" stroke-width="1.5" stroke-linecap="round"/></g>')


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


def boar_head(x, y, s=1.0):
    return (f'<g transform="translate({x} {y}) scale({s})">'
            f'<path d="M 14 -10 C 4 -16 -8 -14 -16 -8 L -24 -4 L -24 4 L -14 6 C -6 12 6 12 14 10 Z" '
            f'fill="{INK}"/><path d="M 10 -12 L 14 -20 L 16 -10 Z" fill="{INK}"/>'
            f'<path d="M -18 2 C -16 -2 -12 -4 -10 -8" fill="none" stroke="{PARCHMENT}" stroke-width="1.6" '
            f'stroke-linecap="round"/><circle cx="-8" cy="-6" r="1.4" fill="{PARCHMENT}"/>'
            f'<path d="M 0 -14 L 2 -20 M 4 -14 L 7 -19 M 8 -13 L 11 -18" stroke="{INK}" stroke-width="1.4"/></g>')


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


def sparks(x, y):
    return (f'<g stroke="{GOLD}" stroke-width="2" stroke-linecap="round"><path d="M {x} {y} l -6 -8 '
            f'M {x + 5} {y - 2} l 2 -11 M {x + 9} {y} l 9 -6 M {x - 3} {y + 2} l -10 -2"/></g>'
            + star(x + 2, y - 14, 4.5, PALE_GOLD))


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


def horse_head(x, y, s=1.0, flip=1):
    return (f'<g transform="translate({x} {y}) scale({s * flip} {s})">'
            f'<path d="M -14 30 C -16 10 -10 -6 2 -14 L 4 -22 L 8 -14 C 14 -12 22 -2 26 8 C 28 12 26 16 22 16 '
            f'C 18 16 14 12 8 10 C 4 16 4 24 8 30 Z" fill="{INK_SOFT}" stroke="{INK}" stroke-width="1.2" '
            f'stroke-linejoin="round"/>'
            f'<path d="M 0 -12 C -8 -6 -12 6 -12 28 M -4 -10 C -10 -2 -14 10 -15 22" fill="none" stroke="{INK}" '
            f'stroke-width="2.4"/><circle cx="8" cy="-4" r="1.8" fill="{PARCHMENT}"/>'
            f'<path d="M 22 12 L 24 10" stroke="{PARCHMENT}" stroke-width="1.4"/></g>')


def twin_star(x, y, r):
    return star(x, y, r, GOLD)


# The compositions. Each places attributes behind, the bust and head, then attributes in front.

def _mars():
    hx, hy, s = -4, -14, 1.15
    return (spear(-38, 71, -38, -58)
            + drapery(hx, hy, s, GOLD, style="cuirass", neck="thick")
            + head(hx, hy, s, age="adult", nose="greek", chin="square", forehead="upright", neck="thick",
                   hair="short", beard_style="full", front=corinthian_helmet(10), ear_shown=False)
            + round_shield(34, 46, 22))


def _minerva():
    hx, hy, s = -8, -10, 1.1
    return (spear(-44, 71, -44, -52, 2.4)
            + drapery(hx, hy, s, GOLD, style="aegis")
            + head(hx, hy, s, woman=True, age="adult", nose="greek", chin="soft", forehead="upright",
                   hair="loose", front=corinthian_helmet(22), ear_shown=False)
            + owl(36, 26, 1.05))


def _venus():
    hx, hy, s = -6, -12, 1.05
    return (scallop(-2, 16, 52, ears=False)
            + drapery(hx, hy, s, PARCHMENT_DEEP, style="drape")
            + head(hx, hy, s, woman=True, age="youth", nose="snub", chin="soft", forehead="domed",
                   hair="bun", front=leaf_wreath(TERRACOTTA, 2.6, 3.2, 7))
            + dove(36, -46, 0.95) + rose(40, 52, 9))


def _castor_pollux():
    far = (-24, -26, 0.88)
    near = (4, -8, 0.98)
    return (drapery(*far, PARCHMENT_DEEP, style="drape")
            + head(*far, age="youth", nose="snub", chin="round", forehead="sloping", hair="curls",
                   front=pileus_egg(PALE_GOLD), ear_shown=True)
            + horse_head(-40, 40, 0.85, -1)
            + spear(38, 71, 50, -30, 2.2)
            + drapery(*near, TERRACOTTA, style="drape")
            + head(*near, age="youth", nose="greek", chin="soft", forehead="upright", hair="short",
                   front=pileus_egg(GOLD)))


def _mercury():
    hx, hy, s = -8, -5, 1.1
    return (drapery(hx, hy, s, TERRACOTTA, style="drape")
            + head(hx, hy, s, age="youth", nose="greek", chin="soft", forehead="upright", hair="curls",
                   front=petasus())
            + caduceus(36, -4, 1.05) + purse(-40, 44))


def _attis():
    hx, hy, s = -6, -8, 1.08
    return (pine_branch(-54, -30, -40, 60) + pine_branch(-54, -6, -10, 40)
            + drapery(hx, hy, s, PARCHMENT_DEEP, style="drape")
            + head(hx, hy, s, age="youth", nose="snub", chin="round", forehead="domed", hair="none",
                   front=phrygian_cap(), ear_shown=False)
            + pine_cone(-42, 36, 1.1) + crook(36, -10, 81))


def _ceres():
    hx, hy, s = -8, -12, 1.1
    return (poppy(-44, -30, 100) + poppy(-34, -40, 110)
            + drapery(hx, hy, s, TERRACOTTA, style="drape")
            + head(hx, hy, s, woman=True, age="adult", nose="aquiline", chin="receding", forehead="sloping",
                   hair="loose", front=wheat_wreath())
            + torch(38, 2, 1.05))


def _adonis():
    hx, hy, s = -4, -14, 1.05
    return (spear(-50, 60, 38, -66, 2.2)
            + drapery(hx, hy, s, PARCHMENT_DEEP, style="drape") + boar_head(-27, 56, 1.1)
            + head(hx, hy, s, age="youth", nose="snub", chin="soft", forehead="domed", hair="curls",
                   front=fillet())
            + f'<path d="M 38 71 C 36 60 40 50 38 40" fill="none" stroke="{INK}" stroke-width="2.2"/>'
              f'<path d="M 38 60 C 44 54 50 56 54 50 C 46 48 40 52 38 60 Z" fill="#4f5a1e"/>'
            + anemone(38, 34, 15))


def _vulcan():
    hx, hy, s = -12, -14, 1.1
    return (tongs(-46, -40, -12)
            + drapery(hx, hy, s, INK_SOFT, style="exomis", neck="bull")
            + head(hx, hy, s, age="elder", nose="aquiline", chin="receding", forehead="sloping", neck="bull",
                   hair="shaggy", beard_style="rough", front=pileus_cone(), ear_shown=False)
            + anvil(24, 38, 0.9) + hammer(40, -14, 30, 1.0) + sparks(24, 26))


def _diana():
    hx, hy, s = -2, -10, 1.08
    return (quiver(-36, 16, -25)
            + drapery(hx, hy, s, PARCHMENT_DEEP, style="drape")
            + f'<path d="M -40 36 L 20 71" stroke="{INK}" stroke-width="3"/>'
            + head(hx, hy, s, woman=True, age="youth", nose="greek", chin="soft", forehead="upright",
                   hair="knot", front=crescent_on_brow())
            + bow(38, 14, 44))


def _pan():
    hx, hy, s = -8, -4, 1.02
    return (drapery(hx, hy, s, PARCHMENT_DEEP, style="fawnskin", neck="thick")
            + head(hx, hy, s, age="adult", nose="pug", chin="receding", forehead="sloping", neck="thick",
                   hair="shaggy", beard_style="rough", front=goat_horns(), ear_shown=False, pointed_ear=True)
            + syrinx(16, 4, -12, 1.0))


def _vesta():
    hx, hy, s = -10, -10, 1.1
    return (drapery(hx, hy, s, TERRACOTTA, style="drape")
            + head(hx, hy, s, woman=True, age="adult", nose="greek", chin="round", forehead="upright",
                   hair="none", behind=veil(PARCHMENT_DEEP), ear_shown=False)
            + flame_altar(36, 30, 0.95))


def _juno():
    hx, hy, s = -6, -10, 1.08
    return (peacock_eyes(-6, -12, 46, 95, 205, 6)
            + drapery(hx, hy, s, PARCHMENT_DEEP, style="drape")
            + head(hx, hy, s, woman=True, age="adult", nose="aquiline", chin="square", forehead="upright",
                   hair="none", behind=veil(TERRACOTTA), ear_shown=False,
                   front=f'<path d="M 17 -18 L 14 -34 L 8 -26 L 2 -38 L -4 -28 L -12 -34 L -12 -22 '
                         f'C -4 -28 8 -26 17 -18 Z" fill="{GOLD}" stroke="{INK}" stroke-width="1.2" '
                         f'stroke-linejoin="round"/>')
            + sceptre(40, -56, 71))


def _neptune():
    hx, hy, s = -10, -14, 1.1
    return (trident(-46, 71, 30, -40)
            + drapery(hx, hy, s, WATER, style="drape", neck="thick")
            + head(hx, hy, s, age="elder", nose="aquiline", chin="square", forehead="domed", neck="thick",
                   hair="waves", beard_style="long", front=leaf_wreath("#4f5a1e", 1.8, 4.5, 7))
            + waves(52, 10, 54) + dolphin(38, 40, 0.8))


DEITY_FIGURES = {
    "mars": ("bearded, in a crested helmet pushed back, with spear and round shield", _mars),
    "minerva": ("helmeted, with the aegis, her spear and her owl", _minerva),
    "venus": ("hair in a knot under a rose wreath, before a scallop shell, with dove and rose", _venus),
    "castorandpullux": ("two youths in egg-shaped caps, a star over each, with a horse and a spear",
                        _castor_pollux),
    "mercury": ("a youth in the winged hat, with caduceus and purse", _mercury),
    "attis": ("a youth in the Phrygian cap, with pine branch, pine cone and crook", _attis),
    "ceres": ("crowned with wheat ears, hair loose, with torch and poppies", _ceres),
    "adonis": ("a youth with a fillet in his curls, hunting spear, boar and anemone", _adonis),
    "vulcan": ("an old smith in the felt cap, rough-bearded, with hammer, tongs and anvil", _vulcan),
    "diana": ("the huntress, a crescent on her brow, with quiver and bow", _diana),
    "pan": ("horned and bearded, with pointed ears and the pan-pipes at his lips", _pan),
    "vesta": ("veiled, beside the fire on her round altar", _vesta),
    "juno": ("veiled and crowned, with sceptre and peacock eyes", _juno),
    "neptune": ("an old god with long wavy hair and beard, a trident, the sea and a dolphin", _neptune),
}


DEITIES = [
    ("mars", "MARS"), ("minerva", "MINERVA"), ("venus", "VENUS"), ("castorandpullux", "CASTOR·POLLUX"),
    ("mercury", "MERCURY"), ("attis", "ATTIS"), ("ceres", "CERES"), ("adonis", "ADONIS"),
    ("vulcan", "VULCAN"), ("diana", "DIANA"), ("pan", "PAN"), ("vesta", "VESTA"), ("juno", "JUNO"),
    ("neptune", "NEPTUNE"),
]


def deity_svg(key, label):
    size = 10.5 if len(label) <= 8 else 8.6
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
        + tabula(50, 118, 76, 16, label, size))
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
    for name in SIGN_NAMES:
        write(out / "signs" / f"{name}.svg", sign_svg(name))
    for key, label in DEITIES:
        write(out / "deities" / f"{key}.svg", deity_svg(key, label))
    write(out / "input.svg", input_svg())
    write(out / "icon" / "orvanta.svg", icon_svg(small=False))
    write(out / "icon" / "orvanta-small.svg", icon_svg(small=True))


if __name__ == "__main__":
    main()
