"""Just enough PNG reading for the end-to-end tests: 8-bit RGB or RGBA, not
interlaced, which is what raylib writes for a screen capture, and 8-bit
palette pictures, which optipng makes of the port's (read as RGB)."""
import struct
import zlib


def size(path):
    """(width, height) from the header alone, without decoding the pixels."""
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        raise ValueError("not a PNG file")
    return struct.unpack(">II", head[16:24])


def read(path):
    """Returns (width, height, channels, rows) with rows a list of bytearrays."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG file")
    pos, idat, width, palette = 8, b"", None, None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or colour not in (2, 3, 6) or interlace:
                raise ValueError("unsupported PNG layout")
            channels = {2: 3, 3: 1, 6: 4}[colour]
        elif kind == b"PLTE":
            palette = [body[i:i + 3] for i in range(0, len(body), 3)]
        elif kind == b"IDAT":
            idat += body
        elif kind == b"IEND":
            break
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, prev = [], bytearray(stride)
    for y in range(height):
        base = y * (stride + 1)
        kind, line = raw[base], bytearray(raw[base + 1:base + 1 + stride])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = prev[i]
            c = prev[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        prev = line
    if palette is not None:
        return width, height, 3, [bytearray(b"".join(palette[i] for i in row)) for row in rows]
    return width, height, channels, rows


def pixel(image, x, y):
    width, _, channels, rows = image
    return tuple(rows[y][x * channels:x * channels + 3])


def differing(a, b, tolerance=8, reach=1):
    """The share of pixels of a that no pixel of b within reach pixels matches,
    within tolerance in every channel, in two pictures of the same size: two GL
    drivers may place a one-pixel line a pixel apart or round an edge otherwise,
    while a picture scaled, placed or drawn wrongly differs everywhere."""
    (width, height, ca, rows_a), (wb, hb, cb, rows_b) = a, b
    if (width, height) != (wb, hb):
        raise ValueError(f"pictures of {width}x{height} and {wb}x{hb}")

    def near(pa, row, x):
        pb = row[x * cb:x * cb + 3]
        return abs(pa[0] - pb[0]) <= tolerance and abs(pa[1] - pb[1]) <= tolerance and abs(pa[2] - pb[2]) <= tolerance

    count = 0
    for y, row_a in enumerate(rows_a):
        for x in range(width):
            pa = row_a[x * ca:x * ca + 3]
            if near(pa, rows_b[y], x):
                continue
            if not any(near(pa, rows_b[ny], nx)
                       for ny in range(max(y - reach, 0), min(y + reach + 1, height))
                       for nx in range(max(x - reach, 0), min(x + reach + 1, width))):
                count += 1
    return count / (width * height)
