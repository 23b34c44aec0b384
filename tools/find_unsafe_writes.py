#!/usr/bin/env python3
"""Lists file writes that bypass the staged writer (src/platform/safewrite.h).

    tools/find_unsafe_writes.py [--root FOLDER] [--allow FILE] [folder ...]   (default: src app)

Every file the program writes goes through writeFileSafely, StagedFile or FileBatch: written
beside the target and moved in once all of it is on disk. This scan reads every .cpp and .h file
(comments and string literals blanked) and lists

  - every use of QSaveFile (it reports success after a write it lost on a full disk), and
  - every statement that opens a file for writing: a write mode (WriteOnly, ReadWrite, Append of
    QIODevice, QIODeviceBase, QFile or QFileDevice) outside an open() on a QBuffer and outside a
    process's start() or a socket's connectToHost(), and std::ofstream, std::fstream and fopen()
    with a writing mode.

Writes that are right as they are (the writer itself, scratch files that are no documents, live
logs and streams appended as they come, probes) are listed in tools/unsafe-writes-allowed.tsv:
file path <TAB> a piece of the statement's text <TAB> why. An entry that matches nothing is
listed as stale. The exit status is 1 while anything is listed. Standard library only.
"""
import argparse
import os
import re
import sys

from cppsource import blank_comments

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ALLOWED = os.path.join(ROOT, 'tools', 'unsafe-writes-allowed.tsv')

SAVE_FILE = re.compile(r'\bQSaveFile\b')
WRITE_MODE = re.compile(r'\b(?:QIODevice|QIODeviceBase|QFile|QFileDevice)\s*::\s*'
                        r'(?:WriteOnly|ReadWrite|Append)\b')
STREAMS = re.compile(r'\bstd\s*::\s*(?:ofstream|fstream)\b|\bfopen\s*\([^;]*"[^"]*[wa+][^"]*"')
NOT_FILES = re.compile(r'(?:\.|->)\s*(?:start|connectToHost|connectToServer)\s*\(')
OPEN_CALL = re.compile(r'\b(\w+)\s*(?:\.|->)\s*open\s*\(')


def blank(text):
    """Blanks comments and the insides of string and character literals, keeping line breaks.

    Literals of up to four characters stay readable, so a fopen() mode can be seen."""
    def inside_blanked(quoted):
        if len(quoted) <= 6:
            return quoted
        return quoted[0] + re.sub(r'[^\n]', ' ', quoted[1:-1]) + quoted[0]

    return blank_comments(text, inside_blanked)


def statements(code):
    """Yields (offset, text) for each piece of code between two semicolons."""
    start = 0
    for i, c in enumerate(code):
        if c == ';':
            yield start, code[start:i + 1]
            start = i + 1
    if code[start:].strip():
        yield start, code[start:]


def buffers_of(code):
    """Names declared in the file as QBuffer objects or pointers."""
    names = set(re.findall(r'\bQBuffer\s*\*?\s*(\w+)\s*[({;=]', code))
    names |= set(re.findall(r'\b(\w+)\s*=\s*new\s+QBuffer\b', code))
    return names


def findings(text):
    """(line, kind, statement) for every unsafe write in one file's text."""
    code = blank(text)
    buffers = buffers_of(code)
    found = []
    for offset, statement in statements(code):
        hit = SAVE_FILE.search(statement)
        kind = 'QSaveFile'
        if not hit:
            hit, kind = STREAMS.search(statement), 'stream'
        if not hit:
            hit, kind = WRITE_MODE.search(statement), 'write'
            if not hit or NOT_FILES.search(statement):
                continue
            opened = OPEN_CALL.search(statement)
            if opened and opened.group(1) in buffers:
                continue
        line = code.count('\n', 0, offset + hit.start()) + 1
        # Shown from the block or preprocessor line the write is in, up to the end of its line.
        before = re.split(r'[{}]', statement[:hit.start()])[-1].split('\n')
        directives = [i for i, text in enumerate(before[:-1]) if text.lstrip().startswith('#')]
        if directives:
            before = before[directives[-1] + 1:]
        shown = '\n'.join(before) + re.split(r'[{}\n]', statement[hit.start():])[0]
        found.append((line, kind, ' '.join(statement.split()), ' '.join(shown.split())))
    return found


def read_allowed(path):
    entries = []
    if not os.path.exists(path):
        return entries
    with open(path, encoding='utf-8') as handle:
        for number, raw in enumerate(handle, 1):
            row = raw.rstrip('\n')
            if not row.strip() or row.startswith('#'):
                continue
            parts = row.split('\t')
            if len(parts) != 3 or not all(part.strip() for part in parts):
                print(f'{path}:{number}: needs file, piece of the statement and why, tab-separated')
                entries.append(None)
                continue
            entries.append((parts[0].strip(), parts[1].strip(), parts[2].strip()))
    return entries


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('--root', default=ROOT, help='the folder the paths are relative to')
    parser.add_argument('--allow', default=ALLOWED, help='the allow-list (tab-separated)')
    parser.add_argument('folders', nargs='*', default=['src', 'app'])
    args = parser.parse_args()

    allowed = read_allowed(args.allow)
    problems = sum(1 for entry in allowed if entry is None)
    allowed = [entry for entry in allowed if entry is not None]
    used = set()
    for folder in args.folders:
        base = os.path.join(args.root, folder)
        for current, dirs, files in os.walk(base):
            dirs.sort()
            for name in sorted(files):
                if not name.endswith(('.cpp', '.h')):
                    continue
                path = os.path.join(current, name)
                relative = os.path.relpath(path, args.root).replace(os.sep, '/')
                with open(path, encoding='utf-8', errors='replace') as handle:
                    text = handle.read()
                for line, kind, statement, shown in findings(text):
                    match = next((i for i, (file, piece, _) in enumerate(allowed)
                                  if file == relative and piece in statement), None)
                    if match is not None:
                        used.add(match)
                        continue
                    problems += 1
                    print(f'{relative}:{line}: {kind}: {shown[:160]}')
    for i, (file, piece, why) in enumerate(allowed):
        if i not in used:
            problems += 1
            print(f'{os.path.relpath(args.allow, args.root)}: stale entry: {file}\t{piece}')
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main())
