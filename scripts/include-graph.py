#!/usr/bin/env python3
"""Folder-level include graph of engine/, game/, content/ and app/: edges, include cycles and
back-edges, and without cycles each layer's stack of folders, for judging the layering
(tests/layering enforces the rules; this only measures).
Usage: scripts/include-graph.py [ROOT] [-v]   (-v lists sample includes behind each 2-cycle)"""
import os
import re
import sys

if any(a in ("-h", "--help") for a in sys.argv[1:]):
    print(__doc__)
    sys.exit(0)
args = [a for a in sys.argv[1:] if a != "-v"]
root = args[0] if args else os.path.join(os.path.dirname(__file__), "..")
verbose = "-v" in sys.argv
include = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def folder(path):
    parts = path.split("/")
    if parts[0] in ("engine", "game", "content") and len(parts) > 2:
        return "/".join(parts[:2])
    return parts[0]


edges = {}
for top in ("engine", "game", "content", "app"):
    for d, _, files in os.walk(os.path.join(root, top)):
        for f in files:
            if not f.endswith((".h", ".cpp")):
                continue
            path = os.path.relpath(os.path.join(d, f), root)
            with open(os.path.join(root, path), errors="replace") as text:
                for line in text:
                    m = include.match(line)
                    if m and os.path.exists(os.path.join(root, m.group(1))):
                        a, b = folder(path), folder(m.group(1))
                        if a != b:
                            edges.setdefault((a, b), []).append(path + " -> " + m.group(1))

nodes = sorted({a for a, _ in edges} | {b for _, b in edges})
adj = {n: sorted(b for a, b in edges if a == n) for n in nodes}

# Strongly connected groups (Tarjan).
index, low, stack, on, groups, counter = {}, {}, [], set(), [], [0]
sys.setrecursionlimit(10000)


def connect(v):
    index[v] = low[v] = counter[0]
    counter[0] += 1
    stack.append(v)
    on.add(v)
    for w in adj[v]:
        if w not in index:
            connect(w)
            low[v] = min(low[v], low[w])
        elif w in on:
            low[v] = min(low[v], index[w])
    if low[v] == index[v]:
        group = []
        while True:
            w = stack.pop()
            on.discard(w)
            group.append(w)
            if w == v:
                break
        groups.append(sorted(group))


for n in nodes:
    if n not in index:
        connect(n)
group_of = {x: i for i, g in enumerate(groups) for x in g}

# Back-edges of a depth-first walk in sorted order, so the count repeats run to run.
colour, back = {}, []


def walk(v):
    colour[v] = 1
    for w in adj[v]:
        if colour.get(w, 0) == 0:
            walk(w)
        elif colour[w] == 1:
            back.append((v, w))
    colour[v] = 2


for n in nodes:
    if colour.get(n, 0) == 0:
        walk(n)

mutual = sorted({tuple(sorted(e)) for e in edges if (e[1], e[0]) in edges})
cyclic = [g for g in groups if len(g) > 1]
print(f"folders {len(nodes)}, folder edges {len(edges)}")
print(f"back-edges {len(back)}: " + ", ".join(f"{a} -> {b}" for a, b in back))
print(f"mutual pairs {len(mutual)}: " + ", ".join(f"{a} <-> {b}" for a, b in mutual))
print(f"cyclic groups {len(cyclic)}: " + "; ".join(" ".join(g) for g in cyclic))
print(f"edges inside cyclic groups {sum(1 for a, b in edges if group_of[a] == group_of[b])}")
if not cyclic:
    # Without cycles each folder of a layer has a height within it: 0 when it includes no other
    # folder of its layer, else one more than the highest such folder it includes.
    for top in ("engine", "game", "content"):
        height = {}

        def height_of(v):
            if v not in height:
                height[v] = 1 + max((height_of(w) for w in adj[v] if w.startswith(top + "/")), default=-1)
            return height[v]

        levels = {}
        for n in nodes:
            if n.startswith(top + "/"):
                levels.setdefault(height_of(n), []).append(n)
        print(f"{top} stack: " + " < ".join(", ".join(levels[k]) for k in sorted(levels)))
if verbose:
    for a, b in mutual:
        for e in ((a, b), (b, a)):
            print(f"  {e[0]} -> {e[1]}: " + "; ".join(edges[e][:3]))
