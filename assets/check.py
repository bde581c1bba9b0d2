"""Checks the assets in this folder and assets.rc: the names and sizes the
program expects, that every picture is stored compressed (a palette BMP or a
PNG), the alarm window's shape, the icon's six images (the exe's own icon,
which assets.rc does not list again), and that both tunes are well-formed
standard MIDI files of a sensible length.
Prints every fault and exits with 1 when there is one."""
import os
import re
import struct
import sys
import zlib

import toolbar_pictures
from raster import read_picture

HERE = os.path.dirname(os.path.abspath(__file__))

SHORTCUTS = ["systemPropertiesButton", "displayPropertiesButton", "soundPropertiesButton",
             "keyboardPropertiesButton", "mousePropertiesButton", "datePropertiesButton",
             "internetPropertiesButton", "accountSettingsButton", "programSettingsButton",
             "systemInformationButton"]

PICTURES = {"mainBackground": (759, 397), "titleStrip": (760, 28), "sidePanel": (121, 363),
            "sideStrip": (9, 362), "usageBarEmpty": (233, 24), "usageBarFull": (233, 24),
            "alarmWindowShape": (240, 230), "reminderBackground": (210, 175)}
for base, size in [("minimiseButton", (17, 17)), ("closeButton", (17, 17)), ("reminderCloseButton", (17, 17)),
                   ("shoppingButton", (100, 40)), ("alarmButton", (100, 40)), ("gamesButton", (100, 40)),
                   ("calendarButton", (100, 40))] + [(name, (245, 24)) for name in SHORTCUTS]:
    PICTURES[base] = PICTURES[base + "Hot"] = size
PICTURES.update(toolbar_pictures.sizes())

# The portal windows' skins and close buttons.
PICTURES.update(gamesBackground=(841, 501), calendarBackground=(754, 558), calendarCloseButton=(17, 17),
                calendarCloseButtonHot=(17, 17), gamesCloseButton=(40, 32), gamesCloseButtonHot=(40, 32),
                gamesCloseButtonDown=(40, 32))

OTHER_ASSETS = dict(chimeTune="chimeTune.mid", customAlarmTune="customAlarmTune.mid")
# The program's icon is the exe's icon resource (platform/win32/quorlin.rc), not an RCDATA asset.
ICON_FILE = "programIcon.ico"

faults = []


def fault(text):
    faults.append(text)


def read_compressed(name, data):
    """Rows of a picture stored compressed (a palette BMP of 4 or 8 bits, or
    a PNG), or None after reporting a fault."""
    if data[:2] == b"BM" and (len(data) < 54 or struct.unpack_from("<H", data, 28)[0] not in (4, 8)):
        return fault("%s: a BMP picture must be a palette BMP (4 or 8 bits); run make-assets" % name)
    if data[:2] == b"BM" and struct.unpack_from("<I", data, 2)[0] != len(data):
        return fault("%s: file size %d does not match its header" % (name, len(data)))
    try:
        return read_picture(data)
    except (ValueError, IndexError, struct.error, zlib.error) as e:
        return fault("%s: cannot be read: %s" % (name, e))


def check_shape(rows):
    """The outline: cut out at the corners, no holes. That the face holds the
    alarm window's controls with room is checked against the window data
    itself by the native tests (tests/assets_test.cpp)."""
    height, width = len(rows), len(rows[0])
    white = [[p == (255, 255, 255) for p in row] for row in rows]
    # the white that is cut out must reach the picture's edge: a white pixel
    # enclosed by the outline would make a hole in the window
    outside = [[False] * width for _ in range(height)]
    stack = [(x, y) for y in range(height) for x in (0, width - 1)] + \
            [(x, y) for x in range(width) for y in (0, height - 1)]
    while stack:
        x, y = stack.pop()
        if 0 <= x < width and 0 <= y < height and white[y][x] and not outside[y][x]:
            outside[y][x] = True
            stack += [(x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)]
    holes = [(x, y) for y in range(height) for x in range(width) if white[y][x] and not outside[y][x]]
    if holes:
        fault("alarmWindowShape: %d white pixels inside the outline, first at %s" % (len(holes), holes[0]))
    if not (white[0][0] and white[0][width - 1] and white[height - 1][0] and white[height - 1][width - 1]):
        fault("alarmWindowShape: the corners are not cut out")


def check_icon(data):
    if len(data) < 6 or struct.unpack_from("<HHH", data) [:2] != (0, 1):
        return fault("programIcon: not an ICO file")
    count = struct.unpack_from("<H", data, 4)[0]
    found = []
    for i in range(count):
        w, h, colours, _, planes, bits, size, offset = struct.unpack_from("<BBBBHHII", data, 6 + 16 * i)
        if offset + size > len(data) or offset < 6 + 16 * count:
            fault("programIcon: image %d lies outside the file" % i)
            continue
        hdr, dw, dh, dplanes, dbits, comp = struct.unpack_from("<IiiHHI", data, offset)
        palette = 4 * (1 << dbits) if dbits <= 8 else 0
        need = hdr + palette + ((dw * dbits + 31) // 32) * 4 * dw + ((dw + 31) // 32) * 4 * dw
        if (hdr, dw, dh, dplanes, dbits, comp) != (40, w, 2 * h, 1, bits, 0) or w != h or size != need \
                or planes != 1 or colours != (0 if bits >= 8 else 1 << bits):
            fault("programIcon: image %d (%dx%d, %d bits) is malformed" % (i, w, h, bits))
        found.append((w, bits))
    if sorted(found) != sorted((s, b) for s in (16, 32, 48) for b in (8, 24)):
        fault("programIcon: images %s, expected 16, 32 and 48 pixels at 8 and 24 bits" % sorted(found))


def vlq(data, pos):
    value = 0
    for _ in range(4):
        byte = data[pos]
        pos += 1
        value = (value << 7) | (byte & 0x7F)
        if not byte & 0x80:
            return value, pos
    raise ValueError("variable-length number too long")


def midi_seconds(data):
    """Parses a standard MIDI file and returns its length in seconds."""
    if data[:4] != b"MThd":
        raise ValueError("no MThd chunk")
    length, fmt, ntracks, division = struct.unpack_from(">IHHH", data, 4)
    if length != 6 or fmt not in (0, 1) or ntracks < 1 or division & 0x8000 or division == 0:
        raise ValueError("unsupported header")
    pos, tempos, end_tick, programs, sounding = 14, [], 0, 0, 0
    for _ in range(ntracks):
        if data[pos:pos + 4] != b"MTrk":
            raise ValueError("missing MTrk chunk")
        size = struct.unpack_from(">I", data, pos + 4)[0]
        pos, end = pos + 8, pos + 8 + size
        if end > len(data):
            raise ValueError("track runs past the file")
        tick, status, held, ended = 0, 0, {}, False
        while pos < end:
            if ended:
                raise ValueError("events after the end of track")
            delta, pos = vlq(data, pos)
            tick += delta
            if data[pos] & 0x80:
                status = data[pos]
                pos += 1
            elif not status:
                raise ValueError("running status with no status")
            if status == 0xFF:
                kind, pos = data[pos], pos + 1
                length, pos = vlq(data, pos)
                if kind == 0x51:
                    if length != 3:
                        raise ValueError("bad tempo event")
                    tempos.append((tick, int.from_bytes(data[pos:pos + 3], "big")))
                ended = kind == 0x2F
                pos += length
                status = 0
            elif status in (0xF0, 0xF7):
                length, pos = vlq(data, pos)
                pos += length
                status = 0
            else:
                kind, channel = status & 0xF0, status & 0x0F
                args = data[pos:pos + (1 if kind in (0xC0, 0xD0) else 2)]
                pos += len(args)
                if any(b & 0x80 for b in args):
                    raise ValueError("data byte with the high bit set")
                if kind == 0xC0:
                    programs += 1
                key = (channel, args[0]) if args else None
                if kind == 0x90 and args[1] > 0:
                    if held.get(key):
                        raise ValueError("key %d struck while still held" % args[0])
                    held[key] = True
                    sounding += 1
                elif kind == 0x80 or (kind == 0x90 and args[1] == 0):
                    if not held.pop(key, False):
                        raise ValueError("note off for a key that is not held")
        if pos != end or not ended:
            raise ValueError("track does not finish with an end-of-track event")
        if held:
            raise ValueError("notes left sounding at the end of the track")
        end_tick = max(end_tick, tick)
    if not tempos or not programs or not sounding:
        raise ValueError("needs a tempo, a program change and notes")
    seconds, last_tick, tempo = 0.0, 0, 500000
    for t, value in sorted(tempos):
        seconds += (min(t, end_tick) - last_tick) * tempo / division / 1e6
        last_tick, tempo = min(t, end_tick), value
    return seconds + (end_tick - last_tick) * tempo / division / 1e6


def check_calendar_page():
    """wnl.mht: one web archive whose HTML page is a month calendar."""
    import email
    path = os.path.join(HERE, "wnl.mht")
    if not os.path.exists(path):
        return fault("wnl.mht is missing")
    archive = email.message_from_bytes(open(path, "rb").read())
    pages = [part for part in archive.walk() if part.get_content_type() == "text/html"]
    if archive.get_content_type() != "multipart/related" or len(pages) != 1 or not pages[0]["Content-Location"]:
        return fault("wnl.mht: not a web archive holding one located HTML page")
    html = pages[0].get_payload(decode=True).decode("utf-8")
    for needed in ["<th", "日", "六", "today", "prev", "next", "<script"]:
        if needed not in html:
            fault("wnl.mht: the page lacks %r" % needed)
    if "http://" in html or "https://" in html or "src=" in html:
        fault("wnl.mht: the page refers to something outside itself")


def main():
    rc = open(os.path.join(HERE, "assets.rc"), encoding="utf-8").read()
    listed = {}
    for line in rc.splitlines():
        if not line.strip() or line.startswith("//"):
            continue
        m = re.fullmatch(r'(\w+) RCDATA "assets/([\w.]+)"', line)
        if not m:
            fault("assets.rc: cannot read the line %r" % line)
        elif m.group(1) in listed:
            fault("assets.rc: %s listed twice" % m.group(1))
        else:
            listed[m.group(1)] = m.group(2)
    # A picture is name.png or name.bmp, whichever its compressed form is.
    EXPECTED = dict(OTHER_ASSETS)
    for name in PICTURES:
        EXPECTED[name] = listed.get(name) if listed.get(name) in (name + ".png", name + ".bmp") else name + ".png"
    if listed != EXPECTED:
        fault("assets.rc: lists %s; missing %s" % (sorted(set(listed.items()) - set(EXPECTED.items())),
                                                     sorted(set(EXPECTED.items()) - set(listed.items()))))
    tunes = {}
    for name, file in sorted(EXPECTED.items()):
        path = os.path.join(HERE, file)
        if not os.path.exists(path):
            fault("%s: %s is missing" % (name, file))
            continue
        data = open(path, "rb").read()
        if name in PICTURES:
            rows = read_compressed(name, data)
            if rows and (len(rows[0]), len(rows)) != PICTURES[name]:
                fault("%s: %dx%d, expected %dx%d" % ((name, len(rows[0]), len(rows)) + PICTURES[name]))
            elif rows and name == "alarmWindowShape":
                check_shape(rows)
        else:
            try:
                seconds = midi_seconds(data)
                if not 3 <= seconds < 30:
                    fault("%s: lasts %.1f s" % (name, seconds))
                tunes[name] = data
            except (ValueError, IndexError, struct.error) as e:
                fault("%s: not a valid MIDI file: %s" % (name, e))
    if os.path.exists(os.path.join(HERE, ICON_FILE)):
        check_icon(open(os.path.join(HERE, ICON_FILE), "rb").read())
    else:
        fault("programIcon: %s is missing" % ICON_FILE)
    check_calendar_page()
    if len(tunes) == 2 and tunes["chimeTune"] == tunes["customAlarmTune"]:
        fault("the two tunes are the same")
    for text in faults:
        print("asset check: " + text, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
