"""Writes the names of the assets in this folder, the names the program asks
for: asset_names.txt, one "name file" a line (what check.py and the tests
read), and asset_names.h, one C++ constant a name and the list of them all
(what the code reads). A picture with a "Hot" one (the pointer over it) also
gets the list of its states, NameStates: normal, hot, then pressed or down
where there is one, as a picture button takes them. Run by make-assets after
the pictures are compressed.

    python3 -B names.py DIR"""
import os
import sys

KINDS = (".bmp", ".png", ".mid", ".ico")


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "."
    files = sorted((f for f in os.listdir(folder) if f.endswith(KINDS)), key=lambda f: f.encode())
    names = [os.path.splitext(f)[0] for f in files]
    if len(set(names)) != len(names):
        sys.exit("names: two files of one name")
    with open(os.path.join(folder, "asset_names.txt"), "w") as out:
        out.writelines("%s %s\n" % pair for pair in zip(names, files))
    with open(os.path.join(folder, "asset_names.h"), "w") as out:
        out.write("// Made by assets/make-assets: the name of every asset the program carries,\n"
                  "// as it asks for it (Assets::assetBytes, window data pictures).\n"
                  "#pragma once\n\nnamespace ql::asset {\n\n")
        out.writelines('inline constexpr char %s[] = "%s";\n' % (n, n) for n in names)
        out.write("\n// A picture button's states: normal, pointer over it[, pressed].\n")
        for n in names:
            if n + "Hot" in names:
                states = [n, n + "Hot"] + [n + s for s in ("Pressed", "Down") if n + s in names]
                out.write("inline constexpr const char* const %sStates[] = {%s};\n" % (n, ", ".join(states)))
        out.write("\ninline constexpr const char* const all[] = {\n")
        out.writelines("    %s,\n" % n for n in names)
        out.write("};\n\n}  // namespace ql::asset\n")


if __name__ == "__main__":
    main()
