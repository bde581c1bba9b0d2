"""Stores every picture the other scripts wrote as a 24-bit BMP in its
compressed form, the smaller of a palette BMP (when 256 colours or fewer
hold the picture) and a PNG, and removes the 24-bit file. Both forms are
lossless: each is read back and compared pixel for pixel before the BMP
goes.

    python3 -B compress.py DIR"""
import os
import sys

from raster import palette_bmp_bytes, palette_of, png_bytes, read_picture

def compress(path):
    data = open(path, "rb").read()
    if data[28] != 24:
        return
    rows = read_picture(data)
    forms = [(png_bytes(rows), ".png")]
    palette = palette_of(rows)
    if palette is not None:
        forms.append((palette_bmp_bytes(rows, palette), ".bmp"))
    stored, extension = min(forms, key=lambda f: len(f[0]))
    if read_picture(stored) != rows:
        sys.exit("compress: %s does not read back the same" % path)
    os.remove(path)
    with open(path[:-4] + extension, "wb") as f:
        f.write(stored)


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "."
    for name in sorted(os.listdir(folder)):
        if name.endswith(".bmp"):
            compress(os.path.join(folder, name))


if __name__ == "__main__":
    main()
