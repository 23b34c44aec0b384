#!/usr/bin/env python3
"""Reads an .hpx recording without the program's own code and prints what it holds as JSON.

A file is a sequence of records, each one packet followed by two bytes (a little-endian time
value); a per-group file (--gps) starts with a 143-byte header that lists the record sizes of a
frame. A packet is an ArtDmx packet ("Art-Net" and a zero byte, opcode 0x5000, an 18-byte header
whose last two bytes give the data length, high byte first) or the device dialect (two bytes 1, 0,
a ten-byte model name, then the same Art-Net header with opcode 0x5300). Exits with status 1 and
a message on standard error at the first record that does not hold together. With --data each
record also carries its DMX data bytes as hexadecimal text ("data").
"""
import json
import struct
import sys

ART_NET_ID = b"Art-Net\x00"


def fail(message):
    sys.stderr.write(message + "\n")
    sys.exit(1)


def main():
    args = sys.argv[1:]
    gps = "--gps" in args
    with_data = "--data" in args
    paths = [a for a in args if not a.startswith("--")]
    if len(paths) != 1:
        fail("usage: hpx_walk.py FILE [--gps] [--data]")
    data = open(paths[0], "rb").read()
    at = 0
    result = {"header": None, "records": []}
    if gps:
        if len(data) < 143:
            fail("the file is shorter than its 143-byte header")
        frame_bytes, frame_count, per_frame = struct.unpack_from("<QIB", data, 0)
        sizes = list(struct.unpack_from("<64H", data, 13))
        (fps,) = struct.unpack_from("<H", data, 141)
        if per_frame > 64 or any(sizes[per_frame:]):
            fail("the header lists more record sizes than it counts")
        if sum(sizes[:per_frame]) != frame_bytes:
            fail("the header's frame size is not the sum of its record sizes")
        result["header"] = {"frameBytes": frame_bytes, "frameCount": frame_count,
                            "packetsPerFrame": per_frame, "sizes": sizes[:per_frame], "fps": fps}
        at = 143
    while at < len(data):
        if data[at:at + 2] == b"\x01\x00" and data[at + 12:at + 20] == ART_NET_ID:
            kind, id_at, opcode, header = "dialect", at + 12, 0x5300, 30
            model = data[at + 2:at + 12].rstrip(b"\x00").decode("ascii")
        else:
            kind, id_at, opcode, header = "artdmx", at, 0x5000, 18
            model = None
        if len(data) - at < header:
            fail("record %d at byte %d: the file ends inside its header"
                 % (len(result["records"]) + 1, at))
        if data[id_at:id_at + 8] != ART_NET_ID:
            fail("record %d at byte %d: no Art-Net identifier" % (len(result["records"]) + 1, at))
        (found,) = struct.unpack_from("<H", data, id_at + 8)
        if found != opcode:
            fail("record %d at byte %d: opcode 0x%04x" % (len(result["records"]) + 1, at, found))
        (universe,) = struct.unpack_from("<H", data, at + header - 4)
        length = data[at + header - 2] * 256 + data[at + header - 1]
        end = at + header + length + 2
        if end > len(data):
            fail("record %d at byte %d: the file ends inside its data or its two trailing bytes"
                 % (len(result["records"]) + 1, at))
        (time_value,) = struct.unpack_from("<H", data, end - 2)
        record = {"kind": kind, "universe": universe, "length": length, "time": time_value,
                  "size": end - at}
        if model is not None:
            record["model"] = model
        if with_data:
            record["data"] = data[at + header:at + header + length].hex()
        result["records"].append(record)
        at = end
    json.dump(result, sys.stdout)


main()
