"""Draws the quick-launch toolbar's pictures and the download prompt's into
the folder given, in the blue and white of the main window's skin.

The toolbar's background has a deep blue left edge: it is the two-pixel
strip that stays on the screen while the toolbar is hidden. Each of its ten
buttons shows a simple glyph over a short label, in three pictures: normal,
with the pointer over it, and pressed. The buttons are drawn on a copy of
the background under them, so their rounded corners blend in.
"""
import math
import sys

from pictures import FRAME, DEEP, INK, WHITE, glyph_cart, glyph_clock, glyph_pad
from raster import Canvas, rgb, ramp, rect, circle, ring, segment, union, intersect, subtract, outline, save_bmp


TOOLBAR_SIZE = (66, 548)
BUTTON_SIZE = (58, 50)
BUTTON_LEFT = 4
PROMPT_SIZE = (375, 190)
PROMPT_CLOSE = (341, 0, 24, 22)


# ---- glyphs, each about 22 x 22 pixels from (x0, y0) -------------------------

def glyph_document(x0, y0):
    """A page with a folded corner and lines of text."""
    corner = rect(x0 + 13, y0 + 1, 6, 6)
    diagonal = lambda x, y: ((x - x0 - 13) - (y - y0 - 1)) / 1.414  # > 0 above the fold
    page = subtract(rect(x0 + 3, y0 + 1, 16, 21, 1.5), intersect(corner, lambda x, y: -diagonal(x, y)))
    page = subtract(page, intersect(corner, lambda x, y: abs(diagonal(x, y) + 0.7) - 0.55))
    lines = union(*[rect(x0 + 6, y0 + 9 + 3.4 * k, 10 if k < 3 else 6, 1.6) for k in range(4)])
    return subtract(page, lines)


def glyph_sheet(x0, y0):
    """A table of three by three cells."""
    sheet = rect(x0 + 1, y0 + 2, 20, 18, 2)
    cells = union(*[rect(x0 + 3.5 + 6 * i, y0 + 7.5 + 4.2 * j, 4.6, 3) for i in range(3) for j in range(3)])
    return subtract(sheet, cells)


def glyph_globe(x0, y0):
    """A globe: its rim, a meridian, the equator and two parallels."""
    cx, cy, r = x0 + 11, y0 + 11, 9.5
    lines = union(lambda x, y: abs(math.hypot((x - cx) / 4.6, (y - cy) / r) - 1) * 4.6 - 0.8,
                  lambda x, y: abs(x - cx) - 0.8,
                  lambda x, y: abs(y - cy) - 0.8,
                  lambda x, y: abs(abs(y - cy) - 5) - 0.7)
    return union(ring(cx, cy, r - 0.9, 1.8), intersect(circle(cx, cy, r - 1), lines))


def glyph_chat(x0, y0):
    bubble = union(rect(x0 + 1, y0 + 2, 20, 14, 5), segment(x0 + 6, y0 + 14, x0 + 4, y0 + 20, 2.4))
    dots = union(circle(x0 + 6.5, y0 + 9, 1.7), circle(x0 + 11, y0 + 9, 1.7), circle(x0 + 15.5, y0 + 9, 1.7))
    return subtract(bubble, dots)


def glyph_notes(x0, y0):
    heads = union(circle(x0 + 5.5, y0 + 17, 3.4), circle(x0 + 16.5, y0 + 15, 3.4))
    stems = union(segment(x0 + 8.4, y0 + 17, x0 + 8.4, y0 + 4, 1.8), segment(x0 + 19.4, y0 + 15, x0 + 19.4, y0 + 2, 1.8))
    beam = segment(x0 + 8.4, y0 + 4.5, x0 + 19.4, y0 + 2.5, 3.2)
    return union(heads, stems, beam)


def glyph_film(x0, y0):
    strip = rect(x0 + 1, y0 + 3, 20, 16, 1.5)
    holes = union(*[rect(x0 + 2.6 + 4.4 * k, y0 + y, 2.4, 2) for k in range(5) for y in (4.5, 15.5)])
    frame = rect(x0 + 3.5, y0 + 8, 15, 6, 0.8)
    return subtract(strip, union(holes, frame))


def glyph_more(x0, y0):
    return union(*[rect(x0 + 2 + 10 * i, y0 + 2 + 10 * j, 8, 8, 2) for i in range(2) for j in range(2)])


BUTTONS = [  # picture name, top, glyph, label
    ("toolbarWord", 23, glyph_document, "Word"),
    ("toolbarExcel", 73, glyph_sheet, "Excel"),
    ("toolbarInternet", 123, glyph_globe, "上网"),
    ("toolbarQq", 174, glyph_chat, "QQ"),
    ("toolbarMusic", 232, glyph_notes, "音乐"),
    ("toolbarVideo", 283, glyph_film, "电影"),
    ("toolbarGames", 333, glyph_pad, "游戏"),
    ("toolbarAlarm", 392, glyph_clock, "闹钟"),
    ("toolbarShopping", 444, glyph_cart, "购物"),
    ("toolbarMore", 496, glyph_more, "更多"),
]


# ---- the toolbar ---------------------------------------------------------------

def toolbar_background():
    width, height = TOOLBAR_SIZE
    c = Canvas(width, height)
    c.hgradient([(0, rgb(0xDCEAF8)), (0.5, rgb(0xF3F8FE)), (1, rgb(0xDCEAF8))])
    # the grip at the top, above the first button
    c.vgradient([(0, rgb(0x5C9EE6)), (1, rgb(0x2763AE))], (0, 0, width, 18))
    for k in range(3):
        c.fill(circle(width / 2 - 8 + 8 * k, 9, 1.8), rgb(0xD8E8FA), (0, 0, width, 18))
    # faint separators between the program launchers and the window buttons
    c.hgradient([(0, rgb(0xDCEAF8)), (0.5, rgb(0x8DB6E2)), (1, rgb(0xDCEAF8))], (8, 228, width - 16, 1))
    c.hgradient([(0, rgb(0xDCEAF8)), (0.5, rgb(0x8DB6E2)), (1, rgb(0xDCEAF8))], (8, 387, width - 16, 1))
    c.frame(FRAME)
    # the left edge: what stays on the screen while the toolbar is hidden
    c.hgradient([(0, DEEP), (1, rgb(0x3F86D4))], (0, 0, 2, height))
    return c


def toolbar_button(under, glyph, label, state):
    """state: 0 normal, 1 the pointer over it, 2 pressed."""
    c = under
    width, height = BUTTON_SIZE
    shape = rect(0.5, 0.5, width - 1, height - 1, 6)
    shift = 1 if state == 2 else 0
    if state == 0:
        c.fill(shape, WHITE, alpha=0.35)
        c.fill(outline(shape, 1), rgb(0xB7D0EC), alpha=0.6)
        ink = INK
    else:
        stops = [(0, rgb(0x74B4F2)), (0.5, rgb(0x4A90E0)), (1, rgb(0x2A6EC2))] if state == 1 else \
                [(0, rgb(0x2A6EC2)), (0.5, rgb(0x2F74C8)), (1, rgb(0x4A90E0))]
        c.fill(shape, lambda x, y: ramp(stops, y / height))
        c.fill(outline(shape, 1), DEEP)
        if state == 1:
            c.fill(outline(rect(1.5, 1.5, width - 3, height - 3, 5), 1), WHITE, alpha=0.45)
        ink = WHITE
    c.fill(glyph(18, 3 + shift), ink, (10, 0 + shift, 48, 28 + shift))
    c.text(label, (0, 27 + shift, width, 20), 13, ink, "center", 0, 0)
    return c


# ---- the download prompt --------------------------------------------------------

def glyph_download(cx, top):
    arrow = union(segment(cx, top, cx, top + 16, 4), segment(cx - 7, top + 9, cx, top + 17, 4),
                  segment(cx + 7, top + 9, cx, top + 17, 4))
    tray = union(segment(cx - 13, top + 16, cx - 13, top + 23, 3), segment(cx - 13, top + 23, cx + 13, top + 23, 3),
                 segment(cx + 13, top + 23, cx + 13, top + 16, 3))
    return union(arrow, tray)


def prompt_background():
    width, height = PROMPT_SIZE
    c = Canvas(width, height)
    c.vgradient([(0, rgb(0xF8FBFF)), (1, rgb(0xE1EDF9))])
    c.vgradient([(0, rgb(0x5C9EE6)), (1, rgb(0x2763AE))], (0, 0, width, 22))
    c.line(0, 22, width - 1, 22, rgb(0x1F5596))
    c.line(1, 1, width - 2, 1, rgb(0x8EC0F2))
    c.hgradient([(0, rgb(0xE1EDF9)), (0.5, rgb(0xA9C8EA)), (1, rgb(0xE1EDF9))], (12, 147, width - 24, 1))
    c.fill(glyph_download(338, 154), rgb(0xC9DCF1), (318, 150, 360, 182))
    c.frame(FRAME)
    return c


def prompt_close(under, state):
    shape = rect(3.5, 3.5, 17, 15, 3)
    glyph = union(segment(8.5, 7.5, 15.5, 14.5, 1.9), segment(15.5, 7.5, 8.5, 14.5, 1.9))
    if state == 0:
        under.fill(outline(shape, 1), rgb(0xA8CDF4), alpha=0.8)
    else:
        stops = [(0, rgb(0xF47A6A)), (1, rgb(0xC9362B))] if state == 1 else [(0, rgb(0xB02A20)), (1, rgb(0xD8473A))]
        under.fill(shape, lambda x, y: ramp(stops, y / 22))
        under.fill(outline(shape, 1), rgb(0xF8C4BC))
    under.fill(glyph, WHITE)
    return under


SUFFIXES = ("", "Hot", "Pressed")


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "."
    background = toolbar_background()
    save_bmp(folder, "toolbarBackground", background)
    for name, top, glyph, label in BUTTONS:
        for state, suffix in enumerate(SUFFIXES):
            save_bmp(folder, name + suffix, toolbar_button(background.crop(BUTTON_LEFT, top, *BUTTON_SIZE), glyph, label, state))
    prompt = prompt_background()
    save_bmp(folder, "downloadPromptBackground", prompt)
    for state, suffix in enumerate(SUFFIXES):
        save_bmp(folder, "downloadPromptClose" + suffix, prompt_close(prompt.crop(*PROMPT_CLOSE), state))


if __name__ == "__main__":
    main()
