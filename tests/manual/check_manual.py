#!/usr/bin/env python3
"""The library's reference manual, as a user reads its pages.

    check_manual.py MANUAL

Each class page's include line is the one a user writes,
<varnel/graph/Graph.h>; each summary is a whole sentence, its brackets
closed and its full stop reached; no parameter is shown with a leading
underscore, and none of SearchObserver's calls without its names; on the
pages of Graph and Paths the library's calls stand before the console's.
"""
import html
import pathlib
import re
import sys

TAG = re.compile(r"<[^>]+>")
INCLUDE = re.compile(r"#include &lt;(.*?)&gt;")
SUMMARY = re.compile(r'class="mdescRight">(.*?)</td>', re.S)
ITEM = re.compile(r'class="memItemRight"[^>]*>(.*?)</td>', re.S)
HEADING = re.compile(r'<div class="groupHeader">(.*?)</div>', re.S)
PARAMETER_NAME = re.compile(r'class="paramname"[^>]*>(.*?)</td>', re.S)


def text(fragment):
    return " ".join(html.unescape(TAG.sub("", fragment)).split())


def balanced(sentence):
    depth = {"(": 0, "[": 0, "{": 0}
    closing = {")": "(", "]": "[", "}": "{"}
    for c in sentence:
        if c in depth:
            depth[c] += 1
        elif c in closing:
            depth[closing[c]] -= 1
            if depth[closing[c]] < 0:
                return False
    return not any(depth.values())


def check_page(page, problems):
    source = page.read_text()
    name = page.name
    for include in INCLUDE.findall(source):
        included = text(include)
        if not re.fullmatch(r"varnel/(graph|paths|draw)/\w+\.h", included):
            problems.append(f"{name}: #include <{included}>")
    for summary in map(text, SUMMARY.findall(source)):
        if not (summary.endswith(".") and balanced(summary)) or re.search(r"\w \.$", summary):
            problems.append(f"{name}: a summary cut short: {summary!r}")
    for parameter in map(text, PARAMETER_NAME.findall(source)):
        if parameter.lstrip("*&").startswith("_"):
            problems.append(f"{name}: parameter {parameter}")
    for item in map(text, ITEM.findall(source)):
        if re.search(r"\(\s*_|,\s*_|\w+\s+_\w", item):
            problems.append(f"{name}: parameter with an underscore in {item!r}")
        if "SearchObserver" in name and "(" in item and re.search(r"\b(int|bool)\s*[,)]", item):
            problems.append(f"{name}: a call whose parameters are not named: {item!r}")


def check_order(folder, problems):
    for page, library, console in (
        ("classvarnel_1_1Graph.html", "insertEdge", "addEdge"),
        ("classvarnel_1_1Paths.html", "reaches", "hasPathTo"),
    ):
        source = (folder / page).read_text()
        headings = [text(h) for h in HEADING.findall(source)]
        consoles = [i for i, h in enumerate(headings) if h.startswith("The console")]
        if len(consoles) != 1 or consoles[0] == 0:
            problems.append(f"{page}: the console's calls are not after the library's: {headings}")
        items = [text(i) for i in ITEM.findall(source)]
        first = {word: next((i for i, item in enumerate(items) if re.search(rf"\b{word} ?\(", item)), None)
                 for word in (library, console)}
        if None in first.values() or first[library] > first[console]:
            problems.append(f"{page}: {library} does not stand before {console}: {first}")


def main():
    folder = pathlib.Path(sys.argv[1])
    pages = sorted(folder.glob("class*.html")) + sorted(folder.glob("struct*.html"))
    pages = [p for p in pages if not p.name.endswith("-members.html")]
    problems = []
    if len(pages) < 8:
        problems.append(f"only {len(pages)} class pages in {folder}")
    for page in pages:
        check_page(page, problems)
    check_order(folder, problems)
    print("\n".join(problems) or f"{len(pages)} class pages read as users read them")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
