#!/usr/bin/env python3
"""Writes the translator's tables into the program's Qt Linguist catalogues.

    tools/merge_translations.py [--strict] [code ...]        (default: de es ja tr)

Tables live in translations/tables/:
  <code>.tsv     context <TAB> source <TAB> translation
                 An empty context applies to the source text in every context; a row with a
                 context wins over it. Plural (numerus) entries give their forms separated by
                 " || ".
  verbatim.tsv   context <TAB> source
                 Texts that stay as they are in every language (style sheets, numbers, device
                 and protocol names, addresses).
In every field "\\n", "\\t" and "\\\\" stand for a line break, a tab and a backslash. Leading and
trailing blanks of a source text are kept on its translation, so tables need not repeat them.

Rows no catalogue entry uses yet are kept (texts expected after a source change) and ignored.
Every catalogue entry found in the tables gets its translation and loses its "unfinished" mark.
A translation must keep the source's %1..%99 arguments, its number of &-accelerators and its HTML
tags; a row that does not is refused. Entries no table covers are listed; with --strict they make
the run fail. Standard library only; rerun it after tools/update-translations.sh.
"""
import os
import re
import sys
import xml.etree.ElementTree as ET

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TABLES = os.path.join(ROOT, 'translations', 'tables')
CODES = ['de', 'es', 'ja', 'tr']
PLURAL_SEPARATOR = ' || '


def unescape(field):
    out = []
    i = 0
    while i < len(field):
        c = field[i]
        if c == '\\' and i + 1 < len(field):
            nxt = field[i + 1]
            out.append({'n': '\n', 't': '\t', '\\': '\\'}.get(nxt, '\\' + nxt))
            i += 2
            continue
        out.append(c)
        i += 1
    return ''.join(out)


def escape(text):
    return text.replace('\\', '\\\\').replace('\t', '\\t').replace('\n', '\\n')


def read_rows(path, columns):
    rows = []
    with open(path, encoding='utf-8') as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip('\n')
            if not line or line.startswith('#'):
                continue
            fields = line.split('\t')
            if len(fields) != columns:
                sys.exit(f'{path}:{number}: expected {columns} tab-separated fields, got {len(fields)}')
            rows.append((number, [unescape(x) for x in fields]))
    return rows


def arguments(text):
    return sorted(re.findall(r'%L?\d{1,2}', text))


def accelerators(text):
    return len(re.findall(r'&(?!&)(?=[^\s;])', text.replace('&&', ''))) - len(
        re.findall(r'&[a-zA-Z]+;', text.replace('&&', '')))


def tags(text):
    return sorted(t.lower() for t in re.findall(r'</?[a-zA-Z][a-zA-Z0-9]*', text))


def with_blanks_of(source, translation):
    lead = source[:len(source) - len(source.lstrip())]
    trail = source[len(source.rstrip()):]
    return lead + translation.strip() + trail


def problems(source, translation):
    found = []
    if not translation.strip() and source.strip():
        found.append('empty translation')
    if arguments(source) != arguments(translation):
        found.append(f'arguments {arguments(source)} != {arguments(translation)}')
    if accelerators(source) != accelerators(translation):
        found.append('accelerator count differs')
    if tags(source) != tags(translation):
        found.append('HTML tags differ')
    return found


def load_table(code):
    table = {}
    path = os.path.join(TABLES, f'{code}.tsv')
    bad = 0
    for number, (context, source, translation) in read_rows(path, 3):
        forms = translation.split(PLURAL_SEPARATOR)
        for form in forms:
            for problem in problems(source, form):
                print(f'{path}:{number}: {problem}: {source!r} -> {form!r}', file=sys.stderr)
                bad += 1
        table[(context, source)] = [with_blanks_of(source, f) for f in forms]
    return table, bad


def load_verbatim():
    path = os.path.join(TABLES, 'verbatim.tsv')
    return {(context, source) for _, (context, source) in read_rows(path, 2)}


def lookup(table, verbatim, context, source):
    for key in ((context, source), ('', source)):
        if key in table:
            return table[key]
    if (context, source) in verbatim or ('', source) in verbatim:
        return [source]
    return None


def merge(code, verbatim, strict):
    table, bad = load_table(code)
    path = os.path.join(ROOT, 'translations', f'halvora_{code}.ts')
    tree = ET.parse(path)
    missing = []
    done = 0
    for context in tree.getroot().iter('context'):
        name = context.findtext('name')
        for message in context.iter('message'):
            source = message.findtext('source') or ''
            translation = message.find('translation')
            forms = lookup(table, verbatim, name, source)
            if forms is None:
                missing.append((name, source))
                continue
            if message.get('numerus') == 'yes':
                for child in list(translation):
                    translation.remove(child)
                translation.text = None
                for form in forms:
                    ET.SubElement(translation, 'numerusform').text = form
            else:
                translation.text = forms[0]
            translation.attrib.pop('type', None)
            done += 1
    with open(path, 'wb') as out:
        out.write(b'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        tree.write(out, encoding='utf-8', xml_declaration=False)
        out.write(b'\n')
    print(f'{path}: {done} entries translated, {len(missing)} without a table row')
    for name, source in missing:
        print(f'  missing {code}\t{name}\t{escape(source)}')
    return bad + (len(missing) if strict else 0)


def main(argv):
    strict = '--strict' in argv
    codes = [a for a in argv if not a.startswith('--')] or CODES
    verbatim = load_verbatim()
    failures = sum(merge(code, verbatim, strict) for code in codes)
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
