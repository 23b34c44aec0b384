#!/usr/bin/env python3
"""Gives every message of a Qt Linguist catalogue that has no translation its source text.

The entry stays marked unfinished, so a translator still sees it as work to do; until then the
program shows the English text. Standard library only.
"""
import sys
import xml.etree.ElementTree as ET


def fill(path):
    tree = ET.parse(path)
    filled = 0
    for message in tree.getroot().iter('message'):
        source = message.find('source')
        translation = message.find('translation')
        if source is None or translation is None or message.get('numerus') == 'yes':
            continue
        if not (translation.text or '').strip() and translation.get('type') in ('unfinished', None):
            translation.text = source.text
            translation.set('type', 'unfinished')
            filled += 1
    with open(path, 'wb') as out:
        out.write(b'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        tree.write(out, encoding='utf-8', xml_declaration=False)
        out.write(b'\n')
    print(path, filled, 'texts filled with their source')


if __name__ == '__main__':
    for name in sys.argv[1:]:
        fill(name)
