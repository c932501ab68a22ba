#!/usr/bin/env python3
"""Checks that each room of src/ links exactly the rooms its files include.

A room names the rooms it uses in its CMakeLists.txt (quellix_add_room(NAME USES ...)); its
headers and sources include other rooms' headers as "room/Header.h". The two lists must agree,
and the README's Architecture table must list the same rooms under "May use".

Usage: check-room-links.py SOURCE_DIR   (the repository's root)
Exit status 0 when every room agrees, 1 with one line per disagreement.
"""
import pathlib
import re
import sys

ADD_ROOM = re.compile(r"quellix_add_room\((\w+)([^)]*?)\s+SOURCES")
INCLUDE = re.compile(r'^\s*#\s*include\s+"(\w+)/', re.MULTILINE)
README_ROW = re.compile(r"^\| `(\w+)/` \|.*\| ([^|]*) \|$", re.MULTILINE)


def declared_uses(src, faults):
    rooms = {}
    for cmake in sorted(src.glob("*/CMakeLists.txt")):
        match = ADD_ROOM.search(cmake.read_text(encoding="utf-8"))
        if not match:
            continue
        words = match.group(2).split()
        if words and words[0] != "USES":
            faults.append(f"{match.group(1)} names its rooms after {words[0]}, not USES")
        rooms[match.group(1)] = set(words[1:])
    return rooms


def included_rooms(folder, rooms):
    included = set()
    for path in folder.iterdir():
        if path.suffix in (".h", ".cpp"):
            included |= set(INCLUDE.findall(path.read_text(encoding="utf-8")))
    return {room for room in included if room in rooms} - {folder.name}


def readme_uses(readme, rooms):
    table = {}
    for name, cell in README_ROW.findall(readme.read_text(encoding="utf-8")):
        if name in rooms:
            table[name] = set(re.findall(r"`(\w+)`", cell)) & set(rooms)
    return table


def main(root):
    root = pathlib.Path(root)
    faults = []
    rooms = declared_uses(root / "src", faults)
    table = readme_uses(root / "README.md", rooms)
    for room, uses in sorted(rooms.items()):
        included = included_rooms(root / "src" / room, rooms)
        for extra in sorted(uses - included):
            faults.append(f"{room} links {extra}, but none of its files includes it")
        for missing in sorted(included - uses):
            faults.append(f"{room} includes {missing}, but does not name it in USES")
        if table.get(room) != uses:
            listed = ", ".join(sorted(table.get(room, set()))) or "nothing"
            faults.append(f"the README says {room} may use {listed}; it uses "
                          f"{', '.join(sorted(uses)) or 'nothing'}")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1]))
