"""The picture cards: the card faces, the pop-up's frame, the light burst behind it and the title."""
import math

from common import g, n, path, rect, ribbon, sparkle, star, svg

CARD_COLOURS = [("#FFB020", "#FFE7A8"), ("#4AA3DF", "#CFEAFB"), ("#69C779", "#D6F3DB"),
                ("#EF5B5B", "#FCD6D6"), ("#A77BD8", "#E8DBF7"), ("#FF8FB8", "#FFE0EC")]


def card_face(border, inner):
    """A picture card, 250x310 UI px: a coloured rim, a soft panel where the animal sits."""
    it = [rect(8, 14, 240, 296, "#3B2F57", 0.2, rx=34), rect(0, 0, 240, 300, border, rx=34),
          rect(14, 14, 212, 272, "#FFFFFF", rx=24), rect(28, 28, 184, 200, inner, rx=20),
          star(120, 258, 16, border), sparkle(200, 50, 12, "#FFFFFF")]
    return svg(250, 310, "A picture card: a coloured rim and a soft panel for the animal.", it)


def frame():
    """The pop-up's frame: 1200x760 UI px, the card's two pictures sit left and right of the middle."""
    it = [rect(14, 22, 1180, 730, "#3B2F57", 0.25, rx=70), rect(0, 0, 1180, 730, "#FFC93C", rx=70),
          rect(26, 26, 1128, 678, "#FFFFFF", rx=52), rect(50, 50, 1080, 630, "#FFF6DD", rx=40),
          path("M590 120 L590 610", "none", extra=' stroke="#FFE08A" stroke-width="8" stroke-dasharray="4 26" stroke-linecap="round"')]
    for x, y in ((60, 60), (1120, 60), (60, 670), (1120, 670)):
        it.append(star(x, y, 34, "#FF8C42"))
    return svg(1200, 760, "The picture card opened big: a golden frame with stars at its corners, room for two pictures.", it)


def shine():
    """The light burst that turns behind the pop-up: white rays, tinted and faded by the game."""
    it = []
    c, r = 800, 790
    for k in range(16):
        a = 2 * math.pi * k / 16
        it.append(path("M%s %s L%s %s L%s %s Z" % (c, c, n(c + r * math.cos(a - 0.09)), n(c + r * math.sin(a - 0.09)),
                                                    n(c + r * math.cos(a + 0.09)), n(c + r * math.sin(a + 0.09))),
                       "#FFE9A8" if k % 2 else "#FFFFFF", 0.6))
    return svg(1600, 1600, "A burst of light rays, turned slowly behind the opened card.", it)


def title():
    icon = [g([rect(-70, -90, 140, 180, "#FFFFFF", rx=18), rect(-56, -76, 112, 110, "#CFEAFB", rx=12)], "translate(380 118) rotate(-12)"),
            g([rect(-70, -90, 140, 180, "#FFFFFF", rx=18), rect(-56, -76, 112, 110, "#FFE7A8", rx=12), star(0, -22, 34, "#FFB020")],
              "translate(520 112) rotate(10)"),
            sparkle(250, 80, 18, "#FFFFFF"), sparkle(660, 150, 14, "#FFFFFF")]
    return ribbon(900, 260, "#FF8C42", "#E0702A", icon, "The picture cards' title ribbon: two cards, one with a star.")


def write_all(write):
    for k, (border, inner) in enumerate(CARD_COLOURS):
        write("library/cards/card%d.svg" % k, card_face(border, inner))
    write("library/cards/frame.svg", frame())
    write("library/cards/shine.svg", shine())
    write("library/cards/title.svg", title())
