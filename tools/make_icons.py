#!/usr/bin/env python3
"""Draw the web app's home-screen icons (the page's icon.svg, as PNG for phones that want one).

Standard library only, through the asset generator's own rasteriser; deterministic.

    python3 tools/make_icons.py OUT_DIR     writes OUT_DIR/icon-192.png and OUT_DIR/icon-512.png
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from assets.raster import Canvas, circle, line, rgb, rrect  # noqa: E402

SIZES = (192, 512)


def icon(size):
    """The same drawing as web/page/icon.svg, in its 512-unit box."""
    cv = Canvas(size, size, size / 512.0, level=1)
    cv.fill(rrect(0, 0, 512, 512, 96), rgb('#3468c4'))
    cv.fill(circle(236, 232, 132).outline(48), rgb('#ffffff'))
    cv.fill(line([(300, 300), (396, 396)], 56), rgb('#f4b942'))
    cv.fill(circle(236, 232, 40), rgb('#f4b942'))
    return cv


def main(argv):
    if len(argv) != 2:
        print(__doc__.strip().splitlines()[-1].strip(), file=sys.stderr)
        return 2
    out = argv[1]
    os.makedirs(out, exist_ok=True)
    for size in SIZES:
        # Written beside and renamed, so an interrupted build never leaves half an icon.
        dest = os.path.join(out, 'icon-%d.png' % size)
        icon(size).save(dest + '.part')
        os.replace(dest + '.part', dest)
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
