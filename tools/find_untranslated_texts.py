#!/usr/bin/env python3
"""Lists texts that reach the user without tr().

    tools/find_untranslated_texts.py [--all] [folder ...]      (default: src app)

Reads every .cpp and .h file and reports the string literals (plain, QStringLiteral,
QLatin1String, QString::fromUtf8/fromLatin1, u"...") that hold words and are handed to something a
user sees: a widget's text, title, tool tip or placeholder, a tab, a menu entry, a header, a combo
box item, a message seam's title or text, a painted text, a return from a model's data()/headerData(). Literals
inside tr(), translate(), QT_TR_NOOP and QT_TRANSLATE_NOOP, log lines and style sheets are left
out. With --all every literal with words outside those is listed, for a wider review.

Forms are read too: a <string notr="true"> that is a widget's text, title, tool tip or window
title is listed.

The result is a review list, not a verdict: stored names (JSON keys, object names, file names)
stay as they are. Texts reviewed and kept as they are go into tools/untranslated-texts-reviewed.tsv
(file path <TAB> the literal as written, or "re:" and a pattern it matches whole <TAB> why);
they are not listed again. Without --all the
exit status is 1 while anything is listed. Standard library only.
"""
import os
import re
import sys

from cppsource import blank_comments

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
REVIEWED = os.path.join(ROOT, 'tools', 'untranslated-texts-reviewed.tsv')

# Calls and assignments whose text argument a user reads.
SINKS = re.compile(
    r'\b(setText|setWindowTitle|setToolTip|setStatusTip|setWhatsThis|addTab|insertTab|setTabText|'
    r'setTabToolTip|setHeaderLabels?|setHorizontalHeaderLabels|setVerticalHeaderLabels|addAction|'
    r'addMenu|setTitle|setPlaceholderText|addItems?|insertItems?|setItemText|setLabelText|'
    r'showMessage|setPrefix|setSuffix|setSpecialValueText|setButtonText|setCancelButtonText|'
    r'setOkButtonText|setWindowIconText|setFormat|setAccessibleName|set\w*(Text|Title|Status|Message|Caption|Notice|Label)|'
    r'QAction|QLabel|QPushButton|QCheckBox|QRadioButton|QGroupBox|QMenu|QToolButton|'
    r'QTreeWidgetItem|QListWidgetItem|QStandardItem|QTableWidgetItem|QMessageBox|drawText|setGroupName)\s*\('
    r'|\.(title|text|informativeText|detailedText|caption|label|windowTitle|toolTip)\s*=[^=]'
    r'|\b(DisplayRole|ToolTipRole|StatusTipRole)\b')
LOGS = re.compile(r'\b(q(C)?(Debug|Info|Warning|Critical|Fatal)|QMessageLogger|logLine|appendLog|'
                  r'writeLog|log\(|Q_ASSERT|Q_ASSERT_X|qFatal|qPrintable\(|QFAIL)\b')
TRANSLATORS = re.compile(r'\b(tr|translate|trUtf8|qsTr|QT_TR_NOOP|QT_TRANSLATE_NOOP|QT_TR_N_NOOP|'
                         r'QT_TRANSLATE_N_NOOP|QT_TRID_NOOP)\s*\(\s*(\w+\s*,\s*|"[^"]*"\s*,\s*)?$')
NON_TEXT = [
    re.compile(r'^[^A-Za-z]*$'),                      # no letters: numbers, symbols, "%1 / %2"
    re.compile(r'^[a-z][A-Za-z0-9_]*$'),              # identifiers, keys
    re.compile(r'^[A-Za-z0-9_]+(_[A-Za-z0-9]+)+$'),   # object names with underscores
    re.compile(r'^[\w./\\:*?-]*\.[a-z0-9]{2,5}$'),   # file names
    re.compile(r'^(\*\.|\.)[a-z0-9]+'),               # suffixes and patterns
    re.compile(r'^[a-z]+://'),                        # addresses
    re.compile(r'^<[^>]*>%\d</[^>]*>$|^<[^>]*>$'),    # markup around an argument
    re.compile(r'^#[0-9A-Fa-f]{3,8}$'),               # colours
    re.compile(r'^[yMdHhmsza.:/ _-]+$'),              # date and time formats
]
STRING = re.compile(r'(?:\b(?:u8|u|L|U))?"((?:[^"\\\n]|\\.)*)"')


def strip_comments(text):
    """Blanks comments but keeps strings, characters and line breaks in place."""
    # A character literal ('"' among them) is no part of any text.
    return blank_comments(
        text, lambda quoted: "'" + 'x' * (len(quoted) - 2) + "'" if quoted[0] == "'" else quoted)


def statement_around(text, start, end):
    """The statement holding a span: from the last ';', or '{' / '}' of a block, before it to the
    next ';'. Braces of initialiser lists ("({...})", "= {...}", "{..., {...}}") are inside it."""
    i = start - 1
    while i >= 0:
        c = text[i]
        if c == ';':
            break
        if c in '{}':
            before = text[:i].rstrip()
            if c == '{' and before and before[-1] in '(,={[':
                i -= 1
                continue
            if c == '}':
                # An initialiser list closed before the span within the same expression.
                after = text[i + 1:start].lstrip()
                if after[:1] in (',', ')', '}'):
                    i -= 1
                    continue
            break
        i -= 1
    j = text.find(';', end)
    j = len(text) if j < 0 else j
    return text[i + 1:j + 1]


def words_outside_markup(literal):
    """The literal without HTML tags and entities, style sheet rules, declarations and selectors."""
    text = re.sub(r'\\[nt]', ' ', literal)
    text = re.sub(r'<[^>]*>|&[a-zA-Z]+;|&#\d+;', ' ', text)
    text = re.sub(r'\{[^{}]*\}', ' ', text)
    text = re.sub(r'(?<![\w-])[a-z][\w-]*\s*:\s*[^;{}]*;', ' ', text)
    text = re.sub(r'(?<!\w)Q[A-Z]\w*((::|:|#|\.)[\w-]+)*', ' ', text)
    text = re.sub(r'%L?\d+', ' ', text)
    return re.findall(r'[A-Za-z]{2,}', text)


def is_text(literal):
    if not words_outside_markup(literal):
        return False
    return not any(p.search(literal) for p in NON_TEXT)


def in_translator(text, start):
    before = text[max(0, start - 120):start]
    # The wrapper's own opening, e.g. tr( or QT_TRANSLATE_NOOP("Context",
    before = re.sub(r'(QStringLiteral|QLatin1String|QString::fromUtf8|QString::fromLatin1)\s*\(\s*$', '', before)
    return bool(TRANSLATORS.search(before.rstrip()))


def enclosing_function(text, start):
    m = None
    for m in re.finditer(r'\b(\w+)\s*\([^;{}]*\)\s*(const)?\s*(override)?\s*\{', text[:start]):
        pass
    return m.group(1) if m else ''


def is_reviewed(literal, reviewed):
    """Whether a reviewed entry names the literal: as written, or as a "re:" pattern."""
    for entry in reviewed:
        if entry == literal or (entry.startswith('re:') and re.fullmatch(entry[3:], literal)):
            return True
    return False


def literal_groups(text):
    """Runs of adjacent string literals, each as (start, end, joined text)."""
    groups = []
    for m in STRING.finditer(text):
        if groups and not text[groups[-1][1]:m.start()].strip():
            start, _, joined = groups[-1]
            groups[-1] = (start, m.end(), joined + m.group(1))
        else:
            groups.append((m.start(), m.end(), m.group(1)))
    return groups


def scan_source(path, show_all, reviewed):
    with open(path, encoding='utf-8', errors='replace') as f:
        raw = f.read()
    text = strip_comments(raw)
    lines = raw.splitlines()
    found = []
    for start, end, literal in literal_groups(text):
        if in_translator(text, start) or not is_text(literal) or is_reviewed(literal, reviewed):
            continue
        line = text.count('\n', 0, start) + 1
        if re.match(r'\s*#', lines[line - 1]):
            continue
        statement = statement_around(text, start, end)
        if LOGS.search(statement):
            continue
        shown = bool(SINKS.search(statement))
        if not shown and re.search(r'\breturn\b', statement):
            shown = enclosing_function(text, start) in ('data', 'headerData', 'displayText')
        if shown or show_all:
            found.append((line, literal))
    return found


UI_TEXT = re.compile(r'<property name="(text|title|toolTip|windowTitle|placeholderText|statusTip|'
                     r'whatsThis|suffix|prefix|specialValueText)"[^>]*>\s*<string notr="true">([^<]*)</string>')


def scan_form(path, reviewed):
    with open(path, encoding='utf-8', errors='replace') as f:
        raw = f.read()
    found = []
    for m in UI_TEXT.finditer(raw):
        if is_text(m.group(2)) and not is_reviewed(m.group(2), reviewed):
            found.append((raw.count('\n', 0, m.start()) + 1, m.group(2)))
    return found


def read_reviewed():
    """Texts reviewed and kept as they are: file path -> set of literal texts (escapes as written)."""
    reviewed = {}
    try:
        with open(REVIEWED, encoding='utf-8') as f:
            for row in f:
                if row.startswith('#') or not row.strip():
                    continue
                fields = row.rstrip('\n').split('\t')
                if len(fields) >= 2:
                    reviewed.setdefault(fields[0], set()).add(fields[1])
    except FileNotFoundError:
        pass
    return reviewed


def main(argv):
    show_all = '--all' in argv
    folders = [a for a in argv if not a.startswith('--')] or ['src', 'app']
    reviewed = {} if show_all else read_reviewed()
    total = 0
    for folder in folders:
        for dirpath, _, files in sorted(os.walk(os.path.join(ROOT, folder))):
            for name in sorted(files):
                path = os.path.join(dirpath, name)
                relative = os.path.relpath(path, ROOT)
                kept = reviewed.get(relative, set())
                if name.endswith(('.cpp', '.h')):
                    hits = scan_source(path, show_all, kept)
                elif name.endswith('.ui'):
                    hits = scan_form(path, kept)
                else:
                    continue
                for line, literal in hits:
                    print('%s:%d: %s' % (relative, line, literal))
                total += len(hits)
    print('%d texts' % total, file=sys.stderr)
    return 1 if total and not show_all else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
