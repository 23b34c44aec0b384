#!/usr/bin/env python3
"""Reads a CSV file with Python's csv module in its strict mode and prints its rows as JSON.

The file must be UTF-8, end every line with a line feed (no carriage returns) and give every row
as many fields as its header line. Exits with status 1 and a message on standard error otherwise.
"""
import csv
import io
import json
import sys


def fail(message):
    sys.stderr.write(message + "\n")
    sys.exit(1)


def main():
    if len(sys.argv) != 2:
        fail("usage: csv_strict.py FILE")
    raw = open(sys.argv[1], "rb").read()
    try:
        text = raw.decode("utf-8", errors="strict")
    except UnicodeDecodeError as error:
        fail("not UTF-8: %s" % error)
    if "\r" in text:
        fail("a carriage return in the file")
    if text and not text.endswith("\n"):
        fail("the last line has no line feed")
    try:
        rows = list(csv.reader(io.StringIO(text, newline=""), strict=True))
    except csv.Error as error:
        fail("not CSV: %s" % error)
    if not rows:
        fail("no header line")
    for number, row in enumerate(rows[1:], start=2):
        if len(row) != len(rows[0]):
            fail("line %d has %d fields, the header %d" % (number, len(row), len(rows[0])))
    json.dump(rows, sys.stdout)


main()
