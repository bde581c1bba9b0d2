"""Draws the skins of the games and calendar windows and their close buttons
as 24-bit BMP files into the folder given, in the main window's blue and
white theme."""
import sys

from raster import Canvas, rgb, ramp, rect, outline, save_bmp
from pictures import (FRAME, INK, WHITE, emblem, glyph_pad, glyph_calendar, union, segment,
                      small_close_button)


def page_frame(c, left, top, width, height):
    """A sunken edge just outside a browser's place."""
    c.line(left - 1, top - 1, left + width, top - 1, rgb(0x7FA9D9))
    c.line(left - 1, top - 1, left - 1, top + height, rgb(0x7FA9D9))
    c.line(left - 1, top + height, left + width, top + height, WHITE)
    c.line(left + width, top - 1, left + width, top + height, WHITE)


def games_background():
    c = Canvas(841, 501)
    c.vgradient([(0, rgb(0xE8F1FB)), (1, rgb(0xD2E3F5))])
    # the head: a light strip the tabs stand on
    c.vgradient([(0, rgb(0xFAFCFF)), (0.5, rgb(0xE3EEFA)), (0.52, rgb(0xD5E5F7)), (1, rgb(0xC3D9F2))], (0, 0, 841, 54))
    c.line(0, 54, 840, 54, rgb(0x7FA9D9))
    # the window's name beside the tabs, with the games glyph
    c.fill(glyph_pad(262, 19), INK, (258, 14, 290, 48))
    c.text("游戏导航", (292, 14, 120, 34), 17, INK, "west", 0, 0, bold=True)
    emblem(c, 632, 29, 22)
    page_frame(c, 6, 55, 828, 437)
    c.frame(FRAME)
    c.frame(WHITE, 1)
    return c


def games_close(under, state):
    """The games window's 40 x 32 close button: normal, hot or held down."""
    c = under
    shape = rect(2.5, 2.5, 35, 27, 6)
    if state == "normal":
        c.fill(shape, lambda x, y: ramp([(0, WHITE), (1, rgb(0xDCE8F6))], y / 32))
        c.fill(outline(shape, 1), rgb(0x8DB1DA))
        ink = rgb(0x2F5F9A)
    else:
        stops = [(0, rgb(0xF47A6A)), (1, rgb(0xC9362B))] if state == "hot" else [(0, rgb(0xB83227)), (1, rgb(0xE0574A))]
        c.fill(shape, lambda x, y: ramp(stops, y / 32))
        c.fill(outline(shape, 1), rgb(0xA52A20))
        ink = WHITE
    cross = union(segment(14.5, 10.5, 25.5, 21.5, 2.6), segment(25.5, 10.5, 14.5, 21.5, 2.6))
    c.fill(cross, ink, (10, 6, 30, 26))
    return c


def calendar_background():
    c = Canvas(754, 558)
    c.vgradient([(0, rgb(0xF8FBFF)), (1, rgb(0xE1EDF9))])
    # the title strip, dark so that the title label writes in white on it
    c.vgradient([(0, rgb(0x5C9EE6)), (1, rgb(0x2763AE))], (0, 0, 754, 31))
    c.line(0, 31, 753, 31, rgb(0x1F5596))
    c.line(1, 1, 752, 1, rgb(0x8EC0F2))
    c.fill(glyph_calendar(684, 4), rgb(0xC9DCF1), (680, 2, 710, 30), 0.6)
    page_frame(c, 3, 33, 746, 520)
    c.frame(FRAME)
    return c


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "."
    games = games_background()
    save_bmp(folder, "gamesBackground", games)
    for suffix, state in (("", "normal"), ("Hot", "hot"), ("Down", "down")):
        save_bmp(folder, "gamesCloseButton" + suffix, games_close(games.crop(787, 13, 40, 32), state))
    calendar = calendar_background()
    save_bmp(folder, "calendarBackground", calendar)
    save_bmp(folder, "calendarCloseButton", small_close_button(calendar.crop(726, 10, 17, 17), False))
    save_bmp(folder, "calendarCloseButtonHot", small_close_button(calendar.crop(726, 10, 17, 17), True))


if __name__ == "__main__":
    main()
