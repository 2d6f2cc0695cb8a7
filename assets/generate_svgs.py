#!/usr/bin/env python3
"""Writes Orvanta's SVG drawings from the shared frame, palette and motifs below.

The generated SVG files are committed and are the sources the build renders;
run this again after changing a drawing here:

    python3 assets/generate_svgs.py

Every picture shares one look: a bronze-rimmed parchment medallion (signs) or
niche (deities) on the page brown, figures in dark umber with terracotta and
parchment details, and the name on a Roman tabula ansata plaque.
"""

import math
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


def scallop(cx, cy, r):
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
    return (f'    <g stroke="{INK}" stroke-width="1" stroke-linejoin="round">\n      '
            + "\n      ".join(wedges) + '\n    </g>\n'
            f'    <path d="M {cx - 5} {cy} L {cx - 17} {cy + 2} L {cx - 14} {cy + 10} L {cx + 14} {cy + 10} '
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
    <path d="M 0 22 C 0 34 10 42 22 40 C 34 38 40 26 36 14 C 33 6 26 4 24 10" fill="none" stroke="{INK}"
          stroke-width="5.5" stroke-linecap="round" stroke-dasharray="6 1.2"/>
    <path d="M 24 10 C 22 4 26 -2 30 0 L 26 4 Z" fill="{INK}" stroke="{INK}" stroke-width="2"
          stroke-linejoin="round"/>
""",
    "sagittarius": f"""
    <!-- the archer's drawn bow and arrow, aimed high -->
    <g transform="rotate(-45)">
      <path d="M -10 -40 C 18 -28 18 28 -10 40" fill="none" stroke="{INK}" stroke-width="6"
            stroke-linecap="round"/>
      <path d="M -10 -40 C 18 -28 18 28 -10 40" fill="none" stroke="{TERRACOTTA}" stroke-width="2.5"
            stroke-linecap="round"/>
      <path d="M -10 -40 L -26 0 L -10 40" fill="none" stroke="{INK_SOFT}" stroke-width="1.2"/>
      <path d="M -30 0 L 40 0" stroke="{INK}" stroke-width="3"/>
      <path d="M 48 0 L 36 -6 L 38 0 L 36 6 Z" fill="{INK}" stroke="{INK}" stroke-width="1"
            stroke-linejoin="round"/>
      <path d="M -26 0 L -36 -8 L -42 -8 L -34 0 L -42 8 L -36 8 Z" fill="{TERRACOTTA}" stroke="{INK}"
            stroke-width="1.2" stroke-linejoin="round"/>
    </g>
""",
    "capricorn": f"""
    <!-- the sea-goat: a goat's forepart ending in a coiled fish tail -->
    <g fill="none" stroke="{INK}" stroke-linecap="round">
      <path d="M 0 4 C 14 10 26 10 34 2" stroke-width="16"/>
      <path d="M 34 2 C 44 -8 44 -22 36 -28" stroke-width="11"/>
      <path d="M 36 -28 C 30 -33 22 -30 22 -23" stroke-width="6"/>
    </g>
    <path d="M 22 -22 L 6 -32 L 12 -20 L 4 -10 Z" fill="{TERRACOTTA}" stroke="{INK}" stroke-width="1.2"
          stroke-linejoin="round"/>
    <path d="M 8 6 C 10 2 14 2 16 6 M 17 7 C 19 3 23 3 25 6 M 26 4 C 28 0 32 0 34 2 M 35 -6 C 38 -8 41 -7 42 -5
             M 36 -15 C 39 -16 42 -15 43 -13" fill="none" stroke="{TERRACOTTA}" stroke-width="1.4"/>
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
# The fourteen deity pictures: a niche with the deity's attributes.

DEITY_EMBLEMS = {
    "mars": f"""
    <!-- helmeted head and spear -->
    <path d="M 30 -54 L 30 52" stroke="{INK}" stroke-width="2.6" stroke-linecap="round"/>
    <path d="M 30 -64 L 24 -50 L 30 -46 L 36 -50 Z" fill="{GOLD}" stroke="{INK}" stroke-width="1.2"
          stroke-linejoin="round"/>
{bust(-6, 4, 0.95, hair=False)}
    <path d="M -28 -14 C -28 -36 6 -40 14 -18 L 18 -10 L 9 -10 L 10 -3 L 4 -3 L 4 4 L -10 6 L -24 2
             C -28 -2 -28 -8 -28 -14 Z" fill="{GOLD}" stroke="{INK}" stroke-width="1.3" stroke-linejoin="round"/>
    <path d="M 3 -9 L 9 -9" stroke="{INK}" stroke-width="1.4"/>
    <path d="M -26 -28 C -18 -52 6 -52 10 -34 C -2 -40 -14 -38 -26 -28 Z" fill="{TERRACOTTA}" stroke="{INK}"
          stroke-width="1.1"/>
    <path d="M -22 -34 L -20 -44 M -14 -38 L -12 -48 M -6 -40 L -4 -49 M 2 -39 L 4 -46" stroke="{INK}"
          stroke-width="0.8"/>
""",
    "minerva": f"""
    <!-- the owl of wisdom on an olive branch -->
    <path d="M -36 36 C -10 30 14 32 38 26" fill="none" stroke="{INK}" stroke-width="3" stroke-linecap="round"/>
    <g fill="{PARCHMENT_DEEP}" stroke="{INK}" stroke-width="0.9">
      <ellipse cx="-26" cy="40" rx="7" ry="2.6" transform="rotate(25 -26 40)"/>
      <ellipse cx="24" cy="36" rx="7" ry="2.6" transform="rotate(30 24 36)"/>
      <ellipse cx="30" cy="24" rx="7" ry="2.6" transform="rotate(-30 30 24)"/>
    </g>
    <path d="M -20 -34 L -14 -26 L 14 -26 L 20 -34 L 22 -16 C 26 0 24 22 0 32 C -24 22 -26 0 -22 -16 Z"
          fill="{INK}"/>
    <path d="M -10 0 L -6 4 L -2 0 M 2 0 L 6 4 L 10 0 M -12 8 L -8 12 L -4 8 M 4 8 L 8 12 L 12 8
             M -8 16 L -4 20 L 0 16 L 4 20 L 8 16" fill="none" stroke="{TERRACOTTA}" stroke-width="1.1"/>
    <circle cx="-9" cy="-16" r="8" fill="{GOLD}" stroke="{INK}" stroke-width="1"/>
    <circle cx="9" cy="-16" r="8" fill="{GOLD}" stroke="{INK}" stroke-width="1"/>
    <circle cx="-9" cy="-16" r="3.2" fill="{INK}"/>
    <circle cx="9" cy="-16" r="3.2" fill="{INK}"/>
    <path d="M -3 -12 L 0 -5 L 3 -12 Z" fill="{TERRACOTTA}" stroke="{INK}" stroke-width="0.8"/>
    <path d="M -6 32 L -6 38 M -2 32 L -2 38 M 4 32 L 4 38 M 8 32 L 8 38" stroke="{INK}" stroke-width="1.5"/>
""",
    "venus": f"""
    <!-- a scallop shell with a rose -->
{scallop(-2, 24, 46)}
    <path d="M 22 56 C 24 48 28 44 32 40" fill="none" stroke="{INK}" stroke-width="2"/>
    <path d="M 24 50 C 16 46 10 50 8 52 C 14 56 20 54 24 50 Z" fill="{INK}"/>
    <g transform="translate(33 36)">
      <circle r="12" fill="{TERRACOTTA}" stroke="{INK}" stroke-width="1.3"/>
      <path d="M -6 -4 C -2 -10 6 -8 6 -2 C 6 4 -2 6 -4 0 C -5 -3 -1 -5 1 -3 M -12 2 C -8 8 8 10 12 0
               M -10 -6 C -6 -12 4 -14 10 -6" fill="none" stroke="{INK}" stroke-width="1.2"/>
    </g>
""",
    "castorandpullux": f"""
    <!-- the twins face to face in their egg-shaped caps, a star over each -->
    <g id="dioscurus">
{bust(-24, 14, 0.8, hair=False)}
      <path d="M -43 6 C -45 -8 -34 -25 -26 -26 C -18 -26 -7 -10 -8 3 Z" fill="{TERRACOTTA}" stroke="{INK}"
            stroke-width="1.2" stroke-linejoin="round"/>
      <path d="M -43 5 L -8 2" stroke="{GOLD}" stroke-width="2.2"/>
      {star(-25, -40, 8.5, GOLD)}
    </g>
    <use xlink:href="#dioscurus" transform="scale(-1 1)"/>
""",
    "mercury": f"""
    <!-- the caduceus and a purse -->
    <path d="M -8 -50 L -8 44" stroke="{INK}" stroke-width="3" stroke-linecap="round"/>
    <circle cx="-8" cy="-52" r="4" fill="{GOLD}" stroke="{INK}" stroke-width="1.2"/>
    <path d="M -8 -46 C -20 -56 -36 -50 -34 -38 C -26 -46 -16 -44 -8 -40 Z M -8 -46 C 4 -56 20 -50 18 -38
             C 10 -46 0 -44 -8 -40 Z" fill="{PARCHMENT_DEEP}" stroke="{INK}" stroke-width="1.1"
          stroke-linejoin="round"/>
    <path d="M -8 -30 C -24 -26 -24 -14 -8 -10 C 8 -6 8 6 -8 10 C -24 14 -24 26 -8 30
             M -8 -30 C 8 -26 8 -14 -8 -10 C -24 -6 -24 6 -8 10 C 8 14 8 26 -8 30" fill="none"
          stroke="{INK}" stroke-width="3.2"/>
    <path d="M -8 -30 C -16 -34 -20 -30 -16 -26 M -8 -30 C 0 -34 4 -30 0 -26" fill="none" stroke="{INK}"
          stroke-width="3.2" stroke-linecap="round"/>
    <path d="M 22 12 C 12 14 8 26 10 36 C 12 46 34 46 36 36 C 38 26 34 14 24 12 Z" fill="{TERRACOTTA}"
          stroke="{INK}" stroke-width="1.3"/>
    <path d="M 16 10 L 30 10 L 26 14 L 20 14 Z" fill="{INK}"/>
    <path d="M 18 14 C 20 18 26 18 28 14" fill="none" stroke="{GOLD}" stroke-width="1.5"/>
    <circle cx="23" cy="31" r="4" fill="{GOLD}" stroke="{INK}" stroke-width="0.9"/>
""",
    "attis": f"""
    <!-- the shepherd in his Phrygian cap, under a pine branch -->
{bust(-4, 10, 0.95)}
    <path d="M -26 -4 C -30 -26 -16 -42 4 -38 C 14 -36 20 -30 22 -22 C 18 -26 14 -26 12 -22 L 14 -10
             C 4 -14 -12 -12 -26 -4 Z" fill="{TERRACOTTA}" stroke="{INK}" stroke-width="1.3" stroke-linejoin="round"/>
    <path d="M -26 -4 C -12 -12 4 -14 14 -10" fill="none" stroke="{GOLD}" stroke-width="2.2"/>
    <path d="M -26 -4 C -30 4 -30 14 -26 22" fill="none" stroke="{TERRACOTTA}" stroke-width="5"/>
    <path d="M 20 -48 L 36 -26" stroke="{INK}" stroke-width="2"/>
    <path d="M 24 -42 L 20 -32 M 24 -42 L 32 -44 M 28 -36 L 24 -26 M 28 -36 L 38 -38 M 32 -31 L 29 -22
             M 32 -31 L 40 -32" stroke="{INK}" stroke-width="1.1"/>
    <path d="M 36 -26 C 30 -24 30 -14 36 -10 C 42 -14 42 -24 36 -26 Z" fill="{PARCHMENT_DEEP}" stroke="{INK}"
          stroke-width="1"/>
    <path d="M 32 -20 L 40 -20 M 33 -15 L 39 -15 M 36 -25 L 36 -11" stroke="{INK}" stroke-width="0.7"/>
""",
    "ceres": f"""
    <!-- a sheaf of wheat ears bound together -->
{wheat_ear(0, 46, -18, 1.05)}{wheat_ear(0, 46, 0, 1.15)}{wheat_ear(0, 46, 18, 1.05)}
    <path d="M -6 22 C -2 25 2 25 6 22 L 6 28 C 2 31 -2 31 -6 28 Z" fill="{TERRACOTTA}" stroke="{INK}"
          stroke-width="1"/>
""",
    "adonis": f"""
    <!-- an anemone in bloom, and a bud -->
    <path d="M 0 52 C 2 34 -2 20 0 6" fill="none" stroke="{INK}" stroke-width="2.4"/>
    <path d="M 0 40 C 8 34 16 36 20 30 C 12 28 4 32 0 40 Z M 0 30 C -8 24 -16 26 -22 18 C -12 16 -4 22 0 30 Z"
          fill="{INK}"/>
    <path d="M 2 26 C 14 20 22 6 26 -8" fill="none" stroke="{INK}" stroke-width="1.6"/>
    <ellipse cx="27" cy="-13" rx="5" ry="7" fill="{TERRACOTTA}" stroke="{INK}" stroke-width="1.1"
             transform="rotate(20 27 -13)"/>
    <g transform="translate(-4 -16)">
      {''.join(f'<ellipse cx="0" cy="-17" rx="10" ry="15" transform="rotate({a})" fill="{TERRACOTTA}" stroke="{INK}" stroke-width="1.2"/>' for a in range(0, 360, 60))}
      {''.join(f'<path d="M 0 -8 L 0 -24" transform="rotate({a})" stroke="{INK_SOFT}" stroke-width="0.7"/>' for a in range(0, 360, 60))}
      <circle r="9" fill="{INK}"/>
      {''.join(f'<circle cx="0" cy="-11" r="1.3" transform="rotate({a})" fill="{INK}"/>' for a in range(0, 360, 30))}
      <circle r="3" fill="{GOLD}"/>
    </g>
""",
    "vulcan": f"""
    <!-- the smith's hammer over his anvil, sparks flying -->
    <path d="M -34 10 L 28 10 C 36 10 40 14 44 20 C 34 20 26 22 24 26 L 14 26 L 10 36 L 20 46 L -24 46
             L -20 36 L -24 26 L -30 26 C -34 20 -36 14 -34 10 Z" fill="{INK}"/>
    <path d="M -30 14 L 24 14" stroke="{TERRACOTTA}" stroke-width="1.4"/>
    <g transform="rotate(-35 -4 -20)">
      <path d="M -4 -40 L -4 14" stroke="{INK}" stroke-width="4.5" stroke-linecap="round"/>
      <path d="M -4 -40 L -4 14" stroke="{TERRACOTTA}" stroke-width="2"/>
      <rect x="-20" y="-50" width="32" height="13" rx="1.5" fill="{GOLD}" stroke="{INK}" stroke-width="1.4"/>
      <path d="M -14 -50 L -14 -37 M 6 -50 L 6 -37" stroke="{INK}" stroke-width="0.9"/>
    </g>
    <g stroke="{GOLD}" stroke-width="1.6" stroke-linecap="round">
      <path d="M 14 -6 L 22 -14 M 18 0 L 30 -4 M 10 -10 L 12 -22 M 24 4 L 34 6"/>
    </g>
    {star(28, -18, 4, PALE_GOLD)}
""",
    "diana": f"""
    <!-- a crescent moon above the huntress's bow and arrow -->
    <path d="M -14 -52 A 15 15 0 1 0 6 -30 A 12 12 0 1 1 -14 -52 Z" fill="{PALE_GOLD}" stroke="{INK}"
          stroke-width="1.2"/>
    <path d="M 12 -28 C 40 -6 40 34 12 56" fill="none" stroke="{INK}" stroke-width="5.5" stroke-linecap="round"/>
    <path d="M 12 -28 C 40 -6 40 34 12 56" fill="none" stroke="{TERRACOTTA}" stroke-width="2.2"
          stroke-linecap="round"/>
    <path d="M 12 -28 L 12 56" stroke="{INK_SOFT}" stroke-width="1"/>
    <path d="M -32 14 L 36 14" stroke="{INK}" stroke-width="2.6"/>
    <path d="M 44 14 L 32 8 L 34 14 L 32 20 Z" fill="{INK}" stroke="{INK}" stroke-linejoin="round"/>
    <path d="M -28 14 L -36 6 L -42 6 L -36 14 L -42 22 L -36 22 Z" fill="{TERRACOTTA}" stroke="{INK}"
          stroke-width="1" stroke-linejoin="round"/>
""",
    "pan": f"""
    <!-- the horned god and his pipes -->
{bust(-8, 0, 0.9)}
    <g fill="{PARCHMENT_DEEP}" stroke="{INK}" stroke-width="1.2" stroke-linejoin="round">
      <path d="M -14 -18 C -16 -34 -30 -42 -40 -36 C -30 -34 -24 -28 -22 -16 Z"/>
      <path d="M -4 -20 C -2 -38 -14 -50 -26 -46 C -16 -42 -12 -34 -12 -20 Z"/>
    </g>
    <path d="M -12 -26 L -6 -27 M -14 -33 L -8 -36 M -18 -40 L -14 -44 M -22 -24 L -16 -25 M -26 -30 L -21 -33"
          stroke="{INK}" stroke-width="0.9"/>
    <path d="M -7 -2 L -20 -13 L -12 4 Z" fill="{PARCHMENT_DEEP}" stroke="{INK}" stroke-width="1"/>
    <path d="M 10 20 C 8 26 6 30 4 34 L 12 26 Z" fill="{INK}"/>
    <g transform="translate(8 14) rotate(-8)">
      {''.join(f'<rect x="{i * 6}" y="0" width="5.4" height="{40 - i * 5}" rx="1" fill="{GOLD}" stroke="{INK}" stroke-width="0.9"/>' for i in range(6))}
      <path d="M -1 8 L 36 8" stroke="{TERRACOTTA}" stroke-width="2.4"/>
    </g>
""",
    "vesta": f"""
    <!-- the sacred fire on its round altar -->
    <path d="M 0 -52 C 14 -34 26 -20 20 -4 C 16 6 8 8 0 8 C -8 8 -16 6 -20 -4 C -26 -20 -10 -30 -6 -44
             C -2 -34 2 -30 0 -52 Z" fill="{TERRACOTTA}" stroke="{INK}" stroke-width="1.3" stroke-linejoin="round"/>
    <path d="M 0 -24 C 8 -16 12 -8 8 0 C 6 4 -6 4 -8 0 C -10 -8 -4 -14 0 -24 Z" fill="{GOLD}"/>
    <path d="M 0 -12 C 4 -8 4 -2 0 2 C -3 -2 -3 -8 0 -12 Z" fill="{PALE_GOLD}"/>
    <path d="M -30 8 L 30 8 L 26 16 L -26 16 Z" fill="{GOLD}" stroke="{INK}" stroke-width="1.3"
          stroke-linejoin="round"/>
    <path d="M -22 16 L 22 16 L 22 42 L -22 42 Z" fill="{INK}"/>
    <path d="M -14 18 L -14 40 M -5 18 L -5 40 M 5 18 L 5 40 M 14 18 L 14 40" stroke="{TERRACOTTA}"
          stroke-width="1.6"/>
    <path d="M -30 42 L 30 42 L 30 50 L -30 50 Z" fill="{GOLD}" stroke="{INK}" stroke-width="1.3"/>
""",
    "juno": f"""
    <!-- a peacock feather -->
    <path d="M 20 56 C 12 30 4 0 -2 -30" fill="none" stroke="{INK}" stroke-width="2"/>
    <g stroke="{INK_SOFT}" stroke-width="0.9" fill="none">
      {' '.join(f'<path d="M {20 - t * 22:.1f} {56 - t * 86:.1f} l -20 -8 M {20 - t * 22:.1f} {56 - t * 86:.1f} l 18 -12"/>' for t in [i / 12 for i in range(2, 10)])}
    </g>
    <ellipse cx="-4" cy="-30" rx="20" ry="26" fill="{TERRACOTTA}" stroke="{INK}" stroke-width="1.2"
             transform="rotate(-14 -4 -30)"/>
    <ellipse cx="-4" cy="-28" rx="13" ry="17" fill="{GOLD}" stroke="{INK}" stroke-width="1"
             transform="rotate(-14 -4 -28)"/>
    <ellipse cx="-4" cy="-26" rx="8" ry="10" fill="#1f4f5a" stroke="{INK}" stroke-width="1"
             transform="rotate(-14 -4 -26)"/>
    <ellipse cx="-4" cy="-24" rx="4" ry="5" fill="{INK}" transform="rotate(-14 -4 -24)"/>
""",
    "neptune": f"""
    <!-- the trident rising from the waves -->
    <path d="M 0 -30 L 0 44" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>
    <path d="M -22 -44 L -22 -24 C -22 -14 -12 -10 0 -10 C 12 -10 22 -14 22 -24 L 22 -44" fill="none"
          stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>
    <path d="M 0 -10 L 0 -52" stroke="{INK}" stroke-width="4"/>
    <path d="M -22 -54 L -28 -40 L -16 -40 Z M 0 -62 L -6 -48 L 6 -48 Z M 22 -54 L 16 -40 L 28 -40 Z"
          fill="{GOLD}" stroke="{INK}" stroke-width="1.2" stroke-linejoin="round"/>
    <path d="M -6 -8 L 6 -8 L 5 0 L -5 0 Z" fill="{GOLD}" stroke="{INK}" stroke-width="1"/>
    <g fill="none" stroke-linecap="round">
      <path d="M -40 26 C -34 18 -26 18 -22 24 C -18 30 -10 30 -6 24 C -2 18 6 18 10 24 C 14 30 22 30 26 24
               C 30 18 36 18 40 24" stroke="{WATER}" stroke-width="3.4"/>
      <path d="M -40 40 C -34 32 -26 32 -22 38 C -18 44 -10 44 -6 38 C -2 32 6 32 10 38 C 14 44 22 44 26 38
               C 30 32 36 32 40 38" stroke="{WATER}" stroke-width="3.4"/>
    </g>
""",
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
        f'  <!-- attributes -->\n'
        f'  <g transform="translate(50 62) scale(0.7)">{DEITY_EMBLEMS[key]}  </g>\n'
        + tabula(50, 118, 76, 16, label, size))
    return svg(100, 140, label.title(), body)


# ---------------------------------------------------------------------------
# The input page: a zodiac wheel in the night sky above a column wreathed in laurel.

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
    star_marks = "\n".join("  " + star(x, y, r * 2.2, PALE_GOLD, GOLD) for x, y, r in stars)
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
  <rect width="292" height="500" fill="#24180a"/>
  <rect x="6" y="6" width="280" height="488" fill="url(#sky)" stroke="{GOLD}" stroke-width="2"/>
  <rect x="12" y="12" width="268" height="476" fill="none" stroke="{BRONZE}" stroke-width="1"/>
{star_marks}
  <!-- zodiac wheel -->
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
  <!-- column -->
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
"""
    return svg(292, 500, "Zodiac wheel over a laurelled column", body)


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
    for name in SIGN_NAMES:
        write(HERE / "signs" / f"{name}.svg", sign_svg(name))
    for key, label in DEITIES:
        write(HERE / "deities" / f"{key}.svg", deity_svg(key, label))
    write(HERE / "input.svg", input_svg())
    write(HERE / "icon" / "orvanta.svg", icon_svg(small=False))
    write(HERE / "icon" / "orvanta-small.svg", icon_svg(small=True))


if __name__ == "__main__":
    main()
