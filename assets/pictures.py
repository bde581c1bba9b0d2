"""Draws the skin pictures as 24-bit BMP files into the folder given.

A calm blue and white theme. Pictures that sit on another picture (the
title-strip buttons, the side buttons, the reminder's close button) are drawn
on a copy of what lies under them, so their rounded corners blend in.
"""
import math
import sys

from raster import (Canvas, rgb, ramp, box, rect, circle, ring, segment, superellipse,
                    union, intersect, subtract, outline, save_bmp)

FRAME = rgb(0x2F6DB5)       # window borders
DEEP = rgb(0x1F5FA8)
INK = rgb(0x1D4F8C)         # dark blue text and glyphs
WHITE = (255, 255, 255)

# ---- the emblem shared with the icon --------------------------------------

def emblem(c, cx, cy, size):
    """A round blue badge with a white stylised Q, size pixels across."""
    r = size / 2
    c.fill(circle(cx, cy, r), lambda x, y: ramp([(0, rgb(0x6DB3F2)), (1, rgb(0x1F5FB0))], (y - cy + r) / size),
           (cx - r - 1, cy - r - 1, cx + r + 1, cy + r + 1))
    c.fill(outline(circle(cx, cy, r), 1.2), rgb(0x1B4F91), (cx - r - 1, cy - r - 1, cx + r + 1, cy + r + 1))
    glyph = union(ring(cx, cy - 0.03 * size, 0.25 * size, 0.1 * size),
                  segment(cx + 0.07 * size, cy + 0.1 * size, cx + 0.25 * size, cy + 0.29 * size, 0.11 * size))
    c.fill(glyph, WHITE, (cx - r, cy - r, cx + r, cy + r))


# ---- main window ------------------------------------------------------------

def main_background():
    c = Canvas(759, 397)
    c.vgradient([(0, rgb(0xE8F1FB)), (1, rgb(0xD2E3F5))])
    c.frame(FRAME)
    c.frame(WHITE, 1)
    return c


def title_strip():
    c = Canvas(760, 28)
    c.vgradient([(0, rgb(0xFAFCFF)), (0.5, rgb(0xE3EEFA)), (0.52, rgb(0xD5E5F7)), (1, rgb(0xC3D9F2))])
    c.line(0, 27, 759, 27, rgb(0x7FA9D9))
    c.line(0, 0, 759, 0, FRAME)
    c.line(0, 0, 0, 27, FRAME)
    c.line(758, 0, 758, 27, FRAME)   # the window is 759 wide: its right border
    return c


def side_panel():
    c = Canvas(121, 363)
    c.vgradient([(0, rgb(0xF8FBFF)), (1, rgb(0xD9E8F8))])
    c.line(120, 0, 120, 362, rgb(0x9DBFE3))
    c.line(0, 362, 120, 362, rgb(0x9DBFE3))
    emblem(c, 65, 42, 54)
    for y in (80, 281):
        c.hgradient([(0, rgb(0xD9E8F8)), (0.5, rgb(0x8DB6E2)), (1, rgb(0xD9E8F8))], (16, y, 98, 1))
    return c


def side_strip():
    c = Canvas(9, 362)
    c.hgradient([(0, DEEP), (0.45, rgb(0x5B9BE0)), (1, DEEP)])
    for y in range(10, 362, 14):
        c.fill(circle(4.5, y + 0.5, 1.6), rgb(0xD8E8FA), (0, y - 3, 9, y + 4))
    return c


def glyph_cart(x0, y0):
    return union(segment(x0 + 1, y0 + 3, x0 + 5, y0 + 3, 2),
                 segment(x0 + 5, y0 + 3, x0 + 8, y0 + 14, 2),
                 segment(x0 + 8, y0 + 14, x0 + 19, y0 + 14, 2),
                 segment(x0 + 19, y0 + 14, x0 + 21, y0 + 7, 2),
                 segment(x0 + 21, y0 + 7, x0 + 6.5, y0 + 7, 2),
                 segment(x0 + 7.5, y0 + 10.5, x0 + 19.5, y0 + 10.5, 1.4),
                 circle(x0 + 9.5, y0 + 18.5, 2), circle(x0 + 17.5, y0 + 18.5, 2))


def glyph_clock(x0, y0):
    cx, cy = x0 + 11, y0 + 12
    return union(ring(cx, cy, 7.5, 2.2),
                 segment(cx, cy, cx, cy - 5, 1.8), segment(cx, cy, cx + 3.5, cy + 2, 1.8),
                 intersect(circle(cx - 7, cy - 8, 4), subtract(box(cx - 7, cy - 8, 6, 6), circle(cx, cy, 9.5))),
                 intersect(circle(cx + 7, cy - 8, 4), subtract(box(cx + 7, cy - 8, 6, 6), circle(cx, cy, 9.5))),
                 segment(cx - 5, cy + 6, cx - 7, cy + 9, 1.8), segment(cx + 5, cy + 6, cx + 7, cy + 9, 1.8))


def glyph_pad(x0, y0):
    cx, cy = x0 + 11, y0 + 12
    body = union(rect(x0, cy - 6, 22, 12, 5.5), circle(x0 + 5, cy + 4, 4.5), circle(x0 + 17, cy + 4, 4.5))
    cross = union(rect(x0 + 3, cy - 2.2, 7, 2.4), rect(x0 + 5.3, cy - 4.5, 2.4, 7))
    buttons = union(circle(x0 + 15, cy - 1, 1.5), circle(x0 + 18.5, cy + 1.5, 1.5))
    return subtract(body, union(cross, buttons))


def glyph_calendar(x0, y0):
    page = rect(x0 + 1, y0 + 4, 20, 17, 2.5)
    grid = union(*[rect(x0 + 4.5 + 5 * i, y0 + 11 + 4.2 * j, 3, 2.6) for i in range(3) for j in range(2)])
    return union(subtract(page, rect(x0 + 3, y0 + 9.5, 16, 9.5)), grid,
                 segment(x0 + 6, y0 + 2, x0 + 6, y0 + 6, 2), segment(x0 + 16, y0 + 2, x0 + 16, y0 + 6, 2))


def side_button(under, label, glyph, hot):
    c = under.crop(0, 0, 100, 40)
    shape = rect(0.5, 0.5, 99, 39, 7)
    if hot:
        c.fill(shape, lambda x, y: ramp([(0, rgb(0x74B4F2)), (0.5, rgb(0x4A90E0)), (1, rgb(0x2A6EC2))], y / 40))
        c.fill(outline(shape, 1), DEEP)
        ink = WHITE
    else:
        c.fill(shape, lambda x, y: ramp([(0, WHITE), (0.5, rgb(0xF1F7FD)), (1, rgb(0xDCEAF8))], y / 40))
        c.fill(outline(shape, 1), rgb(0x8DB6E2))
        ink = INK
    c.fill(outline(rect(1.5, 1.5, 97, 37, 6), 1), WHITE, alpha=0.45)
    c.fill(glyph(12, 8), ink, (8, 4, 40, 36))
    c.text(label, (38, 0, 58, 40), 16, ink, "center", 0, -1)
    return c


def title_button(under, glyph, hot, danger):
    c = under
    shape = rect(0.5, 0.5, 16, 16, 3)
    if hot:
        stops = [(0, rgb(0xF47A6A)), (1, rgb(0xC9362B))] if danger else [(0, rgb(0x6AAAF0)), (1, rgb(0x2A6EC2))]
        c.fill(shape, lambda x, y: ramp(stops, y / 17))
        c.fill(outline(shape, 1), rgb(0xA52A20) if danger else DEEP)
        ink = WHITE
    else:
        c.fill(shape, lambda x, y: ramp([(0, WHITE), (1, rgb(0xDCE8F6))], y / 17))
        c.fill(outline(shape, 1), rgb(0x8DB1DA))
        ink = rgb(0x2F5F9A)
    c.fill(glyph, ink)
    return c


MINUS = segment(5, 11.5, 12, 11.5, 2)
CROSS = union(segment(5.5, 5.5, 11.5, 11.5, 1.9), segment(11.5, 5.5, 5.5, 11.5, 1.9))


# ---- control-panel shortcut buttons and the usage bar ------------------------

SHORTCUTS = [
    ("systemPropertiesButton", "系统属性设置"), ("displayPropertiesButton", "显示属性设置"),
    ("soundPropertiesButton", "声音音频设置"), ("keyboardPropertiesButton", "键盘属性设置"),
    ("mousePropertiesButton", "鼠标属性设置"), ("datePropertiesButton", "日期时间设置"),
    ("internetPropertiesButton", "上网属性设置"), ("accountSettingsButton", "用户帐号设置"),
    ("programSettingsButton", "添加删除程序"), ("systemInformationButton", "显示系统信息"),
]


def shortcut_button(caption, hot):
    c = Canvas(245, 24)
    if hot:
        c.vgradient([(0, rgb(0xFFE2B0)), (0.5, rgb(0xFFC46E)), (1, rgb(0xF9A941))])
        c.frame(rgb(0xE08A24))
        bullet, shine, ink = rgb(0x2E9E3A), rgb(0xA8EBA0), rgb(0x0B47A8)
    else:
        c.vgradient([(0, rgb(0xF3FBEE)), (1, rgb(0xDDF2CF))])
        c.frame(rgb(0xBEE0A6))
        bullet, shine, ink = rgb(0x333333), rgb(0x9A9A9A), rgb(0x222222)
    c.fill(circle(14, 12, 4.5), bullet, (8, 6, 20, 18))
    c.fill(circle(12.8, 10.6, 1.5), shine, (8, 6, 20, 18), 0.8)
    c.text(caption, (26, 0, 215, 24), 14, ink, "west", 0, 0)
    return c


def usage_bar(full):
    c = Canvas(233, 24)
    if full:
        c.vgradient([(0, rgb(0xC6F5B0)), (0.45, rgb(0x6CD152)), (0.55, rgb(0x4DBE38)), (1, rgb(0x2F9A27))])
        c.fill(rect(2, 2, 229, 8, 3), WHITE, alpha=0.35)
        c.frame(rgb(0x3D7F2E))
    else:
        c.vgradient([(0, rgb(0xDCE3EA)), (0.3, rgb(0xF5F7FA)), (1, rgb(0xE6EBF0))])
        for k in range(1, 10):
            x = round(k * 23.3)
            c.line(x, 4, x, 19, rgb(0xD0D8E1))
        c.frame(rgb(0x7C96B0))
    return c


# ---- scheduler ------------------------------------------------------------

NEAR_WHITE = (254, 254, 254)


def alarm_shape():
    """The alarm window: a rounded clock body with a thin rim, two bells, a
    hammer and two feet. The face inside the rim is light (every channel at
    least 0xD0) and holds every control of the window with room to spare; the
    rim is darker. White is what lies outside and gets cut out of the window."""
    c = Canvas(240, 230)
    body = rect(0.5, 9, 239, 219, 26)
    face = rect(4, 13, 232, 211, 22)
    bells = union(circle(22, 18, 18), circle(218, 18, 18))
    hammer = union(segment(120, 3, 120, 10, 4), circle(120, 4, 3.5))
    feet = union(segment(34, 221, 22, 229, 9), segment(206, 221, 218, 229, 9))
    whole = union(body, bells, hammer, feet)
    rim_dark, rim_light = rgb(0x1B4A85), rgb(0x3F86D4)
    metal = lambda x, y: ramp([(0, rgb(0x7DB8F0)), (0.5, rgb(0x3A7CC8)), (1, rgb(0x1E4F8F))], y / 40)
    c.fill(union(bells, hammer), metal, (0, 0, 240, 45))
    c.fill(outline(bells, 1.5), rim_dark, (0, 0, 240, 45))
    c.fill(feet, rgb(0x1E4F8F), (0, 200, 240, 230))
    c.fill(body, lambda x, y: ramp([(0, rim_light), (1, rim_dark)], y / 230))
    c.fill(face, lambda x, y: ramp([(0, rgb(0xFAFCFF)), (0.8, rgb(0xEDF4FC)), (1, rgb(0xDCE8F6))],
                                   math.hypot((x - 120) / 116, (y - 118.5) / 106)))
    c.fill(outline(face, 1), rgb(0x9CC2EA))
    # the outline is hard: outside is pure white, inside never is
    for y in range(230):
        for x in range(240):
            p = c.px[y * 240 + x]
            if whole(x + 0.5, y + 0.5) > 0:
                p[:] = [255, 255, 255]
            elif all(round(v) >= 255 for v in p):
                p[:] = list(NEAR_WHITE)
    return c


def reminder_background():
    c = Canvas(210, 175)
    c.vgradient([(0, rgb(0xF8FBFF)), (1, rgb(0xE1EDF9))])
    c.vgradient([(0, rgb(0x5C9EE6)), (1, rgb(0x2763AE))], (0, 0, 210, 34))
    c.line(0, 34, 209, 34, rgb(0x1F5596))
    c.line(1, 1, 208, 1, rgb(0x8EC0F2))
    # a small bell before the title
    bell = union(intersect(circle(19, 17, 7), rect(10, 9, 18, 8.5)), rect(12, 16, 14, 5, 1),
                 circle(19, 23, 2), circle(19, 9, 1.5))
    c.fill(bell, WHITE, (8, 5, 30, 28))
    c.text("闹钟提醒", (32, 0, 140, 34), 15, WHITE, "west", 0, 0)
    # a faint clock in the lower right corner
    c.fill(ring(178, 146, 22, 3), rgb(0xC9DCF1), (150, 118, 205, 172))
    c.fill(union(segment(178, 146, 178, 132, 3), segment(178, 146, 188, 152, 3)), rgb(0xC9DCF1),
           (150, 118, 205, 172))
    c.frame(FRAME)
    return c


def small_close_button(under, hot):
    """The 17 x 17 close button of the small skinned windows, on the picture under it."""
    shape = rect(0.5, 0.5, 16, 16, 3)
    if hot:
        under.fill(shape, lambda x, y: ramp([(0, rgb(0xF47A6A)), (1, rgb(0xC9362B))], y / 17))
        under.fill(outline(shape, 1), rgb(0xF8C4BC))
    else:
        under.fill(outline(shape, 1), rgb(0xA8CDF4), alpha=0.8)
    under.fill(CROSS, WHITE)
    return under


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "."
    save_bmp(folder, "mainBackground", main_background())
    strip = title_strip()
    save_bmp(folder, "titleStrip", strip)
    save_bmp(folder, "minimiseButton", title_button(strip.crop(714, 5, 17, 17), MINUS, False, False))
    save_bmp(folder, "minimiseButtonHot", title_button(strip.crop(714, 5, 17, 17), MINUS, True, False))
    save_bmp(folder, "closeButton", title_button(strip.crop(734, 5, 17, 17), CROSS, False, True))
    save_bmp(folder, "closeButtonHot", title_button(strip.crop(734, 5, 17, 17), CROSS, True, True))
    panel = side_panel()
    save_bmp(folder, "sidePanel", panel)
    save_bmp(folder, "sideStrip", side_strip())
    for k, (name, label, glyph) in enumerate([("shoppingButton", "购物", glyph_cart),
                                              ("alarmButton", "闹钟", glyph_clock),
                                              ("gamesButton", "游戏", glyph_pad),
                                              ("calendarButton", "万年历", glyph_calendar)]):
        under = panel.crop(8, 87 + 48 * k, 100, 40)
        save_bmp(folder, name, side_button(under, label, glyph, False))
        save_bmp(folder, name + "Hot", side_button(under, label, glyph, True))
    for name, caption in SHORTCUTS:
        save_bmp(folder, name, shortcut_button(caption, False))
        save_bmp(folder, name + "Hot", shortcut_button(caption, True))
    save_bmp(folder, "usageBarEmpty", usage_bar(False))
    save_bmp(folder, "usageBarFull", usage_bar(True))
    save_bmp(folder, "alarmWindowShape", alarm_shape())
    reminder = reminder_background()
    save_bmp(folder, "reminderBackground", reminder)
    save_bmp(folder, "reminderCloseButton", small_close_button(reminder.crop(184, 6, 17, 17), False))
    save_bmp(folder, "reminderCloseButtonHot", small_close_button(reminder.crop(184, 6, 17, 17), True))


if __name__ == "__main__":
    main()
