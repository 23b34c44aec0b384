#!/usr/bin/env python3
"""Walks the blocks of a little-endian pcapng file without the program's own code and prints them
as JSON: one entry per block with its "type" (the block type number) and, for an Interface
Statistics Block (type 5), its "interface" and its options by name ("osdrop", "ifdrop", "ifrecv",
"comment"). Exits with status 1 and a message on standard error at the first block that does not
hold together (a length that is not a multiple of 4, a block that runs past the end, trailing
lengths that differ, options that run past their block)."""
import json
import struct
import sys

NAMES = {1: "comment", 2: "starttime", 3: "endtime", 4: "ifrecv", 5: "ifdrop", 6: "filteraccept",
         7: "osdrop", 8: "usrdeliv"}


def fail(message):
    sys.stderr.write(message + "\n")
    sys.exit(1)


def options(body, at):
    found = {}
    while at + 4 <= len(body):
        code, length = struct.unpack_from("<HH", body, at)
        at += 4
        if code == 0:
            return found
        if at + length > len(body):
            fail("an option runs past its block")
        value = body[at:at + length]
        name = NAMES.get(code, str(code))
        if name == "comment":
            found[name] = value.decode("utf-8", errors="strict")
        elif length == 8:
            (found[name],) = struct.unpack("<Q", value)
        else:
            found[name] = value.hex()
        at += (length + 3) // 4 * 4
    fail("the options have no end marker")


def main():
    if len(sys.argv) != 2:
        fail("usage: pcapng_blocks.py FILE")
    data = open(sys.argv[1], "rb").read()
    at = 0
    blocks = []
    while at < len(data):
        if len(data) - at < 12:
            fail("the file ends inside a block at byte %d" % at)
        kind, length = struct.unpack_from("<II", data, at)
        if length % 4 or length < 12 or at + length > len(data):
            fail("block at byte %d has a bad length %d" % (at, length))
        (trailing,) = struct.unpack_from("<I", data, at + length - 4)
        if trailing != length:
            fail("block at byte %d ends with another length" % at)
        entry = {"type": kind}
        if kind == 5:
            body = data[at + 8:at + length - 4]
            (entry["interface"],) = struct.unpack_from("<I", body, 0)
            entry.update(options(body, 12))
        blocks.append(entry)
        at += length
    json.dump(blocks, sys.stdout)


main()
