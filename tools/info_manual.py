"""Reads the running text of a GNU info manual, for the counting tools.

Info nodes are separated by the unit separator; the part before the first node
is the file's header and permission notice. A node is left out when its name
matches the caller's pattern (licence, copying and index nodes) or when it
quotes one of the caller's licence texts, so no licence is counted.
"""

import gzip
import re

NODE_HEADER = re.compile(r"^File: [^,]*,\s+Node: ([^,\n]*)", re.MULTILINE)


def info_nodes(path, skipped_node, licence_texts):
    """The text of each node of the gzipped manual at path, less its header."""
    text = gzip.open(path, "rt", encoding="utf-8", errors="replace").read()
    for node in text.split("\x1f")[1:]:
        header = NODE_HEADER.search(node)
        if header is None or skipped_node.search(header.group(1).strip()):
            continue
        words = " ".join(node.split())
        if any(licence in words for licence in licence_texts):
            continue
        yield node[header.end():]
