"""Where the previews put things: the placements the art README recommends."""


def dressup_open(Scene, wardrobe):
    sc = Scene()
    import os
    if os.path.exists(os.path.join(os.path.dirname(__file__), "..", "..", "assets", "art", "dressup", "background.svg")):
        sc.put("dressup/background.svg", 0, 0)
    wardrobe(sc, 2.9, -0.3, 1.0, 1.4, 3)
    sc.child("prefabs/characters/character0_front.json", -3.6, -1.3)
    return sc.svg()


def dressup_closed(Scene, wardrobe):
    sc = Scene()
    import os
    if os.path.exists(os.path.join(os.path.dirname(__file__), "..", "..", "assets", "art", "dressup", "background.svg")):
        sc.put("dressup/background.svg", 0, 0)
    wardrobe(sc, 2.9, -0.3, 1.0, -1.4, 0, "skirt")
    sc.child("prefabs/characters/character2_front.json", -3.6, -1.3)
    return sc.svg()


PREVIEWS = {"dressup_open": dressup_open, "dressup_closed": dressup_closed}


def bedroom_first(Scene, wardrobe):
    sc = Scene()
    sc.put("bedroom/background.svg", 0, 0)
    wardrobe(sc, 5.15, 0.3, 0.75, -1.67, 0)
    sc.put("bedroom/bag0_cap_open.svg", 1.82, 0.95)
    sc.put("bedroom/bag0.svg", 1.82, 0.95)
    sc.put("bedroom/bag0_cap.svg", 1.82, 0.95)
    sc.child("prefabs/characters/character1_front.json", -1, -1.32)
    sc.put("bedroom/washroom_button.svg", 0, -3.6, 0.8)
    return sc.svg()


def bedroom_bag(Scene, wardrobe):
    sc = Scene(0, 1.12, 3.2)
    sc.put("bedroom/background.svg", 0, 0)
    wardrobe(sc, 5.15, 0.3, 0.75, -1.67, 0)
    sc.put("bedroom/bag3_cap_open.svg", 1.82, 0.95)
    sc.put("bedroom/bag3.svg", 1.82, 0.95)
    sc.child("prefabs/characters/character3_side.json", -2.86, -2.83, mirror=False)
    sc.put("bedroom/arrow_left.svg", 0.2, 0.95, 0.45)
    sc.put("bedroom/arrow_right.svg", 3.45, 0.95, 0.45)
    sc.put("shared/pointing_hand.svg", 1.54, 1.9, 0.625, rot=135.02)
    return sc.svg()


def bedroom_wardrobe(Scene, wardrobe):
    sc = Scene(-0.17, -0.1, 4.8)
    sc.put("bedroom/background.svg", 0, 0)
    wardrobe(sc, 5.15, 0.3, 0.75, 1.4, 2)
    sc.put("bedroom/bag1.svg", 1.82, 0.95)
    sc.put("bedroom/bag1_cap.svg", 1.82, 0.95)
    sc.child("prefabs/characters/character2_front.json", 0, -2.5)
    return sc.svg()


def schoolbag(Scene, wardrobe):
    sc = Scene()
    sc.put("schoolbag/background.svg", 0, 0)
    sc.put("schoolbag/title_banner.svg", 0, 3.92)
    sc.put("schoolbag/bag2.svg", -5.6, -1.2, 1.6)
    sc.put("schoolbag/ruler.svg", -5.6, -0.2, 0.6)
    sc.put("schoolbag/bag2_front.svg", -5.6, -1.2, 1.6)
    for k, (a, b) in enumerate((("pencil", "book"), ("book", "crayons"), ("crayons", "pencil"), ("lunch_box", "lunch_box"))):
        y = 2.0 - k * 1.75
        sc.put("schoolbag/card.svg", -1.2, y, 1.0)
        sc.put("schoolbag/%s_shadow.svg" % a, -1.2, y, 0.85)
        sc.put("schoolbag/%s.svg" % b, 5.2, y, 0.85)
    sc.items.append('<path d="M%g %g L%g %g" stroke="#FF6B6B" stroke-width="26" stroke-linecap="round" fill="none"/>'
                    % (sc.w / 2 - 120, sc.h / 2 - 200, sc.w / 2 + 300, sc.h / 2 - 120))
    return sc.svg()


PREVIEWS.update(bedroom_first=bedroom_first, bedroom_bag=bedroom_bag, bedroom_wardrobe=bedroom_wardrobe, schoolbag=schoolbag)
