#!/usr/bin/env python3
"""The relative links of the project's Markdown documents.

`check FILE|FOLDER ...` reports every relative link (text or picture) that
names no existing file, or a heading that the named document does not have,
and exits with 1 when there is one. Headings are matched by the anchors
GitHub gives them: lower case, punctuation dropped, blanks as hyphens, and
"-1", "-2" ... after a repeated heading.

The package maker (make_dist.py) uses `linked_files` to take along every
document and picture its documents lead to, so that their links work inside
the package too.

Links inside code (fenced blocks and `inline code`) are no links. Links with
a scheme (https:, mailto:) are not checked: they name nothing in the tree.

A link must stay inside the tree (the current folder): an absolute link, one
whose ".." climb above the top, and one that passes through a symbolic link
are errors, since the package would carry whatever they name.
"""
import re
import sys
import unicodedata
from pathlib import Path

FENCE = re.compile(r"^\s*(```|~~~)")
HEADING = re.compile(r"^(#{1,6})\s+(.*?)\s*#*\s*$")
INLINE_CODE = re.compile(r"`[^`]*`")
# [text](target) and ![alt](target); the target ends at a blank or ")".
LINK = re.compile(r"!?\[(?:[^\[\]]|\[[^\]]*\])*\]\(\s*<?([^)\s>]+)>?(?:\s+\"[^\"]*\")?\s*\)")
SCHEME = re.compile(r"^[A-Za-z][A-Za-z0-9+.-]*:")


def prose_lines(text):
    """(line number, line) of every line outside fenced code blocks."""
    inside = False
    for number, line in enumerate(text.splitlines(), 1):
        if FENCE.match(line):
            inside = not inside
            continue
        if not inside:
            yield number, line


def anchor_of(heading):
    """The anchor GitHub gives a heading's text."""
    text = re.sub(r"!?\[([^\]]*)\]\([^)]*\)", r"\1", heading)  # a link shows its text
    text = text.replace("`", "").replace("*", "")
    text = text.lower()
    kept = []
    for char in text:
        category = unicodedata.category(char)
        if char in "-_" or category[0] in "LN" or category == "Mn":
            kept.append(char)
        elif char == " ":
            kept.append("-")
    return "".join(kept)


def anchors_of(path):
    """Every anchor the headings of a Markdown file give, repeats numbered."""
    seen = {}
    anchors = set()
    for _, line in prose_lines(path.read_text(encoding="utf-8")):
        match = HEADING.match(line)
        if not match:
            continue
        anchor = anchor_of(match.group(2))
        count = seen.get(anchor, 0)
        seen[anchor] = count + 1
        anchors.add(anchor if count == 0 else f"{anchor}-{count}")
    return anchors


def relative_links(path):
    """(line number, target) of every relative link in a Markdown file."""
    for number, line in prose_lines(path.read_text(encoding="utf-8")):
        for match in LINK.finditer(INLINE_CODE.sub("", line)):
            target = match.group(1)
            if not SCHEME.match(target):
                yield number, target


def resolve(path, target):
    """The file a link names (the document itself for "#heading") and its anchor."""
    file_part, _, anchor = target.partition("#")
    named = path if not file_part else (path.parent / file_part)
    return Path(named), anchor


def outside_the_tree(named):
    """Why a path a link names (relative to the current folder, the top of
    the tree) leaves the tree, or None. Lexical first, so that a ".." is
    caught even where the folders it passes do not exist; then each existing
    part is looked at, so that a symbolic link cannot lead out (or to
    anything the tree does not hold itself)."""
    if named.is_absolute():
        return "an absolute link (links must stay inside the tree)"
    parts = _normalised_parts(named)
    if parts and parts[0] == "..":
        return "leaves the tree"
    walked = Path()
    for part in parts:
        walked = walked / part
        if walked.is_symlink():
            return f"passes through the symbolic link {walked.as_posix()}"
    return None


def link_errors(path):
    for number, target in relative_links(path):
        named, anchor = resolve(path, target)
        outside = outside_the_tree(named)
        if outside:
            yield f"{path}:{number}: {target}: {outside}"
        elif not named.exists():
            yield f"{path}:{number}: {target}: no such file"
        elif anchor and named.suffix == ".md" and anchor not in anchors_of(named):
            yield f"{path}:{number}: {target}: no heading with that anchor in {named}"


def markdown_files(arguments):
    for argument in arguments:
        path = Path(argument)
        if path.is_dir():
            yield from sorted(path.rglob("*.md"))
        else:
            yield path


def linked_files(starts):
    """The files the start documents lead to through relative links, the
    documents among them followed in turn; the start documents included.
    Paths are as the links name them, normalised: one that leaves the tree
    stays so (starting with ".." or "/"), for the caller to refuse."""
    found = []
    waiting = [Path(start) for start in starts]
    while waiting:
        path = waiting.pop(0)
        if path in found:
            continue
        found.append(path)
        if path.suffix == ".md":
            for _, target in relative_links(path):
                named, _ = resolve(path, target)
                named = Path(*_normalised_parts(named))
                if named.is_file() and named not in found:
                    waiting.append(named)
    return found


def _normalised_parts(path):
    parts = []
    for part in path.parts:
        if part == ".." and parts and parts[-1] != "..":
            parts.pop()
        elif part != ".":
            parts.append(part)
    return parts


def main(arguments):
    if len(arguments) < 2 or arguments[0] != "check":
        print("usage: doc_links.py check FILE|FOLDER ...", file=sys.stderr)
        return 2
    errors = 0
    files = 0
    for path in markdown_files(arguments[1:]):
        files += 1
        for error in link_errors(path):
            print(error)
            errors += 1
    if errors:
        print(f"doc links: {errors} broken link(s)")
        return 1
    print(f"doc links: every relative link of {files} documents resolves")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
