#!/usr/bin/env python3
"""Checks that every test the docs cite exists.

The docs name the tests that hold a behaviour as `Suite.Name` (or `Suite.*` for
a whole suite), in backticks. A test renamed or removed leaves such a name
pointing at nothing; this finds them. A test exists when a test source under
tests/ defines it (TEST, TEST_F or TEST_P) or a CMakeLists.txt under tests/
adds it by that name.

Usage: tools/check_doc_test_names.py [project root]
Exits 1 and lists every name that points at nothing.
"""

import re
import sys
from pathlib import Path

CITED = re.compile(r"`([A-Z][A-Za-z0-9_]*)\.([A-Z][A-Za-z0-9_]*|\*)`")
DEFINED = re.compile(r"\bTEST(?:_F|_P)?\(\s*([A-Za-z0-9_]+)\s*,\s*([A-Za-z0-9_]+)\s*\)")
ADDED = re.compile(r"\badd_test\(\s*NAME\s+([A-Za-z0-9_]+)\.([A-Za-z0-9_]+)")


def defined_tests(root):
    tests = set()
    for path in sorted((root / "tests").rglob("*")):
        if path.suffix in (".cpp", ".h"):
            tests.update(DEFINED.findall(path.read_text(encoding="utf-8")))
        elif path.name == "CMakeLists.txt":
            tests.update(ADDED.findall(path.read_text(encoding="utf-8")))
    return tests


def cited_tests(root):
    for path in [root / "README.md", *sorted((root / "docs").glob("*.md"))]:
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            for suite, name in CITED.findall(line):
                yield path.relative_to(root), number, suite, name


def main():
    root = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent)
    tests = defined_tests(root)
    suites = {suite for suite, _ in tests}
    missing = []
    cited = 0
    for path, number, suite, name in cited_tests(root):
        cited += 1
        found = suite in suites if name == "*" else (suite, name) in tests
        if not found:
            missing.append(f"{path}:{number}: {suite}.{name} names no test")
    for line in missing:
        print(line)
    if missing:
        return 1
    print(f"the docs cite {cited} tests, and every one exists")
    return 0


if __name__ == "__main__":
    sys.exit(main())
