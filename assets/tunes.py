"""Writes the two alarm tunes as standard MIDI files (format 0, one track).

chimeTune: four phrases on tubular bells over a pentatonic set, then one low
strike, like a clock tower's quarter chime. customAlarmTune: a bright little
melody in G major on a glockenspiel over soft piano chords.
"""
import os
import struct
import sys

TICKS = 480  # per quarter note

NOTE = {"G2": 43, "C3": 48, "D3": 50, "G3": 55, "A3": 57, "B3": 59, "C4": 60, "D4": 62, "E4": 64,
        "F#4": 66, "G4": 67, "A4": 69, "B4": 71, "C5": 72, "D5": 74, "E5": 76, "F#5": 78, "G5": 79,
        "A5": 81, "B5": 83, "C6": 84, "D6": 86, "E6": 88, "G6": 91}


def vlq(n):
    out = [n & 0x7F]
    n >>= 7
    while n:
        out.append(0x80 | (n & 0x7F))
        n >>= 7
    return bytes(reversed(out))


def track(bpm, setup, notes):
    """setup: (channel, program, volume); notes: (start beat, beats, name, channel, velocity)."""
    events = []  # (tick, order, bytes): note offs before note ons at the same tick
    for channel, program, volume in setup:
        events.append((0, 0, bytes((0xC0 | channel, program))))
        events.append((0, 0, bytes((0xB0 | channel, 7, volume))))
    for start, beats, name, channel, velocity in notes:
        on, off = int(start * TICKS), int((start + beats) * TICKS)
        # a ringing note ends where the same key strikes again
        later = [int(s * TICKS) for s, _, n, ch, _ in notes if n == name and ch == channel and s > start]
        off = min([off] + later)
        events.append((on, 2, bytes((0x90 | channel, NOTE[name], velocity))))
        events.append((off, 1, bytes((0x80 | channel, NOTE[name], 64))))
    events.sort(key=lambda e: (e[0], e[1]))
    body = vlq(0) + b"\xFF\x51\x03" + struct.pack(">I", 60000000 // bpm)[1:]
    body += vlq(0) + b"\xFF\x58\x04\x04\x02\x18\x08"
    now = 0
    for tick, _, data in events:
        body += vlq(tick - now) + data
        now = tick
    body += vlq(TICKS // 2) + b"\xFF\x2F\x00"
    return b"MThd" + struct.pack(">IHHH", 6, 0, 1, TICKS) + b"MTrk" + struct.pack(">I", len(body)) + body


def sequence(line, channel, velocity, ring=1.0, start=0.0):
    """A melody as "name:beats" words, each note sounding `ring` times its length."""
    notes, t = [], start
    for word in line.split():
        name, beats = word.split(":")
        notes.append((t, float(beats) * ring, name, channel, velocity))
        t += float(beats)
    return notes


def chime():
    bells = sequence("G4:1 C5:1 E5:1 D5:1  C5:1 A4:1 D5:2  E5:1 D5:1 C5:1 A4:1  G4:1 D5:1 C5:2",
                     0, 96, ring=1.6)
    strike = [(16.5, 3.5, "C4", 0, 110), (16.5, 3.5, "C3", 0, 80)]
    return track(108, [(0, 14, 110)], bells + strike)


def alarm():
    melody = sequence("D5:.5 G5:.5 B5:.5 D6:.5 B5:.5 G5:.5 A5:1 "
                      "C6:.5 A5:.5 F#5:.5 A5:.5 D6:1 D6:.5 C6:.5 "
                      "B5:.5 G5:.5 B5:.5 D6:.5 G6:1 E6:.5 C6:.5 "
                      "D6:.5 B5:.5 A5:.5 F#5:.5 G5:2", 0, 100)
    chords = []
    for start, beats, names in [(0, 4, "G3 D4 B4"), (4, 4, "D3 A3 F#4"), (8, 2, "G3 D4 B4"),
                                (10, 2, "C3 G3 E4"), (12, 2, "D3 A3 F#4"), (14, 2, "G2 G3 D4")]:
        chords += [(start, beats, name, 1, 62) for name in names.split()]
    return track(132, [(0, 9, 115), (1, 0, 80)], melody + chords)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "."
    for name, data in (("chimeTune", chime()), ("customAlarmTune", alarm())):
        with open(os.path.join(out, name + ".mid"), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
