"""Checks the assets in this folder against asset_names.txt, the list of
the names the program asks for (written by names.py): assets.rc lists each
of them but the icon (the exe's own icon resource), every picture is stored
compressed (a palette BMP or a PNG) and reads back, the icon has its six
images, and the tunes are well-formed standard MIDI files of a sensible
length, no two the same. The pictures' sizes and the alarm window's shape are
checked against the window data by the native tests (tests/assets_test.cpp).
Prints every fault and exits with 1 when there is one."""
import os
import re
import struct
import sys
import zlib

from raster import read_picture

HERE = os.path.dirname(os.path.abspath(__file__))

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


def check_icon(name, data):
    if len(data) < 6 or struct.unpack_from("<HHH", data) [:2] != (0, 1):
        return fault("%s: not an ICO file" % name)
    count = struct.unpack_from("<H", data, 4)[0]
    found = []
    for i in range(count):
        w, h, colours, _, planes, bits, size, offset = struct.unpack_from("<BBBBHHII", data, 6 + 16 * i)
        if offset + size > len(data) or offset < 6 + 16 * count:
            fault("%s: image %d lies outside the file" % (name, i))
            continue
        hdr, dw, dh, dplanes, dbits, comp = struct.unpack_from("<IiiHHI", data, offset)
        palette = 4 * (1 << dbits) if dbits <= 8 else 0
        need = hdr + palette + ((dw * dbits + 31) // 32) * 4 * dw + ((dw + 31) // 32) * 4 * dw
        if (hdr, dw, dh, dplanes, dbits, comp) != (40, w, 2 * h, 1, bits, 0) or w != h or size != need \
                or planes != 1 or colours != (0 if bits >= 8 else 1 << bits):
            fault("%s: image %d (%dx%d, %d bits) is malformed" % (name, i, w, h, bits))
        found.append((w, bits))
    if sorted(found) != sorted((s, b) for s in (16, 32, 48) for b in (8, 24)):
        fault("%s: images %s, expected 16, 32 and 48 pixels at 8 and 24 bits" % (name, sorted(found)))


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


def read_names():
    """The list of names: {name: file}."""
    names = {}
    for line in open(os.path.join(HERE, "asset_names.txt"), encoding="utf-8").read().splitlines():
        m = re.fullmatch(r"(\w+) (\w+\.(png|bmp|mid|ico))", line)
        if not m or m.group(1) != m.group(2).rsplit(".", 1)[0] or m.group(1) in names:
            fault("asset_names.txt: cannot take the line %r" % line)
        else:
            names[m.group(1)] = m.group(2)
    return names


def main():
    names = read_names()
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
    expected = {name: file for name, file in names.items() if not file.endswith(".ico")}
    if listed != expected:
        fault("assets.rc: lists %s; missing %s" % (sorted(set(listed.items()) - set(expected.items())),
                                                     sorted(set(expected.items()) - set(listed.items()))))
    if sum(file.endswith(".ico") for file in names.values()) != 1:
        fault("asset_names.txt: the program has one icon, the list names %s" %
              sorted(f for f in names.values() if f.endswith(".ico")))
    tunes = {}
    for name, file in sorted(names.items()):
        path = os.path.join(HERE, file)
        if not os.path.exists(path):
            fault("%s: %s is missing" % (name, file))
            continue
        data = open(path, "rb").read()
        if file.endswith((".png", ".bmp")):
            read_compressed(name, data)
        elif file.endswith(".ico"):
            check_icon(name, data)
        else:
            try:
                seconds = midi_seconds(data)
                if not 3 <= seconds < 30:
                    fault("%s: lasts %.1f s" % (name, seconds))
                if data in tunes.values():
                    fault("%s: the same tune as another" % name)
                tunes[name] = data
            except (ValueError, IndexError, struct.error) as e:
                fault("%s: not a valid MIDI file: %s" % (name, e))
    check_calendar_page()
    for text in faults:
        print("asset check: " + text, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
