#!/usr/bin/env python3
"""Counts English letter n-grams and words for the substitution solver.

Writes three C++ sources, only counts, never the text itself:
  core/english_ngrams.cpp     letter n-gram counts, sparse, of two kinds:
      words   5-grams of 27 states: the letters, case folded, and one gap for
              each run of other characters (spaces, punctuation, digits, line
              breaks), so "it's 1992, the" reads as "it s the"; each
              paragraph starts and ends with a gap;
      letters 5-grams of 26 states: the letters alone, everything else
              dropped, as in a cipher printed in groups of five; those seen
              fewer than three times are left out (to the shorter orders).
  core/english_words.cpp      how often each word occurs (letters only, small),
      and the words of the SCOWL list in Debian's wamerican package that the
      text does not hold, with a count of 0;
  core/english_word_pairs.cpp how often one word follows another, for the
      pairs of five or more uses, and for each first word how often and by
      how many different words it is followed.

The counted text, all of it licensed to allow this:
  - GNU and other manuals that Debian 12 installs under /usr/share/info (GNU
    Free Documentation License, GNU GPL, or public domain as each says), less
    their licence, copying, index and top nodes, so no licence text is counted;
  - the Node.js API documentation in /usr/share/doc/nodejs/api/*.md (MIT
    licence), less its code blocks, code spans, comments and link targets;
  - the documentation of these Debian 12 packages, less code, literal blocks
    and every paragraph that reads like a licence or copyright notice:
      python3.11-doc       Python's manuals, as reStructuredText (Python
                           Software Foundation License), less the licence,
                           copyright and IDLE pages;
      postgresql-doc-15    PostgreSQL's manual, HTML (PostgreSQL Licence),
                           less its legal notice;
      debian-reference-en  the Debian Reference, HTML (GNU GPL 2 or later);
      debian-handbook      the Debian Administrator's Handbook, HTML (GNU GPL 2
                           or later, or CC BY-SA 3.0);
      debian-policy        Debian's policy manuals, text (GNU GPL 2 or later),
                           less the copyright file format and perl's policy;
      gnu-standards        the GNU coding standards and maintainers' guide,
                           text (GNU Free Documentation License), less the
                           licence's appendix;
      wordnet-base         WordNet 3.0's glosses and examples (WordNet 3.0
                           licence, Princeton University).
Left out on purpose, as the solver's accuracy benchmark tests on them: the
licence texts under /usr/share/common-licenses, perl's documentation, bash's
documentation, the README.Debian notes under /usr/share/doc, and any editor's
documentation (ed, readline, IDLE).

The packages are for counting only, not for building or testing Torvane. So
that their README.Debian files do not join the benchmark's test texts, extract
them rather than install them, and name the folder:
  apt-get download python3.11-doc postgresql-doc-15 debian-reference-en \
      debian-handbook debian-policy gnu-standards wordnet-base
  for deb in *.deb; do dpkg-deb -x "$deb" packages; done
  tools/count_english_ngrams.py --root packages core/
A file is read from that folder when it is there, and from where Debian
installs it otherwise.

Usage: tools/count_english_ngrams.py core/
"""

import gzip
import html
import re
import sys
from collections import Counter
from pathlib import Path

from info_manual import info_nodes

INFO_FOLDER = Path("/usr/share/info")
MANUALS = [
    # GNU Free Documentation License
    "autosprintf.info.gz",
    "coreutils.info.gz",
    "diffutils.info.gz",
    "find.info.gz",
    "find.info-1.gz",
    "find.info-2.gz",
    "find-maint.info.gz",
    "gettext.info.gz",
    "grep.info.gz",
    "gzip.info.gz",
    "libtasn1.info.gz",
    "sed.info.gz",
    "time.info.gz",
    "wget.info.gz",
    # GNU General Public License
    "gnupg.info.gz",
    "gnupg.info-1.gz",
    "gnupg.info-2.gz",
    # public domain
    "nettle.info.gz",
]
NODE_DOCS = Path("/usr/share/doc/nodejs/api")
# (folder, files, reader, files left out): the documentation of Debian 12's
# packages python3.11-doc, postgresql-doc-15, debian-reference-en,
# debian-handbook, debian-policy and gnu-standards, and wordnet-base's glosses.
MORE_SOURCES = [
    # Python Software Foundation License; its licence and history pages and
    # IDLE's (an editor) are left out.
    (Path("/usr/share/doc/python3.11/html/_sources"), "**/*.rst.txt",
     lambda path: rest_paragraphs(path),
     re.compile(r"^(license|copyright|library/idle|includes/)")),
    # PostgreSQL Licence; its legal notice left out.
    (Path("/usr/share/doc/postgresql-doc-15/html"), "*.html", lambda path: html_paragraphs(path),
     re.compile(r"^(legalnotice|bookindex)")),
    # GNU GPL 2 or later.
    (Path("/usr/share/debian-reference"), "*.en.html", lambda path: html_paragraphs(path), None),
    # GNU GPL 2 or later, or Creative Commons Attribution-ShareAlike 3.0.
    (Path("/usr/share/doc/debian-handbook/html/en-US"), "*.html", lambda path: html_paragraphs(path), None),
    # GNU GPL 2 or later; the copyright file format (which quotes licences) and
    # perl's policy are left out.
    (Path("/usr/share/doc/debian-policy"), "*.txt.gz", lambda path: plain_paragraphs(path),
     re.compile(r"^(copyright-format|perl-policy)")),
    # GNU Free Documentation License, less the licence's own appendix.
    (Path("/usr/share/doc/gnu-standards"), "*.text.gz",
     lambda path: plain_paragraphs(path, r"^Appendix [A-Z] GNU Free Documentation License\n\*{3,}$"),
     None),
    # WordNet 3.0 licence (Princeton University): glosses and examples.
    (Path("/usr/share/wordnet"), "data.*", lambda path: wordnet_paragraphs(path), None),
]
ROOT = Path("/")
WORD_LIST = Path("/usr/share/dict/american-english")
WORD_LIST_COPYRIGHT = Path("/usr/share/doc/wamerican/copyright")

GAP = 26
# The n-grams' orders: five states where spaces divide words, as a gap and a
# short word or two letters either side of a gap tell a lot; five for letters
# alone too. The letters' 5-grams seen fewer times than LETTER_MIN are left out:
# two in five of their half a million kinds were seen only once or twice.
WORD_ORDER = 5
LETTER_ORDER = 5
LETTER_MIN = 3
# Word pairs used fewer times are left to the single words' counts; the solver
# looks up no word longer than this.
PAIR_MIN = 5
LONGEST_WORD = 13

SKIPPED_NODE = re.compile(
    r"^(top|licenses|copying|copying (this manual|permissions)"
    r"|gnu (free documentation license|gpl|lgpl|fdl)|gnu general public license)$|index$",
    re.IGNORECASE,
)
LICENCE_TEXTS = (
    "permitted to copy and distribute verbatim copies",
    "Public License as published by",
    "Permission is granted to copy",
)


def info_paragraphs(path):
    for node in info_nodes(path, SKIPPED_NODE, LICENCE_TEXTS):
        yield from re.split(r"\n\s*\n", node)


def markdown_paragraphs(path):
    text = path.read_text(encoding="utf-8", errors="replace")
    text = re.sub(r"```.*?```", "\n\n", text, flags=re.DOTALL)
    text = re.sub(r"<!--.*?-->", " ", text, flags=re.DOTALL)
    text = re.sub(r"`[^`\n]*`", " ", text)
    text = re.sub(r"\]\([^)]*\)", "]", text)
    text = re.sub(r"^\[[^\]]*\]:.*$", "", text, flags=re.MULTILINE)
    text = re.sub(r"^\|.*$", "", text, flags=re.MULTILINE)
    yield from re.split(r"\n\s*\n", text)


def states_of(paragraph):
    """The paragraph's states with words divided, starting with a gap."""
    states = [GAP]
    for character in paragraph:
        code = ord(character)
        if 65 <= code <= 90:
            states.append(code - 65)
        elif 97 <= code <= 122:
            states.append(code - 97)
        elif states[-1] != GAP:
            states.append(GAP)
    return states


LICENCE_PARAGRAPH = re.compile(
    r"permission is hereby granted|permission to use, copy|redistribution and use in source"
    r"|without any warranty|without warranty of any kind|as is\W+without|public license"
    r"|free documentation license|licensed under|under the terms of|the licensee|licensor"
    r"|all rights reserved|this license|copyright \(c\)|copyright ©|creative commons",
    re.IGNORECASE,
)


def without_licences(paragraphs):
    """The paragraphs less any that reads like a licence or a copyright notice."""
    for paragraph in paragraphs:
        if not LICENCE_PARAGRAPH.search(" ".join(paragraph.split())):
            yield paragraph


def read_text(path):
    if path.suffix == ".gz":
        return gzip.open(path, "rt", encoding="utf-8", errors="replace").read()
    return path.read_text(encoding="utf-8", errors="replace")


BLOCK_TAGS = re.compile(
    r"</?(p|div|li|ul|ol|dl|dt|dd|h[1-6]|br|tr|td|th|table|blockquote|title|caption)\b[^>]*>",
    re.IGNORECASE,
)


def html_paragraphs(path):
    """Prose of an HTML page: code, preformatted text, scripts and tags dropped."""
    text = read_text(path)
    text = re.sub(r"<(script|style|pre|code|tt|kbd|samp)\b.*?</\1\s*>", " ", text,
                  flags=re.DOTALL | re.IGNORECASE)
    text = re.sub(r"<!--.*?-->", " ", text, flags=re.DOTALL)
    text = BLOCK_TAGS.sub("\n\n", text)
    text = re.sub(r"<[^>]*>", "", text)
    text = html.unescape(text)
    yield from without_licences(re.split(r"\n\s*\n", text))


CODE_DIRECTIVES = re.compile(
    r"^\s*\.\. (code-block|code|sourcecode|doctest|testcode|testsetup|testcleanup|testoutput"
    r"|productionlist|literalinclude|highlight|raw|only|index|include|toctree|csv-table)::")


def rest_paragraphs(path):
    """Prose of a reStructuredText page: literal blocks, code, directives, field
    lists, roles and literals dropped; directive bodies of prose kept."""
    kept = []
    skip_deeper_than = None
    continued = False
    for line in read_text(path).splitlines():
        indent = len(line) - len(line.lstrip())
        if skip_deeper_than is not None:
            if not line.strip() or indent > skip_deeper_than:
                continue
            skip_deeper_than = None
        if continued:
            continued = line.rstrip().endswith("\\")
            continue
        stripped = line.strip()
        if CODE_DIRECTIVES.match(line):
            skip_deeper_than = indent
            kept.append("")
            continue
        if stripped.startswith(".. "):
            continued = stripped.endswith("\\")
            kept.append("")
            continue
        if re.match(r"^:[\w-]+:", stripped) or stripped.startswith((">>>", "...", "$ ")):
            kept.append("")
            continue
        if stripped.endswith("::"):
            skip_deeper_than = indent
            line = line.rstrip()[:-2]
        kept.append(line)
    text = "\n".join(kept)
    text = re.sub(r"``.*?``", " ", text, flags=re.DOTALL)
    text = re.sub(r":[\w:-]+:`[^`]*`", " ", text)
    text = re.sub(r"`([^`<]*)<[^>]*>`_+", r"\1", text)
    yield from without_licences(re.split(r"\n\s*\n", text))


def plain_paragraphs(path, cut=None):
    """Paragraphs of a plain text file, less the part from `cut` (a pattern) to the
    next line of stars."""
    text = read_text(path)
    if cut is not None:
        text = re.sub(cut + r".*?(?=^\w[^\n]*\n\*{3,}$|\Z)", "", text,
                      flags=re.DOTALL | re.MULTILINE)
    yield from without_licences(re.split(r"\n\s*\n", text))


def wordnet_paragraphs(path):
    """The glosses and examples of WordNet's synsets, each one paragraph."""
    for line in read_text(path).splitlines():
        if line.startswith("  ") or "| " not in line:
            continue
        yield line.split("| ", 1)[1]


def located(path):
    """The file under the extracted packages' folder, or where Debian installs it."""
    extracted = ROOT / path.relative_to("/")
    return extracted if extracted.exists() else path


def sources():
    for name in MANUALS:
        path = located(INFO_FOLDER / name)
        if not path.exists():
            print(f"skipping missing {path}", file=sys.stderr)
            continue
        yield f"/usr/share/info/{name}", info_paragraphs(path)
    for path in sorted(located(NODE_DOCS).glob("*.md")):
        yield f"{NODE_DOCS}/{path.name}", markdown_paragraphs(path)
    for folder, pattern, read, skipped in MORE_SOURCES:
        found = sorted(located(folder).glob(pattern))
        if not found:
            print(f"skipping missing {folder}/{pattern}", file=sys.stderr)
        for path in found:
            relative = path.relative_to(located(folder))
            if skipped is not None and skipped.search(str(relative)):
                continue
            yield f"{folder}/{relative}", read(path)


def sparse_rows(counts, states):
    rows = []
    for key in sorted(counts):
        index = 0
        for state in key:
            index = index * states + state
        rows.append((index, counts[key]))
    return rows


def summarised(used):
    """The counted files, one line a folder with how many it holds."""
    folders = {}
    for name in used:
        folder, _, _ = name.rpartition("/")
        folders.setdefault(folder, []).append(name)
    lines = []
    for folder, names in folders.items():
        lines.append(names[0] if len(names) == 1 else f"{folder}/ ({len(names)} files)")
    return lines


def word_id(word):
    """A word as the solver looks it up: 1, then each letter + 1, in base 27."""
    number = 1
    for letter in word:
        number = number * 27 + ord(letter) - ord("a") + 1
    return number


def write_rows(out, type_name, name, rows, per_line):
    out.write(f"const std::array<{type_name}, {len(rows)}> {name} = {{{{\n")
    for start in range(0, len(rows), per_line):
        items = rows[start:start + per_line]
        out.write("    " + " ".join("{" + ", ".join(map(str, row)) + "}," for row in items) + "\n")
    out.write("}};\n")


def write_source(folder, stem, about, used, tables, notice=()):
    """One generated table source: what it counts (`about`, comment lines), the
    counted files, any further comment lines (`notice`), then the tables, each
    (type, name, rows, rows a line)."""
    out = open(folder / f"{stem}.cpp", "w")
    out.write("// Generated by tools/count_english_ngrams.py; do not edit.\n//\n")
    for line in about:
        out.write(f"// {line}\n")
    for line in summarised(used):
        out.write(f"//   {line}\n")
    for line in notice:
        out.write((f"// {line}").rstrip() + "\n")
    out.write(f'\n#include "core/{stem}.h"\n\nnamespace torvane::english {{\n\n')
    out.write("// clang-format off\n")
    for type_name, name, rows, per_line in tables:
        write_rows(out, type_name, name, rows, per_line)
    out.write("// clang-format on\n\n}  // namespace torvane::english\n")
    out.close()


def write_ngrams(folder, used, words, letters):
    write_source(folder, "english_ngrams",
                 ["Letter n-gram counts of these texts (see the tool for their licences):"], used,
                 [("NgramCount", "kWordNgrams", words, 6),
                  ("NgramCount", "kLetterNgrams", letters, 6)])
    header = open(folder / "english_ngrams.h", "w")
    header.write(f"""#pragma once

#include <array>
#include <cstdint>

namespace torvane::english {{

// How often an n-gram of letter states occurs in the counted English (manuals
// and glosses): `index` is the n states as a number in base n states, the
// first most significant. N-grams not listed were not seen. The sources are
// named where the tables are (tools/count_english_ngrams.py).
struct NgramCount {{
  std::uint32_t index;
  std::uint32_t count;
}};

// {WORD_ORDER}-grams of 27 states: the letters 0 to 25, case folded, and 26 for
// the gap between words.
inline constexpr int kWordOrder = {WORD_ORDER};
extern const std::array<NgramCount, {len(words)}> kWordNgrams;
// {LETTER_ORDER}-grams of 26 states: the letters alone, as in a text without
// word divisions; those seen fewer than {LETTER_MIN} times are not listed.
inline constexpr int kLetterOrder = {LETTER_ORDER};
extern const std::array<NgramCount, {len(letters)}> kLetterNgrams;

}}  // namespace torvane::english
""")
    header.close()


def write_words(folder, used, counts, listed):
    copyright_lines = []
    if WORD_LIST_COPYRIGHT.exists():
        text = WORD_LIST_COPYRIGHT.read_text(encoding="utf-8", errors="replace")
        start = text.find("  Copyright 2000-")
        end = text.find("without express or implied warranty.", start)
        if start >= 0 and end >= 0:
            copyright_lines = text[start:end + len("without express or implied warranty.")].splitlines()
    rows = sorted(counts.items(), key=lambda row: (-row[1], row[0]))
    rows += [(word, 0) for word in sorted(listed - set(counts))]
    # The solver looks up no longer word, nor counts one.
    rows = [(word_id(word), count) for word, count in rows if len(word) <= LONGEST_WORD]
    notice = ["then, with a count of 0, the other words of /usr/share/dict/american-english",
              "(Debian's wamerican package, SCOWL), under this notice:", ""]
    notice += [line.strip() for line in copyright_lines]
    write_source(folder, "english_words",
                 ["How often each word (of two or more uses) occurs in these texts (see the tool",
                  "for their licences):"], used,
                 [("WordCount", "kWordCounts", rows, 4)], notice)
    header = open(folder / "english_words.h", "w")
    header.write(f"""#pragma once

#include <array>
#include <cstdint>

namespace torvane::english {{

// How often each word occurs in the counted English (manuals and glosses),
// most frequent first, then listed words not seen (count 0). A word is its
// number as the solver looks it up: 1, then each letter (a = 1 to z = 26) in
// base 27; words of over {LONGEST_WORD} letters are left out. Numbers, not
// text: the program holds no word list that a package checker would read as
// text. The sources are named where the table is
// (tools/count_english_ngrams.py).
struct WordCount {{
  std::uint64_t id;
  std::uint32_t count;
}};
extern const std::array<WordCount, {len(rows)}> kWordCounts;

}}  // namespace torvane::english
""")
    header.close()
    print(f"{len(rows)} words", file=sys.stderr)


def write_word_pairs(folder, used, pairs):
    """Word pairs of PAIR_MIN or more uses, with each first word's number of
    pairs and of different second words, all of them counted."""
    totals = Counter()
    kinds = Counter()
    for (first, _), count in pairs.items():
        totals[first] += count
        kinds[first] += 1
    kept = {}
    for (first, second), count in pairs.items():
        if count >= PAIR_MIN:
            kept.setdefault(first, []).append((second, count))
    firsts = []
    seconds = []
    for first in sorted(kept, key=lambda word: (-totals[word], word)):
        followers = sorted(kept[first], key=lambda row: (-row[1], row[0]))
        firsts.append((word_id(first), totals[first], kinds[first], len(followers)))
        seconds += [(word_id(second), count) for second, count in followers]
    write_source(folder, "english_word_pairs",
                 [f"How often one word follows another ({PAIR_MIN} or more uses) in these texts",
                  "(see the tool for their licences):"], used,
                 [("WordFollowers", "kWordFollowers", firsts, 3),
                  ("WordCount", "kFollowingWords", seconds, 4)])
    header = open(folder / "english_word_pairs.h", "w")
    header.write(f"""#pragma once

#include <array>
#include <cstdint>

#include "core/english_words.h"

namespace torvane::english {{

// How often one word follows another in the counted English (manuals and
// glosses; any characters but letters between them), words as numbers as in
// english_words.h. For each first word, most frequent first: how often any
// word follows it, how many different words do, and how many of them follow it
// {PAIR_MIN} or more times; those are listed in kFollowingWords, in the same
// order, each with its count, most frequent first. The sources are named where
// the table is (tools/count_english_ngrams.py).
struct WordFollowers {{
  std::uint64_t first;
  std::uint32_t total;
  std::uint32_t kinds;
  std::uint32_t listed;
}};
extern const std::array<WordFollowers, {len(firsts)}> kWordFollowers;
extern const std::array<WordCount, {len(seconds)}> kFollowingWords;

}}  // namespace torvane::english
""")
    header.close()
    print(f"{sum(len(rows) for rows in kept.values())} word pairs kept of {len(pairs)}",
          file=sys.stderr)


def main():
    global ROOT
    arguments = sys.argv[1:]
    if len(arguments) >= 2 and arguments[0] == "--root":
        ROOT = Path(arguments[1])
        arguments = arguments[2:]
    folder = Path(arguments[0] if arguments else "core")
    words = Counter()
    letters = Counter()
    vocabulary = Counter()
    pairs = Counter()
    used = []
    for name, paragraphs in sources():
        used.append(name)
        for paragraph in paragraphs:
            states = states_of(paragraph)
            if len(states) < 2:
                continue
            if states[-1] != GAP:
                states.append(GAP)
            states = bytes(states)
            for at in range(len(states) - WORD_ORDER + 1):
                words[states[at:at + WORD_ORDER]] += 1
            run = bytes(s for s in states if s != GAP)
            for at in range(len(run) - LETTER_ORDER + 1):
                letters[run[at:at + LETTER_ORDER]] += 1
            said = [word.lower() for word in re.findall(r"[A-Za-z]+", paragraph)]
            vocabulary.update(said)
            pairs.update(pair for pair in zip(said, said[1:])
                         if max(len(pair[0]), len(pair[1])) <= LONGEST_WORD)
    kept = {word: count for word, count in vocabulary.items() if count >= 2}
    listed = set()
    if located(WORD_LIST).exists():
        for word in located(WORD_LIST).read_text(encoding="utf-8", errors="replace").split():
            if re.fullmatch(r"[A-Za-z]+", word):
                listed.add(word.lower())
    frequent_letters = Counter({key: n for key, n in letters.items() if n >= LETTER_MIN})
    write_ngrams(folder, used, sparse_rows(words, 27), sparse_rows(frequent_letters, 26))
    write_words(folder, used, kept, listed)
    write_word_pairs(folder, used, pairs)
    print(f"{sum(words.values())} {WORD_ORDER}-grams with gaps, {len(words)} kinds; "
          f"{sum(letters.values())} {LETTER_ORDER}-grams of letters, {len(letters)} kinds, "
          f"{len(frequent_letters)} of them kept",
          file=sys.stderr)


if __name__ == "__main__":
    main()
