"""A small deterministic raster library for the skin pictures and the icon.

Shapes are signed distance functions (negative inside, in pixels); a shape's
coverage of a pixel is taken at the pixel's centre as clamp(0.5 - d), which
gives a one-pixel anti-aliased edge. Texts are rendered by ImageMagick as a
grey mask (WenQuanYi Micro Hei) and blended in with a colour.
"""
import math
import os
import struct
import subprocess
import zlib

FONT = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"


def rgb(hexcode):
    return ((hexcode >> 16) & 255, (hexcode >> 8) & 255, hexcode & 255)


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def ramp(stops, t):
    """Colour at t (0..1) along [(position, colour), ...] sorted by position."""
    if t <= stops[0][0]:
        return stops[0][1]
    for (p0, c0), (p1, c1) in zip(stops, stops[1:]):
        if t <= p1:
            return mix(c0, c1, (t - p0) / (p1 - p0) if p1 > p0 else 1.0)
    return stops[-1][1]


# ---- signed distance functions --------------------------------------------

def box(cx, cy, hw, hh, r=0.0):
    """Rectangle centred at cx, cy with half sizes hw, hh and corner radius r."""
    def d(x, y):
        qx = abs(x - cx) - hw + r
        qy = abs(y - cy) - hh + r
        outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
        return outside + min(max(qx, qy), 0.0) - r
    return d


def rect(left, top, width, height, r=0.0):
    return box(left + width / 2, top + height / 2, width / 2, height / 2, r)


def circle(cx, cy, radius):
    return lambda x, y: math.hypot(x - cx, y - cy) - radius


def ring(cx, cy, radius, width):
    return lambda x, y: abs(math.hypot(x - cx, y - cy) - radius) - width / 2


def segment(x0, y0, x1, y1, width):
    """A stroke with round caps from (x0, y0) to (x1, y1)."""
    dx, dy = x1 - x0, y1 - y0
    length2 = dx * dx + dy * dy

    def d(x, y):
        t = 0.0 if length2 == 0 else max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / length2))
        return math.hypot(x - x0 - t * dx, y - y0 - t * dy) - width / 2
    return d


def superellipse(cx, cy, a, b, n):
    """|x/a|^n + |y/b|^n <= 1; the distance is approximate but exact in sign."""
    def d(x, y):
        u, v = abs(x - cx) / a, abs(y - cy) / b
        k = (u ** n + v ** n) ** (1.0 / n)
        return (k - 1.0) * min(a, b)
    return d


def union(*shapes):
    return lambda x, y: min(s(x, y) for s in shapes)


def intersect(*shapes):
    return lambda x, y: max(s(x, y) for s in shapes)


def subtract(a, b):
    return lambda x, y: max(a(x, y), -b(x, y))


def outline(shape, width):
    """The band of the given width just inside the shape's edge."""
    return lambda x, y: abs(shape(x, y) + width / 2) - width / 2


# ---- canvas ---------------------------------------------------------------

class Canvas:
    def __init__(self, width, height, colour=(255, 255, 255)):
        self.width, self.height = width, height
        self.px = [list(colour) for _ in range(width * height)]

    def get(self, x, y):
        return tuple(self.px[y * self.width + x])

    def put(self, x, y, colour, alpha=1.0):
        if 0 <= x < self.width and 0 <= y < self.height and alpha > 0:
            p = self.px[y * self.width + x]
            for i in range(3):
                p[i] += (colour[i] - p[i]) * alpha

    def crop(self, left, top, width, height):
        c = Canvas(width, height)
        for y in range(height):
            for x in range(width):
                c.px[y * width + x] = list(self.get(left + x, top + y))
        return c

    def paste(self, other, left, top):
        for y in range(other.height):
            for x in range(other.width):
                self.put(left + x, top + y, other.get(x, y))

    def vgradient(self, stops, area=None):
        left, top, width, height = area or (0, 0, self.width, self.height)
        for y in range(top, top + height):
            colour = ramp(stops, (y - top + 0.5) / height)
            for x in range(left, left + width):
                self.put(x, y, colour)

    def hgradient(self, stops, area=None):
        left, top, width, height = area or (0, 0, self.width, self.height)
        for x in range(left, left + width):
            colour = ramp(stops, (x - left + 0.5) / width)
            for y in range(top, top + height):
                self.put(x, y, colour)

    def fill(self, shape, paint, bounds=None, alpha=1.0):
        """Paints the shape; paint is a colour or a function (x, y) -> colour."""
        left, top, right, bottom = bounds or (0, 0, self.width, self.height)
        left, top = max(0, int(left)), max(0, int(top))
        right, bottom = min(self.width, int(math.ceil(right))), min(self.height, int(math.ceil(bottom)))
        for y in range(top, bottom):
            for x in range(left, right):
                cover = 0.5 - shape(x + 0.5, y + 0.5)
                if cover <= 0:
                    continue
                colour = paint(x + 0.5, y + 0.5) if callable(paint) else paint
                self.put(x, y, colour, min(cover, 1.0) * alpha)

    def line(self, x0, y0, x1, y1, colour):
        """A one-pixel axis-aligned line, both ends included."""
        for y in range(min(y0, y1), max(y0, y1) + 1):
            for x in range(min(x0, x1), max(x0, x1) + 1):
                self.put(x, y, colour)

    def frame(self, colour, inset=0):
        w, h = self.width - 1 - inset, self.height - 1 - inset
        self.line(inset, inset, w, inset, colour)
        self.line(inset, h, w, h, colour)
        self.line(inset, inset, inset, h, colour)
        self.line(w, inset, w, h, colour)

    def text(self, text, area, size, colour, gravity="center", dx=0, dy=0, bold=False):
        """Draws text in the area (left, top, width, height), placed by gravity."""
        left, top, width, height = area
        command = ["convert", "-size", "%dx%d" % (width, height), "xc:black", "-font", FONT,
                   "-pointsize", str(size), "-fill", "white", "-gravity", gravity]
        if bold:
            command += ["-stroke", "white", "-strokewidth", "0.6"]
        command += ["-annotate", "%+d%+d" % (dx, dy), text, "-depth", "8", "gray:-"]
        mask = subprocess.run(command, check=True, stdout=subprocess.PIPE).stdout
        assert len(mask) == width * height, "unexpected text mask size"
        for y in range(height):
            for x in range(width):
                a = mask[y * width + x]
                if a:
                    self.put(left + x, top + y, colour, a / 255.0)

    def pixels(self):
        """Rows of (r, g, b) byte triples, top row first."""
        out = []
        for y in range(self.height):
            row = []
            for x in range(self.width):
                row.append(tuple(max(0, min(255, int(round(v)))) for v in self.px[y * self.width + x]))
            out.append(row)
        return out


# ---- files ----------------------------------------------------------------

def bmp_bytes(rows):
    """A 24-bit bottom-up BMP file (BITMAPFILEHEADER + BITMAPINFOHEADER).

    The file is padded with zero bytes to a multiple of four bytes, which is
    how the shape picture reaches its expected 165656 bytes for 240 x 230."""
    height, width = len(rows), len(rows[0])
    stride = (width * 3 + 3) & ~3
    data = bytearray()
    for row in reversed(rows):
        line = bytearray()
        for r, g, b in row:
            line += bytes((b, g, r))
        line += bytes(stride - len(line))
        data += line
    size = 54 + len(data)
    pad = (-size) % 4
    header = struct.pack("<2sIHHI", b"BM", size + pad, 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    return header + info + bytes(data) + bytes(pad)


def save_bmp(folder, name, canvas):
    """Writes the canvas to folder/name.bmp as a 24-bit BMP."""
    with open(os.path.join(folder, name + ".bmp"), "wb") as f:
        f.write(bmp_bytes(canvas.pixels()))


# ---- compressed pictures ----------------------------------------------------

def palette_of(rows, limit=256):
    """The picture's colours in order of first appearance, or None when it has more than `limit`."""
    seen = {}
    for row in rows:
        for p in row:
            if p not in seen:
                if len(seen) == limit:
                    return None
                seen[p] = len(seen)
    return list(seen)


def palette_bmp_bytes(rows, palette):
    """A bottom-up palette BMP of at most 256 colours: 4 bits a pixel when
    16 colours do, else 8; no run-length compression, so every BMP reader
    takes it."""
    height, width = len(rows), len(rows[0])
    bits = 4 if len(palette) <= 16 else 8
    index = {p: i for i, p in enumerate(palette)}
    stride = ((width * bits + 31) // 32) * 4
    data = bytearray()
    for row in reversed(rows):
        line = bytearray()
        if bits == 8:
            line += bytes(index[p] for p in row)
        else:
            for x in range(0, width, 2):
                hi = index[row[x]]
                lo = index[row[x + 1]] if x + 1 < width else 0
                line.append(hi << 4 | lo)
        line += bytes(stride - len(line))
        data += line
    table = b"".join(bytes((b, g, r, 0)) for r, g, b in palette)
    offset = 54 + len(table)
    header = struct.pack("<2sIHHI", b"BM", offset + len(data), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, 0, len(data), 2835, 2835, len(palette), 0)
    return header + info + table + bytes(data)


def _png_chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)


def _paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    return a if pa <= pb and pa <= pc else (b if pb <= pc else c)


def png_bytes(rows):
    """A PNG of the picture, lossless: indexed (1 to 8 bits) when it has at
    most 256 colours, else 8-bit RGB; each row takes the filter whose bytes
    sum smallest, as most encoders do. No gamma or colour-space chunk, so a
    decoder gives back exactly these pixel values."""
    height, width = len(rows), len(rows[0])
    palette = palette_of(rows)
    if palette is not None:
        bits = next(b for b in (1, 2, 4, 8) if len(palette) <= 1 << b)
        index = {p: i for i, p in enumerate(palette)}
        lines = []
        for row in rows:
            acc, n, line = 0, 0, bytearray()
            for p in row:
                acc = acc << bits | index[p]
                n += bits
                if n == 8:
                    line.append(acc)
                    acc, n = 0, 0
            if n:
                line.append(acc << (8 - n))
            lines.append(bytes(line))
        header = struct.pack(">IIBBBBB", width, height, bits, 3, 0, 0, 0)
        extra = _png_chunk(b"PLTE", b"".join(bytes(p) for p in palette))
        bpp = 1
    else:
        lines = [b"".join(bytes(p) for p in row) for row in rows]
        header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
        extra = b""
        bpp = 3
    raw = bytearray()
    prior = bytes(len(lines[0]))
    for line in lines:
        candidates = []
        for kind in range(5):
            out = bytearray([kind])
            for i, x in enumerate(line):
                a = line[i - bpp] if i >= bpp else 0
                b = prior[i]
                c = prior[i - bpp] if i >= bpp else 0
                predictor = (0, a, b, (a + b) // 2, _paeth(a, b, c))[kind]
                out.append((x - predictor) & 0xFF)
            candidates.append(out)
        raw += min(candidates, key=lambda o: sum(v if v < 128 else 256 - v for v in o[1:]))
        prior = line
    return (b"\x89PNG\r\n\x1a\n" + _png_chunk(b"IHDR", header) + extra +
            _png_chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + _png_chunk(b"IEND", b""))


def read_picture(data):
    """Rows of (r, g, b), top row first, of a picture file as the program
    stores them: an uncompressed BMP of 4, 8 or 24 bits a pixel, or a PNG of
    8-bit RGB or indexed colour without interlacing. Raises ValueError."""
    if data[:2] == b"BM":
        offset, = struct.unpack_from("<I", data, 10)
        size, width, height, _, bits, compression = struct.unpack_from("<IiiHHI", data, 14)
        used, = struct.unpack_from("<I", data, 46)
        if compression != 0 or bits not in (4, 8, 24) or width <= 0 or height == 0:
            raise ValueError("a BMP of %d bits, compression %d" % (bits, compression))
        table = []
        if bits != 24:
            for i in range(used or 1 << bits):
                b, g, r = data[14 + size + 4 * i: 17 + size + 4 * i]
                table.append((r, g, b))
        stride = ((width * bits + 31) // 32) * 4
        rows = []
        for y in range(abs(height)):
            base = offset + (abs(height) - 1 - y if height > 0 else y) * stride
            if base + stride > len(data):
                raise ValueError("the BMP's rows are cut short")
            if bits == 24:
                rows.append([(data[base + 3 * x + 2], data[base + 3 * x + 1], data[base + 3 * x]) for x in range(width)])
            elif bits == 8:
                rows.append([table[data[base + x]] for x in range(width)])
            else:
                rows.append([table[data[base + x // 2] >> (4 if x % 2 == 0 else 0) & 15] for x in range(width)])
        return rows
    if data[:8] == b"\x89PNG\r\n\x1a\n":
        pos, idat, palette = 8, b"", []
        while pos < len(data):
            length, = struct.unpack_from(">I", data, pos)
            kind, body = data[pos + 4:pos + 8], data[pos + 8:pos + 8 + length]
            if kind == b"IHDR":
                width, height, bits, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            elif kind == b"PLTE":
                palette = [tuple(body[i:i + 3]) for i in range(0, len(body), 3)]
            elif kind == b"IDAT":
                idat += body
            pos += 12 + length
        if interlace or (colour, bits) not in [(2, 8), (3, 1), (3, 2), (3, 4), (3, 8)]:
            raise ValueError("a PNG of colour type %d, %d bits" % (colour, bits))
        bpp = 3 if colour == 2 else 1
        line_len = (width * bits * (3 if colour == 2 else 1) + 7) // 8
        raw = zlib.decompress(idat)
        rows, prior = [], bytes(line_len)
        for y in range(height):
            kind, line = raw[y * (line_len + 1)], bytearray(raw[y * (line_len + 1) + 1:(y + 1) * (line_len + 1)])
            for i in range(line_len):
                a = line[i - bpp] if i >= bpp else 0
                b = prior[i]
                c = prior[i - bpp] if i >= bpp else 0
                line[i] = (line[i] + (0, a, b, (a + b) // 2, _paeth(a, b, c))[kind]) & 0xFF
            prior = bytes(line)
            if colour == 2:
                rows.append([tuple(line[3 * x:3 * x + 3]) for x in range(width)])
            else:
                per = 8 // bits
                rows.append([palette[line[x // per] >> (8 - bits * (x % per + 1)) & ((1 << bits) - 1)]
                             for x in range(width)])
        return rows
    raise ValueError("neither a BMP nor a PNG")
