"""Draws the daily reward's cell pictures into content/resources/UI/DailyReward.

Run: python3 tools/rewardicons/rewardicons.py [content/resources]
Each picture is a few filled shapes, drawn with 4 x 4 samples a pixel for soft edges.
"""
import math, os, sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'outfitgen'))
from common import write_png  # noqa: E402  (the shared PNG writer)

SAMPLES = 4
SIZE = 128


def render(shapes, size=SIZE):
    """shapes: list of (inside(x, y) -> bool, (r, g, b, a)) painted in order; x, y in [0, 1], y up."""
    def pixel(px, py):
        acc = [0.0, 0.0, 0.0, 0.0]
        for sy in range(SAMPLES):
            for sx in range(SAMPLES):
                x = (px + (sx + 0.5) / SAMPLES) / size
                y = (py + (sy + 0.5) / SAMPLES) / size
                colour = (0, 0, 0, 0)
                for inside, c in shapes:
                    if inside(x, y):
                        colour = c
                for i in range(4):
                    acc[i] += colour[i] * (colour[3] / 255.0 if i < 3 else 1.0)
        n = SAMPLES * SAMPLES
        a = acc[3] / n
        if a <= 0:
            return (0, 0, 0, 0)
        return tuple(min(255, int(round(acc[i] / n / (a / 255.0)))) for i in range(3)) + (int(round(a)),)
    return pixel


def ellipse(cx, cy, rx, ry):
    return lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0


def rect(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1


def ring(cx, cy, r0, r1):
    return lambda x, y: r0 ** 2 <= (x - cx) ** 2 + (y - cy) ** 2 <= r1 ** 2


GOLD = (250, 196, 40, 255)
GOLD_DARK = (205, 140, 20, 255)
GOLD_LIGHT = (255, 232, 130, 255)


def coin(cx, cy, r):
    """A coin lying flat, seen from above at a slant: its rim, its face and a shine."""
    return [
        (ellipse(cx, cy - 0.025, r, r * 0.45), GOLD_DARK),
        (ellipse(cx, cy, r, r * 0.45), GOLD),
        (ellipse(cx, cy, r * 0.68, r * 0.3), GOLD_LIGHT),
        (ellipse(cx, cy, r * 0.55, r * 0.22), GOLD),
    ]


def coin_pile():
    shapes = []
    for cx, cy in [(0.30, 0.22), (0.70, 0.22), (0.50, 0.18), (0.40, 0.34), (0.62, 0.34), (0.50, 0.47), (0.46, 0.60)]:
        shapes += coin(cx, cy, 0.2)
    # An upright coin leaning on the pile, with its mark.
    shapes += [(ellipse(0.68, 0.66, 0.19, 0.22), GOLD_DARK), (ellipse(0.66, 0.66, 0.18, 0.21), GOLD),
               (ellipse(0.66, 0.66, 0.12, 0.14), GOLD_LIGHT), (rect(0.645, 0.58, 0.675, 0.74), GOLD_DARK)]
    return render(shapes)


def gift_box(body, lid, ribbon):
    dark = tuple(int(c * 0.8) for c in body[:3]) + (255,)
    return render([
        (rect(0.16, 0.08, 0.84, 0.62), body),
        (rect(0.16, 0.08, 0.84, 0.14), dark),
        (rect(0.10, 0.58, 0.90, 0.74), lid),
        (rect(0.44, 0.08, 0.56, 0.74), ribbon),
        (rect(0.10, 0.63, 0.90, 0.69), ribbon),
        # The bow: two loops and a knot.
        (ellipse(0.36, 0.82, 0.14, 0.08), ribbon),
        (ellipse(0.64, 0.82, 0.14, 0.08), ribbon),
        (ellipse(0.36, 0.82, 0.07, 0.035), lid),
        (ellipse(0.64, 0.82, 0.07, 0.035), lid),
        (ellipse(0.50, 0.78, 0.06, 0.06), ribbon),
    ])


def check_mark():
    def stroke(ax, ay, bx, by, w):
        def inside(x, y):
            dx, dy = bx - ax, by - ay
            t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
            return (x - ax - t * dx) ** 2 + (y - ay - t * dy) ** 2 <= w * w
        return inside
    green = (72, 190, 110, 255)
    white = (255, 255, 255, 255)
    return render([(ellipse(0.5, 0.5, 0.48, 0.48), green), (stroke(0.27, 0.52, 0.44, 0.33, 0.07), white),
                   (stroke(0.44, 0.33, 0.75, 0.70, 0.07), white)], size=64)


def glow():
    def pixel(px, py):
        d = math.hypot((px + 0.5) / SIZE - 0.5, (py + 0.5) / SIZE - 0.5) / 0.5
        a = max(0.0, 1.0 - d) ** 1.6
        return (255, 226, 120, int(round(255 * a)))
    return pixel


def rays():
    def pixel(px, py):
        x, y = (px + 0.5) / SIZE - 0.5, (py + 0.5) / SIZE - 0.5
        d = math.hypot(x, y) / 0.5
        if d >= 1.0:
            return (0, 0, 0, 0)
        beam = max(0.0, math.cos(math.atan2(y, x) * 6)) ** 3
        return (255, 240, 170, int(round(200 * beam * (1.0 - d))))
    return pixel


def main():
    out = 'UI/DailyReward/'
    write_png(out + 'coins.png', SIZE, SIZE, coin_pile())
    write_png(out + 'gift.png', SIZE, SIZE, gift_box((236, 98, 160, 255), (250, 140, 190, 255), (255, 214, 70, 255)))
    write_png(out + 'gift_big.png', SIZE, SIZE, gift_box((140, 92, 214, 255), (178, 130, 236, 255), (255, 214, 70, 255)))
    write_png(out + 'claimed.png', 64, 64, check_mark())
    write_png(out + 'glow.png', SIZE, SIZE, glow())
    write_png(out + 'rays.png', SIZE, SIZE, rays())


if __name__ == '__main__':
    main()
