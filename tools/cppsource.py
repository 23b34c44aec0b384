"""Reading C++ sources as text, shared by the source scans in this folder."""

import re

RAW_OPENING = re.compile(r'R"([^(]*)\(')
# The characters that can open a comment or a literal; whatever lies between them is copied whole.
OPENERS = re.compile(r'[/"\']')


def blank_comments(text, literal=lambda quoted: quoted):
    """Blanks comments, keeping line breaks and every other character in place.

    Each string or character literal, quotes included, goes through `literal`, which returns text
    of the same length; a raw string literal's R stays outside what it is given."""
    out = []
    i = 0
    n = len(text)
    while i < n:
        c = text[i]
        if text.startswith('//', i):
            end = text.find('\n', i)
            end = n if end < 0 else end
            out.append(' ' * (end - i))
            i = end
        elif text.startswith('/*', i):
            end = text.find('*/', i + 2)
            end = n if end < 0 else end + 2
            out.append(re.sub(r'[^\n]', ' ', text[i:end]))
            i = end
        elif c in '"\'':
            raw = RAW_OPENING.match(text, i - 1) if c == '"' and i > 0 and text[i - 1] == 'R' else None
            if raw:
                end = text.find(')' + raw.group(1) + '"', i)
                end = n if end < 0 else end + len(raw.group(1)) + 2
            else:
                end = i + 1
                while end < n and text[end] != c and text[end] != '\n':
                    end += 2 if text[end] == '\\' else 1
                end = min(end + 1, n)
            out.append(literal(text[i:end]))
            i = end
        else:
            opener = OPENERS.search(text, i + 1)
            end = opener.start() if opener else n
            out.append(text[i:end])
            i = end
    return ''.join(out)
