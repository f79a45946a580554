#!/usr/bin/python3
"""Sets a font's line metrics (ascender, descender, in font units, descender negative).

Noto's Tibetan and Burmese faces reserve room for the deepest stacks a text could ever have,
about twice the height of a Latin line; a label fitted to its box by that height draws their
letters at half the size of every other script. Noto's Khmer face keeps the Latin line, which its
subscript consonants reach below, so a label's last line would cut them. The line is set to what
the language's own words reach."""
import sys

from fontTools.ttLib import TTFont


def main():
    source, target, ascender, descender = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
    font = TTFont(source)
    hhea, os2 = font["hhea"], font["OS/2"]
    hhea.ascent, hhea.descent, hhea.lineGap = ascender, descender, 0
    os2.sTypoAscender, os2.sTypoDescender, os2.sTypoLineGap = ascender, descender, 0
    os2.usWinAscent, os2.usWinDescent = ascender, -descender
    font.save(target)


if __name__ == "__main__":
    main()
