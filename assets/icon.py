"""Writes programIcon.ico: a rounded blue square with a white "Q", at 16, 32
and 48 pixels, each as a 256-colour and a 24-bit image with an AND mask."""
import os
import struct
import sys

from raster import Canvas, rgb, ramp, rect, ring, segment, union, outline

SIZES = (16, 32, 48)


def draw(size):
    """The picture and its opacity (True = opaque), row by row from the top."""
    s = float(size)
    c = Canvas(size, size, (0, 0, 0))
    square = rect(0.5, 0.5, s - 1, s - 1, s * 0.22)
    body = lambda x, y: ramp([(0, rgb(0x6AB2F4)), (0.5, rgb(0x3A86DA)), (1, rgb(0x1B56A6))], y / s)
    # the edge of the mask is hard, so the body colour reaches right to it
    c.fill(lambda x, y: min(square(x, y), 0.0) - 1.0, body)
    c.fill(outline(square, max(1.0, s / 24)), rgb(0x17498C))
    glyph = union(ring(s * 0.49, s * 0.46, s * 0.25, s * 0.12),
                  segment(s * 0.56, s * 0.58, s * 0.76, s * 0.80, s * 0.13))
    c.fill(glyph, (255, 255, 255))
    opaque = [[square(x + 0.5, y + 0.5) <= 0 for x in range(size)] for y in range(size)]
    rows = c.pixels()
    return [[rows[y][x] if opaque[y][x] else (0, 0, 0) for x in range(size)] for y in range(size)], opaque


def palette_for(colours, limit):
    """At most `limit` colours: the exact set when it is small enough,
    otherwise a median cut of it (weighted by pixel count)."""
    counts = {}
    for col in colours:
        counts[col] = counts.get(col, 0) + 1
    if len(counts) <= limit:
        return sorted(counts)
    boxes = [sorted(counts.items())]
    while len(boxes) < limit:
        best, axis, spread = None, 0, -1
        for i, b in enumerate(boxes):
            if len(b) < 2:
                continue
            for ch in range(3):
                values = [col[ch] for col, _ in b]
                if max(values) - min(values) > spread:
                    best, axis, spread = i, ch, max(values) - min(values)
        if best is None:
            break
        b = sorted(boxes.pop(best), key=lambda item: (item[0][axis], item[0]))
        total, run, cut = sum(n for _, n in b), 0, 1
        for j, (_, n) in enumerate(b[:-1]):
            run += n
            if run * 2 >= total:
                cut = j + 1
                break
        boxes += [b[:cut], b[cut:]]
    result = []
    for b in boxes:
        total = sum(n for _, n in b)
        result.append(tuple(int(round(sum(col[ch] * n for col, n in b) / total)) for ch in range(3)))
    return sorted(set(result))


def nearest(palette, col):
    return min(range(len(palette)), key=lambda i: sum((palette[i][ch] - col[ch]) ** 2 for ch in range(3)))


def dib(rows, opaque, bits):
    """A BITMAPINFOHEADER, palette, XOR bits and AND mask as the ICO format keeps them."""
    size = len(rows)
    and_stride = ((size + 31) // 32) * 4
    mask = bytearray()
    for y in reversed(range(size)):
        line = bytearray(and_stride)
        for x in range(size):
            if not opaque[y][x]:
                line[x // 8] |= 0x80 >> (x % 8)
        mask += line
    pixels = bytearray()
    if bits == 24:
        palette_bytes = b""
        stride = (size * 3 + 3) & ~3
        for y in reversed(range(size)):
            line = bytearray()
            for r, g, b in rows[y]:
                line += bytes((b, g, r))
            pixels += line + bytes(stride - len(line))
    else:
        # index 0 is black, what transparent pixels hold
        palette = [(0, 0, 0)] + palette_for([rows[y][x] for y in range(size) for x in range(size) if opaque[y][x]], 255)
        palette += [(0, 0, 0)] * (256 - len(palette))
        palette_bytes = b"".join(bytes((b, g, r, 0)) for r, g, b in palette)
        stride = (size + 3) & ~3
        lookup = {}
        for y in reversed(range(size)):
            line = bytearray()
            for x in range(size):
                if not opaque[y][x]:
                    line.append(0)
                    continue
                col = rows[y][x]
                if col not in lookup:
                    lookup[col] = 1 + nearest(palette[1:], col)
                line.append(lookup[col])
            pixels += line + bytes(stride - len(line))
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, bits, 0, len(pixels) + len(mask), 0, 0,
                         256 if bits == 8 else 0, 0)
    return header + palette_bytes + bytes(pixels) + bytes(mask)


def icon_bytes():
    images = []
    for bits in (8, 24):
        for size in SIZES:
            rows, opaque = draw(size)
            images.append((size, bits, dib(rows, opaque, bits)))
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    entries, data = b"", b""
    for size, bits, image in images:
        entries += struct.pack("<BBBBHHII", size, size, 0, 0, 1, bits, len(image), offset + len(data))
        data += image
    return directory + entries + data


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "."
    with open(os.path.join(out, "programIcon.ico"), "wb") as f:
        f.write(icon_bytes())


if __name__ == "__main__":
    main()
