#!/usr/bin/env python3
"""Lists file writes that bypass the staged writer (src/platform/safewrite.h).

    tools/find_unsafe_writes.py [--root FOLDER] [--allow FILE] [folder ...]   (default: src app)

Every file the program writes goes through writeFileSafely, StagedFile or FileBatch: written
beside the target and moved in once all of it is on disk. This scan reads every C and C++ source
and header (.cpp, .cc, .cxx, .c, .h, .hpp, .hh, .hxx and the like; comments and string literals
blanked), cut into statements at semicolons and at the braces of blocks, and lists

  - every use of QSaveFile (it reports success after a write it lost on a full disk),
  - every statement that opens a file for writing: a write mode (WriteOnly, ReadWrite, Append,
    NewOnly of QIODevice, QIODeviceBase, QFile or QFileDevice, also as OpenModeFlag::...) that is
    not an argument of the open() of a QBuffer (as declared where that open() is) or of a
    process's start() or a socket's connectToHost(),
  - the open() of a QTemporaryFile without arguments (it opens for reading and writing),
  - std::ofstream, std::fstream and fopen() with a writing mode, the system's open() or
    openat() with a writing flag (O_WRONLY, O_RDWR, O_CREAT, O_TRUNC, O_APPEND), also when the
    flags are a variable given one in the same file; a "::open" whose flags cannot be read there
    is listed as well; and creat(),
  - QFile::copy() (and copy() of a QFile or QTemporaryFile), QTemporaryFile::createNativeFile(),
  - a process's output or errors sent into a file (setStandardOutputFile, setStandardErrorFile;
    QProcess::nullDevice() is no file),
  - a picture saved to a file name (QImage, QPixmap: save() with a path, not into "&buffer"),
    and a QImageWriter made for a file name or given one. Whether the object saved is a picture
    is read from its declaration: in scope, else as a member (of this file's classes or of those
    in the headers it includes with quotes), else from a picture-like name.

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
                        r'(?:OpenModeFlag\s*::\s*)?(?:WriteOnly|ReadWrite|Append|NewOnly)\b')
STREAMS = re.compile(r'\bstd\s*::\s*(?:ofstream|fstream)\b|\bfopen\s*\([^;]*"[^"]*[wa+][^"]*"')
# open(), openat() or ::open() of the system (not a member's open()), and creat().
SYSTEM_OPEN = re.compile(r'(?:(?<![\w.>:~])|(?<![\w:])(::)\s*)(open|open64|openat|openat64)\s*\(')
CREAT = re.compile(r'(?<![\w.>:])creat(?:64)?\s*\(')
OPEN_FLAG = re.compile(r'\bO_[A-Z]+\b')
WRITE_FLAG = re.compile(r'\bO_(?:WRONLY|RDWR|CREAT|TRUNC|APPEND)\b')
# Files copied or handed to a process to write into.
FILE_COPY = re.compile(r'\b(?:QFile|QTemporaryFile)\s*::\s*(?:copy|createNativeFile)\s*\(')
MEMBER_COPY = re.compile(r'\b(\w+)\s*(?:\.|->)\s*copy\s*\(')
PROCESS_FILE = re.compile(r'(?:\.|->)\s*setStandard(?:Output|Error)File\s*\('
                          r'(?!\s*QProcess\s*::\s*nullDevice\s*\(\s*\)\s*[,)])')
# A QTemporaryFile's open() without arguments opens it for reading and writing.
BARE_OPEN = re.compile(r'\b(\w+)\s*(?:\.|->)\s*open\s*\(\s*\)')
# Calls whose argument lists may name a write mode without opening a file.
NOT_FILES = re.compile(r'(?:\.|->)\s*(?:start|connectToHost|connectToServer)\s*\(')
OPEN_CALL = re.compile(r'\b(\w+)\s*(?:\.|->)\s*open\s*\(')
# save() of a picture with a file name (not into a device: "&buffer"), and the picture writer
# made for a file name.
SAVE_CALL = re.compile(r'(?:\.|->)\s*save\s*\((?!\s*[&)])')
IMAGE_WRITER = re.compile(r'\bQImageWriter\b\s*(?:\w+\s*)?[({](?!\s*[&)}])')
SET_FILE_NAME = re.compile(r'\b(\w+)\s*(?:\.|->)\s*setFileName\s*\(')

PICTURES = {'QImage', 'QPixmap', 'QBitmap', 'QPicture'}
# Calls that give a picture, so that "grab().save(path)" is seen as a picture's save.
PICTURE_CALLS = PICTURES | {'toImage', 'toPixmap', 'grab', 'grabWindow', 'grabFramebuffer',
                            'pixmap', 'scaled', 'scaledToWidth', 'scaledToHeight', 'copy',
                            'mirrored', 'flipped', 'convertToFormat', 'convertedTo',
                            'transformed', 'rgbSwapped', 'fromImage', 'fromData'}
# Names a picture is usually given, for receivers declared elsewhere (members) or with auto.
PICTURE_NAME = re.compile(r'image|pixmap|picture|bitmap|screenshot|snapshot|thumbnail', re.I)

DECLARED_TYPES = r'QBuffer|QFile|QSaveFile|QTemporaryFile|QImage|QPixmap|QBitmap|QPicture|QImageWriter'
DECLARATIONS = [
    # QFile file(path);  QBuffer *buffer = ...;  QImage image;  const QImage &frame() const;
    (re.compile(r'\b(' + DECLARED_TYPES + r')\s*[*&]?\s*(\w+)\s*[({;=]'), 1, 2),
    # auto *buffer = new QBuffer(...);  auto file = std::make_unique<QFile>(...)
    (re.compile(r'\b(\w+)\s*=\s*(?:new\s+|std\s*::\s*make_(?:unique|shared)\s*<\s*)('
                + DECLARED_TYPES + r')\b(?!\s*::)'), 2, 1),
    # std::unique_ptr<QFile> file;
    (re.compile(r'<\s*(' + DECLARED_TYPES + r')\s*>\s*(\w+)\s*[({;=]'), 1, 2),
]

BLOCK_WORDS = {'else', 'do', 'try', 'mutable', 'noexcept', 'const', 'override', 'final',
               'namespace'}
SOURCE_ENDINGS = ('.c', '.cc', '.cpp', '.cxx', '.c++', '.h', '.hh', '.hpp', '.hxx', '.h++',
                  '.inl', '.ipp', '.tpp', '.m', '.mm')
QUOTED_INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)

TYPE_HEAD = re.compile(r'^\s*(?:template\s*<.*>\s*)?(?:class|struct|union|enum|namespace|extern)\b',
                       re.S)
# The characters a trailing return type ("-> bool {") may hold after its arrow.
RETURN_TYPE_CHARS = re.compile(r'[\w:<>,\s*&]')
WORD_CHAR = re.compile(r'\w')
CUTS = re.compile(r'[;{}]')
BRACES = re.compile(r'[{}]')
# Every write first_write() finds holds one of these words: a statement without any is passed by.
WRITE_WORDS = re.compile(r'open|creat|copy|save|fstream|QSaveFile|setStandard|QImageWriter|'
                         r'setFileName|WriteOnly|ReadWrite|Append|NewOnly')


def blank(text):
    """Blanks comments and the insides of string and character literals, keeping line breaks.

    Literals of up to four characters stay readable, so a fopen() mode can be seen."""
    def inside_blanked(quoted):
        if len(quoted) <= 6:
            return quoted
        return quoted[0] + re.sub(r'[^\n]', ' ', quoted[1:-1]) + quoted[0]

    return blank_comments(text, inside_blanked)


def opens_block(code, i, last_cut, enclosing):
    """Whether the brace at i opens a block (a body or scope) rather than a braced initialiser.

    last_cut: where the text since the last ';', '{' or '}' begins; enclosing: whether the brace
    around this one opens a block (None at file level)."""
    # The text before the brace is read backwards from its last character (at end - 1), so that
    # each brace costs what lies just before it, not the whole file up to it.
    end = i
    while end > 0 and code[end - 1].isspace():
        end -= 1
    if end == 0:
        return True
    last = code[end - 1]
    if last in ')];:}':
        return True
    if last == '{':
        return enclosing is not False
    if last in '=,(<[':
        return False
    word_start = end
    while word_start > 0 and WORD_CHAR.match(code, word_start - 1):
        word_start -= 1
    if word_start < end:
        word = code[word_start:end]
        if word == 'return':
            return False
        if word in BLOCK_WORDS:
            return True
        if TYPE_HEAD.match(code[last_cut:i]):
            return True
        # A lambda's or function's trailing return type: "-> bool {". What follows the arrow is
        # all of the type's characters, so the arrow stands right before the longest run of them.
        start = end
        while start > 0 and RETURN_TYPE_CHARS.match(code, start - 1):
            start -= 1
        if start >= 1 and code[start - 1] == '-' and code[start] == '>':
            return True
    return False


def statements(code):
    """Yields (offset, text) for each piece of code between two semicolons or block braces.

    Braces of a body or scope end a piece (so nothing reaches from a condition into the block
    below it); braces of an initialiser ("{1, 2}", "QFile file{path}") do not."""
    start = 0
    kinds = []  # per open brace: True when it opened a block
    for cut in CUTS.finditer(code):
        i = cut.start()
        c = code[i]
        if c == ';':
            yield start, code[start:i + 1]
            start = i + 1
        elif c == '{':
            block = opens_block(code, i, start, kinds[-1] if kinds else None)
            kinds.append(block)
            if block:
                yield start, code[start:i + 1]
                start = i + 1
        elif c == '}':
            if kinds.pop() if kinds else True:
                yield start, code[start:i + 1]
                start = i + 1
    if code[start:].strip():
        yield start, code[start:]


def closing_paren(text, opening):
    """Offset of the parenthesis that closes the one at `opening` (len(text) when none)."""
    depth = 0
    for i in range(opening, len(text)):
        if text[i] == '(':
            depth += 1
        elif text[i] == ')':
            depth -= 1
            if depth == 0:
                return i
    return len(text)


def opening_paren(text, closing):
    """Offset of the parenthesis that opens the one closed at `closing` (-1 when none)."""
    depth = 0
    for i in range(closing, -1, -1):
        if text[i] == ')':
            depth += 1
        elif text[i] == '(':
            depth -= 1
            if depth == 0:
                return i
    return -1


def inside_call(statement, pos, pattern):
    """The match of a call of `pattern` (ending at its opening parenthesis) whose arguments
    hold the offset pos, or None."""
    for call in pattern.finditer(statement):
        if call.end() <= pos < closing_paren(statement, call.end() - 1):
            return call
    return None


class Scopes:
    """Where in a file each object of the types above was declared, and which declaration a
    use sees: the latest one before it whose block also holds the use."""

    def __init__(self, code, outside=()):
        """outside: (name, type) of the declarations in the headers the file includes."""
        self.blocks = []
        stack = []
        for brace in BRACES.finditer(code):
            i = brace.start()
            c = code[i]
            if c == '{':
                stack.append(i)
            elif c == '}' and stack:
                self.blocks.append((stack.pop(), i))
        self.declared = []
        for pattern, type_group, name_group in DECLARATIONS:
            for found in pattern.finditer(code):
                self.declared.append((found.start(name_group), found.group(name_group),
                                      found.group(type_group)))
        self.declared.sort()
        # Every declaration wherever it is, for members used outside their class's body.
        self.members = {}
        for name, type_name in [(name, type_name) for _, name, type_name in self.declared]:
            self.members.setdefault(name, set()).add(type_name)
        for name, type_name in outside:
            self.members.setdefault(name, set()).add(type_name)

    def block_of(self, offset):
        inner = None
        for begin, end in self.blocks:
            if begin < offset < end and (inner is None or begin > inner[0]):
                inner = (begin, end)
        return inner

    def type_of(self, name, offset):
        """The declared type `name` has at offset; None when no declaration is seen there."""
        seen = None
        for at, declared, type_name in self.declared:
            if at >= offset:
                break
            if declared != name:
                continue
            block = self.block_of(at)
            if block is None or block[0] < offset < block[1]:
                seen = type_name
        return seen

    def types_of(self, name, offset):
        """The types `name` may have at offset: the declaration in scope, else those of every
        member of that name (of this file's classes or of the included headers')."""
        seen = self.type_of(name, offset)
        return {seen} if seen is not None else self.members.get(name, set())


def declarations(code):
    """(name, type) of each object of the types above declared in a file's (blanked) text."""
    return [(found.group(name_group), found.group(type_group))
            for pattern, type_group, name_group in DECLARATIONS
            for found in pattern.finditer(code)]


def split_arguments(text, opening):
    """The arguments of the call whose parenthesis opens at `opening`, split at its top-level
    commas (None when it does not close in the text)."""
    end = closing_paren(text, opening)
    if end >= len(text):
        return None
    arguments, depth, start = [], 0, opening + 1
    for i in range(opening + 1, end):
        if text[i] in '([{':
            depth += 1
        elif text[i] in ')]}':
            depth -= 1
        elif text[i] == ',' and depth == 0:
            arguments.append(text[start:i])
            start = i + 1
    arguments.append(text[start:end])
    return [argument.strip() for argument in arguments]


def flags_write(flags, code):
    """Whether the flags of a system open() write: True, False, or None when they cannot be read
    here (neither spelled out nor a variable given flags in this file)."""
    if OPEN_FLAG.search(flags):
        return bool(WRITE_FLAG.search(flags))
    name = re.fullmatch(r'(?:\w+\s*(?:\.|->)\s*)*(\w+)', flags)
    if not name:
        return None
    given = [found.group(1) for found in re.finditer(
        r'\b' + re.escape(name.group(1)) + r'\s*(?:\|=|=(?!=)|\{|\()([^;{}]*)', code)]
    given = [text for text in given if OPEN_FLAG.search(text)]
    if not given:
        return None
    return any(WRITE_FLAG.search(text) for text in given)


def system_open(statement, code):
    """The match of a system open() or creat() in the statement that writes (or may: a "::open"
    whose flags cannot be read here), or None."""
    hit = CREAT.search(statement)
    if hit:
        return hit
    for hit in SYSTEM_OPEN.finditer(statement):
        arguments = split_arguments(statement, hit.end() - 1)
        at = 2 if hit.group(2).startswith('openat') else 1
        if arguments is None or len(arguments) <= at:
            continue
        writes = flags_write(arguments[at], code)
        if writes or (writes is None and hit.group(1)):
            return hit
    return None


def picture_receiver(statement, at, offset, scopes):
    """Whether the object before the '.save(' at `at` of the statement (at `offset` in the file)
    is a picture."""
    before = statement[:at].rstrip()
    if before.endswith(')'):
        opening = opening_paren(before, len(before) - 1)
        called = re.search(r'(\w+)\s*(?:<[^<>]*>)?\s*$', before[:max(opening, 0)])
        return bool(called) and (called.group(1) in PICTURE_CALLS
                                 or bool(scopes.members.get(called.group(1), set()) & PICTURES))
    name = re.search(r'(\w+)$', before)
    if not name:
        return False
    declared = scopes.types_of(name.group(1), offset + at)
    if declared:
        return bool(declared & PICTURES)
    return bool(PICTURE_NAME.search(name.group(1)))


def first_write(statement, offset, scopes, code):
    """(match, kind) of the first write in one statement, or (None, None)."""
    if not WRITE_WORDS.search(statement):
        return None, None
    hit = SAVE_FILE.search(statement)
    if hit:
        return hit, 'QSaveFile'
    hit = STREAMS.search(statement)
    if hit:
        return hit, 'stream'
    hit = system_open(statement, code)
    if hit:
        return hit, 'open'
    hit = FILE_COPY.search(statement)
    if hit:
        return hit, 'copy'
    for hit in MEMBER_COPY.finditer(statement):
        if scopes.types_of(hit.group(1), offset + hit.start()) & {'QFile', 'QTemporaryFile'}:
            return hit, 'copy'
    hit = PROCESS_FILE.search(statement)
    if hit:
        return hit, 'process'
    for hit in BARE_OPEN.finditer(statement):
        if 'QTemporaryFile' in scopes.types_of(hit.group(1), offset + hit.start()):
            return hit, 'write'
    for hit in SAVE_CALL.finditer(statement):
        if picture_receiver(statement, hit.start(), offset, scopes):
            return hit, 'picture'
    hit = IMAGE_WRITER.search(statement)
    if hit:
        return hit, 'picture'
    for hit in SET_FILE_NAME.finditer(statement):
        if 'QImageWriter' in scopes.types_of(hit.group(1), offset + hit.start()):
            return hit, 'picture'
    for hit in WRITE_MODE.finditer(statement):
        # A write mode handed to a process or a socket opens no file; one in the open() of a
        # QBuffer (as declared where that open() is) writes into memory.
        if inside_call(statement, hit.start(), NOT_FILES):
            continue
        opened = inside_call(statement, hit.start(), OPEN_CALL)
        if opened and scopes.types_of(opened.group(1), offset + opened.start()) == {'QBuffer'}:
            continue
        return hit, 'write'
    return None, None


def included_headers(text, path, folders):
    """The files a source names in its quoted #include lines, found beside it or in `folders`."""
    found = []
    for name in QUOTED_INCLUDE.findall(text):
        for folder in [os.path.dirname(path)] + list(folders):
            candidate = os.path.normpath(os.path.join(folder, name))
            if os.path.isfile(candidate):
                found.append(candidate)
                break
    return found


def findings(code, outside=()):
    """(line, kind, statement) for every unsafe write in one file's blanked text (blank());
    outside: (name, type) of what the headers it includes declare."""
    scopes = Scopes(code, outside)
    found = []
    for offset, statement in statements(code):
        hit, kind = first_write(statement, offset, scopes, code)
        if not hit:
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
    # Where a quoted #include is looked for after the including file's own folder.
    include_folders = [os.path.join(args.root, 'src'), args.root]
    texts = {}  # path: (text, blanked text), each file read once
    declared = {}

    def read(path):
        if path not in texts:
            with open(path, encoding='utf-8', errors='replace') as handle:
                text = handle.read()
            texts[path] = (text, blank(text))
        return texts[path]

    def declared_in(path):
        if path not in declared:
            declared[path] = declarations(read(path)[1])
        return declared[path]

    for folder in args.folders:
        base = os.path.join(args.root, folder)
        for current, dirs, files in os.walk(base):
            dirs.sort()
            for name in sorted(files):
                if not name.lower().endswith(SOURCE_ENDINGS):
                    continue
                path = os.path.normpath(os.path.join(current, name))
                relative = os.path.relpath(path, args.root).replace(os.sep, '/')
                text, code = read(path)
                outside = [entry for header in included_headers(text, path, include_folders)
                           if os.path.normpath(header) != os.path.normpath(path)
                           for entry in declared_in(os.path.normpath(header))]
                for line, kind, statement, shown in findings(code, outside):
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
