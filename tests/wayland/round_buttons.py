#!/usr/bin/env python3
"""The round buttons in a part of a screenshot, and whether each is whole: its outline a square's
circle, closed all the way round, none cut off by its edge. Usage: round_buttons.py IMAGE WxH+X+Y
Prints one line per button (its box, and the degrees where its outline is missing) and exits
with 1 unless there are four, all whole and of one size."""
import math
import re
import subprocess
import sys
from collections import Counter, deque


def gray_pixels(image, crop):
    dump = subprocess.run(["convert", image, "-crop", crop, "+repage", "-colorspace", "gray",
                           "-depth", "8", "txt:-"], check=True, capture_output=True, text=True)
    pixels = {}
    for line in dump.stdout.splitlines():
        match = re.match(r"(\d+),(\d+): \((\d+)", line)
        if match:
            pixels[int(match[1]), int(match[2])] = int(match[3])
    return pixels


def components(points):
    left, found = set(points), []
    while left:
        queue, part = deque([left.pop()]), []
        while queue:
            x, y = queue.popleft()
            part.append((x, y))
            for dx in (-1, 0, 1):
                for dy in (-1, 0, 1):
                    if (x + dx, y + dy) in left:
                        left.remove((x + dx, y + dy))
                        queue.append((x + dx, y + dy))
        found.append(part)
    return found


def gaps(ink, box):
    """The whole degrees where no outline pixel lies near the circle in the box."""
    x0, y0, x1, y1 = box
    cx, cy, r = (x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) / 2
    missing = []
    for degree in range(360):
        t = math.radians(degree)
        if not any((round(cx + d / 2 * math.cos(t)), round(cy + d / 2 * math.sin(t))) in ink
                   for d in range(int(2 * r) - 8, int(2 * r) + 2)):
            missing.append(degree)
    return missing


def main():
    image, crop = sys.argv[1:3]
    pixels = gray_pixels(image, crop)
    face = Counter(pixels.values()).most_common(1)[0][0]
    # At a fractional scale the compositor shrinks the picture Qt draws at the next whole scale,
    # and a thin outline loses a few pixels here and there: gaps of up to four pixels close.
    ink = {(x + dx, y + dy) for (x, y), v in pixels.items() if abs(v - face) > 2
           for dx in range(-2, 3) for dy in range(-2, 3)}
    buttons = []
    for part in components(ink):
        xs, ys = [x for x, _ in part], [y for _, y in part]
        box = (min(xs), min(ys), max(xs), max(ys))
        w, h = box[2] - box[0] + 1, box[3] - box[1] + 1
        if w >= 40 and h >= 40:
            missing = gaps(ink, box)
            print("button %dx%d+%d+%d, outline missing at %d degrees%s" %
                  (w, h, box[0], box[1], len(missing), ": %s" % missing[:10] if missing else ""))
            buttons.append((w, h, missing))
    sizes = {size for b in buttons for size in b[:2]}
    whole = len(buttons) == 4 and not any(b[2] for b in buttons) and max(sizes) - min(sizes) <= 1
    sys.exit(0 if whole else 1)


if __name__ == "__main__":
    main()
