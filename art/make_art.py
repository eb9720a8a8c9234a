#!/usr/bin/env python3
"""Draws the program's icons and bitmaps and writes them as .ico/.bmp files.

Standard library only and fully deterministic: the same script always gives
the same bytes, so the generated files are committed and the build never
needs to run this. Run it again after changing a drawing:
    python3 art/make_art.py            (writes next to this script)
"""
import math
import os
import struct
import sys

SUPERSAMPLE = 4  # samples per pixel side; enough for smooth edges at 16x16

# ---------------------------------------------------------------- shapes
# Each shape answers "does the point (x, y) lie inside?" in pixel units,
# where the pixel (i, j) covers [i, i+1) x [j, j+1).


def circle(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def ring(cx, cy, r_in, r_out, gap_deg=0.0):
    """Annulus; gap_deg leaves an opening of that width centred at the top."""
    def inside(x, y):
        d2 = (x - cx) ** 2 + (y - cy) ** 2
        if not r_in * r_in <= d2 <= r_out * r_out:
            return False
        if gap_deg:
            angle = math.degrees(math.atan2(x - cx, cy - y))  # 0 = straight up
            if abs(angle) < gap_deg / 2:
                return False
        return True
    return inside


def rect(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1


def round_rect(x0, y0, x1, y1, r):
    def inside(x, y):
        if not (x0 <= x <= x1 and y0 <= y <= y1):
            return False
        nx = min(max(x, x0 + r), x1 - r)
        ny = min(max(y, y0 + r), y1 - r)
        return (x - nx) ** 2 + (y - ny) ** 2 <= r * r
    return inside


def stroke(points, width):
    """Polyline of the given width with round caps and joins."""
    half2 = (width / 2.0) ** 2
    segs = list(zip(points, points[1:]))

    def inside(x, y):
        for (ax, ay), (bx, by) in segs:
            dx, dy = bx - ax, by - ay
            length2 = dx * dx + dy * dy
            t = 0.0 if length2 == 0 else max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / length2))
            px, py = ax + t * dx - x, ay + t * dy - y
            if px * px + py * py <= half2:
                return True
        return False
    return inside


def polygon(points):
    def inside(x, y):
        result = False
        n = len(points)
        for i in range(n):
            (ax, ay), (bx, by) = points[i], points[(i + 1) % n]
            if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
                result = not result
        return result
    return inside


def bbox_of(shape_points):
    xs = [p[0] for p in shape_points]
    ys = [p[1] for p in shape_points]
    return min(xs), min(ys), max(xs), max(ys)

# --------------------------------------------------------------- painting


def render(width, height, layers, background=(0, 0, 0, 0)):
    """layers: list of (shape, (r, g, b, a)); later layers paint over earlier.
    Returns rows top-down of (r, g, b, a) with straight (non-premultiplied) alpha."""
    n = SUPERSAMPLE
    offsets = [(k + 0.5) / n for k in range(n)]
    rows = []
    for j in range(height):
        row = []
        for i in range(width):
            acc = [0.0, 0.0, 0.0, 0.0]  # premultiplied sum
            for oy in offsets:
                for ox in offsets:
                    x, y = i + ox, j + oy
                    colour = background
                    for shape, c in reversed(layers):
                        if shape(x, y):
                            colour = c
                            break
                    a = colour[3] / 255.0
                    acc[0] += colour[0] * a
                    acc[1] += colour[1] * a
                    acc[2] += colour[2] * a
                    acc[3] += a
            count = n * n
            alpha = acc[3] / count
            if alpha > 0:
                pixel = tuple(int(round(acc[k] / acc[3])) for k in range(3)) + (int(round(alpha * 255)),)
            else:
                pixel = (0, 0, 0, 0)
            row.append(pixel)
        rows.append(row)
    return rows


def flatten(rows, bg):
    """Composes onto an opaque background colour."""
    out = []
    for row in rows:
        new = []
        for r, g, b, a in row:
            f = a / 255.0
            new.append(tuple(int(round(c * f + k * (1 - f))) for c, k in zip((r, g, b), bg)) + (255,))
        out.append(new)
    return out

# ---------------------------------------------------------------- writers


BI_RGB, BI_RLE8 = 0, 1


def dib_header(width, height, bpp, image_size, compression=BI_RGB):
    return struct.pack('<IiiHHIIiiII', 40, width, height, 1, bpp, compression, image_size, 2835, 2835, 0, 0)


def bgra_bottom_up(rows):
    return b''.join(bytes(c for r, g, b, a in row for c in (b, g, r, a)) for row in reversed(rows))


def bgr_bottom_up(rows):
    data = b''
    for row in reversed(rows):
        line = bytes(c for r, g, b, a in row for c in (b, g, r))
        data += line + b'\0' * ((-len(line)) % 4)
    return data


def ico_image(rows):
    h, w = len(rows), len(rows[0])
    xor = bgra_bottom_up(rows)
    mask_stride = ((w + 31) // 32) * 4
    mask = b''
    for row in reversed(rows):
        bits = bytearray(mask_stride)
        for i, (_, _, _, a) in enumerate(row):
            if a == 0:
                bits[i // 8] |= 0x80 >> (i % 8)
        mask += bytes(bits)
    return dib_header(w, h * 2, 32, len(xor) + len(mask)) + xor + mask


def write_ico(path, images):
    blobs = [ico_image(rows) for rows in images]
    offset = 6 + 16 * len(blobs)
    out = struct.pack('<HHH', 0, 1, len(blobs))
    for rows, blob in zip(images, blobs):
        w, h = len(rows[0]), len(rows)
        out += struct.pack('<BBBBHHII', w % 256, h % 256, 0, 0, 1, 32, len(blob), offset)
        offset += len(blob)
    with open(path, 'wb') as f:
        f.write(out + b''.join(blobs))


def run_length_bottom_up(rows, palette):
    """The rows as BI_RLE8 runs (count, colour index) only: each line ends
    with (0, 0), the last with (0, 1)."""
    index = {colour: i for i, colour in enumerate(palette)}
    data = b''
    for row in reversed(rows):
        line = [index[pixel[:3]] for pixel in row]
        x = 0
        while x < len(line):
            run = 1
            while x + run < len(line) and run < 255 and line[x + run] == line[x]:
                run += 1
            data += bytes((run, line[x]))
            x += run
        data += b'\0\0'
    return data[:-2] + b'\0\1'


def write_bmp(path, rows, bpp):
    h, w = len(rows), len(rows[0])
    colour_table = b''
    if bpp == 8:
        # Opaque art of few colours in runs: the same pixels at a fraction of
        # the size, which the program carries.
        palette = sorted({pixel[:3] for row in rows for pixel in row if pixel[3] == 255})
        assert all(pixel[3] == 255 for row in rows for pixel in row) and len(palette) <= 256
        pixels = run_length_bottom_up(rows, palette)
        colour_table = b''.join(bytes((b, g, r, 0)) for r, g, b in palette)
        header = dib_header(w, h, bpp, len(pixels), BI_RLE8)[:-8] + struct.pack('<II', len(palette), 0)
    else:
        pixels = bgr_bottom_up(rows) if bpp == 24 else bgra_bottom_up(rows)
        header = dib_header(w, h, bpp, len(pixels))
    offset = 14 + len(header) + len(colour_table)
    file_header = struct.pack('<2sIHHI', b'BM', offset + len(pixels), 0, 0, offset)
    with open(path, 'wb') as f:
        f.write(file_header + header + colour_table + pixels)

# --------------------------------------------------------------- drawings

RED = (204, 32, 32, 255)
GREEN = (40, 150, 60, 255)
ORANGE = (240, 140, 20, 255)
WHITE = (255, 255, 255, 255)
TEAL = (0, 137, 133, 255)
DARK = (50, 56, 62, 255)
PLATE = (236, 238, 240, 255)
EDGE = (150, 156, 162, 255)


def scaled(size, base, fn):
    """Lets a drawing be written on a base grid and rendered at any size."""
    s = size / float(base)
    return fn(lambda v: v * s)


def cross_icon(size):
    def draw(k):
        w = max(k(4.0), 1.8)
        return [
            (circle(k(16), k(16), k(15)), RED),
            (stroke([(k(10), k(10)), (k(22), k(22))], w), WHITE),
            (stroke([(k(22), k(10)), (k(10), k(22))], w), WHITE),
        ]
    return render(size, size, scaled(size, 32, draw))


def tick_icon(size):
    def draw(k):
        w = max(k(4.0), 1.8)
        return [
            (circle(k(16), k(16), k(15)), GREEN),
            (stroke([(k(8.5), k(16.5)), (k(13.5), k(21.5)), (k(23.5), k(11))], w), WHITE),
        ]
    return render(size, size, scaled(size, 32, draw))


def warning_icon(size):
    def draw(k):
        outer = [(k(16), k(1.5)), (k(31), k(29.5)), (k(1), k(29.5))]
        return [
            (polygon(outer), (150, 80, 0, 255)),
            (polygon([(k(16), k(4.5)), (k(28.5), k(28)), (k(3.5), k(28))]), ORANGE),
            (stroke([(k(16), k(10.5)), (k(16), k(17.5))], max(k(3.6), 1.6)), (30, 30, 30, 255)),
            (circle(k(16), k(23.6), max(k(2.2), 1.0)), (30, 30, 30, 255)),
        ]
    return render(size, size, scaled(size, 32, draw))


def switch_layers(k, ox=0.0, oy=0.0):
    """A wall switch plate with two rockers, on a base grid of 32 units."""
    def p(x, y):
        return (k(x) + ox, k(y) + oy)

    def rr(x0, y0, x1, y1, r):
        (a, b), (c, d) = p(x0, y0), p(x1, y1)
        return round_rect(a, b, c, d, k(r))
    layers = [
        (rr(1, 1, 31, 31, 5), EDGE),
        (rr(2, 2, 30, 30, 4), PLATE),
        (rr(6, 5, 15, 27, 2), (200, 204, 208, 255)),
        (rr(17, 5, 26, 27, 2), (200, 204, 208, 255)),
        (rr(7, 6, 14, 15.5, 1.5), WHITE),
        (rr(18, 6, 25, 15.5, 1.5), WHITE),
    ]
    for x in (10.5, 21.5):  # the teal indicator of each rocker
        (a, b) = p(x - 1.5, 22)
        (c, d) = p(x + 1.5, 23.5)
        layers.append((rect(a, b, c, d), TEAL))
    return layers


def app_icon(size):
    return render(size, size, scaled(size, 32, switch_layers))


def power_bitmap():
    def draw(k):
        return [
            (ring(k(8), k(8.6), k(4.0), k(6.2), gap_deg=70), RED),
            (stroke([(k(8), k(2)), (k(8), k(8))], k(2.2)), RED),
        ]
    return flatten(render(16, 16, scaled(16, 16, draw)), (240, 240, 240))

# A small stroke alphabet for the banner's wordmark: each letter is a list of
# polylines on a 10 x 14 grid (rings are written as ('ring', cx, cy, rx, ry)).
GLYPHS = {
    'T': [[(0, 0), (10, 0)], [(5, 0), (5, 14)]],
    'O': [('ring', 5, 7, 5, 7)],
    'L': [[(0, 0), (0, 14), (9, 14)]],
    'M': [[(0, 14), (0, 0), (5, 8), (10, 0), (10, 14)]],
    'E': [[(9, 0), (0, 0), (0, 14), (9, 14)], [(0, 7), (7, 7)]],
    'X': [[(0, 0), (10, 14)], [(10, 0), (0, 14)]],
    'K': [[(0, 0), (0, 14)], [(9, 0), (0, 9)], [(3, 6), (9.5, 14)]],
    'R': [[(0, 14), (0, 0), (6, 0), (9, 2), (9, 5), (6, 7), (0, 7)], [(5, 7), (9.5, 14)]],
    '2': [[(0.5, 3), (2.5, 0), (7, 0), (9, 2), (9, 5), (0, 14), (9.5, 14)]],
    '0': [('ring', 5, 7, 4.5, 7)],
}


def ellipse_ring(cx, cy, rx, ry, width):
    def inside(x, y):
        half = width / 2.0
        outer = ((x - cx) / (rx + half)) ** 2 + ((y - cy) / (ry + half)) ** 2 <= 1
        inner = ((x - cx) / (rx - half)) ** 2 + ((y - cy) / (ry - half)) ** 2 <= 1
        return outer and not inner
    return inside


def wordmark(text, x, y, scale, advance, width, colour):
    layers = []
    for n, ch in enumerate(text):
        gx = x + n * advance * scale
        for part in GLYPHS[ch]:
            if part[0] == 'ring':
                _, cx, cy, rx, ry = part
                layers.append((ellipse_ring(gx + cx * scale, y + cy * scale, rx * scale, ry * scale, width), colour))
            else:
                layers.append((stroke([(gx + px * scale, y + py * scale) for px, py in part], width), colour))
    return layers


def banner_bitmap():
    """The maker's banner: a wall switch beside the TOLMEX wordmark, a teal
    rule and the product name, on white with a teal foot."""
    w, h = 260, 80
    layers = [
        (rect(0, 0, w, h), WHITE),
        (rect(0, h - 5, w, h), TEAL),
    ]
    layers += switch_layers(lambda v: v * 2.0, ox=12, oy=6)
    layers += wordmark('TOLMEX', 90, 11, 2.0, 13.6, 3.6, DARK)
    layers += [(rect(90, 47, 250, 48.6), TEAL)]
    layers += wordmark('TKR20', 90, 55, 0.9, 14.0, 1.7, TEAL)
    return render(w, h, layers)


# The setup wizard's pictures, at the sizes its pages show them at 96 DPI.
WIZARD_SIZE = (164, 314)  # left of the welcome and the finish page
HEADER_SIZE = (150, 57)   # right of the other pages' header
DEEP_TEAL = (0, 104, 101, 255)


def wizard_bitmap():
    """The welcome and finish pages' side: the wall switch large on the
    project's teal, the product's name under it and the maker's at the foot."""
    w, h = WIZARD_SIZE
    plate = 3.4 * 32
    layers = [
        (rect(0, 0, w, h), TEAL),
        (rect(0, h - 44, w, h), DEEP_TEAL),
    ]
    layers += switch_layers(lambda v: v * 3.4, ox=(w - plate) / 2, oy=52)
    layers += wordmark('TKR20', (w - 66 * 1.5) / 2, 190, 1.5, 14.0, 3.0, WHITE)
    layers += [(rect(32, 226, w - 32, 227.6), WHITE)]
    layers += wordmark('TOLMEX', (w - 78 * 0.8) / 2, h - 29, 0.8, 13.6, 1.8, WHITE)
    return render(w, h, layers)


def header_bitmap():
    """The other pages' header: the product's name in teal beside the switch,
    on the header's white."""
    w, h = HEADER_SIZE
    layers = [(rect(0, 0, w, h), WHITE)]
    layers += switch_layers(lambda v: v * 1.45, ox=w - 1.45 * 32 - 8, oy=(h - 1.45 * 32) / 2)
    layers += wordmark('TKR20', 22, (h - 14 * 1.0) / 2, 1.0, 14.0, 2.2, TEAL)
    return render(w, h, layers)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    write_ico(os.path.join(out, 'app.ico'), [app_icon(s) for s in (16, 32, 48)])
    write_ico(os.path.join(out, 'cross.ico'), [cross_icon(32), cross_icon(16)])
    write_ico(os.path.join(out, 'tick.ico'), [tick_icon(32)])
    write_ico(os.path.join(out, 'status_changed.ico'), [warning_icon(16)])
    write_ico(os.path.join(out, 'status_error.ico'), [cross_icon(16)])
    write_ico(os.path.join(out, 'status_ok.ico'), [tick_icon(16)])
    write_ico(os.path.join(out, 'warning.ico'), [warning_icon(16), warning_icon(20), warning_icon(32)])
    write_bmp(os.path.join(out, 'power.bmp'), power_bitmap(), 24)
    write_bmp(os.path.join(out, 'banner.bmp'), banner_bitmap(), 8)
    write_bmp(os.path.join(out, 'setup_wizard.bmp'), wizard_bitmap(), 24)
    write_bmp(os.path.join(out, 'setup_header.bmp'), header_bitmap(), 24)


if __name__ == '__main__':
    main()
