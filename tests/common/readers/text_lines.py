#!/usr/bin/env python3
"""Reads a plain text file as strict UTF-8 lines, each ended by a line feed, and prints the lines
as JSON. Exits with status 1 and a message on standard error when the file is not such text."""
import json
import sys


def fail(message):
    sys.stderr.write(message + "\n")
    sys.exit(1)


def main():
    if len(sys.argv) != 2:
        fail("usage: text_lines.py FILE")
    raw = open(sys.argv[1], "rb").read()
    try:
        text = raw.decode("utf-8", errors="strict")
    except UnicodeDecodeError as error:
        fail("not UTF-8: %s" % error)
    if "\r" in text or "\0" in text:
        fail("a carriage return or a zero byte in the text")
    if text and not text.endswith("\n"):
        fail("the last line has no line feed")
    json.dump(text.split("\n")[:-1], sys.stdout)


main()
